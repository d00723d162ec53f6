import { describe, expect, it } from "vitest";
import type { SecureWords } from "../../kits/random";
import { generatePasswords, passwordPool, type PasswordRequest, type PasswordSetName } from "./passwords";

/** Secure words from a fixed list in turn, carried on from one fill to the next. */
const words = (...values: number[]): SecureWords => {
  let next = 0;
  return (target) => {
    for (let i = 0; i < target.length; i++) target[i] = values[next++ % values.length]!;
    return target;
  };
};

const allSets = new Set<PasswordSetName>(["lower", "upper", "digits", "symbols"]);
const request: PasswordRequest = { length: "16", quantity: "5", checkedSets: allSets };

describe("passwords", () => {
  it("pools the checked sets in order, without look-alike characters", () => {
    const pool = passwordPool(allSets);
    expect(pool).toBe("abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ23456789!@#$%^&*()_+-=[]{}|;:,.<>?");
    expect(pool).toHaveLength(80);
    expect(pool).not.toMatch(/[ilo01ILO]/);
    expect(passwordPool(new Set(["symbols", "digits"]))).toBe("23456789!@#$%^&*()_+-=[]{}|;:,.<>?");
  });

  it("picks each character by a secure index into the pool", () => {
    // Entries 0, 23, 46, 54 and 79 start each set and end the pool; word 2^32 − 1 lies in the short last run of 80 and is drawn again.
    expect(generatePasswords({ ...request, length: "5", quantity: "1" }, words(0, 2 ** 32 - 1, 23, 46, 54, 79))).toEqual(["aA2!?"]);
  });

  it("does nothing with no set checked", () => {
    expect(generatePasswords({ ...request, checkedSets: new Set() })).toBeUndefined();
  });

  it("draws only 2 to 9 with just the digits", () => {
    const passwords = generatePasswords({ ...request, quantity: "100", checkedSets: new Set(["digits"]) })!;
    expect(passwords.every((password) => /^[2-9]{16}$/.test(password))).toBe(true);
  });

  it.each<[string, string, number, number]>([
    ["2", "1", 4, 1],
    ["0", "0", 16, 5],
    ["500", "101", 128, 100],
  ])("reads length %j and quantity %j as %i × %i", (length, quantity, expectedLength, expectedQuantity) => {
    const passwords = generatePasswords({ ...request, length, quantity })!;
    expect(passwords.map((password) => password.length)).toEqual(new Array(expectedQuantity).fill(expectedLength));
  });
});
