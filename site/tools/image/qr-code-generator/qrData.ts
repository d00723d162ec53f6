// The text a QR code carries for each kind of content.

export type QrDataType =
  "url" | "text" | "email" | "sms" | "phone" | "wifi" | "vcard";
export type WifiEncryption = "WPA" | "WEP" | "nopass";

export interface QrContent {
  readonly url: string;
  readonly text: string;
  readonly emailTo: string;
  readonly emailSubject: string;
  readonly emailMessage: string;
  readonly smsPhone: string;
  readonly smsMessage: string;
  readonly phone: string;
  readonly wifiSsid: string;
  readonly wifiPassword: string;
  readonly wifiEncryption: WifiEncryption;
  readonly wifiHidden: boolean;
  readonly vcardFirstName: string;
  readonly vcardLastName: string;
  readonly vcardOrganization: string;
  readonly vcardPhone: string;
  readonly vcardEmail: string;
  readonly vcardWebsite: string;
}

export function initialContent(exampleUrl: string): QrContent {
  return {
    url: exampleUrl,
    text: "",
    emailTo: "",
    emailSubject: "",
    emailMessage: "",
    smsPhone: "",
    smsMessage: "",
    phone: "",
    wifiSsid: "",
    wifiPassword: "",
    wifiEncryption: "WPA",
    wifiHidden: false,
    vcardFirstName: "",
    vcardLastName: "",
    vcardOrganization: "",
    vcardPhone: "",
    vcardEmail: "",
    vcardWebsite: "",
  };
}

const LONE_SURROGATE =
  /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/** The text with any unpaired surrogate (which has no UTF-8 form) replaced by U+FFFD. */
export function wellFormed(text: string): string {
  return text.replace(LONE_SURROGATE, "\uFFFD");
}

/** A Wi-Fi network field: backslash, semicolon, comma, colon and double quote escaped with a backslash. */
export function escapeWifiField(value: string): string {
  return value.replace(/[\\;,:"]/g, (character) => `\\${character}`);
}

/** A vCard 3.0 text value: backslash, comma and semicolon escaped, each line break written as "\n". */
export function escapeVcardValue(value: string): string {
  return value
    .replace(/[\\,;]/g, (character) => `\\${character}`)
    .replace(/\r\n|\r|\n/g, "\\n");
}

function vcardData(content: QrContent): string {
  const first = content.vcardFirstName;
  const last = content.vcardLastName;
  const lines = ["BEGIN:VCARD", "VERSION:3.0"];
  if (first !== "" || last !== "") {
    lines.push(`N:${escapeVcardValue(last)};${escapeVcardValue(first)}`);
    lines.push(`FN:${escapeVcardValue(`${first} ${last}`.trim())}`);
  }
  const optional: [string, string][] = [
    ["ORG", content.vcardOrganization],
    ["TEL", content.vcardPhone],
    ["EMAIL", content.vcardEmail],
    ["URL", content.vcardWebsite],
  ];
  for (const [name, value] of optional)
    if (value !== "") lines.push(`${name}:${escapeVcardValue(value)}`);
  lines.push("END:VCARD");
  return lines.join("\n");
}

/** The data string of the chosen type, built from the fields as typed. */
export function qrDataString(type: QrDataType, content: QrContent): string {
  switch (type) {
    case "text":
      return content.text;
    case "url":
      if (content.url === "") return "";
      return content.url.startsWith("http")
        ? content.url
        : `https://${content.url}`;
    case "email":
      return (
        `mailto:${content.emailTo}?subject=${encodeURIComponent(wellFormed(content.emailSubject))}` +
        `&body=${encodeURIComponent(wellFormed(content.emailMessage))}`
      );
    case "sms":
      return `smsto:${content.smsPhone}:${content.smsMessage}`;
    case "phone":
      return `tel:${content.phone}`;
    case "wifi":
      return (
        `WIFI:S:${escapeWifiField(content.wifiSsid)};T:${content.wifiEncryption};` +
        `P:${escapeWifiField(content.wifiPassword)};${content.wifiHidden ? "H:true" : ""};`
      );
    case "vcard":
      return vcardData(content);
  }
}

/**
 * The text's UTF-8 bytes, one character per byte. The renderer writes byte-mode data one character
 * code per byte (cut to its low eight bits), so handing it this form stores the text as UTF-8, which
 * readers expect; text of ASCII characters only is unchanged.
 */
export function utf8ByteString(text: string): string {
  const bytes = new TextEncoder().encode(text);
  let result = "";
  for (const byte of bytes) result += String.fromCharCode(byte);
  return result;
}
