import type { ReactNode, SyntheticEvent } from "react";
import { ErrorLine, FileDropZone, SecondaryButton, ToolSection } from "../../../frame/widgets";
import { saveBlob } from "../../image/saving";
import "../media.css";

export type PlayerKind = "video" | "audio";

export interface UploadSectionProps {
  readonly label: string;
  readonly accept: string;
  /** The drop zone's title before a file is picked and after. */
  readonly titles: readonly [string, string];
  readonly description: string;
  readonly picked: boolean;
  readonly onPick: (files: File[]) => void;
}

export function UploadSection({ label, accept, titles, description, picked, onPick }: UploadSectionProps) {
  return (
    <ToolSection label={label}>
      <FileDropZone accept={accept} title={picked ? titles[1] : titles[0]} description={description} onFilesSelected={onPick} />
    </ToolSection>
  );
}

interface PlayerProps {
  readonly kind: PlayerKind;
  readonly url: string;
  readonly loop?: boolean;
  readonly className?: string;
  readonly onLoadedMetadata?: (event: SyntheticEvent<HTMLVideoElement>) => void;
  readonly onError?: () => void;
}

function Player({ kind, url, loop, className, onLoadedMetadata, onError }: PlayerProps) {
  if (kind === "audio") return <audio className={className} src={url} controls loop={loop} onError={onError} />;
  return (
    <video
      className={className}
      src={url}
      controls
      loop={loop}
      playsInline
      preload="metadata"
      onLoadedMetadata={onLoadedMetadata}
      onError={onError}
    />
  );
}

interface PreviewSectionProps extends Omit<PlayerProps, "className" | "loop"> {
  /** Lines under the player, such as the file's name and size. */
  readonly children?: ReactNode;
}

/** The picked file in a player, at most 300 pixels high. */
export function PreviewSection({ children, ...player }: PreviewSectionProps) {
  return (
    <ToolSection className="transcode-preview">
      <Player {...player} className={`transcode-player transcode-player-${player.kind}`} />
      {children}
    </ToolSection>
  );
}

/** A line of facts under a player. */
export function InfoLine({ children }: { readonly children: ReactNode }) {
  return <p className="transcode-info">{children}</p>;
}

export function ProgressBar({ percent, thin = false }: { readonly percent: number; readonly thin?: boolean }) {
  return (
    <div
      className={thin ? "transcode-track transcode-track-thin" : "transcode-track"}
      role="progressbar"
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={percent}
    >
      <div className="transcode-bar" style={{ width: `${percent}%` }} />
    </div>
  );
}

export function ProcessingSection({ percent }: { readonly percent: number }) {
  return (
    <ToolSection label="Processing">
      <ProgressBar percent={percent} />
      <p className="transcode-percent">{percent}%</p>
    </ToolSection>
  );
}

export function TranscodeError({ text }: { readonly text: string | undefined }) {
  return text === undefined ? null : <ErrorLine>{text}</ErrorLine>;
}

interface ResultSectionProps {
  readonly kind: PlayerKind;
  readonly result: { readonly blob: Blob; readonly url: string } | undefined;
  readonly loop?: boolean;
  readonly downloadLabel: string;
  readonly fileName: string;
  /** Lines between the player and the download button. */
  readonly children?: ReactNode;
}

export function ResultSection({ kind, result, loop, downloadLabel, fileName, children }: ResultSectionProps) {
  if (result === undefined) return null;
  return (
    <ToolSection label="Result" className="transcode-result">
      <Player kind={kind} url={result.url} loop={loop} className={`transcode-player transcode-player-${kind}`} />
      {children}
      <div>
        <SecondaryButton onClick={() => saveBlob(result.blob, fileName)}>{downloadLabel}</SecondaryButton>
      </div>
    </ToolSection>
  );
}
