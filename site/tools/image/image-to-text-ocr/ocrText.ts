import type { OcrLanguageCode } from "../../kits/engineManifest";

export const OCR_LANGUAGES: readonly { readonly value: OcrLanguageCode; readonly label: string }[] = [
  { value: "eng", label: "English" },
  { value: "urd", label: "Urdu" },
  { value: "ara", label: "Arabic" },
  { value: "hin", label: "Hindi" },
  { value: "fra", label: "French" },
  { value: "deu", label: "German" },
  { value: "spa", label: "Spanish" },
  { value: "ita", label: "Italian" },
  { value: "por", label: "Portuguese" },
  { value: "chi_sim", label: "Chinese (Simplified)" },
  { value: "jpn", label: "Japanese" },
  { value: "kor", label: "Korean" },
];

/** The percentage a progress report (0 to 1) stands for; reports without a number leave it unchanged. */
export function progressPercent(reported: unknown, current: number): number {
  if (typeof reported !== "number" || !Number.isFinite(reported)) return current;
  return Math.round(100 * Math.min(1, Math.max(0, reported)));
}

/** The line under the progress bar. */
export function progressStage(percent: number): string {
  if (percent < 30) return "Loading language model...";
  if (percent < 90) return "Recognizing text...";
  return "Finishing up...";
}

/** What the text area shows when a run fails. */
export function failureText(error: unknown): string {
  const message = error instanceof Error ? error.message : String(error);
  return `Error: Could not extract text. ${message}`;
}
