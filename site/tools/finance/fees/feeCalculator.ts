import { moneyText, percentText } from "../../kits/numbers";
import { readFieldNumber } from "./estimatorNumbers";
import { finiteFigure } from "../moneyTexts";

export interface FeeInputs {
  /** The amount is what must arrive, rather than what is sent or charged. */
  readonly receiving: boolean;
  readonly amountText: string;
  readonly percentageText: string;
  readonly fixedFeeText: string;
}

export interface Fees {
  /** What is sent or charged. */
  readonly gross: string;
  /** "−" and the fee. */
  readonly fee: string;
  /** What arrives. */
  readonly net: string;
  readonly effectiveRate: string;
}

/**
 * The fee on an amount sent, or the amount to charge so that a wished amount arrives; undefined
 * without an amount above 0, and when the fee percentage leaves nothing to receive (100 % or more).
 */
export function computeFees({ receiving, amountText, percentageText, fixedFeeText }: FeeInputs): Fees | undefined {
  const amount = readFieldNumber(amountText);
  const rate = readFieldNumber(percentageText) / 100;
  const fixedFee = readFieldNumber(fixedFeeText);
  if (amount <= 0) return undefined;

  let gross: number;
  let fee: number;
  let net: number;
  if (receiving) {
    if (rate >= 1) return undefined;
    gross = (amount + fixedFee) / (1 - rate);
    fee = Math.max(gross - amount, 0);
    net = amount;
  } else {
    const charged = rate * amount + fixedFee;
    gross = amount;
    fee = Math.max(charged, 0);
    net = Math.max(amount - charged, 0);
  }
  return {
    gross: finiteFigure(gross, moneyText),
    fee: finiteFigure(fee, (value) => `−${moneyText(value)}`),
    net: finiteFigure(net, moneyText),
    // No fee is 0 % also where a negative fixed fee cancels the amount and nothing is charged.
    effectiveRate: finiteFigure(fee === 0 ? 0 : (fee / gross) * 100, percentText),
  };
}

/** The line under the fee fields, with the texts as typed. */
export function feeFormula(percentageText: string, fixedFeeText: string): string {
  return `Fee = Amount × ${percentageText}% + $${fixedFeeText}`;
}
