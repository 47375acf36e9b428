// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's descriptions (window/*.ui), read for the place, size and font of each
// control: the page must match them in its wide layout. Places are made absolute by adding
// those of the enclosing widgets below the form itself.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const WINDOW_DIR = fileURLToPath(new URL('../../../window/', import.meta.url));

function number(block, tag) {
  const found = new RegExp(`<${tag}>(-?\\d+)</${tag}>`).exec(block);
  return found ? Number(found[1]) : undefined;
}

// `root` is the described widget itself (the window, or the panel), `controls` every widget
// below it as { name, kind, x, y, width, height, pixelSize, colour ("rgb(r, g, b)"), glyph
// (its file's name), fitText, rightEdge, hidden, text } in the order of the description, `tabOrder` the tab stops.
// A window's root also has its background as [r, g, b].
export function readForm(file) {
  const xml = readFileSync(WINDOW_DIR + file, 'utf8');
  const controls = [];
  const open = []; // enclosing widgets: { control, origin }
  const tags = /<widget class="(\w+)" name="(\w+)">|<\/widget>|<property name="(\w+)"[^>]*>([\s\S]*?)<\/property>/g;
  for (const [tag, kind, name, property, value] of xml.matchAll(tags)) {
    if (kind) {
      const control = { name, kind, hidden: false, fitText: false };
      open.push(control);
      controls.push(control);
    } else if (tag === '</widget>') {
      open.pop();
    } else {
      const control = open.at(-1);
      if (property === 'geometry') {
        const parent = open.at(-2);
        // The form's own place is on the screen, not in the window.
        const origin = open.length > 2 ? { x: parent.x, y: parent.y } : { x: 0, y: 0 };
        control.x = origin.x + number(value, 'x');
        control.y = origin.y + number(value, 'y');
        control.width = number(value, 'width');
        control.height = number(value, 'height');
      } else if (property === 'pixelSize') control.pixelSize = number(value, 'number');
      else if (property === 'rightEdge') control.rightEdge = number(value, 'number');
      else if (property === 'fitText') control.fitText = value.includes('true');
      else if (property === 'visible') control.hidden = value.includes('false');
      else if (property === 'textColour') control.colour = `rgb(${number(value, 'red')}, ${number(value, 'green')}, ${number(value, 'blue')})`;
      else if (property === 'background') control.background = ['red', 'green', 'blue'].map((c) => number(value, c));
      else if (property === 'glyph') control.glyph = /([\w-]+)\.bmp/.exec(value)?.[1];
      else if (property === 'text') control.text = /<string>([^<]*)<\/string>/.exec(value)?.[1];
    }
  }
  const tabOrder = [...xml.matchAll(/<tabstop>(\w+)<\/tabstop>/g)].map((m) => m[1]);
  const [root, ...below] = controls;
  return { root, controls: below, tabOrder };
}

export const mainWindow = () => readForm('uGame.ui');
export const shopPanel = () => readForm('ShopPanel.ui');
