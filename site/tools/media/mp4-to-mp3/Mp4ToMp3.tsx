import { useState } from "react";
import { ChoiceGroup, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { mp4ToMp3Command } from "../transcoding/transcodeCommands";
import { outputBaseName } from "../transcoding/transcodeTexts";
import { PreviewSection, ProcessingSection, ResultSection, TranscodeError, UploadSection } from "../transcoding/TranscodeSections";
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
    <div className="tool-stack">
      <UploadSection
        label="Upload MP4 Video"
        accept="video/mp4"
        titles={["Choose MP4 File", "Change File"]}
        description="MP4 video files supported"
        picked={page.file !== undefined}
        onPick={page.pick}
      />
      {page.previewUrl !== undefined && (
        <>
          <PreviewSection kind="video" url={page.previewUrl} />
          <ToolSection label="Audio Quality">
            <ChoiceGroup label="Audio Quality" options={QUALITIES} value={quality} onValueChange={setQuality} />
          </ToolSection>
          <PrimaryButton
            busy={page.working}
            busyLabel={`Converting... ${page.progress}%`}
            onClick={() => void page.run(mp4ToMp3Command(quality), { failure: "Failed to convert MP4 to MP3. Please try again." })}
          >
            🎵 Convert to MP3
          </PrimaryButton>
        </>
      )}
      {page.working && <ProcessingSection percent={page.progress} />}
      <TranscodeError text={page.error} />
      <ResultSection
        kind="audio"
        result={page.result}
        downloadLabel="Download MP3"
        fileName={`${outputBaseName(page.file?.name ?? "", "video")}.mp3`}
      />
    </div>
  );
}
