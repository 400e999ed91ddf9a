// Level 10 from its title to its congratulation screen by play, with a leave
// and a resume half way, both boards solved by play, and the save cleared at
// the end.
#include "levels/level10/tests/level10_fixture.h"

namespace {

using namespace level10_test;

// Zoom views 1 to 24: the Hat's lock to the four pieces that open the token slide.
std::string firstHalf() {
  // The order matters because views gate one another: a lock or sequence tried before its clue
  // flag is set stays shut. Views 3, 6, 11 and 22 are therefore entered and left with nothing
  // taken, since being shown is what counts. View 4's lock, for example, needs puzzle57, which
  // forms once view 3 has been seen and item 2's window read. Each drop likewise needs an earlier
  // take: the five Bats for view 15 (3, 7, 9, 10, 12) come from views 2, 7, 10, 12 and 14. The
  // last drop in view 24 leads into zoom61 with no further tap.
  return scene(4) + zoom(1) + pick(1) + back + window(1, "tap level/in1_mc\n") + fieldIs("puzzlein1", 1) +
         scene(1) + zoom(2) + openLock(2, {2, 3, 5, 7, 6, 1}) + "expect hidden inv/1\n" + take(2, 2) + take(2, 3) +
         back + zoom(3) + back + window(2) + fieldIs("puzzlein2", 1) +                    // the first joint clue
         scene(2) + zoom(4) + fieldIs("puzzle57", 1) + openLock(4, {3, 4, 6, 7, 8, 9}) + take(4, 4) + back +
         zoom(5) + drop(4, "zm5_mc") + take(5, 5) + back + window(5, "tap level/in3_mc\n") +
         scene(1) + zoom(6) + back + scene(4) + zoom(7) + fieldIs("puzzle58", 1) +           // the second
         openLock(7, {2, 5, 8, 6, 4, 3}) + "expect hidden inv/5\n" + take(7, 6) + take(7, 7) + back +
         window(6) + zoom(8) + pressAll(8, {3, 7, 8, 9, 6, 5, 4, 1, 2}) + "expect hidden inv/6\n" + take(8, 8) +
         back + scene(3) + zoom(9) + drop(8, "zm9_mc") + fieldIs("i8_hit", 1) + back +
         scene(4) + zoom(10) + pressAll(10, {2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1}) + take(10, 9) + back +
         scene(3) + zoom(11) + back + scene(4) + zoom(12) + pressAll(12, {3, 5, 1, 2, 4}) + take(12, 10) + back +
         scene(2) + zoom(13) + pick(11) + back + window(11, "tap level/in5_mc\n") +
         scene(3) + zoom(14) + openLock(14, {4, 2, 3, 1}) + take(14, 12) + back +
         zoom(15) + drop(3, "zm15_mc") + drop(7, "zm15_mc") + drop(9, "zm15_mc") + drop(10, "zm15_mc") +
         drop(12, "zm15_mc") + fieldIs("puzzle15", 1) + take(15, 13) + take(15, 14) + back +
         scene(1) + zoom(16) + pick(15) + back + window(15) +
         scene(4) + zoom(17) + openLock(17, {6, 2, 5, 3, 4}) + take(17, 16) + back +
         scene(2) + zoom(18) + drop(16, "zm18_mc") + take(18, 17) + take(18, 18) + back +
         scene(3) + zoom(19) + pick(19) + back + zoom(20) + pick(20) + back +
         scene(2) + zoom(21) + drop(17, "zm21_mc") + drop(20, "zm21_mc") + take(21, 21) + back +
         scene(1) + zoom(22) + back + window(21) + scene(3) + zoom(23) + fieldIs("puzzle59", 1) +
         openLock(23, {2, 3, 4, 6, 7, 9}) + take(23, 22) + back +
         scene(2) + zoom(24) + drop(14, "zm24_mc") + drop(18, "zm24_mc") + drop(19, "zm24_mc") +
         drop(22, "zm24_mc") + "expect label level zoom61\n";
}

// From the token slide to the exit.
std::string secondHalf() {
  // No zoom(24) or zoom(40) follows a board, because winning it jumps back to that view by itself.
  // Views 31 and 37 are only looked at, which sets the gates for the locks of views 32 and 38. The
  // five Spiders that view 36 needs come from views 29, 30, 32, 26 and 35, so all of these must
  // precede it.
  return tokensByPlay() + fieldIs("puzzle61", 1) + "expect label level zoom24\n" + fieldIs("puzzle53", 1) +
         take(24, 23) + take(24, 24) + back + "expect hidden level/zoom24\n" +
         scene(3) + zoom(25) + drop(23, "zm25_mc") + back +
         scene(2) + zoom(26) + openLock(26, {4, 3, 5, 2, 1}) + take(26, 31) + back + zoom(27) + pick(26) + back +
         scene(1) + zoom(28) + drop(26, "zm28_mc") + back +
         scene(3) + zoom(29) + pressAll(29, {1, 2, 2, 1, 2, 1, 1, 2, 1}) + take(29, 27) + take(29, 28) + back +
         window(27) + scene(4) + zoom(30) + pressAll(30, {2, 3, 8, 9, 10, 7, 6, 5, 4, 1}) + take(30, 29) + back +
         scene(3) + zoom(31) + back + scene(2) + zoom(32) + openLock(32, {1, 4, 2, 5, 3}) + take(32, 30) + back +
         scene(4) + zoom(34) + pick(32) + back + window(32, "tap level/in9_mc\n") +
         scene(3) + zoom(35) + openLock(35, {5, 4, 8, 2}) + take(35, 33) + back +
         scene(4) + zoom(36) + drop(28, "zm36_mc") + drop(29, "zm36_mc") + drop(30, "zm36_mc") +
         drop(31, "zm36_mc") + drop(33, "zm36_mc") + take(36, 34) + back +
         scene(1) + zoom(37) + back + scene(3) + zoom(38) + openLock(38, {3, 4, 6, 7, 8}) + take(38, 35) + back +
         scene(2) + zoom(39) + pick(36) + back +
         scene(4) + zoom(40) + drop(34, "zm40_mc") + drop(35, "zm40_mc") + drop(36, "zm40_mc") +
         "expect label level zoom62\n" + pairsByPlay() + fieldIs("puzzle62", 1) + "expect label level zoom40\n" +
         fieldIs("puzzle56", 1) + "wait 500\n" + take(40, 37) + back +  // input stays on while it plays on
         scene(1) + zoom(41) + drop(13, "zm41_mc") + drop(24, "zm41_mc") + drop(37, "zm41_mc") + take(41, 38) +
         back + "expect hidden level/zoom41\n" + zoom(42) + drop(38, "zm42_mc") + "expect label level cong\n";
}

// Item 13 is taken in view 15 before the resume and used only in view 41 after it, so the second
// half also fails if the resume loses a held item.
TEST_F(Level10, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the token slide's window and entered again: play resumes there,
  // the board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  // 1 means the box has its four pieces but item 23 is still inside; taking that item makes it 2.
  EXPECT_EQ(field("puzzle24"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  // A cell's frame is the kind of token in it, 9 when empty. The recorded moves fit only the
  // starting deal: the first, 15 to 12, needs a token in cell 15 and cell 12 empty.
  EXPECT_EQ(gameMc.find("puzz61/i2").currentFrame(), 4);
  play(secondHalf());
  expectEndedOnceAndCleared();
  // The second half raised this to 1 with the third Pumpkin and to 2 with the Key, so reading 0
  // here shows the progress was wiped.
  EXPECT_EQ(field("puzzle41"), 0);
}

}  // namespace
