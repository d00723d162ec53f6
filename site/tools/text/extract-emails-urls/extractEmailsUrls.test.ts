import { describe, expect, it } from "vitest";
import { EXTRACT_PLACEHOLDER, extractEmailsUrls } from "./extractEmailsUrls";

describe("extractEmailsUrls", () => {
  it("lists each address once, in order of first occurrence", () => {
    const text = "a@x.io b@y.org a@x.io https://x.io http://y.org/p https://x.io a@x.io";
    expect(extractEmailsUrls(text)).toEqual({
      emails: ["a@x.io", "b@y.org"],
      urls: ["https://x.io", "http://y.org/p"],
    });
  });

  it.each<[string, string[]]>([
    ["Write to first.last+tag@mail.example.co.uk today.", ["first.last+tag@mail.example.co.uk"]],
    ["pct%_-@a-b.c-d.museum", ["pct%_-@a-b.c-d.museum"]],
    ["x@y.c, x@y.c1, x@y.com2", ["x@y.com"]],
    ["a@b@c.com", ["b@c.com"]],
    ["ünï@example.org ünïx@example.org", ["x@example.org"]],
    ["@example.org user@ user@localhost", []],
    ["mailto:me@site.net>", ["me@site.net"]],
  ])("finds the e-mail addresses of ‹%s›", (text, emails) => {
    expect(extractEmailsUrls(text).emails).toEqual(emails);
  });

  it.each<[string, string[]]>([
    ["See https://example.com/page.", ["https://example.com/page."]],
    ['<a href="http://a.b/c?d=1&e=2#f">', ["http://a.b/c?d=1&e=2#f"]],
    ["(https://x.y/z) [https://q.r] {http://s.t} `https://u.v` https://w|x https://a\\b https://c^d", [
      "https://x.y/z)",
      "https://q.r",
      "http://s.t",
      "https://u.v",
      "https://w",
      "https://a",
      "https://c",
    ]],
    ["HTTPS://loud.example ftp://files.example https:// www.example.com", []],
    ["https://a.b\nhttps://c.d\thttps://e.f", ["https://a.b", "https://c.d", "https://e.f"]],
  ])("finds the web addresses of ‹%s›", (text, urls) => {
    expect(extractEmailsUrls(text).urls).toEqual(urls);
  });

  it("finds what a global search with the e-mail pattern finds", () => {
    const pattern = /[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}/g;
    // Pieces that often make addresses, addresses sharing an at sign and matches ending mid-run.
    const pieces = ["a", "b7", ".", "@", "-", " ", "é", ".cd", "@e", "f.gh"];
    let seed = 7;
    const random = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
    for (let round = 0; round < 3000; round += 1) {
      const length = 1 + Math.floor(random() * 20);
      const text = Array.from({ length }, () => pieces[Math.floor(random() * pieces.length)]).join("");
      expect(extractEmailsUrls(text).emails, text).toEqual([...new Set(text.match(pattern) ?? [])]);
    }
  });

  // A search that retries the local part from every character of a run takes over a minute here.
  it("takes time linear in the length of long runs with one at sign, many or none", () => {
    expect(extractEmailsUrls("a".repeat(200_000))).toEqual({ emails: [], urls: [] });
    expect(extractEmailsUrls(`${"a".repeat(100_000)}@${"b".repeat(100_000)}`).emails).toEqual([]);
    expect(extractEmailsUrls("a@".repeat(100_000)).emails).toEqual([]);
  });

  it("finds one address and one web link in the placeholder's example", () => {
    const found = extractEmailsUrls(EXTRACT_PLACEHOLDER);
    expect([found.emails.length, found.urls.length]).toEqual([1, 1]);
  });
});
