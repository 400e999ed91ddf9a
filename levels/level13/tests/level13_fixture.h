#pragma once
// Level 13 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from
// assets/level13. Its moves are spelled as runner lines by level_moves.h and
// the helpers here: sequence presses and the two boards' actions.
#include <memory>
#include <string>
#include <vector>

#include "levels/level13/vgamecontainer13.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level13_test {

using namespace testing_support::level_moves;
using testing_support::savedProgress;

class Level13 : public testing_support::LevelHostFixture<levels::Vgamecontainer13> {
 protected:
  Level13() : LevelHostFixture(testing_support::levelLibrary(13), 13) {}
  explicit Level13(std::shared_ptr<platform::SymbolLibrary> levelArt) : LevelHostFixture(std::move(levelArt), 13) {}
};

// The buttons of a sequence view pressed in turn.
inline std::string press(int view, const std::vector<int>& buttons) {
  std::string s;
  for (int b : buttons) s += "tap level/zm" + std::to_string(view) + "_mc/q" + std::to_string(b) + "\n";
  return s;
}
// A tap on a cell of the gap slide.
inline std::string slide(int cell) { return "tap level/puzz61/n" + std::to_string(cell) + "\n"; }
// A hub sort action: 0 turns the hub, n a click on cell n (n13.. in the hub).
inline std::string hubAction(int a) {
  if (a == 0) return "tap level/puzz62/cir/ball\n";
  return std::string("tap level/puzz62/") + (a >= 13 ? "cir/" : "") + "n" + std::to_string(a) + "\n";
}

// Both boards by play, their shortest ways from the start (the hub facing
// the arm its art faces).
inline std::string gapSlideByPlay() {
  std::string s;
  if (auto clicks = puzzles::GapSlide::solve(levels::Vgamecontainer13::gapSlideTables()))
    for (int c : *clicks) s += slide(c);
  return s;
}
inline std::string hubSortByPlay(int arm = 1) {
  std::string s;
  if (auto actions = puzzles::RotatingHubSort::solve(levels::Vgamecontainer13::hubSortTables(), arm))
    for (int a : *actions) s += hubAction(a);
  return s;
}

}  // namespace level13_test
