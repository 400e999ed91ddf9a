#pragma once
// Level 10 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level10.
// Its moves are spelt by tests/support/level_moves.h and the boards' moves
// here.
#include <string>
#include <utility>
#include <vector>

#include "levels/level10/vgamecontainer10.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level10_test {

using namespace testing_support::level_moves;
using testing_support::savedProgress;

class Level10 : public testing_support::LevelHostFixture<levels::Vgamecontainer10> {
 protected:
  Level10() : LevelHostFixture(testing_support::levelLibrary(10), 10) {}
};

// The token slide's fewest moves (from, to): 44 in the group of thirteen
// cells, then 56 in the group of nineteen. Found once by TokenSlide::solve
// and recorded, because the search takes seconds and hundreds of megabytes
// in a sanitizer build; TheTokenSlideIsSolvedGroupByGroup searches again and
// replays them on the tables.
inline const std::vector<std::pair<int, int>> kTokenMoves = {
    {15, 12}, {20, 15}, {12, 14}, {8, 13}, {15, 12}, {13, 15}, {15, 20}, {12, 15}, {15, 13}, {14, 12},
    {12, 15}, {4, 8}, {8, 5}, {13, 8}, {15, 13}, {20, 15}, {2, 7}, {7, 11}, {11, 14}, {8, 4},
    {13, 8}, {15, 13}, {14, 12}, {12, 15}, {15, 20}, {13, 15}, {15, 12}, {12, 14}, {4, 1}, {8, 4},
    {5, 8}, {8, 13}, {14, 11}, {11, 7}, {13, 15}, {15, 12}, {12, 14}, {3, 13}, {14, 11}, {7, 2},
    {11, 7}, {4, 8}, {13, 15}, {1, 4}, {26, 27}, {30, 26}, {32, 30}, {27, 22}, {26, 27}, {30, 26},
    {26, 33}, {34, 32}, {32, 30}, {30, 31}, {23, 28}, {16, 23}, {10, 16}, {16, 19}, {19, 26}, {26, 30},
    {30, 32}, {32, 34}, {6, 10}, {10, 16}, {16, 19}, {19, 26}, {26, 30}, {30, 32}, {33, 26}, {31, 30},
    {22, 19}, {27, 22}, {18, 27}, {19, 16}, {22, 19}, {27, 22}, {21, 18}, {18, 27}, {26, 18}, {30, 26},
    {18, 21}, {26, 18}, {16, 10}, {19, 16}, {10, 6}, {16, 10}, {23, 16}, {28, 23}, {16, 19}, {19, 26},
    {23, 16}, {26, 30}, {16, 19}, {19, 26}, {22, 19}, {27, 22}, {19, 16}, {16, 23}, {22, 19}, {19, 16},
};

inline std::string cell(int n) { return "tap level/puzz61/i" + std::to_string(n) + "\n"; }
inline std::string slide(int from, int to) { return cell(from) + cell(to); }
inline std::string tokensByPlay() {
  std::string s;
  for (auto [from, to] : kTokenMoves) s += slide(from, to);
  return s;
}

inline std::string tile(const std::string& name) { return "tap level/puzz62/" + name + "\n"; }
// Every pair picked in turn, each test waited out by the runner.
inline std::string pairsByPlay() {
  std::string s;
  for (const auto& set : puzzles::SetMatch::solve(levels::Vgamecontainer10::matchTables()))
    for (const std::string& t : set) s += tile(t);
  return s;
}

}  // namespace level10_test
