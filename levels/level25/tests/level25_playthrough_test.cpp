// Level 25 from its title to its congratulation screen by play, both token
// slides solved by play, with a leave and a resume half way and the save
// cleared at the end.
#include "levels/level25/tests/level25_fixture.h"

namespace {

using namespace level25_test;

// Up to the first token slide, entered from zoom view 14.
std::string firstHalf(Walk& w) {
  // Items are taken before they are needed: item 1 from view 2 goes on the slot of view 3, and
  // items 3, 4 and 6 from views 4, 5 and 7 fill view 8. Items 8 and 10 are opened in their windows
  // for 38 and 39, which view 14 takes with 11, 9 and 12. The fifth drop there jumps to the board,
  // so that visit passes false and the script ends on zoom61 instead of in a scene.
  w.visit(1, fieldIs("puzzle1", 1))
      .visit(2, openLock(2, {5, 3, 7, 4, 8, 1}) + take(2, 1))
      .visit(3, drop(1, "zm3_mc") + fieldIs("i1_hit", 1) + "expect frame level/zm3_mc 2\n")
      .visit(4, openLock(4, {1, 5, 2, 3, 4, 6}) + take(4, 3))
      .visit(5, "tap " + zm(5) + "\n" + take(5, 4))
      .visit(6, pick(5))
      .visit(7, drop(5, "zm7_mc") + take(7, 6))
      .visit(8, drops(8, {3, 4, 6}) + take(8, 11))
      .visit(42, fieldIs("puzzle42", 1))
      .visit(9, openLock(9, {2, 3, 3, 2, 3, 2, 3}) + take(9, 12))
      .visit(43, fieldIs("puzzle48", 1))
      .visit(11, openLock(11, {5, 1, 2, 4, 3}) + take(11, 9))
      .visit(40, pick(37))
      .then(window(37) + fieldIs("puzzlein1", 1))
      .visit(10, pressAll(10, {1, 2, 1, 1, 2, 1, 2, 2, 2}) + "wait 300\nexpect hidden inv/37\n" + take(10, 8))
      .then(window(8, "tap level/in2_mc\ntap level/in2_mc/obj38\n") + "expect hidden inv/8\n")
      .visit(12, pick(7))
      .then(window(7) + fieldIs("puzzlein3", 1))
      .visit(13, openLock(13, {4, 5}) + "expect hidden inv/7\n" + take(13, 10))
      .then(window(10, "tap level/in4_mc\ntap level/in4_mc/obj39\n") + "expect hidden inv/10\n")
      .visit(14, drops(14, {39, 38, 11, 9, 12}) + "expect label level zoom61\n", false);
  return w.script();
}

// From the first token slide to the last symbols.
std::string secondHalf(Walk& w) {
  // Starts with the rings already showing, as both the first half and the resume leave them. The
  // win sets puzzle61; the return to view 14 follows after kWinDelayMs (500 ms), with puzzle51
  // set. These steps stand in a then, so the script plays back itself before it looks at the
  // scene's hotspot. The sides are played inside view 35's visit because their win returns to that
  // view, where 31 and 32 are still to be taken.
  w.then(ringsByPlay() + fieldIs("puzzle61", 1) + "wait 500\nexpect label level zoom14\n" + fieldIs("puzzle51", 1) +
         take(14, 13) + take(14, 14) + back + "expect hidden level/zoom14\n")
      .visit(15, "tap " + zm(15) + "\n" + take(15, 15))
      .visit(16, drop(15, "zm16_mc"))
      .visit(17, openLock(17, {7, 1, 5, 3}) + take(17, 16))
      .visit(18, fieldIs("puzzle18", 1))
      .visit(19, pressAll(19, {1, 5, 7, 8, 9, 6, 3, 2}) + "wait 300\n" + take(19, 17))
      .visit(20, drops(20, {16, 17}) + take(20, 34) + take(20, 18))
      .visit(21, "tap " + zm(21) + "\n" + take(21, 19))
      .then(window(19) + fieldIs("puzzlein5", 1))
      .visit(22, pressAll(22, {5, 4, 2, 3, 1}) + "wait 300\nexpect hidden inv/19\n" + take(22, 20) + take(22, 21))
      .visit(23, drop(20, "zm23_mc") + take(23, 22))
      .visit(24, drops(24, {13, 18, 21, 22}) + fieldIs("i13_hit1", 1) + fieldIs("i13_hit", 0) + take(24, 23))
      .visit(25, fieldIs("puzzle25", 1))
      .visit(26, openLock(26, {3, 5, 1, 2}) + take(26, 24))
      .then(window(34, "tap level/in9_mc\n") + fieldIs("puzzlein9", 1))
      .visit(28, pressAll(28, {2, 1, 2, 2, 1, 2, 1, 2, 1, 1}) + "wait 300\nexpect hidden inv/34\n" + take(28, 26) +
                     take(28, 25))
      .visit(29, drop(26, "zm29_mc"))
      .visit(30, pressAll(30, {1, 2, 3, 4, 5, 6}) + "wait 300\n" + take(30, 27))
      .visit(31, fieldIs("puzzle31", 1))
      .visit(32, pressAll(32, {3, 5, 1, 4, 2, 6}) + "wait 300\n" + take(32, 28))
      .visit(33, drop(28, "zm33_mc") + take(33, 29))
      .visit(41, pick(40))
      .then(window(40, drop(29, "in6_mc") + "tap level/in6_mc/obj41\n") + "expect hidden inv/40\n")
      .then(window(41, "tap level/in7_mc\n") + fieldIs("puzzlein7", 1))
      .visit(34, pressAll(34, {1, 2, 1, 1, 2, 1, 2, 1, 2}) + "wait 300\nexpect hidden inv/41\n" + take(34, 30))
      .visit(35, drops(35, {23, 27, 25, 24, 30}) + "expect label level zoom62\n" + sidesByPlay() +
                     fieldIs("puzzle62", 1) + "wait 500\nexpect label level zoom35\n" + fieldIs("puzzle52", 1) +
                     take(35, 31) + take(35, 32))
      .then(window(32) + fieldIs("puzzlein8", 1))
      .visit(36, openLock(36, {5}) + "expect hidden inv/14\nexpect hidden inv/32\n" + take(36, 33))
      .visit(27, "tap " + zm(27) + "\n" + fieldIs("puzzle27", 1))
      .visit(37, pressAll(37, {1, 2, 1, 1, 1, 2, 2, 1, 2, 1, 1}) + "wait 300\nexpect frame level/loadMc1 22\n" +
                     take(37, 35))
      .visit(38, "tap " + zm(38) + "\n" + take(38, 36))
      .visit(39, drops(39, {31, 33, 35, 36}) + "wait 1000\nexpect label level cong\n", false);
  // The last visit passes false as well: the fourth symbol leads to the congratulation screen,
  // with no scene to go back to. Its 1000 ms wait is the delay viewClipDone gives levelEnd.
  return w.script();
}

TEST_F(Level25, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  Walk w(levels::Vgamecontainer25::tables());
  play("expect label level main1\n" + firstHalf(w));
  // Left in the first board's window and entered again: play resumes there,
  // the tokens dealt afresh.
  enter();
  // Continue has to land on the board's own label, not on view 14 or a scene.
  play("tap level/btnContinue\nexpect label level zoom61\n");
  // The save holds the five pieces as placed and the board as unsolved, so the second half can
  // play the rings from their start position.
  EXPECT_EQ(field("puzzle14"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  play(secondHalf(w));
  expectEndedOnceAndCleared();
}

// byPlay returns an empty string for a board without a solution, and the playthrough would then
// fail on a missed flag or label. Here the cause shows by itself.
TEST_F(Level25, BothBoardsHaveASolution) {
  for (const auto& t : {levels::Vgamecontainer25::ringTables(), levels::Vgamecontainer25::sideTables()}) {
    EXPECT_EQ(t.problem(), "");
    EXPECT_TRUE(puzzles::TokenSlide::solve(t));
  }
}

}  // namespace
