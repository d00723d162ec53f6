// Click-to-chat links: the number's digits and an optional message, percent-encoded as UTF-8.

const CHAT_ADDRESS = "https://wa.me/";

/** The phone text with everything but the digits 0 to 9 removed. */
export function cleanPhoneNumber(phone: string): string {
  return phone.replace(/[^0-9]/g, "");
}

/** The chat link, or undefined when the phone text holds no digit. */
export function whatsappLink(phone: string, message: string): string | undefined {
  const digits = cleanPhoneNumber(phone);
  if (digits === "") return undefined;
  const text = message.trim();
  return text === "" ? CHAT_ADDRESS + digits : `${CHAT_ADDRESS}${digits}?text=${encodeMessage(text)}`;
}

/**
 * UTF-8 percent-encoding that leaves only A–Z a–z 0–9 - _ . ! ~ * ' ( ). A lone surrogate (half of a
 * character, possible in pasted text) has no UTF-8 form and would make the encoder throw: it is sent as
 * U+FFFD, the replacement character, instead.
 */
export function encodeMessage(text: string): string {
  return encodeURIComponent(text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD"));
}
