import { describe, expect, it } from "vitest";
import { fieldLabel, linkedFieldText, originalSizeLine, resizeTarget, type SizeField, type SizeUnit } from "./resizeImage";

const photo = { width: 800, height: 600 };

describe("the locked field pair", () => {
  it.each<[string, SizeField, SizeUnit, string | undefined]>([
    ["400", "width", "px", "300"],
    ["300", "height", "px", "400"],
    ["401", "width", "px", "301"], // 300.75
    ["333", "height", "px", "444"],
    ["2.5", "width", "px", "2"], // 1.875
    ["0", "width", "px", "0"],
    ["50", "width", "%", "50"],
    ["12.5", "height", "%", "12.5"],
    ["", "width", "%", ""],
    ["", "width", "px", undefined],
    ["-", "height", "px", undefined],
    ["1e400", "width", "px", undefined],
  ])("%s typed as %s in %s sets the other field to %s", (text, changed, unit, expected) => {
    expect(linkedFieldText(text, changed, unit, photo)).toBe(expected);
  });

  it("rounds halves up in a tall image", () => {
    expect(linkedFieldText("3", "width", "px", { width: 2, height: 3 })).toBe("5"); // 4.5
  });

  it("leaves the other field before an image has a size", () => {
    expect(linkedFieldText("400", "width", "px", { width: 0, height: 0 })).toBeUndefined();
    expect(linkedFieldText("50", "width", "%", { width: 0, height: 0 })).toBeUndefined();
  });
});

describe("the size a resize produces", () => {
  it.each<[string, string, SizeUnit, number, number]>([
    ["400", "300", "px", 400, 300],
    ["400.9", "300px", "px", 400, 300],
    ["", "", "px", 800, 600],
    ["abc", "0", "px", 800, 600],
    ["-5", "1200", "px", 800, 1200],
    ["1", "1", "px", 1, 1],
    ["50", "50", "%", 400, 300],
    ["33", "200", "%", 264, 1200],
    ["12.5", "12", "%", 96, 72], // read as whole percents
    // A cleared or unreadable percentage stands for 100 %, not for the natural width taken as a percentage.
    ["", "", "%", 800, 600],
    ["x", "-10", "%", 800, 600],
    // A percentage too small for a whole pixel still gives one.
    ["1", "1", "%", 8, 6],
  ])("%s × %s in %s gives %i × %i", (width, height, unit, expectedWidth, expectedHeight) => {
    expect(resizeTarget(width, height, unit, photo)).toEqual({ width: expectedWidth, height: expectedHeight });
  });

  it("keeps a 1 × 1 image at least one pixel in percent", () => {
    expect(resizeTarget("10", "49", "%", { width: 1, height: 1 })).toEqual({ width: 1, height: 1 });
    expect(resizeTarget("150", "250", "%", { width: 1, height: 1 })).toEqual({ width: 2, height: 3 });
  });
});

it("writes the labels and the original size line", () => {
  expect([fieldLabel("width", "px"), fieldLabel("height", "%")]).toEqual(["Width (px)", "Height (%)"]);
  expect(originalSizeLine({ width: 20000, height: 1 })).toBe("Original: 20000 × 1 px");
});
