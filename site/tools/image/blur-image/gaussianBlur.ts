// A Gaussian blur in script, for web views whose canvas ignores the context's `filter` (WebKitGTK):
// three box blurs in each direction approximate the Gaussian closely, in time independent of the
// radius. Colours are blurred premultiplied by alpha, and pixels beyond the image count as
// transparent, as they do for the canvas's own blur() filter.
import { channelValue } from "../pixels";

/** Widths of the three boxes whose repeated blur approximates a Gaussian of standard deviation `sigma`. */
export function boxWidthsForGaussian(sigma: number): readonly [number, number, number] {
  const passes = 3;
  const ideal = Math.sqrt((12 * sigma * sigma) / passes + 1);
  let lower = Math.floor(ideal);
  if (lower % 2 === 0) lower -= 1;
  const upper = lower + 2;
  const lowerCount = Math.round((12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) / (-4 * lower - 4));
  const width = (pass: number) => (pass < lowerCount ? lower : upper);
  return [width(0), width(1), width(2)];
}

/** One box blur along each row; beyond the row counts as 0. */
function blurRows(source: Float32Array, target: Float32Array, width: number, height: number, reach: number) {
  const scale = 1 / (2 * reach + 1);
  for (let rowStart = 0; rowStart < width * height; rowStart += width) {
    let sum = 0;
    for (let x = 0; x < Math.min(reach, width); x += 1) sum += source[rowStart + x]!;
    for (let x = 0; x < width; x += 1) {
      if (x + reach < width) sum += source[rowStart + x + reach]!;
      if (x - reach - 1 >= 0) sum -= source[rowStart + x - reach - 1]!;
      target[rowStart + x] = sum * scale;
    }
  }
}

/** One box blur down each column, row by row with a running sum per column; beyond the image counts as 0. */
function blurColumns(source: Float32Array, target: Float32Array, sums: Float64Array, width: number, height: number, reach: number) {
  const scale = 1 / (2 * reach + 1);
  sums.fill(0);
  const addRow = (row: number, sign: number) => {
    const rowStart = row * width;
    for (let x = 0; x < width; x += 1) sums[x]! += sign * source[rowStart + x]!;
  };
  for (let row = 0; row < Math.min(reach, height); row += 1) addRow(row, 1);
  for (let row = 0; row < height; row += 1) {
    if (row + reach < height) addRow(row + reach, 1);
    if (row - reach - 1 >= 0) addRow(row - reach - 1, -1);
    const rowStart = row * width;
    for (let x = 0; x < width; x += 1) target[rowStart + x] = sums[x]! * scale;
  }
}

/** Blurs one plane of `width` × `height` values in place, using `spare` as working room. */
function blurPlane(plane: Float32Array, spare: Float32Array, width: number, height: number, widths: readonly number[]) {
  const sums = new Float64Array(width);
  for (const boxWidth of widths) {
    const reach = (boxWidth - 1) / 2;
    if (reach === 0) continue;
    blurRows(plane, spare, width, height, reach);
    blurColumns(spare, plane, sums, width, height, reach);
  }
}

/** The RGBA pixels blurred with standard deviation `sigma` pixels, in place. */
export function gaussianBlurPixels(pixels: Uint8ClampedArray, width: number, height: number, sigma: number): void {
  const widths = boxWidthsForGaussian(sigma);
  // The blur spreads beyond the image before it spreads back: the planes carry a margin as wide as
  // the three boxes reach together, so nothing is cut off between passes.
  const margin = widths.reduce((sum, boxWidth) => sum + (boxWidth - 1) / 2, 0);
  const planeWidth = width + 2 * margin;
  const planeHeight = height + 2 * margin;
  const alpha = new Float32Array(planeWidth * planeHeight);
  const plane = new Float32Array(planeWidth * planeHeight);
  const spare = new Float32Array(planeWidth * planeHeight);
  const rowOffset = (y: number) => (y + margin) * planeWidth + margin;
  for (let y = 0; y < height; y += 1) {
    const planeRow = rowOffset(y);
    for (let x = 0, pixel = y * width * 4; x < width; x += 1, pixel += 4) alpha[planeRow + x] = pixels[pixel + 3]!;
  }
  blurPlane(alpha, spare, planeWidth, planeHeight, widths);
  for (let channel = 0; channel < 3; channel += 1) {
    plane.fill(0);
    for (let y = 0; y < height; y += 1) {
      const planeRow = rowOffset(y);
      for (let x = 0, pixel = y * width * 4; x < width; x += 1, pixel += 4) {
        plane[planeRow + x] = (pixels[pixel + channel]! * pixels[pixel + 3]!) / 255;
      }
    }
    blurPlane(plane, spare, planeWidth, planeHeight, widths);
    for (let y = 0; y < height; y += 1) {
      const planeRow = rowOffset(y);
      for (let x = 0, pixel = y * width * 4; x < width; x += 1, pixel += 4) {
        const coverage = alpha[planeRow + x]!;
        pixels[pixel + channel] = coverage > 0 ? channelValue((plane[planeRow + x]! * 255) / coverage) : 0;
      }
    }
  }
  for (let y = 0; y < height; y += 1) {
    const planeRow = rowOffset(y);
    for (let x = 0, pixel = y * width * 4; x < width; x += 1, pixel += 4) pixels[pixel + 3] = channelValue(alpha[planeRow + x]!);
  }
}
