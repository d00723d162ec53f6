import { describe, expect, it } from "vitest";
import { computeFees, feeFormula, type FeeInputs } from "./feeCalculator";

const sending = (amountText: string, percentageText: string, fixedFeeText: string): FeeInputs => ({
  receiving: false,
  amountText,
  percentageText,
  fixedFeeText,
});
const receiving = (amountText: string, percentageText: string, fixedFeeText: string): FeeInputs => ({
  ...sending(amountText, percentageText, fixedFeeText),
  receiving: true,
});

describe("fees on an amount sent or charged", () => {
  it.each<[string, FeeInputs, string, string, string, string]>([
    ["PayPal defaults", sending("100", "2.99", "0.49"), "$100.00", "−$3.48", "$96.52", "3.48%"],
    ["Stripe defaults", sending("100", "2.9", "0.30"), "$100.00", "−$3.20", "$96.80", "3.20%"],
    [
      "a fee larger than the amount leaves nothing",
      sending("0.30", "2.9", "0.49"),
      "$0.30",
      "−$0.50",
      "$0.00",
      "166.23%",
    ],
    ["no fee at all", sending("50", "", ""), "$50.00", "−$0.00", "$50.00", "0.00%"],
    ["a negative fee is shown as none", sending("10", "0", "-2"), "$10.00", "−$0.00", "$12.00", "0.00%"],
  ])("%s", (_, inputs, gross, fee, net, effectiveRate) => {
    expect(computeFees(inputs)).toEqual({ gross, fee, net, effectiveRate });
  });
});

describe("the amount to charge so that an amount arrives", () => {
  it.each<[string, FeeInputs, string, string, string, string]>([
    ["PayPal receiving 100", receiving("100", "2.99", "0.49"), "$103.59", "−$3.59", "$100.00", "3.46%"],
    ["Stripe receiving 100", receiving("100", "2.9", "0.30"), "$103.30", "−$3.30", "$100.00", "3.19%"],
    [
      "a fixed fee that cancels the amount charges nothing",
      receiving("5", "0", "-5"),
      "$0.00",
      "−$0.00",
      "$5.00",
      "0.00%",
    ],
  ])("%s", (_, inputs, gross, fee, net, effectiveRate) => {
    expect(computeFees(inputs)).toEqual({ gross, fee, net, effectiveRate });
  });
});

describe("no result", () => {
  it.each<[string, FeeInputs]>([
    ["an empty amount", sending("", "2.99", "0.49")],
    ["an amount of 0", receiving("0", "2.9", "0.30")],
    ["a negative amount", sending("-5", "2.9", "0.30")],
    ["an unreadable amount", sending("abc", "2.9", "0.30")],
    ["a fee of 100 % when receiving", receiving("100", "100", "0.30")],
    ["a fee above 100 % when receiving", receiving("100", "250", "0")],
  ])("%s", (_, inputs) => {
    expect(computeFees(inputs)).toBeUndefined();
  });

  it("a fee of 100 % or more still gives a result for an amount sent", () => {
    expect(computeFees(sending("100", "100", "0.30"))).toMatchObject({ fee: "−$100.30", net: "$0.00" });
  });
});

describe("figures past the range of a double", () => {
  it("show a dash instead of Infinity or NaN", () => {
    expect(computeFees(receiving("1e308", "2.9", "1e308"))).toEqual({
      gross: "—",
      fee: "—",
      net: "$1e+308",
      effectiveRate: "—",
    });
    expect(computeFees(sending("1e308", "1e307", "0"))).toEqual({
      gross: "$1e+308",
      fee: "—",
      net: "$0.00",
      effectiveRate: "—",
    });
  });
});

it("spells the fee out with the texts as typed", () => {
  expect(feeFormula("2.99", "0.49")).toBe("Fee = Amount × 2.99% + $0.49");
  expect(feeFormula("", "0.30")).toBe("Fee = Amount × % + $0.30");
});
