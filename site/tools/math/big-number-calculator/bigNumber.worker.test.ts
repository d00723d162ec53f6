import { afterAll, beforeAll, expect, it, vi } from "vitest";
import { calculateBigNumber } from "./bigNumberCalculator";

vi.mock("./bigNumberCalculator", () => ({ calculateBigNumber: vi.fn() }));

const posted = vi.fn();
let answerJob: (event: { data: unknown }) => void;

beforeAll(async () => {
  vi.stubGlobal("addEventListener", (_type: string, listener: typeof answerJob) => (answerJob = listener));
  vi.stubGlobal("postMessage", posted);
  await import("./bigNumber.worker");
});

afterAll(() => vi.unstubAllGlobals());

const job = { a: "1", b: "1", operation: "multiply" };

it("answers with the result text", () => {
  vi.mocked(calculateBigNumber).mockReturnValueOnce("1");
  answerJob({ data: job });
  expect(calculateBigNumber).toHaveBeenLastCalledWith(job);
  expect(posted).toHaveBeenLastCalledWith({ kind: "result", text: "1" });
});

it("answers that the result is too large when the engine refuses the integer's size", () => {
  vi.mocked(calculateBigNumber).mockImplementationOnce(() => {
    throw new RangeError("Maximum BigInt size exceeded");
  });
  answerJob({ data: job });
  expect(posted).toHaveBeenLastCalledWith({ kind: "tooLarge" });
});
