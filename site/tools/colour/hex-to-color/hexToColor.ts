import { contrastTextColor, getColorFormats, hexToRgb, rgbToHsl, roundedHsl, type ColorFormats, type Rgb } from "../colour";
import { NAMED_COLORS } from "./namedColors";

const NAME_OF_HEX = new Map(NAMED_COLORS);

export interface ColorName {
  readonly name: string;
  /** The named colour's own value, lower case. */
  readonly hex: string;
  /** Whether the colour is exactly the named one. */
  readonly exact: boolean;
}

function distance(a: Rgb, b: Rgb): number {
  // Not Math.hypot: its scaling can split an exact tie by an ulp.
  return Math.sqrt((a.red - b.red) ** 2 + (a.green - b.green) ** 2 + (a.blue - b.blue) ** 2);
}

/**
 * The name of a normalised "#rrggbb" colour: its own when it has one, else the entry nearest in RGB
 * space, the first met (the lower hex) on equal distance.
 */
export function nearestColorName(hex: string): ColorName {
  const own = NAME_OF_HEX.get(hex);
  if (own !== undefined) return { name: own, hex, exact: true };
  const rgb = hexToRgb(hex);
  let nearest = NAMED_COLORS[0]!;
  let nearestDistance = Number.POSITIVE_INFINITY;
  for (const entry of NAMED_COLORS) {
    const entryDistance = distance(rgb, hexToRgb(entry[0]));
    if (entryDistance < nearestDistance) {
      nearest = entry;
      nearestDistance = entryDistance;
    }
  }
  return { name: nearest[1], hex: nearest[0], exact: false };
}

export interface ComponentTile {
  readonly label: "Red" | "Green" | "Blue" | "Hue" | "Saturation" | "Lightness";
  readonly value: string;
}

export interface HexConversion {
  /** The normalised colour, "#rrggbb". */
  readonly hex: string;
  /** Black or white, whichever reads on the colour. */
  readonly textColor: string;
  readonly name: ColorName;
  /** "CSS Color Name" or "Closest CSS Color Name". */
  readonly nameCaption: string;
  /** "(#7B68EE)" after a closest match's name; undefined for an exact one. */
  readonly nameSuffix?: string;
  /** The copyable values: "#6C63FF", "rgb(108, 99, 255)", "hsl(243, 100%, 69%)". */
  readonly formats: ColorFormats;
  readonly components: readonly ComponentTile[];
}

/** Everything the result shows for a normalised "#rrggbb" colour. */
export function convertHex(hex: string): HexConversion {
  const rgb = hexToRgb(hex);
  const hsl = roundedHsl(rgbToHsl(rgb.red, rgb.green, rgb.blue));
  const name = nearestColorName(hex);
  return {
    hex,
    textColor: contrastTextColor(rgb),
    name,
    nameCaption: name.exact ? "CSS Color Name" : "Closest CSS Color Name",
    nameSuffix: name.exact ? undefined : `(${name.hex.toUpperCase()})`,
    formats: getColorFormats(hex),
    components: [
      { label: "Red", value: String(rgb.red) },
      { label: "Green", value: String(rgb.green) },
      { label: "Blue", value: String(rgb.blue) },
      { label: "Hue", value: `${hsl.hue}°` },
      { label: "Saturation", value: `${hsl.saturation}%` },
      { label: "Lightness", value: `${hsl.lightness}%` },
    ],
  };
}
