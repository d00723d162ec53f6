import { useState } from "react";
import { NumberField, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { mp3ToOggCommand } from "../transcoding/transcodeCommands";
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
import { DEFAULT_OGG_QUALITY, oggQualityOf, qualityLabel } from "./mp3ToOgg";

export default function Mp3ToOgg() {
  const page = useTranscodePage();
  const [qualityText, setQualityText] = useState(String(DEFAULT_OGG_QUALITY));
  const quality = oggQualityOf(qualityText);

  return (
    <div className="tool-stack">
      <UploadSection
        label="Upload MP3 File"
        accept="audio/mpeg,.mp3"
        titles={["Choose MP3 File", "Change File"]}
        description="MP3 audio files supported"
        picked={page.file !== undefined}
        onPick={page.pick}
      />
      {page.file !== undefined && page.previewUrl !== undefined && (
        <>
          <PreviewSection kind="audio" url={page.previewUrl}>
            <InfoLine>{`File: ${page.file.name}`}</InfoLine>
          </PreviewSection>
          <ToolSection label="Quality">
            <NumberField label={qualityLabel(quality)} value={qualityText} onValueChange={setQualityText} min={0} max={10} step={1} />
            <p className="transcode-note">0 = lowest quality (smallest file) → 10 = highest quality (largest file)</p>
          </ToolSection>
          <PrimaryButton
            busy={page.working}
            busyLabel={`Converting... ${page.progress}%`}
            onClick={() => void page.run(mp3ToOggCommand(quality), { failure: "Failed to convert MP3 to OGG. Please try again." })}
          >
            🎵 Convert to OGG
          </PrimaryButton>
        </>
      )}
      {page.working && <ProcessingSection percent={page.progress} />}
      <TranscodeError text={page.error} />
      <ResultSection
        kind="audio"
        result={page.result}
        downloadLabel="Download OGG"
        fileName={`${outputBaseName(page.file?.name ?? "", "audio")}.ogg`}
      />
    </div>
  );
}
