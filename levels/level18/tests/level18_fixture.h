#pragma once
// Level 18 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from
// assets/level18. Its moves as runner lines are tests/support/level_moves.h.
#include <string>
#include <utility>
#include <vector>

#include "levels/level18/vgamecontainer18.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level18_test {

class Level18 : public testing_support::LevelHostFixture<levels::Vgamecontainer18> {
 protected:
  Level18() : LevelHostFixture(testing_support::levelLibrary(18), 18) {}

  using LevelHostFixture::resume;
  // The app started again on a save with this progress, standing at
  // `label` with these items held (slot 1 first), and Continue.
  void resume(std::initializer_list<std::pair<const char*, std::int64_t>> fields, const char* label,
              std::vector<int> items = {}) {
    resume(testing_support::savedProgress(fields, label, std::move(items)));
  }
};

using namespace testing_support::level_moves;

// The free swap's tiles by their number in its tables (1..8 the "i" ring,
// 9..16 the "n" ring).
inline std::string tile(int k) { return "level/puzz61/" + levels::Vgamecontainer18::freeSwapTables().tileName(k); }
inline std::string exchanges(const std::vector<std::pair<int, int>>& pairs) {
  std::string s;
  for (auto [a, b] : pairs) s += "tap " + tile(a) + "\ntap " + tile(b) + "\n";
  return s;
}

}  // namespace level18_test
