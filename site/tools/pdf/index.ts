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
import { tool as pdfEditor } from "./pdf-editor/tool";

// Images to PDF and compression
import { tool as heicToPdf } from "./heic-to-pdf/tool";
import { tool as jpgToPdf } from "./jpg-to-pdf/tool";
import { tool as pdfCompress } from "./pdf-compress/tool";

// Office converters
import { tool as pdfToExcel } from "./pdf-to-excel/tool";
import { tool as pdfToWord } from "./pdf-to-word/tool";
import { tool as wordToPdf } from "./word-to-pdf/tool";

// Stamping, and PDF to Image
import { tool as addPageNumbers } from "./add-page-numbers/tool";
import { tool as pdfToImage } from "./pdf-to-image/tool";
import { tool as pdfWatermark } from "./pdf-watermark/tool";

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
  pdfEditor,
  // Images to PDF and compression
  jpgToPdf,
  heicToPdf,
  pdfCompress,
  // Office converters
  wordToPdf,
  pdfToWord,
  pdfToExcel,
  // Stamping, and PDF to Image
  pdfToImage,
  addPageNumbers,
  pdfWatermark,
];
