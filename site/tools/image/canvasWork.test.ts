import { expect, it } from "vitest";
import { errorLineText, errorMessage } from "./canvasWork";

it("shows an error's own message, else the fallback", () => {
  expect(errorMessage(new Error("The canvas is too large."), "Failed to enlarge image.")).toBe("The canvas is too large.");
  expect(errorMessage(new Error(" "), "Failed to enlarge image.")).toBe("Failed to enlarge image.");
  expect(errorMessage(undefined, "Failed to enlarge image.")).toBe("Failed to enlarge image.");
  expect(errorMessage("out of memory")).toBe("out of memory");
  expect(errorLineText({})).toBe("❌ Something went wrong.");
});
