// Level 4 from its title to its congratulation screen by play, with a leave
// and a resume half way, both boards solved by their mechanics' solvers, and
// the save cleared at the end.
#include "levels/level04/tests/level04_fixture.h"

namespace {

using namespace level04_test;
using levels::Vgamecontainer4;

// Turns the solver's button numbers into taps. The solver starts from the layout in the tables, so
// the script works only on a freshly dealt board; a button pressed beforehand would make the rest
// of the solution miss the goal.
std::string ringByPlay() {
  std::string s;
  auto clicks = puzzles::RingRotation::solveShort(Vgamecontainer4::ringTables());
  EXPECT_TRUE(clicks);
  // EXPECT_TRUE records a failure but lets the function run on, so the optional is tested again
  // before it is read. Without a solution the script is empty and the playthrough fails at its
  // next expected flag.
  if (clicks)
    for (int k : *clicks) s += "tap level/puzz61/n" + std::to_string(k) + "\n";
  return s;
}

// Each solver move is a pair of nodes and becomes two taps, the token first and the empty node
// second: the pair 2, 1 gives a tap on i2 and then one on i1. As with the rings, the board must
// stand at its start layout.
std::string tokensByPlay() {
  std::string s;
  auto moves = puzzles::TokenSlide::solve(Vgamecontainer4::tokenTables());
  EXPECT_TRUE(moves);
  if (moves)
    for (auto [from, to] : *moves)
      s += "tap level/puzz62/i" + std::to_string(from) + "\ntap level/puzz62/i" + std::to_string(to) + "\n";
  return s;
}

// The Skulls, the first Witch hats and the ring rotation's pieces, up to its
// window.
std::string firstHalf() {
  // The order follows the prerequisites. All five Skulls are in hand before window 1 opens, and
  // the Knife is used in view 24 before lock 25 is tried. After window 9 the script walks to main3
  // and back to main4, because entering a scene is what forms the joint clue "puzzle54" in time
  // for view 13. The last drop in view 28 leads into the board, where the half ends.
  return zoom(3) + pick(3) + back + zoom(4) + back + zoom(5) + openLock(5, {6, 4, 5, 2, 3, 8}) + take(5, 4) + back +
         zoom(14) + pick(11) + back +                                                   // main1
         scene(2) + zoom(2) + pick(2) + back + zoom(15) + pick(12) + back + zoom(27) + pick(23) + back + zoom(30) +
         pick(26) + back + zoom(33) + pick(30) + back + zoom(31) + drop(26, "zm31_mc") + take(31, 27) + back +
         scene(3) + zoom(1) + pick(1) + back + zoom(6) + pick(5) + back + zoom(7) + drop(5, "zm7_mc") + take(7, 6) +
         back + zoom(10) + back + zoom(12) + pick(9) + back + zoom(16) + drop(12, "zm16_mc") + take(16, 13) + back +
         zoom(22) + pick(19) + back + zoom(41) + back +                                  // main3
         window(1) + "expect field puzzlein1 1\n" + zoom(8) + openLock(8, {17, 9, 5, 3, 7}) + take(8, 7) + back +
         "expect hidden inv/1\nexpect hidden inv/6\n" +                                  // the Skulls are spent
         scene(4) + zoom(11) + back + zoom(9) + back + zoom(19) + pick(16) + back + zoom(20) + back + zoom(23) +
         pick(20) + back + zoom(37) + back + zoom(40) + pick(36) + back +                 // main4
         window(9, "tap level/in2_mc\n") + "expect field puzzlein2 1\n" + scene(3) + scene(4) +
         "expect field puzzle54 1\n" + zoom(13) + openLock(13, {3, 5, 6, 7, 10, 8}) + take(13, 10) + back +
         "expect hidden inv/9\n" + window(13) + zoom(17) + openLock(17, {5, 4, 2, 6, 3}) + take(17, 14) + back +
         zoom(18) + drop(7, "zm18_mc") + drop(10, "zm18_mc") + drop(11, "zm18_mc") + drop(14, "zm18_mc") +
         "expect field puzzle18 1\n" + take(18, 15) + back + window(16, "tap level/in4_mc\n") +
         scene(3) + "expect field puzzle55 1\n" + zoom(21) + openLock(21, {3, 5, 6, 8, 9, 4}) + take(21, 17) +
         take(21, 18) + back + "expect hidden level/zoom21\n" + scene(1) + zoom(24) + drop(20, "zm24_mc") + back +
         scene(3) + zoom(25) + openLock(25, {8, 9, 7, 3, 6}) + take(25, 21) + back + scene(2) + zoom(26) +
         drop(17, "zm26_mc") + drop(19, "zm26_mc") + drop(21, "zm26_mc") + take(26, 22) + back + scene(3) +
         zoom(28) + drop(15, "zm28_mc") + drop(23, "zm28_mc") + drop(22, "zm28_mc") + drop(18, "zm28_mc") +
         "expect label level zoom61\n";
}

// Must begin inside the ring rotation's window with the board untouched. Each clue paper is opened
// before the view that depends on it: 27 before lock 32, 31 before lock 35, 34 before sequence 39
// and 36 before sequence 42. The four Spiders for view 36 are gathered from views 28, 29, 32 and
// 35 on the way.
std::string secondHalf() {
  return ringByPlay() + "expect field puzzle61 1\nexpect label level zoom28\nexpect field puzzle52 1\n" +
         take(28, 24) + back + "expect hidden level/zoom28\n" + scene(1) + zoom(29) + "tap level/zm29_mc\n" +
         take(29, 25) + back + window(27) + scene(3) + zoom(32) + openLock(32, {3, 10, 4}) + take(32, 28) +
         take(32, 29) + back + scene(4) + zoom(34) + drop(28, "zm34_mc") + drop(30, "zm34_mc") + take(34, 31) +
         back + window(31) + scene(1) + zoom(35) + openLock(35, {4, 1, 3, 2}) + take(35, 32) + back + scene(3) +
         zoom(36) + drop(24, "zm36_mc") + drop(25, "zm36_mc") + drop(29, "zm36_mc") + drop(32, "zm36_mc") +
         take(36, 33) + back + scene(2) + zoom(38) + openLock(38, {5, 7, 6}) + take(38, 34) + back + window(34) +
         zoom(39) + pressAll(39, {2, 1, 2, 1, 1, 1, 1, 2, 1, 2, 1, 2, 2, 1}) + "expect field puzzle39 1\n" +
         take(39, 35) + back + window(36, "tap level/in8_mc\n") + scene(1) + zoom(42) +
         pressAll(42, {2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1}) + take(42, 37) + back + zoom(43) + pick(38) + back +
         scene(3) + zoom(44) + drop(33, "zm44_mc") + drop(38, "zm44_mc") + drop(37, "zm44_mc") +
         drop(35, "zm44_mc") + "expect label level zoom62\n" + tokensByPlay() +
         "expect field puzzle62 1\nexpect label level zoom44\nwait 1000\nexpect field puzzle53 1\n" +
         take(44, 39) + back + window(39, "tap level/in9_mc/obj40\n") + "expect hidden inv/39\n" + zoom(45) +
         drop(40, "zm45_mc") + "expect label level cong\n";
}

// Needs no fixture, as the tables are built by a static function without a running level.
TEST(Level4Tables, ItemNamesAsShown) {
  const auto d = Vgamecontainer4::tables();
  // An ASSERT, since the checks below read up to index 40 and would run past the end of a shorter
  // list.
  ASSERT_EQ(d.strInventoryObject.size(), 41u);
  EXPECT_EQ(d.strInventoryObject[8], "") << "no part gives item 8";
  EXPECT_EQ(d.strInventoryObject[9], "Clue paper");
  // These six are written with a capital P, while item 9 above has a small one. The names are
  // compared exactly, so evening out the spelling in the tables would fail here.
  for (int k : {13, 16, 27, 31, 34, 36}) EXPECT_EQ(d.strInventoryObject[k], "Clue Paper") << k;
  EXPECT_EQ(d.strInventoryObject[39], "Keys");
  EXPECT_EQ(d.strInventoryObject[40], "Key");
}

TEST_F(Level4, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the ring rotation's window and entered again: play resumes in
  // the window, the board dealt afresh.
  enter();
  // Picture 9 in cell 1 is the start layout, which the ring solution in the second half relies on.
  play("tap level/btnContinue\nexpect label level zoom61\nexpect frame level/puzz61/i1 9\n");
  // The four pieces stay placed across the restart, while the flag at 1 and not 2 shows that the
  // view's Spider is still to be taken.
  EXPECT_EQ(field("puzzle28"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  play(secondHalf());
  expectEndedOnceAndCleared();
  // This flag was 1 during the second half, so reading 0 here shows that the progress itself was
  // cleared and not just the label.
  EXPECT_EQ(field("puzzle62"), 0);
}

}  // namespace
