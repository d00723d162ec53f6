export const DEFAULT_BLOCK_SIZE = 10;

/** The size of the small canvas the image is reduced to: one pixel per block, at least 1 × 1. */
export function reducedSize(width: number, height: number, blockSize: number): { width: number; height: number } {
  return { width: Math.max(1, Math.floor(width / blockSize)), height: Math.max(1, Math.floor(height / blockSize)) };
}
