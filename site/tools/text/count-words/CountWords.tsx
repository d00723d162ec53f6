import { memo, useState } from "react";
import { PrimaryButton, ResultGrid, ResultItem, TextInputSection, ToolSection } from "../../../frame/widgets";
import { WORD_COUNT_FIELDS, countWords, type WordCounts } from "./countWords";

export default function CountWords() {
  const [input, setInput] = useState("");
  const [counts, setCounts] = useState<WordCounts>();

  return (
    <div className="text-tool">
      <TextInputSection label="Input" rows={8} placeholder="Paste text..." value={input} onValueChange={setInput} />
      <PrimaryButton onClick={() => setCounts(countWords(input))}>Count</PrimaryButton>
      {counts !== undefined && <WordCountsSection counts={counts} />}
    </div>
  );
}

const WordCountsSection = memo(function WordCountsSection({ counts }: { readonly counts: WordCounts }) {
  return (
    <ToolSection label="Result">
      <ResultGrid>
        {WORD_COUNT_FIELDS.map(({ key, label }) => (
          <ResultItem key={key} label={label}>
            {counts[key]}
          </ResultItem>
        ))}
      </ResultGrid>
    </ToolSection>
  );
});
