// Level 6 from its title to its congratulation screen by play, with a leave
// and a resume in the totals board's window, both boards solved by play
// (the totals by their mechanic's solver), and the save cleared at the end.
#include "levels/level06/tests/level06_fixture.h"

namespace {

using namespace level06_test;

// Every scene, view and window up to the four pieces of the puzzle box,
// which open the totals board.
std::string firstHalf() {
  // One long runner script in which the order carries the dependencies: an item is picked up
  // before its drop, and a clue is seen before the lock it gates. For example, view 35 gives item
  // 30, which opens view 36 for item 31, whose window takes item 32 from view 34 and gives 33.
  // Moving a step ahead of what it needs makes a later expectation fail.
  return zoom(2) + pick(2) + back + zoom(4) + back + zoom(5) + pressAll(5, {4, 3, 2, 1}) + take(5, 4) + back +
         zoom(6) + pick(5) + back + zoom(9) + back +                                    // main1
         scene(4) + zoom(1) + pick(1) + back +
         window(1, drop(2, "in1_mc") + "tap level/in1_mc/obj10\n") + "expect hidden inv/1\n" +
         window(10, "tap level/in2_mc\n") + "expect field puzzlein2 1\n" + zoom(33) + back + zoom(34) +
         openLock(34, {8, 8}) + take(34, 29) + take(34, 32) + back + "expect hidden level/zoom34\n" + zoom(35) +
         pick(30) + back + zoom(36) + drop(30, "zm36_mc") + take(36, 31) + back +
         window(31, drop(32, "in9_mc") + "tap level/in9_mc/obj33\n") + "expect hidden inv/31\n" + zoom(26) +
         back +                                                                          // main4
         scene(1) + zoom(3) + openLock(3, {1, 2, 3, 5, 4}) + take(3, 3) + back + "expect hidden inv/10\n" +
         scene(3) + zoom(7) + drop(5, "zm7_mc") + take(7, 6) + back + window(6) +          // main3
         scene(2) + zoom(8) + openLock(8, {1, 4, 3, 2}) + take(8, 7) + take(8, 8) + back +
         "expect hidden level/zoom8\nexpect hidden inv/6\n" + window(8) +               // main2
         scene(1) + zoom(10) + "expect field puzzle50 1\n" + openLock(10, {4, 1, 7, 4, 1}) + take(10, 9) + back +
         "expect hidden level/zoom9\nexpect hidden level/zoom10\n" +
         scene(2) + zoom(11) + drop(3, "zm11_mc") + drop(4, "zm11_mc") + drop(7, "zm11_mc") + drop(9, "zm11_mc") +
         "expect field puzzle11 1\nexpect frame level/zm11_mc/zm11_mc2/Anse 2\n" + back +
         scene(1) + zoom(12) + openLock(12, {1, 5, 6, 2}) + take(12, 11) + back + "expect hidden level/zoom12\n" +
         scene(3) + zoom(13) + "tap level/zm13_mc\n" + take(13, 12) + back +
         scene(2) + zoom(14) + pick(13) + back + zoom(15) + drop(11, "zm15_mc") + drop(12, "zm15_mc") +
         drop(13, "zm15_mc") + take(15, 14) + back + zoom(16) + "tap level/zm16_mc\n" + take(16, 15) + back +
         zoom(17) + drop(15, "zm17_mc") + take(17, 16) + back + window(16) + zoom(18) +
         pressAll(18, {1, 1, 1, 1, 1, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2, 2}) + take(18, 17) + back + zoom(19) +
         pick(18) + back + "expect hidden inv/16\n" +
         scene(1) + zoom(20) + drop(18, "zm20_mc") + back +
         scene(2) + zoom(21) + pressAll(21, {3, 3, 2, 2, 2, 1, 1, 1, 1, 4, 4, 4, 4, 4}) + take(21, 19) + back +
         zoom(24) + "tap level/zm24_mc\n" + take(24, 22) + back + "expect hidden level/zoom24\n" +
         scene(3) + zoom(22) + "tap level/zm22_mc\n" + take(22, 20) + back +
         scene(1) + "expect hidden level/zoom20\n" + zoom(23) + drop(14, "zm23_mc") + drop(17, "zm23_mc") +
         drop(19, "zm23_mc") + drop(20, "zm23_mc") + "expect label level zoom61\n";
}

// Plays on from the totals board as dealt. It relies on items the first half left in the saved
// inventory: 22, whose window gates the lock of view 25, and 29 and 33, two of the door's three
// pieces.
std::string secondHalf() {
  // The win is checked in two stages: puzzle61 is set by the last move, while the return to zoom23
  // and puzzle51 come after a delay.
  return totalsByPlay() + "expect field puzzle61 1\nexpect label level zoom23\nexpect field puzzle51 1\n" +
         take(23, 21) + back + "expect hidden level/zoom23\n" + window(22) +
         scene(3) + zoom(25) + openLock(25, {1, 5, 3, 2, 4}) + take(25, 23) + back + zoom(27) + "tap level/zm27_mc\n" +
         take(27, 24) + back + window(24, "tap level/in7_mc\n") + zoom(28) + openLock(28, {2, 8, 4, 5, 9, 1}) +
         take(28, 25) + back + zoom(29) + back +
         scene(4) + zoom(30) + pressAll(30, {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}) + take(30, 26) + back +
         "expect hidden level/zoom30\n" +
         scene(3) + "expect hidden level/zoom29\n" + zoom(31) + drop(21, "zm31_mc") + drop(23, "zm31_mc") +
         drop(25, "zm31_mc") + drop(26, "zm31_mc") + take(31, 27) + back + window(27) + zoom(37) + back +
         scene(4) + zoom(32) + openLock(32, {3, 1, 6, 5, 4, 8}) + take(32, 28) + back + zoom(38) + drop(28, "zm38_mc") +
         drop(29, "zm38_mc") + drop(33, "zm38_mc") + "expect label level zoom62\n" + silhouettesByPlay() +
         "expect field puzzle62 1\nexpect label level zoom38\nexpect field puzzle52 1\nwait 2000\n"
         "expect label level cong\n";
}

TEST(Level6Tables, ItemsAsNamedAndEachGivenOnce) {
  const auto d = Vgamecontainer6::tables();
  // The 34 entries are indexed by item id, 0 to 33. The check is an ASSERT because the next lines
  // index into the list.
  ASSERT_EQ(d.strInventoryObject.size(), 34u);
  // Names are compared letter for letter, so a respelling in the table fails here.
  EXPECT_EQ(d.strInventoryObject[5], "Scrow Driver");
  EXPECT_EQ(d.strInventoryObject[8], "CluePaper");
  // Every item has one pick-up, in a view or in a window.
  std::vector<int> given(34, 0);
  // Both loops add to one tally, so an item given by a view and again by a window counts 2. The
  // ids index a vector of 34 and must stay within 0 to 33.
  for (const auto& [n, v] : d.views)
    for (const auto& it : v.items) ++given[it.item];
  for (const auto& [k, w] : d.combineWindows) ++given[w.item.item];
  // Exactly 1 catches both kinds of mistake: 0 would be an item the player can't get, 2 an item
  // given twice. Entry 0 is left out of the check.
  for (int id = 1; id <= 33; ++id) EXPECT_EQ(given[id], 1) << "item " << id;
}

TEST_F(Level6, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the totals board's window and entered again: play resumes in
  // the window, the board dealt afresh.
  enter();
  // Cells 1 to 24 start with a bat (frame 1) and 25 to 48 empty (frame 2), so looking at the first
  // and the last cell tells a dealt board from a blank one.
  play("tap level/btnContinue\nexpect label level zoom61\nexpect frame level/puzz61/i1 1\n"
       "expect frame level/puzz61/i48 2\n");
  // The value 1 means the box is filled but its Bat not yet taken; taking it in the second half
  // makes this 2.
  EXPECT_EQ(field("puzzle23"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  play(secondHalf());
  expectEndedOnceAndCleared();
  // The second half has just seen this flag at 1, so reading 0 here shows that the finished game's
  // progress is gone and not merely unread.
  EXPECT_EQ(field("puzzle62"), 0);
}

}  // namespace
