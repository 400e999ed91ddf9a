// Level 29 from its title to its congratulation screen by play, both boards
// solved by play, with a leave and a resume half way and the save cleared
// at the end; and a run that skips the last board right after its winning
// move.
#include "levels/level29/tests/level29_fixture.h"

namespace {

using namespace level29_test;

// Up to the first token slide, entered from zoom view 16.
std::string firstHalf(Walk& w) {
  w.visit(1, pick(1))
      .then(window(1, "tap level/in1_mc\n") + fieldIs("puzzlein1", 1))
      .visit(2, openLock(2, {2, 3, 4, 5, 6}) + "expect hidden inv/1\n" + take(2, 2))
      .then(window(2, "tap level/in2_mc\n") + fieldIs("puzzlein2", 1))
      .visit(3, openLock(3, {8, 7, 6, 5, 4, 3, 2, 1}) + take(3, 3))
      .visit(4, drop(3, "zm4_mc") + take(4, 4))
      .then(window(4, "tap level/in3_mc\n") + fieldIs("puzzlein3", 1))
      .visit(5, openLock(5, {1, 2, 3, 4, 5}) + take(5, 6) + take(5, 5))
      .visit(6, fieldIs("puzzle6", 1))
      .visit(7, openLock(7, {5, 2, 4, 1, 3}) + take(7, 7))
      .visit(8, pick(8))
      .visit(9, drops(9, {6, 7, 8}) + take(9, 9))
      .visit(10, fieldIs("puzzle10", 1))
      .visit(11, openLock(11, {3, 2, 4, 1}) + take(11, 10))
      .visit(12, pick(11))
      .visit(13, pick(12))
      .visit(14, pick(13))
      .then(window(12) + fieldIs("puzzlein4", 1))
      .visit(15, openLock(15, {2, 3, 4}) + "expect hidden inv/11\n" + take(15, 14))
      .visit(16, drops(16, {5, 9, 10, 14}) + "expect label level zoom61\n", false);
  return w.script();
}

// From the first token slide to the last door.
std::string secondHalf(Walk& w) {
  w.then(byPlay(61) + fieldIs("puzzle61", 1) + "wait 500\nexpect label level zoom16\n" + fieldIs("puzzle50", 1) +
         take(16, 15) + back + "expect hidden level/zoom16\n")
      .visit(17, fieldIs("puzzle17", 1))
      .visit(18, openLock(18, {4, 5, 6, 2}) + take(18, 16))
      .visit(19, drops(19, {15, 16}) + fieldIs("puzzle19", 1))
      .visit(20, pressAll(20, {1, 2, 1, 2, 1, 2, 1}) + "wait 300\n" + take(20, 17) + take(20, 18))
      .then(window(18) + fieldIs("puzzlein5", 1))
      .visit(21, openLock(21, {6, 3, 5, 7, 1, 8}) + "expect hidden inv/17\n" + take(21, 19))
      .then(window(19, "tap level/in6_mc\n") + fieldIs("puzzlein6", 1))
      .visit(22, pressAll(22, {2, 1, 3, 4}) + "wait 300\n" + take(22, 20))
      .visit(23, pick(21))
      .then(window(21) + fieldIs("puzzlein7", 1))
      .visit(24, pressAll(24, {1, 2, 1, 1, 2, 2, 1, 2, 2, 1}) + "wait 300\n" + take(24, 22))
      .visit(25, fieldIs("puzzle25", 1))
      .visit(26, openLock(26, {2, 5, 3, 1}) + take(26, 23))
      .visit(27, pick(24))
      .visit(28, drops(28, {20, 22, 23, 24}) + take(28, 26) + take(28, 25))
      .then(window(25, "tap level/in8_mc\n") + fieldIs("puzzlein8", 1))
      .visit(29, pressAll(29, {1, 2, 2, 1, 2, 1, 1, 2}) + "wait 300\n" + take(29, 27))
      .visit(30, fieldIs("puzzle30", 1))
      .visit(31, openLock(31, {4, 4, 4, 5, 5, 5, 3, 3, 3, 2, 2, 2}) + take(31, 28))
      .visit(32, pick(29))
      .visit(33, drop(29, "zm33_mc") + take(33, 30))
      .visit(34, drops(34, {26, 27, 28, 30}) + "expect label level zoom62\n" + byPlay(62) + fieldIs("puzzle62", 1) +
                     "wait 500\n" + fieldIs("puzzle51", 1) + "wait 1000\nexpect label level cong\n",
             false);
  return w.script();
}

TEST_F(Level29, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  Walk w(levels::Vgamecontainer29::tables());
  play("expect label level main1\n" + firstHalf(w));
  // Left in the first board's window and entered again: play resumes
  // there, the board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  EXPECT_EQ(field("puzzle16"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(level->kinds().selected(), 0);
  play(secondHalf(w));
  expectEndedOnceAndCleared();
  EXPECT_EQ(shell->coins, 100);
}

TEST_F(Level29, TheFirstBoardTakesThirtyEightMovesAtFewest) {
  EXPECT_EQ(solution(61).size(), 38u);
}

// The last board won by play and skipped at once, before its return is
// due: one jump to the door, one level end, the coins paid once.
TEST_F(Level29, ASkipRightAfterTheLastWinningMovePaysOnce) {
  startNewGame();
  resumeWith(kAtTree, "zoom62");
  ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  playToWin(62);
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom34");
  EXPECT_EQ(field("puzzle51"), 1);
  play("wait 3000\nexpect label level cong\n");
  expectEndedOnceAndCleared();
  EXPECT_EQ(shell->coins, 100);
}

}  // namespace
