import { metaTagText, type MetaTagFields } from "./metaTags";

// Writes the tags of very long field values off the page's thread.
addEventListener("message", (event: MessageEvent<MetaTagFields>) => {
  postMessage(metaTagText(event.data));
});
