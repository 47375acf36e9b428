// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text form: the format line, then "Chances", "Money", "Score", "Inventory", "Encounter",
// "Met", "Story" and "Shop", each with its numbers in decimal, one blank apart, and "Focus"
// with the button's name.
#include "GameSave.h"

#include <algorithm>
#include <charconv>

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
  explicit TReader(std::string_view text) : rest(text) {}

  void Header() {
    if (Line() != kFormatLine) Refuse("another format or version");
  }

  // The value of the next line, which must be "key value".
  std::string_view Value(std::string_view key) {
    const std::string_view line = Line();
    if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != ' ') {
      Refuse("no " + std::string(key) + " line where it belongs");
      return {};
    }
    return line.substr(key.size() + 1);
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
      numbers[i] = Number(key, list.substr(0, blank));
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
    if (end == std::string_view::npos) {
      Refuse("the text is cut short");
      rest = {};
      return {};
    }
    const std::string_view line = rest.substr(0, end);
    rest = rest.substr(end + 1);
    return line;
  }

  std::int32_t Number(std::string_view key, std::string_view token) {
    std::int32_t value = 0;
    const char* end = token.data() + token.size();
    const auto read = std::from_chars(token.data(), end, value);
    if (read.ec == std::errc::result_out_of_range) {
      Refuse(std::string(key) + " past the 32-bit range");
    } else if (read.ec != std::errc() || read.ptr != end || std::to_string(value) != token) {
      Refuse(std::string(key) + " is not a number");
    }
    return value;
  }

  void Refuse(std::string why) {
    if (refusal.empty()) refusal = std::move(why);
  }

  std::string_view rest;
  std::string refusal;
};

// Where name stands among names; their count when it is none of them.
template <typename TNames>
std::int32_t IndexOf(const TNames& names, const std::string& name) {
  return static_cast<std::int32_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The kind and TypeIndex of the one named so, or 0 0 for nobody.
std::array<std::int32_t, 2> Met(const std::string& name) {
  const std::int32_t victim = IndexOf(Texts.Victims, name);
  if (kVictimRolls.typeIndex.Holds(victim)) return {static_cast<std::int32_t>(ekVictim), victim};
  const std::int32_t enemy = IndexOf(Texts.Enemies, name);
  if (kEnemyRolls.typeIndex.Holds(enemy)) return {static_cast<std::int32_t>(ekEnemy), enemy};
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
  reader.Header();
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

  VictimChance = game.chances[0];
  EnemyChance = game.chances[1];
  Money = game.money;
  Score = game.score;
  Inventory = game.inventory;
  const auto [kind, typeIndex, difficulty, reward, penalty] = game.encounter;
  const auto metKind = static_cast<TEncounterKind>(game.met[0]);
  const auto at = static_cast<std::size_t>(game.met[1]);
  const std::string name = metKind == ekVictim  ? Texts.Victims.at(at)
                           : metKind == ekEnemy ? Texts.Enemies.at(at)
                                                : std::string();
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
