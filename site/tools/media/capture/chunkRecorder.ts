/** What the page needs of a media recorder (the browser's own, or a stand-in in tests). */
export interface RecorderLike {
  readonly state: RecordingState;
  ondataavailable: ((event: { readonly data: Blob }) => void) | null;
  onstop: (() => void) | null;
  start(timeslice?: number): void;
  stop(): void;
}

export type RecorderFactory = (stream: MediaStream, mimeType: string) => RecorderLike;

/** Chunks are delivered this often, so long recordings keep the data flowing. */
export const CHUNK_INTERVAL_MS = 100;

// The browser's recorder types its handlers with `this` and full events; the page uses only `data`.
const browserRecorder: RecorderFactory = (stream, mimeType) =>
  new MediaRecorder(stream, { mimeType }) as unknown as RecorderLike;

export interface ChunkRecorderOptions {
  readonly mimeType: string;
  /** The type given to the finished recording. */
  readonly blobType: string;
  /** Called once, when the recorder has stopped, with the non-empty chunks joined. */
  readonly onFinished: (recording: Blob) => void;
  readonly createRecorder?: RecorderFactory;
}

export interface ChunkRecorder {
  /** Ends the recording; `onFinished` follows when the recorder has delivered its last chunk. */
  stop(): void;
  /** Ends the recording and drops it: `onFinished` is never called. */
  abandon(): void;
}

/**
 * Records the stream in chunks of about 100 milliseconds, keeping those that hold data. Throws when
 * the recorder cannot be made or started (an unsupported type, say); the stream is then the caller's
 * to release.
 */
export function startChunkRecorder(stream: MediaStream, options: ChunkRecorderOptions): ChunkRecorder {
  const recorder = (options.createRecorder ?? browserRecorder)(stream, options.mimeType);
  const chunks: Blob[] = [];
  recorder.ondataavailable = (event) => {
    if (event.data.size > 0) chunks.push(event.data);
  };
  recorder.onstop = () => options.onFinished(new Blob(chunks, { type: options.blobType }));
  recorder.start(CHUNK_INTERVAL_MS);
  const stopIfActive = () => {
    if (recorder.state !== "inactive") recorder.stop();
  };
  return {
    stop: stopIfActive,
    abandon() {
      recorder.ondataavailable = null;
      recorder.onstop = null;
      stopIfActive();
    },
  };
}
