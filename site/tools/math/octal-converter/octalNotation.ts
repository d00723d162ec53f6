import { radixText } from "../radix";
import type { RadixNotation } from "../radixConverter/radixConverter";

export const octalNotation: RadixNotation = {
  radix: 8,
  name: "Octal",
  subscript: "₈",
  modes: {
    toRadix: { value: "toOct", label: "Decimal → Octal", placeholder: "Enter decimal (e.g. 64)" },
    fromRadix: { value: "fromOct", label: "Octal → Decimal", placeholder: "Enter octal (e.g. 100)" },
  },
  invalidMessage: "Error: Invalid octal number",
  write: (value) => radixText(value, 8),
};
