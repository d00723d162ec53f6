// The categories and units of the converter, in the order they are offered.

export interface Unit {
  readonly label: string;
  /** The option value of the From and To selects. */
  readonly key: string;
  readonly toBase: (value: number) => number;
  readonly fromBase: (value: number) => number;
}

export interface UnitCategory {
  readonly key: string;
  readonly label: string;
  /** The first unit is the default From unit, the second the default To unit. */
  readonly units: readonly Unit[];
}

// Each operation is written out as tabled, so that a division stays a division and results agree to the
// last digit: "times" reaches the base by multiplying and comes back by dividing, "dividedBy" the reverse.

function baseUnit(label: string, key: string): Unit {
  return { label, key, toBase: (value) => value, fromBase: (value) => value };
}

function times(label: string, key: string, factor: number): Unit {
  return { label, key, toBase: (value) => value * factor, fromBase: (value) => value / factor };
}

function dividedBy(label: string, key: string, divisor: number): Unit {
  return { label, key, toBase: (value) => value / divisor, fromBase: (value) => value * divisor };
}

export const UNIT_CATEGORIES: readonly UnitCategory[] = [
  {
    key: "length",
    label: "Length",
    units: [
      dividedBy("Millimeter (mm)", "mm", 1000),
      dividedBy("Centimeter (cm)", "cm", 100),
      baseUnit("Meter (m)", "m"),
      times("Kilometer (km)", "km", 1000),
      times("Inch (in)", "in", 0.0254),
      times("Foot (ft)", "ft", 0.3048),
      times("Yard (yd)", "yd", 0.9144),
      times("Mile (mi)", "mi", 1609.344),
    ],
  },
  {
    key: "weight",
    label: "Weight",
    units: [
      dividedBy("Milligram (mg)", "mg", 1000000),
      dividedBy("Gram (g)", "g", 1000),
      baseUnit("Kilogram (kg)", "kg"),
      times("Pound (lb)", "lb", 0.45359237),
      times("Ounce (oz)", "oz", 0.028349523125),
      times("Metric Ton (t)", "ton-metric", 1000),
      times("US Ton (tn)", "ton-us", 907.18474),
    ],
  },
  {
    key: "temperature",
    label: "Temperature",
    units: [
      baseUnit("Celsius (°C)", "C"),
      {
        label: "Fahrenheit (°F)",
        key: "F",
        toBase: (fahrenheit) => ((fahrenheit - 32) * 5) / 9,
        fromBase: (celsius) => (9 * celsius) / 5 + 32,
      },
      {
        label: "Kelvin (K)",
        key: "K",
        toBase: (kelvin) => kelvin - 273.15,
        fromBase: (celsius) => celsius + 273.15,
      },
    ],
  },
  {
    key: "volume",
    label: "Volume",
    units: [
      dividedBy("Milliliter (ml)", "ml", 1000),
      baseUnit("Liter (l)", "l"),
      times("Cup (US)", "cup", 0.236588),
      times("Pint (US)", "pint", 0.473176),
      times("Quart (US)", "quart", 0.946353),
      times("Gallon (US)", "gal-us", 3.78541),
      times("Gallon (UK)", "gal-uk", 4.54609),
    ],
  },
  {
    key: "area",
    label: "Area",
    units: [
      dividedBy("mm²", "mm2", 1000000),
      dividedBy("cm²", "cm2", 10000),
      baseUnit("m²", "m2"),
      times("km²", "km2", 1000000),
      times("in²", "in2", 0.00064516),
      times("ft²", "ft2", 0.09290304),
      times("yd²", "yd2", 0.83612736),
      times("Acre", "acre", 4046.8564224),
      times("Hectare (ha)", "ha", 10000),
    ],
  },
  {
    key: "speed",
    label: "Speed",
    units: [
      baseUnit("m/s", "ms"),
      dividedBy("km/h", "kmh", 3.6),
      times("mph", "mph", 0.44704),
      times("Knot (kn)", "kn", 0.514444),
    ],
  },
  {
    key: "data",
    label: "Data",
    units: [
      dividedBy("Bit", "bit", 8),
      baseUnit("Byte", "byte"),
      times("Kilobyte (KB)", "KB", 1024),
      times("Megabyte (MB)", "MB", 1048576),
      times("Gigabyte (GB)", "GB", 1073741824),
      times("Terabyte (TB)", "TB", 1099511627776),
      times("Petabyte (PB)", "PB", 1125899906842624),
    ],
  },
];
