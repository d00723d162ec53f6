import { describe, expect, it } from "vitest";
import { NO_SCREEN_CAPTURE } from "../capture/capabilities";
import { screenStartFailure } from "./screenRecorder";

describe("screen recorder start failures", () => {
  it.each([
    ["capture", new DOMException("denied", "NotAllowedError"), "❌ Screen capture was refused or cancelled."],
    ["capture", new DOMException("Invalid constraint", "OverconstrainedError"), `❌ ${NO_SCREEN_CAPTURE}`],
    ["capture", new DOMException("", "NotFoundError"), `❌ ${NO_SCREEN_CAPTURE}`],
    ["capture", new TypeError("boom"), "❌ Screen capture failed: boom"],
    [
      "recorder",
      new DOMException("mimeType is not supported", "NotSupportedError"),
      "❌ The recording could not start: mimeType is not supported",
    ],
  ] as const)("%s: %s", (phase, error, message) => expect(screenStartFailure(phase, error)).toBe(message));
});
