// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "MutatorRandom.h"
#include "TextFormat.h"
#include "uGameLogic.h"

namespace fuzzkept {

using namespace uGameLogic;

namespace {

// Picks one of the two lists evenly, then a name evenly within it. Neither list may be empty, as
// Below needs n above 0.
const std::string& AName(TRandom& random) {
  return Below(random, 2) == 0 ? Texts.Victims[Below(random, Texts.Victims.size())]
                               : Texts.Enemies[Below(random, Texts.Enemies.size())];
}

}  // namespace

// One draw picks among nine forms of text, equally likely, and further draws fill it in. The same
// generator state and numbers therefore matter to every later draw of the mutator.
std::string AGameText(TRandom& random, const std::vector<std::int64_t>& numbers) {
  const auto number = [&] {
    // Clamped before narrowing, since the numbers are 64-bit: 2147483648, which the mutator's list
    // holds, becomes 2147483647 instead of wrapping to a negative.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(AnyOf(random, numbers), INT32_MIN, INT32_MAX));
  };
  // The return type is spelled out so that the text is returned by reference; a deduced one would
  // copy it.
  const auto any3 = [&](const TText3& texts) -> const std::string& {
    return texts[Below(random, texts.size())];
  };
  switch (Below(random, 9)) {
    case 0:
      return FormatText(any3(Texts.VictimSeen), {AName(random), number()}) + " " + Texts.RobPrompt;
    case 1:
      return FormatText(any3(Texts.EnemySeen), {AName(random), number()}) + " " + Texts.FightPrompt;
    case 2: {
      // Pointers, so that choosing a set copies no texts. Each of these outcomes is formatted with
      // a single number.
      const TText3* outcomes[] = {&Texts.RobSucceeded, &Texts.RobFailed, &Texts.FightWon,
                                  &Texts.ArrowWon, &Texts.FightLostPaid};
      return FormatText(any3(*outcomes[Below(random, std::size(outcomes))]), {number()});
    }
    case 3:
      return FormatText(Texts.OilWon, {number()});
    case 4:
      // These texts are returned as they stand, with no number or name put in.
      return any3(Below(random, 2) == 0 ? Texts.FightLostBroke : Texts.EmptyStreet);
    case 5:
      return FormatText(Texts.SkippedFmt, {AName(random)});
    case 6:
      return Texts.Spotted;
    case 7: {
      const std::string_view captions[] = {kCaptionAttack, kCaptionRob,   kCaptionNext,
                                           kCaptionSkip,   "Начать игру", ""};
      return std::string(captions[Below(random, std::size(captions))]);
    }
    default: {
      // Some entries join two or three names with blanks, so that one draw can replace the whole
      // value of a line that lists controls.
      const char* controls[] = {"BitBtn1",           "BitBtn2",
                                "BitBtn3",           "BitBtn7",
                                "BitBtn8",           "BitBtn9",
                                "ShopPanel",         "BitBtn2 BitBtn8",
                                "BitBtn8 ShopPanel", "BitBtn2 BitBtn8 ShopPanel"};
      return controls[Below(random, std::size(controls))];
    }
  }
}

}  // namespace fuzzkept
