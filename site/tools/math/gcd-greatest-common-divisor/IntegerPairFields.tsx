import { NumberField, ToolSection, TwoColumnRow } from "../../../frame/widgets";

interface IntegerPairFieldsProps {
  readonly first: string;
  readonly second: string;
  readonly onFirstChange: (text: string) => void;
  readonly onSecondChange: (text: string) => void;
  readonly onEnter: () => void;
}

/** The "Input" panel of the GCD and LCM pages: "Number A" and "Number B" side by side. */
export function IntegerPairFields({ first, second, onFirstChange, onSecondChange, onEnter }: IntegerPairFieldsProps) {
  return (
    <ToolSection label="Input">
      <TwoColumnRow>
        <NumberField label="Number A" value={first} onValueChange={onFirstChange} onEnter={onEnter} />
        <NumberField label="Number B" value={second} onValueChange={onSecondChange} onEnter={onEnter} />
      </TwoColumnRow>
    </ToolSection>
  );
}
