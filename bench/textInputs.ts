// The inputs of the text tool benchmark, the same on every run: about 1 MB of English prose in
// wrapped lines and paragraphs, about 1 MB of HTML markup made of the same prose, and a banner of
// the ASCII art generator's longest input. Each comes in two versions, the second slightly longer,
// so that switching between them always changes the result.
import { MAX_INPUT_LENGTH } from "../site/tools/text/ascii-art-generator/asciiArtGenerator";

export type InputKind = "prose" | "html" | "banner";

export type InputPair = readonly [first: string, second: string];

const TARGET_LENGTH = 1_000_000;
const LINE_WIDTH = 72;

const WORDS = [
  "the", "a", "of", "and", "to", "in", "is", "was", "it", "for", "on", "with", "as", "at", "by", "from",
  "that", "this", "which", "but", "not", "or", "they", "we", "you", "she", "he", "their", "our", "there",
  "river", "morning", "window", "letter", "garden", "village", "harbour", "journey", "evening", "mountain",
  "station", "kitchen", "market", "library", "winter", "summer", "question", "answer", "story", "silence",
  "walked", "noticed", "carried", "remembered", "opened", "followed", "wondered", "returned", "painted",
  "listened", "quiet", "bright", "narrow", "ancient", "careful", "golden", "restless", "gentle", "distant",
  "slowly", "suddenly", "almost", "always", "never", "together", "however", "perhaps", "already", "again",
  "don't", "couldn't", "it's", "wasn't", "café", "naïve", "façade", "déjà", "Zürich", "Málaga",
];

/** A generator of numbers in [0, 1) from a 32-bit seed (mulberry32). */
function seededRandom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let mixed = Math.imul(state ^ (state >>> 15), state | 1);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), mixed | 61);
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 4294967296;
  };
}

function between(random: () => number, low: number, high: number): number {
  return low + Math.floor(random() * (high - low + 1));
}

function sentence(random: () => number): string {
  const words = Array.from({ length: between(random, 6, 18) }, () => WORDS[between(random, 0, WORDS.length - 1)]);
  const text = words.map((word, index) => (index > 2 && index < words.length - 1 && random() < 0.08 ? `${word},` : word)).join(" ");
  const ending = random() < 0.1 ? "?" : random() < 0.05 ? "!" : ".";
  return text.charAt(0).toUpperCase() + text.slice(1) + ending;
}

function paragraphText(random: () => number): string {
  return Array.from({ length: between(random, 3, 7) }, () => sentence(random)).join(" ");
}

/** Breaks a paragraph into lines of at most LINE_WIDTH characters, between words. */
function wrapped(paragraph: string): string {
  const lines: string[] = [];
  let line = "";
  for (const word of paragraph.split(" ")) {
    if (line !== "" && line.length + 1 + word.length > LINE_WIDTH) {
      lines.push(line);
      line = word;
    } else {
      line = line === "" ? word : `${line} ${word}`;
    }
  }
  return [...lines, line].join("\n");
}

/** Adds pieces until the text reaches TARGET_LENGTH characters. */
function accumulate(nextPiece: () => string, separator: string): string {
  const pieces: string[] = [];
  let length = 0;
  while (length < TARGET_LENGTH) {
    const piece = nextPiece();
    pieces.push(piece);
    length += piece.length + separator.length;
  }
  return pieces.join(separator);
}

function prose(): string {
  const random = seededRandom(20240601);
  return accumulate(() => wrapped(paragraphText(random)), "\n\n");
}

function htmlBlock(random: () => number, index: number): string {
  const items = Array.from({ length: between(random, 2, 4) }, () => `<li>${sentence(random)}</li>`).join("");
  return [
    `<article class="post" id="post-${index}">`,
    `<h2>${sentence(random)}</h2>`,
    `<p>${sentence(random)} <a href="https://example.com/posts/${index}">${sentence(random)}</a> &amp; ` +
      `<strong>${sentence(random)}</strong> &quot;${sentence(random)}&quot;<br>${sentence(random)}</p>`,
    `<ul class="notes">${items}</ul>`,
    `<div class="footer"><span>&copy; ${sentence(random)}</span>&nbsp;<em>${sentence(random)}</em></div>`,
    `</article>`,
  ].join("\n");
}

function html(): string {
  const random = seededRandom(19990101);
  let index = 0;
  return accumulate(() => htmlBlock(random, index++), "\n");
}

function inputPair(kind: InputKind): InputPair {
  switch (kind) {
    case "prose": {
      const text = prose();
      return [text, `${text}\nOne more line at the end.`];
    }
    case "html": {
      const markup = html();
      return [markup, `${markup}\n<p>One more paragraph at the end.</p>`];
    }
    case "banner":
      return [
        "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG".slice(0, MAX_INPUT_LENGTH),
        "SPHINX OF BLACK QUARTZ, JUDGE MY VOW".slice(0, MAX_INPUT_LENGTH),
      ];
  }
}

const madeInputs = new Map<InputKind, InputPair>();

/** The two versions of an input, made once. */
export function inputsOf(kind: InputKind): InputPair {
  let pair = madeInputs.get(kind);
  if (pair === undefined) {
    pair = inputPair(kind);
    madeInputs.set(kind, pair);
  }
  return pair;
}
