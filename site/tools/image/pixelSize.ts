/** A width and a height in whole pixels. */
export interface PixelSize {
  readonly width: number;
  readonly height: number;
}
