import { imageSize } from "./wordCloudOptions";

/** A word's box: top-left corner and size, in image pixels. */
export interface Box {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

export interface Offset {
  readonly dx: number;
  readonly dy: number;
}

/** Distance a box keeps from the image's edges. */
const edgeMargin = 5;
/** Distance boxes keep from each other. */
const boxGap = 4;
const radiusStep = 4;
const radiusLimit = 800;

let spiral: readonly Offset[] | undefined;

/**
 * The offsets tried from a word's start, in order: for radius 0, 4, 8, … below 800,
 * max(1, floor(0.8 × radius)) evenly spaced angles from 0. 63,601 offsets in all.
 */
export function spiralOffsets(): readonly Offset[] {
  if (spiral) return spiral;
  const offsets: Offset[] = [];
  for (let radius = 0; radius < radiusLimit; radius += radiusStep) {
    const angleCount = Math.max(1, Math.floor(0.8 * radius));
    for (let step = 0; step < angleCount; step++) {
      const angle = (2 * Math.PI * step) / angleCount;
      offsets.push({ dx: radius * Math.cos(angle), dy: radius * Math.sin(angle) });
    }
  }
  spiral = offsets;
  return offsets;
}

export function fitsImage(box: Box): boolean {
  return (
    box.x >= edgeMargin &&
    box.y >= edgeMargin &&
    box.x + box.width <= imageSize.width - edgeMargin &&
    box.y + box.height <= imageSize.height - edgeMargin
  );
}

/** Whether two boxes come within the gap of each other. */
export function boxesClash(first: Box, second: Box): boolean {
  return (
    first.x < second.x + second.width + boxGap &&
    second.x < first.x + first.width + boxGap &&
    first.y < second.y + second.height + boxGap &&
    second.y < first.y + first.height + boxGap
  );
}

/**
 * The first position on the spiral around the image's centre where a box of this size fits the
 * image and clashes with no placed box, or undefined when there is none.
 */
export function findPosition(width: number, height: number, placed: readonly Box[]): Box | undefined {
  const startX = imageSize.width / 2 - width / 2;
  const startY = imageSize.height / 2 - height / 2;
  // Neighbouring positions mostly clash with the same box, so that one is tried first.
  let lastClash = 0;
  for (const { dx, dy } of spiralOffsets()) {
    const candidate = { x: startX + dx, y: startY + dy, width, height };
    if (!fitsImage(candidate)) continue;
    const recent = placed[lastClash];
    const clash = recent && boxesClash(candidate, recent) ? lastClash : placed.findIndex((box) => boxesClash(candidate, box));
    if (clash === -1) return candidate;
    lastClash = clash;
  }
  return undefined;
}
