import type { WordDocumentReader } from "./wordDocuments";

type Mammoth = (typeof import("mammoth/mammoth.browser.min.js"))["default"];

let loading: Promise<Mammoth> | undefined;

/** Loads the library once; a failed load is tried again on the next conversion. */
function loadMammoth(): Promise<Mammoth> {
  loading ??= import("mammoth/mammoth.browser.min.js").then(
    (module) => module.default,
    (error: unknown) => {
      loading = undefined;
      throw error;
    },
  );
  return loading;
}

/** The .docx reader of the Word pages; the library is fetched on the first call. */
export const mammothWordReader: WordDocumentReader = {
  convertToHtml: async (document) => (await (await loadMammoth()).convertToHtml({ arrayBuffer: document })).value,
  extractRawText: async (document) => (await (await loadMammoth()).extractRawText({ arrayBuffer: document })).value,
};
