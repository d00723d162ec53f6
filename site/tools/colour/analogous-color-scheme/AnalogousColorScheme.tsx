import { useId, useState } from "react";
import { FieldGroup, TextInput, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { leadingIntegerInRange } from "../../kits/numbers";
import { SchemePage } from "../SchemePage";
import { ANALOGOUS_ANGLE, ANALOGOUS_COUNT, analogousScheme } from "../schemes";

export default function AnalogousColorScheme() {
  const [countText, setCountText] = useState("5");
  const [angle, setAngle] = useState<number>(ANALOGOUS_ANGLE.initial);
  const angleId = useId();

  const options = (
    <ToolSection label="Options">
      <TwoColumnRow>
        <FieldGroup label="Number of colors">
          <TextInput
            type="number"
            className="colour-count-field"
            min={ANALOGOUS_COUNT.min}
            max={ANALOGOUS_COUNT.max}
            step={1}
            value={countText}
            onValueChange={setCountText}
          />
        </FieldGroup>
        <FieldGroup label="Angle between" htmlFor={angleId}>
          <div className="colour-angle-row">
            <input
              id={angleId}
              type="range"
              className="colour-angle-slider"
              min={ANALOGOUS_ANGLE.min}
              max={ANALOGOUS_ANGLE.max}
              step={1}
              value={angle}
              onChange={(event) => setAngle(Number(event.target.value))}
            />
            <output className="colour-angle-value" htmlFor={angleId}>
              {angle}°
            </output>
          </div>
        </FieldGroup>
      </TwoColumnRow>
    </ToolSection>
  );

  return (
    <SchemePage
      inputLabel="Base Color"
      options={options}
      buttonCaption="Generate"
      resultLabel="Analogous Colors"
      generate={(base) => analogousScheme(base, leadingIntegerInRange(countText, ANALOGOUS_COUNT), angle)}
    />
  );
}
