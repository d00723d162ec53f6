import { useRef, useState } from "react";
import { downloadFile, PrimaryButton, SecondaryButton, TextInputSection, ToolSection } from "../../../frame/widgets";
import { canvasTextMeasurer, drawWordCloud } from "./drawWordCloud";
import { planWordCloud } from "./wordCloudGenerator";
import { defaultWordCloudOptions, imageSize, wordCloudTexts, type Background } from "./wordCloudOptions";
import { WordCloudOptionsSection } from "./WordCloudOptionsSection";

const backdropClasses: Readonly<Record<Background, string>> = {
  White: "backdrop-white",
  Black: "backdrop-black",
  Transparent: "backdrop-checkerboard",
};

export default function WordCloudGenerator() {
  const [text, setText] = useState("");
  const [options, setOptions] = useState(defaultWordCloudOptions);
  // The background of the image drawn last; none has been drawn while undefined.
  const [drawnBackground, setDrawnBackground] = useState<Background>();
  // Offered once a generation has counted a word, and from then on.
  const [downloadOffered, setDownloadOffered] = useState(false);
  const canvas = useRef<HTMLCanvasElement>(null);

  const generate = () => {
    const context = canvas.current?.getContext("2d");
    if (!context) return;
    const plan = planWordCloud(text, options, canvasTextMeasurer(context));
    drawWordCloud(context, plan);
    setDrawnBackground(options.background);
    if (plan.counted) setDownloadOffered(true);
  };

  const download = () =>
    canvas.current?.toBlob((image) => {
      if (image) downloadFile(image, wordCloudTexts.downloadFileName);
    }, "image/png");

  return (
    <div className="text-tool">
      <TextInputSection
        label={wordCloudTexts.inputHeading}
        rows={wordCloudTexts.inputRows}
        placeholder={wordCloudTexts.placeholder}
        value={text}
        onValueChange={setText}
      />
      <WordCloudOptionsSection options={options} onOptionsChange={setOptions} />
      <PrimaryButton disabled={text.trim() === ""} onClick={generate}>
        {wordCloudTexts.generateLabel}
      </PrimaryButton>
      <ToolSection label={wordCloudTexts.previewHeading}>
        <div className={`word-cloud-preview ${backdropClasses[drawnBackground ?? options.background]}`}>
          <canvas ref={canvas} width={imageSize.width} height={imageSize.height} role="img" aria-label="Word cloud" />
        </div>
        {downloadOffered && (
          <SecondaryButton small={false} className="word-cloud-download" onClick={download}>
            {wordCloudTexts.downloadLabel}
          </SecondaryButton>
        )}
      </ToolSection>
    </div>
  );
}
