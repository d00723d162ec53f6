import { radixText } from "../radix";
import type { RadixNotation } from "../radixConverter/radixConverter";

export const hexNotation: RadixNotation = {
  radix: 16,
  name: "Hexadecimal",
  subscript: "₁₆",
  modes: {
    toRadix: { value: "toHex", label: "Decimal → Hex", placeholder: "Enter decimal (e.g. 255)" },
    fromRadix: { value: "fromHex", label: "Hex → Decimal", placeholder: "Enter hex (e.g. FF)" },
  },
  invalidMessage: "Error: Invalid hexadecimal number",
  write: (value) => radixText(value, 16).toUpperCase(),
};
