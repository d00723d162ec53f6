export type MergeDirection = "horizontal" | "vertical";

export interface Size {
  readonly width: number;
  readonly height: number;
}

export interface MergeLayout extends Size {
  /** Where image 2 goes; image 1 is at (0, 0). */
  readonly secondX: number;
  readonly secondY: number;
}

/** Side by side or stacked, each image at its natural size, aligned to the top or the left. */
export function mergeLayout(first: Size, second: Size, direction: MergeDirection): MergeLayout {
  return direction === "horizontal"
    ? { width: first.width + second.width, height: Math.max(first.height, second.height), secondX: first.width, secondY: 0 }
    : { width: Math.max(first.width, second.width), height: first.height + second.height, secondX: 0, secondY: first.height };
}

/** A loaded image's size as its drop zone's title shows it: "{W}×{H}". */
export function loadedSizeTitle({ width, height }: Size): string {
  return `${width}×${height}`;
}
