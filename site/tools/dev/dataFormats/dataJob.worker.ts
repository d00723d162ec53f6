import { runDataJob, type DataJob } from "./dataJobs";
import { failed, messageOf } from "./outcome";

// Runs one conversion of a large input off the page's thread.
addEventListener("message", (event: MessageEvent<DataJob>) => {
  try {
    postMessage(runDataJob(event.data));
  } catch (error) {
    postMessage(failed(messageOf(error)));
  }
});
