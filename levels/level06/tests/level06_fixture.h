#pragma once
// Level 6 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level06.
// Its moves are spelt as runner lines by tests/support/level_moves.h and the
// helpers below; a dial lock's button q<i> turns its dial a<i> a frame on
// as a symbol lock's tap turns its dial q<i>, so openLock() spells both.
#include <string>
#include <utility>
#include <vector>

#include "levels/level06/vgamecontainer6.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level06_test {

using namespace testing_support::level_moves;
using levels::Vgamecontainer6;

inline std::string str(int n) { return std::to_string(n); }
inline std::string mc(int view) { return "zm" + str(view) + "_mc"; }

// Moves of the totals board, a tap on the bat and one on the empty cell.
inline std::string totalsMoves(const std::vector<std::pair<int, int>>& moves) {
  std::string s;
  for (auto [from, to] : moves) s += "tap level/puzz61/i" + str(from) + "\ntap level/puzz61/i" + str(to) + "\n";
  return s;
}
// The totals board solved by play in the fewest moves.
inline std::string totalsByPlay() {
  auto moves = puzzles::TokenSlide::solve(Vgamecontainer6::totalsTables());
  EXPECT_TRUE(moves);
  return moves ? totalsMoves(*moves) : "";
}
// Each shape dragged onto its place, in the given order.
inline std::string silhouettesByPlay(const std::vector<int>& order = {1, 2, 3, 4, 5, 6, 7, 8}) {
  std::string s;
  for (int k : order) s += "drag level/puzz62/i" + str(k) + " level/puzz62/h" + str(k) + "\n";
  return s;
}

class Level6 : public testing_support::LevelHostFixture<Vgamecontainer6> {
 protected:
  Level6() : LevelHostFixture(testing_support::levelLibrary(6), 6) {}


  // Board cells set by hand, as a position reached by play would show them.
  void lay(const std::string& board, const std::vector<int>& frames) {
    for (size_t n = 1; n < frames.size(); ++n)
      gameMc.find(board + "/i" + str(static_cast<int>(n))).gotoAndStop(frames[n]);
  }
};

}  // namespace level06_test
