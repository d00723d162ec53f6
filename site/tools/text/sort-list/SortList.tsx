import { useState } from "react";
import { CheckOption, ToolSection } from "../../../frame/widgets";
import { ButtonTextTool } from "../ButtonTextTool";
import { LabelledChoices } from "../LabelledChoices";
import { DEFAULT_SORT_LIST_OPTIONS, SORT_ORDERS, SORT_TYPES, sortList, type SortListOptions } from "./sortList";

export default function SortList() {
  const [options, setOptions] = useState<SortListOptions>(DEFAULT_SORT_LIST_OPTIONS);
  const update = (change: Partial<SortListOptions>) => setOptions((current) => ({ ...current, ...change }));

  return (
    <ButtonTextTool
      inputRows={8}
      placeholder="Enter text, one item per line..."
      options={
        <ToolSection label="Options">
          <div className="text-tool-options">
            <LabelledChoices
              label="Sort order"
              options={SORT_ORDERS}
              value={options.order}
              onValueChange={(order) => update({ order })}
            />
            <LabelledChoices label="Sort type" options={SORT_TYPES} value={options.type} onValueChange={(type) => update({ type })} />
            <div className="check-options">
              <CheckOption checked={options.caseSensitive} onCheckedChange={(caseSensitive) => update({ caseSensitive })}>
                {" Case sensitive"}
              </CheckOption>
            </div>
          </div>
        </ToolSection>
      }
      actionLabel="Sort"
      run={(input) => ({ text: sortList(input, options) })}
      resultRows={8}
    />
  );
}
