import type { MetaDescriptor } from "react-router";
import { withoutTrailingSlash } from "../../catalogue/paths";
import { headTags } from "./headTags";
import { classifyPage } from "./pageKind";
import { pageText } from "./pageText";
import { structuredData } from "./structuredData";

/** Everything the head of the page at a path carries besides charset, viewport and icons. */
export function pageMeta(pathname: string): MetaDescriptor[] {
  const page = classifyPage(pathname);
  const text = pageText(page);
  return [
    ...headTags({ text, path: withoutTrailingSlash(pathname), indexable: page.kind !== "not-found" && page.kind !== "open" }),
    ...structuredData(page, text).map((data) => ({ "script:ld+json": data })),
  ];
}
