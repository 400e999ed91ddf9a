// Level 13 from its title to its congratulation screen by play, both boards
// solved by their solvers, with a leave and a resume half way, and the save
// cleared at the end.
#include "levels/level13/tests/level13_fixture.h"

namespace {

using namespace level13_test;

// Zoom views 1 to 21: up to the four pieces that open the gap slide.
std::string firstHalf() {
  return zoom(1) + "expect field puzzle1 1\n" + back +                                     // the lock's clue
         scene(3) + zoom(2) + openLock(2, {3, 2, 1, 4}) + take(2, 1) + take(2, 2) + back +  // Pumpkin, Symbol
         zoom(3) + "tap level/zm3_mc\n" + take(3, 3) + back +                               // Symbol
         scene(4) + zoom(4) + "tap level/obj4\n" + back +                                   // Skull piece
         scene(2) + zoom(5) + "tap level/obj5\n" + back +                                   // Skull piece
         zoom(6) + drop(4, "zm6_mc") + drop(5, "zm6_mc") + "expect field puzzle6 1\n" + take(6, 6) + back +
         window(6, "tap level/in1_mc\n") + "expect field puzzlein1 1\n" +                   // the Clue read
         scene(1) + zoom(7) + openLock(7, {3, 2, 5, 8, 7, 1, 4}) + "expect hidden inv/6\n" + take(7, 7) + back +
         scene(2) + zoom(8) + "tap level/obj8\n" + back +                                   // the fourth Symbol
         window(2) + "expect field puzzlein2 1\n" +                                         // the four pieces
         scene(4) + zoom(9) + openLock(9, {5, 2, 4, 3}) + take(9, 9) + take(9, 10) + back +
         "expect hidden inv/2\nexpect hidden inv/3\nexpect hidden inv/7\nexpect hidden inv/8\n" +
         scene(2) + zoom(39) + "tap level/obj11\n" + back +                                 // Key
         scene(1) + zoom(10) + drop(11, "zm10_mc") + take(10, 12) + back +                  // Pumpkin
         scene(4) + zoom(11) + "tap level/obj13\n" + back +                                 // Cloth
         scene(1) + zoom(12) + drop(13, "zm12_mc") + "expect field i13_hit 1\n" + back +
         scene(4) + zoom(13) + press(13, {2, 4, 3, 1}) + "expect field puzzle13 1\n" + take(13, 14) + back +
         scene(2) + zoom(14) + drop(1, "zm14_mc") + drop(10, "zm14_mc") + drop(12, "zm14_mc") +
         drop(14, "zm14_mc") + "expect field puzzle14 1\n" + take(14, 15) + take(14, 16) + back +
         zoom(15) + drop(15, "zm15_mc") + take(15, 17) + back +                             // Puzzle piece
         scene(3) + zoom(16) + "expect field puzzle16 1\n" + back +                         // half the clue
         scene(4) + zoom(17) + "tap level/obj18\n" + back +                                 // Clue paper
         window(18, "tap level/in3_mc\n") + "expect field puzzlein3 1\n" +                  // the other half
         zoom(18) + "expect field puzzle45 1\n" + openLock(18, {2, 7, 8, 6, 5}) + take(18, 19) + back +
         scene(1) + zoom(19) + drop(19, "zm19_mc") + take(19, 20) + back +                  // Book
         window(20, "tap level/in4_mc\n") + zoom(20) + openLock(20, {4, 2, 3, 5, 6}) + take(20, 21) + back +
         zoom(21) + drop(9, "zm21_mc") + drop(16, "zm21_mc") + drop(17, "zm21_mc") + drop(21, "zm21_mc") +
         "expect label level zoom61\n";
}

// From the gap slide to the door.
std::string secondHalf() {
  return gapSlideByPlay() + "expect field puzzle61 1\nexpect label level zoom21\nexpect field puzzle50 1\n" +
         take(21, 22) + back + "expect hidden level/zoom21\n" +
         scene(2) + zoom(22) + drop(22, "zm22_mc") + take(22, 23) + back +                  // Clue
         window(23, "tap level/in5_mc\n") + scene(3) + zoom(23) + openLock(23, {4, 3, 1, 2}) + take(23, 24) +
         back + window(24) + "expect field puzzlein6 1\n" +                                 // Clue
         scene(4) + zoom(24) + openLock(24, {3, 6}) + take(24, 25) + back +                 // Book
         window(25, "tap level/in7_mc\n") + zoom(25) + openLock(25, {4, 2, 3, 5, 6}) + take(25, 26) + back +
         scene(3) + zoom(26) + drop(26, "zm26_mc") + take(26, 27) + back +                  // Clue
         window(27) + "expect field puzzlein8 1\n" + scene(4) + zoom(27) +
         press(27, {1, 2, 7, 3, 4, 8, 12, 11, 6, 5, 9, 10}) + "expect field puzzle27 1\n" + take(27, 28) + back +
         scene(3) + zoom(28) + drop(28, "zm28_mc") + back +                                 // the Screwdriver used
         scene(1) + zoom(29) + openLock(29, {3, 1, 4, 2}) + take(29, 29) + back +
         scene(4) + zoom(30) + back +                                                       // the lock's clue
         scene(3) + zoom(31) + openLock(31, {4, 2, 4, 2, 2, 4, 4, 2}) + take(31, 30) + take(31, 31) + back +
         scene(2) + zoom(32) + "tap level/obj32\n" + back +                                 // Rope
         window(31, drop(32, "in9_mc") + "tap level/in9_mc/obj38\n") + "expect hidden inv/31\n" +
         "expect visible inv/38\n" +                                                        // the second Magnet
         scene(3) + zoom(33) + "tap level/obj33\n" + back +                                 // Crowbar
         zoom(34) + drop(33, "zm34_mc") + "expect frame level/zm34_mc 51\n" + drop(38, "zm34_mc") +
         take(34, 34) + back +                                                              // Spanner
         scene(4) + zoom(35) + drop(34, "zm35_mc") + take(35, 35) + back +
         scene(2) + zoom(36) + "tap level/obj36\n" + back +
         scene(1) + zoom(37) + drop(29, "zm37_mc") + drop(30, "zm37_mc") + drop(35, "zm37_mc") +
         drop(36, "zm37_mc") + "expect label level zoom62\n" + hubSortByPlay() +
         "expect field puzzle62 1\nexpect label level zoom37\nexpect field puzzle51 1\n" +
         "wait 500\n" + take(37, 37) + back +  // input stays on while the frame plays on
         scene(2) + zoom(38) + drop(37, "zm38_mc") + "expect label level cong\n";
}

TEST(Level13Tables, ItemsAndBoards) {
  const auto d = levels::Vgamecontainer13::tables();
  ASSERT_EQ(d.strInventoryObject.size(), 39u);
  // Shared names, separate items.
  for (int id : {1, 10, 12, 14}) EXPECT_EQ(d.strInventoryObject[id], "Pumpkin") << id;
  for (int id : {11, 19, 37}) EXPECT_EQ(d.strInventoryObject[id], "Key") << id;
  EXPECT_EQ(d.strInventoryObject[18], "Clue paper");
  EXPECT_EQ(d.strInventoryObject[38], "Magnet");
  EXPECT_TRUE(levels::Vgamecontainer13::gapSlideTables().problem().empty());
  EXPECT_TRUE(levels::Vgamecontainer13::hubSortTables().problem().empty());
  auto slides = puzzles::GapSlide::solve(levels::Vgamecontainer13::gapSlideTables());
  ASSERT_TRUE(slides);
  EXPECT_GE(slides->size(), 14u);
}

TEST_F(Level13, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the gap slide's window and entered again: the window is where
  // play resumes, the board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  EXPECT_EQ(field("puzzle21"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  ASSERT_TRUE(level->gapSlide());
  EXPECT_EQ(gameMc.find("puzz61/n1").currentFrame(), 3);
  play(secondHalf());
  expectEndedOnceAndCleared();
  EXPECT_EQ(field("puzzle37"), 0);
}

}  // namespace
