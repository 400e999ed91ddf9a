// Level 5 from its title to its congratulation screen by play, both boards
// solved by their solvers, the app left and started again between two
// stages of the door, and the save cleared at the end.
#include "levels/level05/tests/level05_fixture.h"

namespace {

using namespace level05_test;
using levels::Vgamecontainer5;

std::string gapSlideByPlay() {
  auto clicks = puzzles::GapSlide::solve(Vgamecontainer5::gapSlideTables());
  if (!clicks) ADD_FAILURE() << "the gap slide has no solution";
  return clicks ? gapMoves(*clicks) : "";
}

std::string ringByPlay() {
  auto turns = puzzles::RingRotation::solveInGroups(Vgamecontainer5::ringTables());
  if (!turns) ADD_FAILURE() << "the ring rotation has no solution";
  return turns ? ringTurns(*turns) : "";
}

// Zoom views 1 to 16, up to the gap slide.
std::string toTheGapSlide() {
  return zoom(1) + "tap level/zm1_mc\n" + take(1, 1) + back +                     // Clue
         window(1) + "expect field puzzlein1 1\n" +                               // its window arms view 2
         zoom(2) + presses(2, {2, 1, 2, 1, 1, 2, 2, 1, 2, 1}) + "expect field puzzle2 1\nexpect hidden inv/1\n" +
         take(2, 10) + back +                                                     // Puzzle piece
         zoom(3) + "tap level/zm3_mc\n" + take(3, 2) + back +                     // Crowbar
         zoom(5) + back + scene(3) + zoom(4) + drop(2, "zm4_mc") + take(4, 3) + back +  // Clue paper
         window(3) + "expect field puzzlein2 1\n" +                               //
         scene(2) + "expect field puzzle56 1\n" + zoom(6) + openLock(6, {4, 6, 9, 7, 8, 1}) +
         "expect hidden inv/3\n" + take(6, 4) + back +                            // Puzzle piece
         zoom(7) + "tap level/obj5\n" + back +                                    // Nest
         scene(3) + zoom(8) + drop(5, "zm8_mc") + back +                          //
         zoom(9) + openLock(9, {5, 3, 1, 6, 2, 4}) + take(9, 6) + back +          // Key
         zoom(10) + drop(6, "zm10_mc") + take(10, 7) + take(10, 8) + back +       // Puzzle piece, Horn
         zoom(11) + "tap level/zm11_mc\n" + take(11, 9) + back +                  // Horn
         zoom(12) + drop(8, "zm12_mc") + drop(9, "zm12_mc") + "expect field puzzle12 1\n" + take(12, 11) + back +
         window(11) + "expect field puzzlein3 1\n" +                              //
         scene(2) + zoom(13) + openLock(13, {8, 3, 5, 1, 7, 2}) + take(13, 12) + back +  // Puzzle piece
         scene(4) + zoom(14) + "tap level/obj13\n" + back +                       // Rod
         scene(1) + zoom(15) + drop(13, "zm15_mc") + take(15, 14) + back +        // Puzzle piece
         zoom(16) + drop(7, "zm16_mc") + drop(10, "zm16_mc") + drop(12, "zm16_mc") + drop(14, "zm16_mc") +
         drop(4, "zm16_mc") + "expect label level zoom61\n";
}

// From the gap slide to the ring rotation.
std::string toTheRing() {
  return gapSlideByPlay() + "expect field puzzle61 1\nexpect label level zoom16\nexpect field puzzle55 1\n" +
         take(16, 15) + back + "expect hidden level/zoom16\n" +                   // Spider
         scene(2) + zoom(17) + "tap level/zm17_mc\n" + take(17, 16) + back +      // Blade
         scene(3) + zoom(18) + drop(16, "zm18_mc") + take(18, 17) + back +        // Clue paper
         window(17, "tap level/in4_mc\n") + "expect field puzzlein4 1\n" +        //
         scene(2) + zoom(19) + presses(19, {2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 1, 2}) +
         take(19, 18) + back +                                                    // Spider
         zoom(20) + "tap level/zm20_mc\n" + take(20, 19) + back +                 // Chisel
         zoom(21) + drop(19, "zm21_mc") + back + "expect visible level/zoom21\n" +
         scene(3) + zoom(22) + openLock(22, {3, 6, 1}) + take(22, 20) + back +    // CluePaper
         window(20, "tap level/in5_mc\n") + "expect field puzzlein5 1\n" +        //
         zoom(23) + presses(23, {3, 7, 3, 2, 1, 5, 4, 8}) + take(23, 21) + back + // Spider
         zoom(24) + "tap level/zm24_mc\n" + take(24, 22) + back +                 // Puzzle piece
         zoom(25) + drop(15, "zm25_mc") + drop(18, "zm25_mc") + drop(21, "zm25_mc") + drop(22, "zm25_mc") +
         take(25, 24) + take(25, 23) + back +                                     // Puzzle piece, Clue paper
         window(24) + "expect field puzzlein6 1\n" +                              //
         scene(2) + zoom(26) + openLock(26, {2, 2, 2, 2, 3, 2}) + take(26, 25) + back +  // CluePaper
         zoom(28) + "tap level/obj37\n" + back + scene(1) + zoom(27) + "tap level/obj36\n" + back + scene(3) +
         zoom(29) + "tap level/obj38\n" + back + window(38) + "expect field puzzlein7 0\n" + scene(4) + zoom(30) +
         "tap level/obj39\n" + back + window(39) + "expect field puzzlein7 1\n" +  // the four Symbols
         scene(2) + zoom(31) + presses(31, {3, 2, 4, 1}) + take(31, 26) + back +  // Star
         "expect hidden inv/36\nexpect hidden inv/39\n" +                         //
         scene(4) + zoom(32) + "tap level/obj27\n" + back +                       // Star
         zoom(33) + drop(26, "zm33_mc") + drop(27, "zm33_mc") + take(33, 28) + back +  // Puzzle piece
         zoom(34) + "tap level/obj29\n" + back +                                  // Puzzle piece
         zoom(35) + drop(23, "zm35_mc") + drop(25, "zm35_mc") + drop(28, "zm35_mc") + drop(29, "zm35_mc") +
         "expect label level zoom62\n";
}

// From the ring rotation to the door's second stage.
std::string toTheDoor() {
  return ringByPlay() + "expect field puzzle62 1\nexpect label level zoom35\nexpect field inputLocked false\n" +
         // The follow-up plays with input on: it is waited out.
         "expect field puzzle54 1\nwait 500\n" + take(35, 30) + back +          // Cake
         zoom(36) + drop(30, "zm36_mc") + take(36, 32) + back +                   // Clue paper
         window(32) + "expect field puzzlein8 1\n" +                              //
         zoom(37) + openLock(37, {2, 2, 1, 1, 2, 2, 3, 1, 2, 3, 3, 3}) + take(37, 31) + back +  // Liquid
         zoom(39) + back + zoom(40) + openLock(40, {6, 7, 4, 6, 3, 2, 5}) + take(40, 35) + take(40, 34) + back +
         window(35) + "expect field puzzlein9 1\n" +                              // Liquid, Clue paper
         scene(1) + zoom(41) + "tap level/zm41_mc\nexpect frame level/zm41_mc 8\n" + drop(34, "zm41_mc") +
         "expect frame level/zm41_mc 15\nexpect field i34_hit 1\n";
}

TEST_F(Level5, TitleToCongratulationByPlayWithAResumeAtTheDoor) {
  startNewGame();
  play("expect label level main1\n" + toTheGapSlide() + toTheRing() + toTheDoor());
  // Left between the door's second and third stages and entered again: the
  // door stands where it was left, on the view and on the scene's copy.
  enter();
  play("tap level/btnContinue\nexpect label level zoom41\nexpect frame level/zm41_mc 15\n" + back +
       "expect frame level/zm41_mc 15\n" + zoom(41) + drop(31, "zm41_mc") + "expect label level cong\n");
  expectEndedOnceAndCleared();
  EXPECT_EQ(field("puzzle41"), 0);
}

}  // namespace
