import { useState } from "react";
import { CheckOption, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { LabelledChoices } from "../LabelledChoices";
import { TextInputSection } from "../TextInputSection";
import { TextResultSection } from "../TextResultSection";
import { DEFAULT_SORT_LIST_OPTIONS, SORT_ORDERS, SORT_TYPES, sortList, type SortListOptions } from "./sortList";

export default function SortList() {
  const [input, setInput] = useState("");
  const [options, setOptions] = useState<SortListOptions>(DEFAULT_SORT_LIST_OPTIONS);
  const [result, setResult] = useState<string>();
  const update = (change: Partial<SortListOptions>) => setOptions((current) => ({ ...current, ...change }));

  return (
    <div className="text-tool">
      <TextInputSection
        label="Input"
        rows={8}
        placeholder="Enter text, one item per line..."
        value={input}
        onValueChange={setInput}
      />
      <ToolSection label="Options">
        <div className="text-tool-options">
          <LabelledChoices
            label="Sort order"
            options={SORT_ORDERS}
            value={options.order}
            onValueChange={(order) => update({ order })}
          />
          <LabelledChoices
            label="Sort type"
            options={SORT_TYPES}
            value={options.type}
            onValueChange={(type) => update({ type })}
          />
          <div className="check-options">
            <CheckOption checked={options.caseSensitive} onCheckedChange={(caseSensitive) => update({ caseSensitive })}>
              {" Case sensitive"}
            </CheckOption>
          </div>
        </div>
      </ToolSection>
      <PrimaryButton onClick={() => setResult(sortList(input, options))}>Sort</PrimaryButton>
      {result !== undefined && <TextResultSection text={result} rows={8} />}
    </div>
  );
}
