#pragma once
// Level 9 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level09.
// Its moves are spelt by tests/support/level_moves.h; the boards' by play
// here.
#include <string>
#include <utility>
#include <vector>

#include "levels/level09/vgamecontainer9.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level09_test {

using namespace testing_support::level_moves;
using levels::Vgamecontainer9;

class Level9 : public testing_support::LevelHostFixture<levels::Vgamecontainer9> {
 protected:
  Level9() : LevelHostFixture(testing_support::levelLibrary(9), 9) {}

  // The app started again on a save holding these flags and items (slot 1
  // first), continued from its title at `label`.
  void resume(std::initializer_list<std::pair<const char*, std::int64_t>> fields, const char* label,
              const std::vector<int>& items = {}) {
    LevelHostFixture::resume(testing_support::savedProgress(fields, label, items));
  }
  // The twin rings' presses, found by the solver on the board the art lays
  // out (read from the window now shown).
  std::vector<int> ringPresses() {
    auto layout = puzzles::TwinRings::layoutOf(gameMc.find("puzz61"), Vgamecontainer9::ringTables());
    EXPECT_TRUE(layout);
    if (!layout) return {};
    auto presses = puzzles::TwinRings::solve(Vgamecontainer9::ringTables(), *layout);
    EXPECT_TRUE(presses);
    return presses ? *presses : std::vector<int>{};
  }
};

inline std::string ringsByPlay(const std::vector<int>& presses) {
  std::string s;
  for (int n : presses) s += "tap level/puzz61/n" + std::to_string(n) + "\n";
  return s;
}

inline std::string tokensByPlay() {
  std::string s;
  auto moves = puzzles::TokenSlide::solve(Vgamecontainer9::tokenTables());
  EXPECT_TRUE(moves);
  if (moves)
    for (auto [from, to] : *moves)
      s += "tap level/puzz62/i" + std::to_string(from) + "\ntap level/puzz62/i" + std::to_string(to) + "\n";
  return s;
}

inline std::vector<int> order(int view) { return Vgamecontainer9::tables().sequences.at(view).order; }
inline std::vector<int> answer(int view) { return Vgamecontainer9::tables().locks.at(view).answers; }

}  // namespace level09_test
