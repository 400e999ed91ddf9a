#pragma once
// Level 12 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from
// assets/level12. Its moves are spelt by tests/support/level_moves.h and the
// helpers here: the two boards by play.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "levels/level12/vgamecontainer12.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level12_test {

using namespace testing_support::level_moves;
using testing_support::savedProgress;

// Progress fields by name, as a save holds them (the fixture's resume()).
using Fields = std::map<std::string, std::int64_t>;

class Level12 : public testing_support::LevelHostFixture<levels::Vgamecontainer12> {
 protected:
  Level12() : LevelHostFixture(testing_support::levelLibrary(12), 12) {}
  explicit Level12(std::shared_ptr<platform::SymbolLibrary> levelArt) : LevelHostFixture(std::move(levelArt), 12) {}

  // Board frames set by hand, as a position reached by play would show them.
  void lay(const std::string& board, const std::vector<int>& frames) {
    for (size_t n = 1; n < frames.size(); ++n) gameMc.find(board + "/i" + std::to_string(n)).gotoAndStop(frames[n]);
  }
};

// A move of the token slide (token cell, then empty cell) or a swap of the
// adjacent swap (first tile, then second): two taps on the board.
inline std::string taps(int board, const std::vector<std::pair<int, int>>& pairs) {
  std::string s;
  const std::string b = "tap level/puzz" + std::to_string(board) + "/i";
  for (auto [a, c] : pairs) s += b + std::to_string(a) + "\n" + b + std::to_string(c) + "\n";
  return s;
}

// The adjacent swap's shortest way, found once by a search of every board
// (twelve swaps: no board is nearer the goal).
inline const std::vector<std::pair<int, int>> kShortestSwaps = {
    {1, 4}, {2, 3}, {2, 6}, {3, 7}, {4, 8}, {1, 4}, {7, 10}, {6, 7}, {2, 6}, {8, 9}, {4, 8}, {1, 4}};

// The token slide's fewest moves (token cell, empty cell), found once by
// its solver, whose search takes minutes and gigabytes on this board.
inline const std::vector<std::pair<int, int>> kFewestMoves = {
    {19, 18}, {20, 19}, {13, 20}, {10, 13}, {9, 10},  {8, 9},   {11, 8},  {12, 11}, {13, 12}, {10, 13}, {9, 10},
    {8, 9},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {10, 7},  {9, 10},  {11, 8},  {8, 9},   {1, 8},   {2, 1},
    {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {10, 7},  {13, 10}, {12, 13}, {14, 11}, {11, 12}, {8, 11},
    {1, 8},   {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {10, 7},  {13, 10}, {20, 13}, {19, 20},
    {18, 19}, {11, 14}, {12, 11}, {13, 12}, {20, 13}, {19, 20}, {17, 18}, {18, 19}, {16, 17}, {15, 16}, {14, 15},
    {11, 14}, {12, 11}, {13, 12}, {20, 13}, {19, 20}, {17, 18}, {18, 19}, {16, 17}, {17, 18}, {15, 16}, {16, 17},
    {14, 15}, {15, 16}, {11, 14}, {14, 15}, {8, 11},  {11, 14}, {9, 8},   {8, 11},  {1, 8},   {2, 1},   {3, 2},
    {4, 3},   {5, 4},   {6, 5},   {7, 6},   {10, 7},  {13, 10}, {20, 13}, {19, 20}, {18, 19}, {17, 18}, {16, 17},
    {15, 16}, {14, 15}, {11, 14}, {12, 11}};

}  // namespace level12_test
