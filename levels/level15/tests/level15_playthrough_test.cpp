// Level 15 from its title to its congratulation screen by play, both ring
// boards solved by their solver's clicks, with a leave and a resume half way
// and the save cleared at the end.
#include "levels/level15/tests/level15_fixture.h"

namespace {

using namespace level15_test;
using levels::Vgamecontainer15;

// Works out a board's solution from its tables and turns it into script steps, so the test holds
// no fixed click list that a change of layout would break. The clicks start from the table's start
// layout and therefore only fit a freshly dealt board. Any number other than 61 picks board 62.
// With no solution the failure is recorded and an empty script returned, so the run goes on and
// the caller's next expectations fail too.
std::string board(int w) {
  auto clicks = puzzles::RingRotation::solveShort(w == 61 ? Vgamecontainer15::puzz61Tables() : Vgamecontainer15::puzz62Tables());
  EXPECT_TRUE(clicks) << "board " << w;
  return clicks ? turns(w, *clicks) : "";
}

// Up to the ring board of zoom view 15: the skulls, symbols, sequences and
// locks of scenes 1 and 2.
std::string firstHalf(Walk& w) {
  // The order follows the flags. Windows 1 and 2 come before the return to scene 1, because
  // puzzle53 forms only when both their flags are set, and lock 3 needs it. In the same way items
  // 6, 10 and 13 are opened in their windows before view 6 and locks 11 and 14 are tried. The last
  // visit passes false because it does not end in its view: the fifth item moves play on to
  // zoom61.
  w.visit(1, "tap level/obj1\nexpect visible inv/1\n")
      .then(window(1, "tap level/in1_mc\n") + "expect field puzzlein1 1\n")
      .visit(2, "tap level/obj2\n")
      .then(window(2) + "expect field puzzlein2 1\n")
      .to(1)
      .then("expect field puzzle53 1\n")
      .visit(3, openLock(3, {4, 5, 3, 1, 2, 6}) + "expect hidden inv/1\nexpect hidden inv/2\n" + take(3, 3) + take(3, 4))
      .visit(4, "tap " + zm(4) + "\n" + take(4, 5))
      .visit(5, drops(5, {3, 5}) + "expect field puzzle5 1\n" + take(5, 6))
      .then(window(6) + "expect field puzzlein3 1\n")
      .visit(6, pressAll(6, {2, 1, 2, 2, 1, 2, 1, 1, 2, 2, 1, 2, 1, 1}) + take(6, 7))
      .visit(7, "tap level/obj8\n")
      .visit(8, drop(8, "zm8_mc") + "expect field i8_hit 1\n")
      .visit(9, pressAll(9, {1, 2, 1, 2, 1, 2, 1, 2}) + take(9, 9))
      .visit(10, "tap " + zm(10) + "\n" + take(10, 10))
      .then(window(10, "tap level/in4_mc\n") + "expect field puzzlein4 1\n")
      .visit(11, openLock(11, {5, 4, 3, 8, 7, 6}) + take(11, 11) + take(11, 12))
      .visit(12, drop(12, "zm12_mc") + take(12, 13))
      .then(window(13, "tap level/in5_mc\n") + "expect field puzzlein5 1\n")
      .visit(14, openLock(14, {3, 1, 4, 2, 5}) + take(14, 14) + take(14, 43))
      .visit(15, drops(15, {4, 7, 9, 11, 14}) + "expect label level zoom61\n", false);
  return w.script();
}

// The ring board of zoom view 15 on, through the Hammer, the skulls, the
// second ring board and the swords to the door.
std::string secondHalf(Walk& w) {
  // Begins inside zoom61 on a fresh deal, where firstHalf ended. Each stop supplies a later one:
  // the head from view 19 and the handle from view 20 make the Hammer for view 21, whose Skull is
  // the last one view 22 needs. Window 9 is opened only after view 22, since it needs both clue
  // pieces. Before lock 39, window 12 and view 38 each set one half of puzzle54.
  w.then(board(61) + "expect field puzzle61 1\nexpect label level zoom15\nexpect field puzzle43 1\n" + take(15, 15) +
         take(15, 16) + back + "expect hidden level/zoom15\n")
      .then(window(43) + "expect field puzzlein6 1\n")
      .visit(16, openLock(16, {2, 3, 4, 5, 1}) + take(16, 17) + take(16, 18))
      .visit(17, drop(18, "zm17_mc") + take(17, 19))
      .visit(18, drop(19, "zm18_mc") + take(18, 20))
      .then(window(20, "tap level/in7_mc\n") + "expect field puzzlein7 1\n")
      .visit(19, openLock(19, {3, 4, 1, 2}) + take(19, 21) + take(19, 22))
      .visit(20, "tap " + zm(20) + "\n" + take(20, 23))
      .then(window(23, drop(21, "in8_mc") + "tap level/in8_mc/obj44\n") + "expect hidden inv/23\nexpect visible inv/44\n")
      .visit(21, drop(44, "zm21_mc") + take(21, 24))
      .visit(22, drops(22, {16, 17, 22, 24}) + take(22, 25))
      .then(window(15) + "expect field puzzlein9 1\n")
      .visit(23, pressAll(23, {1, 2, 2, 1, 2, 1, 2, 1}) + take(23, 26))
      .visit(24, "tap " + zm(24) + "\n" + take(24, 27))
      .visit(25, "tap " + zm(25) + "\n" + take(25, 28))
      .visit(26, "tap " + zm(26) + "\n" + take(26, 29))
      .visit(27, drops(27, {28, 29}) + take(27, 30))
      .visit(28, "tap level/obj31\n")
      // Game 62 shows before the clue of zoom view 41, but does not play.
      .visit(29, drops(29, {26, 27, 30, 31}) + "expect label level zoom62\nexpect hidden level/skip_btn\n")
      .visit(41, "expect field puzzle63 1\n")
      .into(29, "expect label level zoom62\nexpect visible level/skip_btn\n" + board(62) +
                     "expect field puzzle62 1\nexpect label level zoom29\nwait 500\n" + take(29, 32) + take(29, 33))
      .then("expect hidden level/zoom41\nexpect hidden level/zoom29\n" + window(33) + "expect field puzzlein10 1\n")
      .visit(30, pressAll(30, {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5}) + take(30, 34))
      .visit(31, "tap level/obj35\n")
      .visit(32, "tap level/obj39\n")
      .visit(33, "tap level/obj40\n")
      .visit(34, "tap level/obj41\n")
      .visit(35, "tap level/obj42\n")
      .then(window(39) + "expect field puzzle51 1\n")
      .visit(36, openLock(36, {5, 9, 1, 3}) + take(36, 36))
      .visit(37, drops(37, {32, 34, 35, 36}) + take(37, 37))
      .then(window(37) + "expect field puzzle52 1\n")
      .visit(38, "expect field puzzle38 1\n")
      .visit(39, "expect field puzzle54 1\n" + openLock(39, {1, 1, 5}) + take(39, 38))
      .visit(40, drop(38, "zm40_mc") + "expect label level cong\n", false);
  return w.script();
}

TEST(Level15Tables, ItemNamesAsShown) {
  const auto d = Vgamecontainer15::tables();
  // There are 44 items and the empty entry 0. This is an ASSERT because the checks below index up
  // to 44 and must not run on a shorter list.
  ASSERT_EQ(d.strInventoryObject.size(), 45u);
  for (int skull : {1, 16, 17, 22, 24}) EXPECT_EQ(d.strInventoryObject[skull], "Skull") << skull;
  for (int sword : {32, 34, 35, 36}) EXPECT_EQ(d.strInventoryObject[sword], "Sword") << sword;
  EXPECT_EQ(d.strInventoryObject[2], "Clue Paper");
  EXPECT_EQ(d.strInventoryObject[6], "CluePaper");
  EXPECT_EQ(d.strInventoryObject[38], "Key");
  EXPECT_EQ(d.strInventoryObject[44], "Hammer");
}

TEST_F(Level15, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  // One Walk serves both halves, so the second carries on from the place where the first stopped.
  Walk w(levels::Vgamecontainer15::tables());
  play("expect label level main1\n" + firstHalf(w));
  // Left in the board's window and entered again: play resumes there, the
  // board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  // The resume keeps the filled slots, with puzzle15 at 1, but its item is not yet taken and the
  // board is not yet solved. Cell 1 on frame 6 matches the first entry of the start layout, which
  // the solver's clicks in secondHalf rely on.
  EXPECT_EQ(field("puzzle15"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 6);
  play(secondHalf(w));
  expectEndedOnceAndCleared();
  // Taking the Key raised puzzle39 to 2 during play, so reading 0 here shows that the progress was
  // wiped at the end.
  EXPECT_EQ(field("puzzle39"), 0);
}

}  // namespace
