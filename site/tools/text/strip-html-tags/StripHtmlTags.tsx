import { useMemo, useState } from "react";
import { CheckOption, TextInputSection, TextResultSection, ToolSection, useLiveInput } from "../../../frame/widgets";
import { DEFAULT_STRIP_HTML_OPTIONS, stripHtmlTags, type StripHtmlOptions } from "./stripHtmlTags";

export default function StripHtmlTags() {
  const [input, setInput] = useState("");
  const [options, setOptions] = useState<StripHtmlOptions>(DEFAULT_STRIP_HTML_OPTIONS);
  const liveInput = useLiveInput(input);
  const result = useMemo(() => stripHtmlTags(liveInput, options), [liveInput, options]);
  const setOption = (name: keyof StripHtmlOptions) => (checked: boolean) =>
    setOptions((current) => ({ ...current, [name]: checked }));

  return (
    <div className="text-tool">
      <TextInputSection
        label="HTML Input"
        rows={8}
        placeholder="Paste HTML code..."
        value={input}
        onValueChange={setInput}
        monospace
      />
      <ToolSection label="Options">
        <div className="check-options">
          <CheckOption checked={options.preserveLineBreaks} onCheckedChange={setOption("preserveLineBreaks")}>
            {" Preserve line breaks"}
          </CheckOption>
          <CheckOption checked={options.decodeEntities} onCheckedChange={setOption("decodeEntities")}>
            {" Decode HTML entities"}
          </CheckOption>
        </div>
      </ToolSection>
      {liveInput.trim() !== "" && <TextResultSection text={result} rows={8} />}
    </div>
  );
}
