// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's story texts as the player reads them, sorted into what they report, with the
// name, level and amount they carry. A text that fits none of them is a fault of the page.

const ENEMIES = ['Злого пирата', 'Вора', 'Городского стражника', 'Грабителя', 'Хаунта', 'Зомби', 'Призрака'];
const VICTIMS = [
  'Молодую девушку', 'Женщину', 'Оборванца', 'Худого господина', 'Толстого господина',
  'Пирата', 'Накачанного пирата', 'Язычника', 'Хаммерита', 'Хранителя',
];

const KINDS = {
  enemySeen: [
    'Вы видите вооруженного %s %d уровня. Хотите вступить в бой?',
    'Вы видите %s %d уровня, настроенного недружелюбно. Хотите вступить в бой?',
    'Вы видите %s %d уровня, ищущего с кем бы подраться. Хотите вступить в бой?',
  ],
  victimSeen: [
    'Вы видите %s %d уровня, на поясе кошелек, туго набитый монетами. Хотите ограбить?',
    'Вы видите %s %d уровня, на поясе блестит что-то явно ценное. Хотите ограбить?',
    'Вы видите %s %d уровня, ваш наметанный глаз замечает оттопыренный карман. Хотите ограбить?',
  ],
  emptyStreet: [
    'Вы идете по улице, но никого не видите.',
    'На улицах пусто. Видимо, все сидят по домам.',
    'Вы не замечаете ни единой живой души.',
  ],
  robbed: [
    'Вы успешно ограбили жертву (+%d кредитов).',
    'Завидев вас, жертва бросает ценности и в панике убегает (+%d кредитов).',
    'Вы заметили жертву раньше, чем заметили вас, и ценности перекочевали в ваш карман (+%d кредитов).',
  ],
  robFailed: [
    'Вам не удалось остаться незамеченным - жертва с криками убежала.',
    'Вы спугнули жертву и ничего не смогли добыть для себя.',
    'В следующий раз нужно срезать кошелек аккуратнее - тогда, может быть, жертва не поднимет такой шум.',
  ],
  fightWon: [
    'Вы одолели врага в тяжелой схватке и обшарили карманы (+%d кредитов).',
    'Вы избили врага и даже нашли чем поживиться (+%d кредитов).',
    'Ваши умения махать клинком вам пригодились, из поверженной жертвы выпадает лут (+%d кредитов).',
  ],
  arrowWon: [
    'Вы застрелили врага в тяжелой схватке и обшарили карманы (+%d кредитов).',
    'Вы метко подстрелили врага и даже нашли чем поживиться (+%d кредитов).',
    'Ваши умения стрелять из лука вам пригодились, из поверженной жертвы выпадает лут (+%d кредитов).',
  ],
  oilWon: [
    'Враг был сильнее вас, но вы ловко бросили ему под ноги флягу с маслом, после чего тот поскользнулся и упал. Вы же спокойно обшарили тело и забрали добычу (+%d кредитов).',
  ],
  lostPaid: [
    'К несчастью враг оказался круче, вы еле живой унесли ноги, бросив часть имущества (-%d кредитов).',
    'Вас чуть не прибили, а карманы врага пополнились вашей добычей (-%d кредитов).',
    'Вам еще повезло, что вы можете ходить после такой встречи. Стоит ли расстраиваться о потерянных деньгах? (-%d кредитов).',
  ],
  lostBroke: [
    'К несчастью враг оказался круче, вы еле живой унесли ноги.',
    'Вас чуть не прибили, но врагу было нечем поживиться - ваши карманы были пусты.',
    'Вам еще повезло, что вы можете ходить после такой встречи. А денег у вас все равно не было.',
  ],
  skipped: ['Вы тактично пропустили %s.'],
  spotted: ['Он вас заметил!'],
};

const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const PATTERNS = Object.entries(KINDS).flatMap(([kind, texts]) =>
  texts.map((text) => ({
    kind,
    pattern: new RegExp(
      `^${escape(text).replace('%s', '(?<name>.+?)').replace('%d', '(?<number>\\d+)')}$`,
    ),
  })),
);

// { kind, name, number } for a story text, or null for one the game never writes.
export function readStory(text) {
  for (const { kind, pattern } of PATTERNS) {
    const found = pattern.exec(text);
    if (!found) continue;
    const { name, number } = found.groups ?? {};
    const names = { enemySeen: ENEMIES, victimSeen: VICTIMS, skipped: [...ENEMIES, ...VICTIMS] }[kind];
    if (names && !names.includes(name)) return null;
    if (kind.endsWith('Seen') && !(number >= 1 && number <= 75)) return null;
    return { kind, name, number: number === undefined ? undefined : Number(number) };
  }
  return null;
}

export const WON = ['robbed', 'fightWon', 'arrowWon', 'oilWon'];

// The longest story texts the game can write, `count` of them, filled with the longest name
// a text can carry, the highest level and a sum of four digits (sums stay below 1000).
export function longestStories(count) {
  const longest = (names) => names.reduce((a, b) => (b.length > a.length ? b : a));
  const names = { enemySeen: longest(ENEMIES), victimSeen: longest(VICTIMS), skipped: longest([...ENEMIES, ...VICTIMS]) };
  return Object.entries(KINDS)
    .flatMap(([kind, texts]) => texts.map((text) => text.replace('%s', names[kind] ?? '').replace('%d', kind.endsWith('Seen') ? '75' : '9999')))
    .sort((a, b) => b.length - a.length)
    .slice(0, count);
}
