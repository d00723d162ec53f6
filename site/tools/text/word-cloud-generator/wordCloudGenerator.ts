import { findPosition, type Box } from "./wordCloudLayout";
import { countWords, type WordCount } from "./wordCounting";
import { backgroundFills, colorSchemes, fontFamilies, imageSize, type WordCloudOptions } from "./wordCloudOptions";

/** The width of a text drawn in a CSS font, as a canvas measures it. */
export type MeasureText = (text: string, font: string) => number;

export interface PlacedWord extends Box {
  readonly text: string;
  readonly count: number;
  /** Whole pixels. */
  readonly fontSize: number;
  /** A canvas font, e.g. "bold 37px Arial, sans-serif". */
  readonly font: string;
  readonly color: string;
  /** Where the text is drawn, with its top edge at `textY` (text baseline "top"). */
  readonly textX: number;
  readonly textY: number;
}

export interface WordCloudPlan {
  readonly width: number;
  readonly height: number;
  /** The colour the image is filled with first; undefined leaves it transparent. */
  readonly backgroundFill: string | undefined;
  /** False when no word counted: only the background is drawn and no image is offered for download. */
  readonly counted: boolean;
  readonly words: readonly PlacedWord[];
}

const smallestSize = 14;
const sizeSpan = 46;
const evenSize = 37;
/** Padding added to the measured text width, half on each side. */
const boxPadding = 8;
const lineHeightFactor = 1.3;

function sizeOf(count: number, lowest: number, highest: number): number {
  return highest === lowest ? evenSize : smallestSize + ((count - lowest) / (highest - lowest)) * sizeSpan;
}

type StyledWord = Omit<PlacedWord, "x" | "y" | "textX" | "textY">;

function styleWords(ranked: readonly WordCount[], options: WordCloudOptions, measureText: MeasureText): StyledWord[] {
  const counts = ranked.map((entry) => entry.count);
  const highest = Math.max(...counts);
  const lowest = Math.min(...counts);
  const palette: readonly string[] = colorSchemes[options.colorScheme];
  return ranked.map(({ word, count }, index) => {
    const size = sizeOf(count, lowest, highest);
    const fontSize = Math.round(size);
    const font = `bold ${fontSize}px ${fontFamilies[options.font]}`;
    return {
      text: word,
      count,
      fontSize,
      font,
      color: palette[index % palette.length] ?? "",
      width: measureText(word, font) + boxPadding,
      height: lineHeightFactor * size,
    };
  });
}

/** Places the words in order; a word that fits nowhere is left out. */
function placeWords(words: readonly StyledWord[]): PlacedWord[] {
  const placed: PlacedWord[] = [];
  for (const word of words) {
    const position = findPosition(word.width, word.height, placed);
    if (!position) continue;
    placed.push({
      ...word,
      x: position.x,
      y: position.y,
      textX: position.x + boxPadding / 2,
      textY: position.y + (word.height - word.fontSize) / 2,
    });
  }
  return placed;
}

/** What to draw: the background and every word that found a place, in drawing order. */
export function planWordCloud(text: string, options: WordCloudOptions, measureText: MeasureText): WordCloudPlan {
  const ranked = countWords(text).slice(0, options.maxWords);
  return {
    ...imageSize,
    backgroundFill: backgroundFills[options.background],
    counted: ranked.length > 0,
    words: ranked.length === 0 ? [] : placeWords(styleWords(ranked, options, measureText)),
  };
}
