import { useId, useState } from "react";
import { CopyButton, ResultTextArea, ToolSection } from "../../../frame/widgets";
import { classNames } from "../../../frame/classNames";
import { HtmlPreview } from "../HtmlPreview";
import { markdownToHtmlTexts } from "./markdownToHtml";

type ResultTab = "code" | "preview";

const tabs: readonly { readonly value: ResultTab; readonly label: string }[] = [
  { value: "code", label: markdownToHtmlTexts.codeTab },
  { value: "preview", label: markdownToHtmlTexts.previewTab },
];

/** The converted HTML, as code to copy or rendered, one at a time. */
export function HtmlResultTabs({ html }: { readonly html: string }) {
  const [tab, setTab] = useState<ResultTab>("code");
  const panelId = useId();
  return (
    <ToolSection className="html-result">
      <div className="result-tabs-bar">
        <div className="result-tabs" role="tablist">
          {tabs.map(({ value, label }) => (
            <button
              key={value}
              type="button"
              role="tab"
              className={classNames("result-tab", tab === value && "active")}
              aria-selected={tab === value}
              aria-controls={panelId}
              onClick={() => setTab(value)}
            >
              {label}
            </button>
          ))}
        </div>
        {tab === "code" && <CopyButton text={html}>{markdownToHtmlTexts.copyLabel}</CopyButton>}
      </div>
      <div id={panelId} role="tabpanel">
        {tab === "code" ? (
          <ResultTextArea text={html} rows={markdownToHtmlTexts.resultRows} monospace aria-label={markdownToHtmlTexts.codeTab} />
        ) : (
          <HtmlPreview html={html} />
        )}
      </div>
    </ToolSection>
  );
}
