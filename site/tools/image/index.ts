import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Filters and effects, and the panel's geometric tools
import { tool as blurImage } from "./blur-image/tool";
import { tool as sharpenImage } from "./sharpen-image/tool";
import { tool as invertImageColors } from "./invert-image-colors/tool";
import { tool as grayscaleImage } from "./grayscale-image/tool";
import { tool as pixelateEffect } from "./pixelate-effect-image/tool";
import { tool as colorizeImage } from "./colorize-image/tool";
import { tool as duotoneEffect } from "./duotone-effect-spotify/tool";
import { tool as flipImage } from "./flip-image/tool";
import { tool as rotateImage } from "./rotate-image/tool";

// Resizing tools
import { tool as resizeImage } from "./resize-image/tool";
import { tool as bulkImageResize } from "./bulk-image-resize/tool";
import { tool as imageEnlarger } from "./image-enlarger/tool";

// Crop, corners, splitting and merging
import { tool as cropImage } from "./crop-image/tool";
import { tool as roundCorners } from "./round-corners-image/tool";
import { tool as imageSplitter } from "./image-splitter/tool";
import { tool as mergeImages } from "./merge-images/tool";

// Converters
import { tool as imageCompressor } from "./image-compressor/tool";
import { tool as imageFormatConverter } from "./image-format-converter/tool";
import { tool as imageToBase64 } from "./image-to-base64/tool";
import { tool as base64ToImage } from "./base64-to-image/tool";
import { tool as svgToPng } from "./svg-to-png/tool";

// HEIC converters and OCR
import { tool as heicToJpg } from "./heic-to-jpg/tool";
import { tool as heicToPng } from "./heic-to-png/tool";
import { tool as imageToTextOcr } from "./image-to-text-ocr/tool";

// QR code, meme and mockup
import { tool as qrCodeGenerator } from "./qr-code-generator/tool";
import { tool as memeGenerator } from "./meme-generator/tool";
import { tool as screenshotMockup } from "./screenshot-mockup/tool";

// Collage, favicons and GIF
import { tool as collageMaker } from "./collage-maker/tool";
import { tool as faviconGenerator } from "./favicon-generator/tool";
import { tool as gifMaker } from "./gif-maker/tool";

// Colour extraction, metadata and watermark
import { tool as getColorsImage } from "./get-colors-image/tool";
import { tool as imageColorPicker } from "./image-color-picker/tool";
import { tool as colorPaletteFromImage } from "./color-palette-from-image/tool";
import { tool as exifViewer } from "./exif-viewer/tool";
import { tool as imageWatermark } from "./image-watermark/tool";

export const imageTools: readonly ToolDeclaration[] = [
  // Filters and effects, and the panel's geometric tools
  blurImage,
  sharpenImage,
  invertImageColors,
  grayscaleImage,
  pixelateEffect,
  colorizeImage,
  duotoneEffect,
  flipImage,
  rotateImage,
  // Resizing tools
  resizeImage,
  bulkImageResize,
  imageEnlarger,
  // Crop, corners, splitting and merging
  cropImage,
  roundCorners,
  imageSplitter,
  mergeImages,
  // Converters
  imageCompressor,
  imageFormatConverter,
  imageToBase64,
  base64ToImage,
  svgToPng,
  // HEIC converters and OCR
  heicToJpg,
  heicToPng,
  imageToTextOcr,
  // QR code, meme and mockup
  qrCodeGenerator,
  memeGenerator,
  screenshotMockup,
  // Collage, favicons and GIF
  collageMaker,
  faviconGenerator,
  gifMaker,
  // Colour extraction, metadata and watermark
  getColorsImage,
  imageColorPicker,
  colorPaletteFromImage,
  exifViewer,
  imageWatermark,
];
