import type { Choice } from "../../../frame/widgets";

export type AudioFormat = "audio/webm" | "audio/ogg";

export const AUDIO_FORMATS: readonly Choice<AudioFormat>[] = [
  { value: "audio/webm", label: " WebM" },
  { value: "audio/ogg", label: " OGG" },
];

export const MICROPHONE_FAILURE = "Could not access microphone. Please allow microphone permission.";

/** The chosen format when the recorder can record it, else WebM. */
export function recordingMimeType(chosen: AudioFormat, canRecord: (mimeType: string) => boolean): AudioFormat {
  return canRecord(chosen) ? chosen : "audio/webm";
}

/** The file extension of a recording of this type: "ogg" or "webm". */
export function recordingExtension(mimeType: string): "ogg" | "webm" {
  return mimeType.startsWith("audio/ogg") ? "ogg" : "webm";
}

/** The analyser's transform size: 128 frequency bins of 0 to 255. */
export const FFT_SIZE = 256;
export const VISUALISER_WIDTH = 600;
export const VISUALISER_HEIGHT = 120;

export interface VisualiserBar {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
  readonly colour: string;
}

/**
 * One bar per frequency bin from the left, each 2.5 / 128 of the canvas wide (drawn a pixel narrower),
 * rising from the bottom to 85 % of the height at full magnitude, its hue from 200 (low bins) towards
 * 400 and brighter with the magnitude. Bins that would start beyond the right edge are left out.
 */
export function visualiserBars(magnitudes: ArrayLike<number>, width: number, height: number): VisualiserBar[] {
  const barWidth = (width / magnitudes.length) * 2.5;
  const bars: VisualiserBar[] = [];
  for (let bin = 0, x = 0; bin < magnitudes.length && x < width; bin += 1, x += barWidth) {
    const magnitude = magnitudes[bin]!;
    const barHeight = (magnitude / 255) * height * 0.85;
    const hue = (bin / magnitudes.length) * 200 + 200;
    const lightness = 50 + (magnitude / 255) * 20;
    bars.push({
      x,
      y: height - barHeight,
      width: barWidth - 1,
      height: barHeight,
      colour: `hsl(${hue}, 80%, ${lightness}%)`,
    });
  }
  return bars;
}

/** The canvas's fill: the page's secondary background colour, or a dark blue where the theme sets none. */
export function visualiserBackground(themeValue: string): string {
  return themeValue.trim() === "" ? "#1a1a2e" : themeValue.trim();
}
