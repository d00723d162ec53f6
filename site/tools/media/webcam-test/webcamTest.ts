import type { SelectOption } from "../../../frame/widgets";

export const CAMERA_FAILURE = "Could not access camera. Please allow camera permission.";
export const DEVICE_LIST_FAILURE = "Could not enumerate devices";
/** Choosing another camera while one is on restarts it after this pause. */
export const CAMERA_SWITCH_DELAY_MS = 100;

export interface Camera {
  readonly deviceId: string;
  readonly label: string;
}

/** The video inputs among the media devices, in the order listed. */
export function videoInputs(devices: readonly Pick<MediaDeviceInfo, "kind" | "deviceId" | "label">[]): Camera[] {
  return devices
    .filter((device) => device.kind === "videoinput")
    .map((device) => ({ deviceId: device.deviceId, label: device.label }));
}

/** The cameras by label, or "Camera {n}" counting from 1 where the label is hidden (before permission). */
export function cameraOptions(cameras: readonly Camera[]): SelectOption<string>[] {
  return cameras.map((camera, index) => ({ value: camera.deviceId, label: camera.label || `Camera ${index + 1}` }));
}

/** The chosen camera exactly when one is chosen, else any camera. */
export function cameraConstraints(deviceId: string): MediaStreamConstraints {
  return { video: deviceId === "" ? true : { deviceId: { exact: deviceId } } };
}

/** "{width} × {height}", or "" when the track does not say. */
export function resolutionText(settings: { width?: number; height?: number } | undefined): string {
  return settings?.width && settings.height ? `${settings.width} × ${settings.height}` : "";
}

/** The minimal drawing surface a snapshot needs (a canvas's 2D context, or a stand-in in tests). */
export interface SnapshotSurface {
  translate(x: number, y: number): void;
  scale(x: number, y: number): void;
  drawImage(image: CanvasImageSource, x: number, y: number, width: number, height: number): void;
}

/**
 * Draws the frame at its own size; with mirror on it is flipped left-right first, so the snapshot
 * matches the mirrored view rather than the camera's own orientation.
 */
export function drawSnapshot(
  surface: SnapshotSurface,
  frame: CanvasImageSource,
  width: number,
  height: number,
  mirror: boolean,
): void {
  if (mirror) {
    surface.translate(width, 0);
    surface.scale(-1, 1);
  }
  surface.drawImage(frame, 0, 0, width, height);
}

/** "webcam-{ms}.png". */
export function snapshotFileName(milliseconds: number): string {
  return `webcam-${milliseconds}.png`;
}
