// Level 30 from its title to its congratulation screen by play, with a leave
// and a resume in the token slide's window, both boards solved by play, and
// the save cleared at the end.
#include "levels/level30/tests/level30_fixture.h"

namespace {

using namespace level30_test;

TEST_F(Level30, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play(labelIs("main1") + firstHalf());
  // Left in the token slide's window and entered again: play resumes there,
  // the board dealt afresh from its start frames.
  enter();
  play("tap level/btnContinue\n" + labelIs("zoom61"));
  EXPECT_EQ(field("puzzle23"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 4);
  play(secondHalf());
  expectEndedOnceAndCleared();
}

}  // namespace
