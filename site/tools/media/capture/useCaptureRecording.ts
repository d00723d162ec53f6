import { useEffect, useRef, useState } from "react";
import { useBlobResult } from "../../image/useBlobResult";
import { startChunkRecorder, type ChunkRecorder, type RecorderFactory } from "./chunkRecorder";
import { stopStream } from "./mediaStreams";
import { useElapsedSeconds } from "./useElapsedSeconds";

export interface RecordingStart {
  readonly mimeType: string;
  readonly blobType: string;
  /** Frees what the page opened beside the stream (an audio context, a drawing loop); called once. */
  readonly release?: () => void;
  readonly createRecorder?: RecorderFactory;
}

interface ActiveRecording {
  readonly stream: MediaStream;
  readonly recorder: ChunkRecorder;
  readonly release?: () => void;
}

/**
 * A recorder's life in a page: a granted stream is recorded until stopped; the stop is the one place
 * where the recording is assembled and the capture released. Leaving the page abandons a recording in
 * progress and releases everything.
 */
export function useCaptureRecording() {
  const [recording, setRecording] = useState(false);
  const elapsedSeconds = useElapsedSeconds(recording);
  const { result, setBlob } = useBlobResult();
  const active = useRef<ActiveRecording | undefined>(undefined);
  const shown = useRef(false);

  useEffect(() => {
    shown.current = true;
    return () => {
      shown.current = false;
      const current = active.current;
      active.current = undefined;
      if (current === undefined) return;
      current.recorder.abandon();
      stopStream(current.stream);
      current.release?.();
    };
  }, []);

  /**
   * Starts recording a granted stream. Gives false, with the stream released, when the page has been
   * left meanwhile; throws when the recorder cannot start, leaving the stream to the caller.
   */
  const begin = (stream: MediaStream, start: RecordingStart): boolean => {
    if (!shown.current) {
      stopStream(stream);
      start.release?.();
      return false;
    }
    const recorder = startChunkRecorder(stream, {
      mimeType: start.mimeType,
      blobType: start.blobType,
      createRecorder: start.createRecorder,
      onFinished: (blob) => {
        active.current = undefined;
        stopStream(stream);
        start.release?.();
        setBlob(blob);
        setRecording(false);
      },
    });
    active.current = { stream, recorder, release: start.release };
    setBlob(undefined);
    setRecording(true);
    return true;
  };

  const stop = () => active.current?.recorder.stop();

  return { recording, elapsedSeconds, result, begin, stop, isShown: () => shown.current };
}
