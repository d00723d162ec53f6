import { memo, useState } from "react";
import { PrimaryButton, ProgressiveList, ResultGrid, ResultItem, TextInputSection, ToolSection } from "../../../frame/widgets";
import { allSentencesHeading, analyzeSentences, type SentenceAnalysis } from "./sentenceCounter";

export default function SentenceCounter() {
  const [input, setInput] = useState("");
  const [analysis, setAnalysis] = useState<SentenceAnalysis>();

  return (
    <div className="text-tool">
      <TextInputSection
        label="Input"
        rows={8}
        placeholder="Paste your text here to count sentences..."
        value={input}
        onValueChange={setInput}
      />
      <PrimaryButton onClick={() => setAnalysis(analyzeSentences(input))}>Count Sentences</PrimaryButton>
      {analysis !== undefined && <SentenceResultSection analysis={analysis} />}
    </div>
  );
}

const SentenceResultSection = memo(function SentenceResultSection({ analysis }: { readonly analysis: SentenceAnalysis }) {
  const { sentences, averageWordsText, longest, shortest } = analysis;
  return (
    <ToolSection label="Result">
      <ResultGrid>
        <ResultItem label="Sentences">{sentences.length}</ResultItem>
        <ResultItem label="Avg Words/Sentence">{averageWordsText}</ResultItem>
      </ResultGrid>
      {longest !== undefined && shortest !== undefined && (
        <div className="sentence-extremes">
          <SentenceBox label="Longest Sentence" sentence={longest} />
          <SentenceBox label="Shortest Sentence" sentence={shortest} />
        </div>
      )}
      {sentences.length > 0 && (
        <>
          <h3 className="text-subheading">{allSentencesHeading(sentences.length)}</h3>
          <ProgressiveList
            as="ol"
            className="sentence-list"
            items={sentences}
            renderItem={(sentence) => <li>{sentence}</li>}
          />
        </>
      )}
    </ToolSection>
  );
});

function SentenceBox({ label, sentence }: { readonly label: string; readonly sentence: string }) {
  return (
    <div className="sentence-box">
      <div className="result-label">{label}</div>
      <p className="sentence-box-text">{sentence}</p>
    </div>
  );
}
