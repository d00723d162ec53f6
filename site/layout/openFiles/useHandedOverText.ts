import { useEffect, useLayoutEffect, useRef } from "react";
import { kindOfFile, type FileKind } from "./fileKinds";
import { onFilesHandedOver, takePendingFiles } from "./pendingFiles";
import { HANDED_TEXT_LIMIT } from "./toolTable";

const textKinds: ReadonlySet<FileKind> = new Set(["csv", "json", "srt", "vtt", "text"]);

/** The file's text, read as UTF-8. */
function readText(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error);
    reader.readAsText(file);
  });
}

function isHandedText(file: File): boolean {
  const kind = kindOfFile(file.name, file.type);
  return kind !== undefined && textKinds.has(kind) && file.size <= HANDED_TEXT_LIMIT;
}

/**
 * Gives a text tool's input the text of a text-like file handed over for its page (from the chooser),
 * as if it had been pasted; called with the text once the file is read.
 */
export function useHandedOverText(onText: (text: string) => void): void {
  const latest = useRef(onText);
  useLayoutEffect(() => {
    latest.current = onText;
  });
  useEffect(() => {
    let shown = true;
    const take = () => {
      const [file] = takePendingFiles(window.location.pathname, (waiting) => waiting.filter(isHandedText).slice(0, 1));
      if (file === undefined) return;
      // A file that cannot be read leaves the input as it was, as a failed paste would.
      readText(file).then((text) => shown && latest.current(text), () => undefined);
    };
    take();
    const stopListening = onFilesHandedOver(take);
    return () => {
      shown = false;
      stopListening();
    };
  }, []);
}
