// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text form: the format line, then "Chances", "Money", "Score", "Inventory", "Encounter",
// "Met", "Story" and "Shop", each with its numbers in decimal, one blank apart, and "Focus"
// with the button's name.
#include "GameSave.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <tuple>

#include "SaveCheck.h"
#include "uGameLogic.h"

namespace uGameLogic {
namespace {

// The format's name and version. Any change to the lines is a new version: a text of another
// version is refused rather than misread.
constexpr std::string_view kFormatLine = "Gloamrun saved game 2";

template <std::size_t N>
void Write(std::string& text, std::string_view key, const std::array<std::int32_t, N>& numbers) {
  text.append(key);
  for (const std::int32_t number : numbers) text.append(1, ' ').append(std::to_string(number));
  text.append(1, '\n');
}

// Reads the lines in their order. The first fault is kept as the refusal; what is read after
// it is zero or empty.
class TReader {
 public:
  explicit TReader(std::string_view text) : rest(text) {
    if (Line() != kFormatLine) Refuse("another format or version");
  }

  // The value of the next line, which must be "key value".
  std::string_view Value(std::string_view key) {
    const std::string_view line = Line();
    const bool keyed = line.size() > key.size() && line.starts_with(key) && line[key.size()] == ' ';
    if (!keyed) Refuse("no " + std::string(key) + " line where it belongs");
    return keyed ? line.substr(key.size() + 1) : std::string_view();
  }

  // N numbers one blank apart, each as std::to_string writes it.
  template <std::size_t N>
  std::array<std::int32_t, N> Numbers(std::string_view key) {
    std::string_view list = Value(key);
    std::array<std::int32_t, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
      const std::size_t blank = list.find(' ');
      if ((blank == std::string_view::npos) != (i + 1 == N)) {
        Refuse(std::string(key) + " holds another count of numbers");
        return {};
      }
      const std::string_view token = list.substr(0, blank);
      const auto [end, error] =
          std::from_chars(token.data(), token.data() + token.size(), numbers[i]);
      if (error != std::errc() || end != token.data() + token.size() ||
          std::to_string(numbers[i]) != token) {
        Refuse(std::string(key) + " is not a 32-bit number");
      }
      if (blank != std::string_view::npos) list = list.substr(blank + 1);
    }
    return numbers;
  }

  // The refusal, with every line read and nothing after the last.
  std::string End() {
    if (!rest.empty()) Refuse("more lines than a saved game holds");
    return refusal;
  }

 private:
  std::string_view Line() {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) Refuse("the text is cut short");
    const std::string_view line = end == std::string_view::npos ? "" : rest.substr(0, end);
    rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
    return line;
  }

  void Refuse(std::string why) {
    if (refusal.empty()) refusal = std::move(why);
  }

  std::string_view rest;
  std::string refusal;
};

// The names of the victims or the enemies, by TypeIndex.
std::span<const std::string> NamesOf(std::int32_t kind) {
  if (kind == static_cast<std::int32_t>(ekVictim)) return Texts.Victims;
  return Texts.Enemies;
}

// The kind and TypeIndex of the one named so, or 0 0 for nobody.
std::array<std::int32_t, 2> Met(const std::string& name) {
  for (const auto kind :
       {static_cast<std::int32_t>(ekVictim), static_cast<std::int32_t>(ekEnemy)}) {
    const auto found = std::find(NamesOf(kind).begin(), NamesOf(kind).end(), name);
    if (found != NamesOf(kind).end())
      return {kind, static_cast<std::int32_t>(found - NamesOf(kind).begin())};
  }
  return {};
}

}  // namespace

std::string SaveGame(const TKeptWindow& window) {
  const recCurrentState& s = CurrentState;
  std::string text(kFormatLine);
  text.append(1, '\n');
  Write(text, "Chances", std::array{VictimChance, EnemyChance});
  Write(text, "Money", std::array{Money});
  Write(text, "Score", std::array{Score});
  Write(text, "Inventory", Inventory);
  Write(text, "Encounter",
        std::array{static_cast<std::int32_t>(s.Kind), s.TypeIndex, s.Difficulty, s.Reward,
                   s.Penalty});
  Write(text, "Met", Met(s.Name));
  Write(
      text, "Story",
      std::array{static_cast<std::int32_t>(ShownStory.Text), ShownStory.Index, ShownStory.Number});
  Write(text, "Shop", std::array<std::int32_t, 2>{ShopButtonShown, window.shopOpen});
  return text.append("Focus ").append(window.focus).append(1, '\n');
}

TRestoreOutcome RestoreGame(std::string_view saved) {
  TReader reader(saved);
  TSavedGame game;
  game.chances = reader.Numbers<2>("Chances");
  game.money = reader.Numbers<1>("Money")[0];
  game.score = reader.Numbers<1>("Score")[0];
  game.inventory = reader.Numbers<4>("Inventory");
  game.encounter = reader.Numbers<5>("Encounter");
  game.met = reader.Numbers<2>("Met");
  game.story = reader.Numbers<3>("Story");
  game.shop = reader.Numbers<2>("Shop");
  game.focus = reader.Value("Focus");
  TRestoreOutcome outcome;
  outcome.refusal = reader.End();
  if (outcome.refusal.empty()) outcome.refusal = CheckSavedGame(game);
  if (!outcome.refusal.empty()) return outcome;

  std::tie(VictimChance, EnemyChance) = std::pair(game.chances[0], game.chances[1]);
  Money = game.money;
  Score = game.score;
  Inventory = game.inventory;
  const auto [kind, typeIndex, difficulty, reward, penalty] = game.encounter;
  const auto [met, at] = std::pair(game.met[0], static_cast<std::size_t>(game.met[1]));
  const std::string name = met == 0 ? "" : NamesOf(met)[at];
  CurrentState = {static_cast<TEncounterKind>(kind), difficulty, typeIndex, name, reward, penalty};
  ShownStory = {static_cast<TStory>(game.story[0]), game.story[1], game.story[2]};
  ShopButtonShown = game.shop[0] != 0;
  ShowGame();
  WindowOps().SetVisible(TControl::ShopPanel, game.shop[1] != 0);
  outcome.restored = true;
  outcome.window = {game.shop[1] != 0, game.focus};
  return outcome;
}

}  // namespace uGameLogic
