// WebVTT subtitles to SRT: cues renumbered from 1, times written with a comma and always with hours,
// tags and every block that is not a cue (header, comments, styles, regions) dropped.

export const SRT_FILE_NAME = "subtitles.srt";
export const SRT_MIME_TYPE = "text/plain;charset=utf-8";

export const VTT_SAMPLE = `WEBVTT

1
00:00:01.000 --> 00:00:04.000
Welcome to this video tutorial.

2
00:00:05.500 --> 00:00:09.000
Today we'll learn about subtitle formats.

3
00:00:10.000 --> 00:00:14.500
VTT and SRT are the most common formats.`;

const COMMENT_OR_STYLE_LINE = /^(?:NOTE|STYLE)(?:[ \t].*)?$/;
const BLOCK_BREAK = /\n\s*\n/;
const TIME_STAMP = /[\d:.]*\d[\d:.]*/;
const TAG = /<[^>]+>/g;

/** "01:02.500" → "00:01:02,500"; "1:02:03.004" → "1:02:03,004" (hours are kept as written). */
export function srtTime(vttTime: string): string {
  const withHours = vttTime.split(":").length === 2 ? `00:${vttTime}` : vttTime;
  return withHours.replace(".", ",");
}

/** The cue of one block as SRT lines after its number, or undefined when the block is no cue or has no text. */
function cueOfBlock(block: string): string | undefined {
  const lines = block.split("\n");
  const timeLineIndex = lines.findIndex((line) => line.includes("-->"));
  if (timeLineIndex === -1) return undefined;
  const timeLine = lines[timeLineIndex]!;
  const arrow = timeLine.indexOf("-->");
  const start = TIME_STAMP.exec(timeLine.slice(0, arrow))?.[0];
  const end = TIME_STAMP.exec(timeLine.slice(arrow + 3))?.[0];
  if (start === undefined || end === undefined) return undefined;
  const text = lines
    .slice(timeLineIndex + 1)
    .map((line) => line.replace(TAG, ""))
    .join("\n");
  if (text.trim() === "") return undefined;
  return `${srtTime(start)} --> ${srtTime(end)}\n${text}`;
}

/** The SRT text of a WebVTT text; undefined for a blank input. Always ends with a line feed. */
export function vttToSrt(vtt: string): string | undefined {
  let text = vtt.replace(/\r\n?/g, "\n").trim();
  if (text === "") return undefined;
  if (text.startsWith("WEBVTT")) {
    const lineEnd = text.indexOf("\n");
    text = lineEnd === -1 ? "" : text.slice(lineEnd + 1);
  }
  const cues = text
    .trim()
    .split(BLOCK_BREAK)
    .filter((block) => block.trim() !== "" && !COMMENT_OR_STYLE_LINE.test(block.split("\n", 1)[0]!))
    .map(cueOfBlock)
    .filter((cue) => cue !== undefined)
    .map((cue, index) => `${index + 1}\n${cue}`);
  return `${cues.join("\n\n")}\n`;
}
