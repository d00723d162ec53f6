import { useEffect, useRef, useState } from "react";
import { FieldGroup, PrimaryButton, ResultGrid, ResultItem, TextInput, ToolSection } from "../../../frame/widgets";
import { useCopy } from "../../../layout/state/CopyProvider";
import { INVALID_HEX_MESSAGE, normaliseHex } from "../colour";
import { convertHex, type HexConversion } from "./hexToColor";

export default function HexToColor() {
  const [text, setText] = useState("#6c63ff");
  const [conversion, setConversion] = useState<HexConversion>();
  const hex = normaliseHex(text);

  const convert = () => {
    if (hex !== undefined) setConversion(convertHex(hex));
  };
  const edit = (value: string) => {
    setText(value);
    setConversion(undefined);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <FieldGroup label="Enter Hex Code">
          <div className="colour-picker-row">
            <TextInput
              monospace
              className="colour-hex-field"
              placeholder="#6c63ff"
              spellCheck={false}
              autoComplete="off"
              aria-invalid={text !== "" && hex === undefined}
              value={text}
              onValueChange={edit}
              onKeyDown={(event) => event.key === "Enter" && convert()}
            />
            {hex !== undefined && (
              <div className="colour-picker-preview" aria-hidden="true" style={{ backgroundColor: hex }} />
            )}
          </div>
          {text !== "" && hex === undefined && <p className="colour-field-message">{INVALID_HEX_MESSAGE}</p>}
        </FieldGroup>
      </ToolSection>
      <PrimaryButton disabled={hex === undefined} onClick={convert}>
        Convert
      </PrimaryButton>
      {conversion !== undefined && <HexResultSection conversion={conversion} />}
    </div>
  );
}

const COPIED_DURATION = 1500;

function HexResultSection({ conversion }: { readonly conversion: HexConversion }) {
  const { hex, textColor, name, formats } = conversion;
  const copyText = useCopy();
  const [copiedLabel, setCopiedLabel] = useState<string>();
  const copiedTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(copiedTimer.current), []);

  const copy = async (label: string, value: string) => {
    if (!(await copyText(value))) return;
    setCopiedLabel(label);
    clearTimeout(copiedTimer.current);
    copiedTimer.current = setTimeout(() => setCopiedLabel(undefined), COPIED_DURATION);
  };

  const copyItems: readonly [string, string][] = [
    ["HEX", formats.hex],
    ["RGB", formats.rgb],
    ["HSL", formats.hsl],
  ];

  return (
    <ToolSection label="Result">
      <div className="colour-hex-panel" style={{ backgroundColor: hex, color: textColor }}>
        {formats.hex}
      </div>
      <div className="colour-name-row">
        <span className="colour-name-swatch" aria-hidden="true" style={{ backgroundColor: name.hex }} />
        <span className="colour-name-caption">{conversion.nameCaption}</span>
        <strong className="colour-name">{name.name}</strong>
        {conversion.nameSuffix !== undefined && <span className="colour-name-hex">{conversion.nameSuffix}</span>}
      </div>
      <div className="result-grid colour-copy-grid">
        {copyItems.map(([label, value]) => (
          <button
            key={label}
            type="button"
            className="result-item colour-copy-item"
            title={`Click to copy ${label}`}
            onClick={() => void copy(label, value)}
          >
            <span className="result-label">{label}</span>
            <span className="result-value">{copiedLabel === label ? "✓ Copied!" : value}</span>
          </button>
        ))}
      </div>
      <h3 className="colour-subheading">Component Values</h3>
      <ResultGrid className="colour-component-grid">
        {conversion.components.map(({ label, value }) => (
          <ResultItem key={label} label={label} className={`colour-component colour-component-${label.toLowerCase()}`}>
            {value}
          </ResultItem>
        ))}
      </ResultGrid>
    </ToolSection>
  );
}
