import { memo, useState } from "react";
import { PrimaryButton, TextInputSection, ToolSection } from "../../../frame/widgets";
import { countLetters, type CharacterFrequencyRow } from "./countLetters";

export default function CountLetters() {
  const [input, setInput] = useState("");
  const [rows, setRows] = useState<readonly CharacterFrequencyRow[]>([]);

  return (
    <div className="text-tool">
      <TextInputSection label="Input" rows={6} placeholder="Paste text..." value={input} onValueChange={setInput} />
      <PrimaryButton onClick={() => setRows(countLetters(input))}>Analyze</PrimaryButton>
      {rows.length > 0 && <CharacterFrequencySection rows={rows} />}
    </div>
  );
}

const CharacterFrequencySection = memo(function CharacterFrequencySection({
  rows,
}: {
  readonly rows: readonly CharacterFrequencyRow[];
}) {
  return (
    <ToolSection label="Character Frequency">
      <div className="frequency-table-scroll">
        <table className="frequency-table">
          <thead>
            <tr>
              <th scope="col">Char</th>
              <th scope="col" className="numeric">Count</th>
              <th scope="col" className="numeric">%</th>
              <th scope="col" className="frequency-bar-column">Bar</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <tr key={row.character}>
                <td className="frequency-character">{row.character}</td>
                <td className="numeric">{row.count}</td>
                <td className="numeric">{row.percentageText}</td>
                <td className="frequency-bar-column">
                  <div className="frequency-bar">
                    <div className="frequency-bar-fill" style={{ width: `${row.percentage}%` }} />
                  </div>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </ToolSection>
  );
});
