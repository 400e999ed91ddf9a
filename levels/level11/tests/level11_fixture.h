#pragma once
// Level 11 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level11.
// Script helpers spell the level's moves as runner lines; the boards' ways
// to their goals come from their mechanics' solvers, the path connect's
// measured on the board the art lays out.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "levels/level11/vgamecontainer11.h"
#include "tests/support/level_art.h"
#include "tests/support/level_host.h"
#include "tests/support/level_moves.h"

namespace level11_test {

using namespace testing_support::level_moves;
using levels::Vgamecontainer11;
using Fields = std::vector<std::pair<std::string, std::int64_t>>;

class Level11 : public testing_support::LevelHostFixture<Vgamecontainer11> {
 protected:
  Level11() : LevelHostFixture(testing_support::levelLibrary(11), 11) {}

  // The app started again on saved progress standing at `label`, holding
  // these items (slot 1 first), and continued from the title.
  void resumeAt(const std::string& label, const Fields& fields = {}, const std::vector<int>& items = {}) {
    std::map<std::string, std::int64_t> f(fields.begin(), fields.end());
    resume(label, f, items);
  }
  // The frame a clip stands on and its last frame.
  // What the path connect's board touches, measured on a fresh copy of it.
  puzzles::PathContacts pathContacts() {
    platform::Part board = p.display().root().addChild(art->instantiate("puzz61"));
    auto c = puzzles::PathConnect::measure(board, Vgamecontainer11::pathConnectTables());
    board.removeFromParent();
    return c;
  }
  // The board's tile frames, tile 1 first (entry 0 unused).
  std::vector<int> tileFrames() {
    std::vector<int> f{0};
    for (int k = 1; k <= 9; ++k) f.push_back(gameMc.find("puzz61/i" + std::to_string(k)).currentFrame());
    return f;
  }
  // The lamps' frames, lamp 1 first.
  std::vector<int> lampFrames() {
    std::vector<int> f;
    for (int l = 1; l <= 6; ++l) f.push_back(gameMc.find("puzz61/n" + std::to_string(l)).currentFrame());
    return f;
  }
};

// The fewest exchanges that light every lamp from the start, found by the
// solver on the measured board (the play-throughs tap them too).
inline const std::vector<std::pair<int, int>> kPathSwaps = {{1, 4}, {2, 5}, {1, 2}, {5, 8}, {4, 5}, {6, 9}};

// The ring rotation's presses that solve it from the start.
inline const std::vector<int> kRingPresses = {4, 5, 6, 6, 7, 11, 4, 7, 1, 7, 1, 12, 5, 12, 5, 10, 9, 6, 3, 2, 2, 2, 1};

inline std::string exchanges(const std::vector<std::pair<int, int>>& pairs) {
  std::string s;
  for (auto [a, b] : pairs)
    s += "tap level/puzz61/i" + std::to_string(a) + "\ntap level/puzz61/i" + std::to_string(b) + "\n";
  return s;
}
inline std::string ringPresses(const std::vector<int>& buttons) {
  std::string s;
  for (int b : buttons) s += "tap level/puzz62/n" + std::to_string(b) + "\n";
  return s;
}
inline std::vector<int> order(int view) { return Vgamecontainer11::tables().sequences.at(view).order; }
}  // namespace level11_test
