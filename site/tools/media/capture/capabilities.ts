// What the window offers for capture, recording and sound, read once the page is shown. Each page says
// in plain words what is missing instead of failing when the user presses Start.

export interface CaptureEnvironment {
  readonly getUserMedia: boolean;
  readonly getDisplayMedia: boolean;
  readonly enumerateDevices: boolean;
  /** Whether the recorder exists and can record this type. */
  readonly canRecord: (mimeType: string) => boolean;
  readonly audioContext: boolean;
}

interface RecorderClass {
  isTypeSupported?: (mimeType: string) => boolean;
}

interface WindowLike {
  readonly navigator?: { readonly mediaDevices?: Partial<MediaDevices> };
  readonly MediaRecorder?: RecorderClass;
  readonly AudioContext?: unknown;
}

/** The capabilities of the given window (the page's own by default). */
export function captureEnvironment(scope: WindowLike = globalThis as WindowLike): CaptureEnvironment {
  const devices = scope.navigator?.mediaDevices;
  const recorder = scope.MediaRecorder;
  return {
    getUserMedia: typeof devices?.getUserMedia === "function",
    getDisplayMedia: typeof devices?.getDisplayMedia === "function",
    enumerateDevices: typeof devices?.enumerateDevices === "function",
    canRecord: (mimeType) => {
      if (typeof (recorder as unknown) !== "function") return false;
      try {
        const check = recorder!.isTypeSupported;
        return typeof check !== "function" || check.call(recorder, mimeType);
      } catch {
        return false;
      }
    },
    audioContext: typeof scope.AudioContext === "function",
  };
}

export const SCREEN_MIME_TYPE = "video/webm;codecs=vp9";

export const NO_SCREEN_CAPTURE = "Screen capture is not available in this window.";
export const NO_VIDEO_RECORDING = "WebM video recording is not available in this window.";
export const NO_MICROPHONE_CAPTURE = "Microphone capture is not available in this window.";
export const NO_AUDIO_RECORDING = "Audio recording is not available in this window.";
export const NO_VISUALISER = "The live visualizer is not available in this window.";
export const NO_CAMERA_CAPTURE = "Camera access is not available in this window.";

/** Why the screen cannot be recorded here, or undefined when it can be tried. */
export function screenRecordingGap(environment: CaptureEnvironment): string | undefined {
  if (!environment.getDisplayMedia) return NO_SCREEN_CAPTURE;
  if (!environment.canRecord(SCREEN_MIME_TYPE)) return NO_VIDEO_RECORDING;
  return undefined;
}

/** Why the microphone cannot be recorded here, or undefined when it can be tried. */
export function audioRecordingGap(environment: CaptureEnvironment): string | undefined {
  if (!environment.getUserMedia) return NO_MICROPHONE_CAPTURE;
  if (!environment.canRecord("audio/webm") && !environment.canRecord("audio/ogg")) return NO_AUDIO_RECORDING;
  return undefined;
}
