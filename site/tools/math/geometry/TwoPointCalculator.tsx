import { useState, type ReactNode } from "react";
import { PrimaryButton } from "../../../frame/widgets";
import { PointPanels } from "./PointPanels";
import { EMPTY_POINT_TEXTS, readPoints, type PointTexts, type Points } from "./points";

interface TwoPointCalculatorProps<Result> {
  readonly defaultDecimals: number;
  readonly compute: (points: Points, decimals: number) => Result;
  /** The "Result" panel for the last result; the coordinate texts are the ones typed now. */
  readonly renderResult: (result: Result, texts: PointTexts) => ReactNode;
}

/** The two point panels and "Calculate"; a press with any coordinate not a number keeps the last result. */
export function TwoPointCalculator<Result>({ defaultDecimals, compute, renderResult }: TwoPointCalculatorProps<Result>) {
  const [texts, setTexts] = useState(EMPTY_POINT_TEXTS);
  const [decimals, setDecimals] = useState(defaultDecimals);
  const [result, setResult] = useState<{ readonly value: Result }>();

  const calculate = () => {
    const points = readPoints(texts);
    if (points !== undefined) setResult({ value: compute(points, decimals) });
  };

  return (
    <div className="tool-stack">
      <PointPanels
        texts={texts}
        onTextChange={(field, text) => setTexts((current) => ({ ...current, [field]: text }))}
        decimals={decimals}
        onDecimalsChange={setDecimals}
        onEnter={calculate}
      />
      <PrimaryButton onClick={calculate}>Calculate</PrimaryButton>
      {result !== undefined && renderResult(result.value, texts)}
    </div>
  );
}
