// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's module as some page tests serve it in place of gloamrun.js: the build with test
// hooks (gloamrun-testing.js, served beside it), handed to the test as window.gloamrunHooks
// once it has loaded, so that a test can pin chance or set the purse between presses. The page
// uses it as it uses its own module.
import createTestingGloamrun from './gloamrun-testing.js';

export default async function createGloamrun(options) {
  const game = await createTestingGloamrun(options);
  window.gloamrunHooks = game;
  return game;
}
