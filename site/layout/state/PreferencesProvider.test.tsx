// @vitest-environment jsdom
import { cleanup, render, screen } from "@testing-library/react";
import { useEffect } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { recentToolsKey } from "../preferences";
import { PreferencesProvider, useUserPreferences } from "./PreferencesProvider";

function VisitTool({ entry }: { entry: string }) {
  const { recentTools, addRecentTool } = useUserPreferences();
  useEffect(() => addRecentTool(entry), [addRecentTool, entry]);
  return <output>{recentTools.join(",")}</output>;
}

describe("recent tools in the layout", () => {
  beforeEach(() => localStorage.clear());
  afterEach(cleanup);

  it("keeps a visit recorded on the page's first load, before the stored list was read", () => {
    localStorage.setItem(recentToolsKey, JSON.stringify(["list-tools/sort-list", "text-tools/case-converter"]));
    render(
      <PreferencesProvider>
        <VisitTool entry="text-tools/case-converter" />
      </PreferencesProvider>,
    );
    const expected = ["text-tools/case-converter", "list-tools/sort-list"];
    expect(screen.getByRole("status").textContent).toBe(expected.join(","));
    expect(JSON.parse(localStorage.getItem(recentToolsKey) ?? "null")).toEqual(expected);
  });

  it("gives an empty list and an add that does nothing outside the layout", () => {
    render(<VisitTool entry="text-tools/case-converter" />);
    expect(screen.getByRole("status").textContent).toBe("");
    expect(localStorage.getItem(recentToolsKey)).toBeNull();
  });
});
