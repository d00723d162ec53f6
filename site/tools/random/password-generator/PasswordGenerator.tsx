import { useState } from "react";
import { CheckOption, CopyButton, NumberField, PrimaryButton, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { generatePasswords, PASSWORD_SETS, type PasswordSetName } from "./passwords";

const ALL_SETS: ReadonlySet<PasswordSetName> = new Set(PASSWORD_SETS.map((set) => set.name));

export default function PasswordGenerator() {
  const [length, setLength] = useState("16");
  const [quantity, setQuantity] = useState("5");
  const [checkedSets, setCheckedSets] = useState(ALL_SETS);
  const [passwords, setPasswords] = useState<string[]>();

  const toggle = (name: PasswordSetName, checked: boolean) =>
    setCheckedSets((sets) => {
      const next = new Set(sets);
      if (checked) next.add(name);
      else next.delete(name);
      return next;
    });

  // With no set checked the previous passwords stay.
  const generate = () => {
    const generated = generatePasswords({ length, quantity, checkedSets });
    if (generated !== undefined) setPasswords(generated);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Options">
        <TwoColumnRow>
          <NumberField label="Length" value={length} onValueChange={setLength} min={4} max={128} step={1} />
          <NumberField label="Quantity" value={quantity} onValueChange={setQuantity} min={1} max={100} step={1} />
        </TwoColumnRow>
        <div className="random-value-checks">
          {PASSWORD_SETS.map((set) => (
            <CheckOption key={set.name} checked={checkedSets.has(set.name)} onCheckedChange={(checked) => toggle(set.name, checked)}>
              {set.label}
            </CheckOption>
          ))}
        </div>
      </ToolSection>
      <PrimaryButton onClick={generate}>Generate Passwords</PrimaryButton>
      {passwords !== undefined && (
        <ToolSection label="Passwords">
          <ol className="random-value-passwords">
            {passwords.map((password, index) => (
              // Passwords can repeat, so the row's place is its key.
              <li key={index} className="random-value-password">
                <code className="random-value-password-text">{password}</code>
                <CopyButton text={password} />
              </li>
            ))}
          </ol>
        </ToolSection>
      )}
    </div>
  );
}
