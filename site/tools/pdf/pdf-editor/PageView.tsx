import { useEffect, useRef, useState, type PointerEvent } from "react";
import type { PdfReading } from "../pdfReader";
import { highlightFromDrag, pointerPosition, rectangleBetween, RENDER_SCALE, strokeEdit, type Edit, type EditorTool, type Point, type ToolSettings } from "./edits";
import { drawOverlay, type Preview } from "./overlay";

interface PageViewProps {
  readonly reading: PdfReading;
  readonly page: number;
  /** The edits of this page, in list order. */
  readonly pageEdits: readonly Edit[];
  readonly tool: EditorTool | undefined;
  readonly settings: ToolSettings;
  readonly onAddEdit: (edit: Edit) => void;
  readonly onRenderError: (error: unknown) => void;
}

const CURSORS: Record<EditorTool, string> = { text: "text", draw: "crosshair", highlight: "crosshair" };

/** The page rendering with the transparent layer on which the marks are placed. */
export function PageView({ reading, page, pageEdits, tool, settings, onAddEdit, onRenderError }: PageViewProps) {
  const pageCanvas = useRef<HTMLCanvasElement>(null);
  const overlayCanvas = useRef<HTMLCanvasElement>(null);
  // The page whose rendering the canvases hold; the overlay is drawn once it is there.
  const [renderedPage, setRenderedPage] = useState<number>();
  const stroke = useRef<Point[] | undefined>(undefined);
  const highlightStart = useRef<Point | undefined>(undefined);

  useEffect(() => {
    let current = true;
    // Each page renders into a canvas of its own, so a quick page change never shares one between renders.
    reading.renderPage(page, RENDER_SCALE).then(
      (rendered) => {
        const shown = pageCanvas.current;
        const overlay = overlayCanvas.current;
        if (!current || shown === null || overlay === null) return;
        shown.width = overlay.width = rendered.width;
        shown.height = overlay.height = rendered.height;
        shown.getContext("2d")?.drawImage(rendered, 0, 0);
        setRenderedPage(page);
      },
      (error: unknown) => current && onRenderError(error),
    );
    return () => {
      current = false;
    };
  }, [reading, page, onRenderError]);

  const redraw = (preview?: Preview) => {
    const context = overlayCanvas.current?.getContext("2d");
    if (context) drawOverlay(context, renderedPage === page ? pageEdits : [], preview);
  };

  useEffect(redraw);

  const positionOf = (event: PointerEvent<HTMLCanvasElement>): Point => {
    const overlay = event.currentTarget;
    return pointerPosition({ x: event.clientX, y: event.clientY }, overlay.getBoundingClientRect(), overlay);
  };

  const endStroke = () => {
    const points = stroke.current;
    stroke.current = undefined;
    const edit = points && strokeEdit(page, points, settings.colour, settings.lineWidth);
    if (edit) onAddEdit(edit);
  };

  const onPointerDown = (event: PointerEvent<HTMLCanvasElement>) => {
    if (tool === undefined || event.button !== 0 || renderedPage !== page) return;
    const point = positionOf(event);
    if (tool === "text") {
      onAddEdit({ kind: "text", page, ...point, text: settings.text, fontSize: settings.fontSize, colour: settings.colour });
    } else if (tool === "draw") {
      stroke.current = [point];
    } else {
      highlightStart.current = point;
    }
  };

  const onPointerMove = (event: PointerEvent<HTMLCanvasElement>) => {
    if (tool === "draw" && stroke.current) {
      stroke.current.push(positionOf(event));
      redraw({ kind: "stroke", points: stroke.current, colour: settings.colour, lineWidth: settings.lineWidth });
    } else if (tool === "highlight" && highlightStart.current) {
      redraw({ kind: "highlight", rectangle: rectangleBetween(highlightStart.current, positionOf(event)), opacity: settings.opacity });
    }
  };

  const onPointerUp = (event: PointerEvent<HTMLCanvasElement>) => {
    if (tool === "draw") endStroke();
    const start = highlightStart.current;
    highlightStart.current = undefined;
    if (tool === "highlight" && start) {
      const edit = highlightFromDrag(page, start, positionOf(event), settings.opacity);
      if (edit) onAddEdit(edit);
      else redraw();
    }
  };

  const onPointerLeave = () => {
    if (stroke.current) endStroke();
    if (highlightStart.current) {
      highlightStart.current = undefined;
      redraw();
    }
  };

  // A mark in progress is dropped when the tool or the page changes under it.
  useEffect(() => {
    stroke.current = undefined;
    highlightStart.current = undefined;
  }, [tool, page]);

  return (
    <div className="pdf-editor-page">
      <canvas ref={pageCanvas} className="pdf-editor-page-canvas" />
      <canvas
        ref={overlayCanvas}
        className="pdf-editor-overlay"
        data-tool={tool ?? "none"}
        style={{ cursor: tool ? CURSORS[tool] : "default", touchAction: tool ? "none" : "auto" }}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={onPointerUp}
        onPointerLeave={onPointerLeave}
      />
    </div>
  );
}
