// Level 1 played from its title screen to its congratulation screen with the
// play part of the app-start play-throughs: every scene, view, window, item,
// lock and sequence, and both boards solved by play or skipped.
#include "levels/level01/tests/level01_fixture.h"
#include "platform/sdl/screenshot.h"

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

namespace {

using level01_test::Level01Fixture;

// The scene hint is seen: inside its second every spot still open on the
// scene shows its marker, drawn on top where a player looks; after it none.
TEST_F(Level01Fixture, SceneHintMarkersAreSeenForTheirSecond) {
  startNewGame();
  ASSERT_EQ(gameMc.currentLabel(), "main1");
  runner.settleLimitMs = 0;  // the picture is taken inside the hint's second
  play("tap level/hint_btn\n");
  auto frame = platform::renderToSurface(p.display(), 800, 480);
  ASSERT_TRUE(frame);
  int marked = 0;
  for (int i = 1; i <= 48; ++i) {
    platform::Part spot = gameMc.find("zoom" + std::to_string(i)), marker = gameMc.find("hzoom" + std::to_string(i));
    if (!spot || !spot.visible() || !marker) continue;
    platform::Part mc = marker.find("mc");
    EXPECT_TRUE(mc.visible()) << "zoom" << i;
    const platform::Point at = mc.centreOnStage();
    EXPECT_EQ(platform::pixelAt(frame.get(), static_cast<int>(at.x), static_cast<int>(at.y)), 0xfff2c94cu)
        << "marker of zoom" << i << " not drawn at " << at.x << "," << at.y;
    ++marked;
  }
  EXPECT_GT(marked, 3);
  wait(1100);
  for (int i = 1; i <= 48; ++i)
    if (platform::Part marker = gameMc.find("hzoom" + std::to_string(i))) { EXPECT_FALSE(marker.find("mc").visible()); }
}

}  // namespace
