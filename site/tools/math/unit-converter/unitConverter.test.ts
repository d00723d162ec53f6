import { describe, expect, it } from "vitest";
import { categoryByKey, conversionView, convert, freshState, numberText, type ConverterState } from "./unitConverter";
import { UNIT_CATEGORIES } from "./unitTable";

const view = (categoryKey: string, valueText: string, fromKey: string, toKey: string) =>
  conversionView({ categoryKey, valueText, fromKey, toKey });

describe("numberText", () => {
  it.each<[number, string]>([
    [0, "0"],
    [-0, "0"],
    [1609344, "1,609,344"],
    [-1609344, "-1,609,344"],
    [999999999999999, "999,999,999,999,999"],
    [1e15, "1.0000000000e+15"],
    [1125899906842624, "1.1258999068e+15"],
    [-2.5e-7, "-2.5000000000e-7"],
    [8.881784197001252e-16, "8.8817841970e-16"],
    [0.000001, "0.000001"],
    [0.039370078740157477, "0.0393700787401575"],
    [63360.00000000001, "63360"],
    [-273.15, "-273.15"],
    [1.5, "1.5"],
  ])("%d → %s", (value, text) => {
    expect(numberText(value)).toBe(text);
  });

  it("rounds the exponent form to 11 digits with a tie going away from zero", () => {
    // Whole doubles below 2^53, so the tie is exact.
    expect(numberText(1000000000050000)).toBe("1.0000000001e+15");
    expect(numberText(-1000000000050000)).toBe("-1.0000000001e+15");
    expect(numberText(1000000000049999)).toBe("1.0000000000e+15");
  });
});

describe("the unit table", () => {
  it("offers the categories and their units in order", () => {
    expect(UNIT_CATEGORIES.map((category) => [category.key, category.label, category.units.map((unit) => `${unit.key}=${unit.label}`)])).toEqual([
      ["length", "Length", ["mm=Millimeter (mm)", "cm=Centimeter (cm)", "m=Meter (m)", "km=Kilometer (km)", "in=Inch (in)", "ft=Foot (ft)", "yd=Yard (yd)", "mi=Mile (mi)"]],
      ["weight", "Weight", ["mg=Milligram (mg)", "g=Gram (g)", "kg=Kilogram (kg)", "lb=Pound (lb)", "oz=Ounce (oz)", "ton-metric=Metric Ton (t)", "ton-us=US Ton (tn)"]],
      ["temperature", "Temperature", ["C=Celsius (°C)", "F=Fahrenheit (°F)", "K=Kelvin (K)"]],
      ["volume", "Volume", ["ml=Milliliter (ml)", "l=Liter (l)", "cup=Cup (US)", "pint=Pint (US)", "quart=Quart (US)", "gal-us=Gallon (US)", "gal-uk=Gallon (UK)"]],
      ["area", "Area", ["mm2=mm²", "cm2=cm²", "m2=m²", "km2=km²", "in2=in²", "ft2=ft²", "yd2=yd²", "acre=Acre", "ha=Hectare (ha)"]],
      ["speed", "Speed", ["ms=m/s", "kmh=km/h", "mph=mph", "kn=Knot (kn)"]],
      ["data", "Data", ["bit=Bit", "byte=Byte", "KB=Kilobyte (KB)", "MB=Megabyte (MB)", "GB=Gigabyte (GB)", "TB=Terabyte (TB)", "PB=Petabyte (PB)"]],
    ]);
  });

  // Ten of a unit in the base unit, and the base's ten back in that unit: the factor and its direction.
  it.each<[string, string, string, number]>([
    ["length", "mm", "m", 10 / 1000],
    ["length", "mi", "m", 10 * 1609.344],
    ["weight", "mg", "kg", 10 / 1000000],
    ["weight", "oz", "kg", 10 * 0.028349523125],
    ["weight", "ton-us", "kg", 10 * 907.18474],
    ["volume", "gal-uk", "l", 10 * 4.54609],
    ["area", "acre", "m2", 10 * 4046.8564224],
    ["area", "cm2", "m2", 10 / 10000],
    ["speed", "kmh", "ms", 10 / 3.6],
    ["speed", "kn", "ms", 10 * 0.514444],
    ["data", "bit", "byte", 10 / 8],
    ["data", "PB", "byte", 10 * 1125899906842624],
  ])("%s: 10 %s in %s", (categoryKey, unitKey, baseKey, inBase) => {
    const category = categoryByKey(categoryKey);
    expect(convert(category, 10, unitKey, baseKey)).toBe(inBase);
  });

  it("comes back from the base by the literal inverse operation, never a reciprocal", () => {
    const length = categoryByKey("length");
    expect(convert(length, 1, "m", "in")).toBe(1 / 0.0254);
    expect(convert(length, 0.1, "m", "ft")).toBe(0.1 / 0.3048);
    expect(convert(categoryByKey("speed"), 7, "ms", "kmh")).toBe(7 * 3.6);
  });

  it("converts temperatures by the written formulas", () => {
    const temperature = categoryByKey("temperature");
    expect(convert(temperature, 212, "F", "C")).toBe(((212 - 32) * 5) / 9);
    expect(convert(temperature, 37, "C", "F")).toBe((9 * 37) / 5 + 32);
    expect(convert(temperature, 300, "K", "F")).toBe((9 * (300 - 273.15)) / 5 + 32);
  });

  it("gives 0 for a unit key not in the category", () => {
    expect(convert(categoryByKey("length"), 5, "kg", "m")).toBe(0);
    expect(convert(categoryByKey("length"), 5, "m", "C")).toBe(0);
  });
});

describe("conversionView", () => {
  it("shows the default conversion and every other length", () => {
    expect(conversionView(freshState("length"))).toEqual({
      resultLine: "1 Millimeter (mm) = 0.1 Centimeter (cm)",
      tableHeading: "All Conversions from 1 Millimeter (mm)",
      rows: [
        { unitLabel: "Centimeter (cm)", valueText: "0.1" },
        { unitLabel: "Meter (m)", valueText: "0.001" },
        { unitLabel: "Kilometer (km)", valueText: "0.000001" },
        { unitLabel: "Inch (in)", valueText: "0.0393700787401575" },
        { unitLabel: "Foot (ft)", valueText: "0.00328083989501312" },
        { unitLabel: "Yard (yd)", valueText: "0.00109361329833771" },
        { unitLabel: "Mile (mi)", valueText: "6.2137119224e-7" },
      ],
    });
  });

  it.each<[string, string, string, string, string]>([
    ["temperature", "100", "C", "F", "100 Celsius (°C) = 212 Fahrenheit (°F)"],
    ["temperature", "0", "K", "C", "0 Kelvin (K) = -273.15 Celsius (°C)"],
    ["temperature", "98.6", "F", "C", "98.6 Fahrenheit (°F) = 37 Celsius (°C)"],
    ["data", "1", "GB", "MB", "1 Gigabyte (GB) = 1,024 Megabyte (MB)"],
    ["data", "1", "TB", "byte", "1 Terabyte (TB) = 1,099,511,627,776 Byte"],
    ["data", "1", "PB", "byte", "1 Petabyte (PB) = 1.1258999068e+15 Byte"],
    ["data", "1", "byte", "PB", "1 Byte = 8.8817841970e-16 Petabyte (PB)"],
    // Exactly whole is grouped; whole only after cleaning to 15 digits is not.
    ["length", "1", "mi", "ft", "1 Mile (mi) = 5,280 Foot (ft)"],
    ["length", "1", "mi", "in", "1 Mile (mi) = 63360 Inch (in)"],
    ["length", "1", "ft", "in", "1 Foot (ft) = 12 Inch (in)"],
    ["weight", "1", "lb", "oz", "1 Pound (lb) = 16 Ounce (oz)"],
    ["area", "1", "acre", "ft2", "1 Acre = 43,560 ft²"],
    ["length", "1e3", "m", "km", "1,000 Meter (m) = 1 Kilometer (km)"],
    ["length", " -2.5 ", "m", "m", "-2.5 Meter (m) = -2.5 Meter (m)"],
  ])("%s: %s %s in %s", (categoryKey, valueText, fromKey, toKey, line) => {
    expect(view(categoryKey, valueText, fromKey, toKey)?.resultLine).toBe(line);
  });

  it("heads the table with the value's number text and leaves out only the From unit", () => {
    const swapped: ConverterState = { ...freshState("length"), fromKey: "cm", toKey: "mm" };
    const shown = conversionView(swapped)!;
    expect(shown.resultLine).toBe("1 Centimeter (cm) = 10 Millimeter (mm)");
    expect(shown.rows.map((row) => row.unitLabel)).toEqual(["Millimeter (mm)", "Meter (m)", "Kilometer (km)", "Inch (in)", "Foot (ft)", "Yard (yd)", "Mile (mi)"]);
    expect(view("length", "1e3", "m", "km")?.tableHeading).toBe("All Conversions from 1,000 Meter (m)");
  });

  it.each(["", "  ", "abc", "1,000", "Infinity", "1e999", "-"])("shows nothing for the value ‹%s›", (valueText) => {
    expect(view("length", valueText, "mm", "cm")).toBeUndefined();
  });

  it("starts every category at value 1 with its first and second units", () => {
    expect(freshState("temperature")).toEqual({ categoryKey: "temperature", valueText: "1", fromKey: "C", toKey: "F" });
    expect(freshState("data")).toEqual({ categoryKey: "data", valueText: "1", fromKey: "bit", toKey: "byte" });
  });
});
