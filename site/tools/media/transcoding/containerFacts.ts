// The duration and picture size written in an MP4 or MOV file's header (its "moov" box). The page's
// player gives them for the formats the web view can decode; this reads them for the others, such as
// H.264 in a web view built without that decoder, so the trim and crop settings still know the clip.

export interface MediaFacts {
  /** Seconds; undefined when unknown. */
  readonly duration?: number;
  readonly width?: number;
  readonly height?: number;
}

interface Box {
  readonly type: string;
  /** Where the box's content starts and ends, in the bytes it was found in. */
  readonly start: number;
  readonly end: number;
}

const CONTAINER_BOXES = new Set(["moov", "trak"]);
/** A header beyond this is not read: it would be a broken or hostile file. */
const MOST_HEADER_BYTES = 64 * 1024 * 1024;
const HEADER_PROBE = 16;

/** The facts in the file's header, or an empty record when it has none that can be read. */
export async function readContainerFacts(file: Blob): Promise<MediaFacts> {
  const moov = await findTopLevelBox(file, "moov");
  if (moov === undefined || moov.end - moov.start > MOST_HEADER_BYTES) return {};
  const bytes = new DataView(await file.slice(moov.start, moov.end).arrayBuffer());
  return factsOfMovieBox(bytes);
}

async function findTopLevelBox(file: Blob, type: string): Promise<Box | undefined> {
  let offset = 0;
  while (offset + 8 <= file.size) {
    const header = new DataView(await file.slice(offset, offset + HEADER_PROBE).arrayBuffer());
    const box = boxAt(header, 0, file.size - offset);
    if (box === undefined) return undefined;
    if (box.type === type) return { type, start: offset + box.start, end: offset + box.end };
    offset += box.end;
  }
  return undefined;
}

/** The box whose header starts at `offset`, or undefined when the header is broken. */
function boxAt(view: DataView, offset: number, available: number): Box | undefined {
  if (offset + 8 > view.byteLength) return undefined;
  let size = view.getUint32(offset);
  const type = String.fromCharCode(...Array.from({ length: 4 }, (_, index) => view.getUint8(offset + 4 + index)));
  let headerSize = 8;
  if (size === 1) {
    if (offset + 16 > view.byteLength) return undefined;
    size = Number(view.getBigUint64(offset + 8));
    headerSize = 16;
  } else if (size === 0) {
    size = available;
  }
  if (size < headerSize || size > available) return undefined;
  return { type, start: offset + headerSize, end: offset + size };
}

/** Reads the facts from a "moov" box's content, given as a view of its own. */
export function factsOfMovieBox(view: DataView): MediaFacts {
  let duration: number | undefined;
  let width: number | undefined;
  let height: number | undefined;
  const visit = (start: number, end: number) => {
    let offset = start;
    while (offset + 8 <= end) {
      const box = boxAt(view, offset, end - offset);
      if (box === undefined) return;
      if (box.type === "mvhd") duration = movieDuration(view, box);
      else if (box.type === "tkhd" && width === undefined) {
        const size = trackPictureSize(view, box);
        if (size !== undefined) [width, height] = size;
      } else if (CONTAINER_BOXES.has(box.type)) visit(box.start, box.end);
      offset = box.end;
    }
  };
  visit(0, view.byteLength);
  return { duration, width, height };
}

function movieDuration(view: DataView, box: Box): number | undefined {
  const version = view.getUint8(box.start);
  const at = box.start + (version === 1 ? 20 : 12);
  if (at + (version === 1 ? 12 : 8) > box.end) return undefined;
  const timescale = view.getUint32(at);
  const units = version === 1 ? Number(view.getBigUint64(at + 4)) : view.getUint32(at + 4);
  const seconds = units / timescale;
  return timescale > 0 && units > 0 && Number.isFinite(seconds) ? seconds : undefined;
}

/** A track's picture size (16.16 fixed point); undefined for tracks without a picture, such as audio. */
function trackPictureSize(view: DataView, box: Box): [number, number] | undefined {
  const version = view.getUint8(box.start);
  const at = box.start + (version === 1 ? 88 : 76);
  if (at + 8 > box.end) return undefined;
  const width = Math.round(view.getUint32(at) / 65536);
  const height = Math.round(view.getUint32(at + 4) / 65536);
  return width > 0 && height > 0 ? [width, height] : undefined;
}
