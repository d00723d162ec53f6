// Draws the app icon and the sharing image, and writes them to site/public/ and
// shell/resources/. The images are checked in; run this only to change them:
//   node scripts/make-icons.mjs
//
// Shapes are signed distance functions in unit coordinates (0..1, y down); a pixel's coverage
// of a shape comes from the distance at its centre, which anti-aliases every edge.

import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { crc32, deflateSync } from "node:zlib";

const siteDirectory = join(dirname(fileURLToPath(import.meta.url)), "..");
const publicDirectory = join(siteDirectory, "public");
const shellResources = join(siteDirectory, "..", "shell", "resources");

// ---- geometry -------------------------------------------------------------------------------

const clamp01 = (value) => Math.min(1, Math.max(0, value));

function roundedSquareDistance(x, y, inset, radius) {
  const half = 0.5 - inset - radius;
  const qx = Math.abs(x - 0.5) - half;
  const qy = Math.abs(y - 0.5) - half;
  const outside = Math.hypot(Math.max(qx, 0), Math.max(qy, 0));
  return outside + Math.min(Math.max(qx, qy), 0) - radius;
}

function capsuleDistance(x, y, ax, ay, bx, by, radius) {
  const abx = bx - ax;
  const aby = by - ay;
  const t = clamp01(((x - ax) * abx + (y - ay) * aby) / (abx * abx + aby * aby));
  return Math.hypot(x - ax - t * abx, y - ay - t * aby) - radius;
}

function smoothUnion(a, b, k) {
  const h = clamp01(0.5 + (0.5 * (b - a)) / k);
  return b + (a - b) * h - k * h * (1 - h);
}

/** An open-ended spanner lying on the diagonal, head at the top right. */
function wrenchDistance(x, y) {
  // Local frame: u runs from the handle (bottom left) to the head (top right).
  const u = (x - 0.5 - (y - 0.5)) / Math.SQRT2;
  const v = (x - 0.5 + (y - 0.5)) / Math.SQRT2;
  const head = Math.hypot(u - 0.19, v) - 0.17;
  const handle = capsuleDistance(u, v, -0.31, 0, 0.1, 0, 0.068);
  const jaw = capsuleDistance(u, v, 0.18, 0, 0.6, 0, 0.066);
  return Math.max(smoothUnion(head, handle, 0.06), -jaw);
}

// ---- colour ---------------------------------------------------------------------------------

const hex = (text) => [1, 3, 5].map((index) => parseInt(text.slice(index, index + 2), 16) / 255);
const mix = (a, b, t) => a.map((channel, index) => channel + (b[index] - channel) * t);

const indigo = hex("#6366f1");
const violet = hex("#9333ea");
const deepIndigo = hex("#1e1b4b");
const white = [1, 1, 1];

/** Premultiplied RGBA, composited front over back. */
function over(back, [r, g, b], alpha) {
  const keep = 1 - alpha;
  return [r * alpha + back[0] * keep, g * alpha + back[1] * keep, b * alpha + back[2] * keep, alpha + back[3] * keep];
}

/** The icon at unit point (x, y); `pixel` is the size of one pixel in unit coordinates. */
function iconPixel(x, y, pixel) {
  const coverage = (distance) => clamp01(0.5 - distance / pixel);
  const tile = coverage(roundedSquareDistance(x, y, 0.04, 0.2));
  if (tile === 0) return [0, 0, 0, 0];

  let colour = mix(indigo, violet, clamp01((x + y - 0.2) / 1.6));
  colour = mix(colour, white, 0.14 * clamp01(1 - y * 1.8));
  let pixelColour = over([0, 0, 0, 0], colour, 1);

  const shadowBlur = Math.max(0.035, pixel);
  const shadow = 0.35 * clamp01(0.5 - wrenchDistance(x - 0.012, y - 0.025) / shadowBlur);
  pixelColour = over(pixelColour, deepIndigo, shadow);
  pixelColour = over(pixelColour, white, coverage(wrenchDistance(x, y)));
  return pixelColour.map((channel) => channel * tile);
}

// ---- rasters --------------------------------------------------------------------------------

/** Non-premultiplied 8-bit RGBA rows, top to bottom. */
function rasterise(width, height, premultipliedAt) {
  const pixels = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; row++) {
    for (let column = 0; column < width; column++) {
      const [r, g, b, a] = premultipliedAt(column + 0.5, row + 0.5);
      const offset = (row * width + column) * 4;
      const unpremultiply = a > 0 ? 1 / a : 0;
      pixels[offset] = Math.round(clamp01(r * unpremultiply) * 255);
      pixels[offset + 1] = Math.round(clamp01(g * unpremultiply) * 255);
      pixels[offset + 2] = Math.round(clamp01(b * unpremultiply) * 255);
      pixels[offset + 3] = Math.round(clamp01(a) * 255);
    }
  }
  return pixels;
}

function renderIcon(size) {
  return rasterise(size, size, (px, py) => iconPixel(px / size, py / size, 1 / size));
}

const categoryDotColours = [
  "#dc2626", "#10b981", "#6366f1", "#ec4899", "#f59e0b", "#3b82f6",
  "#f97316", "#a855f7", "#14b8a6", "#ef4444", "#d946ef", "#059669",
].map(hex);

/** 1200 x 630 sharing card: the icon on a dark field with a glow, over a row of category colours. */
function renderSharingImage() {
  const width = 1200;
  const height = 630;
  const background = hex("#07091a");
  const glow = hex("#4f46e5");
  const iconSize = 300;
  const iconLeft = (width - iconSize) / 2;
  const iconTop = 120;
  const dotRadius = 9;
  const dotSpacing = 42;
  const dotsLeft = width / 2 - (dotSpacing * (categoryDotColours.length - 1)) / 2;
  const dotsY = 520;
  return rasterise(width, height, (px, py) => {
    const glowStrength = 0.45 * Math.exp(-((px - width / 2) ** 2 + (py - 270) ** 2) / (2 * 230 ** 2));
    let colour = over([0, 0, 0, 0], mix(background, glow, glowStrength), 1);
    const [ir, ig, ib, ia] = iconPixel((px - iconLeft) / iconSize, (py - iconTop) / iconSize, 1 / iconSize);
    if (ia > 0) colour = [ir + colour[0] * (1 - ia), ig + colour[1] * (1 - ia), ib + colour[2] * (1 - ia), 1];
    categoryDotColours.forEach((dotColour, index) => {
      const distance = Math.hypot(px - (dotsLeft + index * dotSpacing), py - dotsY) - dotRadius;
      colour = over(colour, dotColour, clamp01(0.5 - distance));
    });
    return colour;
  });
}

// ---- PNG ------------------------------------------------------------------------------------

function pngChunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const typeAndData = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const checksum = Buffer.alloc(4);
  checksum.writeUInt32BE(crc32(typeAndData));
  return Buffer.concat([length, typeAndData, checksum]);
}

function encodePng(width, height, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8); // 8-bit RGBA, no interlace
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let row = 0; row < height; row++) {
    // Each row starts with filter type 0 (none).
    rgba.copy(rows, row * (width * 4 + 1) + 1, row * width * 4, (row + 1) * width * 4);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    pngChunk("IHDR", header),
    pngChunk("IDAT", deflateSync(rows, { level: 9 })),
    pngChunk("IEND", Buffer.alloc(0)),
  ]);
}

function writeFile(path, bytes) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, bytes);
  console.log(`wrote ${path} (${bytes.length} bytes)`);
}

// ---- outputs --------------------------------------------------------------------------------

const iconPng = (size) => encodePng(size, size, renderIcon(size));

writeFile(join(publicDirectory, "icon.png"), iconPng(512));
writeFile(join(publicDirectory, "icon-192.png"), iconPng(192));
writeFile(join(publicDirectory, "icon-512.png"), iconPng(512));
writeFile(join(publicDirectory, "logo.png"), iconPng(256));
writeFile(join(publicDirectory, "og-image.png"), encodePng(1200, 630, renderSharingImage()));

writeFile(join(shellResources, "icon-32.rgba"), renderIcon(32));
for (const size of [16, 24, 32, 48, 64, 128, 256]) {
  writeFile(join(shellResources, "hicolor", `${size}x${size}`, "apps", "com.pocketbench.desktop.png"), iconPng(size));
}
