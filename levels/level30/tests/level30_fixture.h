#pragma once
// Level 30 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level30.
// Its moves are spelt by tests/support/level_moves.h, the boards' moves and
// the road through the level here.
#include <string>
#include <utility>
#include <vector>

#include "levels/level30/vgamecontainer30.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level30_test {

using namespace testing_support::level_moves;
using testing_support::savedProgress;
using V30 = levels::Vgamecontainer30;

class Level30 : public testing_support::LevelHostFixture<V30> {
 protected:
  Level30() : LevelHostFixture(testing_support::levelLibrary(30), 30) {}
  std::string label() const { return gameMc.currentLabel(); }
};

inline std::vector<int> answer(int view) { return V30::tables().locks.at(view).answers; }
inline std::vector<int> order(int view) { return V30::tables().sequences.at(view).order; }
inline std::string lock(int view) { return openLock(view, answer(view)); }
inline std::string presses(int view) { return pressAll(view, order(view)); }

// The token slide by play: 118 moves, found by a search that takes each
// arm as a stack of four and the hub as the only way between them (27
// tokens carried from arm to arm). The mechanic's own search does not end
// on this board: seventeen nodes of five frames are too many boards.
inline const std::vector<std::pair<int, int>>& tokenMoves() {
  static const std::vector<std::pair<int, int>> moves = {
    {9, 14}, {14, 17}, {17, 13}, {8, 9}, {9, 14}, {14, 17}, {17, 15}, {6, 16}, {16, 17}, {17, 14}, {14, 9}, {9,
    8}, {5, 6}, {6, 16}, {16, 17}, {17, 14}, {14, 9}, {4, 5}, {5, 6}, {6, 16}, {16, 17}, {17, 14}, {15, 17},
    {17, 16}, {16, 6}, {6, 5}, {5, 4}, {13, 17}, {17, 16}, {16, 6}, {6, 5}, {12, 15}, {15, 17}, {17, 16}, {16,
    6}, {11, 12}, {12, 15}, {15, 17}, {17, 16}, {3, 13}, {13, 17}, {17, 15}, {15, 12}, {12, 11}, {2, 3}, {3,
    13}, {13, 17}, {17, 15}, {15, 12}, {1, 2}, {2, 3}, {3, 13}, {13, 17}, {17, 15}, {14, 17}, {17, 13}, {13,
    3}, {3, 2}, {2, 1}, {9, 14}, {14, 17}, {17, 13}, {13, 3}, {3, 2}, {8, 9}, {9, 14}, {14, 17}, {17, 13}, {13,
    3}, {7, 8}, {8, 9}, {9, 14}, {14, 17}, {17, 13}, {16, 17}, {17, 14}, {14, 9}, {9, 8}, {8, 7}, {6, 16}, {16,
    17}, {17, 14}, {14, 9}, {9, 8}, {13, 17}, {17, 16}, {16, 6}, {15, 17}, {17, 13}, {12, 15}, {15, 17}, {17,
    14}, {14, 9}, {11, 12}, {12, 15}, {15, 17}, {17, 14}, {10, 11}, {11, 12}, {12, 15}, {15, 17}, {17, 16},
    {14, 17}, {17, 15}, {15, 12}, {12, 11}, {11, 10}, {9, 14}, {14, 17}, {17, 15}, {15, 12}, {12, 11}, {16,
    17}, {17, 14}, {14, 9}, {13, 17}, {17, 15}, {15, 12}};
  return moves;
}
// Each move and its rest waited out.
inline std::string tokensByPlay(size_t count = tokenMoves().size()) {
  std::string s;
  for (size_t i = 0; i < count; ++i) {
    auto [from, to] = tokenMoves()[i];
    s += "tap level/puzz61/i" + std::to_string(from) + "\ntap level/puzz61/i" + std::to_string(to) + "\nwait 520\n";
  }
  return s;
}
// The arrow move in its fewest steps: the token pressed, then its arrow.
inline std::string arrowsByPlay() {
  std::string s;
  if (auto steps = puzzles::ArrowMove::solve(V30::arrowTables()))
    for (const auto& st : *steps)
      s += "tap level/puzz62/n" + std::to_string(st.cell) + "\ntap level/puzz62/s" + std::to_string(st.arrow) + "\n";
  return s;
}

// From the first scene to the token slide's window: the Stars, the first
// Symbols and their clue windows.
inline std::string firstHalf() {
  return zoom(4) + pick(3) + back + zoom(6) + pick(5) + back + zoom(17) + pick(16) + back +
         zoom(2) + "tap level/zm2_mc/hit\n" + fieldIs("puzzle41", 1) + back +
         window(3, "tap level/in1_mc\n") + fieldIs("puzzle48", 1) + window(16) + fieldIs("puzzle57", 1) +
         zoom(18) + lock(18) + take(18, 17) + take(18, 18) + back +
         scene(2) + zoom(1) + pick(1) + back + zoom(3) + lock(3) + take(3, 2) + back +
         zoom(7) + drop(5, "zm7_mc") + take(7, 6) + back + zoom(14) + pick(13) + back +
         window(13, "tap level/in4_mc\n") + fieldIs("puzzle51", 1) +
         zoom(19) + drop(17, "zm19_mc") + take(19, 19) + back + window(19) + fieldIs("puzzle52", 1) +
         zoom(33) + pick(33) + back + window(33, "tap level/in8_mc\n") + fieldIs("puzzle56", 1) +
         scene(3) + zoom(5) + lock(5) + take(5, 4) + back + zoom(15) + lock(15) + take(15, 14) + back +
         zoom(20) + presses(20) + take(20, 21) + take(20, 20) + back + zoom(21) + drop(20, "zm21_mc") + back +
         zoom(24) + pick(24) + back +
         scene(4) + zoom(8) + drops(8, {1, 2, 4, 6}) + take(8, 7) + back + zoom(12) + pick(11) + back +
         zoom(22) + lock(22) + take(22, 22) + back +
         scene(3) + zoom(9) + drop(7, "zm9_mc") + take(9, 8) + back + window(8, "tap level/in2_mc\n") +
         zoom(10) + presses(10) + take(10, 9) + back + window(9, "tap level/in3_mc\n") +
         scene(2) + zoom(11) + presses(11) + take(11, 10) + back + zoom(13) + drop(11, "zm13_mc") + take(13, 12) +
         back + scene(1) + zoom(16) + drops(16, {10, 12, 14}) + take(16, 15) + back +
         zoom(34) + lock(34) + take(34, 34) + take(34, 35) + back +
         scene(3) + zoom(23) + drops(23, {15, 18, 21, 22}) + fieldIs("puzzle23", 1) + labelIs("zoom61");
}

// From the token slide to the congratulation screen.
inline std::string secondHalf() {
  return tokensByPlay() + fieldIs("puzzle61", 1) + "wait 600\n" + labelIs("zoom23") + fieldIs("puzzle47", 1) +
         take(23, 23) + back +
         window(23, "tap level/in9_mc\n" + drop(24, "in9_mc") + "tap level/in9_mc/obj37\n") +
         fieldIs("puzzle37", 1) + "expect hidden inv/23\n" +
         scene(4) + zoom(26) + drop(37, "zm26_mc") + back + scene(2) + zoom(27) + lock(27) + take(27, 25) + back +
         scene(1) + zoom(28) + drop(25, "zm28_mc") + take(28, 26) + back + window(26, "tap level/in6_mc\n") +
         scene(4) + zoom(29) + lock(29) + take(29, 27) + back +
         scene(1) + zoom(30) + drop(27, "zm30_mc") + take(30, 28) + back + window(28) + fieldIs("puzzle54", 1) +
         scene(2) + zoom(31) + presses(31) + take(31, 29) + take(31, 30) + back +
         zoom(32) + drops(32, {29, 30}) + take(32, 31) + take(32, 32) + back +
         scene(1) + zoom(35) + drops(35, {31, 32, 34, 35}) + labelIs("zoom62") + arrowsByPlay() +
         fieldIs("puzzle62", 1) + "wait 500\n" + labelIs("zoom35") + fieldIs("puzzle45", 1) + take(35, 36) + back +
         scene(4) + zoom(36) + drop(36, "zm36_mc") + "wait 1100\n" + labelIs("cong");
}

}  // namespace level30_test
