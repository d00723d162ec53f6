import { memo } from "react";
import { FieldGroup, TextArea, TextInput } from "../../../frame/widgets";
import type { FaqPair } from "./faqSchema";

interface FaqCardProps {
  readonly pair: FaqPair;
  readonly position: number;
  readonly removable: boolean;
  readonly onChange: (id: number, change: Partial<Pick<FaqPair, "question" | "answer">>) => void;
  readonly onRemove: (id: number) => void;
}

/** One question and answer; redrawn only when its own pair, position or removability changes. */
export const FaqCard = memo(function FaqCard({ pair, position, removable, onChange, onRemove }: FaqCardProps) {
  return (
    <div className="web-faq-card">
      <div className="web-faq-heading">
        <span className="web-faq-title">FAQ #{position}</span>
        {removable && (
          <button type="button" className="web-faq-remove" title="Remove this FAQ"
            aria-label="Remove this FAQ"
            onClick={() => onRemove(pair.id)}>
            ✕
          </button>
        )}
      </div>
      <FieldGroup label="Question">
        <TextInput
          value={pair.question}
          placeholder="e.g. What is your return policy?"
          onValueChange={(question) => onChange(pair.id, { question })}
        />
      </FieldGroup>
      <FieldGroup label="Answer">
        <TextArea
          rows={3}
          value={pair.answer}
          placeholder="e.g. We accept returns within 30 days of purchase..."
          onValueChange={(answer) => onChange(pair.id, { answer })}
        />
      </FieldGroup>
    </div>
  );
});
