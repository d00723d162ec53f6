import { describe, expect, it } from "vitest";
import { srtTime, VTT_SAMPLE, vttToSrt } from "./vttToSrt";

const SAMPLE_SRT = `1
00:00:01,000 --> 00:00:04,000
Welcome to this video tutorial.

2
00:00:05,500 --> 00:00:09,000
Today we'll learn about subtitle formats.

3
00:00:10,000 --> 00:00:14,500
VTT and SRT are the most common formats.
`;

describe("vttToSrt", () => {
  it("converts the sample to three numbered cues ending with a line feed", () => {
    expect(vttToSrt(VTT_SAMPLE)).toBe(SAMPLE_SRT);
  });

  it("reads Windows and old Mac line breaks alike", () => {
    expect(vttToSrt(VTT_SAMPLE.replace(/\n/g, "\r\n"))).toBe(SAMPLE_SRT);
    expect(vttToSrt(VTT_SAMPLE.replace(/\n/g, "\r"))).toBe(SAMPLE_SRT);
  });

  it("converts cues without a header", () => {
    expect(vttToSrt(VTT_SAMPLE.replace("WEBVTT\n\n", ""))).toBe(SAMPLE_SRT);
  });

  it.each([[""], ["  \n\t "], ["\r\n"]])("does nothing for blank input %j", (input) => {
    expect(vttToSrt(input)).toBeUndefined();
  });

  it.each([
    ["a header alone", "WEBVTT"],
    ["a header with its metadata lines", "WEBVTT - Title\nKind: captions\nLanguage: en"],
    ["only notes", "WEBVTT\n\nNOTE one\n\nNOTE\ntwo lines\nof comment"],
    ["a time line without times", "WEBVTT\n\n--> \nText"],
  ])("gives a single line feed for %s", (_, input) => {
    expect(vttToSrt(input)).toBe("\n");
  });

  it.each([
    [
      "minutes and seconds get hours; cue settings go",
      "01:02.500 --> 01:04.000 align:start position:10%\nHi",
      "1\n00:01:02,500 --> 00:01:04,000\nHi\n",
    ],
    ["hours are kept as written", "1:02:03.004 --> 123:00:00.000\nLong", "1\n1:02:03,004 --> 123:00:00,000\nLong\n"],
    ["tags are stripped, character references kept", "00:01.000 --> 00:02.000\n<v Roger>Hello <b>there</b> &amp; <i>you</i>", "1\n00:00:01,000 --> 00:00:02,000\nHello there &amp; you\n"],
    ["several text lines stay", "00:01.000 --> 00:02.000\nline one\n<i>line two</i>", "1\n00:00:01,000 --> 00:00:02,000\nline one\nline two\n"],
    ["the identifier line goes", "intro-cue\n00:01.000 --> 00:02.000\nText", "1\n00:00:01,000 --> 00:00:02,000\nText\n"],
    [
      "a NOTE block between cues goes, numbering stays consecutive",
      "00:01.000 --> 00:02.000\nA\n\nNOTE this is\na comment\n\n00:03.000 --> 00:04.000\nB",
      "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n",
    ],
    [
      "a cue text with the word NOTE keeps all of it",
      "00:01.000 --> 00:02.000\nNOTE this line\nand this",
      "1\n00:00:01,000 --> 00:00:02,000\nNOTE this line\nand this\n",
    ],
    [
      "STYLE and REGION blocks go; a tab after NOTE counts",
      "WEBVTT\n\nSTYLE\n::cue { color: red }\n\nREGION\nid:r1\n\nNOTE\tx\n\n00:01.000 --> 00:02.000\nA",
      "1\n00:00:01,000 --> 00:00:02,000\nA\n",
    ],
    [
      "a block whose first line is NOTES is no comment",
      "NOTES\n00:01.000 --> 00:02.000\nKept",
      "1\n00:00:01,000 --> 00:00:02,000\nKept\n",
    ],
    [
      "a cue without text does not use up a number",
      "a\n00:01.000 --> 00:02.000\n\nb\n00:03.000 --> 00:04.000\n<b></b>\n\n00:05.000 --> 00:06.000\nC",
      "1\n00:00:05,000 --> 00:00:06,000\nC\n",
    ],
    [
      "blank lines made of spaces split blocks",
      "00:01.000 --> 00:02.000\nA\n   \t\n00:03.000 --> 00:04.000\nB",
      "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n",
    ],
  ])("%s", (_, input, expected) => {
    expect(vttToSrt(input)).toBe(expected);
  });

  it.each([
    ["00:05.250", "00:00:05,250"],
    ["10:00:05.250", "10:00:05,250"],
    ["5.5", "5,5"],
  ])("writes %s as %s", (vtt, srt) => {
    expect(srtTime(vtt)).toBe(srt);
  });
});
