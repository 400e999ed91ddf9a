// Level 22 from its title to its congratulation screen by play, with a leave
// and a resume in the token ring's window, both boards solved by play, and
// the save cleared at the end.
#include "levels/level22/tests/level22_fixture.h"

namespace {

using namespace level22_test;

TEST_F(Level22, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + toTokenRing());
  // Left in the token ring's window and entered again: play resumes there,
  // the board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  EXPECT_EQ(field("puzzle22"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 10);
  play(fromTokenRing());
  expectEndedOnceAndCleared();
}

}  // namespace
