// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the game logic: the binding's glue (gloamrun.js) and its WebAssembly, both from the
// page's own folder. The wasm is fetched here rather than by the glue, so that a missing file
// or a cut connection rejects the promise instead of leaving the page waiting, and so that a
// server that labels .wasm wrongly does not matter.

export async function loadGame(base = import.meta.url) {
  const wasm = fetch(new URL('gloamrun.wasm', base)).then((response) => {
    if (!response.ok) throw new Error(`gloamrun.wasm: HTTP ${response.status}`);
    return response.arrayBuffer();
  });
  const [glue, wasmBinary] = await Promise.all([import(new URL('gloamrun.js', base).href), wasm]);
  return new Promise((resolve, reject) => {
    glue.default({ wasmBinary, onAbort: (why) => reject(new Error(`gloamrun: ${why}`)) }).then(resolve, reject);
  });
}
