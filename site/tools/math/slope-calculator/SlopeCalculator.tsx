import { ResultGrid, ResultItem } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { TwoPointCalculator } from "../geometry/TwoPointCalculator";
import { slopeOfLine } from "./slope";

export default function SlopeCalculator() {
  return (
    <TwoPointCalculator
      defaultDecimals={6}
      compute={slopeOfLine}
      renderResult={(result) => (
        <ResultSection formula={result.equation}>
          <ResultGrid>
            <ResultItem label="Slope (m)">{result.slope}</ResultItem>
            <ResultItem label="Y-Intercept (b)">{result.intercept}</ResultItem>
            <ResultItem label="Angle">{result.angle}</ResultItem>
          </ResultGrid>
        </ResultSection>
      )}
    />
  );
}
