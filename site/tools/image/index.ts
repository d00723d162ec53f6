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

// HEIC converters and OCR

// QR code, meme and mockup

// Collage, favicons and GIF

// Colour extraction, metadata and watermark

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
  // HEIC converters and OCR
  // QR code, meme and mockup
  // Collage, favicons and GIF
  // Colour extraction, metadata and watermark
];
