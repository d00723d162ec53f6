import { useState } from "react";
import { ChoiceGroup, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { gifToMp4Command } from "../transcoding/transcodeCommands";
import { fileSizeText, outputBaseName } from "../transcoding/transcodeTexts";
import { InfoLine, ProcessingSection, ResultSection, TranscodeError, UploadSection } from "../transcoding/TranscodeSections";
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
    <div className="tool-stack">
      <UploadSection
        label="Upload GIF"
        accept="image/gif,.gif"
        titles={["Choose GIF File", "Change GIF"]}
        description="Animated GIF files supported"
        picked={page.file !== undefined}
        onPick={page.pick}
      />
      {page.file !== undefined && page.previewUrl !== undefined && (
        <>
          <ToolSection className="transcode-preview">
            <img className="transcode-gif" src={page.previewUrl} alt={page.file.name} />
            <InfoLine>{`File: ${page.file.name} (${fileSizeText(page.file.size)})`}</InfoLine>
          </ToolSection>
          <ToolSection label="Loop Option">
            <ChoiceGroup label="Loop Option" options={LOOP_OPTIONS} value={loop} onValueChange={setLoop} />
          </ToolSection>
          <PrimaryButton
            busy={page.working}
            busyLabel={`Converting... ${page.progress}%`}
            onClick={() => void page.run(gifToMp4Command(loop === "0"), { failure: "Failed to convert GIF to MP4. Please try again." })}
          >
            🎬 Convert to MP4
          </PrimaryButton>
        </>
      )}
      {page.working && <ProcessingSection percent={page.progress} />}
      <TranscodeError text={page.error} />
      <ResultSection
        kind="video"
        loop
        result={page.result}
        downloadLabel="Download MP4"
        fileName={`${outputBaseName(page.file?.name ?? "", "video")}.mp4`}
      />
    </div>
  );
}
