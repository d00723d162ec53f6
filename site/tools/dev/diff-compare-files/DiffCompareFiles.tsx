import { memo, useState } from "react";
import {
  CheckOption,
  FieldGroup,
  PrimaryButton,
  ProgressiveList,
  ResultGrid,
  ResultItem,
  TextArea,
  ToolSection,
  TwoColumnRow,
} from "../../../frame/widgets";
import { compareByPosition, countLineKinds, type LineKind, type LineRecord } from "./positionalCompare";
import "../dev.css";

const MARKERS: Readonly<Record<LineKind, string>> = { add: "+", remove: "-", change: "~", same: " " };

export default function DiffCompareFiles() {
  const [original, setOriginal] = useState("");
  const [modified, setModified] = useState("");
  const [ignoreWhiteSpace, setIgnoreWhiteSpace] = useState(false);
  const [records, setRecords] = useState<readonly LineRecord[]>();

  return (
    <div className="tool-stack">
      <ToolSection label="Texts">
        <TwoColumnRow>
          <FieldGroup label="Text 1 (Original)">
            <TextArea value={original} rows={10} onValueChange={setOriginal} spellCheck={false} monospace />
          </FieldGroup>
          <FieldGroup label="Text 2 (Modified)">
            <TextArea value={modified} rows={10} onValueChange={setModified} spellCheck={false} monospace />
          </FieldGroup>
        </TwoColumnRow>
        <CheckOption checked={ignoreWhiteSpace} onCheckedChange={setIgnoreWhiteSpace}>
          {" Ignore whitespace differences"}
        </CheckOption>
      </ToolSection>
      <PrimaryButton onClick={() => setRecords(compareByPosition(original, modified, ignoreWhiteSpace))}>Compare</PrimaryButton>
      {records !== undefined && <ComparisonResult records={records} />}
    </div>
  );
}

const ComparisonResult = memo(function ComparisonResult({ records }: { readonly records: readonly LineRecord[] }) {
  const counts = countLineKinds(records);
  return (
    <ToolSection label="Result">
      <ResultGrid className="devcmp-counts">
        <ResultItem label="Added" className="devcmp-count-add">{`+${counts.add}`}</ResultItem>
        <ResultItem label="Removed" className="devcmp-count-remove">{`-${counts.remove}`}</ResultItem>
        <ResultItem label="Changed" className="devcmp-count-change">{`~${counts.change}`}</ResultItem>
      </ResultGrid>
      {/* A long comparison is drawn in batches as the listing scrolls. */}
      <ProgressiveList as="div" className="devcmp-listing" items={records} renderItem={(record) => <LineRow record={record} />} />
    </ToolSection>
  );
});

const LineRow = memo(function LineRow({ record }: { readonly record: LineRecord }) {
  return (
    <div className={`devcmp-row devcmp-row-${record.kind}`}>
      <span className="devcmp-line-number">{record.lineNumber}</span>
      <span className="devcmp-marker">{MARKERS[record.kind]}</span>
      <span className="devcmp-line-text">
        {record.kind === "change" ? (
          <>
            <del className="devcmp-old-line">{record.original}</del>
            <br />
            <ins className="devcmp-new-line">{record.modified}</ins>
          </>
        ) : (
          (record.modified ?? record.original)
        )}
      </span>
    </div>
  );
});
