import { describe, expect, it } from "vitest";
import { generateNumbers, MAX_DRAWS_PER_VALUE, type NumberRequest } from "./randomNumbers";

/** A source that returns the given numbers in turn, then repeats them. */
const draws = (...values: number[]) => {
  let next = 0;
  return () => values[next++ % values.length]!;
};

const integers: NumberRequest = {
  minimum: "1",
  maximum: "100",
  quantity: "1",
  kind: "integers",
  decimalPlaces: "2",
  allowDuplicates: true,
  sortResult: false,
  layout: "lines",
};
const decimals: NumberRequest = { ...integers, kind: "decimals" };

describe("random numbers", () => {
  it.each<[string, Partial<NumberRequest>]>([
    ["equal bounds", { minimum: "5", maximum: "5" }],
    ["minimum above maximum", { minimum: "10", maximum: "1" }],
    ["an unreadable minimum", { minimum: "abc" }],
    ["an empty maximum", { maximum: "" }],
    ["no whole number between the bounds", { minimum: "1.2", maximum: "1.8" }],
  ])("does nothing for %s", (_, change) => {
    expect(generateNumbers({ ...integers, ...change }, draws(0.5))).toBeUndefined();
  });

  it.each<[string, Partial<NumberRequest>, number[], string]>([
    ["floor(u × (max − min + 1)) + min", { quantity: "3" }, [0, 0.5, 0.999], "1\n51\n100"],
    ["negative bounds", { minimum: "-10", maximum: "-5", quantity: "2" }, [0, 0.999], "-10\n-5"],
    ["whole numbers inside non-whole bounds", { minimum: "0.5", maximum: "2.5", quantity: "2" }, [0, 0.999], "1\n2"],
    ["a quantity of 0 as 1", { quantity: "0" }, [0.5], "51"],
    ["sorted by value, on one line", { minimum: "1", maximum: "10", quantity: "3", sortResult: true, layout: "comma" }, [0.9, 0.1, 0.5], "2, 6, 10"],
    ["bounds whose distance overflows", { minimum: "-1e308", maximum: "1e308" }, [0.5], "0"],
  ])("draws integers: %s", (_, change, values, expected) => {
    expect(generateNumbers({ ...integers, ...change }, draws(...values))).toBe(expected);
  });

  it.each<[string, Partial<NumberRequest>, number[], string]>([
    ["three places", { minimum: "0", maximum: "1", decimalPlaces: "3" }, [0.41749], "0.417"],
    ["1 itself through rounding", { minimum: "0", maximum: "1", decimalPlaces: "3" }, [0.9996], "1"],
    ["trailing zeros dropped", { minimum: "0", maximum: "10" }, [0.25], "2.5"],
    ["0 places typed as the default 2", { minimum: "0", maximum: "1", decimalPlaces: "0" }, [0.123456], "0.12"],
    ["unreadable places as 2", { minimum: "0", maximum: "1", decimalPlaces: "x" }, [0.123456], "0.12"],
    ["negative places as whole numbers", { minimum: "0", maximum: "10", decimalPlaces: "-3" }, [0.46], "5"],
    ["more than 100 places without failing", { minimum: "0", maximum: "1", decimalPlaces: "150" }, [0.1], "0.1"],
    ["bounds whose distance overflows", { minimum: "-1e308", maximum: "1e308" }, [0.25], "-5e+307"],
  ])("draws decimals: %s", (_, change, values, expected) => {
    expect(generateNumbers({ ...decimals, ...change }, draws(...values))).toBe(expected);
  });

  it("caps the quantity at 10,000", () => {
    expect(generateNumbers({ ...integers, quantity: "20000" }, draws(0.3))?.split("\n")).toHaveLength(10_000);
  });

  describe("without duplicates", () => {
    const distinct = { ...integers, maximum: "6", allowDuplicates: false };

    it("draws a repeated value again", () => {
      // 1, 1 again → 2, 2 again → 3, then 4, 6, 5.
      const text = generateNumbers({ ...distinct, quantity: "6" }, draws(0, 0, 0.2, 0.2, 0.4, 0.6, 0.9, 0.75));
      expect(text).toBe("1\n2\n3\n4\n6\n5");
    });

    it("gives a permutation of the whole range", () => {
      const values = generateNumbers({ ...distinct, quantity: "6", sortResult: true })!;
      expect(values).toBe("1\n2\n3\n4\n5\n6");
    });

    it("keeps a repeat after 10,000 draws for one value", () => {
      let calls = 0;
      const alwaysLowest = () => {
        calls++;
        return 0;
      };
      expect(generateNumbers({ ...distinct, quantity: "2" }, alwaysLowest)).toBe("1\n1");
      expect(calls).toBe(1 + MAX_DRAWS_PER_VALUE);
    });

    it("takes one draw per value once every value of the range has come out", () => {
      let calls = 0;
      const counted = () => {
        calls++;
        return (calls % 6) / 6;
      };
      // The first six draws give 2, 3, 4, 5, 6 and 1; the seventh value is then a single draw.
      const values = generateNumbers({ ...distinct, quantity: "7" }, counted)!.split("\n");
      expect(new Set(values.slice(0, 6)).size).toBe(6);
      expect(calls).toBe(7);
      // 10,000 values from six: the draws stay near 10,000 instead of 10^8.
      calls = 0;
      expect(generateNumbers({ ...distinct, quantity: "10000" }, counted)!.split("\n")).toHaveLength(10_000);
      expect(calls).toBeLessThan(10_010);
      // Decimals: 0 to 1 rounded to whole numbers ("-1" places clamps to 0) can only give 0 and 1.
      calls = 0;
      const twoValues = generateNumbers({ ...decimals, minimum: "0", maximum: "1", decimalPlaces: "-1", allowDuplicates: false, quantity: "500" }, counted);
      expect(new Set(twoValues!.split("\n"))).toEqual(new Set(["0", "1"]));
      expect(calls).toBeLessThan(510);
    });

    it("compares decimals after rounding", () => {
      // 0.121 and 0.124 both round to 0.12, so the second is drawn again.
      const text = generateNumbers({ ...decimals, minimum: "0", maximum: "1", allowDuplicates: false, quantity: "2" }, draws(0.121, 0.124, 0.5));
      expect(text).toBe("0.12\n0.5");
    });
  });
});
