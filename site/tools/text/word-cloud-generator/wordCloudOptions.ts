/** The word cloud's options, palettes, image size and page texts. */

export const colorSchemes = {
  Colorful: ["#FF6B6B", "#4ECDC4", "#45B7D1", "#96CEB4", "#FFEAA7", "#DDA0DD", "#FF8C42", "#98D8C8", "#F7DC6F", "#BB8FCE"],
  Monochrome: ["#1a1a1a", "#333333", "#4d4d4d", "#666666", "#808080", "#999999", "#b3b3b3"],
  Blues: ["#003f5c", "#2f4b7c", "#665191", "#3a86ff", "#0077b6", "#00b4d8", "#48cae4", "#90e0ef"],
  Greens: ["#004b23", "#006400", "#007200", "#008000", "#38b000", "#70e000", "#9ef01a", "#ccff33"],
  Warm: ["#ff0a54", "#ff477e", "#ff5c8a", "#ff7096", "#ff85a1", "#e63946", "#f4845f", "#f7b267", "#f25c54", "#f4a261"],
} as const satisfies Readonly<Record<string, readonly string[]>>;

export type ColorScheme = keyof typeof colorSchemes;

export const colorSchemeNames: readonly ColorScheme[] = ["Colorful", "Monochrome", "Blues", "Greens", "Warm"];

/** The colour each background is filled with; a transparent image is left clear. */
export const backgroundFills = {
  White: "#ffffff",
  Black: "#000000",
  Transparent: undefined,
} as const satisfies Readonly<Record<string, string | undefined>>;

export type Background = keyof typeof backgroundFills;

export const backgroundNames: readonly Background[] = ["White", "Black", "Transparent"];

/** Each font with the generic family the system falls back to when it is missing. */
export const fontFamilies = {
  Arial: "Arial, sans-serif",
  Impact: "Impact, sans-serif",
  Georgia: "Georgia, serif",
} as const satisfies Readonly<Record<string, string>>;

export type FontName = keyof typeof fontFamilies;

export const fontNames: readonly FontName[] = ["Arial", "Impact", "Georgia"];

export interface WordCloudOptions {
  readonly maxWords: number;
  readonly colorScheme: ColorScheme;
  readonly background: Background;
  readonly font: FontName;
}

export const defaultWordCloudOptions: WordCloudOptions = {
  maxWords: 50,
  colorScheme: "Colorful",
  background: "White",
  font: "Arial",
};

export const maxWordsRange = { min: 10, max: 100 } as const;

export const imageSize = { width: 800, height: 600 } as const;

export const wordCloudTexts = {
  inputHeading: "Input Text",
  inputRows: 6,
  placeholder: "Paste or type your text here... The more text you provide, the richer your word cloud will be.",
  optionsHeading: "Options",
  maxWordsPrefix: "Max Words: ",
  colorSchemeLabel: "Color Scheme",
  backgroundLabel: "Background",
  fontLabel: "Font",
  generateLabel: "Generate Word Cloud",
  previewHeading: "Preview",
  downloadLabel: "⬇ Download as PNG",
  downloadFileName: "word-cloud.png",
} as const;
