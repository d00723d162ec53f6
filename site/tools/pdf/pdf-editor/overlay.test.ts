import { describe, expect, it } from "vitest";
import type { Edit } from "./edits";
import { drawOverlay } from "./overlay";

/** A drawing context that writes down each call, with the state in force when drawing. */
function recordingContext() {
  const calls: string[] = [];
  const context = {
    canvas: { width: 300, height: 200 },
    font: "",
    fillStyle: "",
    strokeStyle: "",
    lineWidth: 1,
    lineCap: "butt",
    lineJoin: "miter",
    globalAlpha: 1,
    textBaseline: "top",
    clearRect: (...args: number[]) => calls.push(`clear ${args.join(" ")}`),
    fillText(text: string, x: number, y: number) {
      calls.push(`text "${text}" ${x} ${y} ${this.font} ${this.fillStyle} ${this.textBaseline}`);
    },
    fillRect(x: number, y: number, width: number, height: number) {
      calls.push(`rect ${x} ${y} ${width} ${height} ${this.fillStyle} alpha ${this.globalAlpha}`);
    },
    beginPath: () => calls.push("begin"),
    moveTo: (x: number, y: number) => calls.push(`move ${x} ${y}`),
    lineTo: (x: number, y: number) => calls.push(`line ${x} ${y}`),
    stroke() {
      calls.push(`stroke ${this.strokeStyle} ${this.lineWidth} ${this.lineCap} ${this.lineJoin} alpha ${this.globalAlpha}`);
    },
  };
  return { context: context as unknown as CanvasRenderingContext2D, calls };
}

describe("drawOverlay", () => {
  it("clears, then draws the edits in list order with the opacity put back after each highlight", () => {
    const { context, calls } = recordingContext();
    const edits: Edit[] = [
      { kind: "highlight", page: 1, x: 10, y: 20, width: 30, height: 40, colour: "#FFFF00", opacity: 0.35 },
      { kind: "text", page: 1, x: 5, y: 50, text: "Hi", fontSize: 24, colour: "#ff0000" },
      { kind: "draw", page: 1, points: [{ x: 1, y: 2 }, { x: 3, y: 4 }, { x: 5, y: 6 }], colour: "#0000ff", lineWidth: 8 },
      { kind: "draw", page: 1, points: [{ x: 9, y: 9 }], colour: "#0000ff", lineWidth: 8 },
    ];
    drawOverlay(context, edits);
    expect(calls).toEqual([
      "clear 0 0 300 200",
      "rect 10 20 30 40 #FFFF00 alpha 0.35",
      'text "Hi" 5 50 24px Arial #ff0000 alphabetic',
      "begin",
      "move 1 2",
      "line 3 4",
      "line 5 6",
      "stroke #0000ff 8 round round alpha 1",
    ]);
  });

  it("draws the mark in progress over the edits", () => {
    const { context, calls } = recordingContext();
    drawOverlay(context, [], { kind: "highlight", rectangle: { x: 1, y: 2, width: 3, height: 4 }, opacity: 0.5 });
    drawOverlay(context, [], { kind: "stroke", points: [{ x: 0, y: 0 }, { x: 7, y: 7 }], colour: "#00ff00", lineWidth: 3 });
    expect(calls).toEqual([
      "clear 0 0 300 200",
      "rect 1 2 3 4 #FFFF00 alpha 0.5",
      "clear 0 0 300 200",
      "begin",
      "move 0 0",
      "line 7 7",
      "stroke #00ff00 3 round round alpha 1",
    ]);
  });
});
