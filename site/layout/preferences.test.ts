import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  loadRecentTools,
  maxRecentTools,
  recentToolsKey,
  saveRecentTools,
  withRecentTool,
  type PreferenceStorage,
} from "./preferences";

function storageHolding(values: Record<string, string> = {}): PreferenceStorage & { values: Record<string, string> } {
  return {
    values,
    getItem: (key) => values[key] ?? null,
    setItem: (key, value) => {
      values[key] = value;
    },
  };
}

function visit(...entries: string[]): readonly string[] {
  return entries.reduce<readonly string[]>(withRecentTool, []);
}

const toolEntries = Array.from({ length: maxRecentTools + 1 }, (_, index) => `text-tools/tool-${index}`);

let consoleError: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  consoleError = vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  consoleError.mockRestore();
});

describe("withRecentTool", () => {
  it("puts the latest visit first and keeps each tool once", () => {
    expect(visit("a/a", "b/b", "a/a")).toEqual(["a/a", "b/b"]);
    expect(visit("a/a", "b/b", "c/c", "b/b")).toEqual(["b/b", "c/c", "a/a"]);
  });

  it("drops the oldest tool once more than ten are visited", () => {
    const recent = visit(...toolEntries);
    expect(recent).toHaveLength(maxRecentTools);
    expect(recent[0]).toBe(toolEntries.at(-1));
    expect(recent).not.toContain(toolEntries[0]);
  });

  it("keeps all ten tools when one already in a full list is visited again", () => {
    const full = visit(...toolEntries.slice(0, maxRecentTools));
    const oldest = full.at(-1)!;
    const recent = withRecentTool(full, oldest);
    expect(recent).toEqual([oldest, ...full.slice(0, -1)]);
  });

  it("returns the same list untouched when the tool is already the most recent", () => {
    const recent = visit("a/a", "b/b");
    const copy = [...recent];
    expect(withRecentTool(recent, "b/b")).toBe(recent);
    expect(withRecentTool(recent, "a/a")).not.toBe(recent);
    expect(recent).toEqual(copy);
  });
});

describe("loading and saving", () => {
  it("reads back what was saved, under the recent-tools key", () => {
    const storage = storageHolding();
    saveRecentTools(storage, ["text-tools/case-converter", "calculators/age-calculator"]);
    expect(JSON.parse(storage.values[recentToolsKey]!)).toEqual(["text-tools/case-converter", "calculators/age-calculator"]);
    expect(loadRecentTools(storage)).toEqual(["text-tools/case-converter", "calculators/age-calculator"]);
  });

  it("starts empty when nothing is stored", () => {
    expect(loadRecentTools(storageHolding())).toEqual([]);
    expect(consoleError).not.toHaveBeenCalled();
  });

  it.each([
    ["an object", '{"0":"text-tools/case-converter"}'],
    ["a text", '"text-tools/case-converter"'],
    ["null", "null"],
    ["a list holding a number", '["text-tools/case-converter", 3]'],
    ["a list holding null", "[null]"],
    ["a list holding a list", '[["text-tools/case-converter"]]'],
  ])("starts empty, silently, when the stored value is %s", (_, stored) => {
    expect(loadRecentTools(storageHolding({ [recentToolsKey]: stored }))).toEqual([]);
    expect(consoleError).not.toHaveBeenCalled();
  });

  it("starts empty and logs the error when the stored value is not JSON", () => {
    expect(loadRecentTools(storageHolding({ [recentToolsKey]: "[\"text-tools/case-" }))).toEqual([]);
    expect(consoleError).toHaveBeenCalledExactlyOnceWith("Failed to load user preferences", expect.any(SyntaxError));
  });

  it("starts empty and logs the error when storage cannot be read", () => {
    const denied = new Error("storage denied");
    const storage = storageHolding();
    storage.getItem = () => {
      throw denied;
    };
    expect(loadRecentTools(storage)).toEqual([]);
    expect(consoleError).toHaveBeenCalledExactlyOnceWith("Failed to load user preferences", denied);
  });

  it("repairs a stored list that repeats tools or holds more than ten", () => {
    const stored = ["a/a", "b/b", "a/a", ...toolEntries];
    const recent = loadRecentTools(storageHolding({ [recentToolsKey]: JSON.stringify(stored) }));
    expect(recent).toEqual(["a/a", "b/b", ...toolEntries.slice(0, maxRecentTools - 2)]);
  });

  it("keeps the page working when storage refuses the write", () => {
    const full = new Error("quota exceeded");
    const storage = storageHolding();
    storage.setItem = () => {
      throw full;
    };
    expect(() => saveRecentTools(storage, ["a/a"])).not.toThrow();
    expect(consoleError).toHaveBeenCalledExactlyOnceWith("Failed to save user preferences", full);
  });
});
