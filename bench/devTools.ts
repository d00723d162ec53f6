// The developer tools on large inputs, timed in the page from the press to the result shown (the
// working line gone and the result's section drawn):
//  - JSON Formatter & Validator on a 10 MB file of nested records: Beautify, beside `jq .` on the same
//    file, with the page's peak memory over those runs; and validating the same file with one fault
//    near its end (Beautify to the validation error shown), beside `jq empty` rejecting it;
//  - CSV to JSON on a CSV of 100,000 rows;
//  - SQL Formatter on a 1 MB script.
// Each input is set by script (the text area's value setter and an input event), as a paste would.
// Each result is checked against the same code run in Node: a run that shows a result of the wrong
// length fails instead of giving a figure. Engines come from the command line: chromium (Chromium
// against --serve) and webkit (the shell).
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { openBrowser, type Browser, type Engine } from "../site/e2e/harness/engines";
import { openPage } from "../site/e2e/harness/pages";
import { sleep } from "../site/e2e/harness/webdriver";
import { csvToJson } from "../site/tools/dev/csv-to-json/csvToJson";
import { formatSql } from "../site/tools/dev/sql-formatter/sqlFormatter";
import { median, samplePageMemory, seconds, timeCommand } from "./figures";

const RUNS = 3;
const RUN_TIMEOUT_MS = 300_000;
const JSON_BYTES = 10_000_000;
const CSV_ROWS = 100_000;
const SQL_BYTES = 1_000_000;

// A small deterministic generator (mulberry32), so every run of the bench sees the same inputs.
function randomSource(seed: number) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const integer = (below: number) => Math.floor(next() * below);
  const pick = <T>(items: readonly T[]) => items[integer(items.length)]!;
  return { next, integer, pick };
}

const FIRST_NAMES = ["Ada", "Björn", "Chloé", "Dmitri", "Esther", "Farid", "Grace", "Hiroshi", "Inés", "José", "Kwame", "Lena"];
const LAST_NAMES = ["Okafor", "Lindqvist", "Moreau", "Petrov", "Cohen", "Haddad", "Hopper", "Tanaka", "García", "Silva", "Mensah"];
const CITIES = ["Lisbon", "Oslo", "Nairobi", "Osaka", "Montréal", "Kraków", "Valparaíso", "Hanoi", "Tbilisi", "Auckland"];
const STREETS = ["Rua Augusta", "Karl Johans gate", "Moi Avenue", "Dotonbori", "Rue Sainte-Catherine", "Floriańska"];
const TAGS = ["new", "vip", "wholesale", "newsletter", "returning", "trial", "overdue", "gift", "b2b"];
const PRODUCTS = ["Desk lamp", "Notebook, A5", 'Cable "USB-C", 2 m', "Kettle", "Mug", "Headphones", "Chair mat"];

/** About `bytes` of JSON: an object holding an array of customer records with addresses and orders. */
function makeJson(bytes: number): string {
  const random = randomSource(1);
  const records: unknown[] = [];
  let length = 0;
  for (let id = 1; length < bytes; id++) {
    const first = random.pick(FIRST_NAMES);
    const last = random.pick(LAST_NAMES);
    const record = {
      id,
      name: `${first} ${last}`,
      email: `${first}.${last}${id}@example.com`.toLowerCase(),
      active: random.next() < 0.8,
      balance: Math.round(random.next() * 1e6) / 100,
      tags: Array.from({ length: random.integer(4) }, () => random.pick(TAGS)),
      address: {
        street: `${random.pick(STREETS)} ${1 + random.integer(300)}`,
        city: random.pick(CITIES),
        postcode: String(10000 + random.integer(90000)),
        location: { lat: Math.round((random.next() * 180 - 90) * 1e6) / 1e6, lng: Math.round((random.next() * 360 - 180) * 1e6) / 1e6 },
      },
      orders: Array.from({ length: random.integer(5) }, (_, order) => ({
        number: `${id}-${order + 1}`,
        placed: new Date(Date.UTC(2020, 0, 1) + random.integer(1500) * 86_400_000).toISOString(),
        items: Array.from({ length: 1 + random.integer(4) }, () => ({
          product: random.pick(PRODUCTS),
          quantity: 1 + random.integer(9),
          price: Math.round(random.next() * 20000) / 100,
        })),
        note: random.next() < 0.2 ? "Leave at the door\nRing twice" : null,
      })),
    };
    const text = JSON.stringify(record);
    length += text.length + 1;
    records.push(record);
  }
  return JSON.stringify({ generated: "2026-01-01T00:00:00Z", count: records.length, customers: records });
}

/** A CSV of `rows` data rows under a header: numbers, booleans, dates and quoted text with commas and quotes. */
function makeCsv(rows: number): string {
  const random = randomSource(2);
  const lines = ["id,name,email,city,amount,active,joined,note"];
  for (let id = 1; id <= rows; id++) {
    const first = random.pick(FIRST_NAMES);
    const last = random.pick(LAST_NAMES);
    const roll = random.next();
    const note = roll < 0.1 ? `"Called, no answer"` : roll < 0.15 ? `"Said ""later"", call back"` : roll < 0.5 ? "" : random.pick(TAGS);
    lines.push(
      [
        id,
        `${first} ${last}`,
        `${first}.${last}${id}@example.com`.toLowerCase(),
        random.pick(CITIES),
        (random.next() * 5000).toFixed(2),
        random.next() < 0.7 ? "true" : "false",
        new Date(Date.UTC(2018, 0, 1) + random.integer(3000) * 86_400_000).toISOString().slice(0, 10),
        note,
      ].join(","),
    );
  }
  return lines.join("\n") + "\n";
}

/** About `bytes` of SQL: table definitions, inserts, joins with grouping, updates and deletes, one statement a line. */
function makeSql(bytes: number): string {
  const random = randomSource(3);
  const statements: string[] = [];
  let length = 0;
  for (let n = 1; length < bytes; n++) {
    const table = `orders_${n % 50}`;
    let statement: string;
    switch (n % 5) {
      case 0:
        statement = `CREATE TABLE IF NOT EXISTS ${table} (id INTEGER PRIMARY KEY, customer_id INTEGER NOT NULL REFERENCES customers(id), placed DATE NOT NULL, total DECIMAL(10,2) DEFAULT 0, status VARCHAR(20) CHECK (status IN ('open','paid','sent')));`;
        break;
      case 1:
        statement = `INSERT INTO ${table} (id, customer_id, placed, total, status) VALUES ${Array.from(
          { length: 4 },
          (_, row) => `(${n * 10 + row}, ${random.integer(100000)}, '2024-0${1 + random.integer(9)}-1${random.integer(10)}', ${(random.next() * 900).toFixed(2)}, '${random.pick(["open", "paid", "sent"])}')`,
        ).join(", ")};`;
        break;
      case 2:
        statement = `SELECT c.id, c.name, COUNT(o.id) AS orders, SUM(o.total) AS spent, MAX(o.placed) AS last_order FROM customers c LEFT JOIN ${table} o ON o.customer_id = c.id AND o.status <> 'open' WHERE c.city IN ('${random.pick(CITIES)}', '${random.pick(CITIES)}') AND c.created_at >= '2023-01-01' GROUP BY c.id, c.name HAVING SUM(o.total) > ${random.integer(1000)} ORDER BY spent DESC, c.name LIMIT ${10 + random.integer(90)};`;
        break;
      case 3:
        statement = `UPDATE ${table} SET status = 'sent', total = total * 1.0${random.integer(10)} WHERE id IN (SELECT id FROM ${table} WHERE status = 'paid' AND placed < CURRENT_DATE - ${random.integer(30)}) AND customer_id BETWEEN ${random.integer(500)} AND ${500 + random.integer(500)};`;
        break;
      default:
        statement = `WITH recent AS (SELECT customer_id, total FROM ${table} WHERE placed > '2024-06-01') DELETE FROM ${table} WHERE customer_id NOT IN (SELECT customer_id FROM recent) OR (total = 0 AND status = 'open');`;
    }
    statements.push(statement);
    length += statement.length + 1;
  }
  return statements.join("\n") + "\n";
}

// Sets the text area of the given name to the text, as a paste would.
const setInput = `const [label, text] = arguments;
  const area = document.querySelector('.tool-workspace textarea[aria-label="' + label + '"]');
  Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(area, text);
  area.dispatchEvent(new Event('input', { bubbles: true }));
  return area.value.length;`;

// Presses the button and records in window.benchRun the time from the press to the frame after the
// working line has come and gone with the result (or a failure) in the page. `result` and `failure`
// are CSS selectors; the text of each is recorded.
const startRun = `
  const [button, result, failure] = arguments;
  const workspace = document.querySelector('.tool-workspace');
  const run = { done: false, result: null, failure: null };
  window.benchRun = run;
  setTimeout(() => {
    let sawWorking = false;
    const started = performance.now();
    const check = () => {
      if (run.done) return;
      if (workspace.querySelector('.working-line')) {
        sawWorking = true;
        return;
      }
      if (!sawWorking) return;
      const shown = workspace.querySelector(result);
      const failed = workspace.querySelector(failure);
      if (!shown && !failed) return;
      observer.disconnect();
      clearInterval(poll);
      run.result = shown?.textContent ?? null;
      run.failure = failed?.textContent ?? null;
      requestAnimationFrame(() => setTimeout(() => {
        run.time = performance.now() - started;
        run.done = true;
      }));
    };
    const observer = new MutationObserver(check);
    observer.observe(workspace, { childList: true, subtree: true, attributes: true, characterData: true });
    const poll = setInterval(check, 20);
    [...workspace.querySelectorAll('button')].find((candidate) => candidate.textContent.trim() === button).click();
  }, 100);`;

interface DevCase {
  readonly name: string;
  readonly route: string;
  readonly inputLabel: string;
  readonly input: string;
  readonly button: string;
  readonly result: string;
  readonly failure: string;
  /** Whether the run is to end in the failure. */
  readonly fails: boolean;
  /** The length of the whole result, read from the text shown with it. */
  readonly expectedLength?: number;
  /** Page memory is sampled over this case's runs. */
  readonly memory?: boolean;
}

interface RunResult {
  readonly time: number;
  readonly result: string | null;
  readonly failure: string | null;
}

async function run(browser: Browser, devCase: DevCase): Promise<number> {
  await browser.session.execute(startRun, devCase.button, devCase.result, devCase.failure);
  const deadline = Date.now() + RUN_TIMEOUT_MS;
  for (;;) {
    // As text: WebKit's driver fails to read some results while the page is busy.
    const text = await browser.session.execute<string>("return JSON.stringify(window.benchRun.done && window.benchRun);");
    const outcome = JSON.parse(text) as RunResult | false;
    if (outcome) {
      if (devCase.fails) {
        if (outcome.failure === null) throw new Error(`${devCase.name}: no validation error shown`);
      } else {
        if (outcome.failure !== null) throw new Error(`${devCase.name}: ${outcome.failure}`);
        // "12,345 characters", or "Showing the first 100,000 of 12,345 characters."
        // The page groups digits by its locale, so any separator is dropped.
        const counts = [...(outcome.result ?? "").matchAll(/(\d[\d,.\s]*) characters/g)];
        const shownLength = Number(counts.at(-1)?.[1]?.replace(/\D/g, ""));
        if (shownLength !== devCase.expectedLength) {
          throw new Error(`${devCase.name}: result of ${shownLength} characters, expected ${devCase.expectedLength}`);
        }
      }
      return outcome.time;
    }
    if (Date.now() > deadline) throw new Error(`timed out: ${devCase.name}`);
    await sleep(200);
  }
}

interface Measured {
  readonly times: Map<string, number>;
  /** The JSON page's memory with its input set, before the first press, and its peak over the runs. */
  readonly memory?: { readonly before: number; readonly peak: number };
  readonly failures: string[];
}

async function measure(engine: Engine, cases: readonly DevCase[]): Promise<Measured> {
  const times = new Map<string, number>();
  const failures: string[] = [];
  let memory: { before: number; peak: number } | undefined;
  for (const devCase of cases) {
    // A session for each case, so the memory of one page is not counted with what an earlier one left.
    const browser = await openBrowser({ engine });
    try {
      await openPage(browser, devCase.route);
      const length = await browser.session.execute<number>(setInput, devCase.inputLabel, devCase.input);
      if (length !== devCase.input.length) throw new Error(`input of ${length} characters, expected ${devCase.input.length}`);
      // Let the page draw its megabytes of input before the first press.
      await sleep(2000);
      const before = devCase.memory ? samplePageMemory(browser).stop() : 0;
      const sampler = devCase.memory ? samplePageMemory(browser) : undefined;
      try {
        const runs: number[] = [];
        for (let index = 0; index < RUNS; index++) runs.push(await run(browser, devCase));
        times.set(devCase.name, median(runs));
      } finally {
        const peak = sampler?.stop();
        if (peak !== undefined) memory = { before, peak };
      }
    } catch (error) {
      failures.push(`${devCase.name}: ${error instanceof Error ? error.message : String(error)}`);
    } finally {
      await browser.close();
    }
  }
  return { times, memory, failures };
}

const folder = mkdtempSync(path.join(tmpdir(), "pocketbench-dev-bench-"));
try {
  const json = makeJson(JSON_BYTES);
  // A fault near the end: a comma where the object holding the array is closed.
  const faultyJson = `${json.slice(0, -1)},`;
  const csv = makeCsv(CSV_ROWS);
  const sql = makeSql(SQL_BYTES);
  const jsonFile = path.join(folder, "records.json");
  const faultyFile = path.join(folder, "faulty.json");
  writeFileSync(jsonFile, json);
  writeFileSync(faultyFile, faultyJson);

  const beautified = JSON.stringify(JSON.parse(json), null, 2);
  const csvOutcome = csvToJson(csv);
  if (!csvOutcome.ok) throw new Error(`the CSV does not convert: ${csvOutcome.message}`);
  const formattedSql = await formatSql(sql, "sql");

  const jq = timeCommand("jq", [".", jsonFile], RUNS);
  // jq is to reject the faulty file: the command fails (and the bench with it) if it does not.
  const jqRejects = timeCommand("bash", ["-c", '! jq empty "$0" 2>/dev/null', faultyFile], RUNS);
  const natives = new Map([
    ["JSON: Beautify", { name: "jq .", time: jq }],
    ["JSON: validate, fault at the end", { name: "jq empty", time: jqRejects }],
  ]);
  const megabytes = (text: string) => `${(Buffer.byteLength(text) / 1e6).toFixed(1)} MB`;
  console.log(
    `  JSON ${megabytes(json)} (${megabytes(beautified)} beautified), CSV ${CSV_ROWS.toLocaleString("en-US")} rows ${megabytes(csv)} ` +
      `(${megabytes(csvOutcome.text)} of JSON), SQL ${megabytes(sql)}; medians of ${RUNS} runs`,
  );

  const cases: readonly DevCase[] = [
    {
      name: "JSON: Beautify",
      route: "/code-formatters/json-formatter",
      inputLabel: "Input",
      input: json,
      button: "Beautify",
      result: ".devcode-length",
      failure: ".devcode-error-text",
      fails: false,
      expectedLength: beautified.length,
      memory: true,
    },
    {
      name: "JSON: validate, fault at the end",
      route: "/code-formatters/json-formatter",
      inputLabel: "Input",
      input: faultyJson,
      button: "Beautify",
      result: ".devcode-length",
      failure: ".devcode-error-text",
      fails: true,
    },
    {
      name: "CSV to JSON",
      route: "/dev-converters/csv-to-json",
      inputLabel: "CSV Input",
      input: csv,
      button: "Convert to JSON",
      result: ".result-preview-note",
      failure: ".tool-error",
      fails: false,
      expectedLength: csvOutcome.text.length,
    },
    {
      name: "SQL Formatter",
      route: "/code-formatters/sql-formatter",
      inputLabel: "SQL Input",
      input: sql,
      button: "Format SQL",
      result: ".result-preview-note",
      failure: ".tool-error",
      fails: false,
      expectedLength: formattedSql.length,
    },
  ];

  const engines = process.argv.slice(2) as Engine[];
  for (const engine of engines.length > 0 ? engines : (["chromium", "webkit"] as Engine[])) {
    console.log(engine === "chromium" ? "  in Chromium, against --serve" : "  in the shell (WebKitGTK)");
    const { times, memory, failures } = await measure(engine, cases);
    for (const [name, time] of times) {
      const native = natives.get(name);
      const beside = native === undefined ? "" : `   ${native.name} ${seconds(native.time).padStart(8)}   ratio ${(time / native.time).toFixed(2)}`;
      console.log(`    ${name.padEnd(34)}${seconds(time).padStart(9)}${beside}`);
    }
    if (memory !== undefined) {
      const megabytes = (bytes: number) => `${(bytes / 1e6).toFixed(0).padStart(6)} MB`;
      console.log(`    ${"JSON: page memory, input set".padEnd(34)}${megabytes(memory.before)}`);
      console.log(`    ${"JSON: page memory, Beautify peak".padEnd(34)}${megabytes(memory.peak)}`);
    }
    for (const failure of failures) console.log(`    not measured: ${failure}`);
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
