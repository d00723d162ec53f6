// FAQ structured data: the schema.org FAQPage document inside a JSON-LD script element.

export interface FaqPair {
  readonly id: number;
  readonly question: string;
  readonly answer: string;
}

export const NO_COMPLETE_PAIR_MESSAGE = "Please fill in at least one FAQ pair with both question and answer.";

export const skippedPairsMessage = (count: number) => `${count} incomplete FAQ pair(s) were skipped.`;

export type FaqGeneration =
  | { readonly kind: "failed"; readonly message: string }
  | { readonly kind: "generated"; readonly output: string; readonly message: string };

/** The JSON-LD snippet for the complete pairs, or the message saying why there is none. */
export function generateFaqSchema(pairs: readonly Pick<FaqPair, "question" | "answer">[]): FaqGeneration {
  const complete = pairs
    .map((pair) => ({ question: pair.question.trim(), answer: pair.answer.trim() }))
    .filter((pair) => pair.question !== "" && pair.answer !== "");
  if (complete.length === 0) return { kind: "failed", message: NO_COMPLETE_PAIR_MESSAGE };

  const document = {
    "@context": "https://schema.org",
    "@type": "FAQPage",
    mainEntity: complete.map((pair) => ({
      "@type": "Question",
      name: pair.question,
      acceptedAnswer: { "@type": "Answer", text: pair.answer },
    })),
  };
  const skipped = pairs.length - complete.length;
  return {
    kind: "generated",
    output: `<script type="application/ld+json">\n${jsonForScriptElement(document)}\n</script>`,
    message: skipped > 0 ? skippedPairsMessage(skipped) : "",
  };
}

const SCRIPT_SENSITIVE: Readonly<Record<string, string>> = { "<": "\\u003c", ">": "\\u003e", "&": "\\u0026" };

/**
 * JSON with two-space indentation that can stand inside a script element: "<", ">" and "&" are written as
 * \u escapes, so no answer can close the element early ("</script>") or open a comment, and the data
 * read back is unchanged. Those characters only occur inside strings, so the replacement is safe.
 */
export function jsonForScriptElement(value: unknown): string {
  return JSON.stringify(value, null, 2).replace(/[<>&]/g, (character) => SCRIPT_SENSITIVE[character]!);
}
