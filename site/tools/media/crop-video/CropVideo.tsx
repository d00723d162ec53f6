import { useState } from "react";
import { ChoiceGroup, NumberField, PrimaryButton, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import type { FfmpegStep } from "../ffmpegEngine";
import { cropCommand } from "../transcoding/transcodeCommands";
import { outputBaseName } from "../transcoding/transcodeTexts";
import { InfoLine, PreviewSection, ProgressBar, ResultSection, TranscodeError, UploadSection } from "../transcoding/TranscodeSections";
import { useMediaFacts } from "../transcoding/useMediaFacts";
import { useTranscodePage } from "../transcoding/useTranscodePage";
import {
  CROP_PRESETS,
  CROP_STATUS,
  cropRegionProblem,
  fieldsOf,
  frameLine,
  outputLine,
  presetRegion,
  regionOf,
  type CropFields,
  type CropPreset,
} from "./cropVideo";

const EMPTY_FIELDS: CropFields = { x: "0", y: "0", width: "", height: "" };
const FRAME_UNREADABLE = "The video's frame size could not be read from this file.";

type FieldName = keyof CropFields;

const FIELD_LABELS: readonly (readonly [FieldName, string, number])[] = [
  ["x", "X", 0],
  ["y", "Y", 0],
  ["width", "Width", 2],
  ["height", "Height", 2],
];

export default function CropVideo() {
  const page = useTranscodePage();
  const [frame, setFrame] = useState<{ width: number; height: number }>();
  const [fields, setFields] = useState(EMPTY_FIELDS);
  const [preset, setPreset] = useState<CropPreset>();
  const [status, setStatus] = useState<string>();
  const facts = useMediaFacts(page, ({ width, height }) => {
    if (width === undefined || height === undefined) {
      page.showError(FRAME_UNREADABLE);
      return;
    }
    setFrame({ width, height });
    setFields(fieldsOf(presetRegion("Free", width, height)));
  });

  const region = regionOf(fields);

  const crop = async () => {
    if (frame === undefined) return;
    const problem = cropRegionProblem(region, frame.width, frame.height);
    if (problem !== undefined) {
      page.showError(problem);
      return;
    }
    const outcome = await page.run(cropCommand(region), {
      failure: "Cropping failed.",
      onStep: (step: FfmpegStep) => setStatus(CROP_STATUS[step]),
    });
    if (outcome === "done") setStatus(CROP_STATUS.done);
    if (outcome === "failed") {
      setStatus(undefined);
      console.error("Cropping failed.");
    }
  };

  const fieldGroup = ([name, label, least]: (typeof FIELD_LABELS)[number]) => (
    <NumberField
      key={name}
      label={label}
      value={fields[name]}
      min={least}
      step={1}
      onValueChange={(text) => {
        setPreset(undefined);
        setFields((current) => ({ ...current, [name]: text }));
      }}
    />
  );

  return (
    <div className="tool-stack">
      <UploadSection
        label="Upload Video"
        accept="video/*"
        titles={["Choose Video", "Change Video"]}
        description="MP4, WebM, MOV supported"
        picked={page.file !== undefined}
        onPick={(files) => {
          setFrame(undefined);
          setFields(EMPTY_FIELDS);
          setPreset(undefined);
          setStatus(undefined);
          page.pick(files);
        }}
      />
      {page.previewUrl !== undefined && (
        <PreviewSection kind="video" url={page.previewUrl} {...facts}>
          {frame !== undefined && <InfoLine>{frameLine(frame.width, frame.height)}</InfoLine>}
        </PreviewSection>
      )}
      {frame !== undefined && (
        <>
          <ToolSection label="Aspect Ratio Presets">
            <ChoiceGroup
              label="Aspect Ratio Presets"
              options={CROP_PRESETS.map((name) => ({ value: name, label: name }))}
              value={preset}
              onValueChange={(chosen) => {
                setPreset(chosen);
                setFields(fieldsOf(presetRegion(chosen, frame.width, frame.height)));
              }}
            />
          </ToolSection>
          <ToolSection label="Crop Region">
            <TwoColumnRow>{FIELD_LABELS.slice(0, 2).map(fieldGroup)}</TwoColumnRow>
            <TwoColumnRow>{FIELD_LABELS.slice(2).map(fieldGroup)}</TwoColumnRow>
            <InfoLine>{outputLine(region)}</InfoLine>
          </ToolSection>
          <PrimaryButton busy={page.working} busyLabel={`${status ?? CROP_STATUS.loading} ${page.progress}%`} onClick={() => void crop()}>
            🖼️ Crop Video
          </PrimaryButton>
        </>
      )}
      {status !== undefined && (
        <div className="transcode-crop-status">
          <ProgressBar percent={page.progress} thin />
          <p className="transcode-status">{status}</p>
        </div>
      )}
      <TranscodeError text={page.error} />
      <ResultSection
        kind="video"
        result={page.result}
        downloadLabel="Download"
        fileName={`${outputBaseName(page.file?.name ?? "", "video")}-cropped.mp4`}
      />
    </div>
  );
}
