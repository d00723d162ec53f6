import { useState } from "react";
import {
  ChoiceGroup,
  CopyButton,
  FileDropZone,
  PrimaryButton,
  ResultTextArea,
  TextArea,
  ToolSection,
  WorkingLine,
} from "../../../frame/widgets";
import { groupedCount } from "../../kits/numbers";
import { useStoppableJob } from "../../kits/useStoppableJob";
import { ENCODE_ERROR, encodeBase64, utf8BytesOf } from "../base64/base64";
import { BASE64_MODES, progressText, type Base64Mode } from "../base64/base64Modes";
import { runInSlices } from "../base64/runInSlices";
import "../files.css";

export default function Base64Encode() {
  const [mode, setMode] = useState<Base64Mode>("text");
  const [input, setInput] = useState("");
  const [fileName, setFileName] = useState("");
  const [output, setOutput] = useState<string>();
  const [progress, setProgress] = useState(0);
  const job = useStoppableJob();

  const encodeBytes = async (readBytes: () => Promise<Uint8Array | undefined>, signal: AbortSignal) => {
    setProgress(0);
    try {
      const bytes = await readBytes();
      if (signal.aborted) return;
      if (bytes === undefined) {
        setOutput(ENCODE_ERROR);
        return;
      }
      const outcome = await runInSlices(encodeBase64(bytes), { signal, onProgress: setProgress });
      if (outcome.status === "finished") setOutput(outcome.result);
    } catch {
      // An unreadable file, or an output longer than the engine's longest string.
      if (!signal.aborted) setOutput(ENCODE_ERROR);
    }
  };

  const encodeText = () => void job.start((signal) => encodeBytes(async () => utf8BytesOf(input), signal));

  const encodeFile = (files: readonly File[]) => {
    const file = files[0];
    if (file === undefined) return;
    setFileName(file.name);
    void job.start((signal) => encodeBytes(async () => new Uint8Array(await file.arrayBuffer()), signal));
  };

  const switchMode = (next: Base64Mode) => {
    job.stop();
    setMode(next);
    setOutput(undefined);
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Input Mode">
        <ChoiceGroup label="Input Mode" options={BASE64_MODES} value={mode} onValueChange={switchMode} />
      </ToolSection>
      <ToolSection label="Input">
        {mode === "text" ? (
          <TextArea
            value={input}
            rows={6}
            placeholder="Enter text to encode..."
            onValueChange={setInput}
            aria-label="Input"
            spellCheck={false}
          />
        ) : (
          <FileDropZone title={fileName === "" ? "Choose File" : fileName} onFilesSelected={encodeFile} />
        )}
      </ToolSection>
      {mode === "text" && (
        <PrimaryButton onClick={encodeText} busy={job.running} busyLabel="Encoding...">
          Encode
        </PrimaryButton>
      )}
      {job.running && <WorkingLine onStop={job.stop}>{progressText("Encoding", progress)}</WorkingLine>}
      {output !== undefined && (
        <ToolSection label="Base64 Output">
          <ResultTextArea text={output} rows={8} monospace className="files-base64-output" aria-label="Base64 Output" />
          <div className="files-base64-footer">
            <span className="files-base64-count">{groupedCount(output.length)} characters</span>
            <CopyButton text={output} />
          </div>
        </ToolSection>
      )}
    </div>
  );
}
