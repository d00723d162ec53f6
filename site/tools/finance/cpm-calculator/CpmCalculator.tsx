import { useState } from "react";
import { FieldGroup, NumberField, ResultLine, Select, type SelectOption } from "../../../frame/widgets";
import { FinancePanels, HighlightBox, NoResult, ValueLine, ValueLines } from "../FinancePanels";
import { computeCpm, type CpmQuantity } from "./cpmCalculator";

const SOLVE_FOR_OPTIONS: readonly SelectOption<CpmQuantity>[] = [
  { value: "cpm", label: "CPM (Cost Per 1,000 Impressions)" },
  { value: "cost", label: "Total Cost" },
  { value: "impressions", label: "Impressions" },
];

const BOX_LABELS: Record<CpmQuantity, string> = { cpm: "CPM", cost: "Total Cost", impressions: "Impressions" };

export default function CpmCalculator() {
  const [solveFor, setSolveFor] = useState<CpmQuantity>("cpm");
  const [cpmText, setCpmText] = useState("2.50");
  const [costText, setCostText] = useState("500");
  const [impressionsText, setImpressionsText] = useState("200000");
  const figures = computeCpm({ solveFor, cpmText, costText, impressionsText });

  return (
    <FinancePanels
      inputsLabel="Calculate"
      inputs={
        <>
          <FieldGroup label="Solve For">
            <Select value={solveFor} options={SOLVE_FOR_OPTIONS} onValueChange={setSolveFor} />
          </FieldGroup>
          {solveFor !== "cpm" && <NumberField label="CPM ($)" value={cpmText} onValueChange={setCpmText} step={0.01} />}
          {solveFor !== "cost" && (
            <NumberField label="Total Cost ($)" value={costText} onValueChange={setCostText} step={0.01} />
          )}
          {solveFor !== "impressions" && (
            <NumberField label="Impressions" value={impressionsText} onValueChange={setImpressionsText} step={1} />
          )}
          <ResultLine>CPM = (Total Cost ÷ Impressions) × 1,000</ResultLine>
        </>
      }
      resultsLabel="Results"
      results={
        figures === undefined ? (
          <NoResult>Enter values to calculate.</NoResult>
        ) : (
          <>
            <HighlightBox caption={BOX_LABELS[solveFor]} figure={figures.solved} />
            <ValueLines>
              <ValueLine label="CPM">{figures.cpm}</ValueLine>
              <ValueLine label="Total Cost">{figures.cost}</ValueLine>
              <ValueLine label="Impressions">{figures.impressions}</ValueLine>
              <ValueLine label="Cost Per Impression">{figures.costPerImpression}</ValueLine>
            </ValueLines>
          </>
        )
      }
    />
  );
}
