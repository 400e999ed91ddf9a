// Level 9 from its title to its congratulation screen by play, with a leave
// and a resume in the twin rings' window, both boards solved by their
// mechanics' solvers, and the save cleared at the end.
#include "levels/level09/tests/level09_fixture.h"

namespace {

using namespace level09_test;

// The Caps, Bones and Puzzle pieces, up to the twin rings' window.
std::string firstHalf() {
  return scene(3) + zoom(1) + pick(1) + back +                                              // Stone
         scene(2) + zoom(2) + drop(1, "zm2_mc") + take(2, 2) + back +                        // Hammer
         scene(1) + zoom(3) + drop(2, "zm3_mc") + take(3, 3) + back +                        // CluePaper
         window(3) + "expect field puzzle52 1\n" +                                           //
         scene(3) + zoom(4) + pressAll(4, order(4)) + "expect frame level/loadMc1 16\n" + take(4, 4) + back +
         "expect hidden inv/3\n" +                                                            // Cap; the clue spent
         zoom(5) + pick(5) + back + scene(2) + zoom(6) + drop(5, "zm6_mc") + back +          // Brush used
         scene(4) + zoom(7) + pick(6) + back + window(6, "tap level/in2_mc\n") +             // Scroll
         "expect field puzzle53 1\n" +                                                       //
         scene(1) + zoom(8) + "expect field puzzle59 1\n" + openLock(8, answer(8)) + take(8, 7) + back +
         scene(4) + zoom(9) + "tap level/zm9_mc\n" + take(9, 8) + back + window(8) +        // CluePaper
         scene(1) + zoom(10) + openLock(10, answer(10)) + take(10, 9) + back +               // Cap
         scene(3) + zoom(11) + pick(10) + back + zoom(12) + drop(10, "zm12_mc") + take(12, 11) + back +
         zoom(13) + drop(4, "zm13_mc") + drop(7, "zm13_mc") + drop(9, "zm13_mc") + drop(11, "zm13_mc") +
         "expect field puzzle12 1\n" + take(13, 12) + back +                                 // PuzzlePiece
         scene(1) + zoom(14) + pick(13) + back + scene(3) + zoom(15) + drop(13, "zm15_mc") + back +
         scene(1) + zoom(16) + openLock(16, answer(16)) + take(16, 14) + take(16, 15) + back +  // Bone, piece
         zoom(17) + pick(16) + back + window(16, "tap level/in4_mc\n") + "expect field puzzle54 1\n" +
         scene(2) + zoom(18) + pressAll(18, order(18)) + take(18, 17) + back +                // Bone
         scene(3) + zoom(19) + drop(14, "zm19_mc") + drop(17, "zm19_mc") + take(19, 18) + back +
         window(18) + zoom(20) + pressAll(20, order(20)) + take(20, 19) + back +             // PuzzlePiece
         scene(4) + zoom(21) + pick(20) + back + scene(3) + zoom(22) + drop(20, "zm22_mc") + take(22, 21) +
         back + scene(2) + zoom(23) + back + zoom(24) + pressAll(24, order(24)) + take(24, 22) + back +
         scene(1) + zoom(43) + "expect field puzzle50 1\n" + back +                          // the rings' clue
         scene(4) + zoom(25) + drop(12, "zm25_mc") + drop(15, "zm25_mc") + drop(19, "zm25_mc") +
         drop(21, "zm25_mc") + drop(22, "zm25_mc") + "expect label level zoom61\n";
}

// From the rings' win to the final door.
std::string secondHalf(const std::vector<int>& rings) {
  return ringsByPlay(rings) + "expect field puzzle61 1\nexpect label level zoom25\nexpect field puzzle42 1\n" +
         take(25, 23) + back + "expect hidden level/zoom25\n" +                              // CluePiece
         zoom(26) + pick(24) + back + window(24) + scene(3) + zoom(27) + openLock(27, answer(27)) +
         take(27, 26) + take(27, 25) + back + "expect hidden level/zoom27\n" +               // Pumpkin, Symbol
         scene(4) + zoom(28) + pick(27) + back + scene(3) + zoom(29) + back + scene(1) + zoom(30) +
         openLock(30, answer(30)) + take(30, 28) + back +                                    // Pumpkin
         scene(2) + zoom(31) + drop(26, "zm31_mc") + drop(27, "zm31_mc") + drop(28, "zm31_mc") +
         take(31, 29) + take(31, 30) + back + window(30) + scene(3) + zoom(32) + pressAll(32, order(32)) +
         take(32, 31) + back + zoom(33) + back + scene(2) + zoom(34) + openLock(34, answer(34)) + take(34, 32) +
         back + scene(4) + zoom(35) + drop(25, "zm35_mc") + drop(29, "zm35_mc") + drop(31, "zm35_mc") +
         drop(32, "zm35_mc") + "expect label level zoom62\n" + tokensByPlay() +
         "expect field puzzle62 1\nexpect label level zoom35\nexpect field puzzle45 1\nwait 500\n" + take(35, 33) + back +
         scene(1) + zoom(36) + back + zoom(37) + pressAll(37, order(37)) + take(37, 34) + back +  // Skull
         scene(2) + zoom(38) + back + zoom(39) + openLock(39, answer(39)) + take(39, 35) + back +  // Skull
         scene(3) + zoom(40) + pick(36) + back + scene(1) + zoom(41) + drop(33, "zm41_mc") + drop(34, "zm41_mc") +
         drop(35, "zm41_mc") + drop(36, "zm41_mc") + take(41, 37) + back +                   // Clue piece
         window(37) + "expect field puzzle58 1\n" + zoom(42) + openLock(42, answer(42)) +
         "expect label level cong\n";
}

TEST(Level9Tables, ItemNamesAsShown) {
  const auto d = Vgamecontainer9::tables();
  ASSERT_EQ(d.strInventoryObject.size(), 39u);
  EXPECT_EQ(d.strInventoryObject[23], "CluePiece");
  EXPECT_EQ(d.strInventoryObject[37], "Clue piece") << "the two pieces are named apart";
  EXPECT_EQ(d.strInventoryObject[38], "Key") << "never given";
}

TEST_F(Level9, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the twin rings' window and entered again: play resumes in the
  // window, the board dealt afresh at the art's angles.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\nexpect frame level/puzz61/r1/i1 5\n");
  EXPECT_EQ(field("puzzle23"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_TRUE(level->rings().live());
  play(secondHalf(ringPresses()));
  EXPECT_EQ(host.completions, 1);
  auto file = saveFile();
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->empty());
  EXPECT_EQ(field("puzzle38"), 0);
}

}  // namespace
