import { engineFileUrl } from "../kits/engineFiles";

// One FFmpeg engine per page visit: loaded on the first run, kept for the next ones, thrown away when
// the page is left or when a run breaks the engine itself (an abort inside the WebAssembly core).

/** The part of @ffmpeg/ffmpeg's class the pages use. */
export interface FfmpegCore {
  on(event: "progress", callback: (event: { progress: number }) => void): void;
  on(event: "log", callback: (event: { type: string; message: string }) => void): void;
  load(config: { coreURL: string; wasmURL: string }): Promise<unknown>;
  writeFile(path: string, data: Uint8Array): Promise<unknown>;
  exec(args: string[]): Promise<number>;
  readFile(path: string): Promise<Uint8Array<ArrayBuffer> | string>;
  deleteFile(path: string): Promise<unknown>;
  terminate(): void;
}

export interface FfmpegJob {
  /** The file's name inside the engine, such as "input.mp4". */
  readonly inputName: string;
  readonly input: Blob;
  readonly args: readonly string[];
  readonly outputName: string;
  /** The type the output Blob is given, such as "video/mp4". */
  readonly outputType: string;
}

export type FfmpegStep = "loading" | "reading" | "running";

export interface FfmpegRunCallbacks {
  /** The engine's progress through the run, 0 to 100. */
  readonly onProgress?: (percent: number) => void;
  /** Called as the run moves from loading the engine to reading the file to running it. */
  readonly onStep?: (step: FfmpegStep) => void;
}

/** A run that ended without its output; the message is FFmpeg's own last complaint where it gave one. */
export class FfmpegRunError extends Error {}

const loggedLinesKept = 8;

export class FfmpegSession {
  readonly #createCore: () => Promise<FfmpegCore>;
  #core: Promise<FfmpegCore> | undefined;
  #progress: ((percent: number) => void) | undefined;
  #log: string[] = [];
  #closed = false;

  constructor(createCore: () => Promise<FfmpegCore> = createBrowserCore) {
    this.#createCore = createCore;
  }

  async run(job: FfmpegJob, callbacks: FfmpegRunCallbacks = {}): Promise<Blob> {
    if (this.#closed) throw new FfmpegRunError("The page was left before the run started.");
    callbacks.onStep?.("loading");
    const core = await this.#loadedCore();
    this.#progress = callbacks.onProgress;
    this.#log = [];
    try {
      callbacks.onStep?.("reading");
      await core.writeFile(job.inputName, new Uint8Array(await job.input.arrayBuffer()));
      // An output left by an earlier run must never come back as this run's result.
      await core.deleteFile(job.outputName).catch(() => undefined);
      callbacks.onStep?.("running");
      const exitCode = await core.exec([...job.args]);
      const output = await core.readFile(job.outputName).catch(() => undefined);
      await core.deleteFile(job.inputName).catch(() => undefined);
      if (exitCode !== 0 || !(output instanceof Uint8Array) || output.byteLength === 0) {
        throw new FfmpegRunError(this.#failureText());
      }
      return new Blob([output], { type: job.outputType });
    } catch (error) {
      // FFmpeg's own refusal leaves the engine sound; anything else (an abort in the core, a dead
      // worker) may not, so the next run starts a fresh engine.
      if (!(error instanceof FfmpegRunError)) this.#discardCore();
      throw error;
    } finally {
      this.#progress = undefined;
    }
  }

  /** Stops the engine's worker; the session cannot run again. */
  close(): void {
    this.#closed = true;
    this.#discardCore();
  }

  #loadedCore(): Promise<FfmpegCore> {
    if (!this.#core) {
      const loading = this.#startCore();
      this.#core = loading;
      loading.catch(() => {
        if (this.#core === loading) this.#core = undefined;
      });
    }
    return this.#core;
  }

  async #startCore(): Promise<FfmpegCore> {
    const core = await this.#createCore();
    core.on("progress", ({ progress }) => this.#progress?.(progressPercent(progress)));
    core.on("log", ({ message }) => {
      this.#log.push(message);
      if (this.#log.length > loggedLinesKept) this.#log.shift();
    });
    try {
      await core.load({
        coreURL: await engineFileUrl("ffmpeg", "ffmpeg-core.js"),
        wasmURL: await engineFileUrl("ffmpeg", "ffmpeg-core.wasm"),
      });
    } catch (error) {
      core.terminate();
      throw error;
    }
    if (this.#closed) {
      core.terminate();
      throw new FfmpegRunError("The page was left before the engine was ready.");
    }
    return core;
  }

  #discardCore(): void {
    const core = this.#core;
    this.#core = undefined;
    core?.then((loaded) => loaded.terminate()).catch(() => undefined);
  }

  #failureText(): string {
    const complaint = [...this.#log].reverse().find(isComplaint);
    return complaint ? `FFmpeg could not process this file: ${complaint.trim()}` : "FFmpeg could not process this file.";
  }
}

/** FFmpeg reports progress as a fraction that can stray outside 0..1 on inputs of unknown length. */
export function progressPercent(progress: number): number {
  if (!Number.isFinite(progress)) return 0;
  return Math.min(100, Math.max(0, Math.round(progress * 100)));
}

// The last lines of a failed run are its summary ("Conversion failed!") and "Aborted()"; the line
// before them names the cause.
const summaryLines = /^(Conversion failed!|Aborted\(\)|Exiting normally.*|)$/;

function isComplaint(line: string): boolean {
  return !summaryLines.test(line.trim());
}

async function createBrowserCore(): Promise<FfmpegCore> {
  const { FFmpeg } = await import("@ffmpeg/ffmpeg");
  return new FFmpeg() as unknown as FfmpegCore;
}
