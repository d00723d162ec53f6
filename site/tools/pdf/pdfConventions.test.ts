import { describe, expect, it } from "vitest";
import { installStreamIteration } from "./pdfReader";
import { failureMessage } from "./usePdfAction";

describe("failureMessage", () => {
  const fallback = "An error occurred while splitting the PDF.";
  it.each([
    [new Error("Invalid range: 5-2"), {}, "Invalid range: 5-2"],
    [new Error(""), {}, fallback],
    [new Error("   "), {}, fallback],
    ["a thrown string", {}, fallback],
    [undefined, {}, fallback],
    [new Error("Invalid range: 5-2"), { alwaysFallback: true }, fallback],
  ])("%o with %o shows the right message", (error, options, shown) => {
    expect(failureMessage(error, { fallback, ...options })).toBe(shown);
  });
});

describe("installStreamIteration", () => {
  it("lets `for await` read a stream whose prototype cannot be iterated", async () => {
    class PlainStream {
      getReader() {
        return new ReadableStream<number>({
          start(controller) {
            for (const value of [1, 2, 3]) controller.enqueue(value);
            controller.close();
          },
        }).getReader();
      }
    }
    installStreamIteration(PlainStream.prototype);
    const read: number[] = [];
    for await (const value of new PlainStream() as unknown as AsyncIterable<number>) read.push(value);
    expect(read).toEqual([1, 2, 3]);
  });

  it("leaves a stream that can already be iterated alone", () => {
    const prototype = ReadableStream.prototype as unknown as Record<symbol, unknown>;
    const own = prototype[Symbol.asyncIterator];
    expect(own).toBeTypeOf("function");
    installStreamIteration(prototype);
    expect(prototype[Symbol.asyncIterator]).toBe(own);
  });
});
