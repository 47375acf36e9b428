// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Judges each step of a game played on the page from what the page shows before and after
// it, whatever chance rolled: the pending encounter is read from the buttons, each story
// text must be one the step can bring, and money, score and supplies must move as that text
// says. Snapshots are those of game-page.mjs.
import { readStory, WON } from './story.mjs';

const NEXT = 'Дальше...';
const SHOP_TOO_POOR =
  'Вы решили не смешить людей и не ходить в магазин с такой маленькой суммой денег\n' +
  '(требуется как минимум $500 для посещения Магазина).';
export const OFFERS = {
  BitBtn3: { name: 'стрелы', price: 500, arrows: 5 },
  BitBtn4: { name: 'флягу с маслом', price: 1500, oil: 1 },
  BitBtn5: { name: 'плащ', price: 4000, cloak: 'cloak' },
  BitBtn6: { name: 'плащ вора', price: 10000, cloak: 'masterCloak' },
};

// What waits for the player: 'start', 'none', 'victim', 'enemy', 'spotted' (an enemy that
// saw the player through), or null when the buttons fit no state of the game.
export function pendingOf(s) {
  if (s.b1 === 'Начать игру') return !s.b2Shown && !s.b8Shown ? 'start' : null;
  if (s.b2Shown && s.b2 !== 'Пропустить') return null;
  if (s.b1 === 'Атаковать!' && s.b2Shown && s.b8Shown) return 'enemy';
  if (s.b1 === 'Грабить!' && s.b2Shown && s.b8Shown) return 'victim';
  if (s.b1 === NEXT && !s.b2Shown) return s.b8Shown ? 'none' : 'spotted';
  return null;
}

const money = (text) => (/^\$\d+$/.test(text) ? Number(text.slice(1)) : NaN);
const count = (text) => (/^-?\d+$/.test(text) ? Number(text) : NaN);

// The figures of a snapshot as numbers; problems for any that are malformed.
export function figures(s) {
  const f = { money: money(s.money), score: count(s.score), arrows: count(s.arrows), oil: count(s.oil) };
  const problems = Object.entries(f)
    .filter(([, value]) => Number.isNaN(value))
    .map(([name]) => `${name} reads ${JSON.stringify(s[name])}`);
  if (s.money2 !== s.money) problems.push(`shop money ${s.money2} beside ${s.money}`);
  if (f.arrows < 0 || f.oil < 0) problems.push('negative supplies');
  return { f, problems };
}

// The score moves by base times a multiplier: 1 at a score of 0 or below, else 1 to score/5 + 1.
function scoreMoved(before, after, base) {
  const most = before > 0 ? Math.floor(before / 5) + 1 : 1;
  const step = (after - before) / base;
  return Number.isInteger(step) && step >= 1 && step <= most;
}

export class Referee {
  constructor() {
    this.owned = { cloak: false, masterCloak: false };
  }

  // The main button pressed: returns the problems seen.
  main(before, after) {
    const was = pendingOf(before);
    const now = pendingOf(after);
    const { f: a, problems } = figures(after);
    const { f: b } = figures(before);
    const story = readStory(after.message);
    const say = (what) => problems.push(`${what} (${was} -> ${now}, "${after.message}")`);
    if (!story) say('not a story text');
    if (!after.b8Shown && now !== 'spotted') say('shop button hidden');
    if (after.focus !== (after.b2Shown ? 'BitBtn2' : 'BitBtn1')) say(`focus on ${after.focus}`);

    if (was === 'start' || was === 'none') {
      const expected = { enemy: 'enemySeen', victim: 'victimSeen', none: 'emptyStreet' }[now];
      if (story?.kind !== expected) say('a new street that does not match the buttons');
      if (a.money !== b.money || a.score !== b.score || a.arrows !== b.arrows || a.oil !== b.oil) {
        say('figures changed by a new street');
      }
    } else if (was === 'enemy' || was === 'spotted') {
      if (now !== 'none') say('the fight left something pending');
      const arrowUsed = b.arrows > 0;
      if (a.arrows !== b.arrows - (arrowUsed ? 1 : 0)) say(`arrows ${b.arrows} -> ${a.arrows}`);
      const kinds = ['oilWon', 'lostPaid', 'lostBroke', arrowUsed ? 'arrowWon' : 'fightWon'];
      if (!kinds.includes(story?.kind)) say('not a fight outcome');
      if (story?.kind === 'oilWon' && b.oil === 0) say('oil used without a flask');
      if (a.oil !== b.oil - (story?.kind === 'oilWon' ? 1 : 0)) say(`oil ${b.oil} -> ${a.oil}`);
      this.#settled(story, a, b, 2, say);
    } else if (was === 'victim') {
      if (now !== 'none') say('the robbery left something pending');
      if (!['robbed', 'robFailed'].includes(story?.kind)) say('not a robbery outcome');
      if (a.arrows !== b.arrows || a.oil !== b.oil) say('supplies changed by a robbery');
      this.#settled(story, a, b, 1, say);
    } else {
      say('pressed in no state of the game');
    }
    return problems;
  }

  #settled(story, a, b, points, say) {
    if (!story) return;
    if (WON.includes(story.kind)) {
      if (a.money !== b.money + story.number) say(`money ${b.money} -> ${a.money}`);
      if (!scoreMoved(b.score, a.score, points)) say(`score ${b.score} -> ${a.score} after a win`);
      return;
    }
    if (story.kind === 'lostPaid' && (b.money === 0 || story.number > b.money || a.money !== b.money - story.number)) {
      say(`money ${b.money} -> ${a.money}`);
    }
    if (story.kind === 'lostBroke' && b.money !== 0) say('a broke loss with money held');
    if (story.kind !== 'lostPaid' && a.money !== b.money) say(`money ${b.money} -> ${a.money}`);
    if (!scoreMoved(b.score, a.score, -points)) say(`score ${b.score} -> ${a.score} after a loss`);
  }

  // The skip button pressed.
  skip(before, after) {
    const was = pendingOf(before);
    const now = pendingOf(after);
    const { problems } = figures(after);
    const say = (what) => problems.push(`${what} (${was} -> ${now}, "${after.message}")`);
    const story = readStory(after.message);
    for (const figure of ['money', 'score', 'arrows', 'oil']) {
      if (after[figure] !== before[figure]) say(`${figure} changed by passing by`);
    }
    if (was !== 'victim' && was !== 'enemy') say('skip pressed with nothing to pass');
    const spotted = story?.kind === 'spotted';
    if (spotted ? was !== 'enemy' || now !== 'spotted' : now !== 'none') say('wrong state after passing by');
    // The one passed by is the one the story still names.
    const passed = readStory(before.message)?.name;
    if (!spotted && (story?.kind !== 'skipped' || story.name !== passed)) say('not the passing text');
    if (after.focus !== 'BitBtn1') say(`focus on ${after.focus}`);
    return problems;
  }

  // A buy button pressed in the shop: the box it raised (or null) is in `after.box`.
  buy(button, before, after) {
    const offer = OFFERS[button];
    const { f: a, problems } = figures(after);
    const { f: b } = figures(before);
    const say = (what) => problems.push(`${button}: ${what}`);
    let refusal = null;
    if (offer.cloak && this.owned[offer.cloak]) refusal = `Вам не нужно покупать еще один ${offer.name}.`;
    else if (b.money < offer.price) refusal = `У вас недостаточно денег, чтобы купить ${offer.name}.`;
    if (refusal) {
      if (after.box?.text !== refusal || after.box?.icon !== 'warning') say(`box ${JSON.stringify(after.box)}`);
      if (a.money !== b.money || a.arrows !== b.arrows || a.oil !== b.oil) say('a refusal changed figures');
    } else {
      if (after.box) say(`box ${JSON.stringify(after.box)} for a purchase`);
      if (a.money !== b.money - offer.price) say(`money ${b.money} -> ${a.money}`);
      if (a.arrows !== b.arrows + (offer.arrows ?? 0)) say(`arrows ${b.arrows} -> ${a.arrows}`);
      if (a.oil !== b.oil + (offer.oil ?? 0)) say(`oil ${b.oil} -> ${a.oil}`);
      if (offer.cloak) this.owned[offer.cloak] = true;
    }
    return problems;
  }

  // The inventory box's text for the figures shown.
  inventoryText(s) {
    let text = `Содержимое вашего инвентаря:\n\nСтрелы: ${s.arrows}\nФляги с маслом: ${s.oil}\n`;
    if (this.owned.masterCloak) text += 'Плащ вора\n';
    else if (this.owned.cloak) text += 'Плащ\n';
    return text;
  }
}

export { SHOP_TOO_POOR };
