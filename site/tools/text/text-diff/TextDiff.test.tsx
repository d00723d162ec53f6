// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { compareInWorker } from "./compareInWorker";
import { compareTexts, TEXTS_TOO_LARGE_MESSAGE, type TextComparison } from "./textDiff";
import TextDiff from "./TextDiff";

vi.mock("./compareInWorker", () => ({ compareInWorker: vi.fn() }));

/** Comparisons that finish when the test says so. */
const pending: ((comparison: TextComparison) => void)[] = [];

beforeEach(() => {
  vi.mocked(compareInWorker).mockImplementation(() => new Promise((resolve) => pending.push(resolve)));
  render(<TextDiff />);
});

afterEach(() => {
  cleanup();
  pending.length = 0;
});

const compareButton = () => screen.getByRole<HTMLButtonElement>("button", { name: /Compare|Comparing\.\.\./ });
const message = () => screen.queryByRole("alert")?.textContent ?? null;

async function finishComparison(comparison: TextComparison) {
  await act(async () => pending.shift()!(comparison));
}

it("clears the last message when a comparison starts, but keeps a result until the next is ready", async () => {
  fireEvent.click(compareButton());
  await finishComparison({ status: "tooLarge", message: TEXTS_TOO_LARGE_MESSAGE });
  expect(message()).toBe(TEXTS_TOO_LARGE_MESSAGE);

  fireEvent.click(compareButton());
  expect(compareButton().textContent).toBe("Comparing...");
  expect(message()).toBeNull();
  await finishComparison(compareTexts("x", "y"));
  expect(screen.getByText("- x")).toBeTruthy();

  fireEvent.click(compareButton());
  expect(screen.getByText("- x")).toBeTruthy();
  await finishComparison(compareTexts("x", "x"));
  expect(screen.queryByText("- x")).toBeNull();
});
