// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Groups the ELF objects of a start-up profile by what they do for the program: the dynamic
// loader, font lookup, image decoding, each Qt library, and so on.
#pragma once

#include <string>
#include <vector>

// The group names, in the order a report lists them.
const std::vector<std::string>& ObjectGroupNames();

// The group of the object at `objectPath`; `programPath` is the profiled executable, whose
// own code is a group of its own. Objects that fit no group are in the last one, "other".
const std::string& ObjectGroup(const std::string& objectPath, const std::string& programPath);
