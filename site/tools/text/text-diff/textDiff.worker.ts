import type { TextDiffJob } from "./compareInWorker";
import { compareTexts } from "./textDiff";

// Compares two texts off the page's thread: the largest comparisons take a second or more.
addEventListener("message", (event: MessageEvent<TextDiffJob>) => {
  postMessage(compareTexts(event.data.original, event.data.modified));
});
