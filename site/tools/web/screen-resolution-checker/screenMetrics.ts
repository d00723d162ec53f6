// Screen and window metrics, computed from what the platform reports.

export interface ScreenReading {
  readonly screenWidth: number;
  readonly screenHeight: number;
  readonly innerWidth: number;
  readonly innerHeight: number;
  readonly devicePixelRatio?: number;
  readonly colorDepth: number;
  /** The screen orientation type, such as "landscape-primary", where the platform reports one. */
  readonly orientationType?: string;
}

export interface ScreenTile {
  readonly icon: string;
  readonly name: string;
  readonly value: string;
}

export function greatestCommonDivisor(a: number, b: number): number {
  let [x, y] = [Math.abs(a), Math.abs(b)];
  while (y !== 0) [x, y] = [y, x % y];
  return x;
}

export function aspectRatio(width: number, height: number): string {
  const divisor = greatestCommonDivisor(width, height) || 1;
  return `${width / divisor}:${height / divisor}`;
}

export function deviceType(innerWidth: number): "Mobile" | "Tablet" | "Desktop" {
  if (innerWidth < 768) return "Mobile";
  if (innerWidth < 1024) return "Tablet";
  return "Desktop";
}

export function orientationName(reading: Pick<ScreenReading, "orientationType" | "innerWidth" | "innerHeight">): string {
  if (reading.orientationType) {
    return reading.orientationType.replace("-", " ").replace(/\b\w/g, (letter) => letter.toUpperCase());
  }
  return reading.innerWidth > reading.innerHeight ? "Landscape" : "Portrait";
}

export function screenTiles(reading: ScreenReading): ScreenTile[] {
  const ratio = reading.devicePixelRatio || 1;
  return [
    { icon: "🖥️", name: "Screen Resolution", value: `${reading.screenWidth} × ${reading.screenHeight}` },
    { icon: "📐", name: "Viewport Size", value: `${reading.innerWidth} × ${reading.innerHeight}` },
    { icon: "🔍", name: "Device Pixel Ratio", value: `${ratio.toFixed(2)}x` },
    { icon: "🎨", name: "Color Depth", value: `${reading.colorDepth}-bit` },
    { icon: "🔄", name: "Orientation", value: orientationName(reading) },
    { icon: "📱", name: "Device Type", value: deviceType(reading.innerWidth) },
    {
      icon: "✨",
      name: "Effective Resolution",
      value: `${Math.round(reading.screenWidth * ratio)} × ${Math.round(reading.screenHeight * ratio)}`,
    },
    { icon: "📏", name: "Aspect Ratio", value: aspectRatio(reading.screenWidth, reading.screenHeight) },
  ];
}
