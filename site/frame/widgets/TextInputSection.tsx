import { useHandedOverText } from "../../layout/openFiles/useHandedOverText";
import { TextArea } from "./TextFields";
import { ToolSection } from "./ToolSection";

interface TextInputSectionProps {
  /** The section's heading, which also names the text area; without one the section has no heading. */
  readonly label?: string;
  readonly rows: number;
  readonly placeholder: string;
  readonly value: string;
  readonly onValueChange: (value: string) => void;
  readonly monospace?: boolean;
}

/**
 * The text a text tool works on: a text area, under its heading when it has one. A text file opened
 * with the tool fills it.
 */
export function TextInputSection({ label, rows, placeholder, value, onValueChange, monospace }: TextInputSectionProps) {
  useHandedOverText(onValueChange);
  return (
    <ToolSection label={label}>
      <TextArea
        value={value}
        rows={rows}
        placeholder={placeholder}
        onValueChange={onValueChange}
        aria-label={label ?? "Input"}
        spellCheck={false}
        autoCapitalize="off"
        autoCorrect="off"
        monospace={monospace}
      />
    </ToolSection>
  );
}
