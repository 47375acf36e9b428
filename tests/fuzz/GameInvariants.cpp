// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInvariants.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "TextFormat.h"
#include "uGameLogic.h"

namespace fuzzkept {
namespace {

using namespace uGameLogic;

// Both ends count as inside, so 50 and 90 each pass a check of 50..90.
bool Within(std::int64_t value, std::int64_t lo, std::int64_t hi) {
  return value >= lo && value <= hi;
}

// The match is of the whole string. A template, so that it takes lists of differing types.
template <typename TNames>
bool Names(const TNames& names, const std::string& name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The last index of the list the TypeIndex points into: the victims', the enemies' or the
// empty streets', as the pending encounter and the name met last say.
std::int32_t LastTypeIndex(TEncounterKind kind, const std::string& name) {
  // A pending kind picks its list whatever the name is. With ekNone the name decides, and a name
  // in neither list, such as an empty one, leaves the empty streets' list. A name in both would
  // count as a victim's, since that is tested first.
  const bool victim = kind == ekVictim || (kind == ekNone && Names(Texts.Victims, name));
  const bool enemy = kind == ekEnemy || (kind == ekNone && Names(Texts.Enemies, name));
  if (victim) return static_cast<std::int32_t>(std::size(Texts.Victims)) - 1;
  if (enemy) return static_cast<std::int32_t>(std::size(Texts.Enemies)) - 1;
  return static_cast<std::int32_t>(std::size(Texts.EmptyStreet)) - 1;
}

}  // namespace

// Returns at the first failed check, so the order matters: the later checks rely on the earlier
// ones having passed.
std::string BrokenInvariant() {
  const recCurrentState& s = CurrentState;
  if (!Within(VictimChance, 50, 90)) return "VictimChance outside 50..90";
  if (!Within(EnemyChance, 30, 50)) return "EnemyChance outside 30..50";
  if (Money < 0) return "Money below zero";
  if (Inventory[invArrows] < 0 || Inventory[invOilFlasks] < 0) return "a negative supply count";
  if (!Within(Inventory[invCloak], 0, 1) || !Within(Inventory[invMasterCloak], 0, 1)) {
    return "a cloak count other than 0 or 1";
  }
  // Compared as a number because the field can hold one that no enumerator names, such as the 201
  // the fuzz target's Poison(1) stores. LastTypeIndex would take such a kind for an empty street.
  const auto kind = static_cast<std::uint8_t>(s.Kind);
  if (kind != 0 && kind != 1 && kind != 2) return "a Kind that is none of the three";
  if (s.Reward < 0 || s.Penalty < 0) return "a negative Reward or Penalty";
  if (!s.Name.empty() && !Names(Texts.Victims, s.Name) && !Names(Texts.Enemies, s.Name)) {
    return "a Name that is no victim's or enemy's";
  }
  if (s.Kind != ekNone && s.Name.empty()) return "an encounter pending with nobody named";
  // Must come before the lookups below: it keeps the index inside the list of the pending kind. A
  // TypeIndex of -1 would otherwise become a huge std::size_t.
  if (!Within(s.TypeIndex, 0, LastTypeIndex(s.Kind, s.Name))) return "a TypeIndex past its list";
  const auto at = static_cast<std::size_t>(s.TypeIndex);
  // Index and name are stored separately and must agree while someone is pending. With ekNone
  // neither comparison is made, so only the range of the index is checked.
  if (s.Kind == ekVictim && (s.Name != Texts.Victims[at] || s.Penalty != 0)) {
    return "a pending victim that is not the one named, or with a penalty";
  }
  if (s.Kind == ekEnemy && s.Name != Texts.Enemies[at]) {
    return "a pending enemy that is not the one named";
  }
  // The bound is the number of stFightLostBroke, so a story numbered above it is refused until
  // this check changes.
  const auto story = static_cast<std::uint8_t>(ShownStory.Text);
  if (story > static_cast<std::uint8_t>(stFightLostBroke))
    return "a story that is none of the game's";
  if (!Within(ShownStory.Index, 0, 2)) return "a story index past its texts";
  return {};
}

// Builds each label's text anew from the state and compares strings: Money of 250 must read "$250"
// in both labels. A label never written reads as "" and so is reported too.
std::string FigureNotShown(const RecordingWindow& window) {
  const std::string money = FormatText("$%d", {Money});
  if (window.Text(TControl::lblCredits) != money || window.Text(TControl::lblCredits2) != money) {
    return "the money shown is not Money";
  }
  if (window.Text(TControl::lblScore) != FormatText("%d", {Score})) return "the score shown";
  if (window.Text(TControl::lblArrows) != FormatText("%d", {Inventory[invArrows]})) {
    return "the arrows shown";
  }
  if (window.Text(TControl::lblOil) != FormatText("%d", {Inventory[invOilFlasks]})) {
    return "the oil flasks shown";
  }
  return {};
}

}  // namespace fuzzkept
