#pragma once
// Level 25 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level25.
// The boards' moves are spelt here, beside the shared moves.
#include <string>
#include <utility>
#include <vector>

#include "levels/level25/vgamecontainer25.h"
#include "tests/support/level_art.h"
#include "tests/support/scene_walk.h"

namespace level25_test {

using namespace testing_support::level_moves;
using Fields = std::vector<std::pair<const char*, std::int64_t>>;

class Level25 : public testing_support::LevelHostFixture<levels::Vgamecontainer25> {
 protected:
  Level25() : LevelHostFixture(testing_support::levelLibrary(25), 25) {}
};

// A click on node n of board w; a move takes 0.4 s and 0.1 s of rest.
inline std::string node(int w, int n) {
  return "tap level/puzz" + std::to_string(w) + "/i" + std::to_string(n) + "\n";
}
inline std::string byPlay(int w, const puzzles::TokenSlideTables& t) {
  std::string s;
  if (auto moves = puzzles::TokenSlide::solve(t))
    for (auto [from, to] : *moves) s += node(w, from) + node(w, to) + "wait 520\n";
  return s;
}
inline std::string ringsByPlay() { return byPlay(61, levels::Vgamecontainer25::ringTables()); }
inline std::string sidesByPlay() { return byPlay(62, levels::Vgamecontainer25::sideTables()); }

}  // namespace level25_test
