/** The picker's canvas is at most this wide. */
const LARGEST_WIDTH = 700;

/** The canvas size for an image: scaled by 700 / W when wider than 700, whole pixels, at least 1. */
export function pickerCanvasSize(width: number, height: number): { width: number; height: number } {
  const factor = width > LARGEST_WIDTH ? LARGEST_WIDTH / width : 1;
  return { width: Math.max(1, Math.floor(width * factor)), height: Math.max(1, Math.floor(height * factor)) };
}

export interface ScreenBox {
  readonly left: number;
  readonly top: number;
  readonly width: number;
  readonly height: number;
}

/**
 * The canvas pixel under a click: the offset in the on-screen box scaled by canvas size / shown size,
 * rounded. A click on the right or bottom edge can land one pixel outside the canvas.
 */
export function canvasPoint(
  click: { readonly x: number; readonly y: number },
  box: ScreenBox,
  canvas: { readonly width: number; readonly height: number },
): { x: number; y: number } {
  return {
    x: Math.round((click.x - box.left) * (canvas.width / box.width)),
    y: Math.round((click.y - box.top) * (canvas.height / box.height)),
  };
}
