import { splitLines, type RandomSource } from "../textConventions";

/** The lines, empty ones included, shuffled by Fisher–Yates from the last index down, joined by "\n". */
export function shuffleLines(text: string, random: RandomSource = Math.random): string {
  const lines = splitLines(text);
  for (let i = lines.length - 1; i >= 1; i--) {
    const j = Math.floor(random() * (i + 1));
    [lines[i], lines[j]] = [lines[j] as string, lines[i] as string];
  }
  return lines.join("\n");
}
