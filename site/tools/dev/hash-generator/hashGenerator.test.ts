import { describe, expect, it, vi } from "vitest";
import { DIGEST_FAILED, DigestSequencer, digestText, type Digests } from "./hashGenerator";

describe("digestText", () => {
  it.each<[string, Digests]>([
    [
      "abc",
      {
        "SHA-1": "a9993e364706816aba3e25717850c26c9cd0d89d",
        "SHA-256": "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
        "SHA-384":
          "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7",
        "SHA-512":
          "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f",
      },
    ],
    [
      // The two UTF-8 bytes C3 A9.
      "é",
      {
        "SHA-1": "bf15be717ac1b080b4f1c456692825891ff5073d",
        "SHA-256": "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c",
        "SHA-384":
          "41a2ddb34dca0b400fa9b73a368307acbed758e85ce50527d1655a263a10e20eefa18f8116767a128877a97c11160a26",
        "SHA-512":
          "9e2ad28633f24451bd4f3c1cb20586a21a44c3aeedbdc01b9cc8fa72917ea7bd689c82b8bf1fef89b911cf8cc46fa2c1ccc10087b2094fd4d3350ecd88526a2c",
      },
    ],
  ])("digests ‹%s› as lower-case hexadecimal of its UTF-8 bytes", async (text, expected) => {
    expect(await digestText(text)).toEqual(expected);
  });

  it("marks a failed algorithm “Error” and keeps the others", async () => {
    const service = {
      digest: (algorithm: AlgorithmIdentifier, data: BufferSource) =>
        algorithm === "SHA-384" ? Promise.reject(new Error("not supported")) : crypto.subtle.digest(algorithm, data),
    };
    const digests = await digestText("abc", service);
    expect(digests["SHA-384"]).toBe(DIGEST_FAILED);
    expect(digests["SHA-1"]).toBe("a9993e364706816aba3e25717850c26c9cd0d89d");
    expect(await digestText("abc", null)).toEqual({
      "SHA-1": DIGEST_FAILED,
      "SHA-256": DIGEST_FAILED,
      "SHA-384": DIGEST_FAILED,
      "SHA-512": DIGEST_FAILED,
    });
  });
});

describe("DigestSequencer", () => {
  // A digest function whose answers the test releases in any order.
  function heldDigests() {
    const pending = new Map<string, (digests: Digests) => void>();
    const digest = (text: string) => new Promise<Digests>((resolve) => pending.set(text, resolve));
    const release = async (text: string) => {
      pending.get(text)!({ "SHA-1": text, "SHA-256": text, "SHA-384": text, "SHA-512": text });
      await Promise.resolve();
      await Promise.resolve();
    };
    return { digest, release };
  }

  it("never lets the digests of an older input replace those of a newer one", async () => {
    const { digest, release } = heldDigests();
    const deliver = vi.fn();
    const sequencer = new DigestSequencer(deliver, digest);
    sequencer.update("a");
    sequencer.update("ab");
    await release("ab");
    await release("a");
    expect(deliver.mock.calls.map(([digests]) => digests?.["SHA-1"])).toEqual(["ab"]);
  });

  it("clears at once for an empty input and drops a digest still under way", async () => {
    const { digest, release } = heldDigests();
    const deliver = vi.fn();
    const sequencer = new DigestSequencer(deliver, digest);
    sequencer.update("a");
    sequencer.update("");
    await release("a");
    expect(deliver.mock.calls).toEqual([[undefined]]);

    sequencer.update("b");
    sequencer.cancel();
    await release("b");
    expect(deliver).toHaveBeenCalledTimes(1);
  });
});
