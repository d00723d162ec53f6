import { useCallback, useState } from "react";
import { CopyButton, ErrorLine, PrimaryButton, ResultTextArea, SecondaryButton, ToolSection } from "../../../frame/widgets";
import { FaqCard } from "./FaqCard";
import { generateFaqSchema, type FaqPair } from "./faqSchema";
import "../web.css";

const emptyPair = (id: number): FaqPair => ({ id, question: "", answer: "" });

export default function FaqSchemaGenerator() {
  const [pairs, setPairs] = useState<readonly FaqPair[]>(() => [emptyPair(1), emptyPair(2)]);
  const [output, setOutput] = useState("");
  const [generation, setGeneration] = useState(0);
  const [message, setMessage] = useState("");

  // Stable callbacks, so that a change to one pair redraws that card only.
  const changePair = useCallback((id: number, change: Partial<Pick<FaqPair, "question" | "answer">>) => {
    setPairs((current) => current.map((pair) => (pair.id === id ? { ...pair, ...change } : pair)));
  }, []);
  const removePair = useCallback((id: number) => {
    setPairs((current) => (current.length > 1 ? current.filter((pair) => pair.id !== id) : current));
  }, []);
  const addPair = () =>
    setPairs((current) => [...current, emptyPair(current.reduce((highest, pair) => Math.max(highest, pair.id), 0) + 1)]);

  const generate = () => {
    const result = generateFaqSchema(pairs);
    setMessage(result.message);
    if (result.kind === "generated") {
      setOutput(result.output);
      // A fresh copy button: it reads "Copy to Clipboard" again.
      setGeneration((count) => count + 1);
    }
  };

  const removable = pairs.length > 1;
  return (
    <div className="tool-stack">
      <ToolSection label="FAQ Pairs">
        <div className="web-faq-list">
          {pairs.map((pair, index) => (
            <FaqCard
              key={pair.id}
              pair={pair}
              position={index + 1}
              removable={removable}
              onChange={changePair}
              onRemove={removePair}
            />
          ))}
        </div>
        <SecondaryButton small={false} className="btn-block web-faq-add" onClick={addPair}>
          + Add Another FAQ
        </SecondaryButton>
      </ToolSection>

      {message !== "" && <ErrorLine>{message}</ErrorLine>}
      <PrimaryButton onClick={generate}>Generate FAQ Schema</PrimaryButton>

      {output !== "" && (
        <ToolSection label="Generated JSON-LD Schema">
          <ResultTextArea text={output} rows={16} monospace spellCheck={false} aria-label="Generated JSON-LD Schema" />
          <CopyButton key={generation} text={output} showCopied primary className="web-copy">
            Copy to Clipboard
          </CopyButton>
        </ToolSection>
      )}
    </div>
  );
}
