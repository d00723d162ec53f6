import { useState } from "react";
import { ChoiceGroup, ToolSection, type Choice } from "../../../frame/widgets";
import { ImageProcessingPanel, type ProcessImage } from "../ImageProcessingPanel";

type Direction = "horizontal" | "vertical" | "both";

const DIRECTIONS: readonly Choice<Direction>[] = [
  { value: "horizontal", label: "Horizontal" },
  { value: "vertical", label: "Vertical" },
  { value: "both", label: "Both" },
];

function flip(direction: Direction): ProcessImage {
  return (canvas, context, image) => {
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.save();
    if (direction !== "vertical") {
      context.translate(canvas.width, 0);
      context.scale(-1, 1);
    }
    if (direction !== "horizontal") {
      context.translate(0, canvas.height);
      context.scale(1, -1);
    }
    context.drawImage(image, 0, 0);
    context.restore();
  };
}

export default function FlipImage() {
  const [direction, setDirection] = useState<Direction>("horizontal");
  return (
    <ImageProcessingPanel
      process={flip(direction)}
      options={
        <ToolSection label="Direction">
          <ChoiceGroup label="Direction" options={DIRECTIONS} value={direction} onValueChange={setDirection} />
        </ToolSection>
      }
    />
  );
}
