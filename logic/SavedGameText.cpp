// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGameText.h"

#include <array>
#include <charconv>
#include <limits>

#include "TextFormat.h"
#include "WindowOps.h"

namespace uGameLogic {
namespace {

// The format's name and version. Any change to the lines below is a new version: a text of
// another version is refused rather than misread.
constexpr std::string_view kFormatLine = "Gloamrun saved game 1";

// The controls the "Shown" line may list, in this order.
constexpr std::array<TControl, 3> kShowable = {TControl::BitBtn2, TControl::BitBtn8,
                                               TControl::ShopPanel};

class TWriter {
 public:
  void Line(std::string_view name, std::string_view value) {
    text.append(name).append(1, ' ').append(value).append(1, '\n');
  }
  void Number(std::string_view name, std::int32_t value) { Line(name, FormatText("%d", {value})); }

  std::string text;
};

// Reads the lines of a saved game in their order. The first fault is kept as the refusal;
// what is read after it is empty or zero.
class TReader {
 public:
  explicit TReader(std::string_view text) : rest(text) {}

  // The next line, which must be "name value"; returns the value.
  std::string_view Text(std::string_view name) {
    const std::string_view line = NextLine();
    if (!refusal.empty()) return {};
    if (line.size() <= name.size() || !line.starts_with(name) || line[name.size()] != ' ') {
      refusal = "no " + std::string(name) + " line where it belongs";
      return {};
    }
    return line.substr(name.size() + 1);
  }

  // A number as SaveGame writes it: decimal, no plus sign or leading zero, within 32 bits.
  std::int32_t Number(std::string_view name, std::string_view token) {
    if (!refusal.empty()) return 0;
    std::int64_t value = 0;
    const char* end = token.data() + token.size();
    const auto read = std::from_chars(token.data(), end, value);
    const bool beyond = read.ec == std::errc::result_out_of_range ||
                        value < std::numeric_limits<std::int32_t>::min() ||
                        value > std::numeric_limits<std::int32_t>::max();
    if (read.ptr == end && beyond) {
      refusal = std::string(name) + " past the 32-bit range";
      return 0;
    }
    const auto number = static_cast<std::int32_t>(value);
    if (read.ec != std::errc() || read.ptr != end || FormatText("%d", {number}) != token) {
      refusal = std::string(name) + " is not a number";
      return 0;
    }
    return number;
  }
  std::int32_t Number(std::string_view name) { return Number(name, Text(name)); }

  // Numbers separated by one blank each, as many as the array holds.
  template <std::size_t N>
  std::array<std::int32_t, N> Numbers(std::string_view name) {
    std::string_view list = Text(name);
    std::array<std::int32_t, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
      const std::size_t blank = i + 1 < N ? list.find(' ') : list.size();
      numbers[i] = Number(name, list.substr(0, blank));
      // The last number has no blank after it (blank is the size then), nor a short list.
      list.remove_prefix(blank < list.size() ? blank + 1 : list.size());
    }
    return numbers;
  }

  // Which of the showable controls the line names: each at most once, in their order.
  std::array<bool, kShowable.size()> Shown(std::string_view name) {
    std::string_view list = Text(name);
    std::array<bool, kShowable.size()> shown{};
    std::size_t next = 0;
    while (refusal.empty() && !list.empty()) {
      const std::size_t blank = list.find(' ');
      const std::string_view control = list.substr(0, blank);
      list.remove_prefix(blank == std::string_view::npos ? list.size() : blank + 1);
      while (next < kShowable.size() && ControlName(kShowable[next]) != control) ++next;
      if (next == kShowable.size() || (blank != std::string_view::npos && list.empty())) {
        refusal = std::string(name) + " lists what cannot be shown";
      } else {
        shown[next++] = true;
      }
    }
    return shown;
  }

  void Header(std::string_view line) {
    if (NextLine() != line && refusal.empty()) refusal = "another format or version";
  }

  // Every line read, and nothing after the last.
  std::string End() {
    if (refusal.empty() && !rest.empty()) refusal = "more lines than a saved game holds";
    return refusal;
  }

 private:
  std::string_view NextLine() {
    const std::size_t end = rest.find('\n');
    if (refusal.empty() && end == std::string_view::npos) refusal = "the text is cut short";
    if (!refusal.empty()) return {};
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
  }

  std::string_view rest;
  std::string refusal;
};

}  // namespace

std::string ReadSavedGame(std::string_view text, TSavedGame& game) {
  TReader reader(text);
  reader.Header(kFormatLine);
  game.victimChance = reader.Number("VictimChance");
  game.enemyChance = reader.Number("EnemyChance");
  game.money = reader.Number("Money");
  game.score = reader.Number("Score");
  game.inventory = reader.Numbers<4>("Inventory");
  game.kind = reader.Number("Kind");
  game.typeIndex = reader.Number("TypeIndex");
  game.difficulty = reader.Number("Difficulty");
  game.reward = reader.Number("Reward");
  game.penalty = reader.Number("Penalty");
  game.name = reader.Text("Name");
  game.shown.mainCaption = reader.Text("BitBtn1");
  game.shown.skipCaption = reader.Text("BitBtn2");
  const auto shown = reader.Shown("Shown");
  game.shown.skipShown = shown[0];
  game.shown.shopButtonShown = shown[1];
  game.shown.shopOpen = shown[2];
  game.shown.focus = reader.Text("Focus");
  game.shown.story = reader.Text("lblMessage");
  return reader.End();
}

std::string WriteSavedGame(const TSavedGame& game) {
  const TShownWindow& shown = game.shown;
  TWriter out;
  out.text.append(kFormatLine).append(1, '\n');
  out.Number("VictimChance", game.victimChance);
  out.Number("EnemyChance", game.enemyChance);
  out.Number("Money", game.money);
  out.Number("Score", game.score);
  const auto& held = game.inventory;
  out.Line("Inventory", FormatText("%d %d %d %d", {held[0], held[1], held[2], held[3]}));
  out.Number("Kind", game.kind);
  out.Number("TypeIndex", game.typeIndex);
  out.Number("Difficulty", game.difficulty);
  out.Number("Reward", game.reward);
  out.Number("Penalty", game.penalty);
  out.Line("Name", game.name);
  out.Line("BitBtn1", shown.mainCaption);
  out.Line("BitBtn2", shown.skipCaption);
  std::string shownControls;
  const std::array<bool, kShowable.size()> flags = {shown.skipShown, shown.shopButtonShown,
                                                    shown.shopOpen};
  for (std::size_t i = 0; i < kShowable.size(); ++i) {
    if (!flags[i]) continue;
    if (!shownControls.empty()) shownControls += ' ';
    shownControls += ControlName(kShowable[i]);
  }
  out.Line("Shown", shownControls);
  out.Line("Focus", shown.focus);
  out.Line("lblMessage", shown.story);
  return out.text;
}

}  // namespace uGameLogic
