export const HASH_ALGORITHMS = ["SHA-1", "SHA-256", "SHA-384", "SHA-512"] as const;
export type HashAlgorithm = (typeof HASH_ALGORITHMS)[number];

/** Lower-case hexadecimal digest of each algorithm, or "Error" where that digest failed. */
export type Digests = Readonly<Record<HashAlgorithm, string>>;

export const DIGEST_FAILED = "Error";

/** The part of the web view's cryptographic service the page uses. */
export type DigestService = Pick<SubtleCrypto, "digest">;

/** Two lower-case hexadecimal digits per byte. */
export function toHex(bytes: ArrayBuffer): string {
  let hex = "";
  for (const byte of new Uint8Array(bytes)) hex += byte.toString(16).padStart(2, "0");
  return hex;
}

/** The four digests of the text's UTF-8 bytes; one that fails reads "Error" and the others stand. */
export async function digestText(
  text: string,
  // null where the web view offers no digest service (a page not served from a secure origin).
  service: DigestService | null = globalThis.crypto?.subtle ?? null,
): Promise<Digests> {
  const bytes = new TextEncoder().encode(text);
  const digests = await Promise.all(
    HASH_ALGORITHMS.map(async (algorithm) => {
      try {
        if (service === null) return DIGEST_FAILED;
        return toHex(await service.digest(algorithm, bytes));
      } catch {
        return DIGEST_FAILED;
      }
    }),
  );
  return Object.fromEntries(HASH_ALGORITHMS.map((algorithm, index) => [algorithm, digests[index]!])) as Digests;
}

/**
 * Follows the input as it changes: an empty input clears the digests at once; any other input is
 * digested, and its digests are delivered only if no newer input has arrived meanwhile.
 */
export class DigestSequencer {
  private newest = 0;

  constructor(
    private readonly deliver: (digests: Digests | undefined) => void,
    private readonly digest: (text: string) => Promise<Digests> = digestText,
  ) {}

  update(text: string): void {
    const run = ++this.newest;
    if (text === "") {
      this.deliver(undefined);
      return;
    }
    void this.digest(text).then((digests) => {
      if (run === this.newest) this.deliver(digests);
    });
  }

  /** Drops whatever is still being digested. */
  cancel(): void {
    this.newest += 1;
  }
}
