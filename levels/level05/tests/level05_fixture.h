#pragma once
// Level 5 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level05.
// Its moves are spelled as runner lines by tests/support/level_moves.h.
#include <string>
#include <vector>

#include "levels/level05/vgamecontainer5.h"
#include "platform/display/stage.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level05_test {

using namespace testing_support::level_moves;

class Level5 : public testing_support::LevelHostFixture<levels::Vgamecontainer5> {
 protected:
  Level5() : LevelHostFixture(testing_support::levelLibrary(5), 5) {}
  explicit Level5(std::shared_ptr<platform::SymbolLibrary> levelArt) : LevelHostFixture(std::move(levelArt), 5) {}

  // A drag from one part to another, through the real input queue but
  // with only a frame of the clock between its steps.
  void dragNow(const std::string& from, const std::string& to) {
    using K = platform::Stage::PointerKind;
    const platform::Point a = runner.resolve(from).centreOnStage(), b = runner.resolve(to).centreOnStage();
    for (auto [kind, at] : {std::pair{K::Down, a}, std::pair{K::Move, b}, std::pair{K::Up, b}}) {
      p.display().post(kind, at);
      p.frames().step();
    }
  }
};

// The buttons of a sequence view pressed in this order.
inline std::string presses(int view, const std::vector<int>& order) {
  std::string s;
  for (int b : order) s += "tap level/zm" + std::to_string(view) + "_mc/q" + std::to_string(b) + "\n";
  return s;
}
// Taps on the nodes of the gap slide (the ring rotation's: ringTurns).
inline std::string gapMoves(const std::vector<int>& nodes) {
  std::string s;
  for (int n : nodes) s += "tap level/puzz61/i" + std::to_string(n) + "\n";
  return s;
}

}  // namespace level05_test
