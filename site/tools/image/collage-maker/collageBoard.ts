// The interactive collage board: the canvas object model library on one 800 × 800 canvas, with the
// few operations the page offers. The library is loaded when the board is made.
import type { Canvas } from "fabric";
import type { RandomSource } from "../../kits/random";
import { BOARD_SIZE, HANDLE_COLOUR, HANDLE_SIZE, initialPlacement } from "./collageLayout";

export interface CollageBoard {
  /** Adds the picture at `url` on top and selects it; rejects when it cannot be loaded. */
  addImage(url: string): Promise<void>;
  setBackground(colour: string): void;
  removeSelected(): void;
  clearAll(background: string): void;
  /** The board as a PNG data URL at its own size, without selection handles. */
  exportPng(): string;
  dispose(): Promise<void>;
}

export async function createCollageBoard(
  element: HTMLCanvasElement,
  background: string,
  random: RandomSource = Math.random,
): Promise<CollageBoard> {
  const { Canvas: FabricCanvas, FabricImage } = await import("fabric");
  const canvas: Canvas = new FabricCanvas(element, {
    width: BOARD_SIZE,
    height: BOARD_SIZE,
    backgroundColor: background,
    preserveObjectStacking: true,
  });

  return {
    async addImage(url) {
      const image = await FabricImage.fromURL(url);
      if (image.width === 0 || image.height === 0) throw new Error("The picture has no pixels.");
      const { scale, left, top } = initialPlacement(image.width, [random(), random()]);
      image.set({
        originX: "left",
        originY: "top",
        left,
        top,
        scaleX: scale,
        scaleY: scale,
        borderColor: HANDLE_COLOUR,
        cornerColor: HANDLE_COLOUR,
        cornerSize: HANDLE_SIZE,
        transparentCorners: false,
      });
      image.setCoords();
      canvas.add(image);
      canvas.setActiveObject(image);
      canvas.requestRenderAll();
    },
    setBackground(colour) {
      canvas.backgroundColor = colour;
      canvas.requestRenderAll();
    },
    removeSelected() {
      const selected = canvas.getActiveObjects();
      canvas.discardActiveObject();
      canvas.remove(...selected);
      canvas.requestRenderAll();
    },
    clearAll(colour) {
      canvas.clear();
      canvas.backgroundColor = colour;
      canvas.requestRenderAll();
    },
    exportPng() {
      canvas.discardActiveObject();
      canvas.renderAll();
      return canvas.toDataURL({ format: "png", quality: 1, multiplier: 1 });
    },
    async dispose() {
      await canvas.dispose();
    },
  };
}
