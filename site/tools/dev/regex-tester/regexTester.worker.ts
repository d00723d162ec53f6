import { findMatches, type RegexJob } from "./regexTester";

// Runs the user's pattern off the page's thread, so a pattern that backtracks for ever can be stopped.
addEventListener("message", (event: MessageEvent<RegexJob>) => {
  postMessage(findMatches(event.data));
});
