import type { ReactNode } from "react";
import { PrimaryButton } from "../../../frame/widgets";
import { outputBaseName } from "./transcodeTexts";
import { ProcessingSection, ResultSection, TranscodeError, UploadSection, type PlayerKind, type UploadSectionProps } from "./TranscodeSections";
import type { TranscodePage } from "./useTranscodePage";

interface ConversionPageProps {
  readonly page: TranscodePage;
  readonly upload: Omit<UploadSectionProps, "picked" | "onPick">;
  /** The picked file's preview and the tool's settings, shown once a file is picked. */
  readonly settings: (file: File, previewUrl: string) => ReactNode;
  readonly action: { readonly caption: string; readonly busyLabel: string; readonly onPress: (file: File) => void };
  readonly result: {
    readonly kind: PlayerKind;
    readonly loop?: boolean;
    readonly downloadLabel: string;
    /** The output's extension, after the picked file's name without its own. */
    readonly extension: string;
    /** The name used when the picked file has none. */
    readonly fallbackBase: "audio" | "video";
    readonly children?: ReactNode;
  };
}

/** A page that converts one picked file with one press: upload, preview and settings, progress, error, result. */
export function ConversionPage({ page, upload, settings, action, result }: ConversionPageProps) {
  const { file, previewUrl } = page;
  return (
    <div className="tool-stack">
      <UploadSection {...upload} picked={file !== undefined} onPick={page.pick} />
      {file !== undefined && previewUrl !== undefined && (
        <>
          {settings(file, previewUrl)}
          <PrimaryButton busy={page.working} busyLabel={action.busyLabel} onClick={() => action.onPress(file)}>
            {action.caption}
          </PrimaryButton>
        </>
      )}
      {page.working && <ProcessingSection percent={page.progress} />}
      <TranscodeError text={page.error} />
      <ResultSection
        kind={result.kind}
        loop={result.loop}
        result={page.result}
        downloadLabel={result.downloadLabel}
        fileName={`${outputBaseName(file?.name ?? "", result.fallbackBase)}.${result.extension}`}
      >
        {result.children}
      </ResultSection>
    </div>
  );
}
