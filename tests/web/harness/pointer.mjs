// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pointer goes: points of the window given by control and offset from its centre,
// and the shop's hints as a tooltip shows them.

// The point `dx`, `dy` from the centre of the control's box on the page.
export async function pointOn(page, id, dx = 0, dy = 0) {
  const box = await page.evaluate((which) => {
    const r = document.getElementById(which).getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  }, id);
  return { x: box.x + dx, y: box.y + dy };
}

// A point of the window `x`, `y` from its top left corner.
export async function pointInWindow(page, x, y) {
  const r = await page.evaluate(() => document.getElementById('frmGame').getBoundingClientRect().toJSON());
  return { x: r.x + x, y: r.y + y };
}

export async function moveTo(page, point) {
  await page.mouse.move(point.x, point.y);
}

export const HINTS = {
  BitBtn3: 'Стрелы сильно повышают вероятность завалить сильных противников, и почти на 100% действенны против слабых.',
  BitBtn4: 'Если в драке приходится туго, вы можете воспользоваться флягой с маслом, чтобы враг поскользнулся и упал, ну а дальше дело техники.',
  BitBtn5: 'Плащ снижает вероятность того, что вас заметят враги.',
  BitBtn6: 'Воровской плащ помогает вам слиться со стенами, вас будет очень сложно заметить.',
};

// The hints drawn on the page now: any element showing one of them as its whole text.
export function hintsShown(page) {
  return page.evaluate((hints) => {
    const shown = (e) => {
      const r = e.getBoundingClientRect();
      return r.width > 1 && r.height > 1 && getComputedStyle(e).visibility !== 'hidden' && e.closest('[hidden]') === null;
    };
    return [...document.body.querySelectorAll('*')]
      .filter((e) => hints.includes(e.textContent.trim()) && shown(e))
      .map((e) => e.textContent.trim());
  }, Object.values(HINTS));
}
