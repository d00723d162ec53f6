import { describe, expect, it } from "vitest";
import { base64UrlBytes, BASE64_LENGTH_MESSAGE, decodeJwt, JWT_PARTS_MESSAGE } from "./jwtDecoder";

const base64Url = (bytes: Uint8Array | string) =>
  Buffer.from(typeof bytes === "string" ? Buffer.from(bytes, "utf8") : bytes).toString("base64url");

const messageOf = (action: () => unknown) => {
  try {
    action();
  } catch (error) {
    return (error as Error).message;
  }
  throw new Error("no failure");
};

const HEADER = base64Url('{"alg":"HS256","typ":"JWT"}');

describe("decodeJwt", () => {
  it("shows header and payload as indented JSON and the signature as it stands", () => {
    const token = `${HEADER}.${base64Url('{"sub":"1234567890","name":"Zoë Müller 日本","iat":1516239022}')}.SflKxwRJ_SMeKKF2QT4f-w`;
    expect(decodeJwt(token)).toEqual({
      ok: true,
      header: '{\n  "alg": "HS256",\n  "typ": "JWT"\n}',
      payload: '{\n  "sub": "1234567890",\n  "name": "Zoë Müller 日本",\n  "iat": 1516239022\n}',
      signature: "SflKxwRJ_SMeKKF2QT4f-w",
    });
  });

  it.each<[string, string, string]>([
    ["no dots", "abc", JWT_PARTS_MESSAGE],
    ["one dot", `${HEADER}.e30`, JWT_PARTS_MESSAGE],
    ["three dots", `${HEADER}.e30.sig.extra`, JWT_PARTS_MESSAGE],
    ["only blanks", "   ", JWT_PARTS_MESSAGE],
    ["a first segment of length 4n+1", "abcde.e30.sig", BASE64_LENGTH_MESSAGE],
    ["a payload segment of length 4n+1", `${HEADER}.e30xx.sig`, BASE64_LENGTH_MESSAGE],
    ["letters outside base64url", `${HEADER}.e3$0.sig`, messageOf(() => atob("e3$0"))],
    [
      "bytes that are not UTF-8",
      `${HEADER}.${base64Url(new Uint8Array([0x7b, 0xff, 0x7d]))}.sig`,
      messageOf(() => new TextDecoder("utf-8", { fatal: true }).decode(new Uint8Array([0xff]))),
    ],
    ["text that is not JSON", `${HEADER}.${base64Url("{name:1}")}.sig`, messageOf(() => JSON.parse("{name:1}"))],
    ["an empty payload", `${HEADER}..sig`, messageOf(() => JSON.parse(""))],
  ])("reports %s", (_case, token, message) => {
    expect(decodeJwt(token)).toEqual({ ok: false, message });
  });

  it("takes the text untrimmed: a leading blank breaks the header, a trailing line break stays in the signature", () => {
    expect(decodeJwt(` ${HEADER}.e30.sig`).ok).toBe(false);
    expect(decodeJwt(`${HEADER}.e30.sig\n`)).toMatchObject({ ok: true, signature: "sig\n" });
  });
});

describe("base64UrlBytes", () => {
  it.each<[string, number[]]>([
    // Length 2 modulo 4 takes "==", length 3 takes "=".
    ["YQ", [0x61]],
    ["YWI", [0x61, 0x62]],
    ["YWJj", [0x61, 0x62, 0x63]],
    ["-_8", [0xfb, 0xff]],
    ["", []],
  ])("‹%s› decodes to %j", (segment, bytes) => {
    expect([...base64UrlBytes(segment)]).toEqual(bytes);
  });
});
