// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text form: the format line, then one line a field of TSavedGame, its name and numbers in
// decimal one blank apart, and last "Focus" and the button's name.
#include "GameSave.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "SaveCheck.h"
#include "uGameLogic.h"

namespace uGameLogic {
namespace {

// The format's name and version. Any change to the lines is a new version: a text of another
// version is refused rather than misread.
constexpr std::string_view kFormatLine = "Gloamrun saved game 2";

// The lines of numbers in their order, each over the field of game that it holds.
template <typename TGame, typename TLine>
void ForEachLine(TGame& game, TLine line) {
  line("Chances", std::span(game.chances));
  line("Money", std::span(&game.money, 1));
  line("Score", std::span(&game.score, 1));
  line("Inventory", std::span(game.inventory));
  line("Encounter", std::span(game.encounter));
  line("Met", std::span(game.met));
  line("Story", std::span(game.story));
  line("Shop", std::span(game.shop));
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

  // As many numbers as the span holds, one blank apart, each as std::to_string writes it.
  void Numbers(std::string_view key, std::span<std::int32_t> numbers) {
    std::string_view list = Value(key);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const std::size_t blank = list.find(' ');
      if ((blank == std::string_view::npos) != (i + 1 == numbers.size())) {
        return Refuse(std::string(key) + " holds another count of numbers");
      }
      const std::string_view token = list.substr(0, blank);
      const char* end = token.data() + token.size();
      const auto read = std::from_chars(token.data(), end, numbers[i]);
      if (read.ec != std::errc() || read.ptr != end || std::to_string(numbers[i]) != token) {
        Refuse(std::string(key) + " is not a 32-bit number");
      }
      if (blank != std::string_view::npos) list = list.substr(blank + 1);
    }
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
  for (const TEncounterKind kind : {ekVictim, ekEnemy}) {
    const auto names = NamesOf(static_cast<std::int32_t>(kind));
    const auto at = std::find(names.begin(), names.end(), name);
    if (at != names.end())
      return {static_cast<std::int32_t>(kind), static_cast<std::int32_t>(at - names.begin())};
  }
  return {};
}

}  // namespace

std::string SaveGame(const TKeptWindow& window) {
  const recCurrentState& s = CurrentState;
  const TSavedGame game{
      {VictimChance, EnemyChance},
      Money,
      Score,
      Inventory,
      {static_cast<std::int32_t>(s.Kind), s.TypeIndex, s.Difficulty, s.Reward, s.Penalty},
      Met(s.Name),
      {static_cast<std::int32_t>(ShownStory.Text), ShownStory.Index, ShownStory.Number},
      {ShopButtonShown, window.shopOpen},
      window.focus};
  std::string text = std::string(kFormatLine) + '\n';
  ForEachLine(game, [&text](std::string_view key, std::span<const std::int32_t> numbers) {
    text.append(key);
    for (const std::int32_t number : numbers) text.append(1, ' ').append(std::to_string(number));
    text.append(1, '\n');
  });
  return text.append("Focus ").append(game.focus).append(1, '\n');
}

TRestoreOutcome RestoreGame(std::string_view saved) {
  TReader reader(saved);
  TSavedGame game;
  ForEachLine(game, [&reader](std::string_view key, std::span<std::int32_t> numbers) {
    reader.Numbers(key, numbers);
  });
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
  const std::string name =
      game.met[0] == 0 ? "" : NamesOf(game.met[0])[static_cast<std::size_t>(game.met[1])];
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
