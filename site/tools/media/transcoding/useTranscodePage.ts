import { useCallback, useEffect, useRef, useState } from "react";
import type { FfmpegStep } from "../ffmpegEngine";
import { useFfmpegSession } from "../useFfmpegSession";
import type { TranscodeCommand } from "./transcodeCommands";
import { failureText } from "./transcodeTexts";

interface BlobWithUrl<B extends Blob> {
  readonly blob: B;
  readonly url: string;
}

/** A Blob shown through an object URL, released when it is replaced, cleared or when the page closes. */
function useBlobWithUrl<B extends Blob>() {
  const [entry, setEntry] = useState<BlobWithUrl<B>>();
  useEffect(() => (entry === undefined ? undefined : () => URL.revokeObjectURL(entry.url)), [entry]);
  const set = useCallback((blob: B | undefined) => setEntry(blob === undefined ? undefined : { blob, url: URL.createObjectURL(blob) }), []);
  return [entry, set] as const;
}

export type RunOutcome = "done" | "failed" | "dropped";

export interface TranscodeRunOptions {
  /** Shown when the failure brings no message of its own. */
  readonly failure: string;
  readonly onStep?: (step: FfmpegStep) => void;
}

/**
 * The state every transcoding page shares: the picked file with its preview URL, the FFmpeg run
 * (working flag, progress, error) and its result with the result URL.
 */
export function useTranscodePage() {
  const [picked, setPicked] = useBlobWithUrl<File>();
  const [result, setResult] = useBlobWithUrl<Blob>();
  const [working, setWorking] = useState(false);
  const [progress, setProgress] = useState(0);
  const [error, setError] = useState<string>();
  const session = useFfmpegSession();
  // A run's outcome is shown only while the page and the file it was started for are still there.
  const picks = useRef(0);
  const shown = useRef(false);
  useEffect(() => {
    shown.current = true;
    return () => {
      shown.current = false;
    };
  }, []);

  const pick = (files: readonly File[]) => {
    const file = files[0];
    if (file === undefined) return;
    picks.current += 1;
    setPicked(file);
    setResult(undefined);
    setError(undefined);
    setProgress(0);
  };

  /** Runs the command on the picked file; "dropped" when the page or the file changed before it ended. */
  const run = async (command: TranscodeCommand, { failure, onStep }: TranscodeRunOptions): Promise<RunOutcome> => {
    if (picked === undefined) return "dropped";
    const pickOfRun = picks.current;
    const current = () => shown.current && picks.current === pickOfRun;
    setWorking(true);
    setError(undefined);
    setProgress(0);
    setResult(undefined);
    try {
      const output = await session().run(
        { ...command, input: picked.blob },
        {
          onProgress: (percent) => current() && setProgress(percent),
          onStep: (step) => current() && onStep?.(step),
        },
      );
      if (!current()) return "dropped";
      setResult(output);
      setProgress(100);
      return "done";
    } catch (caught) {
      if (!current()) return "dropped";
      setError(failureText(caught, failure));
      return "failed";
    } finally {
      if (shown.current) setWorking(false);
    }
  };

  return {
    file: picked?.blob,
    previewUrl: picked?.url,
    result,
    working,
    progress,
    error,
    /** Shows a check's message in the error panel (undefined clears it). */
    showError: setError,
    pick,
    run,
  };
}

export type TranscodePage = ReturnType<typeof useTranscodePage>;
