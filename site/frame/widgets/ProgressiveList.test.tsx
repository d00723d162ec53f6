// @vitest-environment jsdom
import { act, cleanup, render } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { ProgressiveList } from "./ProgressiveList";

type ObserverCallback = (entries: { isIntersecting: boolean }[]) => void;
let observed: { callback: ObserverCallback; root: Element | null; element?: Element; connected: boolean }[] = [];

beforeEach(() => {
  observed = [];
  vi.stubGlobal(
    "IntersectionObserver",
    class {
      private readonly record: (typeof observed)[number];
      constructor(callback: ObserverCallback, options: { root?: Element | null }) {
        this.record = { callback, root: options.root ?? null, connected: true };
        observed.push(this.record);
      }
      observe(element: Element) {
        this.record.element = element;
      }
      disconnect() {
        this.record.connected = false;
      }
    },
  );
});

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

const numbers = (length: number) => Array.from({ length }, (_, index) => index + 1);
const renderItem = (item: number) => <li>{item}</li>;
const shownItems = (container: HTMLElement) =>
  [...container.querySelectorAll("li:not(.progressive-list-end)")].map((item) => Number(item.textContent));

function reachEnd(intersecting = true) {
  const live = observed.filter((record) => record.connected);
  act(() => live.forEach((record) => record.callback([{ isIntersecting: intersecting }])));
}

it("draws a batch at a time as the end of the list comes into view, up to every entry", () => {
  const items = numbers(7);
  const { container } = render(<ProgressiveList as="ol" items={items} renderItem={renderItem} batchSize={3} />);
  expect(shownItems(container)).toEqual([1, 2, 3]);
  // The end is an entry of the list itself, watched within the window while the list does not scroll.
  expect(observed[0]).toMatchObject({ root: null, element: container.querySelector("ol > li.progressive-list-end") });

  reachEnd(false);
  expect(shownItems(container)).toEqual([1, 2, 3]);

  reachEnd();
  expect(shownItems(container)).toEqual(numbers(6));
  reachEnd();
  expect(shownItems(container)).toEqual(items);
  expect(container.querySelector(".progressive-list-end")).toBeNull();
  expect(observed.every((record) => !record.connected)).toBe(true);
});

it("watches the end within the list's own scrolling box", () => {
  const { container } = render(
    <>
      <style>{".scrolling { overflow-y: auto; }"}</style>
      <ProgressiveList className="scrolling" items={numbers(5)} renderItem={renderItem} batchSize={2} />
    </>,
  );
  expect(observed[0]?.root).toBe(container.querySelector("ul.scrolling"));
});

it("starts a new list from its first batch, and draws a short one whole without watching its end", () => {
  const { container, rerender } = render(<ProgressiveList items={numbers(7)} renderItem={renderItem} batchSize={3} />);
  reachEnd();
  expect(shownItems(container)).toHaveLength(6);

  rerender(<ProgressiveList items={numbers(9)} renderItem={renderItem} batchSize={3} />);
  expect(shownItems(container)).toEqual([1, 2, 3]);

  rerender(<ProgressiveList items={numbers(2)} renderItem={renderItem} batchSize={3} />);
  expect(shownItems(container)).toEqual([1, 2]);
  expect(observed.filter((record) => record.connected)).toEqual([]);
});
