import { describe, expect, it } from "vitest";
import { centeredScrollStart, scrollEdges } from "./scrollEdges";

describe("scroll edges", () => {
  it.each([
    ["everything fits", 0, 500, 500, { canScrollBack: false, canScrollForward: false }],
    ["at the start", 0, 500, 1200, { canScrollBack: false, canScrollForward: true }],
    ["in the middle", 300, 500, 1200, { canScrollBack: true, canScrollForward: true }],
    ["at the end", 700, 500, 1200, { canScrollBack: true, canScrollForward: false }],
    ["at the end, fractionally short", 699.5, 500, 1200, { canScrollBack: true, canScrollForward: false }],
  ])("%s", (_case, start, visible, content, edges) => {
    expect(scrollEdges(start, visible, content)).toEqual(edges);
  });

  it("centers an item, never before the start", () => {
    expect(centeredScrollStart(1000, 100, 500)).toBe(800);
    expect(centeredScrollStart(50, 100, 500)).toBe(0);
  });
});
