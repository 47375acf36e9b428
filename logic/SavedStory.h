// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a saved story text is one the game shows about a victim or an enemy: its sighting,
// or what settling or passing it by told. Requires InitTexts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "uGameLogic.h"

namespace uGameLogic {

// One of the three sighting texts of kind (ekVictim or ekEnemy), filled with name and level,
// followed by a blank and the prompt, as NewEncounter writes it.
bool IsSighting(std::string_view story, TEncounterKind kind, const std::string& name,
                std::int32_t level);

// A text that settling the encounter of kind named so, with these Reward and Penalty, or
// passing it by, writes: a gain is 0 to reward, a loss 1 to penalty (never more than held).
bool IsOutcome(std::string_view story, TEncounterKind kind, const std::string& name,
               std::int32_t reward, std::int32_t penalty);

}  // namespace uGameLogic
