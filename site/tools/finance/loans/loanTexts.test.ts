import { expect, it } from "vitest";
import { amountFigure, paymentFigure, yearsAndMonthsText } from "./loanTexts";

it("writes payments and amounts, and a dash for figures that overflow or divide by 0", () => {
  expect(paymentFigure(1362.6936032328013)).toBe("$1362.69");
  expect(paymentFigure(-12.345)).toBe("$-12.35");
  expect(amountFigure(250569.69716381334)).toBe("$250,569.7");
  expect(amountFigure(240000.0004, 3)).toBe("$240,000");
  for (const value of [Infinity, -Infinity, NaN]) {
    expect(paymentFigure(value)).toBe("—");
    expect(amountFigure(value)).toBe("—");
  }
});

it.each([
  [60, "5 yrs 0 mos"],
  [49, "4 yrs 1 mos"],
  [11, "0 yrs 11 mos"],
  [0, "0 yrs 0 mos"],
  [120000, "10000 yrs 0 mos"],
  [2 ** 53 - 1, "750599937895082 yrs 7 mos"],
  [12.000000000000002 - 11, "0 yrs 1 mos"],
  [13.200000000000001 - 13, "0 yrs 0.2 mos"],
  [29.999, "2 yrs 6 mos"],
])("%s months read %s", (months, text) => {
  expect(yearsAndMonthsText(months)).toBe(text);
});
