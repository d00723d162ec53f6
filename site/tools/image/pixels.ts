// Shared pieces of the pixel tools: the canvas's RGBA buffer is 4 bytes per pixel, rows top to bottom.

/**
 * A computed channel value as stored: rounded to the nearest integer (halves up, where the buffer
 * itself would round halves to even), clamped to 0..255; not a number gives 0.
 */
export function channelValue(value: number): number {
  if (Number.isNaN(value)) return 0;
  return Math.min(255, Math.max(0, Math.round(value)));
}

/** Luminosity-weighted lightness of an RGB colour, 0..255 (not rounded). */
export function luminosity(red: number, green: number, blue: number): number {
  return 0.299 * red + 0.587 * green + 0.114 * blue;
}

/** Reads the whole canvas, lets `change` rewrite the pixels and writes them back. */
export function rewritePixels(context: CanvasRenderingContext2D, change: (pixels: Uint8ClampedArray, width: number, height: number) => void): void {
  const { width, height } = context.canvas;
  const image = context.getImageData(0, 0, width, height);
  change(image.data, width, height);
  context.putImageData(image, 0, 0);
}

/** Reads "#rrggbb": each pair as hexadecimal; a channel that cannot be read is not a number. */
export function parseHexChannels(text: string): readonly [number, number, number] {
  return [parseInt(text.slice(1, 3), 16), parseInt(text.slice(3, 5), 16), parseInt(text.slice(5, 7), 16)];
}
