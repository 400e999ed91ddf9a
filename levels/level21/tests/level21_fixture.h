/*
 * Builds the play scripts for the level's tests: the helpers return text made of newline-ended
 * steps, so pieces join with + and a test hands the result to play. The moves of both boards come
 * from solvers run on the level's own tables, so a changed deal needs no new script. firstHalf
 * stops in the wheel's window and secondHalf starts there, relying on the items and flags the
 * first half left in the save. The level may be left and entered again between the two, because
 * the wheel is then dealt from its start, which is where the solver's moves begin.
 */
#pragma once
// Level 21 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level21.
// Its moves are spelt by tests/support/level_moves.h and the boards' moves
// here.
#include <string>
#include <vector>

#include "levels/level21/vgamecontainer21.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level21_test {

using namespace testing_support::level_moves;
using testing_support::savedProgress;

// Level21Saved in the rules tests derives from this fixture, so a change here reaches both those
// tests and the playthrough.
class Level21 : public testing_support::LevelHostFixture<levels::Vgamecontainer21> {
 protected:
  Level21() : LevelHostFixture(testing_support::levelLibrary(21), 21) {}
};

// The wheel's clicks as the solver finds them: a cell's tile or a ring button.
inline std::string wheelStep(const puzzles::GapRingStep& s) {
  // A slide of the tile in cell 17 becomes "tap level/puzz61/i17", and a turn of ring 2 becomes
  // "tap level/puzz61/n2".
  return std::string("tap level/puzz61/") + (s.kind == puzzles::GapRingStep::Kind::Slide ? "i" : "n") +
         std::to_string(s.n) + "\n";
}
inline std::string wheelByPlay() {
  std::string lines;
  // Without a solution the text stays empty and nothing fails here; in secondHalf the check of
  // puzzle61 right after these steps is what notices. The steps fit only a freshly dealt board.
  if (auto steps = puzzles::GapRing::solve(levels::Vgamecontainer21::wheelTables()))
    for (const auto& s : *steps) lines += wheelStep(s);
  return lines;
}

inline std::string tile(const std::string& name) { return "tap level/puzz62/" + name + "\n"; }
// Every set picked in turn, each test waited out by the runner.
inline std::string setsByPlay() {
  std::string s;
  // A tile tapped while a set's test is pending is ignored, so these steps depend on being run by
  // play. Tests that want the test still pending use tapNow instead.
  for (const auto& set : puzzles::SetMatch::solve(levels::Vgamecontainer21::matchTables()))
    for (const std::string& t : set) s += tile(t);
  return s;
}

// The items of a slot fill dropped on view n's clip, in turn.
inline std::string dropAll(int n, const std::vector<int>& items) {
  // dropAll(18, {9, 10}) gives the drop of item 9 and then of item 10, both on zm18_mc; an empty
  // list gives an empty string.
  std::string s;
  for (int item : items) s += drop(item, "zm" + std::to_string(n) + "_mc");
  return s;
}
inline std::string tapOpen(int n) { return "tap level/zm" + std::to_string(n) + "_mc\n"; }

// Zoom views 1 to 30 by play, up to the wheel's window.
inline std::string firstHalf() {
  // The order follows the gates: window 1 is opened before the lock of view 6, view 8 is seen
  // before the lock of view 9, and Clues 41 to 45 are all picked before window(41) can set
  // puzzlein2. The last drop in view 30 must lead into the wheel by itself, hence the label check
  // with no tap before it.
  return zoom(1) + back + zoom(2) + pressAll(2, {5, 6, 2, 3, 4, 1}) + take(2, 1) + take(2, 2) + back +
         zoom(3) + drop(2, "zm3_mc") + back + zoom(4) + pressAll(4, {1, 3, 3, 2, 4, 3, 2, 4, 1}) + take(4, 3) +
         back + zoom(5) + drop(3, "zm5_mc") + take(5, 4) + back + window(4, "tap level/in1_mc\n") +
         zoom(6) + openLock(6, {1, 1, 2, 1, 2, 2}) + take(6, 5) + back + zoom(7) + tapOpen(7) + take(7, 6) + back +
         scene(3) + zoom(8) + back + zoom(13) + pick(43) + back +
         scene(1) + zoom(9) + openLock(9, {4, 3, 9}) + take(9, 7) + back + zoom(10) + drop(7, "zm10_mc") +
         take(10, 8) + back + zoom(11) + pick(41) + back +
         scene(4) + zoom(12) + pick(42) + back + zoom(14) + pick(44) + back +
         scene(2) + zoom(15) + pick(45) + back + window(41) + fieldIs("puzzlein2", 1) +
         zoom(16) + pressAll(16, {1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5}) + take(16, 9) + back +
         zoom(17) + tapOpen(17) + take(17, 10) + back + zoom(18) + dropAll(18, {9, 10}) + take(18, 11) +
         take(18, 12) + back + zoom(19) + dropAll(19, {1, 5, 8, 11, 6}) + take(19, 13) + take(19, 19) + back +
         window(12, "tap level/in3_mc\n") + zoom(20) + openLock(20, {2, 1, 5, 3, 6}) + take(20, 14) +
         take(20, 46) + back + window(46, "tap level/in4_mc\n") +
         scene(3) + zoom(21) + back + zoom(22) + pressAll(22, {1, 1, 1, 1, 2, 2, 2, 3, 3, 4}) + take(22, 15) +
         take(22, 16) + back + scene(2) + zoom(23) + take(23, 17) + take(23, 18) + back +
         zoom(24) + dropAll(24, {16, 17, 18, 19}) + fieldIs("puzzle24", 1) + back +
         scene(1) + zoom(25) + openLock(25, {7, 5, 3, 1}) + take(25, 20) + back +
         scene(2) + zoom(26) + tapOpen(26) + take(26, 21) + back +
         scene(3) + zoom(27) + pick(22) + back + window(22) + zoom(28) + openLock(28, {4, 2, 1, 8}) + take(28, 23) +
         back + zoom(29) + dropAll(29, {20, 21, 23}) + take(29, 24) + back +
         scene(2) + zoom(30) + dropAll(30, {13, 14, 15, 24}) + "expect label level zoom61\n";
}

// From the wheel to the level's end.
inline std::string secondHalf() {
  // Solving the wheel returns to view 30, and puzzle53 is checked before its two items are taken.
  // Doll 47 from there is needed in view 41. View 37 and window 6 both come before view 38, whose
  // joint clue puzzle60 forms from the two. The final wait leaves room for the levelEnd(1000) that
  // follows the closing animation.
  return wheelByPlay() + fieldIs("puzzle61", 1) + "expect label level zoom30\n" + fieldIs("puzzle53", 1) +
         take(30, 25) + take(30, 47) + back +
         scene(4) + zoom(31) + back + scene(3) + zoom(32) + pressAll(32, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4}) +
         take(32, 26) + take(32, 27) + back + zoom(33) + tapOpen(33) + take(33, 28) + back +
         scene(4) + zoom(34) + pick(29) + back + scene(2) + zoom(35) + pick(30) + back + window(25) +
         fieldIs("puzzlein8", 1) + zoom(36) + openLock(36, {3, 4, 1, 5, 2}) + take(36, 31) + take(36, 32) + back +
         zoom(37) + back + window(32, "tap level/in6_mc\n") +
         scene(4) + zoom(38) + fieldIs("puzzle60", 1) + openLock(38, {8, 3}) + take(38, 33) + take(38, 34) + back +
         scene(2) + zoom(39) + drop(34, "zm39_mc") + take(39, 35) + back + window(35) +
         zoom(40) + openLock(40, {4, 1, 2, 3}) + take(40, 36) + back +
         zoom(41) + dropAll(41, {27, 31, 33, 36, 47}) + take(41, 37) + back +
         scene(4) + zoom(42) + back + zoom(43) + pressAll(43, {2, 1, 3}) + take(43, 38) + back +
         zoom(44) + tapOpen(44) + take(44, 39) + back + zoom(45) + pick(40) + back +
         zoom(46) + dropAll(46, {37, 38, 39, 40}) + "expect label level zoom62\n" + setsByPlay() +
         fieldIs("puzzle62", 1) + fieldIs("puzzle57", 1) + "wait 1500\nexpect label level cong\n";
}

}  // namespace level21_test
