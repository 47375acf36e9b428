// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the game logic: the binding's glue (gloamrun.js) and its WebAssembly, both from the
// page's own folder. The wasm is fetched here rather than by the glue, so that a missing file
// or a cut connection rejects the promise instead of leaving the page waiting, and so that a
// server that labels .wasm wrongly does not matter. A load that has not ended within the bound
// (a request the network never answers) is given up and rejects too: the page then says the
// code did not load rather than wait for ever. The bound is far beyond what the page takes on
// the slowest network it is meant for (a few seconds on a slow mobile connection).

export const LOAD_BOUND_MS = 20_000;

export async function loadGame(base = import.meta.url, { boundMs = LOAD_BOUND_MS } = {}) {
  const giveUp = new AbortController();
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => {
      giveUp.abort();
      reject(new Error(`the game did not load within ${boundMs / 1000} s`));
    }, boundMs);
  });
  try {
    return await Promise.race([load(base, giveUp.signal), late]);
  } finally {
    clearTimeout(timer);
  }
}

async function load(base, signal) {
  const wasm = fetch(new URL('gloamrun.wasm', base), { signal }).then((response) => {
    if (!response.ok) throw new Error(`gloamrun.wasm: HTTP ${response.status}`);
    return response.arrayBuffer();
  });
  const [glue, wasmBinary] = await Promise.all([importGlue(new URL('gloamrun.js', base)), wasm]);
  return new Promise((resolve, reject) => {
    glue.default({ wasmBinary, onAbort: (why) => reject(new Error(`gloamrun: ${why}`)) }).then(resolve, reject);
  });
}

// WebKit remembers a module that failed to load by its address for the rest of the session,
// through a reload too: once the network is back, only another address reaches the server.
// So a failed import is tried once more at an address of its own.
async function importGlue(address) {
  try {
    return await import(address.href);
  } catch {
    const again = new URL(address);
    again.searchParams.set('retry', String(Date.now()));
    return import(again.href);
  }
}
