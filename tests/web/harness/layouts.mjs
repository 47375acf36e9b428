// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the page's layouts shows, told from where the main area's controls stand:
// 'desktop' (the window at its own size, the main button where the description has it),
// 'column' (the picture above the story, the story above the main button), 'sideways' (the
// picture left of the story, the story above the main button), or 'other'.
import { measure } from './measure.mjs';
import { mainWindow } from './ui-form.mjs';

const { root: form, controls } = mainWindow();
const mainButton = controls.find((c) => c.name === 'BitBtn1');

export async function layoutOf(page) {
  const { frame, controls: m } = await measure(page, ['BitBtn1', 'Image1', 'lblMessage']);
  const { BitBtn1: button, Image1: picture, lblMessage: story } = m;
  const box = (c) => [c.x, c.y, c.width, c.height].join();
  if (frame.width === form.width && frame.height === form.height && box(button) === box(mainButton)) return 'desktop';
  const storyAboveButton = story.y + story.height <= button.y + 0.5;
  if (storyAboveButton && picture.y + picture.height <= story.y + 0.5) return 'column';
  if (storyAboveButton && picture.x + picture.width <= story.x + 0.5) return 'sideways';
  return 'other';
}
