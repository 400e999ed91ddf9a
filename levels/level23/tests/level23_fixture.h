#pragma once
// Level 23 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level23.
// Its moves are spelt by tests/support/level_moves.h and the boards' moves
// here.
#include <string>
#include <utility>
#include <vector>

#include "levels/level23/vgamecontainer23.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level23_test {

using namespace testing_support::level_moves;
using testing_support::savedProgress;

class Level23 : public testing_support::LevelHostFixture<levels::Vgamecontainer23> {
 protected:
  Level23() : LevelHostFixture(testing_support::levelLibrary(23), 23) {}
};

inline std::string tile61(int k) { return "tap level/puzz61/i" + std::to_string(k) + "\n"; }
// The free swap solved in its fewest exchanges, each waited out by the runner.
inline std::string swapsByPlay() {
  std::string s;
  for (auto [a, b] : puzzles::FreeSwap::solve(levels::Vgamecontainer23::freeSwapTables())) s += tile61(a) + tile61(b);
  return s;
}

inline std::string tile62(const std::string& name) { return "tap level/puzz62/" + name + "\n"; }
// Every pair picked in turn, each test waited out by the runner.
inline std::string pairsByPlay() {
  std::string s;
  for (const auto& set : puzzles::SetMatch::solve(levels::Vgamecontainer23::matchTables()))
    for (const std::string& t : set) s += tile62(t);
  return s;
}

inline std::string tapClip(int view) { return "tap level/zm" + std::to_string(view) + "_mc\n"; }
// Items dropped one after another on view n's clip.
inline std::string dropAll(int view, const std::vector<int>& items) {
  std::string s;
  for (int item : items) s += drop(item, "zm" + std::to_string(view) + "_mc");
  return s;
}

// The order of zoom view 19: button 1 five times, 2 four, 3 nine, 4 twice, 5 eight.
inline std::vector<int> order19() { return levels::Vgamecontainer23::tables().sequences.at(19).order; }

// Zoom views 1 to 17 and the five pieces that open the free swap.
inline std::string firstHalf() {
  return scene(3) + zoom(1) + pick(1) + back + window(1) + fieldIs("puzzlein1", 1) +
         scene(1) + zoom(2) + openLock(2, {2, 1, 6, 3, 5, 4}) + "expect hidden inv/1\n" + take(2, 2) + back +
         zoom(3) + pick(3) + back + window(3, drop(2, "in2_mc")) + fieldIs("i2_hit", 1) +
         zoom(4) + openLock(4, {4, 3, 2, 5, 1}) + take(4, 4) + take(4, 5) + back +
         scene(2) + zoom(5) + drop(5, "zm5_mc") + take(5, 6) + back + window(6) +
         scene(1) + zoom(6) + pressAll(6, {2, 1, 3, 3, 1, 3, 2, 1, 2, 2, 1, 1, 2, 2}) + take(6, 7) + back +
         scene(2) + zoom(7) + tapClip(7) + take(7, 8) + back + window(8) +
         scene(1) + zoom(8) + openLock(8, {1, 8, 7, 3, 4, 5}) + take(8, 9) + back +
         scene(2) + zoom(9) + back + zoom(10) + openLock(10, {2, 3, 2, 3, 3, 2, 2, 3}) + take(10, 10) +
         take(10, 11) + back + "expect hidden level/zoom9\n" +
         scene(3) + zoom(11) + drop(11, "zm11_mc") + take(11, 12) + back + window(12, "tap level/in5_mc\n") +
         scene(1) + zoom(12) + pressAll(12, {7, 9, 1, 4, 6, 8, 5, 3, 2}) + "expect hidden inv/12\n" + take(12, 13) +
         back + zoom(13) + drop(13, "zm13_mc") + take(13, 14) + back +
         scene(2) + zoom(15) + back + zoom(16) + pressAll(16, {1, 2, 3, 4}) + take(16, 16) + back +
         zoom(17) + drop(16, "zm17_mc") + take(17, 17) + back +
         zoom(14) + dropAll(14, {4, 7, 9, 10, 14}) + fieldIs("puzzle14", 1) + labelIs("zoom61");
}

// From the free swap to the fourth Fruit.
inline std::string secondHalf() {
  return swapsByPlay() + fieldIs("puzzle61", 1) + labelIs("zoom14") + fieldIs("puzzle50", 1) + take(14, 15) +
         back + "expect hidden level/zoom14\n" +
         zoom(34) + pick(33) + back + window(33) + zoom(18) + back + zoom(19) + pressAll(19, order19()) +
         "expect hidden inv/33\n" + take(19, 18) + take(19, 19) + back +
         scene(3) + zoom(20) + drop(19, "zm20_mc") + back + zoom(21) + pressAll(21, {2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2}) +
         take(21, 20) + back + window(20, "tap level/in7_mc\ntap level/in7_mc/obj32\n") + fieldIs("puzzlein7", 2) +
         "expect hidden inv/20\n" + zoom(22) + dropAll(22, {15, 17, 18, 32}) + take(22, 21) + back +
         zoom(23) + tapClip(23) + take(23, 22) + back + window(22) +
         zoom(24) + pressAll(24, {3, 3, 1, 1, 1, 1, 4, 2, 2, 2}) + take(24, 23) + back +
         scene(2) + zoom(25) + tapClip(25) + back + scene(3) + zoom(26) + pressAll(26, {1, 3, 1, 2, 4}) +
         take(26, 24) + back + zoom(27) + back +
         scene(1) + zoom(28) + openLock(28, {4, 5, 3, 2, 1}) + take(28, 25) + take(28, 26) + back +
         scene(2) + zoom(30) + tapClip(30) + take(30, 28) + back +
         scene(1) + zoom(31) + drop(28, "zm31_mc") + take(31, 29) + take(31, 30) + back +
         window(30, "tap level/in9_mc\n") +
         scene(3) + zoom(32) + openLock(32, {4, 10}) + take(32, 31) + back + zoom(35) + back +
         zoom(29) + dropAll(29, {21, 23, 24, 25}) + labelIs("zoom62") + pairsByPlay() + fieldIs("puzzle62", 1) +
         labelIs("zoom29") + fieldIs("puzzle53", 1) + "wait 1000\n" + take(29, 27) + back +
         "expect hidden level/zoom35\n" +
         zoom(33) + dropAll(33, {26, 27, 29, 31}) + labelIs("cong");
}

}  // namespace level23_test
