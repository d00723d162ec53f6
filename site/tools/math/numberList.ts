// Reading a typed list of numbers: one per line or separated by commas.

/** Runs of newlines and commas separate the pieces; spaces do not. */
const PIECE_SEPARATOR = /[\r\n,]+/;

/** The longest decimal number at the start of a piece: sign, digits, optional fraction and exponent. */
const LEADING_DECIMAL = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/;

/**
 * The numbers of a list in input order: the text is split at every run of newlines and commas, each piece
 * is trimmed and read by the longest decimal number at its start ("12abc" gives 12, "1e3x" gives 1000);
 * pieces that start with no number are dropped. A number too large for a double reads as ±Infinity.
 */
export function readNumberList(text: string): number[] {
  const numbers: number[] = [];
  for (const piece of text.split(PIECE_SEPARATOR)) {
    const match = LEADING_DECIMAL.exec(piece.trim());
    if (match !== null) numbers.push(Number(match[0]));
  }
  return numbers;
}
