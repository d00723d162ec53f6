import { useId, type ReactNode } from "react";
import { Select, SecondaryButton, TextInput } from "../../../frame/widgets";
import { FONT_SIZES, LINE_WIDTHS, OPACITY_RANGE, opacityPercent, type EditorTool, type ToolSettings } from "./edits";

const TOOL_BUTTONS: readonly { readonly tool: EditorTool; readonly caption: string }[] = [
  { tool: "text", caption: "✏️ Text" },
  { tool: "draw", caption: "🖊️ Draw" },
  { tool: "highlight", caption: "🖍️ Highlight" },
];

const SIZE_OPTIONS = FONT_SIZES.map((size) => ({ value: size, label: `${size}px` }));
const WIDTH_OPTIONS = LINE_WIDTHS.map((width) => ({ value: width, label: `${width}px` }));

interface EditorToolbarProps {
  readonly tool: EditorTool | undefined;
  readonly onToolChange: (tool: EditorTool | undefined) => void;
  readonly editCount: number;
  readonly onUndo: () => void;
  readonly onClearAll: () => void;
}

/** The tool toggles, then Undo and Clear All. */
export function EditorToolbar({ tool, onToolChange, editCount, onUndo, onClearAll }: EditorToolbarProps) {
  return (
    <div className="pdf-editor-toolbar" role="toolbar">
      {TOOL_BUTTONS.map((button) => (
        <SecondaryButton
          key={button.tool}
          className={tool === button.tool ? "pdf-editor-tool-active" : undefined}
          aria-pressed={tool === button.tool}
          onClick={() => onToolChange(tool === button.tool ? undefined : button.tool)}
        >
          {button.caption}
        </SecondaryButton>
      ))}
      <span className="pdf-editor-separator" aria-hidden="true" />
      <SecondaryButton disabled={editCount === 0} onClick={onUndo}>
        ↩️ Undo
      </SecondaryButton>
      <SecondaryButton disabled={editCount === 0} onClick={onClearAll}>
        🗑️ Clear All
      </SecondaryButton>
    </div>
  );
}

interface ToolOptionsProps {
  readonly tool: EditorTool;
  readonly settings: ToolSettings;
  readonly onSettingsChange: (change: Partial<ToolSettings>) => void;
}

/** The settings of the active tool, with a hint on how to use it. */
export function ToolOptions({ tool, settings, onSettingsChange }: ToolOptionsProps) {
  const colour = (
    <OptionField label="Color:">
      {(id) => (
        <input
          id={id}
          type="color"
          className="pdf-editor-colour"
          value={settings.colour}
          onChange={(event) => onSettingsChange({ colour: event.target.value })}
        />
      )}
    </OptionField>
  );
  return (
    <div className="pdf-editor-options">
      {tool === "text" && (
        <>
          <OptionField label="Text:">
            {(id) => <TextInput id={id} value={settings.text} onValueChange={(text) => onSettingsChange({ text })} />}
          </OptionField>
          <OptionField label="Size:">
            {(id) => (
              <Select id={id} options={SIZE_OPTIONS} value={settings.fontSize} onValueChange={(fontSize) => onSettingsChange({ fontSize })} />
            )}
          </OptionField>
          {colour}
          <span className="pdf-editor-hint">Click on PDF to place text</span>
        </>
      )}
      {tool === "draw" && (
        <>
          {colour}
          <OptionField label="Width:">
            {(id) => (
              <Select
                id={id}
                options={WIDTH_OPTIONS}
                value={settings.lineWidth}
                onValueChange={(lineWidth) => onSettingsChange({ lineWidth })}
              />
            )}
          </OptionField>
          <span className="pdf-editor-hint">Click and drag to draw</span>
        </>
      )}
      {tool === "highlight" && (
        <>
          <OptionField label="Opacity:">
            {(id) => (
              <>
                <input
                  id={id}
                  type="range"
                  className="pdf-editor-opacity"
                  min={OPACITY_RANGE.min}
                  max={OPACITY_RANGE.max}
                  step={OPACITY_RANGE.step}
                  value={settings.opacity}
                  onChange={(event) => onSettingsChange({ opacity: Number(event.target.value) })}
                />
                <span className="pdf-editor-opacity-value">{opacityPercent(settings.opacity)}</span>
              </>
            )}
          </OptionField>
          <span className="pdf-editor-hint">Click and drag to highlight area</span>
        </>
      )}
    </div>
  );
}

function OptionField({ label, children }: { readonly label: string; readonly children: (id: string) => ReactNode }) {
  const id = useId();
  return (
    <div className="pdf-editor-option">
      <label className="form-label" htmlFor={id}>
        {label}
      </label>
      {children(id)}
    </div>
  );
}
