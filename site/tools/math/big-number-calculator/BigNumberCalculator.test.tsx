// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { CopyProvider } from "../../../layout/state/CopyProvider";
import { INTEGER_PREVIEW_LENGTH } from "../IntegerResultDisplay";
import BigNumberCalculator from "./BigNumberCalculator";
import type { BigNumberJob } from "./bigNumberCalculator";
import { calculateInWorker, STOPPED_MESSAGE, TIME_LIMIT_MESSAGE, type BigNumberOutcome } from "./calculateInWorker";

vi.mock("./calculateInWorker", async (original) => ({
  ...(await original<typeof import("./calculateInWorker")>()),
  calculateInWorker: vi.fn(),
}));

interface PendingJob {
  readonly job: BigNumberJob;
  readonly signal: AbortSignal;
  readonly finish: (outcome: BigNumberOutcome) => void;
}

/** Calculations that finish when the test says so; a stopped one answers as the worker runner does. */
const pending: PendingJob[] = [];

beforeEach(() => {
  vi.mocked(calculateInWorker).mockImplementation(
    (job, signal) =>
      new Promise((finish) => {
        pending.push({ job, signal, finish });
        signal.addEventListener("abort", () => finish({ status: "failed", message: STOPPED_MESSAGE }));
      }),
  );
  render(
    <CopyProvider>
      <BigNumberCalculator />
    </CopyProvider>,
  );
});

afterEach(() => {
  cleanup();
  pending.length = 0;
});

const calculateButton = () => screen.getByRole<HTMLButtonElement>("button", { name: /^(Calculate|Calculating\.\.\.)$/ });
const stopButton = () => screen.queryByRole("button", { name: "Stop" });
const message = () => screen.queryByRole("alert")?.textContent ?? null;
const resultValue = () => document.querySelector(".result-value")?.textContent ?? null;

async function finish(outcome: BigNumberOutcome) {
  await act(async () => pending.shift()!.finish(outcome));
}

it("hands the inputs to the worker, shows it busy, and keeps the last result through a failure", async () => {
  fireEvent.change(screen.getByRole("textbox", { name: "Number A" }), { target: { value: "-7" } });
  fireEvent.change(screen.getByRole("textbox", { name: "Number B" }), { target: { value: "2" } });
  fireEvent.click(screen.getByRole("radio", { name: "÷" }));
  fireEvent.click(calculateButton());
  expect(pending[0]!.job).toEqual({ a: "-7", b: "2", operation: "divide" });
  expect(calculateButton().textContent).toBe("Calculating...");
  expect(calculateButton().disabled).toBe(true);
  await finish({ status: "result", text: "-3" });
  expect(resultValue()).toBe("-3");
  expect(calculateButton().disabled).toBe(false);
  expect(stopButton()).toBeNull();

  fireEvent.click(calculateButton());
  await finish({ status: "failed", message: TIME_LIMIT_MESSAGE });
  expect(message()).toBe(TIME_LIMIT_MESSAGE);
  expect(resultValue()).toBe("-3");

  // A new calculation clears the last message at once.
  fireEvent.click(calculateButton());
  expect(message()).toBeNull();
  await finish({ status: "result", text: "Error: Division by zero" });
  expect(resultValue()).toBe("Error: Division by zero");
});

it("stops a running calculation", async () => {
  fireEvent.click(calculateButton());
  const { signal } = pending[0]!;
  await act(async () => fireEvent.click(stopButton()!));
  expect(signal.aborted).toBe(true);
  expect(message()).toBe(STOPPED_MESSAGE);
  expect(calculateButton().textContent).toBe("Calculate");
  expect(stopButton()).toBeNull();
  expect(resultValue()).toBeNull();
});

it("stops the calculation when the page is left", () => {
  fireEvent.click(calculateButton());
  const { signal } = pending[0]!;
  cleanup();
  expect(signal.aborted).toBe(true);
});

it("sets long results small and shows the start of a huge one with a copy of all of it", async () => {
  const writeText = vi.fn((_text: string) => Promise.resolve());
  Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
  const display = () => document.querySelector(".result-display")!;

  fireEvent.click(calculateButton());
  await finish({ status: "result", text: "1".repeat(30) });
  expect(display().classList.contains("arithmetic-long-result")).toBe(false);

  fireEvent.click(calculateButton());
  await finish({ status: "result", text: "1".repeat(31) });
  expect(display().classList.contains("arithmetic-long-result")).toBe(true);
  expect(screen.queryByRole("button", { name: "Copy" })).toBeNull();

  const huge = `-${"9".repeat(3 * INTEGER_PREVIEW_LENGTH)}`;
  fireEvent.click(calculateButton());
  await finish({ status: "result", text: huge });
  expect(resultValue()).toBe(huge.slice(0, INTEGER_PREVIEW_LENGTH));
  expect(screen.getByText(/^Showing the first 10,000 of 30,001 characters\./)).toBeTruthy();
  await act(async () => fireEvent.click(screen.getByRole("button", { name: "Copy" })));
  expect(writeText).toHaveBeenCalledWith(huge);
});
