#pragma once
// Level 14 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level14.
// Its moves are spelt by tests/support/level_moves.h and the boards' moves
// here.
#include <string>
#include <utility>
#include <vector>

#include "levels/level14/vgamecontainer14.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level14_test {

using namespace testing_support::level_moves;
using testing_support::savedProgress;

class Level14 : public testing_support::LevelHostFixture<levels::Vgamecontainer14> {
 protected:
  Level14() : LevelHostFixture(testing_support::levelLibrary(14), 14) {}
};

// The token slide: a click on node n.
inline std::string node(int n) { return "tap level/puzz61/i" + std::to_string(n) + "\n"; }
inline std::string slide(int from, int to) { return node(from) + node(to); }
inline std::string tokensByPlay() {
  std::string s;
  if (auto moves = puzzles::TokenSlide::solve(levels::Vgamecontainer14::tokenTables()))
    for (auto [from, to] : *moves) s += slide(from, to);
  return s;
}

// The path swap: a click on piece k; a pair picked in turn travels 1.4 s.
inline std::string piece(int k) { return "tap level/puzz62/a" + std::to_string(k) + "\n"; }
inline std::string pathSwapsByPlay() {
  std::string s;
  for (auto [a, b] : puzzles::FreeSwap::fewest(levels::Vgamecontainer14::pathSwapTables()))
    s += piece(a) + piece(b) + "wait 1400\n";
  return s;
}

}  // namespace level14_test
