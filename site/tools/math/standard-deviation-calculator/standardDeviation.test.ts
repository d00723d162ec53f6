import { expect, it } from "vitest";
import { describeNumbers } from "./standardDeviation";

const cells = (values: string[]) =>
  ["Standard Deviation", "Variance", "Mean", "Count", "Sum"].map((label, index) => ({ label, value: values[index] }));

it("gives the population and the sample figures", () => {
  const numbers = "2, 4, 4, 4, 5, 5, 7, 9";
  expect(describeNumbers(numbers, "population")).toEqual(cells(["2.000000", "4.000000", "5.000000", "8", "40.000000"]));
  expect(describeNumbers(numbers, "sample")).toEqual(cells(["2.138090", "4.571429", "5.000000", "8", "40.000000"]));
});

it("reads one number per line or comma-separated, skipping pieces without one", () => {
  expect(describeNumbers("1.5\n\n2.5kg,, x\n-1", "population")).toEqual(
    cells(["1.471960", "2.166667", "1.000000", "3", "3.000000"]),
  );
});

it.each(["", "5", "5, abc", "7 8 9"])("needs two numbers: ‹%s› gives no result", (text) => {
  expect(describeNumbers(text, "sample")).toBeUndefined();
});
