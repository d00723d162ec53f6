// Drawing at random: uniform picks and shuffles from a replaceable source (games, cosmetic choices),
// and unbiased indexes from the secure generator for anything that may be a secret.

/** A uniform random number in [0, 1); tools take one so that tests can fix the draws. */
export type RandomSource = () => number;

/** A uniform index into `count` entries: floor(u × count). */
export function pickIndex(count: number, random: RandomSource = Math.random): number {
  return Math.floor(random() * count);
}

/** A uniformly picked entry of a non-empty list. */
export function pickFrom<Item>(items: ArrayLike<Item>, random: RandomSource = Math.random): Item {
  return items[pickIndex(items.length, random)]!;
}

/** Fisher–Yates: from the last index down to 1, swaps entry i with a uniformly picked j in 0..i. */
export function shuffleInPlace<Item>(items: Item[], random: RandomSource = Math.random): Item[] {
  for (let i = items.length - 1; i >= 1; i--) {
    const j = pickIndex(i + 1, random);
    [items[i], items[j]] = [items[j]!, items[i]!];
  }
  return items;
}

/** Fills the array with secure random 32-bit words; tests pass their own. */
export type SecureWords = (words: Uint32Array) => Uint32Array;

const cryptoWords: SecureWords = (words) => crypto.getRandomValues(words);

const WORD_RANGE = 2 ** 32;

/**
 * `amount` independent indexes into `count` entries (1 to 2^32), each uniform: secure 32-bit words at or
 * above the largest multiple of `count` are drawn again, so no index is favoured by the remainder.
 */
export function secureIndexes(amount: number, count: number, fillWords: SecureWords = cryptoWords): number[] {
  if (!(Number.isInteger(count) && count >= 1 && count <= WORD_RANGE)) throw new RangeError(`Cannot draw among ${count} entries`);
  const limit = WORD_RANGE - (WORD_RANGE % count);
  const indexes: number[] = [];
  // getRandomValues fills at most 65,536 bytes per call.
  const words = new Uint32Array(Math.min(Math.max(amount, 1), 16_384));
  while (indexes.length < amount) {
    fillWords(words);
    for (const word of words) {
      if (word < limit) indexes.push(word % count);
      if (indexes.length === amount) break;
    }
  }
  return indexes;
}
