export const DEFAULT_ANGLE = 90;

/** The canvas that holds the image turned by `angle` degrees: floor(W·|cos θ| + H·|sin θ|) by floor(W·|sin θ| + H·|cos θ|). */
export function rotatedSize(width: number, height: number, angle: number): { width: number; height: number } {
  const radians = (angle * Math.PI) / 180;
  const sine = Math.abs(Math.sin(radians));
  const cosine = Math.abs(Math.cos(radians));
  return { width: Math.floor(width * cosine + height * sine), height: Math.floor(width * sine + height * cosine) };
}
