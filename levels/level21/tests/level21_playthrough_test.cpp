// Level 21 from its title to its congratulation screen by play, with a leave
// and a resume in the wheel's window, both boards solved by play, and the
// save cleared at the end.
#include "levels/level21/tests/level21_fixture.h"

namespace {

using namespace level21_test;

TEST_F(Level21, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the wheel's window and entered again: play resumes there, the
  // board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  EXPECT_EQ(field("puzzle30"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(gameMc.find("puzz61/i25").currentFrame(), 4);
  play(secondHalf());
  expectEndedOnceAndCleared();
  EXPECT_EQ(field("puzzle46"), 0);
}

}  // namespace
