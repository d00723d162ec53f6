import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Merge, split, remove and reorder
import { tool as mergePdf } from "./merge-pdf/tool";
import { tool as removePdfPages } from "./remove-pdf-pages/tool";
import { tool as reorderPdfPages } from "./reorder-pdf-pages/tool";
import { tool as splitPdf } from "./split-pdf/tool";

// Rotate, resize and crop
import { tool as cropPdf } from "./crop-pdf/tool";
import { tool as resizePdf } from "./resize-pdf/tool";
import { tool as rotatePdf } from "./rotate-pdf/tool";

// PDF editor

// Images to PDF and compression

// Office converters

// Stamping, and PDF to Image

export const pdfTools: readonly ToolDeclaration[] = [
  // Merge, split, remove and reorder
  mergePdf,
  splitPdf,
  removePdfPages,
  reorderPdfPages,
  // Rotate, resize and crop
  rotatePdf,
  resizePdf,
  cropPdf,
  // PDF editor
  // Images to PDF and compression
  // Office converters
  // Stamping, and PDF to Image
];
