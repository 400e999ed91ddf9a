#pragma once
// Level 19 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level19.
// The boards' moves are spelt here, beside the shared moves.
#include <string>
#include <utility>
#include <vector>

#include "levels/level19/vgamecontainer19.h"
#include "tests/support/level_art.h"
#include "tests/support/scene_walk.h"

namespace level19_test {

using namespace testing_support::level_moves;
using Fields = std::vector<std::pair<const char*, std::int64_t>>;

class Level19 : public testing_support::LevelHostFixture<levels::Vgamecontainer19> {
 protected:
  Level19() : LevelHostFixture(testing_support::levelLibrary(19), 19) {}
};

// The linked dials by their solver's presses, button 1 first.
inline std::string dialsByPlay() {
  std::string s;
  const std::vector<int> presses = puzzles::LinkedDials::solve(levels::Vgamecontainer19::dialTables());
  for (size_t b = 1; b < presses.size(); ++b)
    if (presses[b] > 0) s += "tap level/puzz61/n" + std::to_string(b) + " x" + std::to_string(presses[b]) + "\n";
  return s;
}
// Each silhouette dragged onto its own outline, in this order.
inline std::string silhouettesByPlay(const std::vector<int>& order = {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
  std::string s;
  for (int k : order) s += "drag level/puzz62/i" + std::to_string(k) + " level/puzz62/h" + std::to_string(k) + "\n";
  return s;
}

}  // namespace level19_test
