#pragma once
// Level 29 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level29.
// The boards' moves are spelt here, beside the shared moves.
#include <string>
#include <utility>
#include <vector>

#include "levels/level29/vgamecontainer29.h"
#include "tests/support/level_art.h"
#include "tests/support/scene_walk.h"

namespace level29_test {

using namespace testing_support::level_moves;
using Fields = std::vector<std::pair<const char*, std::int64_t>>;

// A click on node n of board w; a move takes 0.4 s and a rest.
inline std::string node(int w, int n) { return "tap level/puzz" + std::to_string(w) + "/i" + std::to_string(n) + "\n"; }

// The tree's way, found once by TokenSlide::solveShort with a lead of 3
// (178 moves; its fewest are out of the search's reach); recorded because
// that search takes seconds.
inline const std::vector<std::pair<int, int>> kTreeMoves = {
    {10, 13}, {13, 14}, {9, 10}, {10, 13}, {8, 9}, {9, 10}, {7, 8}, {8, 9}, {6, 7}, {7, 8}, {9, 3}, {8, 9}, {5, 6},
    {6, 7}, {7, 8}, {2, 7}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {7, 2}, {8, 7}, {9, 8}, {6, 5}, {7, 6}, {8, 7}, {5, 1},
    {6, 5}, {7, 6}, {2, 7}, {7, 8}, {6, 7}, {5, 6}, {4, 5}, {12, 4}, {11, 12}, {8, 9}, {9, 10}, {7, 2}, {6, 7},
    {7, 8}, {8, 9}, {5, 6}, {6, 7}, {7, 8}, {4, 5}, {5, 6}, {6, 7}, {12, 4}, {4, 5}, {5, 6}, {1, 5}, {5, 4}, {4, 12},
    {12, 11}, {6, 5}, {5, 4}, {4, 12}, {7, 6}, {2, 7}, {6, 5}, {7, 6}, {5, 1}, {6, 5}, {5, 4}, {1, 5}, {5, 6}, {6, 7},
    {7, 2}, {8, 7}, {9, 8}, {3, 9}, {7, 6}, {8, 7}, {9, 8}, {6, 5}, {7, 6}, {8, 7}, {5, 1}, {6, 5}, {7, 6}, {2, 7},
    {7, 8}, {8, 9}, {9, 3}, {10, 9}, {13, 10}, {14, 13}, {9, 8}, {10, 9}, {13, 10}, {8, 7}, {9, 8}, {10, 9}, {7, 2},
    {8, 7}, {9, 8}, {3, 9}, {9, 10}, {10, 13}, {13, 14}, {8, 9}, {7, 8}, {9, 3}, {8, 9}, {9, 10}, {10, 13}, {2, 7},
    {7, 8}, {8, 9}, {9, 10}, {3, 9}, {6, 7}, {7, 8}, {5, 6}, {6, 7}, {1, 5}, {7, 2}, {5, 6}, {6, 7}, {4, 5}, {12, 4},
    {5, 1}, {4, 5}, {5, 6}, {1, 5}, {9, 3}, {5, 4}, {4, 12}, {8, 9}, {7, 8}, {2, 7}, {6, 5}, {7, 6}, {8, 7}, {5, 4},
    {6, 5}, {5, 1}, {9, 8}, {4, 5}, {7, 2}, {8, 7}, {7, 6}, {2, 7}, {7, 8}, {8, 9}, {6, 7}, {7, 8}, {5, 6}, {6, 7},
    {7, 2}, {8, 7}, {9, 8}, {3, 9}, {7, 6}, {6, 5}, {8, 7}, {5, 4}, {9, 8}, {7, 6}, {8, 7}, {6, 5}, {7, 6}, {2, 7},
    {7, 8}, {8, 9}, {6, 7}, {9, 3}, {5, 6}, {7, 8}, {6, 7}, {7, 2}, {8, 7}, {7, 6}, {2, 7}, {6, 5}, {7, 8}, {8, 9},
};

// The moves that solve board w: the fewest for the two kinds, the recorded
// way for the tree.
inline std::vector<std::pair<int, int>> solution(int w) {
  if (w == 62) return kTreeMoves;
  auto moves = puzzles::TokenSlide::solve(levels::Vgamecontainer29::kindsTables());
  return moves ? *moves : std::vector<std::pair<int, int>>{};
}
// Board w solved by play, each move to its end; `butLast` leaves the last
// move out.
inline std::string byPlay(int w, bool butLast = false) {
  const auto moves = solution(w);
  std::string s;
  for (size_t j = 0; j + (butLast ? 1 : 0) < moves.size(); ++j)
    s += node(w, moves[j].first) + node(w, moves[j].second) + "wait 520\n";
  return s;
}

class Level29 : public testing_support::LevelHostFixture<levels::Vgamecontainer29> {
 protected:
  Level29() : LevelHostFixture(testing_support::levelLibrary(29), 29) {}
  // Board w solved by play, the last move handled at once so that the
  // win's return is still pending.
  void playToWin(int w) {
    const std::string board = "puzz" + std::to_string(w) + "/i", label = "zoom" + std::to_string(w);
    play(byPlay(w, true));
    const auto last = solution(w).back();
    tapNow(board + std::to_string(last.first));
    tapNow(board + std::to_string(last.second));
    waitUntil([&] { return field("puzzle" + std::to_string(w)) == 1; });
    ASSERT_EQ(gameMc.currentLabel(), label);
  }
};

// Fields of a game that stands at each board's entry, every piece placed.
inline const Fields kAtKinds = {{"puzzle16", 1}, {"i5_hit", 1}, {"i9_hit", 1}, {"i10_hit", 1}, {"i14_hit", 1}};
inline const Fields kAtTree = {{"puzzle34", 1}, {"i26_hit", 1}, {"i27_hit", 1}, {"i28_hit", 1}, {"i30_hit", 1}};

}  // namespace level29_test
