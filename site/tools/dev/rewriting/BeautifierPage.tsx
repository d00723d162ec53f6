import { useState } from "react";
import {
  type Choice,
  ChoiceGroup,
  PrimaryButton,
  SecondaryButton,
  TextInputSection,
  TextResultSection,
  ToolSection,
} from "../../../frame/widgets";
import { indentUnit, type IndentChoice } from "./rewriteSteps";
import "../dev.css";

const INDENT_CHOICES: readonly Choice<IndentChoice>[] = [
  { value: "2", label: "2 spaces" },
  { value: "4", label: "4 spaces" },
  { value: "tab", label: "Tab" },
];

export interface RewriteAction {
  readonly label: string;
  /** Rewrites the input as it is at the press; `unit` is the chosen indent unit. */
  readonly run: (input: string, unit: string) => string;
}

interface BeautifierPageProps {
  readonly placeholder: string;
  /** The first is the page's main action; a second one stands beside it as a secondary button. */
  readonly actions: readonly [RewriteAction, ...RewriteAction[]];
}

/** A code rewriter: the input, the indent choice, the action buttons and the result of the last press. */
export function BeautifierPage({ placeholder, actions }: BeautifierPageProps) {
  const [input, setInput] = useState("");
  const [indent, setIndent] = useState<IndentChoice>("2");
  const [result, setResult] = useState<string>();
  const [main, ...others] = actions;
  const press = (action: RewriteAction) => setResult(action.run(input, indentUnit(indent)));

  const mainButton = (
    <PrimaryButton block={others.length === 0} onClick={() => press(main)}>
      {main.label}
    </PrimaryButton>
  );
  return (
    <div className="tool-stack">
      <TextInputSection label="Input" rows={10} placeholder={placeholder} value={input} onValueChange={setInput} monospace />
      <ToolSection label="Indent">
        <ChoiceGroup label="Indent" options={INDENT_CHOICES} value={indent} onValueChange={setIndent} />
      </ToolSection>
      {others.length === 0 ? (
        mainButton
      ) : (
        <div className="devbeaut-actions">
          {mainButton}
          {others.map((action) => (
            <SecondaryButton key={action.label} small={false} onClick={() => press(action)}>
              {action.label}
            </SecondaryButton>
          ))}
        </div>
      )}
      {result !== undefined && <TextResultSection text={result} rows={12} monospace />}
    </div>
  );
}
