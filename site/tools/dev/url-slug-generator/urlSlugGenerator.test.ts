import { expect, it } from "vitest";
import { slugify, slugMaxLength, type SlugOptions } from "./urlSlugGenerator";

const DEFAULTS: SlugOptions = { separator: "-", maxLength: 0, transliterate: true };

it.each<[string, Partial<SlugOptions>, string]>([
  ["  Héllo, Wörld -- Straße  ", {}, "hello-world-strasse"],
  ["  Héllo, Wörld -- Straße  ", { transliterate: false }, "hllo-wrld-strae"],
  ["foo_bar", {}, "foobar"],
  ["a - b", { separator: "_" }, "a_b"],
  ["hello world", { maxLength: 6 }, "hello"],
  ["hello world", { maxLength: 5 }, "hello"],
  ["hello world", { maxLength: 7 }, "hello-w"],
  ["hello world", { maxLength: 250 }, "hello-world"],
  ["hello world", { separator: "_", maxLength: 6 }, "hello"],
  ["--Hello--", {}, "hello"],
  ["_ a _", { separator: "_" }, "a"],
  // Letters outside the table (ź, ğ, ĳ, Cyrillic, Greek, CJK) are deleted, not transliterated.
  ["Æsir Þór Łódź Čeština Ďábel Ňa Řeka Šíp Ťava Žár Ůl Ÿes", {}, "aesir-thor-lod-cestina-dabel-na-reka-sip-tava-zar-ul-yes"],
  ["Ağaç ĳ Привет Ωmega 日本", {}, "aac-mega"],
  ["tab\there\u00a0nbsp\u2003em", {}, "tab-here-nbsp-em"],
  ["   ", {}, ""],
  ["!!!", {}, ""],
  ["2024 Año Nuevo", {}, "2024-ano-nuevo"],
])("‹%s› with %j gives ‹%s›", (text, options, slug) => {
  expect(slugify(text, { ...DEFAULTS, ...options })).toBe(slug);
});

it.each<[string, number]>([
  ["0", 0],
  ["6", 6],
  ["250", 250],
  ["", 0],
  ["-3", 0],
  ["abc", 0],
])("max length ‹%s› reads as %d", (text, maxLength) => {
  expect(slugMaxLength(text)).toBe(maxLength);
});
