import { Link } from "react-router";
import { toolPath } from "../catalogue/paths";
import type { RelatedTool } from "./toolContext";

const guideSteps = [
  "Configure input files or parameters in the center editor workspace.",
  "Select any desired format or compression settings.",
  "Execute computation locally and download / export output formats instantly.",
];

const guideNotes = [
  {
    icon: "🔒",
    title: "Private & Local Processing",
    text: "Running completely in your local browser sandbox. No servers used.",
  },
  {
    icon: "⚡",
    title: "Instant execution",
    text: "Utilizing native client performance for bulk and heavy file tasks.",
  },
];

interface GuideToggleProps {
  readonly shown: boolean;
  readonly onToggle: () => void;
  readonly panelId: string;
}

export function GuideToggle({ shown, onToggle, panelId }: GuideToggleProps) {
  return (
    <button
      type="button"
      className="guide-toggle"
      onClick={onToggle}
      title={shown ? "Hide Info Panel" : "Show Info Panel"}
      aria-label="Toggle Info Panel"
      aria-expanded={shown}
      aria-controls={panelId}
    >
      ℹ️ Tool Guide {shown ? "◀" : "▶"}
    </button>
  );
}

interface GuidePanelProps {
  readonly id: string;
  readonly shown: boolean;
  readonly toolName: string;
  readonly relatedTools: readonly RelatedTool[];
}

/** The panel beside the workspace: how to use the tool, two notes and links to related tools. */
export function GuidePanel({ id, shown, toolName, relatedTools }: GuidePanelProps) {
  const headingId = `${id}-heading`;
  return (
    <aside id={id} className="tool-guide" hidden={!shown} aria-labelledby={headingId}>
      <h2 id={headingId} className="tool-guide-heading">
        How to Use {toolName}?
      </h2>
      <ol className="numbered-steps">
        {guideSteps.map((step) => (
          <li key={step}>{step}</li>
        ))}
      </ol>
      <ul className="tool-guide-notes">
        {guideNotes.map((note) => (
          <li key={note.title}>
            <span className="tool-guide-note-icon" aria-hidden="true">
              {note.icon}
            </span>
            <div>
              <strong>{note.title}</strong>
              <p>{note.text}</p>
            </div>
          </li>
        ))}
      </ul>
      {relatedTools.length > 0 && (
        <>
          <h3 className="tool-guide-subheading">Related Utilities</h3>
          <ul className="tool-guide-links">
            {relatedTools.map(({ tool, category }) => (
              <li key={tool.slug}>
                <Link to={toolPath(category, tool)}>
                  <span className="tool-guide-link-icon" aria-hidden="true">
                    {tool.icon || "🔧"}
                  </span>
                  {tool.name}
                </Link>
              </li>
            ))}
          </ul>
        </>
      )}
    </aside>
  );
}
