import { useState } from "react";
import { ChoiceGroup, ToolSection } from "../../../frame/widgets";
import { ConversionPage } from "../transcoding/ConversionPage";
import { gifToMp4Command } from "../transcoding/transcodeCommands";
import { fileSizeText } from "../transcoding/transcodeTexts";
import { InfoLine } from "../transcoding/TranscodeSections";
import { useTranscodePage } from "../transcoding/useTranscodePage";

type LoopOption = "0" | "1";

const LOOP_OPTIONS = [
  { value: "0", label: "Loop (repeat up to 10 seconds)" },
  { value: "1", label: "Play once (single pass)" },
] as const;

export default function GifToMp4() {
  const page = useTranscodePage();
  const [loop, setLoop] = useState<LoopOption>("0");
  return (
    <ConversionPage
      page={page}
      upload={{
        label: "Upload GIF",
        accept: "image/gif,.gif",
        titles: ["Choose GIF File", "Change GIF"],
        description: "Animated GIF files supported",
      }}
      settings={(file, previewUrl) => (
        <>
          <ToolSection className="transcode-preview">
            <img className="transcode-gif" src={previewUrl} alt={file.name} />
            <InfoLine>{`File: ${file.name} (${fileSizeText(file.size)})`}</InfoLine>
          </ToolSection>
          <ToolSection label="Loop Option">
            <ChoiceGroup label="Loop Option" options={LOOP_OPTIONS} value={loop} onValueChange={setLoop} />
          </ToolSection>
        </>
      )}
      action={{
        caption: "🎬 Convert to MP4",
        busyLabel: `Converting... ${page.progress}%`,
        onPress: () => void page.run(gifToMp4Command(loop === "0"), { failure: "Failed to convert GIF to MP4. Please try again." }),
      }}
      result={{ kind: "video", loop: true, downloadLabel: "Download MP4", extension: "mp4", fallbackBase: "video" }}
    />
  );
}
