// Level 12 from its title to its congratulation screen by play, both boards
// solved by play, with a leave and a resume half way, and the save cleared
// at the end.
#include "levels/level12/tests/level12_fixture.h"

namespace {

using namespace level12_test;
using levels::Vgamecontainer12;

// The five Skulls, the three Puzzle pieces of the frame, up to the token
// slide's window.
std::string firstHalf() {
  // The order is set by what each step unlocks. A lock ignores even its right answer until its
  // clue has been seen, so window(1, ...) with its tap comes before openLock(2, ...), and
  // window(2) before openLock(3, ...). Items 3, 4, 6, 9 and 12 are gathered on the way for zoom16,
  // where puzzle16 is still 0 after four drops and 1 after the fifth. The string ends inside
  // zoom61, with no back, so that the caller can leave the game there.
  return scene(4) + zoom(1) + pick(1) + back + window(1, "tap level/in1_mc\n") + fieldIs("puzzlein1", 1) +
         scene(1) + zoom(2) + openLock(2, {7, 4, 3, 2, 6, 8}) + take(2, 2) + back + "expect hidden inv/1\n" +
         window(2) + fieldIs("puzzlein2", 1) + zoom(3) + openLock(3, {1, 2, 5, 3, 4}) + take(3, 3) + back +
         "expect hidden inv/2\n" +                                                     // Skull 1
         scene(3) + zoom(4) + fieldIs("puzzle4", 1) + back + scene(2) + zoom(5) + openLock(5, {4, 6, 2, 8}) +
         take(5, 4) + back +                                                           // Skull 2
         zoom(6) + pick(5) + back + zoom(7) + drop(5, "zm7_mc") + fieldIs("i5_hit", 1) + back + scene(1) +
         zoom(8) + openLock(8, {3, 6, 7, 4, 2}) + take(8, 6) + back +                  // Skull 3
         scene(3) + zoom(9) + pick(7) + back + window(7, "tap level/in3_mc\n") + zoom(10) +
         pressAll(10, {2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 1, 2}) + fieldIs("puzzle10", 1) + take(10, 8) + back +
         "expect hidden inv/7\n" + scene(2) + zoom(11) + drop(8, "zm11_mc") + take(11, 9) + back +  // Skull 4
         scene(1) + zoom(13) + pick(10) + back + scene(4) + zoom(14) + drop(10, "zm14_mc") + take(14, 11) + back +
         window(11, "tap level/in4_mc\n") + scene(3) + zoom(12) + fieldIs("puzzle12", 1) + back + scene(1) +
         fieldIs("puzzle55", 1) + zoom(15) + openLock(15, {2, 6, 4, 3, 5}) + take(15, 12) + back +
         "expect hidden inv/11\n" +                                                    // Skull 5
         scene(3) + zoom(16) + drop(3, "zm16_mc") + drop(4, "zm16_mc") + drop(6, "zm16_mc") + drop(9, "zm16_mc") +
         fieldIs("puzzle16", 0) + drop(12, "zm16_mc") + fieldIs("puzzle16", 1) + take(16, 13) + back +
         scene(4) + zoom(17) + pick(14) + back + scene(1) + zoom(18) + drop(14, "zm18_mc") + take(18, 15) + back +
         window(15) + scene(3) + zoom(19) +
         pressAll(19, {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4}) + take(19, 16) + take(19, 17) +
         back + "expect hidden level/zoom19\nexpect hidden inv/15\n" +               // Puzzle piece, Eye ball
         scene(2) + zoom(20) + drop(17, "zm20_mc") + back + scene(3) + zoom(21) +
         pressAll(21, {1, 2, 3, 2, 1, 1, 3, 2, 3, 1, 2}) + take(21, 18) + back + scene(2) +
         "expect hidden level/zoom20\n" + zoom(22) + pick(19) +
         back + zoom(23) + drop(18, "zm23_mc") + drop(19, "zm23_mc") + take(23, 20) + back + window(20) +
         scene(3) + zoom(24) + openLock(24, {5, 7, 6, 5, 9}) + take(24, 21) + back +  // Puzzle piece
         scene(1) + zoom(25) + drop(13, "zm25_mc") + drop(16, "zm25_mc") + drop(21, "zm25_mc") + labelIs("zoom61");
}

// From the token slide to the last lock.
std::string secondHalf() {
  // Must start in zoom61 on a freshly dealt board, since kFewestMoves is a fixed list of taps
  // written for that deal. Some visits pick up nothing but are needed: zoom39 sets puzzle39,
  // without which zoom40's buttons ignore presses, and item 33 has to be held before window 8 sets
  // puzzlein8, which zoom37 waits for. There is no back after the last lock, because opening it
  // leads straight to cong.
  return taps(61, kFewestMoves) + fieldIs("puzzle61", 1) + labelIs("zoom25") + fieldIs("puzzle51", 1) +
         take(25, 22) + back + "expect hidden level/zoom25\n" +                        // Symbol 1
         scene(4) + zoom(43) + pick(38) + back + scene(1) + zoom(26) + drop(38, "zm26_mc") + back + zoom(27) +
         pressAll(27, {2, 3, 4, 7, 9, 6, 8, 5, 1}) + take(27, 23) + take(27, 24) + back +  // Feather, Symbol 2
         "expect hidden level/zoom26\nexpect hidden level/zoom27\n" + scene(4) + zoom(28) + pick(25) + back +
         scene(2) + zoom(29) + drop(23, "zm29_mc") + drop(25, "zm29_mc") + take(29, 26) + back +  // Symbol 3
         scene(4) + zoom(30) + pick(27) + back + window(27, "tap level/in10_mc\n") + scene(1) + zoom(31) +
         openLock(31, {9, 8, 7, 4, 4}) + take(31, 28) + back + "expect hidden inv/27\n" +  // Symbol 4
         scene(2) + zoom(32) + pick(29) + back +                                         // Symbol 5
         scene(3) + zoom(33) + drop(22, "zm33_mc") + drop(24, "zm33_mc") + drop(26, "zm33_mc") +
         drop(28, "zm33_mc") + drop(29, "zm33_mc") + take(33, 30) + back +             // Puzzle piece
         zoom(34) + "tap level/zm34_mc\n" + take(34, 31) + back + window(31) + scene(4) + zoom(35) +
         pressAll(35, {1, 2, 2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 1, 2}) + take(35, 32) + back +
         window(32) + fieldIs("puzzlein8", 0) +                                        // one Clue Piece so far
         scene(1) + zoom(36) + pick(33) + back + window(33) + fieldIs("puzzlein8", 1) + scene(4) + zoom(37) +
         pressAll(37, {1, 2, 3, 2, 3, 1, 2, 2, 3, 2, 1, 2, 3, 3, 1, 2}) + take(37, 34) + back +
         "expect hidden inv/32\nexpect hidden inv/33\n" +                               // Puzzle piece
         scene(2) + zoom(38) + pick(35) + back + scene(4) + zoom(39) + back + scene(1) + zoom(40) +
         pressAll(40, {2, 1, 2, 2, 1, 1, 2, 1, 2, 1}) + take(40, 36) + back +           // Puzzle piece
         scene(2) + zoom(41) + drop(30, "zm41_mc") + drop(35, "zm41_mc") + drop(36, "zm41_mc") +
         drop(34, "zm41_mc") + labelIs("zoom62") + taps(62, kShortestSwaps) + fieldIs("puzzle62", 1) +
         labelIs("zoom41") + fieldIs("puzzle54", 1) +
         "wait 500\n" +  // input stays on while the frame plays on
         take(41, 37) + back + "expect hidden level/zoom41\n" +
         window(37) + scene(4) + zoom(42) + openLock(42, {2, 7}) + labelIs("cong");
}

// Checks the tables alone, with no level running, so a slip in the data shows up here by id and
// not as a failed step deep in a playthrough.
TEST(Level12Tables, ItemNamesAndBoards) {
  const auto d = Vgamecontainer12::tables();
  // Ids start at 1, so entry 0 belongs to no item. This is an ASSERT because the loops below index
  // the table directly, and a shorter one would be read past its end.
  ASSERT_EQ(d.strInventoryObject.size(), 39u) << "ids 1 to 38";
  // The comparison is case-sensitive: 11 and 15 have a small p where 20, 31 and 37 have a capital,
  // so evening out the spelling in the table fails here.
  for (int id : {11, 15}) EXPECT_EQ(d.strInventoryObject[id], "Clue paper") << id;
  for (int id : {20, 31, 37}) EXPECT_EQ(d.strInventoryObject[id], "Clue Paper") << id;
  for (int id : {32, 33}) EXPECT_EQ(d.strInventoryObject[id], "Clue Piece") << id;
  EXPECT_EQ(d.inspect.at(32), d.inspect.at(33)) << "one window for both Clue Pieces";
  EXPECT_TRUE(Vgamecontainer12::tokenSlideTables().problem().empty());
  EXPECT_TRUE(puzzles::symmetric(Vgamecontainer12::adjacentSwapTables().neighbours));
  // Every id has one pick-up: the items the views hand out, each once.
  std::vector<int> given(d.strInventoryObject.size(), 0);
  // given.at() throws on an item id above 38, so a bad id in a view fails the test and does not
  // write outside the vector.
  for (const auto& [n, v] : d.views)
    for (const auto& it : v.items) ++given.at(it.item);
  // Exactly 1 catches both slips: 0 is an item no view hands out, 2 is one handed out twice.
  for (size_t id = 1; id < given.size(); ++id) EXPECT_EQ(given[id], 1) << "item " << id;
}

TEST_F(Level12, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play(labelIs("main1") + firstHalf());
  // Left in the token slide's window and entered again: play resumes in the
  // window, its board dealt afresh.
  enter();
  play("tap level/btnContinue\n" + labelIs("zoom61") + "expect frame level/puzz61/i3 8\n");
  // The two fields tell where play stopped: 1 in puzzle25 means the three pieces are in the frame,
  // 0 in puzzle61 that the slide is still unsolved.
  EXPECT_EQ(field("puzzle25"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  // No move has been made on the board since it was dealt again, so the fixed move list starts
  // from the position it was written for.
  play(secondHalf());
  expectEndedOnceAndCleared();
  // secondHalf() saw this field at 1 on the way, so 0 here shows that the end of the level reset
  // it, not that it was never set.
  EXPECT_EQ(field("puzzle62"), 0);
}

}  // namespace
