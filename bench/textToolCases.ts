// The live text tools of the benchmark: where each one's page is, how its input and result are
// found in the page, and the computation its page runs on every change. This module is also
// bundled into the page, so that the computation can be timed there on its own.
import { renderAsciiArt, DEFAULT_FILL_CHARACTER, DEFAULT_LETTER_SPACING } from "../site/tools/text/ascii-art-generator/asciiArtGenerator";
import { reverseText, type ReverseMode } from "../site/tools/text/backwards-text-generator/backwardsTextGenerator";
import { DEFAULT_STRIP_HTML_OPTIONS, stripHtmlTags } from "../site/tools/text/strip-html-tags/stripHtmlTags";
import {
  fancyTextPage,
  fancyTextStyles,
  randomEffectPages,
  styleConverterPages,
} from "../site/tools/text/unicodeStyles/stylePages";
import { applyFixedConversion, applyRandomConversion, defaultIntensity } from "../site/tools/text/unicodeStyles/unicodeStyles";
import {
  DEFAULT_WORD_FREQUENCY_OPTIONS,
  countWordFrequencies,
} from "../site/tools/text/word-frequency-counter/wordFrequencyCounter";
import type { InputKind } from "./textInputs";

export interface TextToolCase {
  readonly name: string;
  readonly route: string;
  readonly input: InputKind;
  /** CSS selector of the field the text goes into. */
  readonly field: string;
  /** The value of the option (a radio button) to choose before the input is set. */
  readonly choice?: string;
  /** A JavaScript expression giving the result as shown, or undefined while none is shown. */
  readonly shownResult: string;
  /** What the page computes from the input, with the options it starts with. */
  readonly compute: (text: string) => unknown;
  /** The computation needs the page's DOMParser, so it is not timed in Node. */
  readonly needsDomParser?: boolean;
  /** The input is short and full: typing into it is not timed. */
  readonly notTyped?: boolean;
}

const TEXT_AREA_INPUT = ".text-tool textarea";

// A result field shows the start of a long result with a note giving its length: both together
// change whenever the result does.
function shownTextAreaResult(selector: string): string {
  return `((field) => field && field.value + (field.parentElement.querySelector('.result-preview-note')?.textContent ?? ''))(document.querySelector(${JSON.stringify(selector)}))`;
}

const RESULT_TEXT_AREA = shownTextAreaResult('.text-tool textarea[aria-label="Result"]');

// Most live tools take prose in their text area and show one result field.
function proseCase(name: string, route: string, compute: (text: string) => unknown, choice?: string): TextToolCase {
  return { name, route, input: "prose", field: TEXT_AREA_INPUT, choice, shownResult: RESULT_TEXT_AREA, compute };
}

const backwardsCases: TextToolCase[] = (["letters", "words", "lines"] as const).map((mode: ReverseMode) =>
  proseCase(`Backwards Text Generator, ${mode}`, "/text-tools/backwards-text-generator", (text) => reverseText(text, mode), mode),
);

const unicodeStyleCases: TextToolCase[] = [
  ...styleConverterPages.map(({ title, route, conversion }) =>
    proseCase(title, route, (text) => applyFixedConversion(conversion, text)),
  ),
  ...randomEffectPages.map(({ title, route, effect }) =>
    proseCase(title, route, (text) => applyRandomConversion(effect, text, defaultIntensity)),
  ),
  {
    name: `${fancyTextPage.title} (${fancyTextStyles.length} results)`,
    route: fancyTextPage.route,
    input: "prose",
    field: TEXT_AREA_INPUT,
    // The results are committed together: the last one stands for all of them.
    shownResult: shownTextAreaResult(".fancy-text-results section:last-child textarea"),
    compute: (text) => fancyTextStyles.map(({ conversion }) => applyFixedConversion(conversion, text)),
  },
];

export const textToolCases: readonly TextToolCase[] = [
  ...backwardsCases,
  {
    name: "Strip HTML Tags",
    route: "/text-tools/strip-html-tags",
    input: "html",
    field: TEXT_AREA_INPUT,
    shownResult: RESULT_TEXT_AREA,
    compute: (html) => stripHtmlTags(html, DEFAULT_STRIP_HTML_OPTIONS),
    needsDomParser: true,
  },
  {
    name: "Word Frequency Counter",
    route: "/text-analysis/word-frequency-counter",
    input: "prose",
    field: TEXT_AREA_INPUT,
    // The heading counts the words, so it changes with every input of the benchmark.
    shownResult: `document.querySelector('.frequency-table')?.closest('section')?.querySelector('h2')?.textContent`,
    compute: (text) => countWordFrequencies(text, DEFAULT_WORD_FREQUENCY_OPTIONS),
  },
  ...unicodeStyleCases,
  {
    name: "ASCII Art Generator",
    route: "/text-generators/ascii-art-generator",
    input: "banner",
    field: ".text-tool input.form-input",
    shownResult: `document.querySelector('pre.ascii-art')?.textContent`,
    compute: (text) => renderAsciiArt(text, DEFAULT_FILL_CHARACTER, DEFAULT_LETTER_SPACING),
    notTyped: true,
  },
];

