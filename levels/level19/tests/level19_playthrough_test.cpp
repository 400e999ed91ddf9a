// Level 19 from its title to its congratulation screen by play, both boards
// solved by play, with a leave and a resume half way and the save cleared
// at the end.
#include "levels/level19/tests/level19_fixture.h"

namespace {

using namespace level19_test;

std::string tapOpen(int k) { return "tap level/in" + std::to_string(k) + "_mc\n"; }

// Up to the linked dials of zoom view 15.
std::string firstHalf(Walk& w) {
  w.visit(1, pick(1))
      .then(window(1, tapOpen(8)) + fieldIs("puzzlein8", 1))
      .visit(2, openLock(2, {4, 8, 3, 6, 2}) + "expect hidden inv/1\n" + take(2, 2) + take(2, 3))
      .visit(3, drop(2, "zm3_mc") + fieldIs("i2_hit", 1))
      .visit(4, pressAll(4, {2, 1, 2, 2, 1, 1, 2, 2}) + "wait 300\n" + take(4, 4))
      .visit(5, fieldIs("puzzle5", 1))
      .visit(6, pressAll(6, {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5}) + "wait 300\n" +
                    take(6, 5))
      // The Key opens the Box; its Puzzle Piece out, the Box goes.
      .then(window(4, drop(5, "in1_mc") + "tap level/in1_mc/obj40\n") + fieldIs("puzzlein1", 1) +
            "expect hidden inv/4\n")
      .visit(7, fieldIs("puzzle7", 1))
      .visit(8, openLock(8, {2, 5, 4, 3, 1}) + take(8, 6))
      .visit(9, pick(7))
      .then(window(7) + fieldIs("puzzlein2", 1))
      .visit(10, fieldIs("puzzle10", 1))
      .visit(11, pressAll(11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}) + "wait 300\n" +
                     "expect hidden inv/7\n" + take(11, 8))
      .visit(12, pick(9))
      .visit(13, pick(10))
      .visit(14, drops(14, {8, 9, 10}) + take(14, 11))
      .visit(15, drops(15, {3, 6, 11, 40}) + "expect label level zoom61\n", false);
  return w.script();
}

// From the linked dials to the last door.
std::string secondHalf(Walk& w) {
  w.then(dialsByPlay() + fieldIs("puzzle61", 1) + "wait 300\nexpect label level zoom15\n" + fieldIs("puzzle51", 1) +
         take(15, 34) + back + "expect hidden level/zoom15\n")
      .visit(16, pick(13))
      .visit(17, pick(14))
      // The Clue's window opens to its Nest's frame and takes the Nest.
      .then(window(14, tapOpen(3) + drop(13, "in3_mc")) + fieldIs("i13_hit", 1))
      .visit(18, fieldIs("puzzle18", 1))
      .visit(19, fieldIs("puzzle39", 1) + openLock(19, {2, 4, 5, 3, 6}) + "expect hidden inv/14\n" + take(19, 15))
      .visit(20, pick(16))
      .visit(21, pick(17))
      .then(window(17, tapOpen(9)) + fieldIs("puzzlein9", 1))
      .visit(22, openLock(22, {6, 8, 4, 2}) + take(22, 18))
      .visit(23, pick(41))
      .then(window(41) + fieldIs("puzzlein11", 1))
      .visit(24, pressAll(24, {6, 3, 1, 2, 3, 7, 5, 3, 4}) + "wait 300\n" + take(24, 19))
      .visit(25, drops(25, {15, 16, 18, 19}) + take(25, 20))
      .then(window(20, tapOpen(4) + "tap level/in4_mc/obj39\n") + fieldIs("puzzlein4", 2) + "expect hidden inv/20\n")
      .visit(26, fieldIs("puzzle26", 1))
      .visit(27, pressAll(27, {1, 3, 2, 4, 2, 3, 1, 3, 2, 4, 4}) + "wait 300\n" + take(27, 21))
      .visit(28, pick(32))
      .then(window(32) + fieldIs("puzzlein10", 1))
      .visit(29, pressAll(29, {4, 1, 5, 3, 2, 6}) + "wait 300\n" + take(29, 22) + take(29, 23))
      .visit(30, pick(24))
      .visit(31, pick(25))
      .visit(32, drops(32, {24, 25}) + take(32, 26))
      .then(window(23) + fieldIs("puzzlein5", 1))
      .visit(33, fieldIs("puzzle33", 1))
      .visit(34, pressAll(34, {2, 1, 2, 1, 2, 3, 1, 3, 3, 2, 1, 3, 2, 1, 2, 1, 3, 3}) + "wait 300\n" +
                     "expect hidden inv/23\nexpect hidden inv/26\n" + take(34, 27) + take(34, 28))
      .visit(35, drops(35, {22, 27}) + take(35, 29))
      .visit(36, pick(30))
      .then(window(30, tapOpen(6)) + fieldIs("puzzlein6", 1))
      .visit(37, openLock(37, {6, 8, 7, 3, 10}) + take(37, 31))
      .visit(38, drops(38, {21, 28, 29, 31}) + "expect label level zoom62\n" + silhouettesByPlay() +
                     fieldIs("puzzle62", 1) + "wait 100\nexpect label level zoom38\n" + fieldIs("puzzle52", 1) +
                     "wait 500\n" + take(38, 33))
      .visit(39)
      .visit(40)
      .visit(41, pick(35))
      .then(window(35, tapOpen(7)) + fieldIs("puzzlein7", 1))
      .visit(42, pressAll(42, {3, 7, 1, 8, 4}) + "wait 300\n" + take(42, 36))
      .visit(43, drops(43, {33, 34, 36}) + take(43, 37))
      .visit(44, pick(38))
      // The third Eye opens the door; the runner's settle runs on to the end.
      .visit(45, drops(45, {37, 38, 39}) + "wait 1000\nexpect label level cong\n", false);
  return w.script();
}

TEST_F(Level19, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  Walk w(levels::Vgamecontainer19::tables());
  play("expect label level main1\n" + firstHalf(w));
  // Left in the dials' window and entered again: play resumes there, the
  // dials dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  EXPECT_EQ(field("puzzle15"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(level->dials().frame(1), 4);
  play(secondHalf(w));
  expectEndedOnceAndCleared();
}

}  // namespace
