import { useRef, useState, type PointerEvent } from "react";
import { classNames } from "../../../frame/classNames";
import {
  CORNER_HANDLES,
  EDGE_HANDLES,
  displayScale,
  dragRectangle,
  sizeLabel,
  type CropHandle,
  type CropRectangle,
  type ImageSize,
} from "./cropRectangle";

interface CropAreaProps {
  readonly source: string;
  readonly image: ImageSize;
  readonly rectangle: CropRectangle;
  readonly ratio: number | undefined;
  readonly onRectangleChange: (rectangle: CropRectangle) => void;
}

interface Drag {
  readonly handle: CropHandle;
  readonly pointerId: number;
  readonly startX: number;
  readonly startY: number;
  readonly start: CropRectangle;
  /** Shown pixels per image pixel when the drag began. */
  readonly scale: number;
}

const percent = (part: number, whole: number) => `${(part / whole) * 100}%`;

/** The source image with the crop rectangle over it, moved and resized by its handles. */
export function CropArea({ source, image, rectangle, ratio, onRectangleChange }: CropAreaProps) {
  const areaRef = useRef<HTMLDivElement>(null);
  const imageRef = useRef<HTMLImageElement>(null);
  const [drag, setDrag] = useState<Drag>();
  const { x, y, w, h } = rectangle;
  const { width, height } = image;

  const startDrag = (handle: CropHandle) => (event: PointerEvent<HTMLElement>) => {
    if (event.button !== 0 || areaRef.current === null) return;
    event.preventDefault();
    event.stopPropagation();
    areaRef.current.setPointerCapture(event.pointerId);
    const shownWidth = imageRef.current?.getBoundingClientRect().width ?? 0;
    setDrag({
      handle,
      pointerId: event.pointerId,
      startX: event.clientX,
      startY: event.clientY,
      start: rectangle,
      scale: displayScale(shownWidth, width),
    });
  };

  const moveDrag = (event: PointerEvent<HTMLDivElement>) => {
    if (drag === undefined || event.pointerId !== drag.pointerId) return;
    const dx = (event.clientX - drag.startX) / drag.scale;
    const dy = (event.clientY - drag.startY) / drag.scale;
    onRectangleChange(dragRectangle(drag.handle, drag.start, dx, dy, ratio, image));
  };

  const endDrag = (event: PointerEvent<HTMLDivElement>) => {
    if (drag === undefined || event.pointerId !== drag.pointerId) return;
    if (event.currentTarget.hasPointerCapture(event.pointerId)) event.currentTarget.releasePointerCapture(event.pointerId);
    setDrag(undefined);
  };

  return (
    <div
      ref={areaRef}
      className={classNames("image-crop-area", drag !== undefined && "dragging")}
      onPointerMove={moveDrag}
      onPointerUp={endDrag}
      onPointerCancel={endDrag}
      onLostPointerCapture={endDrag}
    >
      <img ref={imageRef} className="image-crop-source" src={source} alt="Image to crop" draggable={false} />
      <div className="image-crop-mask" style={{ left: 0, top: 0, width: "100%", height: percent(y, height) }} />
      <div className="image-crop-mask" style={{ left: 0, top: percent(y + h, height), width: "100%", bottom: 0 }} />
      <div
        className="image-crop-mask"
        style={{ left: 0, top: percent(y, height), width: percent(x, width), height: percent(h, height) }}
      />
      <div
        className="image-crop-mask"
        style={{ left: percent(x + w, width), right: 0, top: percent(y, height), height: percent(h, height) }}
      />
      <div
        className="image-crop-box"
        data-crop-box=""
        style={{ left: percent(x, width), top: percent(y, height), width: percent(w, width), height: percent(h, height) }}
      >
        <div className="image-crop-grid" aria-hidden="true">
          <span className="image-crop-grid-line vertical" style={{ left: "33.333%" }} />
          <span className="image-crop-grid-line vertical" style={{ left: "66.667%" }} />
          <span className="image-crop-grid-line horizontal" style={{ top: "33.333%" }} />
          <span className="image-crop-grid-line horizontal" style={{ top: "66.667%" }} />
        </div>
        <div className="image-crop-move" data-handle="move" onPointerDown={startDrag("move")} />
        {EDGE_HANDLES.map((handle) => (
          <div
            key={handle}
            className={`image-crop-edge image-crop-edge-${handle}`}
            data-handle={handle}
            onPointerDown={startDrag(handle)}
          />
        ))}
        {CORNER_HANDLES.map((handle) => (
          <div
            key={handle}
            className={`image-crop-corner image-crop-corner-${handle}`}
            data-handle={handle}
            onPointerDown={startDrag(handle)}
          />
        ))}
        <div className="image-crop-size">{sizeLabel(rectangle)}</div>
      </div>
    </div>
  );
}
