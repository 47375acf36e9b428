// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's module as the screen reader test serves it to the page in place of gloamrun.js:
// the build with test hooks, playing the game the desktop's scripted window plays (every
// reseed takes the next number from 1 on, and the game starts with $2000), and telling the
// test's server each story text, money figure and message box before the page shows it, as
// one JSON object per POST to "told" ({"story": ...}, {"money": ...}, {"box": ...}).
import createTestingGloamrun from './testing/gloamrun-testing.js';

const STARTING_MONEY = 2000;

// The posts go one after another, so that the server takes them in the order told.
let telling = Promise.resolve();

function tell(kind, text) {
  const body = JSON.stringify({ [kind]: text });
  telling = telling
    .then(() => fetch(new URL('told', import.meta.url), { method: 'POST', body }))
    .catch((error) => console.error('telling the test failed', error));
}

// The page's view, telling what passes through it.
function tellingView(view) {
  return {
    setText(control, text) {
      if (control === 'lblMessage') tell('story', text);
      if (control === 'lblCredits') tell('money', text);
      view.setText(control, text);
    },
    setVisible(control, visible) {
      view.setVisible(control, visible);
    },
    showMessage(icon, text) {
      tell('box', text);
      view.showMessage(icon, text);
    },
  };
}

export default async function createGloamrun(options) {
  const game = await createTestingGloamrun(options);
  const start = game.start;
  game.start = (view) => {
    game.seedFromCounter(1);
    start(tellingView(view));
    game.setMoney(STARTING_MONEY);
  };
  return game;
}
