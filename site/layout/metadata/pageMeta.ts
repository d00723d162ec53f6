import type { MetaDescriptor } from "react-router";
import { documentTitle } from "../documentTitle";

export function pageMeta(pathname: string): MetaDescriptor[] {
  return [{ title: documentTitle(pathname) }];
}
