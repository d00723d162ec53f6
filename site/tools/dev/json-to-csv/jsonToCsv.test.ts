import { describe, expect, it } from "vitest";
import { jsonToCsv } from "./jsonToCsv";

describe("jsonToCsv", () => {
  it.each([
    ['[{"a":1},{"b":"x,y"}]', "a,b\n1,\n,\"x,y\""],
    ['{"name":"John","age":30}', "name,age\nJohn,30"],
    ["[]", ""],
    // Integer keys first in each element, then the rest in insertion order; later keys join the union.
    ['[{"b":1,"2":2,"a":3},{"1":4,"c":5}]', "2,b,a,1,c\n2,1,3,,\n,,,4,5"],
    ['[{"v":null,"w":true,"x":1.50,"y":[1,"a"],"z":{"k":"q\\"r"}}]', 'v,w,x,y,z\n,true,1.5,"[1,""a""]","{""k"":""q\\""r""}"'],
    ['[{"t":"say \\"hi\\""},{"t":"two\\nlines"}]', 't\n"say ""hi"""\n"two\nlines"'],
    // Arrays are read by index; values that are not containers give lines of empty cells.
    ['[["p","q"],5,"s",null,{"0":"z"}]', "0,1\np,q\n,\n,\n,\nz,"],
    ["42", "\n"],
    // A key that is not the element's own is missing, not the object's inherited member.
    ['[{"a":1},{"constructor":2,"toString":3}]', "a,constructor,toString\n1,,\n,2,3"],
    // Header cells are quoted like data cells so an odd key cannot break the header line.
    ['[{"a,b":1,"c\\"d":2}]', '"a,b","c""d"\n1,2'],
  ])("converts %s", (input, csv) => {
    expect(jsonToCsv(input)).toEqual({ ok: true, text: csv });
  });

  it("reports the parser's message for invalid JSON", () => {
    const outcome = jsonToCsv("[{'a':1}]");
    expect(outcome.ok).toBe(false);
    expect(!outcome.ok && outcome.message).toMatch(/JSON|token|Unexpected/i);
  });
});
