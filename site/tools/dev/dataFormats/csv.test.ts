import { describe, expect, it } from "vitest";
import { csvCell, readCsv } from "./csv";

describe("readCsv", () => {
  it.each<[string, string[][]]>([
    ["a,b\n1,2", [["a", "b"], ["1", "2"]]],
    ["a,b\r\n1,2\r\n", [["a", "b"], ["1", "2"]]],
    ["a\rb\n", [["a"], ["b"]]],
    ['"a, ""b""",c', [['a, "b"', "c"]]],
    ['"line\nbreak",x', [["line\nbreak", "x"]]],
    // Two quotes are one literal quote wherever they stand, an empty quoted field included.
    ['a,"",b', [["a", '"', "b"]]],
    ['x""y', [['x"y']]],
    ["a,\n,b", [["a", ""], ["", "b"]]],
    ["a,b,", [["a", "b", ""]]],
    ["a\n\nb", [["a"], [""], ["b"]]],
    [" a , b ", [[" a ", " b "]]],
    ["a;b\tc", [["a;b\tc"]]],
    ["", []],
  ])("reads %j", (text, rows) => {
    expect(readCsv(text)).toEqual({ ok: true, rows });
  });

  it("reports a quote that is never closed, with the line it opened on", () => {
    expect(readCsv('a,b\n"x\ny",2\n3,"open\nmore')).toEqual({ ok: false, unclosedQuoteLine: 4 });
    expect(readCsv('"abc""')).toEqual({ ok: false, unclosedQuoteLine: 1 });
  });
});

describe("csvCell", () => {
  it.each([
    ["plain", "plain"],
    ["x,y", '"x,y"'],
    ['say "hi"', '"say ""hi"""'],
    ["two\nlines", '"two\nlines"'],
    ["carriage\rreturn", '"carriage\rreturn"'],
    ["", ""],
  ])("writes %j as %j", (text, cell) => {
    expect(csvCell(text)).toBe(cell);
  });
});
