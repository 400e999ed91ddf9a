// Level 31 from its title to its congratulation screen by play, both boards
// solved by play, with a leave and a resume between the Scissor's two cuts
// and the save cleared at the end.
#include "levels/level31/tests/level31_fixture.h"

namespace {

using namespace level31_test;

TEST_F(Level31, TitleToCongratulationByPlayWithAResumeBetweenTheScissorsCuts) {
  startNewGame();
  Walk w(levels::Vgamecontainer31::tables());
  play("expect label level main1\n" + firstHalf(w));
  // Left on the second room after the first cut and entered again: the
  // Scissor is held, shown, and its first cut is kept.
  enter();
  play("tap level/btnContinue\nexpect label level main2\nexpect visible inv/24\n");
  EXPECT_EQ(field("i24_hit"), 1);
  EXPECT_EQ(field("i24_hit1"), 0);
  play(secondHalf(w));
  expectEndedOnceAndCleared();
}

TEST_F(Level31, TheTwentyNodeBoardTakesFiftyTwoMovesAtFewest) { EXPECT_EQ(kindsMoves().size(), 52u); }

}  // namespace
