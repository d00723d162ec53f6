import { useState } from "react";
import {
  ChoiceGroup,
  CopyButton,
  downloadFile,
  FieldGroup,
  PrimaryButton,
  ResultTextArea,
  SecondaryButton,
  TextArea,
  TextInput,
  ToolSection,
  WorkingLine,
} from "../../../frame/widgets";
import { groupedCount } from "../../kits/numbers";
import { useStoppableJob } from "../../kits/useStoppableJob";
import {
  DECODE_FILE_ERROR,
  DECODE_TEXT_ERROR,
  decodeBase64,
  DEFAULT_DECODED_FILE_NAME,
  decodedFileName,
  decodeUtf8,
  fileDownloadedMessage,
} from "../base64/base64";
import { BASE64_MODES, HELD_INPUT_LENGTH, progressText, type Base64Mode } from "../base64/base64Modes";
import { runInSlices } from "../base64/runInSlices";
import "../files.css";

export default function Base64Decode() {
  const [input, setInput] = useState("");
  const [heldInput, setHeldInput] = useState<string>();
  const [mode, setMode] = useState<Base64Mode>("text");
  const [typedFileName, setTypedFileName] = useState(DEFAULT_DECODED_FILE_NAME);
  const [result, setResult] = useState<string>();
  const [progress, setProgress] = useState(0);
  const job = useStoppableJob();

  const takeInput = (text: string) => {
    if (text.length < HELD_INPUT_LENGTH) {
      setInput(text);
      return;
    }
    setHeldInput(text);
    setInput("");
  };

  const decode = () =>
    void job.start(async (signal) => {
      setProgress(0);
      const failure = mode === "text" ? DECODE_TEXT_ERROR : DECODE_FILE_ERROR;
      try {
        const decoded = await runInSlices(decodeBase64((heldInput ?? input).trim()), { signal, onProgress: setProgress });
        if (decoded.status === "cancelled") return;
        const bytes = decoded.result;
        if (bytes === undefined) {
          setResult(failure);
        } else if (mode === "file") {
          const fileName = decodedFileName(typedFileName);
          downloadFile(new Blob([bytes]), fileName);
          setResult(fileDownloadedMessage(fileName, bytes.length));
        } else {
          const text = await runInSlices(decodeUtf8(bytes), { signal });
          if (text.status === "finished") setResult(text.result ?? failure);
        }
      } catch {
        // More bytes or text than the engine can hold.
        if (!signal.aborted) setResult(failure);
      }
    });

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        {heldInput === undefined ? (
          <TextArea
            value={input}
            rows={6}
            placeholder="Paste Base64 string..."
            onValueChange={takeInput}
            onPaste={(event) => {
              const pasted = event.clipboardData.getData("text/plain");
              if (pasted.length < HELD_INPUT_LENGTH) return;
              event.preventDefault();
              takeInput(pasted);
            }}
            aria-label="Input"
            monospace
            spellCheck={false}
          />
        ) : (
          <div className="files-base64-held" role="status">
            <span>
              Pasted text of {groupedCount(heldInput.length)} characters, too long to show here; it is decoded as it is.
            </span>
            <SecondaryButton onClick={() => setHeldInput(undefined)}>Clear</SecondaryButton>
          </div>
        )}
      </ToolSection>
      <ToolSection label="Output Mode">
        <ChoiceGroup label="Output Mode" options={BASE64_MODES} value={mode} onValueChange={setMode} />
        {mode === "file" && (
          <FieldGroup label="Filename" className="files-base64-file-name">
            <TextInput value={typedFileName} placeholder="decoded-file.txt" onValueChange={setTypedFileName} />
          </FieldGroup>
        )}
      </ToolSection>
      <PrimaryButton onClick={decode} busy={job.running} busyLabel="Decoding...">
        Decode
      </PrimaryButton>
      {job.running && <WorkingLine onStop={job.stop}>{progressText("Decoding", progress)}</WorkingLine>}
      {result !== undefined && (
        <ToolSection label="Result" actions={mode === "text" ? <CopyButton text={result} /> : undefined}>
          {mode === "text" ? (
            <ResultTextArea text={result} rows={6} aria-label="Result" />
          ) : (
            <div className="result-display files-base64-message">{result}</div>
          )}
        </ToolSection>
      )}
    </div>
  );
}
