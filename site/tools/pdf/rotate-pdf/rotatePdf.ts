import type { PDFDocument, degrees } from "pdf-lib";

export type RotationAngle = 90 | 180 | -90;

export const ROTATION_CHOICES: readonly { readonly value: RotationAngle; readonly label: string }[] = [
  { value: 90, label: "Right 90°" },
  { value: 180, label: "180° (Upside down)" },
  { value: -90, label: "Left 90°" },
];

export const DEFAULT_ROTATION: RotationAngle = 90;

/** The page's new rotation: the old one plus the turn, kept as it is (270 + 90 stays 360, 0 − 90 stays −90). */
export function rotatedAngle(current: number, turn: RotationAngle): number {
  return current + turn;
}

/** Turns every page of the document by the same angle. `makeDegrees` is pdf-lib's `degrees`, loaded on demand. */
export function rotateAllPages(document: PDFDocument, turn: RotationAngle, makeDegrees: typeof degrees): void {
  for (const page of document.getPages()) {
    page.setRotation(makeDegrees(rotatedAngle(page.getRotation().angle, turn)));
  }
}

export function rotatedFileName(turn: RotationAngle): string {
  return `rotated_${turn}deg.pdf`;
}
