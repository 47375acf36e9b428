// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text floor as the page it is set beside carries its face: a page that holds its face
// in itself (a data: URL in its styles) gets a floor that does too, so that the floor is the
// least a page can show in that face, and asks for no face file the page no longer has.
// A page with its face as a file of its own gets the floor as written, which asks for it.
import { readFile } from 'node:fs/promises';

const INLINE_FACE = /url\((["']?)(data:font\/woff2;base64,[A-Za-z0-9+/=]+)\1\)/;
const FACE_FILE = 'fonts/LiberationSans-Bold.woff2';

// floor: the floor's HTML file; page: the index.html of the page beside it. Returns its text.
export async function floorBeside(floor, page) {
  const html = await readFile(floor, 'utf8');
  const face = INLINE_FACE.exec(await readFile(page, 'utf8'))?.[2];
  if (face === undefined) return html;
  const preload = new RegExp(`<link rel="preload" href="${FACE_FILE}"[^>]*>\\n`);
  if (!preload.test(html) || !html.includes(`url("${FACE_FILE}")`)) throw new Error(`${floor}: no face file to put the page's face in place of`);
  return html.replace(preload, '').replace(`url("${FACE_FILE}")`, `url("${face}")`);
}
