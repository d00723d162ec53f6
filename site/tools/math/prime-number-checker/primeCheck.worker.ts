import { answerPrimeCheckJob, type PrimeCheckJob } from "./primeCheck";

// Tests and factors one number off the page's thread, so a number too hard to factor can be stopped.
addEventListener("message", (event: MessageEvent<PrimeCheckJob>) => {
  postMessage(answerPrimeCheckJob(event.data));
});
