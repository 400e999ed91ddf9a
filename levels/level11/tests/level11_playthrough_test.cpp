// Level 11 from its title to its congratulation screen by play, with a leave
// and a resume half way, both boards solved by their solvers, and the save
// cleared at the end.
#include "levels/level11/tests/level11_fixture.h"

namespace {

using namespace level11_test;

// Up to the path connect: the Box, the Clues, the Symbols, the Keys, the
// Tusk, the Eye Balls and three Puzzle Pieces.
std::string firstHalf() {
  return zoom(1) + "expect field puzzle1 1\n" + back +                                         // clue
         zoom(2) + pressAll(2, order(2)) + take(2, 1) + take(2, 2) + back +                     // Symbol, Hammer
         zoom(3) + "tap level/zm3_mc\n" + take(3, 3) + back +                                   // Box
         window(3, drop(2, "in1_mc") + "tap level/in1_mc/obj37\n") + "expect field puzzlein1 1\n" +
         "expect hidden inv/3\n" +                                                              // the Box goes
         window(37) + "expect field puzzlein2 1\n" +                                            // CluePaper
         zoom(5) + pick(39) + back + scene(2) + zoom(4) + pick(38) + back +                     // Clues
         scene(3) + zoom(6) + pick(40) + back + scene(4) + zoom(7) + pick(41) + back +
         window(38) + "expect field puzzlein3 1\n" +
         scene(2) + zoom(8) + pressAll(8, order(8)) + take(8, 4) + take(8, 5) + back +          // Symbol, Coin
         "expect hidden inv/38\nexpect hidden inv/37\n" +
         scene(1) + zoom(9) + drop(5, "zm9_mc") + take(9, 6) + back +                           // CluePaper
         window(6, "tap level/in4_mc\n") + "expect field puzzlein4 1\n" +
         zoom(10) + pressAll(10, order(10)) + take(10, 7) + back +                              // Symbol
         zoom(11) + "tap level/zm11_mc\n" + take(11, 8) + back +                                // Symbol
         scene(2) + zoom(12) + drop(7, "zm12_mc") + drop(8, "zm12_mc") + take(12, 9) + back +   // Symbol
         zoom(13) + back + scene(3) + zoom(14) + pressAll(14, order(14)) + take(14, 10) + back +  // Key
         zoom(15) + drop(10, "zm15_mc") + take(15, 11) + back +                                 // Symbol
         scene(2) + zoom(16) + drop(1, "zm16_mc") + drop(4, "zm16_mc") + drop(9, "zm16_mc") + drop(11, "zm16_mc") +
         take(16, 12) + take(16, 13) + back +                                                   // Puzzle Piece, Symbol
         zoom(17) + "tap level/zm17_mc\n" + take(17, 14) + back +                               // Symbol
         zoom(18) + drop(13, "zm18_mc") + drop(14, "zm18_mc") + take(18, 15) + back +           // Puzzle Piece
         scene(3) + zoom(19) + back + zoom(20) + openLock(20, {1, 2, 3}) + take(20, 16) + back +  // Key
         scene(4) + zoom(21) + drop(16, "zm21_mc") + take(21, 17) + back +                      // Tusk
         window(17, "tap level/in5_mc\ntap level/in5_mc/obj42\ntap level/in5_mc/obj43\n") +     // Eye Ball, Puzzle Piece
         "expect hidden inv/17\n" +
         scene(3) + zoom(22) + "tap level/zm22_mc\n" + take(22, 18) + back +                    // Eye Ball
         zoom(23) + drop(18, "zm23_mc") + drop(42, "zm23_mc") + take(23, 19) + back +           // CluePaper
         window(19) + "expect field puzzlein6 1\n" +
         zoom(24) + pressAll(24, order(24)) + take(24, 20) + back +                             // Puzzle Piece
         scene(1) + zoom(25) + drop(12, "zm25_mc") + drop(15, "zm25_mc") + drop(20, "zm25_mc") +
         drop(43, "zm25_mc") + labelIs("zoom61");
}

std::string secondHalf() {
  return exchanges(kPathSwaps) + "expect field puzzle61 1\n" + labelIs("zoom25") + "expect field puzzle51 1\n" +
         take(25, 22) + back + "expect hidden level/zoom25\n" +                                 // Candle
         scene(3) + zoom(26) + pick(23) + back + zoom(27) + "tap level/zm27_mc\n" + take(27, 24) + back +  // Stones
         window(22, drop(23, "in7_mc") + drop(24, "in7_mc") + "tap level/in7_mc/obj44\n") +     // Candle
         "expect hidden inv/22\n" +
         zoom(28) + drop(44, "zm28_mc") + "expect field i44_hit 1\n" + back +
         scene(4) + zoom(29) + pressAll(29, order(29)) + take(29, 25) + back +                  // Symbol
         zoom(30) + "tap level/zm30_mc\n" + take(30, 26) + back +                               // Symbol
         scene(2) + zoom(31) + back + zoom(32) + openLock(32, {2, 7, 5, 1, 3, 8}) + take(32, 28) + back +  // Star
         zoom(33) + "tap level/zm33_mc\n" + take(33, 27) + back +                               // Star
         scene(3) + zoom(34) + drop(27, "zm34_mc") + drop(28, "zm34_mc") + take(34, 29) + take(34, 30) + back +
         scene(4) + zoom(35) + "tap level/zm35_mc\n" + take(35, 31) + back +                    // CluePaper Piece
         window(30) + "expect field puzzlein8 1\n" +
         zoom(36) + openLock(36, {3, 2, 4, 5, 1}) + take(36, 32) + take(36, 33) + back +        // Symbol, Puzzle Piece
         "expect hidden inv/30\nexpect hidden inv/31\n" +
         zoom(37) + drop(25, "zm37_mc") + drop(26, "zm37_mc") + drop(29, "zm37_mc") + drop(32, "zm37_mc") +
         take(37, 34) + back +                                                                  // Puzzle Piece
         zoom(38) + back + zoom(39) + pressAll(39, order(39)) + take(39, 35) + back +           // Puzzle Piece
         zoom(40) + "tap level/zm40_mc\n" + take(40, 36) + back +                               // Puzzle Piece
         zoom(41) + drop(33, "zm41_mc") + drop(34, "zm41_mc") + drop(35, "zm41_mc") + drop(36, "zm41_mc") +
         labelIs("zoom62") + ringPresses(kRingPresses) + "expect field puzzle62 1\n" + labelIs("zoom41") +
         "wait 1500\n" + labelIs("cong");
}

TEST_F(Level11, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play(labelIs("main1") + firstHalf());
  // Left in the path connect's window and entered again: the window is
  // where play resumes, the board set up afresh.
  enter();
  play("tap level/btnContinue\n" + labelIs("zoom61"));
  EXPECT_EQ(field("puzzle25"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(tileFrames(), Vgamecontainer11::pathConnectTables().swap.start);
  play(secondHalf());
  expectEndedOnceAndCleared();
  EXPECT_EQ(field("puzzle41"), 0);
}

}  // namespace
