import { useState } from "react";
import { classNames } from "../../../frame/classNames";
import { PrimaryButton, TextInput, ToolSection } from "../../../frame/widgets";
import { useTimedDraw } from "../useTimedDraw";
import { DECISION_BEATS, DECISION_BEAT_MS, drawAnswer, isBlankQuestion, type DecisionAnswer } from "./decision";

export default function RandomDecisionMaker() {
  const [question, setQuestion] = useState("");
  const [answer, setAnswer] = useState<DecisionAnswer>();
  const draw = useTimedDraw(DECISION_BEAT_MS, DECISION_BEATS);
  const blank = isBlankQuestion(question);

  const decide = () => {
    if (blank) return;
    const showAnswer = () => setAnswer(drawAnswer());
    if (draw.start(showAnswer, showAnswer)) showAnswer();
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Your Question">
        <TextInput
          aria-label="Your Question"
          placeholder="Should I...?"
          value={question}
          onValueChange={setQuestion}
          onKeyDown={(event) => {
            if (event.key === "Enter") decide();
          }}
        />
      </ToolSection>
      <PrimaryButton onClick={decide} disabled={blank} busy={draw.running} busyLabel="Thinking...">
        Decide
      </PrimaryButton>
      {answer !== undefined && (
        <ToolSection label="Answer">
          <div
            className={classNames("random-picker-answer", draw.running && "is-drawing")}
            aria-live="polite"
            aria-busy={draw.running}
          >
            {answer}
          </div>
        </ToolSection>
      )}
    </div>
  );
}
