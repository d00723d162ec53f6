import { expect, it } from "vitest";
import { fixedDraws } from "../fixedDraws";
import { DECISION_ANSWERS, drawAnswer, isBlankQuestion } from "./decision";

it("picks floor(u × 15) among the answers in their fixed order", () => {
  const drawn = DECISION_ANSWERS.map((_, index) => drawAnswer(fixedDraws((index + 0.5) / 15)));
  expect(drawn).toEqual([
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
  ]);
  expect([drawAnswer(fixedDraws(0)), drawAnswer(fixedDraws(0.9999999))]).toEqual(["Yes!", "Signs point to yes"]);
});

it.each<[string, boolean]>([
  ["", true],
  ["   \t", true],
  ["\n", true],
  ["Should I?", false],
  [" ?", false],
])("question ‹%j› is blank: %s", (question, blank) => {
  expect(isBlankQuestion(question)).toBe(blank);
});
