// Level 26 from its title to its congratulation screen by play, both boards
// solved by play, with a leave and a resume in the first board's window and
// the save cleared at the end.
#include "levels/level26/tests/level26_fixture.h"

namespace {

using namespace level26_test;

std::string solved(int view) { return "wait 300\n" + fieldIs("puzzle" + std::to_string(view), 1); }

// Up to the first board, entered from zoom view 22.
std::string firstHalf(Walk& w) {
  w.visit(1, fieldIs("puzzle1", 1))
      .visit(2, openLock(2, {8, 1, 4, 5}) + take(2, 1) + take(2, 2))
      .then(window(2, "tap level/in1_mc\n") + fieldIs("puzzlein1", 1))
      .visit(3, fieldIs("puzzle3", 1))
      .visit(4, pressAll(4, {2, 1, 2, 1, 2, 1, 2, 1, 2}) + solved(4) + take(4, 3) + take(4, 4))
      .visit(5, drop(4, "zm5_mc") + take(5, 5) + take(5, 6))
      .visit(6, drop(6, "zm6_mc") + fieldIs("i6_hit", 1))
      .visit(7, pressAll(7, {4, 6, 3, 5, 1, 2}) + solved(7) + take(7, 7))
      .visit(8, drops(8, {1, 3, 5, 7}) + take(8, 8))
      .visit(9, fieldIs("puzzle9", 1))
      .visit(10, openLock(10, {4, 2, 1, 3}) + take(10, 9))
      .visit(11, pick(10))
      .visit(12, drops(12, {8, 9, 10}) + take(12, 11))
      .visit(13, fieldIs("puzzle13", 1))
      .visit(14, openLock(14, {5, 4, 2, 3}) + take(14, 12) + take(14, 13))
      .visit(15, drop(13, "zm15_mc") + take(15, 14))
      .visit(16, pick(15))
      .visit(17, fieldIs("puzzle17", 1))
      .visit(18, openLock(18, {4, 8, 3, 9, 6}) + take(18, 16) + take(18, 34))
      // The four Clue pieces make their clue as soon as the window opens.
      .then(window(14) + fieldIs("puzzlein2", 1))
      .visit(19, pick(17))
      .then(window(17, "tap level/in3_mc\n") + fieldIs("puzzlein3", 1))
      .visit(20, fieldIs("puzzle50", 1) + openLock(20, {3, 2, 1, 4}) + take(20, 18))
      .visit(21, pick(19))
      .visit(22, drops(22, {11, 12, 18, 19}) + "expect label level zoom61\n", false);
  return w.script();
}

// From the first board to the level end.
std::string secondHalf(Walk& w) {
  w.then(tokensByPlay(61) + fieldIs("puzzle61", 1) + "wait 500\nexpect label level zoom22\n" +
         fieldIs("puzzle45", 1) + take(22, 20) + back + "expect hidden level/zoom22\n")
      .to(2)
      .visit(23, pick(21))
      .visit(24, drop(21, "zm24_mc"))
      .visit(25, openLock(25, {4, 2, 5, 1, 3}) + take(25, 35))
      .visit(26, pick(22))
      .visit(27, drop(22, "zm27_mc") + take(27, 23))
      .then(window(23, "tap level/in4_mc\n") + fieldIs("puzzlein4", 1))
      .visit(28, openLock(28, {3, 1, 5, 2, 4}) + take(28, 24) + take(28, 25))
      .visit(29, pick(26))
      .visit(30, drops(30, {24, 26}) + take(30, 27))
      .visit(31, drops(31, {20, 25, 27, 35}) + take(31, 28))
      .then(window(28, "tap level/in5_mc\n") + fieldIs("puzzlein5", 1))
      .visit(32, pressAll(32, {1, 2, 1, 1, 2, 2}) + solved(32) + take(32, 29))
      .visit(33, fieldIs("puzzle33", 1))
      .visit(34, pressAll(34, {3, 2, 4, 1}) + solved(34) + take(34, 30) + take(34, 31))
      .visit(35, drop(31, "zm35_mc") + take(35, 36))
      .visit(36, fieldIs("puzzle36", 1))
      .visit(37, fieldIs("puzzle37", 1))
      .visit(38, openLock(38, {4, 5, 1, 3, 6, 2}) + take(38, 32) + take(38, 33))
      .visit(39, drop(33, "zm39_mc") + fieldIs("i33_hit", 1))
      .visit(40, drops(40, {29, 30, 32, 36}) + "expect label level zoom62\n" + tokensByPlay(62) +
                     fieldIs("puzzle62", 1) + "wait 500\nexpect label level zoom40\n" + fieldIs("puzzle49", 1) +
                     "wait 1000\nexpect label level cong\n",
             false);
  return w.script();
}

TEST_F(Level26, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  Walk w(levels::Vgamecontainer26::tables());
  play("expect label level main1\n" + firstHalf(w));
  EXPECT_TRUE(inventory().empty()) << "every item so far is used";
  // Left in the first board's window and entered again: play resumes there,
  // the tokens dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  EXPECT_EQ(field("puzzle22"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  play(secondHalf(w));
  expectEndedOnceAndCleared();
}

}  // namespace
