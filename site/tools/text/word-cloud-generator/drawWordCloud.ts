import type { MeasureText, WordCloudPlan } from "./wordCloudGenerator";

/** Measures text as the canvas will draw it. */
export function canvasTextMeasurer(context: CanvasRenderingContext2D): MeasureText {
  return (text, font) => {
    context.font = font;
    return context.measureText(text).width;
  };
}

/** Draws a planned word cloud over the whole canvas, replacing what it held. */
export function drawWordCloud(context: CanvasRenderingContext2D, plan: WordCloudPlan): void {
  context.clearRect(0, 0, plan.width, plan.height);
  if (plan.backgroundFill !== undefined) {
    context.fillStyle = plan.backgroundFill;
    context.fillRect(0, 0, plan.width, plan.height);
  }
  context.textBaseline = "top";
  context.textAlign = "left";
  for (const word of plan.words) {
    context.font = word.font;
    context.fillStyle = word.color;
    context.fillText(word.text, word.textX, word.textY);
  }
}
