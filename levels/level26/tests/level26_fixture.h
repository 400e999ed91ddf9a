#pragma once
// Level 26 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level26.
// The boards' moves are spelt here, beside the shared moves.
#include <string>
#include <utility>
#include <vector>

#include "levels/level26/vgamecontainer26.h"
#include "tests/support/level_art.h"
#include "tests/support/scene_walk.h"

namespace level26_test {

using namespace testing_support::level_moves;
using Fields = std::vector<std::pair<const char*, std::int64_t>>;

class Level26 : public testing_support::LevelHostFixture<levels::Vgamecontainer26> {
 protected:
  Level26() : LevelHostFixture(testing_support::levelLibrary(26), 26) {}
};

// A click on node n of board w (61 or 62).
inline std::string node(int w, int n) {
  return "tap level/puzz" + std::to_string(w) + "/i" + std::to_string(n) + "\n";
}
// A move takes 0.4 s, then a rest of 0.1 s before the next click counts.
inline std::string slide(int w, int from, int to) { return node(w, from) + node(w, to) + "wait 520\n"; }

inline puzzles::TokenSlideTables boardTables(int w) {
  return w == 61 ? levels::Vgamecontainer26::gridTables() : levels::Vgamecontainer26::rowTables();
}
// A short way through board w from its start; both boards are far too
// large for the fewest-moves search.
inline std::vector<std::pair<int, int>> shortMoves(int w) {
  static std::vector<std::pair<int, int>> found[2];
  auto& moves = found[w == 61 ? 0 : 1];
  if (moves.empty())
    if (auto m = puzzles::TokenSlide::solveShort(boardTables(w))) moves = *m;
  return moves;
}
inline std::string tokensByPlay(int w) {
  std::string s;
  for (auto [from, to] : shortMoves(w)) s += slide(w, from, to);
  return s;
}

}  // namespace level26_test
