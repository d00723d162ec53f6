import { describe, expect, it } from "vitest";
import { escapeAttributeValue, escapeCharacterData } from "./markupEscaping";

describe("markup escaping", () => {
  it.each([
    ["plain text, é and ×", "plain text, é and ×", "plain text, é and ×"],
    ['a "b" & <c>', "a &quot;b&quot; &amp; &lt;c&gt;", 'a "b" &amp; &lt;c&gt;'],
    ["&amp;", "&amp;amp;", "&amp;amp;"],
    ["it's", "it's", "it's"],
  ])("%j", (value, attribute, characterData) => {
    expect(escapeAttributeValue(value)).toBe(attribute);
    expect(escapeCharacterData(value)).toBe(characterData);
  });
});
