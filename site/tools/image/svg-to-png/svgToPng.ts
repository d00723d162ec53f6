export const SCALE_RANGE = { min: 1, max: 10, initial: 2 } as const;

/** The source name with its first ".svg" taken out, then "_converted.png". */
export function pngFileName(sourceName: string): string {
  return `${sourceName.replace(".svg", "")}_converted.png`;
}

/** The canvas for the vector at `scale` times its own size. */
export function scaledSize(width: number, height: number, scale: number): { width: number; height: number } {
  return {
    width: Math.round(width * scale),
    height: Math.round(height * scale),
  };
}
