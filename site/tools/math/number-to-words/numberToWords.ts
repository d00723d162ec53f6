// English words for a decimal number, short scale, without "and".

export const INVALID_NUMBER_MESSAGE = "Invalid number";
export const NUMBER_TOO_LARGE_MESSAGE = "Number too large";

/** Plain decimal notation: an optional "-", digits and an optional point with digits (".5" and "5." too). */
const PLAIN_DECIMAL = /^-?(?:\d+\.?\d*|\.\d+)$/;

const UNIT_WORDS = [
  "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
] as const;
const TENS_WORDS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"] as const;
/** The scale word of each group of three digits, counted from the right. */
const SCALE_WORDS = ["", "thousand", "million", "billion", "trillion"] as const;

export interface NumberInWords {
  /** The words, or a message. */
  readonly text: string;
  /** Whether the text is words rather than a message. */
  readonly converted: boolean;
}

const message = (text: string): NumberInWords => ({ text, converted: false });

/** Words for 1 to 999: "three hundred forty-five". */
function groupWords(group: number): string {
  const words: string[] = [];
  if (group >= 100) words.push(`${UNIT_WORDS[Math.floor(group / 100)]} hundred`);
  const rest = group % 100;
  if (rest >= 20) {
    const tens = TENS_WORDS[Math.floor(rest / 10)]!;
    words.push(rest % 10 > 0 ? `${tens}-${UNIT_WORDS[rest % 10]}` : tens);
  } else if (rest > 0) {
    words.push(UNIT_WORDS[rest]!);
  }
  return words.join(" ");
}

/** Words for an integer's digits without leading zeros (not "0"); undefined beyond five groups of three. */
function integerWords(digits: string): string | undefined {
  if (digits.length > 3 * SCALE_WORDS.length) return undefined;
  const groups: number[] = [];
  for (let end = digits.length; end > 0; end -= 3) groups.unshift(Number(digits.slice(Math.max(0, end - 3), end)));
  return groups
    .map((group, index) => {
      if (group === 0) return "";
      const scale = SCALE_WORDS[groups.length - 1 - index];
      return scale ? `${groupWords(group)} ${scale}` : groupWords(group);
    })
    .filter((words) => words !== "")
    .join(" ");
}

/**
 * The number in plain decimal notation as English words: "1234" → "one thousand two hundred thirty-four",
 * "-56.78" → "negative fifty-six point seven eight". Other notations (exponents, "0x", "+", "Infinity")
 * give "Invalid number"; 16 or more integer digits give "Number too large".
 */
export function numberToWords(input: string): NumberInWords {
  const text = input.trim();
  if (!PLAIN_DECIMAL.test(text)) return message(INVALID_NUMBER_MESSAGE);
  const negative = text.startsWith("-");
  const [integerText = "", fraction = ""] = (negative ? text.slice(1) : text).split(".");
  const integerDigits = integerText.replace(/^0+/, "") || "0";
  if (integerDigits === "0" && fraction === "") return { text: "zero", converted: true };

  const integer = integerDigits === "0" ? "zero" : integerWords(integerDigits);
  if (integer === undefined) return message(NUMBER_TOO_LARGE_MESSAGE);
  let words = negative ? `negative ${integer}` : integer;
  if (fraction !== "") words += ` point ${[...fraction].map((digit) => UNIT_WORDS[Number(digit)]).join(" ")}`;
  return { text: words, converted: true };
}

/** The words as shown: the first letter of every word in capitals ("Thirty-four" stays one word). */
export function capitaliseWords(words: string): string {
  return words.replace(/(^|\s)(\p{Ll})/gu, (_, space: string, letter: string) => space + letter.toUpperCase());
}
