import { describe, expect, it } from "vitest";
import { MORSE_REFERENCE, MORSE_TABLE, morseToText, textToMorse } from "./morseCodeConverter";

describe("textToMorse", () => {
  it.each<[string, string]>([
    ["SOS", "... --- ..."],
    ["sos", "... --- ..."],
    ["A B", ".- / -..."],
    ["a\nb", ".- \n -..."],
    ["Hi, you!", ".... .. --..-- / -.-- --- ..- -.-.--"],
    ["@$&", ".--.-. ...-..- .-..."],
    ["é#", "É #"],
    ["", ""],
  ])("‹%s› is ‹%s›", (text, morse) => {
    expect(textToMorse(text)).toBe(morse);
  });
});

describe("morseToText", () => {
  it.each<[string, string]>([
    ["... --- ...", "SOS"],
    [".- / -...", "A B"],
    ["...  ---", "SO"],
    ["...---...", "?"],
    ["... \n---", "S?"],
    ["-..-. .-..-. ..--.-", '/"_'],
    ["/ constructor toString", " ??"],
    ["", ""],
  ])("‹%s› is ‹%s›", (morse, text) => {
    expect(morseToText(morse)).toBe(text);
  });

  it("reads back every character of the table", () => {
    const characters = MORSE_TABLE.map(([character]) => character).join("");
    expect(morseToText(textToMorse(characters))).toBe(characters);
  });
});

it("has 55 distinct codes and lists all but the space for reference", () => {
  expect(new Set(MORSE_TABLE.map(([, code]) => code)).size).toBe(55);
  expect(MORSE_REFERENCE).toHaveLength(54);
  expect(MORSE_REFERENCE.map(([character]) => character).join("")).toBe(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,?'!/()&:;=+-_\"$@",
  );
});
