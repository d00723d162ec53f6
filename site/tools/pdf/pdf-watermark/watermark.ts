import type { PDFDocument } from "pdf-lib";
import { pdfLib } from "../pdfDocuments";

export interface RgbColour {
  readonly red: number;
  readonly green: number;
  readonly blue: number;
}

const HEX_COLOUR = /^#?([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i;
const FALLBACK_GREY: RgbColour = { red: 0.53, green: 0.53, blue: 0.53 };

/** "#rrggbb" (the "#" optional, either case) as fractions of 1; any other text gives grey. */
export function watermarkColour(text: string): RgbColour {
  const match = HEX_COLOUR.exec(text);
  if (match === null) return FALLBACK_GREY;
  const [red, green, blue] = match.slice(1).map((pair) => parseInt(pair, 16) / 255) as [number, number, number];
  return { red, green, blue };
}

/** The baseline start that centres unturned text of `textWidth` × `textHeight` on the page. */
export function watermarkStart(width: number, height: number, textWidth: number, textHeight: number): { x: number; y: number } {
  return { x: width / 2 - textWidth / 2, y: height / 2 - textHeight / 2 };
}

export interface WatermarkSettings {
  readonly text: string;
  readonly size: number;
  readonly opacity: number;
  /** Degrees; a positive angle turns counter-clockwise about the text's start. */
  readonly rotation: number;
  readonly colour: string;
}

export const BLANK_TEXT_MESSAGE = "Enter the watermark text.";
export const ZERO_SIZE_MESSAGE = "Enter a font size greater than 0.";

/** Draws the text onto every page of the document in Helvetica. */
export async function stampWatermark(document: PDFDocument, settings: WatermarkSettings): Promise<void> {
  if (settings.text.trim() === "") throw new Error(BLANK_TEXT_MESSAGE);
  if (!(settings.size > 0)) throw new Error(ZERO_SIZE_MESSAGE);
  const { StandardFonts, degrees, rgb } = await pdfLib();
  const font = await document.embedFont(StandardFonts.Helvetica);
  const { red, green, blue } = watermarkColour(settings.colour);
  // Measuring first fails on a character the font cannot encode, before any page is touched.
  const textWidth = font.widthOfTextAtSize(settings.text, settings.size);
  const textHeight = font.heightAtSize(settings.size);
  for (const page of document.getPages()) {
    const { width, height } = page.getSize();
    const origin = page.getMediaBox();
    const start = watermarkStart(width, height, textWidth, textHeight);
    page.drawText(settings.text, {
      x: origin.x + start.x,
      y: origin.y + start.y,
      size: settings.size,
      font,
      color: rgb(red, green, blue),
      opacity: settings.opacity,
      rotate: degrees(settings.rotation),
    });
  }
}

export const watermarkedFileName = (name: string) => `watermarked_${name}`;
