import { leadingIntegerInRange, parseFloating } from "../../kits/numbers";

export interface GifSettingTexts {
  readonly start: string;
  readonly duration: string;
  readonly fps: string;
  readonly width: string;
}

export const DEFAULT_SETTING_TEXTS: GifSettingTexts = { start: "0", duration: "3", fps: "10", width: "480" };

export interface GifSettings {
  readonly start: number;
  readonly duration: number;
  readonly fps: number;
  readonly width: number;
}

/** The settings as the conversion reads them, each kept within its range. */
export function gifSettings(texts: GifSettingTexts): GifSettings {
  const duration = parseFloating(texts.duration);
  return {
    start: Math.max(0, parseFloating(texts.start) ?? 0),
    duration: Math.min(30, Math.max(0.5, duration === undefined || duration === 0 ? 3 : duration)),
    fps: leadingIntegerInRange(texts.fps, { fallback: 10, min: 1, max: 30 }),
    width: leadingIntegerInRange(texts.width, { fallback: 480, min: 100, max: 1920 }),
  };
}

/** The GIF's height for the chosen width, keeping the video's proportions (at least 1 pixel). */
export function gifHeight(videoWidth: number, videoHeight: number, width: number): number {
  return Math.max(1, Math.round((videoHeight * width) / videoWidth));
}

/**
 * The moments to grab: floor(duration × fps) frames, 1 / fps apart from the start, ending early at the
 * first moment past the video's end. (The product is rounded first: 2.3 × 10 is 22.999… in binary.)
 */
export function frameTimes(settings: GifSettings, videoDuration: number): number[] {
  const count = plannedFrameCount(settings);
  const times: number[] = [];
  for (let index = 0; index < count; index += 1) {
    const time = settings.start + index / settings.fps;
    if (time > videoDuration) break;
    times.push(time);
  }
  return times;
}

/** The planned frame count, floor(duration × fps), which the progress is measured against. */
export function plannedFrameCount(settings: GifSettings): number {
  return Math.floor(Math.round(settings.duration * settings.fps * 1e9) / 1e9);
}

/** Progress while grabbing frame `index` of `planned`: 0 to 80. */
export function extractionProgress(index: number, planned: number): number {
  return Math.round((index / planned) * 80);
}

/** Progress while encoding, from the encoder's share done (0 to 1): 80 to 100. */
export function encodingProgress(fraction: number): number {
  return 80 + Math.round(20 * fraction);
}

export function progressStage(progress: number): string {
  return progress < 80 ? "Extracting frames..." : "Encoding GIF...";
}

export function frameDelayMs(fps: number): number {
  return 1000 / fps;
}

export function videoDurationText(seconds: number): string {
  return `Video duration: ${Math.floor(seconds)}s`;
}

export function gifFileName(milliseconds: number): string {
  return `video-${milliseconds}.gif`;
}

export function gifFailureText(message: string): string {
  return `Failed to create GIF. ${message}`;
}
