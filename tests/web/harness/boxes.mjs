// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message box as a player meets it: a modal dialog named after the game, spoken as an
// alert, with one button, OK, that has the focus.
import assert from 'node:assert/strict';

export async function boxFacts(page) {
  return page.evaluate(() => {
    const dialog = document.getElementById('MessageBox');
    const named = (element) =>
      element.getAttribute('aria-label') ??
      (element.getAttribute('aria-labelledby') ?? '')
        .split(/\s+/)
        .map((id) => document.getElementById(id)?.textContent.trim() ?? '')
        .join(' ');
    const buttons = [...dialog.querySelectorAll('button')].filter((b) => b.getBoundingClientRect().width > 0);
    return {
      open: dialog.open,
      modal: dialog.matches(':modal'),
      role: dialog.getAttribute('role') ?? 'dialog',
      name: named(dialog),
      buttons: buttons.map((b) => b.textContent.trim()),
      focus: document.activeElement?.id ?? '',
    };
  });
}

export async function assertBoxShown(page) {
  const facts = await boxFacts(page);
  assert.deepEqual(facts, {
    open: true,
    modal: true,
    role: 'alertdialog',
    name: 'Gloamrun',
    buttons: ['OK'],
    focus: 'MessageOk',
  });
}
