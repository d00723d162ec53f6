import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Arithmetic calculators
import { tool as calculator } from "./calculator/tool";
import { tool as percentageCalculator } from "./percentage-calculator/tool";
import { tool as fractionCalculator } from "./fraction-calculator/tool";
import { tool as averageCalculator } from "./average-calculator/tool";
import { tool as logarithmCalculator } from "./logarithm-calculator/tool";
import { tool as exponentCalculator } from "./exponent-calculator/tool";
import { tool as factorialCalculator } from "./factorial-calculator/tool";
import { tool as bigNumberCalculator } from "./big-number-calculator/tool";

// Unit converter and geometry
import { tool as unitConverter } from "./unit-converter/tool";
import { tool as areaCalculator } from "./area-calculator/tool";
import { tool as volumeCalculator } from "./volume-calculator/tool";
import { tool as perimeterCalculator } from "./perimeter-calculator/tool";
import { tool as distanceCalculator } from "./distance-two-points/tool";
import { tool as midpointCalculator } from "./midpoint-calculator/tool";
import { tool as slopeCalculator } from "./slope-calculator/tool";
import { tool as hypotenuseCalculator } from "./hypotenuse-calculator/tool";
import { tool as radiansDegreesConverter } from "./radians-to-degrees/tool";
import { tool as trigonometryCalculator } from "./trigonometry/tool";

// Number theory and statistics
import { tool as fibonacciNumbers } from "./fibonacci-numbers/tool";
import { tool as gcdCalculator } from "./gcd-greatest-common-divisor/tool";
import { tool as lcmCalculator } from "./lcm-least-common-multiple/tool";
import { tool as primeNumberChecker } from "./prime-number-checker/tool";
import { tool as proportions } from "./proportions/tool";
import { tool as ruleOfThree } from "./rule-of-three/tool";
import { tool as standardDeviation } from "./standard-deviation-calculator/tool";
import { tool as romanNumeralConverter } from "./roman-numeral-converter/tool";

// Number representation converters
import { tool as asciiConverter } from "./ascii-converter/tool";
import { tool as binaryConverter } from "./binary-converter/tool";
import { tool as hexConverter } from "./hex-converter/tool";
import { tool as octalConverter } from "./octal-converter/tool";
import { tool as numberBaseConverter } from "./number-base-converter/tool";
import { tool as numberToWords } from "./number-to-words/tool";
import { tool as generateListNumbers } from "./generate-list-numbers/tool";

// Health and shopping calculators
import { tool as ageCalculator } from "./age-calculator/tool";
import { tool as calorieCalculator } from "./calorie-calculator/tool";
import { tool as tdeeCalculator } from "./tdee-calculator/tool";
import { tool as discountCalculator } from "./discount-calculator/tool";
import { tool as marginCalculator } from "./margin-calculator/tool";
import { tool as salesTaxCalculator } from "./sales-tax-calculator/tool";

export const mathTools: readonly ToolDeclaration[] = [
  // Arithmetic calculators
  calculator,
  percentageCalculator,
  fractionCalculator,
  averageCalculator,
  logarithmCalculator,
  exponentCalculator,
  factorialCalculator,
  bigNumberCalculator,
  // Unit converter and geometry
  unitConverter,
  areaCalculator,
  volumeCalculator,
  perimeterCalculator,
  distanceCalculator,
  midpointCalculator,
  slopeCalculator,
  hypotenuseCalculator,
  radiansDegreesConverter,
  trigonometryCalculator,
  // Number theory and statistics
  fibonacciNumbers,
  gcdCalculator,
  lcmCalculator,
  primeNumberChecker,
  proportions,
  ruleOfThree,
  standardDeviation,
  romanNumeralConverter,
  // Number representation converters
  asciiConverter,
  binaryConverter,
  hexConverter,
  octalConverter,
  numberBaseConverter,
  numberToWords,
  generateListNumbers,
  // Health and shopping calculators
  ageCalculator,
  calorieCalculator,
  tdeeCalculator,
  discountCalculator,
  marginCalculator,
  salesTaxCalculator,
];
