// Level 23 from its title to its congratulation screen by play, with a leave
// and a resume half way, both boards solved by play, and the save cleared at
// the end.
#include "levels/level23/tests/level23_fixture.h"

namespace {

using namespace level23_test;

TEST_F(Level23, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play(labelIs("main1") + firstHalf());
  // Left in the free swap's window and entered again: play resumes there,
  // the board dealt afresh from its start order.
  enter();
  play("tap level/btnContinue\n" + labelIs("zoom61"));
  EXPECT_EQ(field("puzzle14"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 14);
  play(secondHalf());
  expectEndedOnceAndCleared();
  EXPECT_EQ(field("puzzle33"), 0);
}

}  // namespace
