import { describe, expect, it } from "vitest";
import { beautifyJavascript } from "./javascriptBeautifier";

describe("beautifyJavascript", () => {
  it.each([
    ["if(a){b();c()}", "  ", "if(a) {\n  b();\n  c()\n}"],
    ["if(a){b}else{c}", "  ", "if(a) {\n  b\n}\nelse {\n  c\n}"],
    ['function hello(){console.log("world")}', "    ", 'function hello() {\n    console.log("world")\n}'],
    ["for(;;){x()}", "\t", "for(;\n;\n) {\n\tx()\n}"],
    ["f(a,\n   b ,c);  \n  g();", "  ", "f(a, b , c);\ng();"],
    ["a();\n\n\n\nb()", "  ", "a();\n\nb()"],
    // Braces inside strings count like any other.
    ["var s = '{';", "  ", "var s = ' {\n  ';"],
    // Back-to-back closing braces leave one empty line between them.
    ["x={a:{b:1}}.c", "  ", "x= {\n  a: {\n    b:1\n  }\n\n}\n.c"],
    ["}}}", "  ", "}\n\n}\n\n}"],
  ])("%j", (code, unit, expected) => {
    expect(beautifyJavascript(code, unit)).toBe(expected);
  });
});
