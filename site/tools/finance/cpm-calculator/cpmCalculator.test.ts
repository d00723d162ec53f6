import { describe, expect, it } from "vitest";
import { computeCpm, type CpmInputs, type CpmQuantity } from "./cpmCalculator";

const solving = (solveFor: CpmQuantity, cpmText: string, costText: string, impressionsText: string): CpmInputs => ({
  solveFor,
  cpmText,
  costText,
  impressionsText,
});

describe("solving for each quantity", () => {
  it("works the CPM out from the defaults", () => {
    expect(computeCpm(solving("cpm", "2.50", "500", "200000"))).toEqual({
      solved: "$2.50",
      cpm: "$2.50",
      cost: "$500.00",
      impressions: "200,000",
      costPerImpression: "$0.002500",
    });
  });

  it.each<[string, CpmInputs, string]>([
    // The field of the solved quantity is left out, whatever it holds.
    ["total cost", solving("cost", "2.50", "1", "200000"), "$500.00"],
    ["impressions", solving("impressions", "2.50", "500", "1"), "200,000"],
    ["a CPM with grouping", solving("cpm", "", "12345678", "1000"), "$12,345,678.00"],
    ["fractional impressions", solving("impressions", "3", "500", ""), "166,666.67"],
  ])("%s", (_, inputs, solved) => {
    expect(computeCpm(inputs)).toMatchObject({ solved, [inputs.solveFor]: solved });
  });

  it("gives a cost per impression of 0 when the impressions solved are not above 0", () => {
    expect(computeCpm(solving("impressions", "2.50", "0", ""))).toMatchObject({
      solved: "0",
      costPerImpression: "$0.000000",
    });
    expect(computeCpm(solving("impressions", "2.50", "-500", ""))).toMatchObject({
      impressions: "-200,000",
      costPerImpression: "$0.000000",
    });
  });
});

describe("no result", () => {
  it.each<[string, CpmInputs]>([
    ["CPM without impressions", solving("cpm", "2.50", "500", "")],
    ["CPM with negative impressions", solving("cpm", "2.50", "500", "-1")],
    ["cost without impressions", solving("cost", "2.50", "500", "0")],
    ["cost with a CPM of 0", solving("cost", "0", "500", "200000")],
    ["cost with a negative CPM", solving("cost", "-2", "500", "200000")],
    ["impressions with a CPM of 0", solving("impressions", "", "500", "200000")],
    ["impressions with a negative CPM", solving("impressions", "-2.5", "500", "200000")],
  ])("%s", (_, inputs) => {
    expect(computeCpm(inputs)).toBeUndefined();
  });
});

it("shows a dash for figures past the range of a double", () => {
  expect(computeCpm(solving("cpm", "", "1e308", "0.001"))).toMatchObject({
    solved: "—",
    cpm: "—",
    costPerImpression: "—",
    impressions: "0",
  });
});
