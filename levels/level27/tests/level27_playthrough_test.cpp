// Level 27 from its title to its congratulation screen by play, both boards
// solved with their solvers on the art's own layout, a leave and a resume
// half way, and the save cleared at the end.
#include "levels/level27/tests/level27_fixture.h"

namespace {

using namespace level27_test;
using levels::Vgamecontainer27;

const std::string door = "tap level/zm4_mc/main2\n";

// The first room: its notes, the Key and the door.
std::string firstRoom() {
  return zoom(1) + back + zoom(2) + pressAll(2, {9, 8, 7, 3, 2, 1, 4, 5, 6}) + take(2, 1) + take(2, 2) + back +
         zoom(3) + drop(1, "zm3_mc") + "expect label level main1\nexpect frame level/zm4_mc 2\n" + zoom(12) + back +
         door + "expect label level main2\n";
}

// What each room gives before the locks that need other rooms.
std::string gathering() {
  return zoom(13) + back + zoom(8) + "tap level/zm8_mc\n" + take(8, 5) + back + zoom(9) + drop(5, "zm9_mc") + back +
         zoom(42) + pick(31) + back + window(31, "tap level/in4_mc\n") + "expect field puzzlein4 1\n" +  // main2
         scene(1) + zoom(10) + pressAll(10, {2, 1, 1, 2, 2, 1, 2, 1}) + take(10, 6) + back + zoom(11) +
         drop(6, "zm11_mc") + take(11, 7) + back + zoom(18) + pressAll(18, {1, 3, 2, 4, 5}) +
         "expect hidden inv/31\n" + take(18, 10) + back +
         window(10, "tap level/in3_mc\ntap level/in3_mc/obj29\n") + "expect hidden inv/10\n" +  // main1
         door + scene(3) + zoom(14) + back + zoom(19) + back + zoom(26) + back + zoom(7) + "tap level/zm7_mc\n" +
         take(7, 4) + back + zoom(21) + "tap level/zm21_mc\n" + take(21, 13) + back + zoom(24) +
         "tap level/zm24_mc\n" + take(24, 16) + back + zoom(28) + pick(19) + back + zoom(41) + "tap level/zm41_mc\n" +
         take(41, 33) + back + zoom(36) + "tap level/zm36_mc\n" + take(36, 26) + back +
         window(33, "tap level/in2_mc\n") +  // main3
         scene(4) + zoom(15) + back + zoom(31) + "tap level/zm31_mc\n" + take(31, 21) + back + zoom(34) +
         "tap level/zm34_mc\n" + take(34, 23) + back + zoom(38) + "tap level/zm38_mc\n" + take(38, 28) + back +
         zoom(29) + drop(19, "zm29_mc") + back + zoom(30) + pressAll(30, {1, 4, 2, 3}) + take(30, 20) + back +
         window(23) + "expect field puzzlein7 1\n";  // main4
}

// The locks the gathered clues open, up to the ring rotation's window.
std::string firstHalf() {
  return firstRoom() + gathering() + scene(3) + zoom(35) + openLock(35, {1, 6, 3, 4}) + "expect hidden inv/23\n" +
         take(35, 24) + take(35, 25) + back + scene(2) + zoom(16) + "expect field puzzle46 1\n" +
         openLock(16, {1, 3, 5, 6}) + take(16, 8) + back + zoom(20) +
         pressAll(20, {1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, 1, 2, 1}) + take(20, 11) + take(20, 12) + back + zoom(25) +
         drop(16, "zm25_mc") + take(25, 17) + back + window(17, "tap level/in6_mc\n") + zoom(37) + drop(24, "zm37_mc") +
         drop(26, "zm37_mc") + take(37, 27) + back + scene(1) + zoom(6) + openLock(6, {1, 5, 4, 2, 6, 3}) +
         "expect hidden inv/33\n" + take(6, 32) + back + window(32, "tap level/in1_mc\n") + door + zoom(5) +
         pressAll(5, {3, 1, 3, 4, 2, 3, 4, 2, 3, 1, 3, 4, 2, 3, 2, 3}) + "expect hidden inv/32\n" + take(5, 3) + back +
         scene(1) + zoom(17) + drop(2, "zm17_mc") + drop(3, "zm17_mc") + drop(4, "zm17_mc") + drop(7, "zm17_mc") +
         drop(8, "zm17_mc") + "expect label level zoom61\n";
}

// From the ring rotation to the path walk's window.
std::string middle() {
  auto clicks = puzzles::RingRotation::solve(Vgamecontainer27::ringTables());
  return (clicks ? swaps(*clicks) : "") + "expect field puzzle61 1\nexpect label level zoom17\n" +
         "expect field puzzle51 1\n" + take(17, 9) + back + door + scene(3) + zoom(22) + drop(12, "zm22_mc") +
         drop(13, "zm22_mc") + take(22, 14) + back + window(14, "tap level/in5_mc\ntap level/in5_mc/obj30\n") +
         "expect hidden inv/14\n" + zoom(23) + drop(9, "zm23_mc") + drop(11, "zm23_mc") + drop(29, "zm23_mc") +
         drop(30, "zm23_mc") + take(23, 15) + back + zoom(27) + "expect field puzzle47 1\n" +
         openLock(27, {8, 5, 4, 7, 6, 2}) + "expect hidden inv/17\n" + take(27, 18) + back + scene(4) + zoom(32) +
         drop(15, "zm32_mc") + drop(18, "zm32_mc") + drop(20, "zm32_mc") + drop(21, "zm32_mc") +
         "expect label level zoom62\n";
}

std::string lastPart() {
  return "expect field puzzle62 1\nexpect label level zoom32\nexpect field puzzle52 1\nwait 1000\n" + take(32, 34) + back +
         scene(3) + zoom(33) + drop(34, "zm33_mc") + take(33, 22) + back + scene(4) + zoom(39) +
         drop(22, "zm39_mc") + drop(25, "zm39_mc") + drop(27, "zm39_mc") + drop(28, "zm39_mc") +
         "expect label level cong\n";
}

TEST_F(Level27, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf() + middle());
  // Left in the path walk's window and entered again: play resumes there,
  // the board dealt afresh from its start.
  enter();
  play("tap level/btnContinue\nexpect label level zoom62\nexpect visible level/skip_btn\n");
  ASSERT_TRUE(level->pathWalk());
  EXPECT_EQ(frameOf("puzz62/q19"), 2);
  EXPECT_EQ(field("puzzle32"), 1);
  const auto moves = walkSolution();
  ASSERT_FALSE(moves.empty());
  play(walks(moves) + lastPart());
  expectEndedOnceAndCleared();
}

// The shortest solutions: six swaps, and fourteen walks on the board as the
// art lays it out (a 6 by 6 grid numbered as a spiral from its top left).
TEST_F(Level27, TheBoardsShortestSolutions) {
  auto swapsNeeded = puzzles::RingRotation::solve(Vgamecontainer27::ringTables());
  ASSERT_TRUE(swapsNeeded);
  EXPECT_EQ(swapsNeeded->size(), 6u);
  resume("zoom62", {{"puzzle32", 1}});
  EXPECT_EQ(walkSolution().size(), 14u);
}

}  // namespace
