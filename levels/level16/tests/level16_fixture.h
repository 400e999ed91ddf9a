#pragma once
// Level 16 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level16.
// Its own script helper adds the adjacent swap's taps to the shared moves.
#include <string>
#include <utility>
#include <vector>

#include "levels/level16/vgamecontainer16.h"
#include "tests/support/level_art.h"
#include "tests/support/scene_walk.h"

namespace level16_test {

using Fields = std::vector<std::pair<const char*, std::int64_t>>;

class Level16 : public testing_support::LevelHostFixture<levels::Vgamecontainer16> {
 protected:
  Level16() : LevelHostFixture(testing_support::levelLibrary(16), 16) {}
};

using namespace testing_support::level_moves;

// Swaps as taps on the two tiles of each.
inline std::string swapTaps(const std::vector<std::pair<int, int>>& swaps) {
  std::string s;
  for (auto [a, b] : swaps) s += "tap level/puzz61/i" + std::to_string(a) + "\ntap level/puzz61/i" + std::to_string(b) + "\n";
  return s;
}

}  // namespace level16_test
