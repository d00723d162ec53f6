import { useState } from "react";
import { ChoiceGroup, ToolSection } from "../../../frame/widgets";
import { ConversionPage } from "../transcoding/ConversionPage";
import { videoToMp3Command } from "../transcoding/transcodeCommands";
import { InfoLine, PreviewSection } from "../transcoding/TranscodeSections";
import { useTranscodePage } from "../transcoding/useTranscodePage";

const BITRATES = [
  { value: 128, label: "128 kbps (smaller file)" },
  { value: 192, label: "192 kbps (balanced)" },
  { value: 256, label: "256 kbps (high quality)" },
  { value: 320, label: "320 kbps (best quality)" },
] as const;

type Bitrate = (typeof BITRATES)[number]["value"];

export default function VideoToMp3() {
  const page = useTranscodePage();
  const [bitrate, setBitrate] = useState<Bitrate>(192);
  // The bitrate the shown result was made with.
  const [resultBitrate, setResultBitrate] = useState<Bitrate>(192);

  const extract = async (file: File) => {
    const chosen = bitrate;
    const outcome = await page.run(videoToMp3Command(file.name, chosen), { failure: "Failed to extract audio. Please try again." });
    if (outcome === "done") {
      setResultBitrate(chosen);
    }
  };

  return (
    <ConversionPage
      page={page}
      upload={{
        label: "Upload Video",
        accept: "video/*",
        titles: ["Choose Video", "Change Video"],
        description: "Supports MP4, WebM, MOV, AVI, and other video formats",
      }}
      settings={(_file, previewUrl) => (
        <>
          <PreviewSection kind="video" url={previewUrl} />
          <ToolSection label="Bitrate">
            <ChoiceGroup label="Bitrate" options={BITRATES} value={bitrate} onValueChange={setBitrate} />
          </ToolSection>
        </>
      )}
      action={{ caption: "🎵 Extract MP3", busyLabel: `Extracting Audio... ${page.progress}%`, onPress: (file) => void extract(file) }}
      result={{
        kind: "audio",
        downloadLabel: "Download MP3",
        extension: "mp3",
        fallbackBase: "video",
        children: <InfoLine>{`Bitrate: ${resultBitrate} kbps`}</InfoLine>,
      }}
    />
  );
}
