// The browser-window frame drawn around a screenshot.

export interface MockupSettings {
  readonly background: string;
  /** Space around the window, 0 to 200 pixels. */
  readonly padding: number;
  /** The window's corner radius, 0 to 40 pixels. */
  readonly radius: number;
}

export const BACKGROUND_SWATCHES = [
  "#8b5cf6",
  "#3b82f6",
  "#10b981",
  "#f59e0b",
  "#ef4444",
  "#1f2937",
] as const;

export const INITIAL_SETTINGS: MockupSettings = {
  background: BACKGROUND_SWATCHES[0],
  padding: 40,
  radius: 12,
};

/** Height of the window's title bar above the screenshot. */
export const TITLE_BAR_HEIGHT = 40;

const TITLE_BAR_BUTTONS = [
  { x: 20, colour: "#ff5f56" },
  { x: 36, colour: "#ffbd2e" },
  { x: 52, colour: "#27c93f" },
] as const;

/** The mockup's size for a screenshot of `width` × `height`. */
export function mockupSize(
  width: number,
  height: number,
  padding: number,
): { width: number; height: number } {
  return {
    width: width + 2 * padding,
    height: height + TITLE_BAR_HEIGHT + 2 * padding,
  };
}

/** A rounded rectangle's outline; a radius beyond half a side is cut to it. */
function traceRoundedRectangle(
  context: CanvasRenderingContext2D,
  x: number,
  y: number,
  width: number,
  height: number,
  radius: number,
) {
  const r = Math.max(0, Math.min(radius, width / 2, height / 2));
  context.beginPath();
  context.moveTo(x + r, y);
  context.arcTo(x + width, y, x + width, y + height, r);
  context.arcTo(x + width, y + height, x, y + height, r);
  context.arcTo(x, y + height, x, y, r);
  context.arcTo(x, y, x + width, y, r);
  context.closePath();
}

/** Draws the mockup on a context whose canvas already has the mockup's size. */
export function drawMockup(
  context: CanvasRenderingContext2D,
  image: CanvasImageSource,
  width: number,
  height: number,
  { background, padding, radius }: MockupSettings,
): void {
  const size = mockupSize(width, height, padding);
  context.fillStyle = INITIAL_SETTINGS.background;
  context.fillStyle = background;
  context.fillRect(0, 0, size.width, size.height);

  context.save();
  context.shadowColor = "rgba(0,0,0,0.25)";
  context.shadowBlur = 30;
  context.shadowOffsetY = 15;
  context.fillStyle = "#ffffff";
  traceRoundedRectangle(
    context,
    padding,
    padding,
    width,
    height + TITLE_BAR_HEIGHT,
    radius,
  );
  context.fill();
  context.restore();

  for (const button of TITLE_BAR_BUTTONS) {
    context.beginPath();
    context.arc(padding + button.x, padding + 20, 5, 0, 2 * Math.PI);
    context.fillStyle = button.colour;
    context.fill();
  }

  context.save();
  context.beginPath();
  context.rect(padding, padding + TITLE_BAR_HEIGHT, width, height);
  context.clip();
  context.drawImage(image, padding, padding + TITLE_BAR_HEIGHT);
  context.restore();
}
