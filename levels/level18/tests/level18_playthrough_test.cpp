// Level 18 from its title to its congratulation screen by play, both boards
// solved with their solvers, a leave and a resume in the free swap's window,
// and the save cleared at the end.
#include "levels/level18/tests/level18_fixture.h"

namespace {

using namespace level18_test;
using levels::Vgamecontainer18;

// The solver starts from the tables' start layout, not from the tiles on screen, so these taps fit
// only a board just dealt. Each pair becomes two taps: the pick, then the tile it changes places
// with.
std::string freeSwapByPlay() { return exchanges(puzzles::FreeSwap::solve(Vgamecontainer18::freeSwapTables())); }

std::string ringByPlay() {
  auto clicks = puzzles::RingRotation::solve(Vgamecontainer18::ringTables());
  // With no solution no wheel is turned, and the check of puzzle62 that follows in secondHalf
  // fails.
  return clicks ? ringTurns(*clicks) : std::string("# no solution\n");
}

// The clue views, the loose items and the tap of every room.
std::string gathering() {
  // Visits that only look set flags later steps wait for: view 1 for lock 2, view 11 for view 12,
  // 18 for 19, 30 for 31 and 37 for 38. The tap in 27 and the visit to 28 together free lock 29.
  // Items 8 and 32 must be held before their windows can open; unfolding those sets puzzlein3 and
  // puzzlein7 for locks 9 and 40.
  return zoom(1) + back + zoom(39) + pick(32) + back + zoom(27) + "tap level/zm27_mc\nexpect field puzzle27 1\n" +
         back +                                                                                    // main1
         scene(2) + zoom(2) + openLock(2, {5, 2, 6}) + take(2, 1) + take(2, 2) + back + zoom(11) + back + zoom(30) +
         back + zoom(43) + pick(38) + back +                                                       // main2
         scene(3) + zoom(3) + pick(3) + back + zoom(15) + pick(13) + back + zoom(22) + pick(19) + back + zoom(28) +
         back + zoom(33) + pick(28) + back +                                                       // main3
         scene(4) + zoom(8) + pick(8) + back + zoom(18) + back + zoom(20) + pick(17) + back + zoom(37) + back +
         window(8, "tap level/in3_mc\n") + window(32, "tap level/in7_mc\n") +
         "expect field puzzlein3 1\nexpect field puzzlein7 1\n";
}

// Up to the free swap's window.
std::string firstHalf() {
  // Starts on main4, where gathering ends. Each step needs what an earlier one gave: item 4's
  // window frees lock 5, which holds item 6, whose window frees lock 6; item 9 from lock 9 frees
  // view 12, whose item 10 frees view 14 and its Sickle. The 28 presses in view 12 are the table's
  // runs of 7, 6, 1, 8, 2 and 4 written out.
  return gathering() + zoom(9) + openLock(9, {4, 2, 1, 6, 8}) + "expect hidden inv/8\n" + take(9, 9) + back +
         "expect field puzzle55 1\n" + zoom(29) + openLock(29, {3, 4, 5, 5, 7, 9}) + take(29, 24) + back +
         zoom(38) + pressAll(38, {1, 2, 2, 1, 2, 1, 2, 2, 1, 1, 2}) + take(38, 31) + back + zoom(31) +
         pressAll(31, {1, 2, 3, 4, 5, 6, 7, 8}) + take(31, 26) + back +                              // main4
         scene(1) + zoom(4) + drop(2, "zm4_mc") + drop(3, "zm4_mc") + take(4, 4) + back + zoom(34) +
         drop(28, "zm34_mc") + take(34, 29) + back + window(4, "tap level/in1_mc\n") + zoom(5) +
         openLock(5, {2, 2, 6, 7, 7}) + "expect hidden inv/4\n" + take(5, 5) + take(5, 6) + back +
         window(6, "tap level/in2_mc\n") +                                                           // main1
         scene(2) + zoom(6) + openLock(6, {4, 2, 4, 2, 4, 2, 2, 4, 4, 2, 4, 2}) + "expect hidden inv/6\n" +
         take(6, 7) + back + zoom(7) + drop(7, "zm7_mc") + take(7, 36) + back + zoom(21) + drop(17, "zm21_mc") +
         take(21, 18) + back + zoom(35) + drop(29, "zm35_mc") + back +                               // main2
         scene(3) + zoom(10) + drop(9, "zm10_mc") + back + zoom(40) + openLock(40, {7, 6, 9, 8, 5}) +
         "expect hidden inv/32\n" + take(40, 33) + back + zoom(19) + pressAll(19, {3, 2, 4, 1}) + take(19, 16) +
         back +                                                                                      // main3
         scene(2) + zoom(12) +
         pressAll(12, {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 6, 6}) +
         take(12, 10) + take(12, 11) + back + zoom(13) + drop(10, "zm13_mc") + back +               // main2
         scene(4) + zoom(14) + pressAll(14, {1, 2, 1, 2, 2, 1, 2, 1, 2, 1}) + take(14, 12) + back + zoom(36) +
         openLock(36, {4, 5, 3, 2}) + take(36, 30) + back +                                          // main4
         window(13, drop(12, "in4_mc") + "expect frame level/in4_mc 16\n" + drop(38, "in4_mc") +
                        "tap level/in4_mc/obj37\nexpect field puzzlein4 1\n") +
         "expect hidden inv/13\n" + scene(2) + zoom(16) + drop(37, "zm16_mc") + take(16, 14) + back + scene(4) +
         zoom(17) + drop(1, "zm17_mc") + drop(5, "zm17_mc") + drop(11, "zm17_mc") + drop(14, "zm17_mc") +
         drop(36, "zm17_mc") + take(17, 15) + back + scene(2) + zoom(23) + drop(15, "zm23_mc") +
         drop(16, "zm23_mc") + drop(18, "zm23_mc") + drop(19, "zm23_mc") + "expect label level zoom61\n";
}

// Starts in zoom61 on a board just dealt. Window 8 counts only an opening with puzzle47 at 1 and
// puzzle41 at 2, so items 35 and 34 are both taken before it is opened; lock 42 waits for the
// puzzlein8 it sets.
std::string secondHalf() {
  return freeSwapByPlay() + "expect field puzzle61 1\nexpect label level zoom23\nexpect field puzzle46 1\n" +
         take(23, 20) + take(23, 35) + back + "expect hidden level/zoom23\n" + window(20) +
         "expect field puzzlein5 1\n" + scene(1) + zoom(24) + openLock(24, {3, 5, 2, 4, 1}) +
         "expect hidden inv/20\n" + take(24, 21) + take(24, 22) + back + scene(3) + zoom(25) + drop(21, "zm25_mc") +
         back + scene(4) + zoom(26) + pressAll(26, {2, 1, 2, 1, 2, 1, 2, 2, 1, 2}) + take(26, 23) + back +
         zoom(32) + drop(22, "zm32_mc") + drop(23, "zm32_mc") + drop(24, "zm32_mc") + drop(26, "zm32_mc") +
         take(32, 27) + back + zoom(41) + drop(27, "zm41_mc") + drop(30, "zm41_mc") + drop(31, "zm41_mc") +
         drop(33, "zm41_mc") + "expect label level zoom62\n" + ringByPlay() +
         "expect field puzzle62 1\nexpect label level zoom41\nexpect field puzzle50 1\nwait 1000\n" + take(41, 34) + back +
         window(34, "expect visible level/in8_mc/i1\nexpect visible level/in8_mc/i2\n") +
         "expect field puzzlein8 1\n" + scene(1) + zoom(42) + openLock(42, {8, 5, 8}) + "expect label level cong\n";
}

TEST_F(Level18, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the free swap's window and entered again: play resumes there,
  // the board dealt afresh.
  enter();
  // The skip button is hidden on a solved board, so seeing it shows the board is still to be
  // played.
  play("tap level/btnContinue\nexpect label level zoom61\nexpect visible level/skip_btn\n");
  ASSERT_TRUE(level->freeSwap());
  // Tile i1 starts with picture 8; solved, it would show 1.
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 8);
  // The slots are filled but item 20 is not yet taken, which would make this 2.
  EXPECT_EQ(field("puzzle23"), 1);
  play(secondHalf());
  expectEndedOnceAndCleared();
}

// The shortest solutions: five exchanges a ring, and 36 turns of the
// wheels, 19 of them of wheel 0.
TEST(Level18Boards, SolversFindTheFewestMoves) {
  // In each ring 8 and 1 trade places in one exchange, 7 and 2 in another, and the loop of 6, 5, 3
  // and 4 on tiles 3 to 6 takes three: five a ring, ten in all. A new start layout changes this
  // count.
  EXPECT_EQ(puzzles::FreeSwap::solve(Vgamecontainer18::freeSwapTables()).size(), 10u);
  auto clicks = puzzles::RingRotation::solve(Vgamecontainer18::ringTables());
  ASSERT_TRUE(clicks);
  EXPECT_EQ(clicks->size(), 36u);
  // Clicks number the wheels from 1, so 1 means wheel 0 and the other 17 turn wheel 1.
  EXPECT_EQ(std::count(clicks->begin(), clicks->end(), 1), 19);
}

}  // namespace
