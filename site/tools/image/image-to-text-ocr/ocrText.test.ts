import { describe, expect, it } from "vitest";
import { engines } from "../../kits/engineManifest";
import { failureText, OCR_LANGUAGES, progressPercent, progressStage } from "./ocrText";

describe("OCR progress", () => {
  it.each([
    [0, "Loading language model..."],
    [29, "Loading language model..."],
    [30, "Recognizing text..."],
    [89, "Recognizing text..."],
    [90, "Finishing up..."],
    [100, "Finishing up..."],
  ])("at %i%% reads %s", (percent, stage) => {
    expect(progressStage(percent)).toBe(stage);
  });

  it("rounds each reported value to a percentage and ignores reports without one", () => {
    expect(progressPercent(0.294, 0)).toBe(29);
    expect(progressPercent(0.295, 0)).toBe(30);
    expect(progressPercent(1, 40)).toBe(100);
    expect(progressPercent(undefined, 40)).toBe(40);
    expect(progressPercent(Number.NaN, 40)).toBe(40);
    expect(progressPercent(1.5, 0)).toBe(100);
  });
});

describe("OCR languages and failures", () => {
  it("offers the twelve languages in order, each with its data file in the store", () => {
    expect(OCR_LANGUAGES.map(({ value }) => value)).toEqual(["eng", "urd", "ara", "hin", "fra", "deu", "spa", "ita", "por", "chi_sim", "jpn", "kor"]);
    expect(OCR_LANGUAGES.map(({ label }) => label)).toContain("Chinese (Simplified)");
    for (const { value } of OCR_LANGUAGES) expect(engines.ocrLanguages.files).toHaveProperty([`${value}.traineddata.gz`]);
  });

  it("words a failure with its message", () => {
    expect(failureText(new Error("initialization failed"))).toBe("Error: Could not extract text. initialization failed");
    expect(failureText("Error: Network error")).toBe("Error: Could not extract text. Error: Network error");
  });
});
