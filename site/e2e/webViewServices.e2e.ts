// The web view services the tool pages rely on, checked inside the real shell.

import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { currentEngine, openBrowser, type Browser } from "./harness/engines";
import { openPage } from "./harness/pages";
import { sleep } from "./harness/webdriver";

// A minimal WebAssembly module exporting add(a, b).
const addModule = [
  0, 97, 115, 109, 1, 0, 0, 0, 1, 7, 1, 96, 2, 127, 127, 1, 127, 3, 2, 1, 0, 7, 7, 1, 3, 97, 100, 100, 0, 0, 10, 9, 1,
  7, 0, 32, 0, 32, 1, 106, 11,
];

describe.runIf(currentEngine() === "webkit")("web view services in the shell", () => {
  let browser: Browser;
  const downloads = mkdtempSync(path.join(tmpdir(), "pocketbench-downloads-"));
  beforeAll(async () => {
    browser = await openBrowser({ shellArguments: ["--download-dir", downloads] });
    await openPage(browser, "/");
  });
  afterAll(async () => {
    await browser?.close();
    rmSync(downloads, { recursive: true, force: true });
  });

  it("answers fetch() with the content type in the headers", async () => {
    const types = await browser.session.executeAsync<string[]>(
      `const done = arguments[arguments.length - 1];
       Promise.all(['/', '/icon.png', '/text-tools/case-converter'].map((route) =>
         fetch(route).then((response) => response.status + ' ' + response.headers.get('content-type'))))
         .then(done, (error) => done(['failed: ' + error]));`,
    );
    expect(types).toEqual(["200 text/html", "200 image/png", "200 text/html"]);
  });

  it("runs workers, module workers and WebAssembly", async () => {
    const results = await browser.session.executeAsync<Record<string, unknown>>(
      `const done = arguments[arguments.length - 1];
       const bytes = new Uint8Array(arguments[0]);
       const run = (source, options) => new Promise((resolve, reject) => {
         const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
         const worker = new Worker(url, options);
         worker.onmessage = (event) => { worker.terminate(); URL.revokeObjectURL(url); resolve(event.data); };
         worker.onerror = (event) => reject(new Error(event.message));
       });
       Promise.all([
         run('postMessage(6 * 7)'),
         run('const answer = await Promise.resolve(42); postMessage(answer); export {};', { type: 'module' }),
         WebAssembly.instantiate(bytes).then(({ instance }) => instance.exports.add(40, 2)),
         WebAssembly.instantiateStreaming(new Response(bytes, { headers: { 'Content-Type': 'application/wasm' } }))
           .then(({ instance }) => instance.exports.add(2, 40)),
       ]).then(([worker, moduleWorker, wasm, streamingWasm]) => done({ worker, moduleWorker, wasm, streamingWasm }),
               (error) => done({ error: String(error) }));`,
      addModule,
    );
    expect(results).toEqual({ worker: 42, moduleWorker: 42, wasm: 42, streamingWasm: 42 });
  });

  it("encodes canvases, makes object URLs, digests and UUIDs", async () => {
    const results = await browser.session.executeAsync<Record<string, unknown>>(
      `const done = arguments[arguments.length - 1];
       const canvas = document.createElement('canvas');
       canvas.width = canvas.height = 4;
       canvas.getContext('2d').fillRect(0, 0, 4, 4);
       const png = canvas.toDataURL('image/png');
       const jpeg = canvas.toDataURL('image/jpeg', 0.8);
       const url = URL.createObjectURL(new Blob(['hello']));
       Promise.all([
         fetch(url).then((response) => response.text()),
         crypto.subtle.digest('SHA-256', new TextEncoder().encode('abc')),
       ]).then(([text, digest]) => {
         URL.revokeObjectURL(url);
         done({
           png: png.slice(0, 22), jpeg: jpeg.slice(0, 23), objectUrl: text,
           digest: Array.from(new Uint8Array(digest).slice(0, 4)),
           uuid: /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/.test(crypto.randomUUID()),
         });
       }, (error) => done({ error: String(error) }));`,
    );
    expect(results).toEqual({
      png: "data:image/png;base64,",
      jpeg: "data:image/jpeg;base64,",
      objectUrl: "hello",
      digest: [0xba, 0x78, 0x16, 0xbf],
      uuid: true,
    });
  });

  it("saves a download link's target", async () => {
    await browser.session.execute(
      `const link = document.createElement('a');
       link.href = URL.createObjectURL(new Blob(['saved by the shell'], { type: 'text/plain' }));
       link.download = 'result.txt';
       document.body.append(link);
       link.click();`,
    );
    const file = path.join(downloads, "result.txt");
    for (let waited = 0; waited < 5_000; waited += 100) {
      try {
        if (readFileSync(file, "utf8") === "saved by the shell") break;
      } catch {
        // not written yet
      }
      await sleep(100);
    }
    expect(readFileSync(file, "utf8")).toBe("saved by the shell");
  });

  it("writes to the clipboard from a click and reads chosen files", async () => {
    await browser.session.execute(
      `const button = document.createElement('button');
       button.id = 'copy-probe';
       button.textContent = 'copy';
       button.onclick = () => navigator.clipboard.writeText('copied text')
         .then(() => (button.dataset.result = 'written'), (error) => (button.dataset.result = error.name));
       const input = document.createElement('input');
       input.type = 'file';
       input.id = 'file-probe';
       input.onchange = () => input.files[0].text().then((text) => (input.dataset.result = input.files[0].name + ':' + text));
       document.body.prepend(button, input);`,
    );
    await browser.session.click(await browser.session.find("#copy-probe"));
    expect(await browser.session.waitFor("return document.querySelector('#copy-probe').dataset.result")).toBe("written");

    const picked = path.join(downloads, "picked.txt");
    writeFileSync(picked, "chosen bytes");
    await browser.session.type(await browser.session.find("#file-probe"), picked);
    expect(await browser.session.waitFor("return document.querySelector('#file-probe').dataset.result")).toBe(
      "picked.txt:chosen bytes",
    );
  });

  it("keeps the window on the site when a link leaves it", async () => {
    for (const target of ["_self", "_blank"]) {
      await browser.session.execute(
        `const link = document.createElement('a');
         link.href = 'https://example.com/elsewhere';
         link.target = arguments[0];
         link.textContent = 'elsewhere';
         document.body.append(link);
         link.click();
         link.remove();`,
        target,
      );
      await sleep(300);
      expect(await browser.session.url()).toBe(browser.url("/"));
    }
  });

  it("hands the user's click on a link off the site to the browser, but not a frame's own load", async () => {
    await browser.session.execute(
      `const frame = document.createElement('iframe');
       frame.src = 'https://example.com/framed';
       frame.id = 'e2e-frame';
       document.body.append(frame);
       const link = document.createElement('a');
       link.href = 'https://example.com/clicked';
       link.textContent = 'clicked';
       link.id = 'e2e-link';
       document.body.prepend(link);`,
    );
    expect(await browser.waitForShellLine(/(opening|not following) https:\/\/example\.com\/framed/)).toBe("not following");

    await browser.session.click(await browser.session.find("#e2e-link"));
    expect(await browser.waitForShellLine(/(opening|not following) https:\/\/example\.com\/clicked/)).toBe("opening");
    expect(await browser.session.url()).toBe(browser.url("/"));
    await browser.session.execute("document.getElementById('e2e-frame').remove(); document.getElementById('e2e-link').remove();");
  });

  it("grants media capture to the content origin", async () => {
    // Xvfb has no camera or microphone: the request must fail for want of a device, not of permission.
    const outcome = await browser.session.executeAsync<string>(
      `const done = arguments[arguments.length - 1];
       navigator.mediaDevices.getUserMedia({ audio: true })
         .then((stream) => { stream.getTracks().forEach((track) => track.stop()); done('granted'); },
               (error) => done(error.name));`,
    );
    expect(outcome).not.toBe("NotAllowedError");
    expect(await browser.takePageErrors()).toEqual([]);
  });
});
