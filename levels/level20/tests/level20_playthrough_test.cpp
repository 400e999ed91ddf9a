// Level 20 from its title to its congratulation screen by play, both boards
// solved by play, with a leave and a resume half way and the save cleared
// at the end.
#include "levels/level20/tests/level20_fixture.h"

namespace {

using namespace level20_test;

// Up to the sliding blocks of zoom view 21.
std::string firstHalf(Walk& w) {
  // The order follows the items: a view that uses one comes after the view that gives it. View 11
  // takes items 2, 3, 5, 6 and 8, picked up in views 3, 5, 6, 8 and 10; view 21 takes 10, 12, 13
  // and 15 from views 12, 16, 18 and 20. Its fourth drop opens the blocks, so the script ends with
  // the label at zoom61.
  w.visit(1, fieldIs("puzzle1", 1))
      .visit(2, pick(1))
      .then(window(1, "tap level/in1_mc\n") + fieldIs("puzzlein1", 1))
      .visit(3, fieldIs("puzzle43", 1) + openLock(3, {8, 2, 4, 7, 6, 3, 5, 1}) + "expect hidden inv/1\n" + take(3, 2))
      .visit(4, fieldIs("puzzle4", 1))
      .visit(5, pressAll(5, {2, 1, 6, 3, 4, 5}) + "wait 300\n" + take(5, 4) + take(5, 3))
      .then(window(4, "tap level/in2_mc\n") + fieldIs("puzzlein2", 1))
      .visit(6, openLock(6, {3, 4, 2, 1}) + take(6, 5))
      .visit(7, fieldIs("puzzle7", 1))
      .visit(8, openLock(8, {4, 6, 3, 5, 2}) + take(8, 6))
      .visit(9, pick(7))
      .visit(10, drop(7, "zm10_mc") + take(10, 8))
      .visit(11, drops(11, {2, 3, 5, 6, 8}) + take(11, 9))
      .then(window(9, "tap level/in3_mc\n") + fieldIs("puzzlein3", 1))
      .visit(12, pressAll(12, {5, 6, 2, 1, 7, 8, 3, 4}) + "wait 300\n" + take(12, 10))
      .visit(13, fieldIs("puzzle13", 1))
      .visit(14, fieldIs("puzzle14", 1))
      .visit(15, pressAll(15, {1, 4, 3, 2}) + "wait 300\n" + take(15, 11))
      .visit(16, drop(11, "zm16_mc") + take(16, 12))
      .visit(17, fieldIs("puzzle17", 1))
      .visit(18, openLock(18, {4, 9, 3, 7}) + take(18, 13))
      .visit(19, pick(14))
      .visit(20, drop(14, "zm20_mc") + take(20, 15))
      .visit(21, drops(21, {10, 12, 13, 15}) + "expect label level zoom61\n", false);
  return w.script();
}

// From the sliding blocks to the last door.
std::string secondHalf(Walk& w) {
  // Starts on the board itself, where the resume leaves the player. The 500 ms waits cover
  // kWinDelayMs, so puzzle51 and puzzle52 are checked after the return to zoom21 and zoom38. View
  // 39 comes before 38 because item 33 is one of its four drops; the last 1000 ms match
  // levelEnd(1000).
  w.then(blocksByPlay() + fieldIs("puzzle61", 1) + "wait 500\nexpect label level zoom21\n" + fieldIs("puzzle51", 1) +
         take(21, 16) + back + "expect hidden level/zoom21\n")
      .visit(23, fieldIs("puzzle23", 1))
      .visit(22, openLock(22, {3, 8, 5, 2}) + take(22, 17))
      .then(window(17, "tap level/in4_mc\n") + fieldIs("puzzlein4", 1))
      .visit(24, pressAll(24, {5, 1, 3, 6, 4, 7, 8, 2, 9}) + "wait 300\n" + "expect hidden inv/17\n" + take(24, 18))
      .visit(25, "tap " + zm(25) + "\n" + take(25, 19))
      .visit(26, drops(26, {16, 19}) + take(26, 20))
      .visit(27, fieldIs("puzzle27", 1))
      .visit(28, pressAll(28, {1, 2, 1, 1, 2, 1, 2, 2}) + "wait 300\n" + take(28, 21))
      .visit(29, pick(22))
      .visit(30, drop(22, "zm30_mc") + take(30, 23))
      .then(window(23) + fieldIs("puzzlein5", 1))
      .visit(31, openLock(31, {2, 3, 1, 4}) + take(31, 24))
      .visit(32, pick(25))
      .visit(33, drop(25, "zm33_mc") + take(33, 26))
      .visit(34, drops(34, {18, 20, 21, 24, 26}) + take(34, 28) + take(34, 27))
      .then(window(28, "tap level/in6_mc\n") + fieldIs("puzzlein6", 1))
      .visit(35, openLock(35, {2, 3, 4, 5}) + take(35, 29))
      .visit(36, pick(30))
      .then(window(30, "tap level/in7_mc\n") + fieldIs("puzzlein7", 1))
      .visit(37, pressAll(37, {1, 2, 1, 2, 2, 1, 1, 2}) + "wait 300\n" + take(37, 31) + take(37, 32))
      .then(window(32, "tap level/in8_mc\n") + fieldIs("puzzlein8", 1))
      .visit(39, pick(33))
      .visit(38, drops(38, {29, 31, 27, 33}) + "expect label level zoom62\n" + tokensByPlay() +
                     fieldIs("puzzle62", 1) + "wait 500\nexpect label level zoom38\n" + fieldIs("puzzle52", 1) +
                     "wait 1000\nexpect label level cong\n",
             false);
  return w.script();
}

TEST_F(Level20, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  // One walk serves both halves, passed by reference, so what it tracks carries over the resume.
  Walk w(levels::Vgamecontainer20::tables());
  play("expect label level main1\n" + firstHalf(w));
  // Left in the sliding blocks' window and entered again: play resumes
  // there, the blocks dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  // The finished drops of view 21 come back from the save, while the board is still unwon.
  EXPECT_EQ(field("puzzle21"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  // The fresh deal has no block selected, which suits slideBlock: it presses its block before each
  // direction.
  play(secondHalf(w));
  expectEndedOnceAndCleared();
}

TEST_F(Level20, TheRecordedBlockMovesAreTheFewest) {
  startNewGame();
  // The grid below is read from the live board, so zoom61 must be entered first for strt61 to deal
  // the blocks.
  resumeWith({{"puzzle21", 1}}, "zoom61");
  // Block 1 is the key, the piece that has to reach the exit.
  const auto moves =
      puzzles::SlidingBlocks::solve(level->blocks().gridFromBoard(), 1, levels::Vgamecontainer20::blockTables().stepPx);
  ASSERT_TRUE(moves);
  // Compares the count, three slides, and not the moves themselves: another solution of equal
  // length also passes.
  EXPECT_EQ(moves->size(), kBlockMoves.size());
}

TEST_F(Level20, TheTokenSlideTakesTwentyOneMovesAtFewest) {
  // The tables are static, so the solver needs no running game.
  const auto moves = puzzles::TokenSlide::solve(levels::Vgamecontainer20::tokenTables());
  ASSERT_TRUE(moves);
  // tokensByPlay solves afresh and would follow changed tables silently; this fixed count would
  // not. At 520 ms a move, 21 moves wait 10.92 s of game time.
  EXPECT_EQ(moves->size(), 21u);
}

}  // namespace
