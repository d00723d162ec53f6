import type { MetaDescriptor } from "react-router";
import { absoluteUrl } from "./absoluteUrl";
import { siteName, type PageText } from "./pageText";

const keywords =
  "free online tools,calculator,color picker,text tools,image editor,base converter,random number generator,password generator,JSON formatter,QR code generator,math calculator,percentage calculator,color gradient,hex converter,date calculator,screen recorder,online utilities,browser tools,free web tools";

const sharingImage = "/og-image.png";

export interface HeadTagsInput {
  readonly text: PageText;
  /** The page's own path, without a trailing "/". */
  readonly path: string;
  /** Whether search engines may index the page. */
  readonly indexable: boolean;
}

/** Title, description and the head content every page carries besides its structured data. */
export function headTags({ text, path, indexable }: HeadTagsInput): MetaDescriptor[] {
  const pageUrl = absoluteUrl(path);
  const imageUrl = absoluteUrl(sharingImage);
  return [
    { title: text.title },
    { name: "description", content: text.description },
    { name: "application-name", content: siteName },
    { name: "author", content: siteName },
    { name: "creator", content: siteName },
    { name: "publisher", content: siteName },
    { name: "referrer", content: "origin-when-cross-origin" },
    { name: "robots", content: indexable ? "index, follow" : "noindex" },
    { name: "format-detection", content: "telephone=no, address=no, email=no" },
    { name: "category", content: "technology" },
    { name: "keywords", content: keywords },
    { name: "theme-color", media: "(prefers-color-scheme: dark)", content: "#07091a" },
    { name: "theme-color", media: "(prefers-color-scheme: light)", content: "#4f46e5" },
    // A page kept out of search indexes names no canonical address.
    ...(indexable ? [{ tagName: "link", rel: "canonical", href: pageUrl }] : []),
    { property: "og:title", content: text.title },
    { property: "og:description", content: text.description },
    { property: "og:site_name", content: siteName },
    { property: "og:locale", content: "en_US" },
    { property: "og:type", content: "website" },
    { property: "og:image", content: imageUrl },
    { property: "og:url", content: pageUrl },
    { name: "twitter:card", content: "summary_large_image" },
    { name: "twitter:title", content: text.title },
    { name: "twitter:description", content: text.description },
    { name: "twitter:image", content: imageUrl },
  ];
}
