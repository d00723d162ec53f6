import { categories } from "./catalogue/categories";
import { categoryPath, withoutTrailingSlash } from "./catalogue/paths";
import { gatherToolRoutes } from "./tools/gatherToolRoutes";
import { tool as asciiArtGenerator } from "./tools/text/ascii-art-generator/tool";
import { tool as backwardsTextGenerator } from "./tools/text/backwards-text-generator/tool";
import { tool as boldTextGenerator } from "./tools/text/bold-text-generator/tool";
import { tool as caseConverter } from "./tools/text/case-converter/tool";
import { tool as countLetters } from "./tools/text/count-letters/tool";
import { tool as countWords } from "./tools/text/count-words/tool";
import { tool as cursiveTextGenerator } from "./tools/text/cursive-text-generator/tool";
import { tool as extractEmailsUrls } from "./tools/text/extract-emails-urls/tool";
import { tool as fancyTextGenerator } from "./tools/text/fancy-text-generator/tool";
import { tool as findAndReplace } from "./tools/text/find-and-replace/tool";
import { tool as glitchTextGenerator } from "./tools/text/glitch-text-generator/tool";
import { tool as htmlToMarkdown } from "./tools/text/html-to-markdown/tool";
import { tool as italicTextGenerator } from "./tools/text/italic-text-generator/tool";
import { tool as listRandomizer } from "./tools/text/list-randomizer/tool";
import { tool as loremIpsumGenerator } from "./tools/text/lorem-ipsum-generator/tool";
import { tool as markdownToHtml } from "./tools/text/markdown-to-html/tool";
import { tool as morseCodeConverter } from "./tools/text/morse-code-converter/tool";
import { tool as palindromeChecker } from "./tools/text/palindrome-checker/tool";
import { tool as randomTextGenerator } from "./tools/text/random-text-generator/tool";
import { tool as removeDuplicateLines } from "./tools/text/remove-duplicate-lines/tool";
import { tool as removeLineBreaks } from "./tools/text/remove-line-breaks/tool";
import { tool as sentenceCounter } from "./tools/text/sentence-counter/tool";
import { tool as sortList } from "./tools/text/sort-list/tool";
import { tool as strikethroughTextGenerator } from "./tools/text/strikethrough-text-generator/tool";
import { tool as stripHtmlTags } from "./tools/text/strip-html-tags/tool";
import { tool as superscriptTextGenerator } from "./tools/text/superscript-text-generator/tool";
import { tool as textDiff } from "./tools/text/text-diff/tool";
import { tool as tinyTextGenerator } from "./tools/text/tiny-text-generator/tool";
import { tool as underlineTextGenerator } from "./tools/text/underline-text-generator/tool";
import { tool as upsideDownTextGenerator } from "./tools/text/upside-down-text-generator/tool";
import { tool as wordCloudGenerator } from "./tools/text/word-cloud-generator/tool";
import { tool as wordFrequencyCounter } from "./tools/text/word-frequency-counter/tool";
import { tool as wordToHtml } from "./tools/text/word-to-html/tool";
import { tool as wordToText } from "./tools/text/word-to-text/tool";
import { tool as zalgoTextGenerator } from "./tools/text/zalgo-text-generator/tool";
import { mathTools } from "./tools/math/index";
import type { ToolDeclaration } from "./tools/toolDeclaration";
import { unlistedToolPages } from "./tools/unlistedToolPages";

/**
 * The one list of the site's pages. The router's prerender list, the page titles, the tool page
 * lookups and the browser smoke test all read it.
 */

export interface PageRoute {
  readonly path: string;
  readonly title: string;
}

/** One line per tool folder: its `tool.ts` declaration. */
const builtTools: readonly ToolDeclaration[] = [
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
  ...mathTools,
];

export const toolRoutes: readonly ToolDeclaration[] = gatherToolRoutes(categories, unlistedToolPages, builtTools);

export const pageRoutes: readonly PageRoute[] = [
  { path: "/", title: "Free Online Tools" },
  { path: "/search", title: "Search" },
  { path: "/contact", title: "Contact Us" },
  ...categories.map((category) => ({ path: categoryPath(category), title: category.name })),
  ...toolRoutes.map((tool) => ({ path: tool.route, title: tool.title })),
];

export const routePaths: readonly string[] = pageRoutes.map((page) => page.path);

/** Pre-rendered to "/404.html" for web servers that answer unknown paths with it. */
export const notFoundPath = "/404";

export const prerenderPaths: readonly string[] = [...routePaths, notFoundPath];

const pagesByPath = new Map(pageRoutes.map((page) => [page.path, page]));
const toolsByRoute = new Map(toolRoutes.map((tool) => [tool.route, tool]));

/** The page at a path, ignoring one trailing "/" as the content server does. */
export function findPageRoute(pathname: string): PageRoute | undefined {
  return pagesByPath.get(withoutTrailingSlash(pathname));
}

export function findToolRoute(categorySlug: string, toolSlug: string): ToolDeclaration | undefined {
  return toolsByRoute.get(`/${categorySlug}/${toolSlug}`);
}
