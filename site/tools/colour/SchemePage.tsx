import { useState, type ReactNode } from "react";
import { ErrorLine, PrimaryButton, ToolSection } from "../../frame/widgets";
import { ColorDetails } from "./ColorDetails";
import { ColorPicker } from "./ColorPicker";
import { ColorSwatch } from "./ColorSwatch";
import { INVALID_HEX_MESSAGE, usableHex } from "./colour";
import type { SchemeResult } from "./schemes";

interface SchemePageProps {
  /** The heading over the picker: "Base Color" or "Color". */
  readonly inputLabel: string;
  /** Sections between the picker and the button. */
  readonly options?: ReactNode;
  readonly buttonCaption: string;
  readonly resultLabel: string;
  /** The colours made from the base colour when the button is pressed. */
  readonly generate: (base: string) => SchemeResult;
}

/** A base colour, a button, and the colours made from it as swatches and details. */
export function SchemePage({ inputLabel, options, buttonCaption, resultLabel, generate }: SchemePageProps) {
  const [base, setBase] = useState("#6c63ff");
  const [result, setResult] = useState<SchemeResult>();
  const [invalid, setInvalid] = useState(false);

  const changeBase = (value: string) => {
    setBase(value);
    setInvalid(false);
  };
  const run = () => {
    const hex = usableHex(base);
    // The last result stays while the typed text is no colour.
    setInvalid(hex === undefined);
    if (hex !== undefined) setResult(generate(hex));
  };

  return (
    <div className="tool-stack">
      <ToolSection label={inputLabel}>
        <ColorPicker label="Pick a color" value={base} onChange={changeBase} />
      </ToolSection>
      {options}
      <PrimaryButton onClick={run}>{buttonCaption}</PrimaryButton>
      {invalid && <ErrorLine>{INVALID_HEX_MESSAGE}</ErrorLine>}
      {result !== undefined && (
        <ToolSection label={resultLabel}>
          <div className="colour-swatch-row">
            {result.swatches.map((swatch, index) => (
              <ColorSwatch key={index} hex={swatch.hex} label={swatch.label} />
            ))}
          </div>
          <div className="colour-details-list">
            {result.details.map((hex, index) => (
              <ColorDetails key={index} hex={hex} />
            ))}
          </div>
        </ToolSection>
      )}
    </div>
  );
}
