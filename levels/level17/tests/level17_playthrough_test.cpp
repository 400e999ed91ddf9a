// Level 17 from its title to its congratulation screen by play, both boards
// solved with their solvers on the art's own layout, a leave and a resume
// half way, and the save cleared at the end.
#include "levels/level17/tests/level17_fixture.h"

namespace {

using namespace level17_test;
using levels::Vgamecontainer17;

std::string ringByPlay() {
  auto clicks = puzzles::RingRotation::solve(Vgamecontainer17::ringTables());
  return clicks ? ringTurns(*clicks, 61) : "";
}

// The loose items, clue views and the first locks and tools of every room,
// then the clue windows.
std::string gathering() {
  return zoom(3) + takeHere(2) + back + zoom(37) + takeHere(33) + back + zoom(38) + drop(33, "zm38_mc") +
         take(38, 34) + back + zoom(18) + "tap level/zm18_mc\n" + back +                            // main1
         scene(2) + zoom(1) + back + zoom(2) + openLock(2, {2, 4, 1, 5, 3}) + take(2, 1) + back + zoom(21) +
         takeHere(16) + back + zoom(28) + takeHere(25) + back + zoom(29) + takeHere(26) + back + zoom(19) +
         pressAll(19, {2, 1, 1, 2, 3, 1, 4, 2, 1, 2, 1, 1, 2, 4, 1, 3, 2, 1}) + take(19, 15) + back +  // main2
         scene(3) + zoom(10) + takeHere(7) + back + zoom(14) + takeHere(11) + back + zoom(20) + back + zoom(30) +
         takeHere(27) + back + zoom(40) + takeHere(36) + back +                                      // main3
         scene(4) + zoom(5) + back + zoom(11) + takeHere(8) + back + zoom(12) + drop(8, "zm12_mc") + take(12, 9) +
         back + zoom(23) + takeHere(18) + back + zoom(25) + takeHere(21) + back + zoom(33) + takeHere(30) + back +
         zoom(34) + back +                                                                            // main4
         window(1) + window(2, "tap level/in2_mc\n") + window(9) + window(16, "tap level/in13_mc\n") +
         window(30, "tap level/in9_mc\n") + window(34) +
         window(27, drop(26, "in7_mc") + "expect frame level/in7_mc 16\n" + drop(25, "in7_mc") +
                        "tap level/in7_mc/obj40\n") +
         "expect field puzzlein7 1\nexpect hidden inv/27\n";
}

// Up to the ring rotation's window.
std::string firstHalf() {
  return gathering() + "expect field puzzle50 1\nexpect field puzzle52 1\n" + zoom(4) +
         "expect field puzzle49 1\n" + openLock(4, {4, 5, 6, 2, 7}) + "expect hidden inv/1\nexpect hidden inv/2\n" +
         take(4, 3) + take(4, 4) + back + scene(3) + zoom(6) + openLock(6, {7, 6, 5, 6, 8, 10, 11}) + take(6, 38) +
         back + window(38, "tap level/in3_mc\n") + zoom(7) + drop(3, "zm7_mc") + back + scene(1) + zoom(8) +
         "expect field puzzle51 1\n" + openLock(8, {3, 6, 4, 2, 10}) + "expect hidden inv/38\n" + take(8, 5) + back +
         scene(3) + zoom(9) + drop(4, "zm9_mc") + drop(5, "zm9_mc") + take(9, 6) + back + zoom(13) +
         openLock(13, {7, 1, 7, 8, 9, 1}) + take(13, 10) + back + scene(1) + zoom(15) + drop(11, "zm15_mc") +
         take(15, 12) + back + window(12) + scene(4) + zoom(16) + pressAll(16, {3, 1, 2, 1, 3, 2, 1, 2, 3}) +
         "expect hidden inv/12\n" + take(16, 13) + back + scene(3) + zoom(17) + drop(6, "zm17_mc") +
         drop(7, "zm17_mc") + drop(10, "zm17_mc") + drop(13, "zm17_mc") + take(17, 14) + back + zoom(22) +
         "expect field puzzle53 1\n" + openLock(22, {4, 5, 3, 6, 2}) + take(22, 17) + back + scene(4) + zoom(24) +
         drop(14, "zm24_mc") + drop(15, "zm24_mc") + drop(17, "zm24_mc") + drop(18, "zm24_mc") +
         "expect label level zoom61\n";
}

// From the ring rotation to the path walk's window.
std::string middle() {
  return ringByPlay() + "expect field puzzle61 1\nexpect label level zoom24\nexpect field puzzle44 1\n" +
         take(24, 19) + take(24, 20) + back + "expect hidden level/zoom24\n" +
         window(21, drop(20, "in5_mc") + "tap level/in5_mc/obj39\n") + "expect hidden inv/21\n" + scene(1) +
         zoom(26) + drop(39, "zm26_mc") + take(26, 22) + back + window(22) + zoom(27) +
         pressAll(27, {1, 2, 3, 4, 5, 6}) + take(27, 24) + back + scene(3) + zoom(31) + drop(40, "zm31_mc") +
         take(31, 28) + back + window(28, "tap level/in8_mc\n") + scene(4) + zoom(32) +
         pressAll(32, {2, 1, 3, 1, 2, 3, 1}) + take(32, 29) + back + scene(2) + zoom(35) + "expect field puzzle54 1\n" +
         openLock(35, {8, 5, 7, 2, 4, 6}) + take(35, 31) + back + zoom(36) + drop(24, "zm36_mc") +
         drop(29, "zm36_mc") + drop(31, "zm36_mc") + take(36, 32) + back + scene(3) + zoom(39) +
         pressAll(39, {2, 1, 2, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2, 1, 2}) + take(39, 35) + back + scene(1) + zoom(41) +
         drop(32, "zm41_mc") + drop(35, "zm41_mc") + drop(36, "zm41_mc") + "expect label level zoom62\n";
}

std::string lastPart() {
  // The view comes back with input on: its clip plays on while the runner
  // has nothing to wait for.
  return "expect field puzzle62 1\nexpect label level zoom41\nexpect field puzzle47 1\nwait 1000\n" + take(41, 37) +
         back +
         window(19, "expect visible level/in11_mc/i1\nexpect visible level/in11_mc/i2\n") +
         "expect field puzzle48 1\n" + zoom(42) + openLock(42, {7, 2}) + "expect label level cong\n";
}

TEST_F(Level17, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf() + middle());
  // Left in the path walk's window and entered again: play resumes there,
  // the board dealt afresh from its start.
  enter();
  play("tap level/btnContinue\nexpect label level zoom62\nexpect visible level/skip_btn\n");
  ASSERT_TRUE(level->pathWalk());
  EXPECT_EQ(frameOf("puzz62/q1"), 5);
  EXPECT_EQ(field("puzzle41"), 1);
  auto moves = puzzles::PathWalk::solve(Vgamecontainer17::pathTables(),
                                        puzzles::PathWalk::reach(gameMc.find("puzz62"), Vgamecontainer17::pathTables()));
  ASSERT_TRUE(moves);
  play(walks(*moves) + lastPart());
  expectEndedOnceAndCleared();
}

// The shortest solutions: three turns of the rings, and ten walks on the
// board as the art lays it out (a 4 by 4 grid by rows).
TEST_F(Level17, TheBoardsShortestSolutions) {
  auto turns = puzzles::RingRotation::solve(Vgamecontainer17::ringTables());
  ASSERT_TRUE(turns);
  EXPECT_EQ(*turns, (std::vector<int>{1, 2, 2}));
  resume("zoom62", {{"puzzle41", 1}});
  auto moves = puzzles::PathWalk::solve(Vgamecontainer17::pathTables(),
                                        puzzles::PathWalk::reach(gameMc.find("puzz62"), Vgamecontainer17::pathTables()));
  ASSERT_TRUE(moves);
  EXPECT_EQ(moves->size(), 10u);
}

}  // namespace
