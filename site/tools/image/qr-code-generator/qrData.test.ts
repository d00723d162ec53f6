import { describe, expect, it } from "vitest";
import {
  initialContent,
  qrDataString,
  utf8ByteString,
  type QrContent,
  type QrDataType,
} from "./qrData";

const content = (fields: Partial<QrContent>): QrContent => ({
  ...initialContent("https://pocketbench.example"),
  ...fields,
});

describe("data string by type", () => {
  it.each<[string, QrDataType, Partial<QrContent>, string]>([
    [
      "url as typed",
      "url",
      { url: "https://a.example/x?y=1" },
      "https://a.example/x?y=1",
    ],
    ["url with http", "url", { url: "http://a.example" }, "http://a.example"],
    [
      "url without scheme",
      "url",
      { url: "a.example/page" },
      "https://a.example/page",
    ],
    ["empty url", "url", { url: "" }, ""],
    [
      "text as typed",
      "text",
      { text: "  Hello;\nworld  " },
      "  Hello;\nworld  ",
    ],
    [
      "email with blanks encoded",
      "email",
      {
        emailTo: "me+x@a.example",
        emailSubject: "Hi there",
        emailMessage: "a&b = c",
      },
      "mailto:me+x@a.example?subject=Hi%20there&body=a%26b%20%3D%20c",
    ],
    ["email, all empty", "email", {}, "mailto:?subject=&body="],
    [
      "sms",
      "sms",
      { smsPhone: "+123", smsMessage: "On my way: 5 min" },
      "smsto:+123:On my way: 5 min",
    ],
    ["phone", "phone", { phone: "+1234567890" }, "tel:+1234567890"],
    [
      "visible wifi",
      "wifi",
      { wifiSsid: "Home", wifiPassword: "secret" },
      "WIFI:S:Home;T:WPA;P:secret;;",
    ],
    [
      "hidden wifi",
      "wifi",
      {
        wifiSsid: "Home",
        wifiPassword: "secret",
        wifiHidden: true,
        wifiEncryption: "WEP",
      },
      "WIFI:S:Home;T:WEP;P:secret;H:true;",
    ],
    [
      "open wifi",
      "wifi",
      { wifiSsid: "Cafe", wifiEncryption: "nopass" },
      "WIFI:S:Cafe;T:nopass;P:;;",
    ],
    [
      "wifi special characters escaped",
      "wifi",
      { wifiSsid: 'My "Net", 2:4', wifiPassword: "a;b\\c" },
      'WIFI:S:My \\"Net\\"\\, 2\\:4;T:WPA;P:a\\;b\\\\c;;',
    ],
  ])("%s", (_name, type, fields, expected) => {
    expect(qrDataString(type, content(fields))).toBe(expected);
  });

  it("survives an unpaired surrogate in an e-mail subject", () => {
    expect(
      qrDataString(
        "email",
        content({ emailTo: "a@b", emailSubject: "x\uD800" }),
      ),
    ).toBe("mailto:a@b?subject=x%EF%BF%BD&body=");
  });
});

describe("vCard", () => {
  const lines = (fields: Partial<QrContent>) =>
    qrDataString("vcard", content(fields)).split("\n");

  it("with only a first name has five lines", () => {
    expect(lines({ vcardFirstName: "Ada" })).toEqual([
      "BEGIN:VCARD",
      "VERSION:3.0",
      "N:;Ada",
      "FN:Ada",
      "END:VCARD",
    ]);
  });

  it("with only a last name, and with nothing", () => {
    expect(lines({ vcardLastName: "Lovelace" })).toEqual([
      "BEGIN:VCARD",
      "VERSION:3.0",
      "N:Lovelace;",
      "FN:Lovelace",
      "END:VCARD",
    ]);
    expect(lines({})).toEqual(["BEGIN:VCARD", "VERSION:3.0", "END:VCARD"]);
  });

  it("writes every given field in order and escapes values", () => {
    expect(
      lines({
        vcardFirstName: "Ada",
        vcardLastName: "King; Lovelace",
        vcardOrganization: "Engines, Ltd.\nLondon",
        vcardPhone: "+44 20",
        vcardEmail: "ada@a.example",
        vcardWebsite: "https://a.example\\x",
      }),
    ).toEqual([
      "BEGIN:VCARD",
      "VERSION:3.0",
      "N:King\\; Lovelace;Ada",
      "FN:Ada King\\; Lovelace",
      "ORG:Engines\\, Ltd.\\nLondon",
      "TEL:+44 20",
      "EMAIL:ada@a.example",
      "URL:https://a.example\\\\x",
      "END:VCARD",
    ]);
  });
});

it.each([
  ["ASCII unchanged", "HTTPS://A.EXAMPLE 123", "HTTPS://A.EXAMPLE 123"],
  ["two-byte character", "é", "\xC3\xA9"],
  ["three-byte character", "€", "\xE2\x82\xAC"],
  ["four-byte character", "😀", "\xF0\x9F\x98\x80"],
])("UTF-8 byte string: %s", (_name, text, expected) => {
  expect(utf8ByteString(text)).toBe(expected);
});
