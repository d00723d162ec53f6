// Keys sent through key actions: special keys by their WebDriver code points.

import type { Session } from './webdriver';

export const Key = {
  enter: '\uE007',
  escape: '\uE00C',
  arrowUp: '\uE013',
  arrowDown: '\uE015',
  control: '\uE009',
  meta: '\uE03D',
} as const;

// Presses and releases one key where the focus is.
export async function pressKey(session: Session, key: string): Promise<void> {
  await session.performKeyActions([
    { type: 'keyDown', value: key },
    { type: 'keyUp', value: key },
  ]);
}

// Holds the modifier while pressing the key, such as Ctrl+K.
export async function pressChord(session: Session, modifier: string, key: string): Promise<void> {
  await session.performKeyActions([
    { type: 'keyDown', value: modifier },
    { type: 'keyDown', value: key },
    { type: 'keyUp', value: key },
    { type: 'keyUp', value: modifier },
  ]);
  await session.releaseActions();
}

// Types text where the focus is, key by key, leaving the caret and any selection as they are.
export async function typeKeys(session: Session, text: string): Promise<void> {
  await session.performKeyActions(
    [...text].flatMap((character) => [
      { type: 'keyDown' as const, value: character },
      { type: 'keyUp' as const, value: character },
    ]),
  );
}
