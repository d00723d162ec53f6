import { ConversionPage } from "../transcoding/ConversionPage";
import { movToMp4Command } from "../transcoding/transcodeCommands";
import { fileSizeText } from "../transcoding/transcodeTexts";
import { InfoLine, PreviewSection } from "../transcoding/TranscodeSections";
import { useTranscodePage } from "../transcoding/useTranscodePage";

export default function MovToMp4() {
  const page = useTranscodePage();
  return (
    <ConversionPage
      page={page}
      upload={{
        label: "Upload MOV Video",
        accept: "video/quicktime,.mov",
        titles: ["Choose MOV File", "Change File"],
        description: "QuickTime MOV files supported",
      }}
      settings={(file, previewUrl) => (
        <PreviewSection kind="video" url={previewUrl}>
          <InfoLine>{`File: ${file.name} (${fileSizeText(file.size)})`}</InfoLine>
        </PreviewSection>
      )}
      action={{
        caption: "🎬 Convert to MP4",
        busyLabel: `Converting... ${page.progress}%`,
        onPress: () => void page.run(movToMp4Command(), { failure: "Failed to convert MOV to MP4. Please try again." }),
      }}
      result={{ kind: "video", downloadLabel: "Download MP4", extension: "mp4", fallbackBase: "video" }}
    />
  );
}
