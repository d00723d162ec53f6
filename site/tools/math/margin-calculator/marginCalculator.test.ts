import { describe, expect, it } from "vitest";
import { computeMargin, type MarginInputs } from "./marginCalculator";

const fromPrices = (costText: string, sellingText: string): MarginInputs => ({
  mode: "calculate",
  costText,
  sellingText,
  marginText: "",
});
const fromMargin = (costText: string, marginText: string): MarginInputs => ({
  mode: "findPrice",
  costText,
  sellingText: "",
  marginText,
});

describe("margin from prices", () => {
  it("gives profit, margin and markup with both lines in the grid's figures", () => {
    expect(computeMargin(fromPrices("50", "80"))).toEqual({
      cost: "$50.00",
      sellingPrice: "$80.00",
      profit: "$30.00",
      margin: "37.50%",
      markup: "60.00%",
      marginFormula:
        "Margin = (Selling Price − Cost) / Selling Price × 100 = ($80.00 − $50.00) / $80.00 × 100 = 37.50%",
      markupFormula: "Markup = (Selling Price − Cost) / Cost × 100 = ($80.00 − $50.00) / $50.00 × 100 = 60.00%",
    });
  });

  it.each<[string, string, string, string, string]>([
    ["50", "0", "$-50.00", "0.00%", "-100.00%"],
    ["0", "80", "$80.00", "100.00%", "0.00%"],
    ["0", "0", "$0.00", "0.00%", "0.00%"],
    ["80", "50", "$-30.00", "-60.00%", "-37.50%"],
  ])("cost %s, selling %s", (cost, selling, profit, margin, markup) => {
    expect(computeMargin(fromPrices(cost, selling))).toMatchObject({ profit, margin, markup });
  });

  it.each<[string, string]>([
    ["", "80"],
    ["50", ""],
    ["-1", "80"],
    ["50", "-80"],
  ])("gives nothing for cost ‹%s› and selling ‹%s›", (cost, selling) => {
    expect(computeMargin(fromPrices(cost, selling))).toBeUndefined();
  });
});

describe("selling price from a target margin", () => {
  it("finds the price and shows the margin typed", () => {
    expect(computeMargin(fromMargin("50", "30"))).toMatchObject({
      sellingPrice: "$71.43",
      profit: "$21.43",
      margin: "30.00%",
      markup: "42.86%",
      marginFormula:
        "Margin = (Selling Price − Cost) / Selling Price × 100 = ($71.43 − $50.00) / $71.43 × 100 = 30.00%",
    });
  });

  it("takes a margin of 0 and of just under 100", () => {
    expect(computeMargin(fromMargin("50", "0"))).toMatchObject({ sellingPrice: "$50.00", markup: "0.00%" });
    expect(computeMargin(fromMargin("50", "99.99"))).toMatchObject({ sellingPrice: "$500000.00", margin: "99.99%" });
  });

  it.each(["100", "150", "-1", ""])("gives nothing for a margin of ‹%s›", (margin) => {
    expect(computeMargin(fromMargin("50", margin))).toBeUndefined();
  });
});
