#pragma once
// Level 28 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level28.
// The boards' recorded solutions are spelt here, beside the shared moves.
#include <string>
#include <utility>
#include <vector>

#include "levels/level28/vgamecontainer28.h"
#include "tests/support/level_art.h"
#include "tests/support/scene_walk.h"

namespace level28_test {

using namespace testing_support::level_moves;
using Fields = std::vector<std::pair<const char*, std::int64_t>>;

class Level28 : public testing_support::LevelHostFixture<levels::Vgamecontainer28> {
 protected:
  Level28() : LevelHostFixture(testing_support::levelLibrary(28), 28) {}

  // The app started again on a saved game standing at `label`, continued
  // by a press on Continue with the clock left alone: what the level does
  // in its first moments there.
  void continueAt(const std::string& label, const std::vector<std::pair<const char*, std::int64_t>>& fields) {
    leave();
    platform::Object o = testing_support::savedProgress({}, label.c_str(), {});
    o["saved"] = platform::Value(std::string("saved"));
    for (const auto& [k, v] : fields) o[k] = platform::Value(v);
    writeSave(std::move(o));
    enter();
    touch("btnContinue", platform::EventType::Press);
  }
  // The token slide solved by play, its winning move handled at once so
  // that the return to zoom view 40 is still pending.
  void winTokensNow();
  // Frames of the ring rotation's twenty tiles, by tile (entry 0 unused).
  std::vector<int> tiles() const {
    std::vector<int> v{0};
    for (int k = 1; k <= 20; ++k) v.push_back(frameOf("puzz61/i" + std::to_string(k)));
    return v;
  }
};

// The ring rotation's fewest turns from its start, by ring button.
inline const std::vector<int> kRingTurns = {4, 4, 4, 5, 4, 5, 2, 1, 5, 5, 2, 2, 2, 1, 1, 1, 4, 2, 1, 4, 1, 4};

// The token slide: a click on node n.
inline std::string node(int n) { return "tap level/puzz62/i" + std::to_string(n) + "\n"; }
inline std::vector<std::pair<int, int>> tokenMoves() {
  return puzzles::TokenSlide::solve(levels::Vgamecontainer28::tokenTables()).value_or(std::vector<std::pair<int, int>>{});
}
// All moves but the last, by play.
inline std::string tokensButTheLast() {
  const auto moves = tokenMoves();
  std::string s;
  for (size_t j = 0; j + 1 < moves.size(); ++j) s += node(moves[j].first) + node(moves[j].second);
  return s;
}

inline void Level28::winTokensNow() {
  const auto moves = tokenMoves();
  ASSERT_FALSE(moves.empty());
  play(tokensButTheLast());
  tapNow("puzz62/i" + std::to_string(moves.back().first));
  tapNow("puzz62/i" + std::to_string(moves.back().second));
  waitUntil([&] { return field("puzzle62") == 1; });
  ASSERT_EQ(gameMc.currentLabel(), "zoom62");
}

// Progress at the two windows' doors: every piece placed.
inline const Fields kAtRings = {{"puzzle15", 1}, {"i4_hit", 1}, {"i13_hit", 1}, {"i7_hit", 1}, {"i15_hit", 1}};
inline const Fields kAtTokens = {{"puzzle40", 1}, {"i35_hit", 1}, {"i31_hit", 1}, {"i34_hit", 1}, {"i32_hit", 1}};

}  // namespace level28_test
