// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedStory.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "EncounterRolls.h"
#include "TextFormat.h"

namespace uGameLogic {
namespace {

// The amount that fills the one "%d" of format to give text, written as FormatText writes a
// number that is not negative; nothing if no amount does.
std::optional<std::int64_t> FilledAmount(std::string_view text, std::string_view format) {
  // The format is split round its first "%d" and the text must carry both halves. With the format
  // "Got $%d." the text "Got $45." gives 45, while "Got $045." gives nothing.
  const std::size_t at = format.find("%d");
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view before = format.substr(0, at);
  const std::string_view after = format.substr(at + 2);
  // Equality is refused too, so at least one character is left for the number. The size test also
  // keeps the two halves from overlapping in a short text, which would make the length below wrap
  // round.
  if (text.size() <= before.size() + after.size() || !text.starts_with(before) ||
      !text.ends_with(after)) {
    return std::nullopt;
  }
  const std::string_view digits =
      text.substr(before.size(), text.size() - before.size() - after.size());
  const bool plain =
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Ten digits hold any positive 32-bit number, and a value that short cannot overflow the 64-bit
  // amount, so the result of from_chars needs no test.
  if (!plain || digits.size() > 10 || (digits.size() > 1 && digits.front() == '0')) {
    return std::nullopt;
  }
  std::int64_t amount = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), amount);
  return amount;
}

template <typename TTexts>
bool AmountIn(std::string_view story, const TTexts& formats, TDrawRange allowed) {
  // A text that matches but holds an amount out of range does not end the search: a later format
  // may still fit.
  return std::any_of(formats.begin(), formats.end(), [&](const std::string& format) {
    const std::optional<std::int64_t> amount = FilledAmount(story, format);
    return amount && allowed.Holds(*amount);
  });
}

template <typename TTexts>
bool OneOf(std::string_view story, const TTexts& texts) {
  return std::find(texts.begin(), texts.end(), story) != texts.end();
}

}  // namespace

bool IsSighting(std::string_view story, TEncounterKind kind, const std::string& name,
                std::int32_t level) {
  const bool enemy = kind == ekEnemy;
  const TText3& seen = enemy ? Texts.EnemySeen : Texts.VictimSeen;
  const std::string& prompt = enemy ? Texts.FightPrompt : Texts.RobPrompt;
  // The story does not tell which of the texts was drawn, so each is filled again and compared
  // whole, prompt included.
  return std::any_of(seen.begin(), seen.end(), [&](const std::string& text) {
    return story == FormatText(text, {name, level}) + " " + prompt;
  });
}

bool IsOutcome(std::string_view story, TEncounterKind kind, const std::string& name,
               std::int32_t reward, std::int32_t penalty) {
  if (story == FormatText(Texts.SkippedFmt, {name})) return true;
  // Both ends count: with a reward of 120, a story telling of 0 or of 120 passes and one of 121
  // does not.
  const TDrawRange gain{0, reward};
  if (kind == ekVictim)
    return AmountIn(story, Texts.RobSucceeded, gain) || OneOf(story, Texts.RobFailed);
  const TDrawRange loss{1, penalty};
  // OilWon is a single text, wrapped in an array because AmountIn walks a list.
  return AmountIn(story, Texts.FightWon, gain) || AmountIn(story, Texts.ArrowWon, gain) ||
         AmountIn(story, std::array{Texts.OilWon}, gain) ||
         AmountIn(story, Texts.FightLostPaid, loss) || OneOf(story, Texts.FightLostBroke);
}

}  // namespace uGameLogic
