import type { ToolDeclaration } from "../toolDeclaration";
import { tool as asciiArtGenerator } from "./ascii-art-generator/tool";
import { tool as backwardsTextGenerator } from "./backwards-text-generator/tool";
import { tool as boldTextGenerator } from "./bold-text-generator/tool";
import { tool as caseConverter } from "./case-converter/tool";
import { tool as countLetters } from "./count-letters/tool";
import { tool as countWords } from "./count-words/tool";
import { tool as cursiveTextGenerator } from "./cursive-text-generator/tool";
import { tool as extractEmailsUrls } from "./extract-emails-urls/tool";
import { tool as fancyTextGenerator } from "./fancy-text-generator/tool";
import { tool as findAndReplace } from "./find-and-replace/tool";
import { tool as glitchTextGenerator } from "./glitch-text-generator/tool";
import { tool as htmlToMarkdown } from "./html-to-markdown/tool";
import { tool as italicTextGenerator } from "./italic-text-generator/tool";
import { tool as listRandomizer } from "./list-randomizer/tool";
import { tool as loremIpsumGenerator } from "./lorem-ipsum-generator/tool";
import { tool as markdownToHtml } from "./markdown-to-html/tool";
import { tool as morseCodeConverter } from "./morse-code-converter/tool";
import { tool as palindromeChecker } from "./palindrome-checker/tool";
import { tool as randomTextGenerator } from "./random-text-generator/tool";
import { tool as removeDuplicateLines } from "./remove-duplicate-lines/tool";
import { tool as removeLineBreaks } from "./remove-line-breaks/tool";
import { tool as sentenceCounter } from "./sentence-counter/tool";
import { tool as sortList } from "./sort-list/tool";
import { tool as strikethroughTextGenerator } from "./strikethrough-text-generator/tool";
import { tool as stripHtmlTags } from "./strip-html-tags/tool";
import { tool as superscriptTextGenerator } from "./superscript-text-generator/tool";
import { tool as textDiff } from "./text-diff/tool";
import { tool as tinyTextGenerator } from "./tiny-text-generator/tool";
import { tool as underlineTextGenerator } from "./underline-text-generator/tool";
import { tool as upsideDownTextGenerator } from "./upside-down-text-generator/tool";
import { tool as wordCloudGenerator } from "./word-cloud-generator/tool";
import { tool as wordFrequencyCounter } from "./word-frequency-counter/tool";
import { tool as wordToHtml } from "./word-to-html/tool";
import { tool as wordToText } from "./word-to-text/tool";
import { tool as zalgoTextGenerator } from "./zalgo-text-generator/tool";

export const textTools: readonly ToolDeclaration[] = [
  backwardsTextGenerator,
  caseConverter,
  findAndReplace,
  listRandomizer,
  removeDuplicateLines,
  removeLineBreaks,
  sortList,
  stripHtmlTags,
  textDiff,
  boldTextGenerator,
  italicTextGenerator,
  cursiveTextGenerator,
  strikethroughTextGenerator,
  underlineTextGenerator,
  superscriptTextGenerator,
  tinyTextGenerator,
  upsideDownTextGenerator,
  zalgoTextGenerator,
  glitchTextGenerator,
  fancyTextGenerator,
  markdownToHtml,
  htmlToMarkdown,
  wordToHtml,
  wordToText,
  wordCloudGenerator,
  asciiArtGenerator,
  countLetters,
  countWords,
  extractEmailsUrls,
  loremIpsumGenerator,
  morseCodeConverter,
  palindromeChecker,
  randomTextGenerator,
  sentenceCounter,
  wordFrequencyCounter,
];
