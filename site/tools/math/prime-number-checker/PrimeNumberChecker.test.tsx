// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import type { JobLimits, JobOutcome } from "../../kits/workerJob";
import { findFactorsInWorker, testPrimalityInWorker } from "./checkInWorker";
import type { FactorsAnswer, PrimalityAnswer } from "./primeCheck";
import PrimeNumberChecker from "./PrimeNumberChecker";
import {
  CHECK_STOPPED_MESSAGE,
  CHECK_TIMED_OUT_MESSAGE,
  CHECK_TIME_LIMIT_MS,
  FACTORS_STOPPED_NOTE,
  FACTORS_TIMED_OUT_NOTE,
} from "./usePrimeCheck";

vi.mock("./checkInWorker", () => ({ testPrimalityInWorker: vi.fn(), findFactorsInWorker: vi.fn() }));

interface PendingJob<Answer> {
  readonly number: bigint;
  readonly limits: JobLimits;
  readonly settle: (outcome: JobOutcome<Answer> | Error) => void;
}

/** Jobs that settle when the test says so, or as cancelled when their signal aborts, as a worker job does. */
function pendingJobs<Answer>() {
  const jobs: PendingJob<Answer>[] = [];
  const start = (number: bigint, limits: JobLimits) =>
    new Promise<JobOutcome<Answer>>((resolve, reject) => {
      const settle = (outcome: JobOutcome<Answer> | Error) => (outcome instanceof Error ? reject(outcome) : resolve(outcome));
      limits.signal?.addEventListener("abort", () => resolve({ status: "cancelled" }));
      jobs.push({ number, limits, settle });
    });
  return { jobs, start };
}

let primality: ReturnType<typeof pendingJobs<PrimalityAnswer>>;
let factors: ReturnType<typeof pendingJobs<FactorsAnswer>>;

beforeEach(() => {
  primality = pendingJobs();
  factors = pendingJobs();
  vi.mocked(testPrimalityInWorker).mockImplementation(primality.start);
  vi.mocked(findFactorsInWorker).mockImplementation(factors.start);
  render(<PrimeNumberChecker />);
});

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
});

const checkButton = () => screen.getByRole<HTMLButtonElement>("button", { name: /^(Check|Checking\.\.\.)$/ });
const status = () => screen.queryByRole("status")?.textContent ?? null;
const message = () => screen.queryByRole("alert")?.textContent ?? null;
const verdict = () => document.querySelector(".number-theory-verdict-text")?.textContent ?? null;
const resultText = () => document.querySelector(".number-theory-prime-result")?.textContent ?? null;

function check(text: string) {
  fireEvent.change(screen.getByRole("spinbutton", { name: "Number" }), { target: { value: text } });
  fireEvent.click(checkButton());
}

async function settle<Answer>(job: PendingJob<Answer> | undefined, outcome: JobOutcome<Answer> | Error) {
  await act(async () => job!.settle(outcome));
}

it("answers below 2 and without digits at once, with no factors line", () => {
  for (const text of ["1", "0", "-5", ""]) {
    check(text);
    expect(resultText()).toBe(`✗ ${text} is NOT Prime`);
  }
  expect(testPrimalityInWorker).not.toHaveBeenCalled();
});

it("tests in a worker, busy until the answer, and keeps the input as typed", async () => {
  check("17.9");
  expect(primality.jobs[0]!.number).toBe(17n);
  expect(primality.jobs[0]!.limits.timeLimitMs).toBe(CHECK_TIME_LIMIT_MS);
  expect(checkButton().textContent).toBe("Checking...");
  expect(checkButton().disabled).toBe(true);
  expect(status()).toBe("Testing whether the number is prime...Stop");

  await settle(primality.jobs[0], { status: "finished", result: { prime: true } });
  expect(resultText()).toBe("✓ 17.9 is Prime");
  expect(document.querySelector(".number-theory-verdict-text.is-yes")).not.toBeNull();
  expect(status()).toBeNull();
  expect(checkButton().disabled).toBe(false);
  expect(findFactorsInWorker).not.toHaveBeenCalled();
});

it("shows a composite verdict at once, then its factors", async () => {
  check("12");
  await settle(primality.jobs[0], { status: "finished", result: { prime: false } });
  expect(resultText()).toBe("✗ 12 is NOT Prime");
  expect(status()).toBe("Finding the factors...Stop");
  const limit = factors.jobs[0]!.limits.timeLimitMs;
  expect(limit).toBeGreaterThan(CHECK_TIME_LIMIT_MS - 1000);
  expect(limit).toBeLessThanOrEqual(CHECK_TIME_LIMIT_MS);

  await settle(factors.jobs[0], { status: "finished", result: { kind: "listed", line: "Factors: 2, 3, 4, 6" } });
  expect(verdict()).toBe("✗ 12 is NOT Prime");
  expect(document.querySelector(".number-theory-factors")?.textContent).toBe("Factors: 2, 3, 4, 6");
  expect(document.querySelector(".number-theory-verdict-text.is-no")).not.toBeNull();
  expect(status()).toBeNull();
});

it("notes factors that were stopped or ran out of time", async () => {
  check("1000000000000000000000000000000000000000000000000000000000001");
  await settle(primality.jobs[0], { status: "finished", result: { prime: false } });
  fireEvent.click(screen.getByRole("button", { name: "Stop" }));
  await act(async () => undefined);
  expect(resultText()).toBe(`✗ 1000000000000000000000000000000000000000000000000000000000001 is NOT Prime${FACTORS_STOPPED_NOTE}`);
  expect(status()).toBeNull();

  check("91");
  await settle(primality.jobs[1], { status: "finished", result: { prime: false } });
  await settle(factors.jobs[1], { status: "stopped" });
  expect(resultText()).toBe(`✗ 91 is NOT Prime${FACTORS_TIMED_OUT_NOTE}`);
});

it("keeps the last result when a test is stopped, times out or fails, and clears the message on the next check", async () => {
  check("17");
  await settle(primality.jobs[0], { status: "finished", result: { prime: true } });

  check("9".repeat(300));
  fireEvent.click(screen.getByRole("button", { name: "Stop" }));
  await act(async () => undefined);
  expect(message()).toBe(CHECK_STOPPED_MESSAGE);
  expect(resultText()).toBe("✓ 17 is Prime");

  check("9".repeat(300));
  expect(message()).toBeNull();
  await settle(primality.jobs[2], { status: "stopped" });
  expect(message()).toBe(CHECK_TIMED_OUT_MESSAGE);

  check("19");
  await settle(primality.jobs[3], new Error("The worker failed: out of memory"));
  expect(message()).toBe("The check failed: The worker failed: out of memory");
  expect(resultText()).toBe("✓ 17 is Prime");
  expect(checkButton().disabled).toBe(false);
});
