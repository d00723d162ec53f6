import { describe, expect, it } from "vitest";
import { analyzeSentences, formatAverage } from "./sentenceCounter";

describe("analyzeSentences", () => {
  it("splits after end punctuation followed by white space and measures the sentences", () => {
    expect(analyzeSentences("One. Two three! Four?")).toEqual({
      sentences: ["One.", "Two three!", "Four?"],
      averageWordsText: "1.3",
      longest: "Two three!",
      shortest: "One.",
    });
  });

  it.each<[string, string[]]>([
    ["e.g. this", ["e.g.", "this"]],
    ["no punctuation here", ["no punctuation here"]],
    ["Stop.Go! Now?\n\n  Then", ["Stop.Go!", "Now?", "Then"]],
    ["  Lead.   Trail.  ", ["Lead.", "Trail."]],
    ["Wait...\tWhat?!\nYes", ["Wait...", "What?!", "Yes"]],
  ])("‹%j› gives %j", (text, sentences) => {
    expect(analyzeSentences(text).sentences).toEqual(sentences);
  });

  it("takes the first of equal lengths as both longest and shortest", () => {
    expect(analyzeSentences("Hi. Yo.")).toMatchObject({ longest: "Hi.", shortest: "Hi." });
    expect(analyzeSentences("Ab. Longer one. Cd. Longer two.")).toMatchObject({
      longest: "Longer one.",
      shortest: "Ab.",
    });
  });

  it("names no longest or shortest for a single sentence", () => {
    expect(analyzeSentences("Just one sentence here.")).toEqual({
      sentences: ["Just one sentence here."],
      averageWordsText: "4",
    });
  });

  it.each(["", "  \n\t"])("finds no sentences in the blank text ‹%j›", (text) => {
    expect(analyzeSentences(text)).toEqual({ sentences: [], averageWordsText: "0" });
  });
});

describe("formatAverage", () => {
  it.each<[number, number, string]>([
    [4, 3, "1.3"],
    [5, 3, "1.7"],
    [8, 2, "4"],
    [3, 2, "1.5"],
    // Ties at the second decimal go up, though the nearest doubles of 1.15 and 2.05 lie below them.
    [23, 20, "1.2"],
    [41, 20, "2.1"],
    [21, 20, "1.1"],
    [199, 100, "2"],
    [0, 0, "0"],
  ])("%i words in %i sentences average %s", (words, sentences, text) => {
    expect(formatAverage(words, sentences)).toBe(text);
  });
});
