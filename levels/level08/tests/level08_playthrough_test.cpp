// Level 8 from its title to its congratulation screen by play, with a leave
// and a resume half way, both boards solved by their solvers, and the save
// cleared at the end.
#include "levels/level08/tests/level08_fixture.h"

namespace {

using namespace level08_test;
using levels::Vgamecontainer8;

// Turns the solver's list of swaps into script text, two taps for each swap: a pair (1, 2) becomes
// a tap on puzz61/i1 and then one on puzz61/i2. The swaps count from the dealt layout, so the text
// works only on a board nobody has touched. An empty list would give no taps, and the expectation
// on puzzle61 that follows in secondHalf would then fail.
std::string adjacentSwapByPlay() {
  std::string s;
  // The first tap of a pair picks a tile and the second swaps it, so the two must stay next to
  // each other and in the solver's order.
  for (auto [a, b] : puzzles::FreeSwap::solve(Vgamecontainer8::adjacentSwapTables()))
    s += "tap level/puzz61/i" + std::to_string(a) + "\ntap level/puzz61/i" + std::to_string(b) + "\n";
  return s;
}

// One tap is enough for a move here, because the tapped cell's picture goes into the gap. Like the
// swaps, the moves hold only from a fresh deal.
std::string gapSlideByPlay() {
  std::string s;
  auto clicks = puzzles::GapSlide::solve(Vgamecontainer8::gapSlideTables());
  // Without a solution the text stays empty, and the test fails later, at the expectation on
  // puzzle62, instead of dereferencing an empty result here.
  if (clicks)
    for (int c : *clicks) s += "tap level/puzz62/i" + std::to_string(c) + "\n";
  return s;
}

// The presses come from the level's own tables, so they follow any change made there. A view
// without a sequence makes at() throw instead of yielding an empty order.
std::vector<int> order(int view) { return Vgamecontainer8::tables().sequences.at(view).order; }

// Up to the adjacent swap: the candles, bowls, candies and symbols.
std::string firstHalf() {
  // The order is a chain of prerequisites, so steps can't be moved freely. View 1 sets puzzle1,
  // which lock 2 waits for; i7_hit frees lock 9 and i36_hit frees lock 18. The visit to view 11
  // looks idle, but view 14 sets puzzle54 only after it and after window 12. Bowl 9 is not used in
  // this half: it stays in the inventory for the door. The fourth drop on view 21 leads into
  // zoom61, where this half ends.
  return scene(2) + zoom(1) + "expect field puzzle1 1\n" + back +                          // clue
         scene(1) + zoom(2) + openLock(2, {9, 7, 3, 8, 5}) + take(2, 1) + take(2, 2) + back +  // Candle, Net Piece
         scene(2) + zoom(3) + "tap level/obj3\n" + back +                                     // Stick
         scene(4) + zoom(4) + "tap level/obj4\n" + back +                                     // Rope
         window(2, drop(3, "in1_mc") + "expect frame level/in1_mc 7\n" + drop(4, "in1_mc") +
                       "tap level/in1_mc/obj40\n") +
         "expect field puzzlein1 1\n" +                                                        // Net; the Net Piece goes
         scene(1) + zoom(38) + drop(40, "zm38_mc") + take(38, 41) + back +                     // CluePaper
         window(41, "tap level/in2_mc\n") + "expect field puzzlein2 1\n" +
         zoom(5) + openLock(5, {6, 8, 1, 7, 3}) + take(5, 5) + back +                          // Candle
         scene(3) + zoom(6) + "tap level/obj6\n" + back +                                      // Bowl
         scene(1) + zoom(7) + drop(6, "zm7_mc") + take(7, 7) + back +                          // Bowl With Liquid
         zoom(8) + drop(7, "zm8_mc") + "expect field i7_hit 1\n" + back +
         scene(2) + zoom(9) + openLock(9, {3, 5, 1, 2, 4}) + take(9, 9) + take(9, 8) + back +  // Bowl, Candle
         zoom(10) + drop(1, "zm10_mc") + drop(5, "zm10_mc") + drop(8, "zm10_mc") + "expect field puzzle10 1\n" +
         take(10, 10) + take(10, 11) + back +                                                  // Symbol, Candy
         zoom(11) + back + scene(1) + zoom(12) + "tap level/zm12_mc\n" + take(12, 37) + back +  // Knife
         scene(4) + zoom(13) + drop(37, "zm13_mc") + take(13, 12) + back +                     // Clue Piece
         window(12) + "expect field puzzlein3 1\n" +
         scene(2) + zoom(14) + "expect field puzzle54 1\n" + openLock(14, {1, 3, 2, 4, 5}) + take(14, 13) + back +
         scene(1) + zoom(15) + "tap level/zm15_mc\n" + take(15, 14) + back +                   // Candy
         scene(2) + zoom(16) + drop(11, "zm16_mc") + drop(13, "zm16_mc") + drop(14, "zm16_mc") +
         take(16, 15) + back +                                                                 // Symbol
         zoom(17) + "tap level/obj26\n" + back +                                               // Match Box
         window(26, "tap level/in4_mc\ntap level/in4_mc/obj36\n") + "expect field puzzlein4 2\n" +
         zoom(39) + drop(36, "zm39_mc") + "expect field i36_hit 1\n" + back +
         zoom(18) + openLock(18, {8, 1, 3, 5, 7, 2}) + take(18, 16) + take(18, 17) + back +    // Symbol, Key
         zoom(19) + drop(17, "zm19_mc") + take(19, 18) + back +                                // CluePaper
         window(18) + "expect field puzzlein5 1\n" +
         scene(3) + zoom(20) + presses(20, order(20)) + "expect frame level/loadMc1 58\n" + take(20, 19) + back +
         scene(1) + zoom(21) + drop(10, "zm21_mc") + drop(15, "zm21_mc") + drop(16, "zm21_mc") +
         drop(19, "zm21_mc") + "expect label level zoom61\n";
}

std::string secondHalf() {
  // Starts in zoom61 on a fresh board. The bare visits to views 26, 28 and 32 are needed: sequence
  // 27, lock 29 and sequence 33 stay shut without them. Window 34 sets puzzlein9 only because
  // CluePiece 20 is held as well, and the door refuses its first bowl until then. The door takes
  // bowls 35, 29 and 9 in just this order, standing on frames 12 and 22 in between.
  return adjacentSwapByPlay() + "expect field puzzle61 1\nexpect label level zoom21\nexpect field puzzle51 1\n" +
         take(21, 20) + take(21, 21) + back + "expect hidden level/zoom21\n" +      // CluePiece, Hat
         scene(2) + zoom(22) + "tap level/zm22_mc\n" + take(22, 22) + back +        // Scroll
         window(22, "tap level/in6_mc\n") + "expect field puzzlein6 1\n" +
         scene(3) + zoom(23) + presses(23, order(23)) + take(23, 23) + back +       // Hat
         scene(4) + zoom(24) + "tap level/obj24\n" + back +                         // Stick
         scene(3) + zoom(25) + drop(24, "zm25_mc") + take(25, 25) + back +          // Book
         window(25, "tap level/in7_mc\n") + zoom(26) + back +
         zoom(27) + presses(27, order(27)) + take(27, 27) + back +                  // Hat
         scene(4) + zoom(28) + back + zoom(29) + openLock(29, {2, 3, 4, 5}) + take(29, 28) + back +
         zoom(30) + drop(21, "zm30_mc") + drop(23, "zm30_mc") + drop(27, "zm30_mc") + drop(28, "zm30_mc") +
         take(30, 29) + take(30, 38) + back +                                       // Bowl, Symbol
         scene(2) + zoom(31) + "tap level/zm31_mc\n" + take(31, 39) + back +        // Clue
         window(39) + "expect field puzzlein8 1\n" + scene(3) + zoom(32) + back +
         scene(4) + zoom(33) + presses(33, order(33)) + take(33, 31) + take(33, 30) + back +
         zoom(34) + "tap level/obj32\n" + back +                                    // Pumpkin
         zoom(35) + drop(30, "zm35_mc") + drop(32, "zm35_mc") + take(35, 33) + back +
         zoom(36) + drop(31, "zm36_mc") + drop(33, "zm36_mc") + drop(38, "zm36_mc") +
         "expect label level zoom62\n" + gapSlideByPlay() + "expect field puzzle62 1\nexpect label level zoom36\n" +
         "wait 500\n" + take(36, 34) + take(36, 35) + back +                                       // CluePiece, Bowl
         window(34) + "expect field puzzlein9 1\n" +
         scene(1) + zoom(37) + drop(35, "zm37_mc") + "expect frame level/zm37_mc 12\n" + drop(29, "zm37_mc") +
         "expect frame level/zm37_mc 22\n" + drop(9, "zm37_mc") + "expect label level cong\n";
}

TEST(Level8Tables, ItemNamesAsShown) {
  const auto d = Vgamecontainer8::tables();
  // Item numbers index this list directly, so 43 entries cover 0 to 42. The assertion stops the
  // test before a shorter list could be read past its end.
  ASSERT_EQ(d.strInventoryObject.size(), 43u);
  EXPECT_EQ(d.strInventoryObject[2], "Net Piece");
  EXPECT_EQ(d.strInventoryObject[12], "Clue Piece");
  // Spelled without the space, unlike item 12: they are different items with different windows, so
  // the two names must not be unified.
  EXPECT_EQ(d.strInventoryObject[20], "CluePiece");
  EXPECT_EQ(d.strInventoryObject[42], "Shield");
}

TEST_F(Level8, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the adjacent swap's window and entered again: the window is
  // where play resumes, the board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  // The four drops on view 21 were saved, while the swap board is still unsolved.
  EXPECT_EQ(field("puzzle21"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  ASSERT_TRUE(level->adjacentSwap());
  // Frame 2 is what i1 shows before any swap. The solver's taps in secondHalf rely on that
  // starting layout.
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 2);
  play(secondHalf());
  expectEndedOnceAndCleared();
  // The door's flag must read 0 after the end, so that no finished progress is carried over.
  EXPECT_EQ(field("puzzle37"), 0);
}

}  // namespace
