// A small classic (W3C) WebDriver client over fetch: the commands the browser suite uses, with
// element look-ups retried across page loads (the WebKit driver does not wait for navigations a
// click starts).

const ELEMENT_KEY = 'element-6066-11e4-a52e-4f735466cecf';

export class WebDriverError extends Error {
  constructor(
    readonly command: string,
    readonly error: string,
    message: string,
  ) {
    super(`${command}: ${error}: ${message}`);
  }
}

export interface KeyAction {
  readonly type: 'keyDown' | 'keyUp';
  readonly value: string;
}

export type PointerAction =
  | { readonly type: 'pointerMove'; readonly x: number; readonly y: number; readonly duration?: number }
  | { readonly type: 'pointerDown' | 'pointerUp' };

export interface Element {
  readonly id: string;
}

export class Session {
  private constructor(
    private readonly driverUrl: string,
    readonly id: string,
  ) {}

  static async create(driverUrl: string, capabilities: Record<string, unknown>): Promise<Session> {
    const value = await command<{ sessionId: string }>(driverUrl, 'POST', '/session', {
      capabilities: { alwaysMatch: capabilities },
    });
    return new Session(driverUrl, value.sessionId);
  }

  private send<T>(method: 'GET' | 'POST' | 'DELETE', path: string, body?: unknown): Promise<T> {
    return command<T>(this.driverUrl, method, `/session/${this.id}${path}`, body);
  }

  async delete(): Promise<void> {
    await this.send('DELETE', '');
  }

  navigate(url: string): Promise<void> {
    return this.send('POST', '/url', { url });
  }

  url(): Promise<string> {
    return this.send('GET', '/url');
  }

  title(): Promise<string> {
    return this.send('GET', '/title');
  }

  back(): Promise<void> {
    return this.send('POST', '/back', {});
  }

  refresh(): Promise<void> {
    return this.send('POST', '/refresh', {});
  }

  /** The message of the open alert, confirm or prompt; "no such alert" when none is open. */
  alertText(): Promise<string> {
    return this.send('GET', '/alert/text');
  }

  acceptAlert(): Promise<void> {
    return this.send('POST', '/alert/accept', {});
  }

  // `script` is a function body; `arguments[i]` holds the arguments.
  execute<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.send('POST', '/execute/sync', { script, args });
  }

  executeAsync<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.send('POST', '/execute/async', { script, args });
  }

  // Waits until the predicate (a function body returning a value) is truthy in the page.
  async waitFor<T>(predicate: string, { timeout = 10_000, what = predicate } = {}): Promise<T> {
    const deadline = Date.now() + timeout;
    let lastError: unknown;
    for (;;) {
      try {
        const value = await this.execute<T>(predicate);
        if (value) return value;
      } catch (error) {
        lastError = error; // the page may be between documents
      }
      if (Date.now() > deadline) {
        throw new Error(`timed out waiting for ${what}${lastError ? ` (${String(lastError)})` : ''}`);
      }
      await sleep(50);
    }
  }

  async find(css: string, { timeout = 10_000 } = {}): Promise<Element> {
    const deadline = Date.now() + timeout;
    for (;;) {
      try {
        const value = await this.send<Record<string, string>>('POST', '/element', { using: 'css selector', value: css });
        return { id: value[ELEMENT_KEY] as string };
      } catch (error) {
        if (Date.now() > deadline) throw error;
        await sleep(50);
      }
    }
  }

  async findAll(css: string): Promise<Element[]> {
    const values = await this.send<Record<string, string>[]>('POST', '/elements', {
      using: 'css selector',
      value: css,
    });
    return values.map((value) => ({ id: value[ELEMENT_KEY] as string }));
  }

  click(element: Element): Promise<void> {
    return this.send('POST', `/element/${element.id}/click`, {});
  }

  type(element: Element, text: string): Promise<void> {
    return this.send('POST', `/element/${element.id}/value`, { text });
  }

  text(element: Element): Promise<string> {
    return this.send('GET', `/element/${element.id}/text`);
  }

  // Key actions reach whatever has the focus. The WebKit driver needs a chord as separate
  // key-down and key-up actions rather than one typed string.
  performKeyActions(actions: KeyAction[]): Promise<void> {
    return this.send('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  // Moves the mouse pointer without pressing, to a point of the viewport.
  movePointerTo(x: number, y: number): Promise<void> {
    return this.send('POST', '/actions', {
      actions: [
        {
          type: 'pointer',
          id: 'mouse',
          parameters: { pointerType: 'mouse' },
          actions: [{ type: 'pointerMove', duration: 0, origin: 'viewport', x, y }],
        },
      ],
    });
  }

  // Mouse actions in one sequence: moves to points of the viewport, presses and releases of the main button.
  performPointerActions(actions: PointerAction[]): Promise<void> {
    return this.send('POST', '/actions', {
      actions: [
        {
          type: 'pointer',
          id: 'mouse',
          parameters: { pointerType: 'mouse' },
          actions: actions.map((action) =>
            action.type === 'pointerMove'
              ? { type: 'pointerMove', duration: action.duration ?? 0, origin: 'viewport', x: Math.round(action.x), y: Math.round(action.y) }
              : { type: action.type, button: 0 },
          ),
        },
      ],
    });
  }

  releaseActions(): Promise<void> {
    return this.send('DELETE', '/actions');
  }

  // Later commands act inside the frame (an iframe element), or in the top document again with null.
  switchToFrame(frame: Element | null): Promise<void> {
    return this.send('POST', '/frame', { id: frame === null ? null : { [ELEMENT_KEY]: frame.id } });
  }

  async screenshot(): Promise<Buffer> {
    return Buffer.from(await this.send<string>('GET', '/screenshot'), 'base64');
  }

  setWindowRect(rect: { width: number; height: number }): Promise<void> {
    return this.send('POST', '/window/rect', rect);
  }
}

async function command<T>(driverUrl: string, method: string, path: string, body?: unknown): Promise<T> {
  const response = await fetch(driverUrl + path, {
    method,
    headers: body === undefined ? undefined : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const payload = (await response.json()) as { value: T & { error?: string; message?: string } };
  if (!response.ok) {
    throw new WebDriverError(`${method} ${path}`, payload.value.error ?? String(response.status), payload.value.message ?? '');
  }
  return payload.value;
}

export function sleep(milliseconds: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}
