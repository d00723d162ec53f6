import { pickFrom, type RandomSource } from "../../kits/random";

export const DECISION_ANSWERS = [
  "Yes!",
  "No!",
  "Maybe...",
  "Definitely!",
  "Absolutely not!",
  "Ask again later",
  "Without a doubt",
  "Very doubtful",
  "Most likely",
  "Don't count on it",
  "Yes, in due time",
  "I wouldn't bet on it",
  "Go for it!",
  "Better not",
  "Signs point to yes",
] as const;

export type DecisionAnswer = (typeof DECISION_ANSWERS)[number];

/** A new answer every 100 ms; the 15th beat, at 1,500 ms, shows the last one. */
export const DECISION_BEAT_MS = 100;
export const DECISION_BEATS = 15;

/** One answer picked uniformly; the question plays no part in it. */
export function drawAnswer(random: RandomSource = Math.random): DecisionAnswer {
  return pickFrom(DECISION_ANSWERS, random);
}

export function isBlankQuestion(question: string): boolean {
  return question.trim() === "";
}
