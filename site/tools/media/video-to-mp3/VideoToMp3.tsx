import { useState } from "react";
import { ChoiceGroup, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { videoToMp3Command } from "../transcoding/transcodeCommands";
import { outputBaseName } from "../transcoding/transcodeTexts";
import {
  InfoLine,
  PreviewSection,
  ProcessingSection,
  ResultSection,
  TranscodeError,
  UploadSection,
} from "../transcoding/TranscodeSections";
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
    <div className="tool-stack">
      <UploadSection
        label="Upload Video"
        accept="video/*"
        titles={["Choose Video", "Change Video"]}
        description="Supports MP4, WebM, MOV, AVI, and other video formats"
        picked={page.file !== undefined}
        onPick={page.pick}
      />
      {page.file !== undefined && page.previewUrl !== undefined && (
        <>
          <PreviewSection kind="video" url={page.previewUrl} />
          <ToolSection label="Bitrate">
            <ChoiceGroup label="Bitrate" options={BITRATES} value={bitrate} onValueChange={setBitrate} />
          </ToolSection>
          <PrimaryButton
            busy={page.working}
            busyLabel={`Extracting Audio... ${page.progress}%`}
            onClick={() => page.file !== undefined && void extract(page.file)}
          >
            🎵 Extract MP3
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
      >
        <InfoLine>{`Bitrate: ${resultBitrate} kbps`}</InfoLine>
      </ResultSection>
    </div>
  );
}
