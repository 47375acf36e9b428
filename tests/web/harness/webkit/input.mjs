// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys, mouse and touch as puppeteer's page.keyboard, page.mouse and page.touchscreen offer
// them, sent as WebDriver actions. Two things WebDriver cannot send are told here: a held key's
// repeats go through the browser (shell.py's repeatKey), since a WebDriver key already down
// sends nothing more; and WebKitGTK's driver delivers a touch pointer as a mouse
// (pointerType "mouse", no touch events).
import { Command, Name } from 'selenium-webdriver/lib/command.js';

// Puppeteer's key names, as WebDriver codes and as GDK key names (for repeats); any other
// single character is its own code and name.
const KEYS = {
  Enter: ['\uE007', 'Return'],
  Tab: ['\uE004', 'Tab'],
  Escape: ['\uE00C', 'Escape'],
  Backspace: ['\uE003', 'BackSpace'],
  Delete: ['\uE017', 'Delete'],
  Shift: ['\uE008', 'Shift_L'],
  Control: ['\uE009', 'Control_L'],
  Alt: ['\uE00A', 'Alt_L'],
  Meta: ['\uE03D', 'Meta_L'],
  ArrowLeft: ['\uE012', 'Left'],
  ArrowUp: ['\uE013', 'Up'],
  ArrowRight: ['\uE014', 'Right'],
  ArrowDown: ['\uE015', 'Down'],
  Home: ['\uE011', 'Home'],
  End: ['\uE010', 'End'],
  PageUp: ['\uE00E', 'Page_Up'],
  PageDown: ['\uE00F', 'Page_Down'],
  ' ': [' ', 'space'],
  Space: [' ', 'space'],
};

function keyOf(name) {
  if (KEYS[name]) return { value: KEYS[name][0], gdk: KEYS[name][1] };
  if ([...name].length === 1) return { value: name, gdk: name };
  throw new Error(`no WebDriver key for "${name}"`);
}

const point = (x, y) => ({ type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) });
const BUTTONS = { left: 0, middle: 1, right: 2 };

// The input devices of one page. `act(sequences)` performs W3C action sequences in the page's
// window; `repeat(gdkName)` has the browser send one auto-repeat of a held key. `held` (the
// keys down) is the session's: WebDriver keeps one input state per session.
export function inputOf({ act, repeat, held }) {
  const keys = (actions) => act([{ type: 'key', id: 'keyboard', actions }]);
  const mouse = (actions) => act([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }]);
  const finger = (actions) => act([{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions }]);
  const clicks = (button, count) =>
    Array.from({ length: count }, () => [{ type: 'pointerDown', button }, { type: 'pointerUp', button }]).flat();

  const keyboard = {
    async down(name) {
      const key = keyOf(name);
      if (held.has(key.value)) return repeat(key.gdk);
      await keys([{ type: 'keyDown', value: key.value }]);
      held.add(key.value);
    },
    async up(name) {
      const key = keyOf(name);
      await keys([{ type: 'keyUp', value: key.value }]);
      held.delete(key.value);
    },
    async press(name) {
      await keyboard.down(name);
      await keyboard.up(name);
    },
    async type(text) {
      for (const character of text) await keyboard.press(character);
    },
  };
  const mouseDevice = {
    move: (x, y) => mouse([point(x, y)]),
    down: ({ button = 'left' } = {}) => mouse([{ type: 'pointerDown', button: BUTTONS[button] }]),
    up: ({ button = 'left' } = {}) => mouse([{ type: 'pointerUp', button: BUTTONS[button] }]),
    click: (x, y, { count = 1, button = 'left' } = {}) => mouse([point(x, y), ...clicks(BUTTONS[button], count)]),
  };
  const touchscreen = {
    tap: (x, y) => finger([point(x, y), ...clicks(0, 1)]),
  };
  return { keyboard, mouse: mouseDevice, touchscreen };
}

// Performs action sequences with the session's WebDriver.
export const performActions = (webDriver, sequences) =>
  webDriver.execute(new Command(Name.ACTIONS).setParameter('actions', sequences));
