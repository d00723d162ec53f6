import { describe, expect, it } from "vitest";
import { generateFaqSchema, NO_COMPLETE_PAIR_MESSAGE } from "./faqSchema";

const START = '<script type="application/ld+json">\n';
const END = "\n</script>";

function innerJson(output: string): string {
  expect(output.startsWith(START) && output.endsWith(END)).toBe(true);
  return output.slice(START.length, -END.length);
}

describe("generateFaqSchema", () => {
  it("writes the complete pairs as a FAQPage with two-space indentation", () => {
    const result = generateFaqSchema([{ question: " What? ", answer: " That. " }]);
    expect(result).toEqual({
      kind: "generated",
      message: "",
      output: `${START}{
  "@context": "https://schema.org",
  "@type": "FAQPage",
  "mainEntity": [
    {
      "@type": "Question",
      "name": "What?",
      "acceptedAnswer": {
        "@type": "Answer",
        "text": "That."
      }
    }
  ]
}${END}`,
    });
  });

  it.each([
    ["one pair without an answer", [{ question: "Q1", answer: "A1" }, { question: "Q2", answer: "  " }], ["Q1"], "1 incomplete FAQ pair(s) were skipped."],
    [
      "empty and half-filled pairs, keeping list order",
      [{ question: "", answer: "" }, { question: "B", answer: "b" }, { question: " ", answer: "x" }, { question: "A", answer: "a" }],
      ["B", "A"],
      "2 incomplete FAQ pair(s) were skipped.",
    ],
  ])("skips %s with a message", (_, pairs, questions, message) => {
    const result = generateFaqSchema(pairs);
    if (result.kind !== "generated") throw new Error("expected output");
    expect(result.message).toBe(message);
    const parsed = JSON.parse(innerJson(result.output)) as { mainEntity: { name: string }[] };
    expect(parsed.mainEntity.map((entry) => entry.name)).toEqual(questions);
  });

  it.each([
    ["no pairs", []],
    ["only empty pairs", [{ question: " ", answer: "" }, { question: "", answer: "\n" }]],
    ["questions without answers", [{ question: "Q", answer: "" }]],
  ])("fails with %s", (_, pairs) => {
    expect(generateFaqSchema(pairs)).toEqual({ kind: "failed", message: NO_COMPLETE_PAIR_MESSAGE });
  });

  it("keeps markup in answers from ending the script element, and gives the same data back", () => {
    const answers = ['Type </script><script>alert("x")</script> here', "a <!-- b --> & c > d", "<\/SCRIPT >", "😀 \u2028 ü"];
    const result = generateFaqSchema(answers.map((answer, index) => ({ question: `Q${index} <b>`, answer })));
    if (result.kind !== "generated") throw new Error("expected output");
    const inner = innerJson(result.output);
    expect(inner).not.toMatch(/<\/script|<!--|[<>&]/i);
    expect(inner).toContain("\\u003c/script\\u003e");
    const parsed = JSON.parse(inner) as { mainEntity: { name: string; acceptedAnswer: { text: string } }[] };
    expect(parsed.mainEntity.map((entry) => entry.acceptedAnswer.text)).toEqual(answers.map((answer) => answer.trim()));
    expect(parsed.mainEntity[0]!.name).toBe("Q0 <b>");
  });
});
