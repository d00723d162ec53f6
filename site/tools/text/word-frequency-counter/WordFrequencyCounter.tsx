import { memo, useDeferredValue, useMemo, useState } from "react";
import { CheckOption, Select, TextInputSection, ToolSection, useLiveInput } from "../../../frame/widgets";
import {
  DEFAULT_WORD_FREQUENCY_OPTIONS,
  IGNORE_CASE_LABEL,
  IGNORE_COMMON_WORDS_LABEL,
  MIN_LENGTH_CHOICES,
  MIN_LENGTH_LABEL,
  countWordFrequencies,
  type WordFrequencyOptions,
  type WordFrequencyResult,
} from "./wordFrequencyCounter";

const MIN_LENGTH_OPTIONS = MIN_LENGTH_CHOICES.map((length) => ({ value: length, label: String(length) }));

export default function WordFrequencyCounter() {
  const [input, setInput] = useState("");
  const [options, setOptions] = useState<WordFrequencyOptions>(DEFAULT_WORD_FREQUENCY_OPTIONS);
  const liveInput = useLiveInput(input);
  const deferredOptions = useDeferredValue(options);
  const result = useMemo(
    () => countWordFrequencies(liveInput, deferredOptions),
    [liveInput, deferredOptions],
  );
  const setOption = <Key extends keyof WordFrequencyOptions>(key: Key, value: WordFrequencyOptions[Key]) =>
    setOptions((current) => ({ ...current, [key]: value }));

  return (
    <div className="text-tool">
      <TextInputSection label="Input" rows={8} placeholder="Paste text to analyze..." value={input} onValueChange={setInput} />
      <ToolSection label="Options">
        <div className="check-options">
          <CheckOption checked={options.ignoreCase} onCheckedChange={(checked) => setOption("ignoreCase", checked)}>
            {IGNORE_CASE_LABEL}
          </CheckOption>
          <CheckOption
            checked={options.ignoreCommonWords}
            onCheckedChange={(checked) => setOption("ignoreCommonWords", checked)}
          >
            {IGNORE_COMMON_WORDS_LABEL}
          </CheckOption>
          <label className="inline-field">
            <span>{MIN_LENGTH_LABEL}</span>
            <Select
              value={options.minLength}
              options={MIN_LENGTH_OPTIONS}
              onValueChange={(length) => setOption("minLength", length)}
            />
          </label>
        </div>
      </ToolSection>
      {result !== undefined && <WordFrequencySection result={result} />}
    </div>
  );
}

const WordFrequencySection = memo(function WordFrequencySection({ result }: { readonly result: WordFrequencyResult }) {
  return (
    <ToolSection label={result.heading}>
      <div className="frequency-table-scroll">
        <table className="frequency-table">
          <thead>
            <tr>
              <th scope="col">Word</th>
              <th scope="col" className="numeric">Count</th>
              <th scope="col" className="numeric">Percentage</th>
            </tr>
          </thead>
          <tbody>
            {result.rows.map((row) => (
              <tr key={row.word}>
                <td className="frequency-word">{row.word}</td>
                <td className="numeric">{row.count}</td>
                <td className="numeric">{row.percentageText}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </ToolSection>
  );
});
