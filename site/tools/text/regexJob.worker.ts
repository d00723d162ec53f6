import { findAndReplace, type FindAndReplaceJob } from "./find-and-replace/findAndReplace";

// Runs one Find and Replace job off the page's thread, so a pattern that backtracks for ever can be stopped.
addEventListener("message", (event: MessageEvent<FindAndReplaceJob>) => {
  postMessage(findAndReplace(event.data));
});
