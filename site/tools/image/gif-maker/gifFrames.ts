// Frames of a GIF made from stills: every frame has the largest width and the largest height among
// the pictures, each picture at its natural size in the middle of a white frame.

export interface Size {
  readonly width: number;
  readonly height: number;
}

export const DEFAULT_DELAY_MS = 500;
export const DEFAULT_QUALITY = 10;
export const MAX_FILES_PER_PICK = 50;
export const FRAME_BACKGROUND = "#ffffff";

/** The frame size for the pictures: the largest width and the largest height (not necessarily of one picture). */
export function frameSize(pictures: readonly Size[]): Size {
  return {
    width: Math.max(0, ...pictures.map((picture) => picture.width)),
    height: Math.max(0, ...pictures.map((picture) => picture.height)),
  };
}

/** Where a picture's top left corner goes so that it sits in the middle of the frame. */
export function centredOffset(frame: Size, picture: Size): { readonly x: number; readonly y: number } {
  return { x: (frame.width - picture.width) / 2, y: (frame.height - picture.height) / 2 };
}

export const sequenceLabel = (count: number) => `Upload Sequence (${count} images)`;
export const delayLabel = (delayMs: number) => `Frame Delay: ${delayMs}ms`;
export const qualityLabel = (quality: number) => `Quality: ${quality} (Lower is better but slower)`;
export const gifFileName = (epochMs: number) => `animated_${epochMs}.gif`;

/** The page's failure line; the console gets the details. */
export function gifFailureMessage(reason: string): string {
  return `❌ Error creating GIF: ${reason}`;
}
