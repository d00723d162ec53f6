import { describe, expect, it } from "vitest";
import { amountText, dollarAmountText, groupedMoneyText } from "./moneyTexts";

describe("money texts", () => {
  it.each([
    [250569.70000000001, 2, "$250,569.7"],
    [70000, 2, "$70,000"],
    [0.125, 2, "$0.13"],
    [-0.125, 2, "$-0.13"],
    [-4349.2222, 2, "$-4,349.22"],
    [240000.0004, 3, "$240,000"],
    [0.0221105527, 6, "$0.022111"],
    [-1e-11, 2, "$0"],
  ])("amount text of %d with at most %d decimals is %s", (amount, decimals, text) => {
    expect(dollarAmountText(amount, decimals)).toBe(text);
  });

  it("groups with exactly two decimals", () => {
    expect(groupedMoneyText(500)).toBe("$500.00");
    expect(groupedMoneyText(1234.5)).toBe("$1,234.50");
    expect(groupedMoneyText(-0.001)).toBe("$0.00");
    expect(amountText(1e21)).toBe("1,000,000,000,000,000,000,000");
  });
});
