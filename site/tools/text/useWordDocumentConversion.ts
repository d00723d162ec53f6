import { useRef, useState } from "react";
import { mammothWordReader } from "./mammothWordReader";
import type { WordDocumentReader, WordReadResult } from "./wordDocuments";

type ReadDocument = (document: ArrayBuffer, reader: WordDocumentReader) => Promise<WordReadResult>;

interface ConversionState {
  readonly file: File | undefined;
  readonly busy: boolean;
  /** The last reading's text; undefined before one and after a failure or a new file. */
  readonly result: string | undefined;
  readonly error: string | undefined;
}

export interface WordDocumentConversion extends ConversionState {
  /** Keeps the first file and clears the earlier result and error. */
  readonly chooseFiles: (files: readonly File[]) => void;
  readonly convert: () => void;
}

const initialState: ConversionState = { file: undefined, busy: false, result: undefined, error: undefined };

async function readFile(file: File, read: ReadDocument, failureMessage: string): Promise<WordReadResult> {
  let bytes: ArrayBuffer;
  try {
    bytes = await file.arrayBuffer();
  } catch {
    return { ok: false, message: failureMessage };
  }
  return read(bytes, mammothWordReader);
}

/** The state of a Word page: the chosen file and the reading of it that the action starts. */
export function useWordDocumentConversion(read: ReadDocument, failureMessage: string): WordDocumentConversion {
  const [state, setState] = useState(initialState);
  // A reading that finishes after another file was chosen (or another reading started) is dropped.
  const latestAttempt = useRef(0);

  const chooseFiles = (files: readonly File[]) => {
    latestAttempt.current += 1;
    setState({ ...initialState, file: files[0] });
  };

  const convert = () => {
    const { file } = state;
    if (!file) return;
    const attempt = ++latestAttempt.current;
    setState({ file, busy: true, result: undefined, error: undefined });
    void readFile(file, read, failureMessage).then((outcome) => {
      if (attempt !== latestAttempt.current) return;
      setState(
        outcome.ok
          ? { file, busy: false, result: outcome.text, error: undefined }
          : { file, busy: false, result: undefined, error: outcome.message },
      );
    });
  };

  return { ...state, chooseFiles, convert };
}
