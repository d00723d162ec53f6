import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Developer utilities
import { tool as cronExpressionGenerator } from "./cron-expression-generator/tool";
import { tool as hashGenerator } from "./hash-generator/tool";
import { tool as jwtDecoder } from "./jwt-decoder/tool";
import { tool as regexTester } from "./regex-tester/tool";
import { tool as urlSlugGenerator } from "./url-slug-generator/tool";
import { tool as uuidGenerator } from "./uuid-generator/tool";

// Code formatters
import { tool as jsonFormatter } from "./json-formatter/tool";
import { tool as sqlFormatter } from "./sql-formatter/tool";
import { tool as syntaxHighlighter } from "./syntax-highlighter/tool";

// Data format converters
import { tool as csvToJson } from "./csv-to-json/tool";
import { tool as jsonToCsv } from "./json-to-csv/tool";
import { tool as jsonToXml } from "./json-to-xml/tool";
import { tool as xmlToJson } from "./xml-to-json/tool";

// Compare, meta tags and placeholder images
import { tool as diffCompareFiles } from "./diff-compare-files/tool";
import { tool as metaTagGenerator } from "./meta-tag-generator/tool";
import { tool as placeholderImageGenerator } from "./placeholder-image-generator/tool";

// Beautifiers, minifiers and CSS inliner
import { tool as cssBeautifier } from "./css-beautifier/tool";
import { tool as cssInliner } from "./css-inliner/tool";
import { tool as htmlBeautifier } from "./html-beautifier/tool";
import { tool as htmlMinifier } from "./html-minifier/tool";
import { tool as javascriptBeautifier } from "./javascript-beautifier/tool";

export const devTools: readonly ToolDeclaration[] = [
  // Developer utilities
  hashGenerator,
  uuidGenerator,
  jwtDecoder,
  urlSlugGenerator,
  regexTester,
  cronExpressionGenerator,
  // Code formatters
  jsonFormatter,
  syntaxHighlighter,
  sqlFormatter,
  // Data format converters
  csvToJson,
  jsonToCsv,
  jsonToXml,
  xmlToJson,
  // Compare, meta tags and placeholder images
  diffCompareFiles,
  metaTagGenerator,
  placeholderImageGenerator,
  // Beautifiers, minifiers and CSS inliner
  cssBeautifier,
  htmlBeautifier,
  javascriptBeautifier,
  htmlMinifier,
  cssInliner,
];
