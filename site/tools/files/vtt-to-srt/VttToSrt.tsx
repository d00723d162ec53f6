import { useState } from "react";
import { CopyButton, downloadFile, PrimaryButton, ResultTextArea, SecondaryButton, TextArea, ToolSection } from "../../../frame/widgets";
import { SRT_FILE_NAME, SRT_MIME_TYPE, VTT_SAMPLE, vttToSrt } from "./vttToSrt";
import "../files.css";
import { useHandedOverText } from "../../../layout/openFiles/useHandedOverText";

export default function VttToSrt() {
  const [input, setInput] = useState("");
  useHandedOverText(setInput);
  const [output, setOutput] = useState("");

  const convert = () => {
    const converted = vttToSrt(input);
    if (converted !== undefined) setOutput(converted);
  };

  const loadSample = (
    <button type="button" className="files-text-button" onClick={() => setInput(VTT_SAMPLE)}>
      Load sample
    </button>
  );

  return (
    <div className="tool-stack">
      <div className="files-columns">
        <ToolSection label="WebVTT Input" actions={loadSample}>
          <div className="files-column-body">
            <TextArea
              value={input}
              rows={16}
              placeholder="Paste your WebVTT content here..."
              onValueChange={setInput}
              aria-label="WebVTT Input"
              monospace
              spellCheck={false}
            />
            <PrimaryButton onClick={convert}>Convert to SRT →</PrimaryButton>
          </div>
        </ToolSection>
        <ToolSection label="SRT Output">
          <div className="files-column-body">
            <ResultTextArea
              text={output}
              rows={16}
              placeholder="Converted SRT content will appear here..."
              aria-label="SRT Output"
              monospace
            />
            <div className="files-button-row">
              <CopyButton text={output} showCopied disabled={output === ""}>
                Copy to Clipboard
              </CopyButton>
              <SecondaryButton
                disabled={output === ""}
                onClick={() => downloadFile(new Blob([output], { type: SRT_MIME_TYPE }), SRT_FILE_NAME)}
              >
                Download .srt
              </SecondaryButton>
            </div>
          </div>
        </ToolSection>
      </div>
    </div>
  );
}
