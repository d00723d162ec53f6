import type { ToolPageModule } from "../../toolDeclaration";
import type { RadixNotation } from "./radixConverter";

/** A tool declaration's page loader: the common converter page with the notation of one page. */
export function loadRadixConverterPage(loadNotation: () => Promise<RadixNotation>): () => Promise<ToolPageModule> {
  return async () => {
    const [{ radixConverterPage }, notation] = await Promise.all([import("./RadixConverter"), loadNotation()]);
    return { default: radixConverterPage(notation) };
  };
}
