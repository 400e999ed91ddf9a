// Level 2's own rules: the entry clips of zoom views 14 and 34, the scene
// copies, the used-item rule, the pieces window and the two mini-game
// windows, including the jump after the sliding blocks' win.
#include "levels/level02/tests/level02_fixture.h"

namespace {

using Level2 = level02_test::Level2Fixture;
using platform::List;
using platform::Object;
using platform::Value;

// A save as an earlier run left it: flags, items in slots 1.., the label.
Object saveWith(const std::string& label, std::map<std::string, std::int64_t> flags, std::vector<int> items) {
  Object o;
  o["saved"] = "saved";
  o["labelname"] = label;
  for (const auto& [k, v] : flags) o[k] = v;
  for (int k = 1; k <= 34; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    o["inven" + std::to_string(k)] =
        i < items.size() ? Value(List{true, true, items[i], "i" + std::to_string(items[i])}) : Value(List{});
  }
  return o;
}

class Level2Resumed : public Level2 {
 protected:
  void resume(const std::string& label, std::map<std::string, std::int64_t> flags, std::vector<int> items) {
    p.storage().write("g23velmora2.conf", saveWith(label, std::move(flags), std::move(items)));
    enter();
    play("tap level/btnContinue\n");
  }
  bool hudShown() { return level->mcGamePlayUI.find("mcNewGameInfo").visible(); }
};

TEST_F(Level2, NewGameOpensOnSceneOneWithEveryHotspot) {
  startNewGame();
  play(
      "expect label level main1\n"
      "expect visible level/zoom3\nexpect visible level/zoom14\nexpect visible level/obj6\n"
      "expect visible level/zm20_mc/obj21\nexpect hidden level/hzoom3/mc\n"
      "tap level/main3\nexpect visible level/zm29_mc/obj26\nexpect visible level/zm29_mc/obj27\n");
  EXPECT_EQ(field("puzzle1"), 0);
}

TEST_F(Level2, HotspotReportsTheLabelAndHidesTheHud) {
  startNewGame();
  play("tap level/zoom14\n");
  ASSERT_FALSE(shell->reports.empty());
  EXPECT_EQ(shell->reports.back(), "game2zoom14");
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  play("tap level/downbtn\n");
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
}

TEST_F(Level2Resumed, LockOpenItemNotTakenRestsOnTheSceneCopy) {
  resume("main2", {{"puzzle1", 1}, {"puzzle2", 1}}, {});
  play(
      "expect hidden level/zoom1\nexpect visible level/zoom2\n"
      "expect frame level/zm2_mc 4\n"
      // The copy offers the item on the scene.
      "tap level/zm2_mc/obj1\nexpect visible inv/1\nexpect field puzzle2 2\n");
}

TEST_F(Level2Resumed, OneStoneTakenHidesOnlyItsPicture) {
  resume("main3", {{"puzzle29", 1}}, {26});
  play("expect hidden level/zm29_mc/obj26\nexpect visible level/zm29_mc/obj27\nexpect visible level/zoom29\n");
}

TEST_F(Level2Resumed, LeftInWindowFiveAfterTheCutterLosesTheCutterPiece) {
  resume("main2", {{"i23_hit", 1}, {"puzzlein5", 1}}, {3, 22, 33, 4});
  play(
      "expect hidden inv/22\n"
      "expect visible inv/33\n");
  EXPECT_EQ(level->slot(2).currentFrame(), 33) << "the items behind moved up one slot";
}

TEST_F(Level2Resumed, WindowSixClosedKeepsTheStickUntilTheFireStickIsTaken) {
  resume("main1", {}, {25, 26, 27});
  play(
      "press inv/25\nexpect label level iner6\nrelease level/closeBtn\n"
      "drag inv/26 level/in6_mc\nexpect visible level/in6_mc/i1\nexpect field puzzle56 0\n"
      "tap level/closeBtn\nexpect visible inv/25\n"
      "press inv/25\nrelease level/closeBtn\nexpect visible level/in6_mc/i1\nexpect hidden level/in6_mc/i2\n"
      "drag inv/27 level/in6_mc\nexpect field puzzle56 1\n"
      "tap level/closeBtn\nexpect visible inv/25\n"
      "press inv/25\nrelease level/closeBtn\ntap level/in6_mc/obj28\nexpect field puzzle56 2\n"
      "tap level/closeBtn\nexpect hidden inv/25\nexpect visible inv/28\n");
}

TEST_F(Level2Resumed, PiecesWindowNeedsBothPiecesShown) {
  resume("main1", {{"puzzle14", 2}}, {14});
  play("press inv/14\nexpect label level iner3\nrelease level/closeBtn\n"
       "expect visible level/in3_mc/i1\nexpect hidden level/in3_mc/i2\ntap level/closeBtn\n");
  EXPECT_EQ(field("puzzle55"), 0);
  set("puzzle15", 1);
  play("press inv/14\nrelease level/closeBtn\nexpect visible level/in3_mc/i2\n");
  EXPECT_EQ(field("puzzle55"), 1);
}

TEST_F(Level2Resumed, FilledZoom14SendsBackIntoItsWindowUntilSolved) {
  resume("main1", {{"puzzle14", 1}}, {});
  play(
      "expect frame level/zm14_mc 3\nexpect label level main1\n"  // the copy waits on the scene
      "tap level/zoom14\nexpect label level zoom61\n"
      "tap level/downbtn\nexpect label level main1\n"
      "tap level/zoom14\nexpect label level zoom61\n"
      "tap level/skip_btn\nexpect label level zoom14\nexpect field puzzle51 1\n"
      "tap level/zm14_mc/obj14\ntap level/zm14_mc/obj15\nexpect field puzzle52 1\n");
}

TEST_F(Level2Resumed, SavedDuringTheFinalAnimationEndsFromSceneFour) {
  resume("main4", {{"puzzle34", 1}, {"puzzle62", 1}, {"puzzle64", 1}}, {});
  play("wait 1500\nexpect label level cong\n");
  EXPECT_EQ(host.completions, 1);
}

TEST_F(Level2Resumed, SolvedWindowsOnlyTakeTheBackButton) {
  resume("zoom61", {{"puzzle14", 1}, {"puzzle61", 1}}, {});
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n"
       "tap level/puzz61/n1\nexpect frame level/puzz61/i1 1\n");
  show("zoom62");
  set("puzzle62", 1);
  show("main4");
  show("zoom62");
  play("expect hidden level/skip_btn\ntap level/puzz62/i4\n");
  EXPECT_EQ(level->blocks().selected(), 0);
}

TEST_F(Level2Resumed, BlocksLeftMidGameStartOverWithNothingSelected) {
  resume("main4", {{"puzzle34", 1}, {"i32_hit", 1}}, {});
  play("tap level/zoom34\nexpect label level zoom62\n"
       "tap level/puzz62/i11\ntap level/puzz62/n4\n");
  const double moved = gameMc.find("puzz62/i11").x();
  play("tap level/downbtn\nexpect label level main4\ntap level/zoom34\nexpect label level zoom62\n");
  EXPECT_NE(gameMc.find("puzz62/i11").x(), moved);
  EXPECT_EQ(level->blocks().selected(), 0);
  EXPECT_FALSE(level->inputLocked());
}

// The win jump after the player opened an inner window: the window is
// closed on the way, so the inspected slot and the HUD parts show again.
TEST_F(Level2Resumed, BlocksWinJumpClosesAnInnerWindowOpenedMeanwhile) {
  resume("zoom62", {{"puzzle34", 1}, {"i32_hit", 1}}, {4});
  // The key block already in the exit with a block under it: a press down
  // wins at once and the slide stops in the same frame.
  platform::Part key = gameMc.find("puzz62/i4"), exit = gameMc.find("puzz62/f1"), other = gameMc.find("puzz62/i7");
  key.setPosition(exit.x(), exit.y());
  other.setPosition(exit.x(), exit.y() + 50);
  level->blocks().select(4);
  ASSERT_TRUE(level->blocks().press(3));
  wait(100);
  ASSERT_TRUE(level->blocks().won());
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(field("puzzle62"), 1) << "saved at the win";
  // Pressed straight on the stage: the runner would wait the delay out.
  p.display().pointerDown(level->slot(1).centreOnStage());
  ASSERT_EQ(gameMc.currentLabel(), "iner1");
  EXPECT_FALSE(hudShown());
  EXPECT_FALSE(level->slot(1).visible());
  wait(300);
  EXPECT_EQ(gameMc.currentLabel(), "zoom34");
  EXPECT_TRUE(level->slot(1).visible());
  EXPECT_TRUE(hudShown());
  EXPECT_FALSE(level->clicked);
  play("wait 2000\nexpect label level cong\n");
}

// After the player went back to the scene the jump still comes, and a slide
// of the left window no longer steps.
TEST_F(Level2Resumed, BlocksWinJumpComesAfterTheWindowWasLeft) {
  resume("zoom62", {{"puzzle34", 1}, {"i32_hit", 1}}, {});
  platform::Part key = gameMc.find("puzz62/i4"), exit = gameMc.find("puzz62/f1"), other = gameMc.find("puzz62/i7");
  key.setPosition(exit.x(), exit.y());
  other.setPosition(exit.x(), exit.y() + 50);
  level->blocks().select(4);
  ASSERT_TRUE(level->blocks().press(3));
  wait(100);
  ASSERT_TRUE(level->blocks().won());
  const platform::Point back = gameMc.find("downbtn").centreOnStage();
  p.display().pointerDown(back);
  p.display().pointerUp(back);
  ASSERT_EQ(gameMc.currentLabel(), "main4");
  wait(300);
  EXPECT_EQ(gameMc.currentLabel(), "zoom34");
  EXPECT_TRUE(hudShown());
  play("wait 2000\nexpect label level cong\n");
}

}  // namespace
