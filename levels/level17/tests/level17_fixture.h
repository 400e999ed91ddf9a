#pragma once
// Level 17 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level17.
// Its moves as runner lines are tests/support/level_moves.h; its boards'
// moves are below.
#include <string>
#include <vector>

#include "levels/level17/vgamecontainer17.h"
#include "platform/display/stage.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level17_test {

using namespace testing_support::level_moves;

class Level17 : public testing_support::LevelHostFixture<levels::Vgamecontainer17> {
 protected:
  Level17() : LevelHostFixture(testing_support::levelLibrary(17), 17) {}

  // A drag of an item onto a part through the real input queue, with only a
  // frame of the clock between its steps.
  void dragNow(int item, const std::string& to) {
    using K = platform::Stage::PointerKind;
    const platform::Point a = runner.resolve("inv/" + std::to_string(item)).centreOnStage();
    const platform::Point b = runner.resolve("level/" + to).centreOnStage();
    for (auto [kind, at] : {std::pair{K::Down, a}, std::pair{K::Move, b}, std::pair{K::Up, b}}) {
      p.display().post(kind, at);
      p.frames().step();
    }
  }
};

// An item lying directly in the view.
inline std::string takeHere(int item) { return "tap level/obj" + std::to_string(item) + "\n"; }
// Moves of mini-game 62: the piece's cell, then the direction.
inline std::string walks(const std::vector<puzzles::PathMove>& moves) {
  std::string s;
  for (const auto& m : moves)
    s += "tap level/puzz62/q" + std::to_string(m.cell) + "\ntap level/puzz62/h" + std::to_string(m.dir) + "\n";
  return s;
}

}  // namespace level17_test
