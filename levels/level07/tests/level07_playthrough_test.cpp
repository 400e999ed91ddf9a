// Level 7 from its title to its congratulation screen by play, both boards
// solved with their solvers, a leave and a resume half way, and the save
// cleared at the end.
#include "levels/level07/tests/level07_fixture.h"

namespace {

using namespace level07_test;
using levels::Vgamecontainer7;

// The moves come from the level's start tables, not from the board on screen, so they fit only a
// board as dealt. Each exchange is written as two taps: the first selects tile a, the second
// exchanges it with tile b.
std::string freeSwapByPlay() {
  std::string s;
  for (auto [a, b] : puzzles::FreeSwap::solve(Vgamecontainer7::freeSwapTables()))
    s += "tap level/puzz61/i" + std::to_string(a) + "\ntap level/puzz61/i" + std::to_string(b) + "\n";
  return s;
}

// Each click in the solution names one of the buttons n1, n2 and so on. If the solver finds no
// solution the string stays empty, and the run then stops at the check of puzzle62 in
// secondHalf().
std::string ringByPlay() {
  std::string s;
  if (auto clicks = puzzles::RingRotation::solve(Vgamecontainer7::ringTables()))
    for (int k : *clicks) s += "tap level/puzz62/n" + std::to_string(k) + "\n";
  return s;
}

// The loose items and clue views of every scene, then the clue windows.
std::string gathering() {
  // Item and view numbers differ: view 9 holds item 10, view 20 item 21. Views 25, 34, 26, 18 and
  // 41 give no item but must be visited, since the flag of the visit counts later: puzzle18 for
  // the buttons of view 19, puzzle25 with puzzle26 for lock 27, puzzle34 for lock 35. The mark i1
  // in window 7 is still hidden because item 27 has not been used yet.
  return zoom(4) + takeHere(4) + back + zoom(6) + takeHere(6) + back + zoom(9) + takeHere(10) + back +
         zoom(20) + takeHere(21) + back + zoom(25) + back + zoom(34) + back +                  // main1
         scene(2) + zoom(1) + takeHere(1) + back + zoom(10) + takeHere(11) + back + zoom(26) + back + zoom(28) +
         takeHere(27) + back + zoom(36) + takeHere(34) + back + zoom(38) + takeHere(36) + back +  // main2
         scene(3) + zoom(2) + takeHere(2) + back + zoom(11) + takeHere(12) + back + zoom(18) + back + zoom(30) +
         takeHere(28) + back +                                                                   // main3
         scene(4) + zoom(8) + takeHere(9) + back + zoom(12) + takeHere(13) + back + zoom(14) + takeHere(15) +
         back + zoom(16) + takeHere(17) + back + zoom(41) + back +                               // main4
         window(2, "tap level/in1_mc\n") + window(6, "tap level/in2_mc\n") + window(34, "tap level/in8_mc\n") +
         window(28, "expect hidden level/i1\ntap level/in7_mc\n") + "expect field puzzlein7 1\n";
}

// Up to the free swap's window.
std::string firstHalf() {
  // The order follows what each step hands to the next. Item 3 is needed to fill view 5, view 7
  // gives item 7 for window 9, and windows 9 and 10 must both be complete before view 13 is
  // entered, which forms puzzle56. The last four drops, items 5, 8, 14 and 18, fill view 17 and
  // lead straight into the free swap's window, where the string ends without going back.
  return gathering() + scene(2) + zoom(3) + openLock(3, {2, 5, 8, 8, 4}) + "expect hidden inv/2\n" + take(3, 3) +
         back + scene(1) + zoom(5) + drop(1, "zm5_mc") + drop(3, "zm5_mc") + drop(4, "zm5_mc") + take(5, 5) + back +
         scene(4) + zoom(7) + pressAll(7, {1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5}) +
         "expect hidden inv/6\n" + take(7, 7) + take(7, 8) + back + window(9) + "expect field puzzlein3 1\n" +
         window(10) + "expect field puzzlein4 1\n" + scene(3) + zoom(13) + "expect field puzzle56 1\n" +
         openLock(13, {2, 4, 3, 5}) + take(13, 14) + back + "expect hidden inv/9\nexpect hidden inv/13\n" +
         scene(2) + zoom(15) + drop(15, "zm15_mc") + take(15, 16) + back +
         window(16, drop(17, "in5_mc") + "tap level/in5_mc/obj18\n") + "expect hidden inv/16\n" + scene(3) +
         zoom(19) + pressAll(19, {1, 3, 5, 7, 2, 4, 6, 8}) + take(19, 20) + back + zoom(21) + drop(21, "zm21_mc") +
         back + zoom(22) + openLock(22, {4, 6, 3, 7, 2}) + take(22, 23) + take(22, 22) + back +
         window(23, "tap level/in6_mc\n") + zoom(23) + pressAll(23, {2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 2, 1}) +
         "expect hidden inv/23\n" + take(23, 24) + back + scene(4) + zoom(17) + drop(5, "zm17_mc") +
         drop(8, "zm17_mc") + drop(14, "zm17_mc") + drop(18, "zm17_mc") + "expect label level zoom61\n";
}

std::string secondHalf() {
  // Starts inside the free swap's window on a freshly dealt board. Item 27 has to be dropped in
  // view 29 before view 31 is entered, because puzzle57 needs that drop together with the unfolded
  // paper of window 7. Views 24, 27 and 31 and the coin's box then give items 25, 26, 29 and 31,
  // which fill view 33 and open the ring board.
  return freeSwapByPlay() + "expect field puzzle61 1\nexpect label level zoom17\nexpect field puzzle51 1\n" +
         take(17, 19) + back + "expect hidden level/zoom17\nexpect hidden level/zoom41\n" + zoom(24) +
         drop(19, "zm24_mc") + drop(20, "zm24_mc") + drop(22, "zm24_mc") + drop(24, "zm24_mc") + take(24, 25) + back +
         scene(3) + zoom(27) + "expect field puzzle58 1\n" + openLock(27, {7, 6, 5, 3, 4, 2}) + take(27, 26) + back +
         scene(4) + zoom(29) + drop(27, "zm29_mc") + back + scene(3) + zoom(31) + "expect field puzzle57 1\n" +
         openLock(31, {8, 6, 2, 4, 3}) + "expect hidden inv/28\n" + take(31, 29) + take(31, 30) + back + scene(4) +
         zoom(32) + drop(30, "zm32_mc") + take(32, 31) + back + scene(1) + zoom(33) + drop(25, "zm33_mc") +
         drop(26, "zm33_mc") + drop(29, "zm33_mc") + drop(31, "zm33_mc") + "expect label level zoom62\n" +
         ringByPlay() + "expect field puzzle62 1\nexpect label level zoom33\nexpect field puzzle54 1\nwait 1000\n" +
         take(33, 32) + back + scene(4) + zoom(35) + openLock(35, {4, 1, 3, 2}) + take(35, 33) + back + scene(3) +
         zoom(37) + openLock(37, {4, 10, 2, 7, 6}) + "expect hidden inv/34\n" + take(37, 35) + back + scene(1) +
         zoom(39) + drop(32, "zm39_mc") + drop(33, "zm39_mc") + drop(35, "zm39_mc") + drop(36, "zm39_mc") +
         take(39, 37) + back + zoom(40) + drop(37, "zm40_mc") + "expect label level cong\n";
}

TEST_F(Level7, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the free swap's window and entered again: play resumes there,
  // the board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\nexpect visible level/skip_btn\n");
  ASSERT_TRUE(level->freeSwap());
  // Tile 1 back at frame 1 shows the start position, which the solver's moves in secondHalf() rely
  // on, while puzzle17 shows that the four drops were kept.
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 1);
  EXPECT_EQ(field("puzzle17"), 1);
  play(secondHalf());
  expectEndedOnceAndCleared();
}

// The shortest solutions the level's players can find: nine exchanges, and
// twelve turns of the rings.
TEST(Level7Boards, SolversFindTheFewestMoves) {
  EXPECT_EQ(puzzles::FreeSwap::solve(Vgamecontainer7::freeSwapTables()).size(), 9u);
  auto turns = puzzles::RingRotation::solve(Vgamecontainer7::ringTables());
  // The ring solver may return no solution, so this has to stop the test before the result is
  // dereferenced.
  ASSERT_TRUE(turns);
  EXPECT_EQ(turns->size(), 12u);
}

}  // namespace
