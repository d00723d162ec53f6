// The unit converter and the geometry pages: live conversion, shape tables, point panels, angles.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { browserPerFile, type ResultCell } from "./harness/toolForms";

describe(`unit converter and geometry pages (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  const cells = (...pairs: [string, string][]): ResultCell[] => pairs.map(([label, value]) => ({ label, value }));
  const settledFormulas = (expected: string[]) => settled(() => form.formulas(), expected);
  const settledValues = (expected: string[]) => settled(() => form.resultValues(), expected);
  const settledCells = (expected: ResultCell[]) => settled(() => form.resultCells(), expected);
  const conversionRows = () =>
    form.execute<string[][]>(
      "return [...document.querySelectorAll('.tool-workspace table tr')].map((row) => [...row.cells].map((cell) => cell.textContent));",
    );

  it("converts units live, resets on a new category and swaps the units", async () => {
    await form.openTool("/calculators/unit-converter");
    expect(await form.sectionLabels()).toEqual(["Category", "Convert", "Result", "All Conversions from 1 Millimeter (mm)"]);
    expect(await form.fieldValue("Value")).toBe("1");
    expect(await form.optionTexts("To")).toEqual([
      "Millimeter (mm)",
      "Centimeter (cm)",
      "Meter (m)",
      "Kilometer (km)",
      "Inch (in)",
      "Foot (ft)",
      "Yard (yd)",
      "Mile (mi)",
    ]);
    expect(await form.formulas()).toEqual(["1 Millimeter (mm) = 0.1 Centimeter (cm)"]);
    expect(await conversionRows()).toEqual([
      ["Unit", "Value"],
      ["Centimeter (cm)", "0.1"],
      ["Meter (m)", "0.001"],
      ["Kilometer (km)", "0.000001"],
      ["Inch (in)", "0.0393700787401575"],
      ["Foot (ft)", "0.00328083989501312"],
      ["Yard (yd)", "0.00109361329833771"],
      ["Mile (mi)", "6.2137119224e-7"],
    ]);
    expect(await form.execute("return document.querySelector('.tool-workspace button[title=\"Swap units\"]')?.textContent")).toBe("⇅ Swap");

    await form.press("⇅ Swap");
    expect(await settledFormulas(["1 Centimeter (cm) = 10 Millimeter (mm)"])).toEqual(["1 Centimeter (cm) = 10 Millimeter (mm)"]);
    expect([await form.fieldValue("From"), await form.fieldValue("To")]).toEqual(["cm", "mm"]);
    expect((await conversionRows()).map((row) => row[0])).toEqual([
      "Unit",
      "Millimeter (mm)",
      "Meter (m)",
      "Kilometer (km)",
      "Inch (in)",
      "Foot (ft)",
      "Yard (yd)",
      "Mile (mi)",
    ]);

    await form.choose("From", "Mile (mi)");
    await form.choose("To", "Foot (ft)");
    expect(await settledFormulas(["1 Mile (mi) = 5,280 Foot (ft)"])).toEqual(["1 Mile (mi) = 5,280 Foot (ft)"]);
    expect(await conversionRows()).toContainEqual(["Inch (in)", "63360"]);

    await form.setField("Value", "1e3");
    expect(await settled(() => form.sectionLabels(), ["Category", "Convert", "Result", "All Conversions from 1,000 Mile (mi)"])).toEqual([
      "Category",
      "Convert",
      "Result",
      "All Conversions from 1,000 Mile (mi)",
    ]);
    await form.setField("Value", "");
    expect(await settled(() => form.sectionLabels(), ["Category", "Convert"])).toEqual(["Category", "Convert"]);

    await form.setField("Value", "5");
    await form.pick("Temperature");
    expect(await settledFormulas(["1 Celsius (°C) = 33.8 Fahrenheit (°F)"])).toEqual(["1 Celsius (°C) = 33.8 Fahrenheit (°F)"]);
    expect([await form.fieldValue("Value"), await form.fieldValue("From"), await form.fieldValue("To")]).toEqual(["1", "C", "F"]);
    await form.setField("Value", "98.6");
    await form.choose("From", "Fahrenheit (°F)");
    await form.choose("To", "Celsius (°C)");
    expect(await settledFormulas(["98.6 Fahrenheit (°F) = 37 Celsius (°C)"])).toEqual(["98.6 Fahrenheit (°F) = 37 Celsius (°C)"]);

    await form.pick("Data");
    await form.choose("From", "Petabyte (PB)");
    expect(await settledFormulas(["1 Petabyte (PB) = 1.1258999068e+15 Byte"])).toEqual(["1 Petabyte (PB) = 1.1258999068e+15 Byte"]);
    expect(await conversionRows()).toContainEqual(["Terabyte (TB)", "1,024"]);
  });

  it("computes areas, volumes and perimeters from the chosen shape's fields", async () => {
    await form.openTool("/geometry/area-calculator");
    expect(await form.optionTexts("Shape")).toEqual([
      "Triangle",
      "Square",
      "Rectangle",
      "Rhombus",
      "Parallelogram",
      "Trapezoid",
      "Circle",
      "Ellipse",
      "Sector",
    ]);
    expect(await form.sectionLabels()).toEqual(["Shape", "Dimensions"]);
    await form.choose("Shape", "Circle");
    await form.setField("Radius", "1");
    await form.press("Calculate Area");
    expect(await settledValues(["3.1416"])).toEqual(["3.1416"]);
    expect(await form.textOf(".result-label")).toBe("Area (Circle)");
    expect(await form.formulas()).toEqual(["Formula: π × r²"]);

    // A new shape clears the result, keeps the texts by position and waits for all of its fields.
    await form.choose("Shape", "Sector");
    expect(await settled(() => form.sectionLabels(), ["Shape", "Dimensions"])).toEqual(["Shape", "Dimensions"]);
    expect([await form.fieldValue("Radius"), await form.fieldValue("Angle (degrees)")]).toEqual(["1", ""]);
    await form.press("Calculate Area");
    expect(await form.sectionLabels()).toEqual(["Shape", "Dimensions"]);
    await form.setField("Radius", "2");
    await form.setField("Angle (degrees)", "90");
    await form.press("Calculate Area");
    expect(await settledValues(["3.1416"])).toEqual(["3.1416"]);
    expect(await form.textOf(".result-label")).toBe("Area (Sector)");

    await form.choose("Shape", "Rectangle");
    expect([await form.fieldValue("Length"), await form.fieldValue("Width")]).toEqual(["2", "90"]);
    await form.choose("Decimals", "1");
    await form.press("Calculate Area");
    expect(await settledValues(["180.0"])).toEqual(["180.0"]);
    // A field that is not a number keeps the last result.
    await form.setField("Width", "");
    await form.press("Calculate Area");
    expect(await form.resultValues()).toEqual(["180.0"]);

    await form.openTool("/geometry/volume-calculator");
    await form.choose("Shape", "Torus");
    await form.setField("Major Radius (R)", "2");
    await form.setField("Minor Radius (r)", "1");
    await form.press("Calculate Volume");
    expect(await settledValues(["39.4784"])).toEqual(["39.4784"]);
    expect(await form.textOf(".result-label")).toBe("Volume (Torus)");
    expect(await form.formulas()).toEqual(["Formula: 2π²Rr²"]);

    await form.openTool("/geometry/perimeter-calculator");
    await form.choose("Shape", "Trapezoid");
    for (const [field, text] of [["Side A", "1"], ["Side B", "1"], ["Side C", "3"], ["Side D", "4"]] as const) {
      await form.setField(field, text);
    }
    await form.press("Calculate Perimeter");
    expect(await settledValues(["9.0000"])).toEqual(["9.0000"]);
    await form.choose("Shape", "Ellipse");
    await form.press("Calculate Perimeter");
    expect(await settledValues(["6.2832"])).toEqual(["6.2832"]);
    expect(await form.textOf(".result-label")).toBe("Perimeter (Ellipse)");
    expect(await form.formulas()).toEqual(["Formula: π(3(a+b) − √((3a+b)(a+3b)))"]);
  });

  it("finds the distance, midpoint and slope of two points", async () => {
    const setPoints = async (x1: string, y1: string, x2: string, y2: string) => {
      await form.setField("X₁", x1);
      await form.setField("Y₁", y1);
      await form.setField("X₂", x2);
      await form.setField("Y₂", y2);
    };

    await form.openTool("/geometry/distance-two-points");
    expect(await form.sectionLabels()).toEqual(["Point 1", "Point 2"]);
    expect(await form.fieldValue("Decimals")).toBe("6");
    await setPoints("1", "2", "4", "6");
    await form.press("Calculate");
    expect(await settledValues(["5.000000"])).toEqual(["5.000000"]);
    expect(await form.textOf(".result-label")).toBe("Distance");
    expect(await form.formulas()).toEqual(["d = √((4−1)² + (6−2)²) = 5.000000"]);
    // The line follows the fields as typed; the figure waits for the next press.
    await form.setField("X₂", "7");
    expect(await settledFormulas(["d = √((7−1)² + (6−2)²) = 5.000000"])).toEqual(["d = √((7−1)² + (6−2)²) = 5.000000"]);

    await form.openTool("/geometry/midpoint-calculator");
    expect(await form.fieldValue("Decimals")).toBe("4");
    await setPoints("1", "2", "4", "7");
    await form.press("Calculate");
    expect(await settledCells(cells(["Midpoint X", "2.5000"], ["Midpoint Y", "4.5000"]))).toEqual(
      cells(["Midpoint X", "2.5000"], ["Midpoint Y", "4.5000"]),
    );
    expect(await form.formulas()).toEqual(["M = ((1 + 4)/2, (2 + 7)/2) = (2.5000, 4.5000)"]);

    await form.openTool("/geometry/slope-calculator");
    await setPoints("0", "-1", "1", "1");
    await form.press("Calculate");
    const rising = cells(["Slope (m)", "2.000000"], ["Y-Intercept (b)", "-1.000000"], ["Angle", "63.434949°"]);
    expect(await settledCells(rising)).toEqual(rising);
    expect(await form.formulas()).toEqual(["y = 2.000000x − 1.000000"]);
    await setPoints("3", "1", "3", "5");
    await form.press("Calculate");
    const vertical = cells(["Slope (m)", "∞ (undefined)"], ["Y-Intercept (b)", "N/A"], ["Angle", "90°"]);
    expect(await settledCells(vertical)).toEqual(vertical);
    expect(await form.formulas()).toEqual(["x = 3"]);
  });

  it("computes a hypotenuse, converts angles and tabulates the trigonometric functions", async () => {
    await form.openTool("/geometry/hypotenuse-calculator");
    expect(await form.sectionLabels()).toEqual(["Input"]);
    await form.setField("Side A", "3");
    await form.setField("Side B", "4");
    await form.press("Calculate");
    expect(await settledValues(["5.000000"])).toEqual(["5.000000"]);
    expect(await form.textOf(".result-label")).toBe("Hypotenuse (c)");
    expect(await form.formulas()).toEqual(["c = √(3² + 4²) = √(9.00 + 16.00) = 5.000000"]);

    await form.openTool("/geometry/radians-to-degrees");
    expect(await form.sectionLabels()).toEqual(["Mode", "Input"]);
    await form.setField("Radians", "3.141592653589793");
    await form.press("Convert");
    expect(await settledValues(["180.000000°"])).toEqual(["180.000000°"]);
    expect(await form.textOf(".result-label")).toBe("Degrees");
    // The labels and suffix follow the mode at once; the field keeps its text; the figure waits for a press.
    await form.pick("Degrees → Radians");
    expect(await settledValues(["180.000000 rad"])).toEqual(["180.000000 rad"]);
    expect(await form.textOf(".result-label")).toBe("Radians");
    expect(await form.fieldValue("Degrees")).toBe("3.141592653589793");
    await form.setField("Degrees", "180");
    await form.press("Convert");
    expect(await settledValues(["3.141593 rad"])).toEqual(["3.141593 rad"]);

    await form.openTool("/geometry/trigonometry");
    await form.setField("Angle", "90");
    await form.press("Calculate");
    const right = cells(["sin", "1.000000"], ["cos", "0.000000"], ["tan", "∞"], ["csc", "1.000000"], ["sec", "∞"], ["cot", "0.000000"]);
    expect(await settledCells(right)).toEqual(right);
    await form.pick("Radians");
    await form.setField("Angle", "0");
    await form.choose("Decimals", "2");
    await form.press("Calculate");
    const zero = cells(["sin", "0.00"], ["cos", "1.00"], ["tan", "0.00"], ["csc", "∞"], ["sec", "1.00"], ["cot", "∞"]);
    expect(await settledCells(zero)).toEqual(zero);
  });
});
