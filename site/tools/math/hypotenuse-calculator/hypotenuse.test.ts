import { expect, it } from "vitest";
import { hypotenuse, hypotenuseFormula } from "./hypotenuse";

it.each<[number, number, number, string, string, string]>([
  [3, 4, 6, "5.000000", "9.00", "16.00"],
  [1, 1, 4, "1.4142", "1.00", "1.00"],
  [-5, 12, 0, "13", "25.00", "144.00"],
  [0.05, 0.15, 3, "0.158", "0.00", "0.02"],
])("the hypotenuse of %d and %d with %d decimals is %s", (a, b, decimals, valueText, squareA, squareB) => {
  expect(hypotenuse(a, b, decimals)).toEqual({ valueText, squareA, squareB });
});

it("writes the formula with the sides as typed and the squares to two decimals", () => {
  expect(hypotenuseFormula("3", "4", hypotenuse(3, 4, 6))).toBe("c = √(3² + 4²) = √(9.00 + 16.00) = 5.000000");
  expect(hypotenuseFormula("1.5", "2", hypotenuse(1.5, 2, 1))).toBe("c = √(1.5² + 2²) = √(2.25 + 4.00) = 2.5");
});
