// Level 1 played from its title screen to its congratulation screen with the
// play part of the app-start play-throughs: every scene, view, window, item,
// lock and sequence, and both boards solved by play or skipped.
#include "levels/level01/tests/level01_fixture.h"

namespace {

using level01_test::Level01Fixture;
using level01_test::playPart;

TEST_F(Level01Fixture, PlayedByPlayToTheCongratulation) {
  startNewGame();
  play(playPart("level01_new.script"));
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 1);
  EXPECT_GT(shell->coins, 0);
  auto save = saveFile();
  ASSERT_TRUE(save);
  EXPECT_FALSE(save->count("puzzle61") && (*save)["puzzle61"].asInt(0) != 0) << "the save is cleared";
}

TEST_F(Level01Fixture, PlayedWithBothBoardsSkipped) {
  startNewGame();
  play(playPart("level01_skip.script"));
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 1);
}

}  // namespace
