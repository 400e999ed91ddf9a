// Level 28 from its title to its congratulation screen by play, both boards
// solved by their recorded solutions, with a leave and a resume half way;
// the token slide's win skipped right after its winning move, paid once.
#include "levels/level28/tests/level28_fixture.h"

namespace {

using namespace level28_test;

// Up to the ring rotation of zoom view 15.
std::string firstHalf(Walk& w) {
  w.visit(1, pick(1))
      .visit(2, pick(2))
      .then(window(1, drop(2, "in1_mc")) + fieldIs("i2_hit", 1))
      .visit(3, pressAll(3, {2, 5, 3, 4, 1}) + "expect hidden inv/1\n" + take(3, 3) + take(3, 4))
      .visit(4, drop(3, "zm4_mc") + take(4, 5))
      .then(window(5, "tap level/in2_mc\n") + fieldIs("puzzlein2", 1))
      .visit(5, pressAll(5, {1, 2, 2, 1, 1, 2, 2, 1}) + "expect hidden inv/5\n" + take(5, 6) + take(5, 7))
      .visit(6, drop(6, "zm6_mc") + take(6, 8))
      .visit(7, drop(8, "zm7_mc") + take(7, 9))
      .visit(8, drop(9, "zm8_mc") + fieldIs("i9_hit", 1))
      .visit(9, openLock(9, {2, 4, 3, 5}) + take(9, 10))
      .visit(10, pick(11))
      .visit(11, drops(11, {10, 11}) + take(11, 12))
      .then(window(12, "tap level/in3_mc\n") + fieldIs("puzzlein3", 1))
      .visit(12, openLock(12, {3, 4, 1, 2}) + "expect hidden inv/12\n" + take(12, 13) + take(12, 14))
      .then(window(14) + fieldIs("puzzlein4", 1))
      .visit(13, openLock(13, {9, 3, 6, 5}) + "expect hidden inv/14\n" + take(13, 15))
      .visit(14, fieldIs("puzzle14", 1))
      .visit(15, drops(15, {4, 13, 7, 15}) + "expect label level zoom61\n", false);
  return w.script();
}

// From the ring rotation to the token slide's window.
std::string secondHalf(Walk& w) {
  w.then(turns(61, kRingTurns) + fieldIs("puzzle61", 1) + "expect label level zoom15\n" + fieldIs("puzzle51", 1) +
         take(15, 16) + back + "expect hidden level/zoom15\n")
      .then(window(16, "tap level/in5_mc\n") + fieldIs("puzzlein5", 1))
      .visit(16, openLock(16, {3, 1, 4, 2}) + "expect hidden inv/16\n" + take(16, 17))
      .visit(17, drop(17, "zm17_mc"))
      .visit(18, pressAll(18, {3, 3, 3, 1, 1, 1, 1, 1, 2, 2}) + "expect frame level/loadMc1 20\n" + take(18, 18))
      .visit(19, drop(18, "zm19_mc") + take(19, 19))
      .visit(20, drop(19, "zm20_mc") + take(20, 20))
      .visit(21, fieldIs("puzzle21", 1))
      .visit(22, openLock(22, {2, 3, 1, 3, 2, 1}) + take(22, 21) + take(22, 22))
      .then(window(22, "tap level/in6_mc\n") + fieldIs("puzzlein6", 1))
      .visit(23, pressAll(23, {4, 3, 1, 2}) + "expect hidden inv/22\n" + take(23, 23))
      .visit(24, pick(24))
      .visit(25, drops(25, {20, 21, 23, 24}) + take(25, 25))
      .visit(26, drop(25, "zm26_mc") + take(26, 26))
      .visit(27, fieldIs("puzzle27", 1))
      .visit(28, pressAll(28, {8, 5, 4, 6, 2}) + take(28, 27))
      .visit(29, pick(28))
      .then(window(28, "tap level/in7_mc\ntap level/in7_mc/obj36\n") + "expect hidden inv/28\n")
      .visit(30, drop(36, "zm30_mc") + fieldIs("i36_hit", 1))
      .visit(31, openLock(31, {2, 3, 5, 4}) + take(31, 29))
      .visit(32, pick(30))
      .visit(33, drops(33, {26, 27, 29, 30}) + take(33, 31))
      .visit(34, fieldIs("puzzle34", 1))
      .visit(35, openLock(35, {2, 3, 5, 6, 1, 4}) + take(35, 32))
      .visit(36, pick(33))
      .visit(37, drop(33, "zm37_mc") + take(37, 34))
      .visit(38, fieldIs("puzzle38", 1))
      .visit(39, pressAll(39, {12, 8, 4, 3, 7, 6, 2, 1}) + take(39, 35))
      .visit(40, drops(40, {35, 31, 34, 32}) + "expect label level zoom62\n", false);
  return w.script();
}

TEST_F(Level28, TitleToCongratulationByPlayWithAResumeAndASkipAfterTheWinningMove) {
  startNewGame();
  Walk w(levels::Vgamecontainer28::tables());
  play("expect label level main1\n" + firstHalf(w));
  // Left in the ring rotation's window and entered again: play resumes
  // there, the board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  EXPECT_EQ(field("puzzle15"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  play(secondHalf(w));
  EXPECT_TRUE(inventory().empty());
  // The token slide by play; its winning move handled at once, then the
  // skip while the return is still pending.
  winTokensNow();
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom40");
  play("wait 600\nwait 3000\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

TEST_F(Level28, TheRecordedRingTurnsSolveTheBoard) {
  const auto t = levels::Vgamecontainer28::ringTables();
  std::vector<int> frames = t.startByCell();
  EXPECT_FALSE(t.reached(frames));
  for (size_t j = 0; j < kRingTurns.size(); ++j) {
    frames = puzzles::RingRotation::turned(t, frames, kRingTurns[j]);
    EXPECT_EQ(t.reached(frames), j + 1 == kRingTurns.size()) << "after turn " << j + 1;
  }
}

TEST_F(Level28, TheTokenSlideTakesTwentyFourMovesAtFewest) { EXPECT_EQ(tokenMoves().size(), 24u); }

}  // namespace
