// @vitest-environment jsdom
import { flushSync } from "react-dom";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, expect, it } from "vitest";
import { themeStorageKey } from "./theme";
import { ThemeProvider } from "./ThemeProvider";

let root: Root | undefined;

afterEach(() => {
  flushSync(() => root?.unmount());
  localStorage.clear();
  document.documentElement.removeAttribute("data-theme");
});

it("puts the stored theme on the document in the render that mounts it, before anything is painted", () => {
  localStorage.setItem(themeStorageKey, "dark");
  const container = document.createElement("div");
  document.body.append(container);
  root = createRoot(container);
  flushSync(() => root!.render(<ThemeProvider>page</ThemeProvider>));
  expect(document.documentElement.getAttribute("data-theme")).toBe("dark");
});
