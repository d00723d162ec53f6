import { useState } from "react";
import { ChoiceGroup, ToolSection } from "../../../frame/widgets";
import { ConversionPage } from "../transcoding/ConversionPage";
import { mp4ToMp3Command } from "../transcoding/transcodeCommands";
import { PreviewSection } from "../transcoding/TranscodeSections";
import { useTranscodePage } from "../transcoding/useTranscodePage";

const QUALITIES = [
  { value: 0, label: "High (~245 kbps)" },
  { value: 2, label: "Medium (~190 kbps)" },
  { value: 4, label: "Standard (~165 kbps)" },
  { value: 6, label: "Low (~130 kbps)" },
] as const;

type Quality = (typeof QUALITIES)[number]["value"];

export default function Mp4ToMp3() {
  const page = useTranscodePage();
  const [quality, setQuality] = useState<Quality>(2);
  return (
    <ConversionPage
      page={page}
      upload={{
        label: "Upload MP4 Video",
        accept: "video/mp4",
        titles: ["Choose MP4 File", "Change File"],
        description: "MP4 video files supported",
      }}
      settings={(_file, previewUrl) => (
        <>
          <PreviewSection kind="video" url={previewUrl} />
          <ToolSection label="Audio Quality">
            <ChoiceGroup label="Audio Quality" options={QUALITIES} value={quality} onValueChange={setQuality} />
          </ToolSection>
        </>
      )}
      action={{
        caption: "🎵 Convert to MP3",
        busyLabel: `Converting... ${page.progress}%`,
        onPress: () => void page.run(mp4ToMp3Command(quality), { failure: "Failed to convert MP4 to MP3. Please try again." }),
      }}
      result={{ kind: "audio", downloadLabel: "Download MP3", extension: "mp3", fallbackBase: "video" }}
    />
  );
}
