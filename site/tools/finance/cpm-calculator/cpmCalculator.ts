import { formatFixed } from "../../kits/numbers";
import { readFieldNumber } from "../fees/estimatorNumbers";
import { amountText, finiteFigure, groupedMoneyText } from "../moneyTexts";

/** The quantity worked out from the other two. */
export type CpmQuantity = "cpm" | "cost" | "impressions";

export interface CpmInputs {
  readonly solveFor: CpmQuantity;
  readonly cpmText: string;
  readonly costText: string;
  readonly impressionsText: string;
}

export interface CpmFigures {
  /** The solved quantity, as its line shows it. */
  readonly solved: string;
  readonly cpm: string;
  readonly cost: string;
  readonly impressions: string;
  readonly costPerImpression: string;
}

/** CPM, total cost or impressions from the other two; undefined when a divisor or factor is not above 0. */
export function computeCpm({ solveFor, cpmText, costText, impressionsText }: CpmInputs): CpmFigures | undefined {
  let cpm = readFieldNumber(cpmText);
  let cost = readFieldNumber(costText);
  let impressions = readFieldNumber(impressionsText);
  switch (solveFor) {
    case "cpm":
      if (impressions <= 0) return undefined;
      cpm = (cost / impressions) * 1000;
      break;
    case "cost":
      if (impressions <= 0 || cpm <= 0) return undefined;
      cost = (cpm * impressions) / 1000;
      break;
    case "impressions":
      if (cpm <= 0) return undefined;
      impressions = (cost / cpm) * 1000;
      break;
  }
  const figures = {
    cpm: finiteFigure(cpm, groupedMoneyText),
    cost: finiteFigure(cost, groupedMoneyText),
    impressions: finiteFigure(impressions, (value) => amountText(value)),
    costPerImpression:
      impressions > 0 ? finiteFigure(cost / impressions, (value) => `$${formatFixed(value, 6)}`) : "$0.000000",
  };
  return { ...figures, solved: figures[solveFor] };
}
