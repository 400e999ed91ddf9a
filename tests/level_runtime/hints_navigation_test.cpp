// Hints, mini-game windows, navigation names, drop rules and slot fills,
// through the stand-in level.
#include "level_runtime/navigation.h"
#include "tests/level_runtime/standin_fixture.h"

namespace {

using level_runtime::NavAction;
using platform::List;
using testing_support::StandinFixture;

// ---- Hints and mini-game windows

using Hints = StandinFixture;

TEST_F(Hints, SceneHintFlashesOnlyMarkersOfShownHotspotsForASecond) {
  startNewGame();
  gameMc.find("zoom2").setVisible(false);
  level->checkzmbtn();  // the press itself: the runner would wait the second out
  EXPECT_TRUE(gameMc.find("hzoom1/mc").visible());
  EXPECT_FALSE(gameMc.find("hzoom2/mc").visible());
  EXPECT_TRUE(gameMc.find("hzoom3/mc").visible());
  wait(1000);
  EXPECT_FALSE(gameMc.find("hzoom1/mc").visible());
}

// The scene hint is the button's click: a touch held down on it shows
// nothing, its release over the button shows the markers.
TEST_F(Hints, SceneHintAnswersTheClickNotThePress) {
  startNewGame();
  const platform::Point c = gameMc.find("hint_btn").centreOnStage();
  p.display().pointerDown(c);
  EXPECT_FALSE(gameMc.find("hzoom1/mc").visible());
  p.display().pointerUp(c);
  EXPECT_TRUE(gameMc.find("hzoom1/mc").visible());
}

TEST_F(Hints, MarkerDelayEndsWithTheScene) {
  startNewGame();
  play("tap level/hint_btn\n");
  int before = static_cast<int>(p.clock().pendingCount());
  show("main2");
  wait(1000);
  EXPECT_GT(before, 0);
  EXPECT_FALSE(p.clock().busy());
}

// A spot whose art has a frame past its line shows it once its view is
// done, on each entry to its room; a spot of one frame is left alone.
TEST_F(Hints, ASpotsLineGoesOnceItsViewIsDone) {
  startNewGame();
  show("main1");
  play("expect frame level/zoom3 1\n");
  level->setField("puzzle3", 1);
  level->setField("puzzle2", 1);
  show("main2");
  play("expect frame level/zoom4 1\n");  // the sequence is done, not this use
  show("main1");
  play("expect frame level/zoom3 2\nexpect frame level/zoom2 1\n");
  level->setField("i2_hit", 1);
  show("main2");
  play("expect frame level/zoom4 2\n");
}

TEST_F(Hints, PuzzleHintFlipsOnEachPressOnceItsPrerequisiteHolds) {
  startNewGame();
  show("zoom2");
  play("expect hidden level/hint_btn\n");
  level->setField("puzzlein1", 1);
  show("zoom3");
  show("zoom2");
  play("tap level/hint_btn\nexpect frame level/hint_btn 2\ntap level/hint_btn\nexpect frame level/hint_btn 1\n");
}

using MiniGame = StandinFixture;

TEST_F(MiniGame, SolvedWindowShowsNoButtonsAndDealsNothing) {
  startNewGame();
  level->setField("puzzle61", 1);
  show("zoom61");
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  EXPECT_EQ(level->strt61Count, 0);
  EXPECT_EQ(level->backFrame, "main2");
}

TEST_F(MiniGame, ResetDealsAgainAndSkipReturnsWithInputLocked) {
  startNewGame();
  show("zoom61");
  EXPECT_EQ(level->strt61Count, 1);
  play("tap level/reset_btn\nexpect field puzzle61 0\n");
  EXPECT_EQ(level->strt61Count, 2);
  // The return view is zoom3, still unsolved: nothing there turns input on.
  level->skipfun(61);
  EXPECT_EQ(gameMc.currentLabel(), "zoom3");
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(level->sharedobj().data.at("puzzle61").asInt(), 1);
}

TEST_F(MiniGame, Solved61AwayFromItsWindowOnlySetsTheFlag) {
  startNewGame();
  show("main2");
  level->puzzle1Solved61(true);
  EXPECT_EQ(gameMc.currentLabel(), "main2");
  EXPECT_EQ(level->field("puzzle61"), 1);
  EXPECT_FALSE(level->inputLocked());
}

// A delayed win of window 61 returns while "zoom61" shows when the delay
// ends, also from a showing after the one it was won in.
TEST_F(MiniGame, ADelayedWin61ReturnsWhileItsWindowShows) {
  for (bool shownAgain : {false, true}) {
    SCOPED_TRACE(shownAgain);
    startNewGame();
    show("zoom61");
    level->miniGameWon(61, 500);
    EXPECT_EQ(level->field("puzzle61"), 1);
    if (shownAgain) {
      // Without show(): it would wait the delay out.
      gameMc.gotoAndStop("main2");
      gameMc.gotoAndStop("zoom61");
    }
    wait(600);
    EXPECT_EQ(gameMc.currentLabel(), "zoom3");
    EXPECT_TRUE(level->inputLocked());
  }
}

TEST_F(MiniGame, ADelayedWinFromAnInnerWindowShowsItsSlotAndTheHudAgain) {
  startNewGame();
  level->data.miniGame62 = level_runtime::miniGame("main2", "zoom3");
  level->setField("puzzle1", 0);
  play("tap level/zoom1\ntap level/obj1\n");
  play("press inv/1\nexpect label level iner1\n");
  EXPECT_FALSE(slot(1).visible());
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  level->miniGameWon(62, 500);
  wait(600);
  runner.settle();
  EXPECT_EQ(gameMc.currentLabel(), "zoom3");
  EXPECT_TRUE(slot(1).visible());
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
  EXPECT_FALSE(level->clicked);
}

// A skip while a win's return is pending solves at once: the return comes
// now, and the pending one does not come again.
TEST_F(MiniGame, ASkipWhileAWinsReturnIsPendingReturnsAtOnceAndOnce) {
  for (int w : {61, 62}) {
    SCOPED_TRACE(w);
    startNewGame();
    level->data.miniGame62 = level_runtime::miniGame("main2", "zoom3");
    show(w == 61 ? "zoom61" : "main2");
    level->miniGameWon(w, 500);
    level->skipfun(w);
    EXPECT_EQ(gameMc.currentLabel(), "zoom3");
    EXPECT_EQ(level->inputLocked(), w == 61);
    // The player goes on; nothing pulls them back.
    show("main1");
    wait(1000);
    EXPECT_EQ(gameMc.currentLabel(), "main1");
  }
}

TEST_F(MiniGame, AWinReportedAfterTheSkipDoesNothing) {
  startNewGame();
  level->data.miniGame62 = level_runtime::miniGame("main2", "zoom3");
  show("main2");
  level->skipfun(62);
  EXPECT_EQ(gameMc.currentLabel(), "zoom3");
  show("main1");
  level->miniGameWon(62);
  level->puzzle1Solved62(true);
  EXPECT_EQ(gameMc.currentLabel(), "main1");
}

// Each showing of the window has a win of its own.
TEST_F(MiniGame, ANewShowingMayBeWonAgain) {
  startNewGame();
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    level->setField("puzzle61", 0);
    show("zoom61");
    play("tap level/skip_btn\nexpect label level zoom3\nexpect field puzzle61 1\n");
  }
}

// ---- Navigation

TEST(Navigation, NamesTable) {
  using K = NavAction::Kind;
  const std::tuple<const char*, K, const char*, bool> cases[] = {
      {"downbtn", K::Back, "", false},      {"closeBtn", K::Close, "", false},  {"main", K::Scene, "main", false},
      {"main7", K::Scene, "main7", false},  {"main12", K::Scene, "main12", false}, {"main13", K::None, "", false},
      {"bmain1", K::Scene, "main1", false}, {"dmain3", K::Scene, "main3", false}, {"zoom21A", K::Zoom, "zoom22", false},
      {"zoom12", K::Zoom, "zoom12", true},  {"fzoom3", K::None, "", false},     {"mczoomer", K::Zoom, "mczoomer", true},
      {"obj3", K::None, "", false},         {"", K::None, "", false},
  };
  for (auto [name, kind, label, report] : cases) {
    NavAction a = level_runtime::classifyNav(name);
    EXPECT_EQ(a.kind, kind) << name;
    EXPECT_EQ(a.label, label) << name;
    EXPECT_EQ(a.report, report) << name;
  }
}

using Nav = StandinFixture;

TEST_F(Nav, HotspotReportsTheViewAndHidesTheHudPartsBackShowsThem) {
  startNewGame();
  play("tap level/zoom2\n");
  ASSERT_EQ(shell->reports.size(), 1u);
  EXPECT_EQ(shell->reports[0], "game90zoom2");
  EXPECT_EQ(shell->screens, 1);
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  play("tap level/downbtn\nexpect label level main1\n");
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
  play("tap level/main2\ntap level/fzoom9\nexpect label level main2\ntap level/bmain1\nexpect label level main1\n");
  EXPECT_EQ(shell->reports.size(), 1u);
}

// Items 1, 2, 3 in slots 1..3, at main2.
class Drops : public StandinFixture {
 protected:
  void SetUp() override {
    platform::Object o{{"saved", "saved"}, {"labelname", "zoom4"}};
    for (int k = 1; k <= 3; ++k) o["inven" + std::to_string(k)] = List{true, true, k, "i" + std::to_string(k)};
    writeSave(o);
    enter();
    play("tap level/btnContinue\nexpect label level zoom4\n");
  }
};

TEST_F(Drops, ARuleFiresOnlyOnItsFrameItemAndCondition) {
  play("drag inv/2 level/zm4_mc\nexpect field i2_hit 0\n");  // puzzle61 not yet 1
  EXPECT_EQ(slot(2).x(), level->posXarray[2]);
  level->setField("puzzle61", 1);
  play("drag inv/3 level/zm4_mc\nexpect field i2_hit 0\n");  // another item
  gameMc.find("zm4_mc").gotoAndStop(2);
  play("drag inv/2 level/zm4_mc\nexpect field i2_hit 0\n");  // target not on its frame
  gameMc.find("zm4_mc").gotoAndStop(1);
  play("drag inv/2 level/zm4_mc\nexpect label level cong\n");
}

TEST_F(Drops, SlotFillSetsItsFlagAtTheLastDropAndPlaysTenMsLater) {
  level->data.dropRules = {
      level_runtime::slotFill("zoom4", 2, "i2_hit", "zm4_mc", "p1", {"i2_hit", "i3_hit"}, "puzzle40"),
      level_runtime::slotFill("zoom4", 3, "i3_hit", "zm4_mc", "p2", {"i2_hit", "i3_hit"}, "puzzle40"),
  };
  play("drag inv/3 level/zm4_mc\n");
  EXPECT_EQ(level->field("i3_hit"), 1);
  EXPECT_EQ(level->field("puzzle40"), 0);
  EXPECT_EQ(slot(3).currentFrame(), 3);  // freed, keeps its frame
  EXPECT_FALSE(level->placed(3));
  // Drop by hand, to see the state between the drop and the play.
  platform::Part s = slot(2);
  platform::Stage& st = p.display();
  st.pointerDown(s.centreOnStage());
  st.pointerMove(gameMc.find("zm4_mc").centreOnStage());
  st.pointerUp(gameMc.find("zm4_mc").centreOnStage());
  EXPECT_EQ(level->sharedobj().data.at("puzzle40").asInt(), 1);
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(gameMc.find("zm4_mc").currentFrame(), 1);
  wait(50);  // the next frame step after the 10 ms
  EXPECT_GE(gameMc.find("zm4_mc").currentFrame(), 2);
  EXPECT_EQ(level->checkEmpyplace(), 2);  // only item 1 is left, in slot 1
  EXPECT_EQ(slot(1).currentFrame(), 1);
}

}  // namespace
