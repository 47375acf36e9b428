// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzz target's first texts: games of random presses, played as the window plays
// them with chance drawn from counted seeds, saved now and then along the way. The same
// arguments write the same files.
// Usage: write_restore_seeds <folder> [games] [presses a game]
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "KeptGame.h"
#include "SavedGamePlay.h"
#include "uGameLogic.h"

namespace {

using namespace uGameLogic;
using savedgame::Press;

// Plays a game from a seed counted from first, saving it before a random eighth of its
// presses and at its end.
void Play(std::uint32_t first, int presses, std::mt19937& chooser, std::set<std::string>& saves) {
  std::uint32_t next = first;
  SetSeedSource([&next] { return next++; });
  CurrentState = {};
  NewGame();
  savedgame::FormPlayer player;
  std::uniform_int_distribution<int> anyPress(0, static_cast<int>(Press::CloseShop));
  for (int step = 0; step < presses; ++step) {
    if (chooser() % 8 == 0) saves.insert(fuzzkept::Save(player.Kept()));
    Press press = Press::Main;
    do press = static_cast<Press>(anyPress(chooser));
    while (!player.CanPress(press));
    player.Make(press);
  }
  saves.insert(fuzzkept::Save(player.Kept()));
  SetSeedSource({});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: %s <folder> [games] [presses a game]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const int games = argc > 2 ? std::stoi(argv[2]) : 60;
  const int presses = argc > 3 ? std::stoi(argv[3]) : 400;
  InitTexts();
  std::mt19937 chooser(20270103);
  std::set<std::string> saves;
  for (int game = 0; game < games; ++game) {
    Play(static_cast<std::uint32_t>(game) * 100000u + 1u, presses, chooser, saves);
  }
  std::filesystem::create_directories(folder);
  int written = 0;
  for (const std::string& save : saves) {
    std::ofstream out(folder / ("seed-" + std::to_string(written++)), std::ios::binary);
    out << save;
    if (!out) {
      std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], folder.c_str());
      return 1;
    }
  }
  std::printf("%d saved games written into %s\n", written, folder.c_str());
  return 0;
}
