import { PrimaryButton } from "../../../frame/widgets";
import { movToMp4Command } from "../transcoding/transcodeCommands";
import { fileSizeText, outputBaseName } from "../transcoding/transcodeTexts";
import {
  InfoLine,
  PreviewSection,
  ProcessingSection,
  ResultSection,
  TranscodeError,
  UploadSection,
} from "../transcoding/TranscodeSections";
import { useTranscodePage } from "../transcoding/useTranscodePage";

export default function MovToMp4() {
  const page = useTranscodePage();

  return (
    <div className="tool-stack">
      <UploadSection
        label="Upload MOV Video"
        accept="video/quicktime,.mov"
        titles={["Choose MOV File", "Change File"]}
        description="QuickTime MOV files supported"
        picked={page.file !== undefined}
        onPick={page.pick}
      />
      {page.file !== undefined && page.previewUrl !== undefined && (
        <>
          <PreviewSection kind="video" url={page.previewUrl}>
            <InfoLine>{`File: ${page.file.name} (${fileSizeText(page.file.size)})`}</InfoLine>
          </PreviewSection>
          <PrimaryButton
            busy={page.working}
            busyLabel={`Converting... ${page.progress}%`}
            onClick={() => void page.run(movToMp4Command(), { failure: "Failed to convert MOV to MP4. Please try again." })}
          >
            🎬 Convert to MP4
          </PrimaryButton>
        </>
      )}
      {page.working && <ProcessingSection percent={page.progress} />}
      <TranscodeError text={page.error} />
      <ResultSection
        kind="video"
        result={page.result}
        downloadLabel="Download MP4"
        fileName={`${outputBaseName(page.file?.name ?? "", "video")}.mp4`}
      />
    </div>
  );
}
