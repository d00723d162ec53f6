import { describe, expect, it } from "vitest";
import { cleanPhoneNumber, whatsappLink } from "./whatsappLink";

describe("cleanPhoneNumber", () => {
  it.each([
    ["+1 (555) 123-4567", "15551234567"],
    ["44 20 7946 0958", "442079460958"],
    ["abc", ""],
    ["", ""],
    // Only ASCII digits count: other scripts' digits are removed like any other character.
    ["+٣٣ 1", "1"],
  ])("%j gives %j", (phone, digits) => {
    expect(cleanPhoneNumber(phone)).toBe(digits);
  });
});

describe("whatsappLink", () => {
  it.each([
    ["+1 (555) 123-4567", "", "https://wa.me/15551234567"],
    ["15551234567", "   ", "https://wa.me/15551234567"],
    ["+1 (555) 123-4567", "Hi there & welcome", "https://wa.me/15551234567?text=Hi%20there%20%26%20welcome"],
    ["1", "  padded  ", "https://wa.me/1?text=padded"],
    ["1", "A-Z_a.z!0~9*'()", "https://wa.me/1?text=A-Z_a.z!0~9*'()"],
    ["1", "?#/+=;,:@$ \n", "https://wa.me/1?text=%3F%23%2F%2B%3D%3B%2C%3A%40%24"],
    ["1", "x\ny", "https://wa.me/1?text=x%0Ay"],
    ["1", "Grüße 😀", "https://wa.me/1?text=Gr%C3%BC%C3%9Fe%20%F0%9F%98%80"],
    ["1", "half \uD83D end", "https://wa.me/1?text=half%20%EF%BF%BD%20end"],
  ])("%j with %j", (phone, message, link) => {
    expect(whatsappLink(phone, message)).toBe(link);
  });

  it("gives no link without digits", () => {
    expect(whatsappLink("+ ( ) -", "Hello")).toBeUndefined();
  });
});
