// The browser build of the GIF encoder library (one script that exports its encoder class), loaded
// only when a GIF is made.
declare module "gif.js/dist/gif.js" {
  interface GifOptions {
    readonly workers?: number;
    readonly quality?: number;
    readonly workerScript?: string;
    readonly width?: number;
    readonly height?: number;
  }
  interface GifFrameOptions {
    readonly delay?: number;
    readonly copy?: boolean;
  }
  class GIF {
    constructor(options: GifOptions);
    addFrame(image: HTMLCanvasElement, options?: GifFrameOptions): void;
    render(): void;
    abort(): void;
    on(event: "finished", listener: (blob: Blob) => void): void;
    on(event: "progress", listener: (fraction: number) => void): void;
    on(event: "abort" | "start", listener: () => void): void;
    /** The encoder's workers, made by `render()`. */
    readonly freeWorkers: Worker[];
    readonly activeWorkers: Worker[];
  }
  export default GIF;
}
