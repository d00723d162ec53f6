import { HIGHLIGHT_COLOUR, type Edit, type Point, type Rectangle } from "./edits";

/** What is being drawn or marked while the mouse is down, shown over the page's edits. */
export type Preview =
  | { readonly kind: "stroke"; readonly points: readonly Point[]; readonly colour: string; readonly lineWidth: number }
  | { readonly kind: "highlight"; readonly rectangle: Rectangle; readonly opacity: number };

type OverlayContext = Pick<
  CanvasRenderingContext2D,
  | "clearRect"
  | "canvas"
  | "font"
  | "fillStyle"
  | "strokeStyle"
  | "lineWidth"
  | "lineCap"
  | "lineJoin"
  | "globalAlpha"
  | "textBaseline"
  | "fillText"
  | "fillRect"
  | "beginPath"
  | "moveTo"
  | "lineTo"
  | "stroke"
>;

function strokePath(context: OverlayContext, points: readonly Point[], colour: string, lineWidth: number): void {
  if (points.length < 2) return;
  context.beginPath();
  context.moveTo(points[0]!.x, points[0]!.y);
  for (const point of points.slice(1)) context.lineTo(point.x, point.y);
  context.strokeStyle = colour;
  context.lineWidth = lineWidth;
  context.lineCap = "round";
  context.lineJoin = "round";
  context.stroke();
}

function fillHighlight(context: OverlayContext, rectangle: Rectangle, colour: string, opacity: number): void {
  context.globalAlpha = opacity;
  context.fillStyle = colour;
  context.fillRect(rectangle.x, rectangle.y, rectangle.width, rectangle.height);
  context.globalAlpha = 1;
}

/** Clears the overlay and draws the page's edits in list order, then the mark in progress. */
export function drawOverlay(context: OverlayContext, pageEdits: readonly Edit[], preview?: Preview): void {
  context.clearRect(0, 0, context.canvas.width, context.canvas.height);
  for (const edit of pageEdits) {
    switch (edit.kind) {
      case "text":
        context.font = `${edit.fontSize}px Arial`;
        context.fillStyle = edit.colour;
        context.textBaseline = "alphabetic";
        context.fillText(edit.text, edit.x, edit.y);
        break;
      case "draw":
        strokePath(context, edit.points, edit.colour, edit.lineWidth);
        break;
      case "highlight":
        fillHighlight(context, edit, edit.colour, edit.opacity);
        break;
    }
  }
  if (preview?.kind === "stroke") strokePath(context, preview.points, preview.colour, preview.lineWidth);
  if (preview?.kind === "highlight") fillHighlight(context, preview.rectangle, HIGHLIGHT_COLOUR, preview.opacity);
}
