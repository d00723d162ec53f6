import { calculateBigNumber, type BigNumberJob } from "./bigNumberCalculator";
import type { BigNumberAnswer } from "./calculateInWorker";

// Parses, calculates and prints off the page's thread: products and quotients of integers with
// hundreds of thousands of digits take seconds, and printing them in decimal as long again.
addEventListener("message", (event: MessageEvent<BigNumberJob>) => {
  let answer: BigNumberAnswer;
  try {
    answer = { kind: "result", text: calculateBigNumber(event.data) };
  } catch (error) {
    // Engines refuse integers past their size limit with a RangeError: WebKit's lies near a million
    // bits (about 315,000 digits), for an input as for a result.
    if (!(error instanceof RangeError)) throw error;
    answer = { kind: "tooLarge" };
  }
  postMessage(answer);
});
