// Time per recomputation of each live text tool on a 1 MB input (the ASCII art generator on its
// longest input, 30 characters instead): the computation alone, in Node and in the page; in the page
// from pasting a new input to the result drawn (the computation, React's render, the DOM update,
// style, layout and paint); and from typing a key into the 1 MB input to the key drawn, and to the
// new result drawn. Each paste switches the input between its two versions; the first run of each
// kind is a warm-up. Engines come from the command line: chromium (Chromium against --serve) and
// webkit (the shell, under X); the bundle of the cases is made with the site's esbuild, from the
// repository root.
import { execFileSync } from "node:child_process";
import { performance } from "node:perf_hooks";

import { openBrowser, type Browser, type Engine } from "../site/e2e/harness/engines";
import { openPage } from "../site/e2e/harness/pages";
import { sleep } from "../site/e2e/harness/webdriver";
import { inputsOf } from "./textInputs";
import { textToolCases, type TextToolCase } from "./textToolCases";

const MAX_RUNS = 5;
// A slow case stops after MIN_RUNS once its runs have taken SLOW_TOTAL_MS together.
const MIN_RUNS = 3;
const SLOW_TOTAL_MS = 20_000;
const RUN_TIMEOUT_MS = 300_000;

interface Runs {
  readonly times: number[];
}

// One warm-up, then runs until MAX_RUNS, or MIN_RUNS when they are slow.
async function collectRuns(measure: () => Promise<number>): Promise<Runs> {
  await measure();
  const times: number[] = [];
  let total = 0;
  while (times.length < MAX_RUNS && !(times.length >= MIN_RUNS && total >= SLOW_TOTAL_MS)) {
    const time = await measure();
    times.push(time);
    total += time;
  }
  return { times };
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1] ?? NaN;
}

function milliseconds(value: number): string {
  if (value >= 100) return `${value.toFixed(0)} ms`;
  return value >= 1 ? `${value.toFixed(1)} ms` : `${value.toFixed(2)} ms`;
}

function summary({ times }: Runs): string {
  return `${milliseconds(median(times))} (${milliseconds(Math.min(...times))} to ${milliseconds(Math.max(...times))})`;
}

const NAME_WIDTH = Math.max(...textToolCases.map((toolCase) => toolCase.name.length)) + 2;

function printRow(toolCase: TextToolCase, text: string): void {
  console.log(`    ${toolCase.name.padEnd(NAME_WIDTH)}${text}`);
}

async function timeInNode(toolCase: TextToolCase): Promise<Runs> {
  const [input] = inputsOf(toolCase.input);
  return collectRuns(async () => {
    const started = performance.now();
    toolCase.compute(input);
    return performance.now() - started;
  });
}

// The cases as a script for the page: it leaves them in window.benchCases.
function casesForThePage(): string {
  const bundle = execFileSync(
    "site/node_modules/.bin/esbuild",
    [
      "bench/textToolCases.ts",
      "--bundle",
      "--format=iife",
      "--global-name=benchBundle",
      // Before .tsx: esbuild would take a logic module's page component, whose name differs only in
      // case (StripHtmlTags.tsx beside stripHtmlTags.ts), for the module.
      "--resolve-extensions=.ts,.tsx,.js",
      "--log-level=warning",
    ],
    { encoding: "utf8" },
  );
  return `${bundle}\nwindow.benchCases = benchBundle.textToolCases;`;
}

// Loads the tool's page, waits until React has hydrated its field, picks the case's option and
// leaves the two inputs and the cases in the page.
async function openTool(browser: Browser, toolCase: TextToolCase, casesScript: string): Promise<void> {
  await openPage(browser, toolCase.route);
  await browser.session.waitFor(
    `const field = document.querySelector(${JSON.stringify(toolCase.field)});
     return field !== null && Object.keys(field).some((key) => key.startsWith('__reactProps'));`,
    { what: `${toolCase.route} to hydrate` },
  );
  if (toolCase.choice !== undefined) {
    const option = JSON.stringify(`input[type="radio"][value="${toolCase.choice}"]`);
    await browser.session.execute(`document.querySelector(${option}).click();`);
    await browser.session.waitFor(`return document.querySelector(${option}).checked;`, { what: `${toolCase.name} chosen` });
  }
  await browser.session.execute("window.benchInputs = [arguments[0], arguments[1]];", ...inputsOf(toolCase.input));
  await browser.session.execute(casesScript);
}

// Runs a script that starts a run and returns at once (a run may outlast a script's time limit),
// then waits for the figures the run leaves in window.benchRun once it is done.
// A failed command (the page's process ended) ends the wait at once.
async function runInPage<Figures>(browser: Browser, script: string, argument: number, what: string): Promise<Figures> {
  await browser.session.execute(script, argument);
  const deadline = Date.now() + RUN_TIMEOUT_MS;
  for (;;) {
    const figures = await browser.session.execute<Figures | false>("return window.benchRun.done && window.benchRun;");
    if (figures) return figures;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

const computeInPage = `
  const run = { done: false };
  window.benchRun = run;
  const toolCase = window.benchCases[arguments[0]];
  setTimeout(() => {
    const started = performance.now();
    toolCase.compute(window.benchInputs[0]);
    run.time = performance.now() - started;
    run.done = true;
  });`;

function timeComputationInPage(browser: Browser, index: number, toolCase: TextToolCase): Promise<Runs> {
  return collectRuns(async () => {
    const run = await runInPage<{ time: number }>(browser, computeInPage, index, `the computation of ${toolCase.name}`);
    return run.time;
  });
}

interface PageRun {
  // From the change until the result shown has changed, and until a task after the next animation
  // frame, by which time that frame has been laid out and drawn.
  toResult: number;
  toDrawn: number;
  // Typed changes only: from the key until the next frame is drawn, which shows the key in the field.
  toKeyDrawn?: number;
}

// After the next frame has been drawn.
const AFTER_NEXT_FRAME = "requestAnimationFrame(() => setTimeout(";

// Changes the field and records the times of the run in window.benchRun. "paste" sets the field to one
// of the two inputs kept in the page, the way typing does for React; "type" types " x" at its end
// as a key would, which the browser applies to the text it has laid out.
function startRunScript(toolCase: TextToolCase, change: "paste" | "type"): string {
  return `
    const field = document.querySelector(${JSON.stringify(toolCase.field)});
    const shownResult = () => ${toolCase.shownResult};
    const previous = shownResult();
    const run = { done: false };
    window.benchRun = run;
    let started;
    let keyDrawn = ${change === "paste"};
    const finish = () => { if (keyDrawn && run.toDrawn !== undefined) run.done = true; };
    const observer = new MutationObserver(() => {
      const current = shownResult();
      if (run.toResult !== undefined || current === undefined || current === previous) return;
      observer.disconnect();
      run.toResult = performance.now() - started;
      ${AFTER_NEXT_FRAME}() => {
        run.toDrawn = performance.now() - started;
        finish();
      }));
    });
    observer.observe(field.closest('.text-tool'), { subtree: true, childList: true, characterData: true, attributes: true });
    ${
      change === "paste"
        ? `const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
    started = performance.now();
    Object.getOwnPropertyDescriptor(prototype, 'value').set.call(field, window.benchInputs[arguments[0]]);
    field.dispatchEvent(new Event('input', { bubbles: true }));`
        : `field.focus();
    field.setSelectionRange(field.value.length, field.value.length);
    started = performance.now();
    document.execCommand('insertText', false, ' x');
    ${AFTER_NEXT_FRAME}() => {
      run.toKeyDrawn = performance.now() - started;
      keyDrawn = true;
      finish();
    }));`
    }`;
}

// Lets the page finish what a run leaves behind (late tasks, garbage) before the next one.
const settle = `
  const done = arguments[arguments.length - 1];
  setTimeout(() => requestAnimationFrame(() => done(true)), 300);
`;

async function timeInputToResult(browser: Browser, toolCase: TextToolCase): Promise<{ toResult: Runs; toDrawn: Runs }> {
  const startRun = startRunScript(toolCase, "paste");
  const toResult: number[] = [];
  let nextInput = 0;
  const drawn = await collectRuns(async () => {
    const run = await runInPage<PageRun>(browser, startRun, nextInput, `the result of ${toolCase.name}`);
    nextInput = 1 - nextInput;
    await browser.session.executeAsync(settle);
    toResult.push(run.toResult);
    return run.toDrawn;
  });
  // The first time to the result belongs to the warm-up.
  return { toResult: { times: toResult.slice(1) }, toDrawn: drawn };
}

// Types into the field holding the first input; each run adds two characters to it.
async function timeTyping(browser: Browser, toolCase: TextToolCase): Promise<{ toKeyDrawn: Runs; toDrawn: Runs }> {
  const startRun = startRunScript(toolCase, "type");
  const toKeyDrawn: number[] = [];
  const drawn = await collectRuns(async () => {
    const run = await runInPage<PageRun>(browser, startRun, 0, `the result of typing into ${toolCase.name}`);
    await browser.session.executeAsync(settle);
    toKeyDrawn.push(run.toKeyDrawn!);
    return run.toDrawn;
  });
  return { toKeyDrawn: { times: toKeyDrawn.slice(1) }, toDrawn: drawn };
}

// Under automation the shell ends a page's process once the page has not answered for 10 s.
async function endedByTheShell(browser: Browser): Promise<boolean> {
  return browser.engine === "webkit" && (await browser.takePageErrors()).some((line) => line.includes("did not answer"));
}

interface CaseOutcome {
  readonly figures: string;
  // The shell ended the page's process: the session needs a new window.
  readonly pageEnded: boolean;
}

// The figures of one case; a page that blocks too long for the shell's watchdog gets a note instead.
async function timeCaseInBrowser(browser: Browser, index: number, casesScript: string): Promise<CaseOutcome> {
  const toolCase = textToolCases[index]!;
  const figures: string[] = [];
  try {
    await openTool(browser, toolCase, casesScript);
    figures.push(`compute ${summary(await timeComputationInPage(browser, index, toolCase))}`);
    const { toResult, toDrawn } = await timeInputToResult(browser, toolCase);
    figures.push(
      `pasted input to result drawn ${summary(toDrawn)}, to result in the document ${milliseconds(median(toResult.times))}`,
    );
    if (!toolCase.notTyped) {
      const typing = await timeTyping(browser, toolCase);
      figures.push(`key to key drawn ${summary(typing.toKeyDrawn)}, key to result drawn ${summary(typing.toDrawn)}`);
    }
    figures.push(`${toDrawn.times.length} runs`);
    return { figures: figures.join("; "), pageEnded: false };
  } catch (error) {
    if (!(await endedByTheShell(browser))) throw error;
    figures.push("the page did not answer for 10 s, so the shell ended it");
    return { figures: figures.join("; "), pageEnded: true };
  }
}

// The floor under every tool's typing figure: a key typed into a bare text area (on an emptied page,
// without React) holding the same 1 MB text, at its start or at its end (where the tools are timed).
async function timeBareTextArea(browser: Browser, at: "start" | "end"): Promise<Runs> {
  await openPage(browser, "/contact");
  await browser.session.execute(
    `document.body.innerHTML = '<textarea rows="6" spellcheck="false" style="width: 700px"></textarea>';
     document.querySelector('textarea').value = arguments[0];`,
    inputsOf("prose")[0],
  );
  return collectRuns(async () => {
    const time = await browser.session.executeAsync<number>(
      `const done = arguments[arguments.length - 1];
       const field = document.querySelector('textarea');
       const length = field.value.length;
       const caret = ${at === "start" ? 0 : "length"};
       field.focus();
       field.setSelectionRange(caret, caret);
       const started = performance.now();
       document.execCommand('insertText', false, 'x ');
       if (field.value.length !== length + 2) throw new Error('the key did not reach the text area');
       ${AFTER_NEXT_FRAME}() => done(performance.now() - started)));`,
    );
    await browser.session.executeAsync(settle);
    return time;
  });
}

async function timeInBrowser(engine: Engine, casesScript: string): Promise<void> {
  let browser = await openBrowser({ engine });
  try {
    for (const at of ["start", "end"] as const) {
      const name = `A bare text area, key at the ${at}`;
      console.log(`    ${name.padEnd(NAME_WIDTH)}key to key drawn ${summary(await timeBareTextArea(browser, at))}`);
    }
    for (const [index, toolCase] of textToolCases.entries()) {
      if (!toolCase.name.includes(caseFilter)) continue;
      const { figures, pageEnded } = await timeCaseInBrowser(browser, index, casesScript);
      printRow(toolCase, figures);
      if (pageEnded) {
        await browser.close();
        browser = await openBrowser({ engine });
      }
    }
  } finally {
    await browser.close();
  }
}

function requestedEngines(): Engine[] {
  const names = process.argv.slice(2);
  for (const name of names) if (name !== "chromium" && name !== "webkit") throw new Error(`unknown engine ${name}`);
  return names.length === 0 ? ["chromium"] : (names as Engine[]);
}

const engines = requestedEngines();
// TEXT_TOOL_CASE limits the browser runs to the cases whose names contain it.
const caseFilter = process.env.TEXT_TOOL_CASE ?? "";
const [prose] = inputsOf("prose");
const [html] = inputsOf("html");
console.log(
  `  inputs: ${(prose.length / 1e6).toFixed(2)} M characters of prose in ${prose.split("\n").length} lines, ` +
    `${(html.length / 1e6).toFixed(2)} M characters of HTML; medians (fastest to slowest run)`,
);
console.log("  the computation alone, in Node");
for (const toolCase of textToolCases) {
  if (toolCase.needsDomParser) printRow(toolCase, "not timed (needs the page's DOMParser)");
  else printRow(toolCase, summary(await timeInNode(toolCase)));
}
const casesScript = casesForThePage();
for (const engine of engines) {
  console.log(engine === "chromium" ? "  in Chromium, against --serve" : "  in the shell (WebKitGTK)");
  await timeInBrowser(engine, casesScript);
}
