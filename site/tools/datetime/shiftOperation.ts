import type { SelectOption } from "../../frame/widgets";

/** Whether an amount of time is added or taken away. */
export type ShiftOperation = "add" | "subtract";

/** The "Operation" select of the hours and month calculators. */
export const SHIFT_OPERATION_OPTIONS: readonly SelectOption<ShiftOperation>[] = [
  { value: "add", label: "Add (+)" },
  { value: "subtract", label: "Subtract (−)" },
];
