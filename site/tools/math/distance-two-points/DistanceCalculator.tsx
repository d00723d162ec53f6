import { ResultDisplay } from "../../../frame/widgets";
import { ResultSection } from "../CalculatorFields";
import { TwoPointCalculator } from "../geometry/TwoPointCalculator";
import { distanceFormula, distanceText } from "./distance";

export default function DistanceCalculator() {
  return (
    <TwoPointCalculator
      defaultDecimals={6}
      compute={distanceText}
      renderResult={(resultText, texts) => (
        <ResultSection formula={distanceFormula(texts, resultText)}>
          <ResultDisplay label="Distance">{resultText}</ResultDisplay>
        </ResultSection>
      )}
    />
  );
}
