import { parseFloating } from "../../kits/numbers";

export type Corner = "tl" | "tr" | "bl" | "br";

export const CORNERS: readonly { readonly corner: Corner; readonly label: string }[] = [
  { corner: "tl", label: "Top Left" },
  { corner: "tr", label: "Top Right" },
  { corner: "bl", label: "Bottom Left" },
  { corner: "br", label: "Bottom Right" },
];

export type CornerRadii = Readonly<Record<Corner, number>>;

export interface RadiusSettings {
  readonly linked: boolean;
  readonly linkedRadius: number;
  readonly radii: CornerRadii;
}

/** The largest radius: half the shorter side, rounded. */
export function largestRadius(width: number, height: number): number {
  return Math.round(Math.min(width, height) / 2);
}

const allCorners = (radius: number): CornerRadii => ({ tl: radius, tr: radius, bl: radius, br: radius });

/** The settings for a newly loaded image: every radius min(40, Rmax), linked as before. */
export function initialSettings(largest: number, linked = true): RadiusSettings {
  const radius = Math.min(40, largest);
  return { linked, linkedRadius: radius, radii: allCorners(radius) };
}

export function clampRadius(radius: number, largest: number): number {
  return Number.isFinite(radius) ? Math.max(0, Math.min(radius, largest)) : 0;
}

/** A radius typed in a number field: the number as typed (0 when unreadable), clamped. */
export function radiusFromText(text: string, largest: number): number {
  return clampRadius(parseFloating(text) ?? 0, largest);
}

/** The linked slider, field or a preset: sets the linked radius, and every corner while linked. */
export function setLinkedRadius(settings: RadiusSettings, radius: number, largest: number): RadiusSettings {
  const clamped = clampRadius(radius, largest);
  return { ...settings, linkedRadius: clamped, radii: settings.linked ? allCorners(clamped) : settings.radii };
}

/** One corner's control, shown while unlinked: sets that corner alone. */
export function setCornerRadius(settings: RadiusSettings, corner: Corner, radius: number, largest: number): RadiusSettings {
  return { ...settings, radii: { ...settings.radii, [corner]: clampRadius(radius, largest) } };
}

/** Turning linking on copies the linked radius to every corner; turning it off keeps the corners. */
export function setLinked(settings: RadiusSettings, linked: boolean): RadiusSettings {
  return { ...settings, linked, radii: linked ? allCorners(settings.linkedRadius) : settings.radii };
}

export interface RadiusPreset {
  readonly radius: number;
  readonly label: string;
}

/** The preset buttons; any equal to the largest radius reads "Circle". */
export function radiusPresets(largest: number): RadiusPreset[] {
  return [0, 10, 20, 40, 80, 120, largest].map((radius) => ({
    radius,
    label: radius === largest ? "Circle" : `${radius}px`,
  }));
}

/** Whether a preset button is highlighted: the linked radius while linked, else the "0px" button. */
export function isPresetHighlighted(preset: RadiusPreset, index: number, settings: RadiusSettings): boolean {
  return settings.linked ? preset.radius === settings.linkedRadius : index === 0;
}

/** The radii as drawn on the preview: scaled by min(1, 500 / W) and rounded. */
export function previewRadii(radii: CornerRadii, width: number): CornerRadii {
  const scale = Math.min(1, 500 / width);
  return {
    tl: Math.round(radii.tl * scale),
    tr: Math.round(radii.tr * scale),
    bl: Math.round(radii.bl * scale),
    br: Math.round(radii.br * scale),
  };
}

export type OutlineStep =
  | { readonly kind: "move" | "line"; readonly to: readonly [number, number] }
  | { readonly kind: "curve"; readonly control: readonly [number, number]; readonly to: readonly [number, number] };

/** The clip outline: straight edges joined by quadratic curves whose control point is the image's corner. */
export function cornerOutline(width: number, height: number, { tl, tr, bl, br }: CornerRadii): OutlineStep[] {
  return [
    { kind: "move", to: [tl, 0] },
    { kind: "line", to: [width - tr, 0] },
    { kind: "curve", control: [width, 0], to: [width, tr] },
    { kind: "line", to: [width, height - br] },
    { kind: "curve", control: [width, height], to: [width - br, height] },
    { kind: "line", to: [bl, height] },
    { kind: "curve", control: [0, height], to: [0, height - bl] },
    { kind: "line", to: [0, tl] },
    { kind: "curve", control: [0, 0], to: [tl, 0] },
  ];
}

/** Traces the outline as the context's current path, closed. */
export function traceOutline(context: CanvasRenderingContext2D, steps: readonly OutlineStep[]): void {
  context.beginPath();
  for (const step of steps) {
    const [x, y] = step.to;
    if (step.kind === "curve") context.quadraticCurveTo(step.control[0], step.control[1], x, y);
    else if (step.kind === "move") context.moveTo(x, y);
    else context.lineTo(x, y);
  }
  context.closePath();
}

export type BackgroundMode = "transparent" | "color";

/** The colour painted under the image: none for a transparent PNG, white for a JPEG of a transparent result. */
export function backgroundFill(mode: BackgroundMode, colour: string, forJpeg: boolean): string | undefined {
  if (mode === "color") return colour;
  return forJpeg ? "#ffffff" : undefined;
}
