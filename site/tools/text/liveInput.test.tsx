import { LONG_INPUT_LENGTH, TYPING_PAUSE_MS } from "../../frame/widgets";
// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { CopyProvider } from "../../layout/state/CopyProvider";
import { RESULT_PREVIEW_LENGTH } from "../../frame/widgets/textPreview";
import BackwardsTextGenerator from "./backwards-text-generator/BackwardsTextGenerator";

const writeText = vi.fn((_text: string) => Promise.resolve());

beforeEach(() => {
  vi.useFakeTimers();
  Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
  render(
    <CopyProvider>
      <BackwardsTextGenerator />
    </CopyProvider>,
  );
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  writeText.mockClear();
});

const input = () => screen.getByRole<HTMLTextAreaElement>("textbox", { name: "Input Text" });
const result = () => screen.queryByRole<HTMLTextAreaElement>("textbox", { name: "Result" });
const type = (text: string) => fireEvent.change(input(), { target: { value: text } });
const waitForPause = (milliseconds = TYPING_PAUSE_MS) => act(() => vi.advanceTimersByTime(milliseconds));

// A long text whose reversal starts with "ba": the letters are distinct at both ends.
const longText = `ab${"x".repeat(LONG_INPUT_LENGTH + RESULT_PREVIEW_LENGTH)}`;

it("follows a short text at once and a long one after a pause in typing", async () => {
  type("hello");
  expect(result()?.value).toBe("olleh");

  type(longText);
  expect(result()).toBeNull();
  await waitForPause(TYPING_PAUSE_MS - 1);
  expect(result()).toBeNull();
  await waitForPause(1);
  expect(result()?.value).toBe("x".repeat(RESULT_PREVIEW_LENGTH));

  type(`${longText}!`);
  // The last result stays while typing goes on.
  expect(result()?.value.startsWith("x")).toBe(true);
  await waitForPause();
  expect(result()?.value.startsWith("!x")).toBe(true);

  type("hi");
  expect(result()?.value).toBe("ih");
});

it("shows the start of a very long result and copies all of it", async () => {
  type(longText);
  await waitForPause();
  expect(result()?.value).toHaveLength(RESULT_PREVIEW_LENGTH);
  expect(
    screen.getByText(`Showing the first 100,000 of ${longText.length.toLocaleString("en-US")} characters. Copying takes the whole text.`),
  ).toBeTruthy();

  fireEvent.click(screen.getByRole("button", { name: "Copy" }));
  const copied = writeText.mock.calls[0]?.[0];
  expect(copied).toHaveLength(longText.length);
  expect(copied?.endsWith("ba")).toBe(true);
});
