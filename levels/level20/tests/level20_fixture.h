#pragma once
// Level 20 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level20.
// The boards' moves are spelt here, beside the shared moves.
#include <string>
#include <utility>
#include <vector>

#include "levels/level20/vgamecontainer20.h"
#include "tests/support/level_art.h"
#include "tests/support/scene_walk.h"

namespace level20_test {

using namespace testing_support::level_moves;
using Fields = std::vector<std::pair<const char*, std::int64_t>>;

class Level20 : public testing_support::LevelHostFixture<levels::Vgamecontainer20> {
 protected:
  Level20() : LevelHostFixture(testing_support::levelLibrary(20), 20) {}
};

// The sliding blocks: a block pressed, then a direction (1 up, 2 right,
// 3 down, 4 left); a slide of up to 40 steps of a frame each.
inline std::string slideBlock(int block, int direction) {
  return "tap level/mc36/i" + std::to_string(block) + "\ntap level/mc36/n" + std::to_string(direction) +
         "\nwait 2000\n";
}
// The recorded solution of the board as the art lays it out.
// (The key's own slide right comes last.)
inline const std::vector<std::pair<int, int>> kBlockMoves = {{2, 3}, {3, 1}, {1, 2}};
inline std::string blocksByPlay() {
  std::string s;
  for (auto [b, d] : kBlockMoves) s += slideBlock(b, d);
  return s;
}

// The token slide: a click on node n; a move takes 0.4 s and a rest.
inline std::string node(int n) { return "tap level/puzz62/i" + std::to_string(n) + "\n"; }
inline std::string tokensByPlay() {
  std::string s;
  if (auto moves = puzzles::TokenSlide::solve(levels::Vgamecontainer20::tokenTables()))
    for (auto [from, to] : *moves) s += node(from) + node(to) + "wait 520\n";
  return s;
}

}  // namespace level20_test
