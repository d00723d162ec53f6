// Rows of selectable tiles for the QR design: a small icon over a label, the chosen one highlighted.
import { useId, type ReactNode } from "react";
import { classNames } from "../../../frame/classNames";
import type { EyeCentreStyle, EyeFrameStyle, PatternStyle } from "./qrDesign";

export interface Tile<Value> {
  readonly value: Value;
  readonly icon: ReactNode;
  /** Shown under the icon; tiles without one are named by their tooltip. */
  readonly label?: string;
  readonly title?: string;
}

interface TileGroupProps<Value> {
  readonly label: string;
  readonly tiles: readonly Tile<Value>[];
  /** None is highlighted while the value matches no tile (or is null). */
  readonly value: Value | null;
  readonly onValueChange: (value: Value) => void;
  readonly compact?: boolean;
  readonly children?: ReactNode;
}

export function TileGroup<Value>({
  label,
  tiles,
  value,
  onValueChange,
  compact,
  children,
}: TileGroupProps<Value>) {
  const labelId = useId();
  return (
    <div className="form-group">
      <span className="form-label" id={labelId}>
        {label}
      </span>
      <div
        className={classNames("image-qr-tiles", compact && "compact")}
        role="group"
        aria-labelledby={labelId}
      >
        {tiles.map((tile, index) => (
          <button
            key={index}
            type="button"
            className={classNames(
              "image-qr-tile",
              tile.value === value && "selected",
            )}
            aria-pressed={tile.value === value}
            title={tile.title}
            aria-label={tile.label === undefined ? tile.title : undefined}
            onClick={() => onValueChange(tile.value)}
          >
            <span className="image-qr-tile-icon" aria-hidden="true">
              {tile.icon}
            </span>
            {tile.label !== undefined && (
              <span className="image-qr-tile-label">{tile.label}</span>
            )}
          </button>
        ))}
      </div>
      {children}
    </div>
  );
}

function Icon({ children }: { readonly children: ReactNode }) {
  return (
    <svg viewBox="0 0 24 24" width="24" height="24" fill="currentColor">
      {children}
    </svg>
  );
}

/** A square of side `size` at (x, y) with corner radii top-left, top-right, bottom-right, bottom-left. */
function cornerPath(
  x: number,
  y: number,
  size: number,
  [tl, tr, br, bl]: readonly [number, number, number, number],
): string {
  return (
    `M${x + tl} ${y}H${x + size - tr}A${tr} ${tr} 0 0 1 ${x + size} ${y + tr}V${y + size - br}` +
    `A${br} ${br} 0 0 1 ${x + size - br} ${y + size}H${x + bl}A${bl} ${bl} 0 0 1 ${x} ${y + size - bl}` +
    `V${y + tl}A${tl} ${tl} 0 0 1 ${x + tl} ${y}Z`
  );
}

const PATTERN_MODULES = [
  [0, 0],
  [2, 0],
  [1, 1],
  [2, 1],
  [0, 2],
  [1, 2],
] as const;

const MODULE_RADII: Record<
  Exclude<PatternStyle, "dots">,
  (size: number) => [number, number, number, number]
> = {
  square: () => [0, 0, 0, 0],
  rounded: (size) => [size * 0.3, size * 0.3, size * 0.3, size * 0.3],
  "extra-rounded": (size) => [size / 2, size / 2, size / 2, size / 2],
  classy: (size) => [size / 2, 0, size / 2, 0],
  "classy-rounded": (size) => [size / 2, size * 0.15, size / 2, size * 0.15],
};

export function PatternIcon({ style }: { readonly style: PatternStyle }) {
  const size = style === "extra-rounded" ? 7.4 : 6;
  const step = 7.5;
  return (
    <Icon>
      {PATTERN_MODULES.map(([column, row]) => {
        const x = 1.5 + column * step + (step - size) / 2;
        const y = 1.5 + row * step + (step - size) / 2;
        return style === "dots" ? (
          <circle
            key={`${column}-${row}`}
            cx={x + size / 2}
            cy={y + size / 2}
            r={size / 2}
          />
        ) : (
          <path
            key={`${column}-${row}`}
            d={cornerPath(x, y, size, MODULE_RADII[style](size))}
          />
        );
      })}
    </Icon>
  );
}

export function EyeFrameIcon({ style }: { readonly style: EyeFrameStyle }) {
  const outline = { fill: "none", stroke: "currentColor", strokeWidth: 3 };
  if (style === "dot")
    return (
      <Icon>
        <circle cx="12" cy="12" r="8.5" {...outline} />
      </Icon>
    );
  return (
    <Icon>
      <rect
        x="3.5"
        y="3.5"
        width="17"
        height="17"
        rx={style === "extra-rounded" ? 5 : 0}
        {...outline}
      />
    </Icon>
  );
}

export function EyeCentreIcon({ style }: { readonly style: EyeCentreStyle }) {
  return (
    <Icon>
      {style === "dot" ? (
        <circle cx="12" cy="12" r="6" />
      ) : (
        <rect x="6" y="6" width="12" height="12" />
      )}
    </Icon>
  );
}

export function NoLogoIcon() {
  return (
    <Icon>
      <g
        fill="none"
        stroke="currentColor"
        strokeWidth="2"
        strokeLinecap="round"
      >
        <circle cx="12" cy="12" r="8.5" />
        <path d="M6 6l12 12" />
      </g>
    </Icon>
  );
}
