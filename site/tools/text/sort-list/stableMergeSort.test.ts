import { expect, it } from "vitest";
import { stableMergeSort } from "./stableMergeSort";

it("sorts like a stable sort, keeping equal items in their input order", () => {
  const items = Array.from({ length: 1000 }, (_, index) => ({ index, key: (index * 7919) % 13 }));
  const byKey = (a: { key: number }, b: { key: number }) => a.key - b.key;
  expect(stableMergeSort(items, byKey)).toEqual(items.slice().sort(byKey));
});

it("moves an item ahead only when it compares strictly smaller", () => {
  expect(stableMergeSort([3, 1, 2], () => 0)).toEqual([3, 1, 2]);
  expect(stableMergeSort([3, 1, 2], () => NaN)).toEqual([3, 1, 2]);
  expect(stableMergeSort([], () => 0)).toEqual([]);
});
