// Starts a browser session on one of the two engines the suite runs on:
//  - webkit: the real shell (`pocketbench --automation`) driven by WebKitWebDriver, under X;
//  - chromium: Chromium driven by chromedriver against `pocketbench --serve`.
// Each driver runs in its own process group, killed whole at the end (orphaned web processes stay in it).

import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Session, sleep } from './webdriver';

export type Engine = 'webkit' | 'chromium';

export const repositoryRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const executable = process.env.POCKETBENCH_BINARY ?? path.join(repositoryRoot, 'build/pocketbench');

export function currentEngine(): Engine {
  const engine = process.env.E2E_ENGINE ?? 'webkit';
  if (engine !== 'webkit' && engine !== 'chromium') throw new Error(`unknown E2E_ENGINE ${engine}`);
  return engine;
}

export interface Browser {
  readonly engine: Engine;
  readonly session: Session;
  readonly origin: string;
  url(route: string): string;
  // Uncaught page errors, console errors and failed content requests since the last call.
  takePageErrors(): Promise<string[]>;
  // Waits for a line of the shell's log matching the pattern and gives its first group, or the line.
  waitForShellLine(pattern: RegExp): Promise<string>;
  // The process group of the driver, which holds the browser's processes (benchmarks read their memory).
  readonly processGroup: number | undefined;
  close(): Promise<void>;
}

export interface BrowserOptions {
  engine?: Engine;
  // Extra arguments for the shell under automation, such as ['--data-dir', folder].
  shellArguments?: string[];
}

export async function openBrowser(options: BrowserOptions = {}): Promise<Browser> {
  const engine = options.engine ?? currentEngine();
  return engine === 'webkit' ? openShell(options.shellArguments ?? []) : openChromium();
}

async function openShell(shellArguments: string[]): Promise<Browser> {
  if (!process.env.DISPLAY) throw new Error('the shell needs an X display: run under scripts/with-xvfb');
  const port = await freePort();
  // The shell's console messages and error log reach the driver's output, which is where page errors are read.
  const driver = startProcess('WebKitWebDriver', [`--port=${port}`, '--replace-on-new-session'], {
    POCKETBENCH_CONSOLE: '1',
    POCKETBENCH_LOG: 'debug',
  });
  try {
    const driverUrl = `http://127.0.0.1:${port}`;
    await waitForDriver(driverUrl, driver);
    const session = await Session.create(driverUrl, {
      browserName: 'PocketBench',
      'webkitgtk:browserOptions': { binary: executable, args: ['--automation', ...shellArguments] },
    });
    const origin = 'pocketbench://localhost';
    return {
      engine: 'webkit',
      session,
      origin,
      url: (route) => origin + route,
      takePageErrors: async () => driver.takeLines().filter(isPageErrorLine),
      waitForShellLine: (pattern) => driver.waitForLine(pattern),
      processGroup: driver.pid,
      close: async () => {
        await session.delete().catch(() => undefined);
        // Let the shell close its window and end normally: storage is written on the way out.
        await driver.waitUntilAlone();
        driver.stop();
      },
    };
  } catch (error) {
    driver.stop();
    throw error;
  }
}

// Page errors, and requests for a file the store lacks: the store answers those with the home page
// after its last fallback, which the shell reports at debug level.
function isPageErrorLine(line: string): boolean {
  return /CONSOLE \w+ ERROR|\[pocketbench ERROR\]/.test(line) || isMissingFileLine(line);
}

function isMissingFileLine(line: string): boolean {
  const fallback = /\[pocketbench DEBUG\] asset (\S*)\/index\.html not found; trying \/index\.html/.exec(line);
  const lastSegment = fallback?.[1]?.split('/').pop() ?? '';
  // Browsers ask for /favicon.ico by themselves; the pages name their icons.
  return lastSegment.includes('.') && lastSegment !== 'favicon.ico';
}

async function openChromium(): Promise<Browser> {
  const server = startProcess(executable, ['--serve', '--port', '0'], { POCKETBENCH_LOG: 'debug' });
  const port = await freePort();
  const driver = startProcess('chromedriver', [`--port=${port}`, '--silent']);
  const profile = mkdtempSync(path.join(tmpdir(), 'pocketbench-chromium-'));
  const stopAll = () => {
    driver.stop();
    server.stop();
    rmSync(profile, { recursive: true, force: true });
  };
  try {
    const origin = await server.waitForLine(/Serving PocketBench on (http:\/\/127\.0\.0\.1:\d+)\//);
    const driverUrl = `http://127.0.0.1:${port}`;
    await waitForDriver(driverUrl, driver);
    const session = await Session.create(driverUrl, {
      browserName: 'chrome',
      'goog:loggingPrefs': { browser: 'ALL' },
      'goog:chromeOptions': {
        binary: '/usr/bin/chromium',
        args: [
          '--headless=new',
          '--no-sandbox',
          '--disable-gpu',
          '--disable-dev-shm-usage',
          '--disable-quic',
          '--no-first-run',
          '--disable-background-networking',
          '--disable-component-update',
          '--disable-sync',
          '--window-size=1280,800',
          // A fake camera and microphone, granted without asking, for the capture pages.
          '--use-fake-device-for-media-stream',
          '--use-fake-ui-for-media-stream',
          `--user-data-dir=${profile}`,
        ],
      },
    });
    return {
      engine: 'chromium',
      session,
      origin,
      url: (route) => origin + route,
      takePageErrors: async () => {
        const entries = await chromiumLog(driverUrl, session.id);
        const serverErrors = server.takeLines().filter(isPageErrorLine);
        return [...entries.filter((entry) => entry.level === 'SEVERE').map((entry) => entry.message), ...serverErrors];
      },
      waitForShellLine: (pattern) => server.waitForLine(pattern),
      processGroup: driver.pid,
      close: async () => {
        await session.delete().catch(() => undefined);
        stopAll();
      },
    };
  } catch (error) {
    stopAll();
    throw error;
  }
}

async function chromiumLog(driverUrl: string, sessionId: string): Promise<{ level: string; message: string }[]> {
  const response = await fetch(`${driverUrl}/session/${sessionId}/se/log`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ type: 'browser' }),
  });
  return ((await response.json()) as { value: { level: string; message: string }[] }).value;
}

interface RunningProcess {
  readonly pid: number | undefined;
  takeLines(): string[];
  // Waits (a few seconds at most) until no other process is left in the process's group.
  waitUntilAlone(): Promise<void>;
  waitForLine(pattern: RegExp, timeout?: number): Promise<string>;
  stop(): void;
}

function startProcess(command: string, args: string[], environment: Record<string, string> = {}): RunningProcess {
  const child: ChildProcess = spawn(command, args, {
    detached: true,
    stdio: ['ignore', 'pipe', 'pipe'],
    env: { ...process.env, ...environment },
  });
  let lines: string[] = [];
  let partial = '';
  const listeners = new Set<() => void>();
  const collect = (chunk: Buffer) => {
    const text = partial + chunk.toString('utf8');
    const parts = text.split('\n');
    partial = parts.pop() ?? '';
    lines.push(...parts);
    if (process.env.E2E_VERBOSE) parts.forEach((line) => console.log(`[${command}] ${line}`));
    listeners.forEach((listener) => listener());
  };
  child.stdout?.on('data', collect);
  child.stderr?.on('data', collect);
  let exited = false;
  child.on('exit', () => {
    exited = true;
    listeners.forEach((listener) => listener());
  });

  return {
    pid: child.pid,
    takeLines() {
      const taken = lines;
      lines = [];
      return taken;
    },
    waitForLine(pattern, timeout = 15_000) {
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => finish(new Error(`${command}: no line matching ${pattern}`)), timeout);
        const check = () => {
          for (const line of lines) {
            const match = pattern.exec(line);
            if (match) return finish(undefined, match[1] ?? line);
          }
          if (exited) finish(new Error(`${command} exited: ${lines.join('\n')}`));
        };
        const finish = (error?: Error, value?: string) => {
          clearTimeout(timer);
          listeners.delete(check);
          if (error) reject(error);
          else resolve(value as string);
        };
        listeners.add(check);
        check();
      });
    },
    async waitUntilAlone() {
      const deadline = Date.now() + 5_000;
      while (child.pid !== undefined && Date.now() < deadline && processesInGroup(child.pid) > 1) await sleep(50);
    },
    stop() {
      if (child.pid !== undefined && !exited) {
        try {
          process.kill(-child.pid, 'SIGKILL');
        } catch {
          // the group is already gone
        }
      }
    },
  };
}

function processesInGroup(groupId: number): number {
  try {
    return execFileSync('pgrep', ['-g', String(groupId)], { encoding: 'utf8' }).trim().split('\n').length;
  } catch {
    return 0; // pgrep finds none
  }
}

async function waitForDriver(driverUrl: string, driver: RunningProcess): Promise<void> {
  const deadline = Date.now() + 15_000;
  for (;;) {
    try {
      const response = await fetch(`${driverUrl}/status`);
      if (response.ok) return;
    } catch {
      // not listening yet
    }
    if (Date.now() > deadline) throw new Error(`driver did not start: ${driver.takeLines().join('\n')}`);
    await sleep(50);
  }
}

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => (typeof address === 'object' && address ? resolve(address.port) : reject(new Error('no port'))));
    });
  });
}
