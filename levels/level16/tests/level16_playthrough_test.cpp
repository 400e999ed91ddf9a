// Level 16 from its title to its congratulation screen by play, both boards
// solved by their solvers' moves, with a leave and a resume half way and
// the save cleared at the end.
#include "levels/level16/tests/level16_fixture.h"

namespace {

using namespace level16_test;
using levels::Vgamecontainer16;

std::string board61() {
  const auto swaps = puzzles::FreeSwap::solve(Vgamecontainer16::puzz61Tables());
  EXPECT_FALSE(swaps.empty());
  return swapTaps(swaps);
}
std::string board62() {
  auto clicks = puzzles::RingRotation::solveShort(Vgamecontainer16::puzz62Tables());
  EXPECT_TRUE(clicks);
  return clicks ? turns(62, *clicks) : "";
}

// Up to the adjacent swap of zoom view 22: the Hats, the Symbols, the Box
// and Pumpkin windows and the pieces of scenes 1 to 4.
std::string firstHalf(Walk& w) {
  w.visit(1, "expect field puzzle1 1\n")
      .visit(2, pressAll(2, {2, 1, 2, 2, 1, 2, 2, 1}) + "expect frame level/loadMc1 16\n" + take(2, 1))
      .visit(3, pick(2))
      .then(window(2, drop(1, "in1_mc") + "tap level/in1_mc/obj39\n") + "expect field puzzlein1 1\nexpect hidden inv/2\n")
      .then(window(39) + "expect field puzzlein2 1\n")
      .visit(4, "expect field puzzle4 1\n")
      .visit(5, openLock(5, {6, 4, 10, 8, 2, 5}) + "expect hidden inv/39\n" + take(5, 3))
      .visit(6, pick(4))
      .then(window(4, "tap level/in3_mc\n") + "expect field puzzlein3 1\n")
      .visit(7, openLock(7, {4, 5, 6, 3, 2}) + take(7, 5) + take(7, 6))
      .visit(8, pick(7))
      .then(window(5, drop(7, "in4_mc") + "tap level/in4_mc/obj40\n") + "expect hidden inv/5\n")
      .then(window(40) + "expect field puzzlein5 1\n")
      .visit(9, "expect field puzzle9 1\n")
      .visit(10, pressAll(10, {1, 2, 1, 2, 2, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2}) + "expect frame level/loadMc1 30\n" +
                     take(10, 8))
      .visit(11, pick(9))
      .visit(12, pick(10))
      .visit(13, drops(13, {9, 10}) + take(13, 11))
      .visit(14, pick(12))
      .visit(15, drops(15, {3, 6, 8, 11, 12}) + take(15, 13))
      .visit(16, pick(14))
      .then(window(14, "tap level/in6_mc\n") + "expect field puzzlein6 1\n")
      .visit(17, openLock(17, {3, 7, 4, 2, 5}) + take(17, 15))
      .visit(18, pick(16))
      .visit(19, pick(17))
      .then(window(17, drop(16, "in7_mc") + "tap level/in7_mc/obj41\n") + "expect hidden inv/17\n")
      .visit(20, "expect field puzzle20 1\n")
      .visit(21, pressAll(21, {3, 4, 2, 3, 1, 2}) + take(21, 18))
      .visit(22, drops(22, {13, 15, 18, 41}) + "expect label level zoom61\n", false);
  return w.script();
}

// The adjacent swap on, through the Coin, the Brush, the Bones, the Symbols
// and the ring board to the door.
std::string secondHalf(Walk& w) {
  w.then(board61() + "expect field puzzle61 1\nexpect label level zoom22\nexpect field puzzle51 1\n" + take(22, 19) +
         back + "expect hidden level/zoom22\n")
      .visit(23, pick(20))
      .visit(24, drop(20, "zm24_mc") + take(24, 21))
      .then(window(21) + "expect field puzzlein8 1\n")
      .visit(25, openLock(25, {5, 2, 3, 4}) + take(25, 22))
      .visit(26, pick(23))
      .visit(27, drop(23, "zm27_mc") + "expect field i23_hit 1\n")
      .visit(28, pressAll(28, {1, 3, 5, 6, 8, 12, 9}) + "expect frame level/loadMc1 14\n" + take(28, 24) +
                     take(28, 25))
      .visit(29, pick(26))
      // Both of zoom view 30's items are left in it; its copy on scene 1
      // hands out the Clue alone, and keeps the Symbol armed.
      .visit(30, drops(30, {25, 26}) + "expect field puzzle30 1\n")
      .then(take(30, 28) + "expect field puzzle44 1\nexpect field puzzle30 1\nexpect visible inv/28\n")
      .then(window(28, "tap level/in9_mc\n") + "expect field puzzlein9 1\n")
      .visit(31, "expect field puzzle31 1\n")
      // Zoom view 32's Symbol is left too: on scene 1 each copy gives its own.
      .visit(32, openLock(32, {5, 6, 7, 3, 4, 2}) + "expect field puzzle32 1\n")
      .then(take(32, 29) + "expect field puzzle32 2\nexpect field puzzle30 1\nexpect visible inv/29\n" +
            take(30, 27) + "expect field puzzle30 2\nexpect field puzzle32 2\nexpect visible inv/27\n")
      .visit(33, drops(33, {22, 24, 27, 29}) + take(33, 30) + take(33, 31))
      .visit(34, pick(32))
      .then(window(32, "tap level/in11_mc\n") + "expect field puzzlein11 1\n")
      .visit(35, openLock(35, {7, 6, 8, 8}) + take(35, 33) + take(35, 34))
      .visit(36, pick(35))
      .then(window(34) + "expect field puzzlein10 1\n")
      .visit(37, "expect field puzzle37 1\n")
      .visit(38, openLock(38, {5, 6, 7, 8, 9, 6, 7, 10, 8, 11}) + take(38, 36) + take(38, 37))
      .visit(39, drops(39, {30, 35, 36, 33}) + "expect label level zoom62\n", false)
      .then(board62() + "expect field puzzle62 1\nexpect label level zoom39\nexpect field puzzle52 1\nwait 500\n" + take(39, 38) +
            back)
      .then(window(19, "expect visible level/in12_mc/i1\nexpect visible level/in12_mc/i2\n") +
            "expect field puzzle49 1\n")
      .visit(40, drops(40, {31, 37}) + "expect frame level/zm40_mc 2\n" + openLock(40, {1, 2, 1, 2, 2, 1}) +
                     "expect label level cong\n", false);
  return w.script();
}

TEST(Level16Tables, ItemNamesAsShown) {
  const auto d = Vgamecontainer16::tables();
  ASSERT_EQ(d.strInventoryObject.size(), 42u);
  for (int hat : {3, 6, 8, 11, 12}) EXPECT_EQ(d.strInventoryObject[hat], "Hat") << hat;
  for (int box : {5, 17}) EXPECT_EQ(d.strInventoryObject[box], "Box") << box;
  for (int piece : {13, 15, 18, 30, 33, 35, 36, 41}) EXPECT_EQ(d.strInventoryObject[piece], "Puzzle Piece") << piece;
  EXPECT_EQ(d.strInventoryObject[19], "Clue Piece");
  EXPECT_EQ(d.strInventoryObject[21], "Cluepaper");
  EXPECT_EQ(d.strInventoryObject[31], "Button");
}

TEST_F(Level16, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  Walk w(levels::Vgamecontainer16::tables());
  play("expect label level main1\n" + firstHalf(w));
  // Left in the board's window and entered again: play resumes there, the
  // board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  EXPECT_EQ(field("puzzle22"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 9);
  play(secondHalf(w));
  EXPECT_EQ(host.completions, 1);
  auto file = saveFile();
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->empty());
  EXPECT_EQ(field("puzzle48"), 0);
}

}  // namespace
