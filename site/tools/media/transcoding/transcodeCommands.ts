import { shortestNumberText } from "../../kits/numbers";

// The FFmpeg command of each transcoding page: the name its input is written under, the arguments,
// and the output it reads back with the type the result is given.

export interface TranscodeCommand {
  readonly inputName: string;
  readonly args: readonly string[];
  readonly outputName: string;
  readonly outputType: string;
}

/** A length computed from two typed times, without the float noise of the subtraction (7.3 − 2.1). */
function cleanSeconds(seconds: number): number {
  return Math.round(seconds * 1e6) / 1e6;
}

const seconds = (value: number) => shortestNumberText(cleanSeconds(value));

/** Cuts `length` seconds from `start`, copying the streams as they are. */
export function trimCommand(start: number, length: number): TranscodeCommand {
  return {
    inputName: "input.mp4",
    args: ["-ss", seconds(start), "-t", seconds(length), "-i", "input.mp4", "-c", "copy", "output.mp4"],
    outputName: "output.mp4",
    outputType: "video/mp4",
  };
}

export interface CropRegion {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

/** The even size the encoder is given: 2 × floor(v / 2). */
export function evenSize(value: number): number {
  return 2 * Math.floor(value / 2);
}

/** Re-encodes the picture cropped to the region (its size made even) and copies the audio. */
export function cropCommand({ x, y, width, height }: CropRegion): TranscodeCommand {
  const filter = `crop=${evenSize(width)}:${evenSize(height)}:${x}:${y}`;
  return {
    inputName: "input.mp4",
    args: ["-i", "input.mp4", "-vf", filter, "-c:a", "copy", "-y", "output.mp4"],
    outputName: "output.mp4",
    outputType: "video/mp4",
  };
}

/** Looped: the endlessly repeated GIF is cut at 10 seconds. Either way the frame size is made even. */
export function gifToMp4Command(loop: boolean): TranscodeCommand {
  const input = loop ? ["-stream_loop", "-1", "-t", "10", "-i", "input.gif"] : ["-i", "input.gif"];
  return {
    inputName: "input.gif",
    args: [...input, "-movflags", "+faststart", "-pix_fmt", "yuv420p", "-vf", "scale=trunc(iw/2)*2:trunc(ih/2)*2", "output.mp4"],
    outputName: "output.mp4",
    outputType: "video/mp4",
  };
}

export function movToMp4Command(): TranscodeCommand {
  return {
    inputName: "input.mov",
    args: ["-i", "input.mov", "-c:v", "libx264", "-c:a", "aac", "-movflags", "+faststart", "output.mp4"],
    outputName: "output.mp4",
    outputType: "video/mp4",
  };
}

/** `quality` is LAME's VBR level: 0 best, 9 smallest. */
export function mp4ToMp3Command(quality: number): TranscodeCommand {
  return {
    inputName: "input.mp4",
    args: ["-i", "input.mp4", "-vn", "-acodec", "libmp3lame", "-q:a", shortestNumberText(quality), "output.mp3"],
    outputName: "output.mp3",
    outputType: "audio/mpeg",
  };
}

const SAFE_EXTENSION = /^[a-z0-9]{1,8}$/;

/**
 * The extension the input is written under inside the engine: the file name's last dot-separated part
 * in lower case, kept only when it is 1 to 8 letters or digits (the name becomes a path and an
 * argument), else "mp4". FFmpeg recognises the content itself.
 */
export function inputExtension(fileName: string): string {
  const dot = fileName.lastIndexOf(".");
  const extension = dot < 0 ? "" : fileName.slice(dot + 1).toLowerCase();
  return SAFE_EXTENSION.test(extension) ? extension : "mp4";
}

export function videoToMp3Command(fileName: string, bitrateKbps: number): TranscodeCommand {
  const inputName = `input.${inputExtension(fileName)}`;
  return {
    inputName,
    args: ["-i", inputName, "-vn", "-acodec", "libmp3lame", "-b:a", `${shortestNumberText(bitrateKbps)}k`, "output.mp3"],
    outputName: "output.mp3",
    outputType: "audio/mpeg",
  };
}

/** `quality` is Vorbis's 0 (smallest) to 10 (best). */
export function mp3ToOggCommand(quality: number): TranscodeCommand {
  return {
    inputName: "input.mp3",
    args: ["-i", "input.mp3", "-c:a", "libvorbis", "-q:a", shortestNumberText(quality), "output.ogg"],
    outputName: "output.ogg",
    outputType: "audio/ogg",
  };
}
