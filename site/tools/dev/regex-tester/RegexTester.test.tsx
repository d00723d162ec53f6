// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import type { JobOutcome } from "../../kits/workerJob";
import type { RegexJob, RegexRun } from "./regexTester";
import { findMatches } from "./regexTester";

// Runs held until the test answers them, in any order, whatever their abort signals say.
const runs: { job: RegexJob; answer: (outcome: JobOutcome<RegexRun>) => void }[] = [];
vi.mock("./regexTesterJob", () => ({
  findMatchesInWorker: (job: RegexJob) =>
    new Promise<JobOutcome<RegexRun>>((resolve) => runs.push({ job, answer: resolve })),
}));

const { default: RegexTester } = await import("./RegexTester");

beforeEach(() => {
  runs.length = 0;
  render(<RegexTester />);
});
afterEach(cleanup);

const label = () => screen.getAllByRole("heading", { level: 2 })[2]!.textContent;
const marks = () => [...document.querySelectorAll(".devutil-regex-match")].map((mark) => mark.textContent);
const finish = (index: number) =>
  act(async () => runs[index]!.answer({ status: "finished", result: findMatches(runs[index]!.job) }));

it("shows only the outcome of the newest inputs, whatever order the runs end in", async () => {
  expect(runs.map((run) => run.job.pattern)).toEqual(["[a-z]+"]);
  await finish(0);
  expect(label()).toBe("Matches (6)");

  fireEvent.change(screen.getByRole("textbox", { name: "Pattern" }), { target: { value: "l" } });
  fireEvent.change(screen.getByRole("textbox", { name: "Pattern" }), { target: { value: "is" } });
  expect(runs.map((run) => run.job.pattern)).toEqual(["[a-z]+", "l", "is"]);
  await finish(2);
  expect(label()).toBe("Matches (2)");
  expect(marks()).toEqual(["is", "is"]);
  // The superseded run answers last and is ignored.
  await finish(1);
  expect(label()).toBe("Matches (2)");
  expect(marks()).toEqual(["is", "is"]);
});

it("says when a run was stopped and shows the text plain", async () => {
  await act(async () => runs[0]!.answer({ status: "stopped" }));
  expect(label()).toBe("Matches (0)");
  expect(screen.getByRole("status").textContent).toBe("Stopped: the pattern took too long on this text.");
  expect(document.querySelector(".devutil-regex-output")!.textContent).toBe("Hello world! This is a test.");
  expect(marks()).toEqual([]);

  // A pattern that does not compile runs nothing and shows the compiler's message.
  fireEvent.change(screen.getByRole("textbox", { name: "Pattern" }), { target: { value: "(" } });
  expect(runs).toHaveLength(1);
  expect(document.querySelector(".devutil-regex-error")!.textContent).toMatch(/\S/);
  expect(screen.queryByRole("status")).toBeNull();
});
