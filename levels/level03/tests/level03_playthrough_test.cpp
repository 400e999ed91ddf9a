// Level 3 from its title to its congratulation screen by play, with a leave
// and a resume half way, and the save cleared at the end.
#include "levels/level03/tests/level03_fixture.h"

namespace {

using namespace level03_test;

// Writes the solver's swaps as runner lines. Each pair names two cells, and becomes two taps: the
// first selects, the second swaps. The swaps are worked out from the table's start position, so
// they only fit a board that has just been dealt.
std::string freeSwapByPlay() {
  std::string s;
  for (auto [a, b] : puzzles::FreeSwap::solve(levels::Vgamecontainer3::freeSwapTables()))
    s += "tap level/puzz61/i" + std::to_string(a) + "\ntap level/puzz61/i" + std::to_string(b) + "\n";
  return s;
}

// Each number is the cell whose tile slides into the gap at that moment, so the taps depend on
// their order and on a fresh deal.
std::string gapSlideByPlay() {
  std::string s;
  // The solver may come back without a solution. The script then has no taps, and the check of
  // puzzle62 in secondHalf() fails.
  auto clicks = puzzles::GapSlide::solve(levels::Vgamecontainer3::gapSlideTables());
  if (clicks)
    for (int c : *clicks) s += "tap level/puzz62/i" + std::to_string(c) + "\n";
  return s;
}

// Up to the entry of the free swap: zoom views 1 to 19 and their windows.
std::string firstHalf() {
  // The order follows the prerequisites: view 3 is seen before lock 4, items 34 and 3 are both
  // held before window 3 opens, and views 13 to 16 are all visited before lock 17. The last drop
  // fills view 20 and leads straight into the free swap, so the script ends inside that window.
  return zoom(1) + "tap level/obj1\n" + back +                                  // Skull
         scene(2) + zoom(2) + drop(1, "zm2_mc") + take(2, 2) + back +            // Egg
         zoom(5) + "tap level/obj4\n" + back +                                   // Stick
         scene(3) + zoom(6) + drop(4, "zm6_mc") + take(6, 5) + back +            // Egg
         scene(1) + zoom(7) + "tap level/obj6\n" + back +                        // Egg
         scene(4) + zoom(8) + drop(2, "zm8_mc") + drop(5, "zm8_mc") + drop(6, "zm8_mc") +
         "expect field puzzle8 1\n" + take(8, 34) + back +                       // paper piece
         scene(3) + zoom(3) + back + scene(4) + zoom(4) + openLock(4, {2, 3, 4, 1, 4, 2}) + take(4, 3) + back +
         window(3) + "expect field puzzlein1 1\n" +                              // both pieces seen
         scene(1) + zoom(9) + openLock(9, {5, 2, 4, 3}) + "expect hidden inv/3\nexpect hidden inv/34\n" +
         take(9, 7) + back +                                                     // Cutter
         scene(3) + zoom(10) + drop(7, "zm10_mc") + take(10, 8) + back +         // Leaf
         scene(4) + zoom(11) + drop(8, "zm11_mc") + back +
         scene(2) + zoom(12) + openLock(12, {4, 1, 2, 3}) + take(12, 9) + back +
         scene(1) + zoom(13) + back + scene(2) + zoom(14) + back + scene(3) + zoom(15) + back + scene(4) + zoom(16) +
         back + scene(1) + zoom(17) + "expect field puzzle54 1\n" + openLock(17, {3, 2, 1, 4}) + take(17, 11) +
         back + scene(3) + zoom(18) + "tap level/obj12\n" + back +              // Pumpkin
         window(12, drop(11, "in2_mc") + "tap level/in2_mc/obj32\n") + "expect hidden inv/12\n" +
         window(32, "tap level/in3_mc\n") + "expect field puzzlein3 1\n" + scene(2) + zoom(19) +
         openLock(19, {1, 2, 3, 4, 5}) + take(19, 13) + back + scene(1) + zoom(20) + drop(9, "zm20_mc") +
         drop(13, "zm20_mc") + "expect label level zoom61\n";
}

// Has to start in the free swap's window with the board just dealt, where the resume in the test
// below leaves the player. View 30 is not visited, as it has no item and no flag.
std::string secondHalf() {
  // The hotspot of view 20 is checked only after both Symbols are taken, because its hide rule
  // needs puzzle20 at 2 and puzzle53 at 1.
  return freeSwapByPlay() + "expect field puzzle61 1\nexpect label level zoom20\nexpect field puzzle51 1\n" +
         take(20, 15) + take(20, 14) + back + "expect hidden level/zoom20\n" +
         scene(3) + zoom(21) + "tap level/obj16\n" + back + scene(4) + zoom(22) + "tap level/obj17\n" + back +
         scene(1) + zoom(23) + "tap level/zm23_mc\n" + take(23, 18) + back + scene(2) + zoom(24) +
         drop(17, "zm24_mc") + drop(18, "zm24_mc") + take(24, 19) + back + window(19, "tap level/in4_mc\n") +
         zoom(25) + "tap level/zm25_mc\n" + back + scene(3) + zoom(26) + "expect field puzzle55 1\n" +
         openLock(26, {3, 4, 5, 2}) + take(26, 20) + back + scene(4) + zoom(27) + drop(14, "zm27_mc") +
         drop(15, "zm27_mc") + drop(16, "zm27_mc") + drop(20, "zm27_mc") + take(27, 21) + back +
         window(21, "tap level/in5_mc\n") + scene(2) + zoom(28) + openLock(28, {6, 7, 2}) + take(28, 22) + back +
         scene(3) + zoom(29) + "tap level/obj23\n" + back + window(23, "tap level/in6_mc\n") + scene(1) + zoom(31) +
         openLock(31, {4, 1, 3, 2}) + take(31, 25) + back + scene(3) + zoom(32) + "tap level/obj26\n" + back +
         scene(4) + zoom(33) + drop(26, "zm33_mc") + take(33, 27) + back + scene(2) + zoom(34) + back + scene(1) +
         zoom(35) + "tap level/zm35_mc\n" + take(35, 28) + back + window(28, "tap level/in7_mc\n") + scene(3) +
         zoom(36) + "expect field puzzle56 1\n" + openLock(36, {4, 3, 2}) + take(36, 29) + back + scene(2) +
         zoom(37) + drop(22, "zm37_mc") + drop(25, "zm37_mc") + drop(27, "zm37_mc") + drop(29, "zm37_mc") +
         "expect label level zoom62\n" + gapSlideByPlay() + "expect field puzzle62 1\nexpect label level zoom37\n" +
         "wait 1000\n" + take(37, 30) + back + scene(4) + zoom(38) + "tap level/obj31\n" + back + window(30) +
         "expect field puzzlein8 1\n" + scene(1) + zoom(39) + openLock(39, {3, 4, 5, 2}) + take(39, 33) + back +
         scene(3) + zoom(40) + drop(33, "zm40_mc") + "expect label level cong\n";
}

// Guards the names against well-meant spelling corrections: they are compared exactly, letter case
// included.
TEST(Level3Tables, ItemNamesAsShown) {
  const auto d = levels::Vgamecontainer3::tables();
  // Items run up to 34, plus the unused index 0. It is an ASSERT because the lines below index the
  // list up to 33.
  ASSERT_EQ(d.strInventoryObject.size(), 35u);
  EXPECT_EQ(d.strInventoryObject[26], "key");
  EXPECT_EQ(d.strInventoryObject[33], "Key");
  EXPECT_EQ(d.strInventoryObject[30], "CulePaper piece");
  EXPECT_EQ(d.strInventoryObject[19], "CluePaper");
  // Numbers 10 and 24 belong to no item, but keep their places so that later items keep theirs.
  EXPECT_EQ(d.strInventoryObject[10], "");
  EXPECT_EQ(d.strInventoryObject[24], "");
}

// Both halves run on one save, so the second half also proves that items and flags from the first
// came through the resume.
TEST_F(Level3, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the free swap's window and entered again: the window is where
  // play resumes, the game dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  // Value 1 means both pieces are in their slots and the Symbols are not yet taken.
  EXPECT_EQ(field("puzzle20"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  // freeSwap() is null when no game has been dealt, as in a window already solved.
  ASSERT_TRUE(level->freeSwap());
  // Frame 14 is what the start table gives cell 1, a sign of the fresh deal that freeSwapByPlay()
  // relies on.
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 14);
  play(secondHalf());
  expectEndedOnceAndCleared();
  // The flag had reached 2 when item 33 was taken, so 0 shows that the progress was wiped.
  EXPECT_EQ(field("puzzle39"), 0);
}

}  // namespace
