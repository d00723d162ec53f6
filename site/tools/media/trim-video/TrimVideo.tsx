import { useState } from "react";
import { NumberField, PrimaryButton, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { trimCommand } from "../transcoding/transcodeCommands";
import { outputBaseName } from "../transcoding/transcodeTexts";
import {
  InfoLine,
  PreviewSection,
  ProcessingSection,
  ResultSection,
  TranscodeError,
  UploadSection,
} from "../transcoding/TranscodeSections";
import { useMediaFacts } from "../transcoding/useMediaFacts";
import { useTranscodePage } from "../transcoding/useTranscodePage";
import { defaultEndText, durationLine, secondsOf, selectedLength, selectionLine, trimRangeProblem } from "./trimVideo";

export default function TrimVideo() {
  const page = useTranscodePage();
  const [duration, setDuration] = useState<number>();
  const [startText, setStartText] = useState("0");
  const [endText, setEndText] = useState("");
  const facts = useMediaFacts(page, (known) => {
    setDuration(known.duration);
    if (known.duration !== undefined) setEndText(defaultEndText(known.duration));
  });

  const start = secondsOf(startText);
  const end = secondsOf(endText);
  const length = selectedLength(start, end);

  const trim = () => {
    const problem = trimRangeProblem(start, end, duration);
    if (problem !== undefined) {
      page.showError(problem);
      return;
    }
    void page.run(trimCommand(start, length), { failure: "Failed to trim video. Please try again." });
  };

  return (
    <div className="tool-stack">
      <UploadSection
        label="Upload Video"
        accept="video/*"
        titles={["Choose Video", "Change Video"]}
        description="Supports MP4, WebM, MOV, and other video formats"
        picked={page.file !== undefined}
        onPick={(files) => {
          setDuration(undefined);
          setStartText("0");
          setEndText("");
          page.pick(files);
        }}
      />
      {page.previewUrl !== undefined && (
        <>
          <PreviewSection kind="video" url={page.previewUrl} {...facts}>
            {duration !== undefined && <InfoLine>{durationLine(duration)}</InfoLine>}
          </PreviewSection>
          <ToolSection label="Trim Range">
            <TwoColumnRow>
              <NumberField label="Start Time (seconds)" value={startText} onValueChange={setStartText} min={0} step={0.1} />
              <NumberField label="End Time (seconds)" value={endText} onValueChange={setEndText} min={0} step={0.1} />
            </TwoColumnRow>
            <InfoLine>{selectionLine(start, end)}</InfoLine>
          </ToolSection>
          <PrimaryButton busy={page.working} busyLabel="Trimming..." disabled={length === 0} onClick={trim}>
            Trim Video
          </PrimaryButton>
        </>
      )}
      {page.working && <ProcessingSection percent={page.progress} />}
      <TranscodeError text={page.error} />
      <ResultSection
        kind="video"
        result={page.result}
        downloadLabel="Download Trimmed Video"
        fileName={`${outputBaseName(page.file?.name ?? "", "video")}-trimmed.mp4`}
      />
    </div>
  );
}
