import { ResultGrid, ResultItem } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { TwoPointCalculator } from "../geometry/TwoPointCalculator";
import { midpoint, midpointFormula } from "./midpoint";

export default function MidpointCalculator() {
  return (
    <TwoPointCalculator
      defaultDecimals={4}
      compute={midpoint}
      renderResult={(result, texts) => (
        <ResultSection formula={midpointFormula(texts, result)}>
          <ResultGrid>
            <ResultItem label="Midpoint X">{result.xText}</ResultItem>
            <ResultItem label="Midpoint Y">{result.yText}</ResultItem>
          </ResultGrid>
        </ResultSection>
      )}
    />
  );
}
