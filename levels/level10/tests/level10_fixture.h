#pragma once
// Level 10 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level10.
// Its moves are spelt by tests/support/level_moves.h and the boards' moves
// here.
#include <string>
#include <utility>
#include <vector>

#include "levels/level10/vgamecontainer10.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level10_test {

using namespace testing_support::level_moves;
using testing_support::savedProgress;

class Level10 : public testing_support::LevelHostFixture<levels::Vgamecontainer10> {
 protected:
  Level10() : LevelHostFixture(testing_support::levelLibrary(10), 10) {}
};

// The token slide's fewest moves, searched once per test binary: the search
// takes seconds.
inline const std::vector<std::pair<int, int>>& tokenMoves() {
  static const std::vector<std::pair<int, int>> moves = [] {
    auto m = puzzles::TokenSlide::solve(levels::Vgamecontainer10::tokenTables());
    EXPECT_TRUE(m);
    return m ? *m : std::vector<std::pair<int, int>>{};
  }();
  return moves;
}

inline std::string cell(int n) { return "tap level/puzz61/i" + std::to_string(n) + "\n"; }
inline std::string slide(int from, int to) { return cell(from) + cell(to); }
inline std::string tokensByPlay() {
  std::string s;
  for (auto [from, to] : tokenMoves()) s += slide(from, to);
  return s;
}

inline std::string tile(const std::string& name) { return "tap level/puzz62/" + name + "\n"; }
// Every pair picked in turn, each test waited out by the runner.
inline std::string pairsByPlay() {
  std::string s;
  for (const auto& set : puzzles::SetMatch::solve(levels::Vgamecontainer10::matchTables()))
    for (const std::string& t : set) s += tile(t);
  return s;
}

}  // namespace level10_test
