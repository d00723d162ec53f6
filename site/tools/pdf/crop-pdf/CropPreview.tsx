import { useCallback, type CSSProperties, type ReactNode } from "react";
import { ToolSection } from "../../../frame/widgets";
import type { CropMargins } from "./cropPdf";

interface CropPreviewProps {
  /** The first page drawn at scale 1, once rendered; null when it could not be drawn. */
  readonly canvas: HTMLCanvasElement | null | undefined;
  readonly page: { readonly width: number; readonly height: number };
  readonly margins: CropMargins;
  /** Shown under the picture (the cropped size). */
  readonly children?: ReactNode;
}

const percent = (part: number, whole: number) => `${Math.min(100, (part / whole) * 100)}%`;

/** The first page with a translucent band over each margin above 0. */
export function CropPreview({ canvas, page, margins, children }: CropPreviewProps) {
  const holder = useCallback((element: HTMLDivElement | null) => {
    if (element !== null && canvas) element.replaceChildren(canvas);
  }, [canvas]);

  if (!canvas) {
    return (
      <ToolSection label="Preview">
        <p className="pdf-layout-note">{canvas === null ? "The first page could not be drawn." : "Loading preview..."}</p>
        {children}
      </ToolSection>
    );
  }
  const { top, right, bottom, left } = margins;
  const middle = { top: percent(top, page.height), height: percent(Math.max(0, page.height - top - bottom), page.height) };
  return (
    <ToolSection label="Preview (First Page)">
      <div className="pdf-layout-preview">
        <div ref={holder} className="pdf-layout-preview-page" />
        {top > 0 && <Band side="top" style={{ height: percent(top, page.height) }} />}
        {bottom > 0 && <Band side="bottom" style={{ height: percent(bottom, page.height) }} />}
        {left > 0 && <Band side="left" style={{ ...middle, width: percent(left, page.width) }} />}
        {right > 0 && <Band side="right" style={{ ...middle, width: percent(right, page.width) }} />}
      </div>
      {children}
    </ToolSection>
  );
}

function Band({ side, style }: { readonly side: keyof CropMargins; readonly style: CSSProperties }) {
  return <div className={`pdf-layout-band pdf-layout-band-${side}`} style={style} />;
}
