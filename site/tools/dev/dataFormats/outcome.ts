/** What a conversion gives: the output text, or the message that says why there is none. */
export type ConversionOutcome =
  | { readonly ok: true; readonly text: string }
  | { readonly ok: false; readonly message: string };

export const converted = (text: string): ConversionOutcome => ({ ok: true, text });
export const failed = (message: string): ConversionOutcome => ({ ok: false, message });

/** The message of a thrown value. */
export function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/**
 * Sets a member as an own data property. Plain assignment would treat a name such as "__proto__" as the
 * object's prototype and lose the value; redefining keeps the member's first position.
 */
export function setMember(record: Record<string, unknown>, name: string, value: unknown): void {
  Object.defineProperty(record, name, { value, enumerable: true, writable: true, configurable: true });
}
