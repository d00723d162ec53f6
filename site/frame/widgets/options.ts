import type { ReactNode } from "react";

/** One entry of a `Select` or `ChoiceGroup`: the value the tool keeps and the text shown for it. */
export interface Option<Value extends string | number, Label extends ReactNode = string> {
  readonly value: Value;
  readonly label: Label;
  readonly disabled?: boolean;
}

/** The option whose value reads as the given form text (form values are always texts). */
export function optionWithText<Value extends string | number>(
  options: readonly { readonly value: Value }[],
  text: string,
): Value | undefined {
  return options.find((option) => String(option.value) === text)?.value;
}
