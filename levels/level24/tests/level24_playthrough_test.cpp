// Level 24 from its title to its congratulation screen by play, with a leave
// and a resume half way, both boards solved by play, and the save cleared at
// the end.
#include "levels/level24/tests/level24_fixture.h"

namespace {

using namespace level24_test;

TEST_F(Level24, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play(labelIs("main1") + firstHalf());
  // Left in the adjacent swap's window and entered again: play resumes
  // there, the board dealt afresh from its start pictures.
  enter();
  play("tap level/btnContinue\n" + labelIs("zoom61"));
  EXPECT_EQ(field("puzzle29"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 3);
  play(secondHalf());
  expectEndedOnceAndCleared();
  EXPECT_EQ(field("puzzle39"), 0);
}

}  // namespace
