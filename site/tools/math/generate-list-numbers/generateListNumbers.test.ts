import { describe, expect, it } from "vitest";
import { generateList, MAX_LIST_ITEMS, type ListSettings } from "./generateListNumbers";

const defaults: ListSettings = { start: "1", end: "100", step: "1", separator: "newline", prefix: "", suffix: "" };
const list = (changes: Partial<ListSettings>) => generateList({ ...defaults, ...changes });

describe("generateList", () => {
  it("gives 1 to 100, one per line, by default", () => {
    expect(list({})).toBe(Array.from({ length: 100 }, (_, index) => index + 1).join("\n"));
  });

  it.each<[Partial<ListSettings>, string]>([
    [{ start: "10", end: "1", step: "-3" }, "10\n7\n4\n1"],
    [{ start: "1", end: "3", prefix: "item_", suffix: ".jpg" }, "item_1.jpg\nitem_2.jpg\nitem_3.jpg"],
    [{ start: "0", end: "0.5", step: "0.1", separator: "comma" }, "0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5"],
    [{ start: "1", end: "4", separator: "space" }, "1 2 3 4"],
    [{ start: "1", end: "3", separator: "tab" }, "1\t2\t3"],
    [{ start: "5", end: "5", step: "-2" }, "5"],
    [{ start: "1", end: "2", step: "5" }, "1"],
    [{ start: "-2", end: "2", step: "1.5" }, "-2\n-0.5\n1"],
    [{ start: " 1e21 ", end: "2e21", step: "1e21" }, "1e+21\n2e+21"],
    [{ start: "0.0000001", end: "0.0000001" }, "1e-7"],
    [{ start: "-0", end: "0" }, "0"],
    [{ start: "1", end: "3", prefix: "<b>", suffix: "</b>" }, "<b>1</b>\n<b>2</b>\n<b>3</b>"],
  ])("%o gives the list", (changes, expected) => {
    expect(list(changes)).toBe(expected);
  });

  it.each<[Partial<ListSettings>]>([
    [{ start: "1", end: "10", step: "-1" }],
    [{ start: "10", end: "1", step: "1" }],
    [{ step: "0" }],
    [{ start: "" }],
    [{ end: "abc" }],
    [{ step: "1e400" }],
    [{ step: "Infinity" }],
  ])("%o gives no list", (changes) => {
    expect(list(changes)).toBeUndefined();
  });

  it("stops after 10,000 items, also when the step no longer moves the number", () => {
    const items = list({ start: "1", end: "1000000" })!.split("\n");
    expect(items).toHaveLength(MAX_LIST_ITEMS);
    expect(items.at(-1)).toBe("10000");
    expect(list({ start: "1e20", end: "2e20", step: "1", separator: "space" })!.split(" ")).toHaveLength(MAX_LIST_ITEMS);
  });
});
