// Time to answer of the heaviest calculator pages, in the page: from the press of the button to the
// frame that shows the result (Factorial of 1000, Fibonacci of 500 terms, Big Number multiplication
// of two 1,000-digit numbers and division of one by a 500-digit number, the prime check of a 19-digit prime). While each runs, a
// timer in the page ticks every 10 ms: its longest gap tells how long the page could not answer.
// Engines come from the command line: chromium (Chromium against --serve) and webkit (the shell).
import { openBrowser, type Engine } from "../site/e2e/harness/engines";
import { openPage } from "../site/e2e/harness/pages";
import { sleep } from "../site/e2e/harness/webdriver";

const RUNS = 5;
const RUN_TIMEOUT_MS = 120_000;

interface MathCase {
  readonly name: string;
  readonly route: string;
  /** Field label → text, set before the press. */
  readonly fields: Readonly<Record<string, string>>;
  /** Radio pill to click before the press. */
  readonly choice?: string;
  readonly button: string;
  /** A test on the result panel's text that holds once this press has been answered. */
  readonly answered: string;
}

function digits(count: number, seed: number): string {
  let text = String(1 + (seed % 9));
  let state = seed;
  while (text.length < count) {
    state = (state * 1103515245 + 12345) % 2147483648;
    text += String(state % 10);
  }
  return text;
}

const thousandDigitsA = digits(1000, 7);
const thousandDigitsB = digits(1000, 11);

const cases: readonly MathCase[] = [
  {
    name: "Factorial of 1000",
    route: "/calculators/factorial-calculator",
    fields: { "Number (n)": "1000" },
    button: "Calculate",
    answered: "text.includes('1000! =')",
  },
  {
    name: "Fibonacci, 500 terms",
    route: "/math-tools/fibonacci-numbers",
    fields: { "Number of terms": "500" },
    button: "Generate",
    answered: "text.includes('F(499)')",
  },
  {
    name: "Big Number, 1,000 digits × 1,000 digits",
    route: "/calculators/big-number-calculator",
    fields: { "Number A": thousandDigitsA, "Number B": thousandDigitsB },
    choice: "×",
    button: "Calculate",
    answered: "text.replace(/\\D/g, '').length >= 1999",
  },
  {
    name: "Big Number, 1,000 digits ÷ 500 digits",
    route: "/calculators/big-number-calculator",
    fields: { "Number A": thousandDigitsA, "Number B": thousandDigitsB.slice(0, 500) },
    choice: "÷",
    button: "Calculate",
    answered: "text.replace(/\\D/g, '').length >= 500",
  },
  {
    name: "Prime check of 1000000000000000003 (19 digits)",
    route: "/math-tools/prime-number-checker",
    fields: { Number: "1000000000000000003" },
    button: "Check",
    answered: "text.includes('is Prime')",
  },
];

// Sets the fields, clicks the pill, then starts the run and returns at once; the run leaves its
// figures in window.benchRun: the time from the press to the frame after the answer appeared, and
// the longest gap of a 10 ms timer meanwhile.
const startRun = `
  const [fields, choice, button, answered] = arguments;
  const workspace = document.querySelector('.tool-workspace');
  for (const [name, value] of Object.entries(fields)) {
    const label = [...workspace.querySelectorAll('label.form-label')].find((candidate) => candidate.textContent === name);
    const control = document.getElementById(label.htmlFor);
    Object.getOwnPropertyDescriptor(Object.getPrototypeOf(control), 'value').set.call(control, value);
    control.dispatchEvent(new Event('input', { bubbles: true }));
  }
  if (choice !== null) [...workspace.querySelectorAll('label.radio-option')].find((pill) => pill.textContent === choice).click();
  const run = { done: false, longestGap: 0 };
  window.benchRun = run;
  const resultShown = new Function('text', 'return ' + answered);
  const resultText = () => [...workspace.querySelectorAll('.tool-section')].slice(-1)[0]?.textContent ?? '';
  // The page is opened afresh for each run, so the last panel is the input until the result appears.
  const before = resultText();
  setTimeout(() => {
    let last = performance.now();
    const ticker = setInterval(() => {
      const now = performance.now();
      run.longestGap = Math.max(run.longestGap, now - last);
      last = now;
    }, 10);
    const started = performance.now();
    // The answer is seen as soon as the document changes to show it, then timed to the frame that draws it.
    const observer = new MutationObserver(() => {
      const text = resultText();
      if (text === before || !resultShown(text)) return;
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => {
        const now = performance.now();
        run.time = now - started;
        run.longestGap = Math.max(run.longestGap, now - last);
        clearInterval(ticker);
        run.done = true;
      }));
    });
    observer.observe(workspace, { childList: true, subtree: true, characterData: true });
    [...workspace.querySelectorAll('button')].find((candidate) => candidate.textContent === button).click();
  }, 50);`;

interface RunFigures {
  readonly time: number;
  readonly longestGap: number;
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1] ?? NaN;
}

function milliseconds(value: number): string {
  return value >= 100 ? `${value.toFixed(0)} ms` : `${value.toFixed(1)} ms`;
}

async function timeCases(engine: Engine): Promise<void> {
  const browser = await openBrowser({ engine });
  try {
    for (const mathCase of cases) {
      await openPage(browser, mathCase.route);
      const runs: RunFigures[] = [];
      // The first press is a warm-up.
      for (let run = 0; run <= RUNS; run++) {
        await browser.session.execute(startRun, mathCase.fields, mathCase.choice ?? null, mathCase.button, mathCase.answered);
        const deadline = Date.now() + RUN_TIMEOUT_MS;
        for (;;) {
          const figures = await browser.session.execute<RunFigures | false>("return window.benchRun.done && window.benchRun;");
          if (figures) {
            if (run > 0) runs.push(figures);
            break;
          }
          if (Date.now() > deadline) throw new Error(`timed out: ${mathCase.name}`);
          await sleep(20);
        }
        // Clear the result between runs by leaving and reopening the page.
        await openPage(browser, mathCase.route);
      }
      const times = runs.map((run) => run.time);
      const gaps = runs.map((run) => run.longestGap);
      console.log(
        `    ${mathCase.name.padEnd(52)}median ${milliseconds(median(times))} (${milliseconds(Math.min(...times))} to ${milliseconds(Math.max(...times))}), longest timer gap ${milliseconds(median(gaps))}`,
      );
    }
  } finally {
    await browser.close();
  }
}

const engines = process.argv.slice(2) as Engine[];
for (const engine of engines) if (engine !== "chromium" && engine !== "webkit") throw new Error(`unknown engine ${engine}`);
for (const engine of engines.length > 0 ? engines : (["chromium", "webkit"] as Engine[])) {
  console.log(engine === "chromium" ? "  in Chromium, against --serve" : "  in the shell (WebKitGTK)");
  await timeCases(engine);
}
