// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Test hooks for the page's tests, in a build of the game's module of their own
// (gloamrun-testing.js), which the tests serve in place of gloamrun.js: chance pinned as the
// desktop's tests pin it, and money, supplies and the street's odds set, so that a test
// reaches the shop or an enemy without playing for it. The page itself never has them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>

#include "uGameLogic.h"

namespace {

using emscripten::val;
std::uint32_t nextSeed = 1;

// Every reseed gives the next number from first on, so a whole game replays alike.
void SeedFromCounter(std::uint32_t first) {
  nextSeed = first;
  uGameLogic::SetSeedSource([] { return nextSeed++; });
}

// Every reseed gives seed, so each game step draws the same numbers.
void PinSeed(std::uint32_t seed) {
  uGameLogic::SetSeedSource([seed] { return seed; });
}

// Sets the money as a win or a loss would, so both money labels show it.
void SetMoney(std::int32_t money) {
  uGameLogic::ChangeMoney(money - uGameLogic::Money);
}

// Sets the supply counters (arrows, flasks, cloak, master cloak) and shows them.
void SetInventory(std::int32_t arrows, std::int32_t flasks, std::int32_t cloak,
                  std::int32_t masterCloak) {
  uGameLogic::Inventory = {arrows, flasks, cloak, masterCloak};
  uGameLogic::ShowInventoryCounts();
}

// Makes every later roll of the street give "enemy", "victim" or (any other word) an empty
// street, for the rest of the game: the odds drawn at its start are gone.
void ForceStreet(const std::string& kind) {
  uGameLogic::EnemyChance = kind == "enemy" ? 101 : 0;
  uGameLogic::VictimChance = kind == "victim" ? 101 : 0;
}

// The game's state as the page cannot see it: for a test's invariants.
val State() {
  using namespace uGameLogic;
  val state = val::object();
  state.set("money", Money);
  state.set("score", Score);
  val inventory = val::array();
  for (const std::int32_t held : Inventory) inventory.call<void>("push", held);
  state.set("inventory", inventory);
  const char* kinds[] = {"none", "victim", "enemy"};
  state.set("pending", std::string(kinds[static_cast<int>(CurrentState.Kind)]));
  state.set("difficulty", CurrentState.Difficulty);
  state.set("typeIndex", CurrentState.TypeIndex);
  state.set("name", CurrentState.Name);
  state.set("reward", CurrentState.Reward);
  state.set("penalty", CurrentState.Penalty);
  state.set("victimChance", VictimChance);
  state.set("enemyChance", EnemyChance);
  return state;
}

}  // namespace

EMSCRIPTEN_BINDINGS(gloamrun_testing) {
  emscripten::function("seedFromCounter", &SeedFromCounter);
  emscripten::function("pinSeed", &PinSeed);
  emscripten::function("setMoney", &SetMoney);
  emscripten::function("setInventory", &SetInventory);
  emscripten::function("forceStreet", &ForceStreet);
  emscripten::function("state", &State);
}
