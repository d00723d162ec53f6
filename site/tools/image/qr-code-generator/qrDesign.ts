// How the QR code is drawn: the style choices, the preset logos and the renderer's options.
import type { Options } from "qr-code-styling";

export type PatternStyle =
  "square" | "dots" | "rounded" | "extra-rounded" | "classy" | "classy-rounded";
export type EyeFrameStyle = "square" | "dot" | "extra-rounded";
export type EyeCentreStyle = "square" | "dot";

export interface QrDesign {
  /** Width and height in pixels, 200 to 1000 in steps of 10. */
  readonly size: number;
  readonly foreground: string;
  readonly background: string;
  readonly pattern: PatternStyle;
  readonly eyeFrame: EyeFrameStyle;
  readonly eyeCentre: EyeCentreStyle;
  /** A preset's image URL or an uploaded image's data URL; undefined for none. */
  readonly logo: string | undefined;
}

export const INITIAL_DESIGN: QrDesign = {
  size: 300,
  foreground: "#000000",
  background: "#ffffff",
  pattern: "square",
  eyeFrame: "square",
  eyeCentre: "square",
  logo: undefined,
};

export const SIZE_RANGE = { min: 200, max: 1000, step: 10 } as const;

export const PATTERN_STYLES: readonly { value: PatternStyle; label: string }[] =
  [
    { value: "square", label: "Square" },
    { value: "dots", label: "Dots" },
    { value: "rounded", label: "Rounded" },
    { value: "extra-rounded", label: "Bubbles" },
    { value: "classy", label: "Classy" },
    { value: "classy-rounded", label: "Classy R." },
  ];

export const EYE_FRAME_STYLES: readonly {
  value: EyeFrameStyle;
  label: string;
}[] = [
  { value: "square", label: "Square" },
  { value: "dot", label: "Round" },
  { value: "extra-rounded", label: "Soft" },
];

export const EYE_CENTRE_STYLES: readonly {
  value: EyeCentreStyle;
  label: string;
}[] = [
  { value: "square", label: "Square" },
  { value: "dot", label: "Round" },
];

const svgDataUrl = (body: string) =>
  `data:image/svg+xml;charset=utf-8,${encodeURIComponent(
    `<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">${body}</svg>`,
  )}`;

export interface LogoPreset {
  readonly name: string;
  /** Undefined for "None". */
  readonly url: string | undefined;
}

// Simple marks of our own, each in the service's colour.
export const LOGO_PRESETS: readonly LogoPreset[] = [
  { name: "None", url: undefined },
  {
    name: "Facebook",
    url: svgDataUrl(
      '<circle cx="12" cy="12" r="11" fill="#1877F2"/>' +
        '<path d="M15 6.5h-1.6a2.4 2.4 0 0 0-2.4 2.4V20M8.6 11.6h6" fill="none" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round"/>',
    ),
  },
  {
    name: "X/Twitter",
    url: svgDataUrl(
      '<rect width="24" height="24" rx="5" fill="#000000"/>' +
        '<path d="M7 6.5l10 11M17 6.5l-10 11" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round"/>',
    ),
  },
  {
    name: "Instagram",
    url: svgDataUrl(
      '<rect x="2.5" y="2.5" width="19" height="19" rx="5.5" fill="#ffffff" stroke="#E1306C" stroke-width="2.4"/>' +
        '<circle cx="12" cy="12" r="4.2" fill="none" stroke="#E1306C" stroke-width="2.4"/>' +
        '<circle cx="17.4" cy="6.6" r="1.4" fill="#E1306C"/>',
    ),
  },
  {
    name: "YouTube",
    url: svgDataUrl(
      '<rect x="1.5" y="5" width="21" height="14" rx="4" fill="#FF0000"/><path d="M10 8.8v6.4l5.4-3.2z" fill="#ffffff"/>',
    ),
  },
  {
    name: "WhatsApp",
    url: svgDataUrl(
      '<path d="M12 2.5a9.5 9.5 0 0 0-8.1 14.4L2.5 21.5l4.7-1.3A9.5 9.5 0 1 0 12 2.5z" fill="#25D366"/>' +
        '<circle cx="8" cy="12" r="1.3" fill="#ffffff"/><circle cx="12" cy="12" r="1.3" fill="#ffffff"/><circle cx="16" cy="12" r="1.3" fill="#ffffff"/>',
    ),
  },
];

/** The renderer's options for a design and data string (already in the byte form the renderer writes). */
export function rendererOptions(
  design: QrDesign,
  data: string,
  foreground: string,
  background: string,
): Partial<Options> {
  return {
    width: design.size,
    height: design.size,
    data,
    image: design.logo,
    dotsOptions: { color: foreground, type: design.pattern },
    backgroundOptions: { color: background },
    cornersSquareOptions: { color: foreground, type: design.eyeFrame },
    cornersDotOptions: { color: foreground, type: design.eyeCentre },
    imageOptions: { margin: 10, imageSize: 0.4, crossOrigin: "anonymous" },
  };
}
