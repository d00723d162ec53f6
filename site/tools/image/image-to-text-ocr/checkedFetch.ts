// Language data from a location other than the site's own store is checked inside the recognition
// worker: its `fetch` is wrapped before the engine's script loads, so a language file reaches the
// engine only when its bytes match the pinned digest, and the bytes checked are the bytes used.

/** Wraps `scope.fetch`. Written into the worker as source text, so it refers to nothing outside itself. */
export function installCheckedFetch(scope: { fetch: typeof fetch }, digests: Readonly<Record<string, string>>): void {
  const plainFetch = scope.fetch.bind(scope);
  scope.fetch = async (input: RequestInfo | URL, init?: RequestInit) => {
    const url = input instanceof Request ? input.url : String(input);
    const file = url.slice(url.lastIndexOf("/") + 1);
    const expected = Object.prototype.hasOwnProperty.call(digests, file) ? digests[file] : undefined;
    const response = await plainFetch(input, init);
    if (expected === undefined || !response.ok) return response;
    const bytes = await response.arrayBuffer();
    const digest = Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)), (byte) =>
      byte.toString(16).padStart(2, "0"),
    ).join("");
    if (digest !== expected) throw new Error(`${file} from ${url} does not match its pinned digest; it was not used.`);
    return new Response(bytes, { status: response.status, statusText: response.statusText, headers: response.headers });
  };
}

/** The source of a classic worker that checks language files (by file name) and then runs the engine's worker. */
export function checkedWorkerSource(engineWorkerUrl: string, digests: Readonly<Record<string, string>>): string {
  return `(${installCheckedFetch.toString()})(self, ${JSON.stringify(digests)});\nimportScripts(${JSON.stringify(engineWorkerUrl)});\n`;
}
