export type WatermarkPosition = "bottom-right" | "bottom-left" | "top-right" | "top-left" | "center";

export const POSITION_OPTIONS: readonly { readonly value: WatermarkPosition; readonly label: string }[] = [
  { value: "bottom-right", label: "Bottom Right" },
  { value: "bottom-left", label: "Bottom Left" },
  { value: "top-right", label: "Top Right" },
  { value: "top-left", label: "Top Left" },
  { value: "center", label: "Center" },
];

export interface WatermarkSettings {
  readonly text: string;
  /** Pixels, 12–200. */
  readonly fontSize: number;
  /** 0.1–1. */
  readonly opacity: number;
  readonly colour: string;
  readonly position: WatermarkPosition;
}

export const DEFAULT_SETTINGS: WatermarkSettings = {
  text: "© PocketBench",
  fontSize: 48,
  opacity: 0.5,
  colour: "#ffffff",
  position: "bottom-right",
};

/** Distance of the text from the image's edges. */
const MARGIN = 20;

/**
 * Where the text's left end sits on its baseline, for an image W × H, text t wide and font size n:
 * 20 pixels in from the chosen corner, or centred.
 */
export function watermarkOrigin(
  position: WatermarkPosition,
  width: number,
  height: number,
  textWidth: number,
  fontSize: number,
): { x: number; y: number } {
  switch (position) {
    case "bottom-right":
      return { x: width - textWidth - MARGIN, y: height - MARGIN };
    case "bottom-left":
      return { x: MARGIN, y: height - MARGIN };
    case "top-right":
      return { x: width - textWidth - MARGIN, y: fontSize + MARGIN };
    case "top-left":
      return { x: MARGIN, y: fontSize + MARGIN };
    case "center":
      return { x: (width - textWidth) / 2, y: (height + fontSize) / 2 };
  }
}

/** "Opacity ({o}%)": the opacity as a whole percentage. */
export function opacityPercent(opacity: number): number {
  return Math.round(opacity * 100);
}

/** The saved file's name: "watermarked_" and the picked file's name (its extension kept). */
export function watermarkedFileName(fileName: string): string {
  return `watermarked_${fileName}`;
}

/** Draws the image at natural size with the text once over it, shadowed, at the settings' opacity. */
export function drawWatermark(
  context: CanvasRenderingContext2D,
  image: CanvasImageSource,
  width: number,
  height: number,
  { text, fontSize, opacity, colour, position }: WatermarkSettings,
): void {
  context.drawImage(image, 0, 0);
  context.globalAlpha = opacity;
  context.fillStyle = colour;
  context.font = `bold ${fontSize}px sans-serif`;
  const { x, y } = watermarkOrigin(position, width, height, context.measureText(text).width, fontSize);
  context.shadowColor = "rgba(0,0,0,0.8)";
  context.shadowBlur = 4;
  context.shadowOffsetX = 2;
  context.shadowOffsetY = 2;
  context.fillText(text, x, y);
  context.globalAlpha = 1;
  context.shadowColor = "transparent";
  context.shadowBlur = 0;
  context.shadowOffsetX = 0;
  context.shadowOffsetY = 0;
}
