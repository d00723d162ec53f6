// Opens the shell with a PDF, a PNG, a missing path and a name with quotes on its command line, in automation mode
// through WebKitWebDriver, and checks what the page sees: the index of the opened files, their bytes,
// the chooser with Merge PDF first for the PDF, and Merge PDF's page with the PDF given to it.
// Usage: node open_files.mjs <pocketbench executable>   (needs DISPLAY; prints "ok"/"FAIL" lines)

import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';

const executable = path.resolve(process.argv[2] ?? 'build/pocketbench');
const work = mkdtempSync(path.join(tmpdir(), 'pocketbench-open-files-'));
let failures = 0;
function check(description, passed, detail = '') {
  console.log(`  ${passed ? 'ok  ' : 'FAIL'} ${description}${passed || !detail ? '' : ` (${detail})`}`);
  if (!passed) failures += 1;
}

// A one-page PDF with a correct cross-reference table, so that the PDF tools accept it.
function onePagePdf() {
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>',
  ];
  let text = '%PDF-1.4\n';
  const offsets = objects.map((body, i) => {
    const offset = text.length;
    text += `${i + 1} 0 obj\n${body}\nendobj\n`;
    return offset;
  });
  const xref = text.length;
  text += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  text += offsets.map((offset) => `${String(offset).padStart(10, '0')} 00000 n \n`).join('');
  text += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(text, 'latin1');
}
const onePixelPng = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==',
  'base64',
);

const pdfPath = path.join(work, 'report one.pdf');
const pngPath = path.join(work, 'picture.png');
const oddName = 'it\'s "odd" \\ name.txt';
writeFileSync(pdfPath, onePagePdf());
writeFileSync(pngPath, onePixelPng);
writeFileSync(path.join(work, oddName), 'text\n');

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const port = await freePort();
const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--replace-on-new-session'], {
  detached: true,
  stdio: ['ignore', 'pipe', 'pipe'],
  env: { ...process.env, POCKETBENCH_LOG: 'info' },
});
let driverOutput = '';
driver.stdout.on('data', (chunk) => (driverOutput += chunk));
driver.stderr.on('data', (chunk) => (driverOutput += chunk));
const base = `http://127.0.0.1:${port}`;

async function command(method, url, body) {
  const response = await fetch(base + url, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`${method} ${url}: ${value?.message ?? response.status}`);
  return value;
}

// Retries until the check returns something truthy (the driver does not wait for client navigation).
async function waitFor(description, check, timeout = 10_000) {
  const deadline = Date.now() + timeout;
  let last;
  for (;;) {
    try {
      last = await check();
      if (last) return last;
    } catch (error) {
      last = error.message;
    }
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${description}: ${JSON.stringify(last)}`);
    await sleep(100);
  }
}

let session;
try {
  await waitFor('the driver', async () => (await fetch(`${base}/status`)).ok);
  session = await command('POST', '/session', {
    capabilities: {
      alwaysMatch: {
        browserName: 'PocketBench',
        'webkitgtk:browserOptions': {
          binary: executable,
          args: ['--automation', pdfPath, pngPath, path.join(work, 'missing.pdf'), path.join(work, oddName)],
        },
      },
    },
  });
  const id = session.sessionId;
  const run = (script, args = []) => command('POST', `/session/${id}/execute/sync`, { script, args });
  const runAsync = (script, args = []) => command('POST', `/session/${id}/execute/async`, { script, args });

  await command('POST', `/session/${id}/url`, { url: 'pocketbench://localhost/open?batch=1' });

  const index = await runAsync(
    `const done = arguments[arguments.length - 1];
     fetch('/__opened/1/index.json').then((r) => r.json()).then(done, (e) => done(String(e)));`,
  );
  const [pdf, png, missing, odd] = index.files ?? [];
  check('the index lists the four arguments in order', index.files?.length === 4, JSON.stringify(index));
  check(
    'the PDF: name, size and application/pdf',
    pdf?.name === 'report one.pdf' && pdf.size === onePagePdf().length && pdf.type === 'application/pdf',
    JSON.stringify(pdf),
  );
  check('the PNG: image/png', png?.name === 'picture.png' && png.type === 'image/png', JSON.stringify(png));
  check('the missing path: "No such file"', missing?.name === 'missing.pdf' && missing.error === 'No such file',
    JSON.stringify(missing));
  check('the name with quotes and a backslash, as it is', odd?.name === oddName && odd.type === 'text/plain' &&
    odd.url === '/__opened/1/3', JSON.stringify(odd));

  const answers = await runAsync(
    `const done = arguments[arguments.length - 1];
     const read = async (url) => {
       const response = await fetch(url);
       const bytes = new Uint8Array(await response.arrayBuffer());
       return { status: response.status, type: response.headers.get('Content-Type'), bytes: Array.from(bytes) };
     };
     Promise.all(arguments[0].map(read)).then(done, (e) => done(String(e)));`,
    [['/__opened/1/0', '/__opened/1/1', '/__opened/1/2', '/__opened/2/index.json', '/__opened/1/..%2f..%2f..%2fetc%2fpasswd']],
  );
  const [pdfBytes, pngBytes, missingBytes, otherBatch, escape] = answers;
  check('the PDF\'s bytes, typed application/pdf', pdfBytes?.type === 'application/pdf' &&
    Buffer.from(pdfBytes.bytes).equals(readFileSync(pdfPath)), JSON.stringify(pdfBytes?.type));
  check('the PNG\'s bytes', Buffer.from(pngBytes?.bytes ?? []).equals(onePixelPng));
  check('no bytes for the missing file, no other batch, no path', [missingBytes, otherBatch, escape]
    .every((answer) => answer?.status === 404), JSON.stringify([missingBytes, otherBatch, escape].map((a) => a?.status)));

  // The chooser: the PDF's tools, Merge PDF first.
  const pdfTools = await waitFor('the chooser\'s tools for the PDF', () => run(
    `const section = [...document.querySelectorAll('.open-files-section')]
       .find((s) => s.querySelector('.open-files-heading')?.textContent.includes('report one.pdf')
                    && !s.querySelector('.open-files-heading')?.textContent.includes('picture.png'));
     return section && [...section.querySelectorAll('.tool-card')]
       .map((card) => ({ name: card.querySelector('.tool-card-name')?.textContent, href: card.getAttribute('href') }));`,
  ));
  check('the chooser lists Merge PDF first for the PDF', pdfTools[0]?.name === 'Merge PDF',
    pdfTools.map((tool) => tool.name).join(', '));
  check('then Split PDF and the compressor', pdfTools[1]?.name === 'Split PDF' && /Compress/.test(pdfTools[2]?.name),
    pdfTools.map((tool) => tool.name).join(', '));

  // Choosing it lands on its page with the file given to its drop zone, which counts it.
  const card = await command('POST', `/session/${id}/element`, {
    using: 'xpath',
    value: `//section[contains(@class,'open-files-section')][.//h2[contains(., 'report one.pdf') and not(contains(., 'picture.png'))]]//a[contains(@class,'tool-card')][1]`,
  });
  await command('POST', `/session/${id}/element/${Object.values(card)[0]}/click`, {});
  const landed = await waitFor('Merge PDF\'s page with the file', () => run(
    `return location.pathname === arguments[0] && /\\b1 files? selected/.test(document.querySelector('main').innerText)
       && !document.querySelector('.open-files-section') && location.pathname;`,
    [pdfTools[0]?.href],
  )).catch(async (error) => {
    const seen = await run(`return location.pathname + ': ' + (document.querySelector('main') ?? document.body).innerText.slice(0, 800);`);
    throw new Error(`${error.message}; the page shows ${seen}`);
  });
  check(`choosing Merge PDF opens ${landed} with the file given`, landed === pdfTools[0]?.href);
  const heading = await run(`return document.querySelector('h1')?.textContent;`);
  check('the page is Merge PDF\'s', /Merge PDF/.test(heading ?? ''), heading);
  const errors = driverOutput.split('\n').filter((line) => line.includes('[pocketbench ERROR]'));
  check('no page errors on the way', errors.length === 0, errors.join('; '));
} catch (error) {
  check('the automation session ran', false, error.message);
} finally {
  if (session) await command('DELETE', `/session/${session.sessionId}`).catch(() => undefined);
  await sleep(300);
  try {
    process.kill(-driver.pid, 'SIGKILL');
  } catch {
    // already gone
  }
  rmSync(work, { recursive: true, force: true });
}
if (failures) {
  console.log('--- driver and shell output ---');
  console.log(driverOutput.split('\n').filter((line) => !/ 200 \/assets\//.test(line)).join('\n'));
}
process.exit(failures ? 1 : 0);
