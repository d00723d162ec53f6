import { useCopy } from "../../layout/state/CopyProvider";
import { contrastTextColor } from "./colour";

/** Cells filled with the colours, each showing its hex in upper case; a click copies the lower-case hex. */
export function ColorCellGrid({ colors }: { readonly colors: readonly string[] }) {
  const copy = useCopy();
  return (
    <div className="gradient-cell-grid">
      {colors.map((hex, index) => (
        // Colours can repeat, so a cell's place is its key.
        <button
          key={index}
          type="button"
          className="gradient-cell"
          style={{ backgroundColor: hex, color: contrastTextColor(hex) }}
          aria-label={`Copy ${hex}`}
          onClick={() => void copy(hex.toLowerCase())}
        >
          {hex.toUpperCase()}
        </button>
      ))}
    </div>
  );
}
