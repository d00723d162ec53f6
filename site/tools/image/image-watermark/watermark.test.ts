import { describe, expect, it } from "vitest";
import { DEFAULT_SETTINGS, drawWatermark, opacityPercent, watermarkOrigin, watermarkedFileName, type WatermarkPosition } from "./watermark";

describe("text position", () => {
  it.each<[WatermarkPosition, number, number]>([
    ["bottom-right", 280, 280],
    ["bottom-left", 20, 280],
    ["top-right", 280, 68],
    ["top-left", 20, 68],
    ["center", 150, 174],
  ])("%s on 400 × 300, text 100 wide, size 48: (%d, %d)", (position, x, y) => {
    expect(watermarkOrigin(position, 400, 300, 100, 48)).toEqual({ x, y });
  });

  it("centres odd sizes without rounding", () => {
    expect(watermarkOrigin("center", 101, 51, 30, 12)).toEqual({ x: 35.5, y: 31.5 });
  });
});

describe("drawing", () => {
  it("draws the image, then the text once with its font, colour, opacity and shadow, then resets", () => {
    const calls: string[] = [];
    const context = {
      globalAlpha: 1,
      fillStyle: "",
      font: "",
      shadowColor: "",
      shadowBlur: 0,
      shadowOffsetX: 0,
      shadowOffsetY: 0,
      drawImage: () => calls.push("image"),
      measureText: (text: string) => ({ width: text.length * 10 }),
      fillText(text: string, x: number, y: number) {
        calls.push(
          `${text} at ${x},${y} ${this.font} ${this.fillStyle} alpha ${this.globalAlpha} shadow ${this.shadowColor} ${this.shadowBlur} ${this.shadowOffsetX},${this.shadowOffsetY}`,
        );
      },
    };
    drawWatermark(context as unknown as CanvasRenderingContext2D, {} as CanvasImageSource, 400, 300, {
      ...DEFAULT_SETTINGS,
      text: "Mine",
      colour: "#ff0000",
      position: "center",
    });
    expect(calls).toEqual(["image", "Mine at 180,174 bold 48px sans-serif #ff0000 alpha 0.5 shadow rgba(0,0,0,0.8) 4 2,2"]);
    expect(context.globalAlpha).toBe(1);
    expect(context.shadowBlur).toBe(0);
  });
});

it("shows the opacity as a whole percentage and names the download after the file", () => {
  expect([0.1, 0.30000000000000004, 0.5, 0.7000000000000001, 1].map(opacityPercent)).toEqual([10, 30, 50, 70, 100]);
  expect(watermarkedFileName("holiday.jpg")).toBe("watermarked_holiday.jpg");
});
