// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the window's parts, each a small module handed to the next; the player's
// input live from the first frame; the game logic loaded once the first view is drawn
// (later-files.js: the title picture has the network first) and started on the view, with the
// game kept for the tab taken back before any press acts; the service worker's files last.
import { Announcer } from './announcer.js';
import { DefaultButtonMarker } from './default-button.js';
import { DomView } from './dom-view.js';
import { showFault, watchPictures } from './faults.js';
import { GameForm } from './game-form.js';
import { GameKeeper } from './game-keeper.js';
import { loadGame } from './game-loader.js';
import { HintTooltips } from './hint-tooltips.js';
import { MessageBox } from './message-box.js';
import { keepForOffline } from './offline.js';
import { PlayerInput } from './player-input.js';
import { PressQueue } from './press-queue.js';
import { ShopPanel } from './shop-panel.js';

// Resolves once the page's first view is drawn; at once where the page has no such script.
function firstViewDrawn(win) {
  return new Promise((resolve) => (win.gloamrunAfterFirstView ?? ((action) => action()))(resolve));
}

function start(doc) {
  const game = firstViewDrawn(doc.defaultView).then(() => loadGame());
  const frame = doc.getElementById('frmGame');
  const announcer = new Announcer(doc.getElementById('StoryAnnouncer'));
  const messageBox = new MessageBox(doc.getElementById('MessageBox'));
  const shop = new ShopPanel(doc, new HintTooltips(doc.getElementById('Tooltip'), [doc.getElementById('BitBtn7')]));
  const view = new DomView(doc, { announcer, messageBox, shop });
  // The button that Enter presses while no button has the focus: the one the window
  // description marks as its area's default (data-default), in the area shown.
  const mainArea = doc.getElementById('MainArea');
  const defaultButton = () => (shop.isOpen ? shop.panel : mainArea).querySelector('button[data-default]');
  const marker = new DefaultButtonMarker(doc, frame, defaultButton);
  const presses = new PressQueue(messageBox);
  new PlayerInput(doc, frame, {
    press: presses.press,
    messageBox,
    defaultButton,
    focusedButton: () => marker.focusedButton(),
  });
  watchPictures(doc, () => showFault(doc, 'FaultPicture'));

  // A game that fails to load or to start leaves the sentence, not a dead window.
  game
    .then((loaded) => {
      loaded.start(view);
      shop.showOffers(loaded.offers());
      const keeper = new GameKeeper(doc.defaultView, { game: loaded, shop });
      keeper.restore();
      presses.ready(keeper.keepingAfter(new GameForm(doc, { game: loaded, view, announcer })));
    })
    .catch((error) => {
      console.error(error);
      showFault(doc, 'FaultLoad', { stopsGame: true });
    })
    .finally(() => keepForOffline());
}

// startup-check.js has found that the game cannot run here, and said so (or, the module having
// come too late or a start that threw, that the game's code did not load).
if (!document.documentElement.hasAttribute('data-fault')) {
  start(document);
  window.gloamrunPageStarted = true;
}
