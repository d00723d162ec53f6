import { countOf } from "../../kits/numbers";
import { splitAtWhiteSpace } from "../whiteSpaceWords";

export const PALINDROME_VERDICTS = {
  yes: { icon: "✅", text: "This IS a palindrome!" },
  no: { icon: "❌", text: "This is NOT a palindrome." },
} as const;

export interface WordCheck {
  readonly word: string;
  readonly isPalindrome: boolean;
}

export interface PalindromeCheck {
  readonly isPalindrome: boolean;
  readonly verdict: (typeof PALINDROME_VERDICTS)[keyof typeof PALINDROME_VERDICTS];
  /** 'Cleaned text: "amanaplanacanalpanama"' */
  readonly cleanedLine: string;
  /** Every word of the text for the "Word-by-Word Analysis"; empty unless the text has more than one word. */
  readonly words: readonly WordCheck[];
  /** "Found 3 palindromic words: A, a, a"; undefined when the analysis is not shown or finds none. */
  readonly foundLine?: string;
}

/** The text lower-cased with every character other than a–z and 0–9 removed. */
function cleanForPalindrome(text: string): string {
  return text.toLowerCase().replace(/[^a-z0-9]/g, "");
}

function readsSameBackwards(cleaned: string): boolean {
  for (let start = 0, end = cleaned.length - 1; start < end; start += 1, end -= 1) {
    if (cleaned[start] !== cleaned[end]) return false;
  }
  return true;
}

/** Whether the cleaned text reads the same backwards; an empty cleaned text does. */
function isPalindrome(text: string): boolean {
  return readsSameBackwards(cleanForPalindrome(text));
}

/** Checks the whole text and, when it has several words, each word. */
export function checkPalindrome(text: string): PalindromeCheck {
  const cleaned = cleanForPalindrome(text);
  const whole = readsSameBackwards(cleaned);
  const pieces = splitAtWhiteSpace(text);
  const words = pieces.length > 1 ? pieces.map((word) => ({ word, isPalindrome: isPalindrome(word) })) : [];
  const palindromic = words.filter((check) => check.isPalindrome).map((check) => check.word);
  return {
    isPalindrome: whole,
    verdict: whole ? PALINDROME_VERDICTS.yes : PALINDROME_VERDICTS.no,
    cleanedLine: `Cleaned text: "${cleaned}"`,
    words,
    foundLine:
      palindromic.length > 0
        ? `Found ${countOf(palindromic.length, "palindromic word")}: ${palindromic.join(", ")}`
        : undefined,
  };
}
