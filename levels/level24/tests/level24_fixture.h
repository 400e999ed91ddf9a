#pragma once
// Level 24 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level24.
// Its moves are spelt by tests/support/level_moves.h and the boards' moves
// here, with the level's whole way to its end in two halves.
#include <string>
#include <utility>
#include <vector>

#include "levels/level24/vgamecontainer24.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level24_test {

using namespace testing_support::level_moves;
using testing_support::savedProgress;

class Level24 : public testing_support::LevelHostFixture<levels::Vgamecontainer24> {
 protected:
  Level24() : LevelHostFixture(testing_support::levelLibrary(24), 24) {}
};

inline std::string tile61(int k) { return "tap level/puzz61/i" + std::to_string(k) + "\n"; }
// The adjacent swap in its fewest exchanges, each waited out by the runner.
inline std::string swapsByPlay() {
  std::string s;
  for (auto [a, b] : puzzles::FreeSwap::fewest(levels::Vgamecontainer24::adjacentSwapTables()))
    s += tile61(a) + tile61(b);
  return s;
}

// The token slide: a token, then the free node it slides to; a move takes
// 0.2 s, its settle 0.2 s and the rest after it 0.1 s.
inline std::string node62(int n) { return "tap level/puzz62/i" + std::to_string(n) + "\n"; }
inline std::string tokensByPlay() {
  std::string s;
  if (auto moves = puzzles::TokenSlide::solve(levels::Vgamecontainer24::tokenTables()))
    for (auto [from, to] : *moves) s += node62(from) + node62(to) + "wait 520\n";
  return s;
}

// Zoom views 1 to 28 and the four pieces that open the adjacent swap.
inline std::string firstHalf() {
  return zoom(1) + pick(35) + back + zoom(2) + pick(36) + back + window(35) + fieldIs("puzzlein10", 1) +
         scene(2) + zoom(3) + openLock(3, {1, 4, 6, 2, 5, 2, 3}) + "expect hidden inv/35\n" + take(3, 1) + back +
         scene(3) + zoom(4) + back + zoom(5) + pressAll(5, {2, 1, 1, 1, 2, 2}) + take(5, 2) + back +
         window(2, "tap level/in1_mc\n") + fieldIs("puzzlein1", 1) +
         scene(4) + zoom(6) + openLock(6, {5, 3, 4, 1, 2}) + take(6, 3) + back +
         scene(3) + zoom(7) + back + zoom(8) + take(8, 4) + back + window(4, "tap level/in2_mc\n") +
         scene(2) + zoom(9) + openLock(9, {5, 3, 2, 4}) + fieldIs("puzzle56", 1) + take(9, 5) + back +
         zoom(10) + drop(5, "zm10_mc") + take(10, 6) + back +
         scene(3) + zoom(11) + back + scene(4) + zoom(12) + openLock(12, {3, 4, 5, 2}) + take(12, 7) + back +
         scene(3) + zoom(13) + drop(7, "zm13_mc") + take(13, 8) + back +
         scene(4) + zoom(14) + pick(9) + back + window(9, "tap level/in3_mc\n") +
         scene(2) + zoom(15) + openLock(15, {1, 3, 6, 4}) + take(15, 10) + back + zoom(16) + back +
         scene(1) + zoom(17) + openLock(17, {5, 4, 3, 2, 1}) + take(17, 11) + back +
         scene(3) + zoom(18) + pick(12) + back +
         window(10, drop(12, "in9_mc") + "tap level/in9_mc/obj13\n") + "expect hidden inv/10\n" +
         scene(4) + zoom(20) + drops(20, {11, 13}) + take(20, 14) + back +
         scene(1) + zoom(21) + pick(15) + back +
         scene(4) + zoom(22) + drops(22, {1, 3, 6, 8, 14, 15}) + take(22, 16) + back +
         scene(1) + zoom(23) + back + zoom(24) + back +
         scene(3) + zoom(25) + openLock(25, {2, 3, 4, 4}) + take(25, 17) + back +
         scene(4) + zoom(26) + back + scene(3) + zoom(27) + openLock(27, {1, 1, 2, 4, 4, 2, 4, 4, 3}) + take(27, 18) +
         back + scene(2) + zoom(28) + pick(19) + back +
         scene(1) + zoom(29) + drops(29, {16, 17, 18, 19}) + fieldIs("puzzle29", 1) + labelIs("zoom61");
}

// From the adjacent swap to the escape.
inline std::string secondHalf() {
  return swapsByPlay() + fieldIs("puzzle61", 1) + "wait 600\n" + labelIs("zoom29") + fieldIs("puzzle54", 1) +
         take(29, 20) + back + "expect hidden level/zoom29\n" + window(20, "tap level/in4_mc\n") +
         scene(4) + zoom(30) + pressAll(30, {1, 3, 1, 2, 2, 3}) + take(30, 21) + back +
         window(21, "tap level/in8_mc\ntap level/in8_mc/obj37\n") + "expect hidden inv/21\n" +
         scene(3) + zoom(31) + drop(37, "zm31_mc") + take(31, 22) + take(31, 23) + back +
         scene(4) + zoom(32) + drops(32, {22, 23}) + take(32, 24) + back + window(24, "tap level/in5_mc\n") +
         zoom(33) + openLock(33, {4, 1, 2, 6, 5, 3}) + take(33, 25) + back +
         scene(1) + zoom(34) + drop(25, "zm34_mc") + take(34, 26) + back +
         scene(2) + zoom(35) + pick(27) + back + window(27, drop(26, "in6_mc")) + fieldIs("i26_hit", 1) +
         zoom(36) + pressAll(36, {2, 1, 2, 2, 1, 2, 1}) + take(36, 28) + take(36, 29) + take(36, 30) + back +
         scene(4) + zoom(37) + pick(31) + back + window(30) + fieldIs("puzzlein7", 1) +
         scene(3) + zoom(38) + openLock(38, {3, 6}) + take(38, 32) + take(38, 33) + back +
         scene(2) + zoom(39) + drops(39, {28, 29, 32, 33}) + labelIs("zoom62") + tokensByPlay() +
         fieldIs("puzzle62", 1) + "wait 600\n" + labelIs("zoom39") + fieldIs("puzzle55", 1) + take(39, 34) + back +
         scene(4) + zoom(40) + drop(34, "zm40_mc") + "wait 2000\n" + labelIs("cong");
}

}  // namespace level24_test
