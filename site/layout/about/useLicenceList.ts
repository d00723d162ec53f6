import { useEffect, useState } from "react";
import { licenceListPath, parseLicenceList, type LicenceList } from "./licenceList";

export type LicenceListState =
  | { readonly status: "loading" }
  | { readonly status: "ready"; readonly list: LicenceList }
  | { readonly status: "failed" };

/** The licence list, fetched from the export once the page is shown. */
export function useLicenceList(): LicenceListState {
  const [state, setState] = useState<LicenceListState>({ status: "loading" });
  useEffect(() => {
    const controller = new AbortController();
    fetch(licenceListPath, { signal: controller.signal })
      .then((response) => {
        if (!response.ok) throw new Error(`${licenceListPath} answered ${response.status}`);
        return response.json() as Promise<unknown>;
      })
      .then((json) => setState({ status: "ready", list: parseLicenceList(json) }))
      .catch((error: unknown) => {
        if (controller.signal.aborted) return;
        console.warn("The licence list could not be loaded:", error);
        setState({ status: "failed" });
      });
    return () => controller.abort();
  }, []);
  return state;
}
