import { useState } from "react";
import { isBlankName } from "./documentText";

export interface GeneratedDocument {
  readonly text: string;
  /** Counts generations, so that each one starts its output afresh even when the text is the same. */
  readonly generation: number;
}

/**
 * The generate step of a legal page: a blank name is refused with the page's alert and keeps the
 * earlier document; otherwise the document is built against the clock read once, now.
 */
export function useGeneratedDocument(blankNameMessage: string) {
  const [generated, setGenerated] = useState<GeneratedDocument>();

  const generate = (name: string, build: (now: Date) => string) => {
    if (isBlankName(name)) {
      window.alert(blankNameMessage);
      return;
    }
    const text = build(new Date());
    setGenerated((previous) => ({ text, generation: (previous?.generation ?? 0) + 1 }));
  };

  return { generated, generate };
}
