// The colour model: hex colours, RGB and HSL, and the few operations the colour pages build on.
// Every helper that writes a colour writes "#" and six lower-case hexadecimal digits.

import type { RandomSource } from "../kits/random";

/** Channels 0–255 (not-a-number for a text that is not a hex colour). */
export interface Rgb {
  readonly red: number;
  readonly green: number;
  readonly blue: number;
}

/** Hue in degrees, 0 ≤ hue < 360; saturation and lightness as fractions 0–1; all unrounded. */
export interface Hsl {
  readonly hue: number;
  readonly saturation: number;
  readonly lightness: number;
}

/** A colour written three ways: "#6C63FF", "rgb(108, 99, 255)", "hsl(243, 100%, 69%)". */
export interface ColorFormats {
  readonly hex: string;
  readonly rgb: string;
  readonly hsl: string;
}

const HEX_PAIR = /^[0-9a-f]{2}$/i;

function readPair(pair: string): number {
  return HEX_PAIR.test(pair) ? parseInt(pair, 16) : Number.NaN;
}

/**
 * "#rrggbb" or "#rgb", either case, the "#" optional; characters after the sixth digit are ignored,
 * and a pair that is not two hexadecimal digits gives a not-a-number channel.
 */
export function hexToRgb(hex: string): Rgb {
  let digits = hex.replace("#", "");
  if (digits.length === 3) digits = [...digits].map((digit) => digit + digit).join("");
  return {
    red: readPair(digits.slice(0, 2)),
    green: readPair(digits.slice(2, 4)),
    blue: readPair(digits.slice(4, 6)),
  };
}

function channelHex(value: number): string {
  // Math.round takes halves upwards: 127.5 gives 128.
  return Math.round(Math.min(255, Math.max(0, value)))
    .toString(16)
    .padStart(2, "0");
}

/** Each channel clamped to 0..255 and rounded, as "#rrggbb". */
export function rgbToHex(red: number, green: number, blue: number): string {
  return `#${channelHex(red)}${channelHex(green)}${channelHex(blue)}`;
}

export function rgbToHsl(red: number, green: number, blue: number): Hsl {
  const r = red / 255;
  const g = green / 255;
  const b = blue / 255;
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const lightness = (max + min) / 2;
  if (max === min) return { hue: 0, saturation: 0, lightness };

  const delta = max - min;
  const saturation = lightness > 0.5 ? delta / (2 - max - min) : delta / (max + min);
  let hue: number;
  // Red is tested first, so a red–green tie (yellow) takes the red branch.
  if (max === r) hue = (g - b) / delta + (g < b ? 6 : 0);
  else if (max === g) hue = (b - r) / delta + 2;
  else hue = (r - g) / delta + 4;
  return { hue: hue * 60, saturation, lightness };
}

function hueToChannel(p: number, q: number, t: number): number {
  let wrapped = t;
  if (wrapped < 0) wrapped += 1;
  if (wrapped > 1) wrapped -= 1;
  if (wrapped < 1 / 6) return p + (q - p) * 6 * wrapped;
  if (wrapped < 1 / 2) return q;
  if (wrapped < 2 / 3) return p + (q - p) * (2 / 3 - wrapped) * 6;
  return p;
}

function hslToRgb({ hue, saturation, lightness }: Hsl): Rgb {
  const turn = (((hue % 360) + 360) % 360) / 360;
  if (saturation === 0) {
    const grey = Math.round(255 * lightness);
    return { red: grey, green: grey, blue: grey };
  }
  const q = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
  const p = 2 * lightness - q;
  return {
    red: Math.round(255 * hueToChannel(p, q, turn + 1 / 3)),
    green: Math.round(255 * hueToChannel(p, q, turn)),
    blue: Math.round(255 * hueToChannel(p, q, turn - 1 / 3)),
  };
}

/** The colour with its hue turned by `degrees` (any number, negative too); saturation and lightness kept. */
export function shiftHue(hex: string, degrees: number): string {
  const { red, green, blue } = hexToRgb(hex);
  const hsl = rgbToHsl(red, green, blue);
  const shifted = hslToRgb({ ...hsl, hue: hsl.hue + degrees });
  return rgbToHex(shifted.red, shifted.green, shifted.blue);
}

/** Each channel subtracted from 255. */
export function invertColor(hex: string): string {
  const { red, green, blue } = hexToRgb(hex);
  return rgbToHex(255 - red, 255 - green, 255 - blue);
}

/** The colour `percent` of the way from `from` (0) to `to` (100), channel by channel. */
export function blendColors(from: string, to: string, percent: number): string {
  const a = hexToRgb(from);
  const b = hexToRgb(to);
  const mix = (start: number, end: number) => start + ((end - start) * percent) / 100;
  return rgbToHex(mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue));
}

/** A uniform draw from #000000 to #fffffe: floor(0xFFFFFF × u), so white is never drawn. */
export function randomHex(random: RandomSource = Math.random): string {
  return `#${Math.floor(0xffffff * random())
    .toString(16)
    .padStart(6, "0")}`;
}

/** HSL for display: whole degrees, and saturation and lightness as whole percentages. */
export function roundedHsl({ hue, saturation, lightness }: Hsl): Hsl {
  return { hue: Math.round(hue), saturation: Math.round(saturation * 100), lightness: Math.round(lightness * 100) };
}

function displayHsl(hex: string): Hsl {
  const { red, green, blue } = hexToRgb(hex);
  return roundedHsl(rgbToHsl(red, green, blue));
}

export function getColorFormats(hex: string): ColorFormats {
  const { red, green, blue } = hexToRgb(hex);
  const { hue, saturation, lightness } = displayHsl(hex);
  return {
    hex: hex.toUpperCase(),
    rgb: `rgb(${red}, ${green}, ${blue})`,
    hsl: `hsl(${hue}, ${saturation}%, ${lightness}%)`,
  };
}

/** The values of a colour's details grid: "#6C63FF", "108, 99, 255", "243°, 100%, 69%". */
export function colorDetailTexts(hex: string): ColorFormats {
  const { red, green, blue } = hexToRgb(hex);
  const { hue, saturation, lightness } = displayHsl(hex);
  return {
    hex: hex.toUpperCase(),
    rgb: `${red}, ${green}, ${blue}`,
    hsl: `${hue}°, ${saturation}%, ${lightness}%`,
  };
}

/** Perceived brightness from 0 (black) to 1 (white): (0.299 R + 0.587 G + 0.114 B) ÷ 255. */
export function luminance({ red, green, blue }: Rgb): number {
  return (0.299 * red + 0.587 * green + 0.114 * blue) / 255;
}

/** Black text on a colour brighter than half, white text otherwise. */
export function contrastTextColor(colour: string | Rgb): "#000000" | "#ffffff" {
  const rgb = typeof colour === "string" ? hexToRgb(colour) : colour;
  return luminance(rgb) > 0.5 ? "#000000" : "#ffffff";
}

const SHORT_HEX = /^#[0-9a-f]{3}$/;
const FULL_HEX = /^#[0-9a-f]{6}$/;

/**
 * A typed colour made canonical: trimmed, "#" added when missing, lower case, "#rgb" doubled to
 * "#rrggbb". Undefined unless that gives "#" and exactly six hexadecimal digits.
 */
export function normaliseHex(text: string): string | undefined {
  let hex = text.trim().toLowerCase();
  if (!hex.startsWith("#")) hex = `#${hex}`;
  if (SHORT_HEX.test(hex)) hex = `#${[...hex.slice(1)].map((digit) => digit + digit).join("")}`;
  return FULL_HEX.test(hex) ? hex : undefined;
}

/** Shown where a typed colour is not a hex colour. */
export const INVALID_HEX_MESSAGE = "Please enter a valid hex code (e.g. #FF5733 or #F00)";

const WRITTEN_HEX = /^#(?:[0-9a-f]{3}|[0-9a-f]{6})$/i;

/**
 * A picker's text as a colour to compute with: as typed when it is "#" and three or six hexadecimal
 * digits (either case), else its normalised form ("6c63ff", " #6c63ff "); undefined when it is no hex
 * colour at all, where the helpers would give not-a-number channels.
 */
export function usableHex(text: string): string | undefined {
  return WRITTEN_HEX.test(text) ? text : normaliseHex(text);
}
