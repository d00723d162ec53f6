import { shuffleInPlace, type RandomSource } from "../../kits/random";
import { splitLines } from "../textConventions";

/** The lines, empty ones included, shuffled by Fisher–Yates from the last index down, joined by "\n". */
export function shuffleLines(text: string, random: RandomSource = Math.random): string {
  return shuffleInPlace(splitLines(text), random).join("\n");
}
