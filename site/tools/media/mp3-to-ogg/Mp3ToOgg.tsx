import { useState } from "react";
import { NumberField, ToolSection } from "../../../frame/widgets";
import { ConversionPage } from "../transcoding/ConversionPage";
import { mp3ToOggCommand } from "../transcoding/transcodeCommands";
import { InfoLine, PreviewSection } from "../transcoding/TranscodeSections";
import { useTranscodePage } from "../transcoding/useTranscodePage";
import { DEFAULT_OGG_QUALITY, oggQualityOf, qualityLabel } from "./mp3ToOgg";

export default function Mp3ToOgg() {
  const page = useTranscodePage();
  const [qualityText, setQualityText] = useState(String(DEFAULT_OGG_QUALITY));
  const quality = oggQualityOf(qualityText);
  return (
    <ConversionPage
      page={page}
      upload={{
        label: "Upload MP3 File",
        accept: "audio/mpeg,.mp3",
        titles: ["Choose MP3 File", "Change File"],
        description: "MP3 audio files supported",
      }}
      settings={(file, previewUrl) => (
        <>
          <PreviewSection kind="audio" url={previewUrl}>
            <InfoLine>{`File: ${file.name}`}</InfoLine>
          </PreviewSection>
          <ToolSection label="Quality">
            <NumberField label={qualityLabel(quality)} value={qualityText} onValueChange={setQualityText} min={0} max={10} step={1} />
            <p className="transcode-note">0 = lowest quality (smallest file) → 10 = highest quality (largest file)</p>
          </ToolSection>
        </>
      )}
      action={{
        caption: "🎵 Convert to OGG",
        busyLabel: `Converting... ${page.progress}%`,
        onPress: () => void page.run(mp3ToOggCommand(quality), { failure: "Failed to convert MP3 to OGG. Please try again." }),
      }}
      result={{ kind: "audio", downloadLabel: "Download OGG", extension: "ogg", fallbackBase: "audio" }}
    />
  );
}
