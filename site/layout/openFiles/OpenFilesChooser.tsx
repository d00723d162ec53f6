import { useEffect, useMemo, useRef, useState, type MouseEvent } from "react";
import { Link, useNavigate } from "react-router";
import { categoryColorStyle } from "../../frame/categoryColorStyle";
import type { FileKind } from "./fileKinds";
import { loadOpenedFile } from "./openedBatch";
import { fileStatus, isUsable, NO_TOOL_MESSAGE, toolGroups, type OpenedFile, type ToolChoice, type ToolGroup } from "./openedFiles";
import { handOverFiles } from "./pendingFiles";
import "./openFiles.css";

interface Reading {
  readonly tool: string;
  readonly fileName: string;
  readonly share: number;
}

interface OpenFilesChooserProps {
  readonly files: readonly OpenedFile[];
  /** Called just before the chosen tool's page is shown. */
  readonly onToolChosen?: () => void;
  /** The id of the heading that names the file list, for a dialog to point at. */
  readonly headingId?: string;
}

/** The files given and the tools that take them; choosing a tool opens its page with the files in its drop zone. */
export function OpenFilesChooser({ files, onToolChosen, headingId }: OpenFilesChooserProps) {
  const navigate = useNavigate();
  const groups = useMemo(() => toolGroups(files), [files]);
  const [reading, setReading] = useState<Reading>();
  const [error, setError] = useState<string>();
  const stopReading = useRef<AbortController>(undefined);
  useEffect(() => () => stopReading.current?.abort(), []);

  const choose = async (group: ToolGroup, tool: ToolChoice) => {
    if (reading !== undefined) return;
    const controller = new AbortController();
    stopReading.current = controller;
    setError(undefined);
    const handed = tool.takesAll ? group.files : group.files.slice(0, 1);
    try {
      const loaded: File[] = [];
      for (const file of handed) {
        setReading({ tool: tool.slug, fileName: file.name, share: 0 });
        loaded.push(
          await loadOpenedFile(file, (share) => setReading({ tool: tool.slug, fileName: file.name, share }), controller.signal),
        );
      }
      if (controller.signal.aborted) return;
      handOverFiles(tool.route, loaded);
      onToolChosen?.();
      void navigate(tool.route);
    } catch (caught) {
      if (!controller.signal.aborted) setError(caught instanceof Error ? caught.message : String(caught));
    } finally {
      if (stopReading.current === controller) {
        stopReading.current = undefined;
        setReading(undefined);
      }
    }
  };

  const cancel = () => {
    stopReading.current?.abort();
    stopReading.current = undefined;
    setReading(undefined);
  };

  return (
    <div className="open-files">
      <section className="open-files-section" aria-labelledby={headingId}>
        <h2 id={headingId} className="open-files-heading">
          {files.length === 1 ? "File" : `${files.length} files`}
        </h2>
        <ul className="open-files-list">
          {files.map((file, index) => (
            <FileRow key={index} file={file} />
          ))}
        </ul>
      </section>

      {reading !== undefined && (
        <div className="open-files-reading" role="status">
          <span className="open-files-reading-text">
            Reading {reading.fileName}… {Math.floor(reading.share * 100)}%
          </span>
          <progress max={1} value={reading.share} aria-label={`Reading ${reading.fileName}`} />
          <button type="button" className="btn btn-secondary" onClick={cancel}>
            Cancel
          </button>
        </div>
      )}
      {error !== undefined && (
        <p className="open-files-error" role="alert">
          {error}
        </p>
      )}

      {groups.length === 0 ? (
        <p className="open-files-none">{nothingToOpen(files)}</p>
      ) : (
        groups.map((group) => (
          <section key={group.title} className="open-files-section">
            <h2 className="open-files-heading">{group.title}</h2>
            <div className="tool-card-grid">
              {group.tools.map((tool) => (
                <ToolChoiceCard
                  key={tool.slug}
                  tool={tool}
                  firstFileOnly={!tool.takesAll ? group.files[0]?.name : undefined}
                  busy={reading?.tool === tool.slug}
                  disabled={reading !== undefined}
                  onChoose={() => void choose(group, tool)}
                />
              ))}
            </div>
          </section>
        ))
      )}
    </div>
  );
}

function nothingToOpen(files: readonly OpenedFile[]): string {
  const untaken = files.filter((file) => file.error === undefined && !isUsable(file)).map((file) => file.name);
  if (untaken.length === 0) return files.length === 1 ? "This file cannot be opened." : "None of these files can be opened.";
  return `${NO_TOOL_MESSAGE.slice(0, -1)} (${untaken.join(", ")}).`;
}

const kindIcons: Partial<Record<FileKind, string>> = {
  pdf: "📕",
  heic: "📱",
  docx: "📝",
  csv: "📊",
  json: "🔣",
  srt: "💬",
  vtt: "💬",
  text: "📃",
};

function fileIcon(file: OpenedFile): string {
  if (file.error !== undefined) return "⚠️";
  if (file.kind === undefined) return "❔";
  if (kindIcons[file.kind]) return kindIcons[file.kind]!;
  if (file.kind === "mp3" || file.kind === "ogg" || file.kind === "wav" || file.kind === "webm-audio") return "🎵";
  if (file.kind === "mp4" || file.kind === "mov" || file.kind === "webm-video" || file.kind === "mkv") return "🎬";
  return "🖼️";
}

function FileRow({ file }: { readonly file: OpenedFile }) {
  const status = fileStatus(file);
  return (
    <li className={status.problem ? "open-files-item problem" : "open-files-item"}>
      <span className="open-files-icon" aria-hidden="true">
        {fileIcon(file)}
      </span>
      <span className="open-files-body">
        <span className="open-files-name">{file.name}</span>
        <span className="open-files-status">{status.text}</span>
      </span>
    </li>
  );
}

interface ToolChoiceCardProps {
  readonly tool: ToolChoice;
  /** The one file a page taking one file is given, when several are open. */
  readonly firstFileOnly: string | undefined;
  readonly busy: boolean;
  readonly disabled: boolean;
  readonly onChoose: () => void;
}

function ToolChoiceCard({ tool, firstFileOnly, busy, disabled, onChoose }: ToolChoiceCardProps) {
  const click = (event: MouseEvent<HTMLAnchorElement>) => {
    // A click with a modifier keeps what the link would do; a plain one reads the files first.
    if (event.button !== 0 || event.metaKey || event.ctrlKey || event.shiftKey || event.altKey) return;
    event.preventDefault();
    if (!disabled) onChoose();
  };
  return (
    <Link
      to={tool.route}
      className="tool-card open-files-tool"
      style={categoryColorStyle(tool.color)}
      aria-disabled={disabled || undefined}
      aria-busy={busy || undefined}
      onClick={click}
    >
      <span className="tool-card-icon" aria-hidden="true">
        {tool.icon}
      </span>
      <span className="tool-card-body">
        <span className="tool-card-name">{tool.name}</span>
        <span className="tool-card-description">{tool.description}</span>
        {firstFileOnly !== undefined && <span className="open-files-tool-note">Takes one file: {firstFileOnly}</span>}
      </span>
      <span className="tool-card-arrow" aria-hidden="true">
        →
      </span>
    </Link>
  );
}
