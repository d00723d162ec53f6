import { radixText } from "../radix";
import type { RadixNotation } from "../radixConverter/radixConverter";

export const binaryNotation: RadixNotation = {
  radix: 2,
  name: "Binary",
  subscript: "₂",
  modes: {
    toRadix: { value: "toBin", label: "Decimal → Binary", placeholder: "Enter decimal (e.g. 42)" },
    fromRadix: { value: "fromBin", label: "Binary → Decimal", placeholder: "Enter binary (e.g. 101010)" },
  },
  invalidMessage: "Error: Invalid binary number",
  // Reduced to an unsigned 32-bit integer, so negatives show their two's complement (−1 is 32 ones).
  write: (value) => radixText(value >>> 0, 2),
};
