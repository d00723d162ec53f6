import { describe, expect, it } from "vitest";
import { formatJson } from "./jsonFormatter";

describe("formatJson", () => {
  it.each<[string, Parameters<typeof formatJson>[1], Parameters<typeof formatJson>[2], string]>([
    ['{"b":1,"2":true,"a":null}', "beautify", "2", '{\n  "2": true,\n  "b": 1,\n  "a": null\n}'],
    ['{"a":[1,{"b":[]}]}', "beautify", "4", '{\n    "a": [\n        1,\n        {\n            "b": []\n        }\n    ]\n}'],
    ['{"a":{"b":1}}', "beautify", "tab", '{\n\t"a": {\n\t\t"b": 1\n\t}\n}'],
    ["[ 1.50 , 2e2 ]", "minify", "2", "[1.5,200]"],
    ['{"a":1,"a":2, "big": 12345678901234567890}', "minify", "2", '{"a":2,"big":12345678901234567000}'],
    ['"\\u003c/script\\u003e"', "minify", "2", '"</script>"'],
  ])("%s (%s, indent %s)", (input, layout, indent, output) => {
    expect(formatJson(input, layout, indent)).toEqual({ ok: true, text: output });
  });

  it.each(["", "{'a':1}", "[1,]", "{\"a\":1} // note"])("reports the parser's message for %j", (input) => {
    const outcome = formatJson(input, "beautify", "2");
    expect(outcome.ok).toBe(false);
    expect(!outcome.ok && outcome.message.length).toBeGreaterThan(0);
  });
});
