import { useCallback, useState } from "react";
import { ChoiceGroup, FieldGroup, NumberField, Select, ToolSection, TwoColumnRow, type Choice, type SelectOption } from "../../../frame/widgets";
import {
  ACTIVITY_MULTIPLIERS,
  INITIAL_ENERGY_INPUTS,
  type EnergyInputs,
  type Gender,
  type HeightUnit,
  type WeightUnit,
} from "./energy";

const GENDER_CHOICES: readonly Choice<Gender>[] = [
  { value: "male", label: "Male" },
  { value: "female", label: "Female" },
];

const HEIGHT_UNIT_OPTIONS: readonly SelectOption<HeightUnit>[] = [
  { value: "cm", label: "Centimeters" },
  { value: "ftin", label: "Feet / Inches" },
];

const WEIGHT_UNIT_OPTIONS: readonly SelectOption<WeightUnit>[] = [
  { value: "kg", label: "Kilograms" },
  { value: "lbs", label: "Pounds" },
];

/** The form's state and a setter that changes some of its fields. */
export function useEnergyInputs(): [EnergyInputs, (change: Partial<EnergyInputs>) => void] {
  const [inputs, setInputs] = useState(INITIAL_ENERGY_INPUTS);
  const changeInputs = useCallback(
    (change: Partial<EnergyInputs>) => setInputs((previous) => ({ ...previous, ...change })),
    [],
  );
  return [inputs, changeInputs];
}

interface EnergyFieldsProps {
  readonly inputs: EnergyInputs;
  readonly onInputsChange: (change: Partial<EnergyInputs>) => void;
  /** The page's names of the activity levels, least active first. */
  readonly activityLabels: readonly string[];
}

/** The "Personal Information", "Body Measurements" and "Activity Level" panels. */
export function EnergyFields({ inputs, onInputsChange, activityLabels }: EnergyFieldsProps) {
  const activityOptions = ACTIVITY_MULTIPLIERS.map((multiplier, level) => ({
    value: multiplier,
    label: activityLabels[level] ?? String(multiplier),
  }));
  return (
    <>
      <ToolSection label="Personal Information">
        <TwoColumnRow>
          <NumberField
            label="Age"
            value={inputs.ageText}
            onValueChange={(ageText) => onInputsChange({ ageText })}
            placeholder="e.g. 25"
            min={1}
            max={120}
          />
          <FieldGroup label="Gender">
            <ChoiceGroup
              options={GENDER_CHOICES}
              value={inputs.gender}
              onValueChange={(gender) => onInputsChange({ gender })}
            />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      <ToolSection label="Body Measurements">
        <TwoColumnRow>
          <FieldGroup label="Height Unit">
            <Select
              value={inputs.heightUnit}
              options={HEIGHT_UNIT_OPTIONS}
              onValueChange={(heightUnit) => onInputsChange({ heightUnit })}
            />
          </FieldGroup>
          {inputs.heightUnit === "cm" ? (
            <NumberField
              label="Height (cm)"
              value={inputs.heightCmText}
              onValueChange={(heightCmText) => onInputsChange({ heightCmText })}
              placeholder="e.g. 175"
            />
          ) : (
            <>
              <NumberField
                label="Feet"
                value={inputs.feetText}
                onValueChange={(feetText) => onInputsChange({ feetText })}
                placeholder="e.g. 5"
              />
              <NumberField
                label="Inches"
                value={inputs.inchesText}
                onValueChange={(inchesText) => onInputsChange({ inchesText })}
                placeholder="e.g. 9"
                max={11}
              />
            </>
          )}
        </TwoColumnRow>
        <TwoColumnRow>
          <FieldGroup label="Weight Unit">
            <Select
              value={inputs.weightUnit}
              options={WEIGHT_UNIT_OPTIONS}
              onValueChange={(weightUnit) => onInputsChange({ weightUnit })}
            />
          </FieldGroup>
          <NumberField
            label={`Weight (${inputs.weightUnit})`}
            value={inputs.weightText}
            onValueChange={(weightText) => onInputsChange({ weightText })}
            placeholder={inputs.weightUnit === "kg" ? "e.g. 70" : "e.g. 154"}
          />
        </TwoColumnRow>
      </ToolSection>
      <ToolSection label="Activity Level">
        <Select
          aria-label="Activity Level"
          value={inputs.activityMultiplier}
          options={activityOptions}
          onValueChange={(activityMultiplier) => onInputsChange({ activityMultiplier })}
        />
      </ToolSection>
    </>
  );
}
