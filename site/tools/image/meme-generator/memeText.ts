// Laying out and drawing a meme's captions over its image.
import { parseLeadingInteger } from "../../kits/numbers";

export interface MemeStyle {
  /** The field texts as typed. */
  readonly fontSize: string;
  readonly strokeWidth: string;
  readonly fontColour: string;
  readonly strokeColour: string;
}

export const INITIAL_STYLE: MemeStyle = {
  fontSize: "48",
  strokeWidth: "3",
  fontColour: "#ffffff",
  strokeColour: "#000000",
};

export const FONT_SIZE_RANGE = { min: 12, max: 200, fallback: 48 } as const;
export const STROKE_WIDTH_RANGE = { min: 0, max: 10, fallback: 3 } as const;

/** The field's leading integer (the fallback when it has none), kept within the field's range. */
export function integerInRange(
  text: string,
  { min, max, fallback }: { min: number; max: number; fallback: number },
): number {
  const value = parseLeadingInteger(text) ?? fallback;
  return Math.min(max, Math.max(min, value));
}

export const memeFont = (fontSize: number) =>
  `bold ${fontSize}px Impact, Arial Black, sans-serif`;

/**
 * The caption upper-cased and wrapped greedily at single spaces to `maxWidth`, measured in its
 * upper-cased form. A word wider than the maximum keeps a line of its own; an empty caption has no lines.
 */
export function wrapCaption(
  caption: string,
  maxWidth: number,
  measure: (text: string) => number,
): string[] {
  if (caption === "") return [];
  const lines: string[] = [];
  let line = "";
  for (const word of caption.toUpperCase().split(" ")) {
    const candidate = line === "" ? word : `${line} ${word}`;
    if (line !== "" && measure(candidate) > maxWidth) {
      lines.push(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  lines.push(line);
  return lines;
}

export interface CaptionLine {
  readonly text: string;
  /** The baseline's distance from the top of the image. */
  readonly y: number;
}

/**
 * Every caption line with its baseline: the top caption's first line at `fontSize` and further lines
 * 1.1 × `fontSize` lower; the bottom caption's last line at height − 0.8 × `fontSize` and earlier lines higher.
 */
export function captionLines(
  top: string,
  bottom: string,
  width: number,
  height: number,
  fontSize: number,
  measure: (text: string) => number,
): CaptionLine[] {
  const maxWidth = 0.9 * width;
  const lineHeight = 1.1 * fontSize;
  const topLines = wrapCaption(top, maxWidth, measure).map((text, index) => ({
    text,
    y: 0.8 * fontSize + 0.2 * fontSize + index * lineHeight,
  }));
  const bottomWrapped = wrapCaption(bottom, maxWidth, measure);
  const bottomLines = bottomWrapped.map((text, index) => ({
    text,
    y:
      height - 0.8 * fontSize - (bottomWrapped.length - 1 - index) * lineHeight,
  }));
  return [...topLines, ...bottomLines];
}

/** Draws the image at its natural size and the captions over it; the context's canvas must be that size. */
export function drawMeme(
  context: CanvasRenderingContext2D,
  image: CanvasImageSource,
  width: number,
  height: number,
  top: string,
  bottom: string,
  style: MemeStyle,
): void {
  context.drawImage(image, 0, 0);
  const fontSize = integerInRange(style.fontSize, FONT_SIZE_RANGE);
  const strokeWidth = integerInRange(style.strokeWidth, STROKE_WIDTH_RANGE);
  context.font = memeFont(fontSize);
  context.textAlign = "center";
  // A colour text the canvas cannot read leaves the default in place.
  context.fillStyle = INITIAL_STYLE.fontColour;
  context.fillStyle = style.fontColour;
  context.strokeStyle = INITIAL_STYLE.strokeColour;
  context.strokeStyle = style.strokeColour;
  context.lineJoin = "round";
  if (strokeWidth > 0) context.lineWidth = strokeWidth;
  const measure = (text: string) => context.measureText(text).width;
  for (const line of captionLines(
    top,
    bottom,
    width,
    height,
    fontSize,
    measure,
  )) {
    // A line width of 0 is ignored by the canvas, so no outline means no stroke at all.
    if (strokeWidth > 0) context.strokeText(line.text, width / 2, line.y);
    context.fillText(line.text, width / 2, line.y);
  }
}
