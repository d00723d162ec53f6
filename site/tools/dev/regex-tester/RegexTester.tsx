import { memo, useMemo, useState } from "react";
import { TextArea, TextInput, ToolSection, useLiveInput, WorkingLine } from "../../../frame/widgets";
import { previewOfText } from "../../../frame/widgets/textPreview";
import {
  DEFAULT_FLAGS,
  DEFAULT_PATTERN,
  DEFAULT_TEST_STRING,
  highlightSegments,
  NO_MATCH_TEXT,
  PATTERN_STOPPED_MESSAGE,
  shownStartNote,
  type RegexMatch,
} from "./regexTester";
import { useRegexMatches } from "./useRegexMatches";
import "../dev.css";

const NO_MATCHES: readonly RegexMatch[] = [];

export default function RegexTester() {
  const [pattern, setPattern] = useState(DEFAULT_PATTERN);
  const [flags, setFlags] = useState(DEFAULT_FLAGS);
  const [testString, setTestString] = useState(DEFAULT_TEST_STRING);
  const liveText = useLiveInput(testString);
  const { error, outcome: lastOutcome, slow } = useRegexMatches({ pattern, flags, text: liveText });

  // Until the newest run ends, the outcome of the run before stands (on the text it ran on), so that
  // quick runs do not flicker; once the run takes a while, the text is shown plain while it works.
  const outcome = slow ? undefined : lastOutcome;
  const shownText = outcome?.job.text ?? liveText;
  const matches = outcome?.status === "finished" ? outcome.matches : NO_MATCHES;

  return (
    <div className="tool-stack">
      <ToolSection label="Regular Expression">
        <div className="devutil-regex-row">
          <span className="devutil-regex-slash" aria-hidden="true">
            /
          </span>
          <TextInput
            value={pattern}
            placeholder="pattern"
            onValueChange={setPattern}
            aria-label="Pattern"
            className="devutil-regex-pattern"
            monospace
            spellCheck={false}
            autoComplete="off"
          />
          <span className="devutil-regex-slash" aria-hidden="true">
            /
          </span>
          <TextInput
            value={flags}
            placeholder="gmi"
            onValueChange={setFlags}
            aria-label="Flags"
            className="devutil-regex-flags"
            monospace
            spellCheck={false}
            autoComplete="off"
          />
        </div>
        {error !== undefined && <p className="devutil-regex-error">{error}</p>}
      </ToolSection>
      <ToolSection label="Test String">
        <TextArea
          value={testString}
          rows={5}
          placeholder="String to test against..."
          onValueChange={setTestString}
          aria-label="Test String"
          spellCheck={false}
        />
      </ToolSection>
      <ToolSection label={`Matches (${matches.length})`}>
        {slow && <WorkingLine>Matching...</WorkingLine>}
        {outcome?.status === "stopped" && (
          <p className="devutil-regex-stopped" role="status">
            {PATTERN_STOPPED_MESSAGE}
          </p>
        )}
        {outcome?.status === "failed" && (
          <p className="devutil-regex-stopped" role="status">
            {`The pattern could not be run: ${outcome.message}`}
          </p>
        )}
        <MatchDisplay text={shownText} matches={matches} />
      </ToolSection>
    </div>
  );
}

/** The test string with its matches highlighted, always as text: nothing in it acts as markup. */
const MatchDisplay = memo(function MatchDisplay({
  text,
  matches,
}: {
  readonly text: string;
  readonly matches: readonly RegexMatch[];
}) {
  // Laying out megabytes of text takes seconds: a very long test string is shown by its start.
  const preview = useMemo(() => previewOfText(text), [text]);
  const segments = useMemo(() => highlightSegments(preview.shown, matches), [preview.shown, matches]);
  if (text === "") return <div className="devutil-regex-output devutil-regex-empty">{NO_MATCH_TEXT}</div>;
  return (
    <>
      <div className="devutil-regex-output" data-testid="regex-output">
        {segments.map((segment, index) =>
          segment.highlighted ? (
            <mark key={index} className="devutil-regex-match">
              {segment.text}
            </mark>
          ) : (
            segment.text
          ),
        )}
      </div>
      {preview.truncated && <p className="result-preview-note">{shownStartNote(preview.shown.length, text.length)}</p>}
    </>
  );
});
