// The stand-in level from its title to its congratulation screen through the
// script runner, with a save and a re-entry on the way.
#include "tests/level_runtime/standin_fixture.h"

namespace {

using testing_support::StandinFixture;
using Playthrough = StandinFixture;

TEST_F(Playthrough, TitleToCongratulationWithSaveAndResume) {
  enter();
  play(
      "expect label level start\n"
      "expect hidden level/btnContinue\n"
      "tap level/btnPlay\n"
      "expect label level main1\n"
      "expect text level/timeText 0:0\n"
      "tap level/zoom1\n"
      "expect label level zoom1\n"
      "tap level/obj1\n"
      "expect field puzzle1 1\n"
      "expect visible inv/1\n"
      "tap level/downbtn\n"
      "expect hidden level/zoom1\n"
      // The key's inner window is the clue the lock needs.
      "press inv/1\n"
      "expect label level iner1\n"
      "release level/closeBtn\n"
      "tap level/closeBtn\n"
      "expect label level main1\n"
      "expect field puzzlein1 1\n"
      "tap level/zoom2\n"
      "tap level/zm2_mc/q1\n"
      "tap level/zm2_mc/q2\n"
      "tap level/zm2_mc/q2\n"
      "tap level/lock1\n"
      "expect frame level/lock1 2\n"
      "expect field puzzle2 1\n"
      "tap level/zm2_mc/obj2\n"
      "expect field puzzle2 2\n"
      "expect visible inv/2\n"
      "tap level/downbtn\n");
  // Leave and come back: a new level object resumes where this one stood.
  enter();
  play(
      "expect label level start\n"
      "expect visible level/btnContinue\n"
      "tap level/btnContinue\n"
      "expect label level main1\n"
      "expect field puzzle2 2\n"
      "expect visible inv/2\n"
      "tap level/zoom3\n"
      "tap level/zm3_mc/q2\n"
      "tap level/zm3_mc/q1\n"
      "tap level/zm3_mc/q3\n"
      "expect field puzzle3 1\n"
      "expect frame level/loadMc1 6\n"
      "expect frame level/zm3_mc 5\n"
      "tap level/downbtn\n"
      "tap level/main2\n"
      "tap level/zoom61\n"
      "expect label level zoom61\n"
      "tap level/skip_btn\n"
      "expect label level zoom3\n"
      "expect field puzzle61 1\n"
      "expect field inputLocked false\n"
      "tap level/downbtn\n"
      "tap level/main2\n"
      "tap level/zoom4\n"
      "drag inv/2 level/zm4_mc\n"
      "expect label level cong\n"
      "expect field timeCount 0\n");
  EXPECT_EQ(host.completions, 1);
  EXPECT_EQ(shell->coins, 100);
  auto file = saveFile();
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->empty());
  // Home from the congratulation screen.
  play("tap level/Homebtn\n");
  EXPECT_EQ(host.homes, 1);
  enter();
  play("expect hidden level/btnContinue\n");
}

}  // namespace
