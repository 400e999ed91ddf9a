// Level 3's scenes, entries, windows and mini-game windows from saved states:
// what each shows and what a tap or drop there does.
#include "levels/level03/tests/level03_fixture.h"

namespace {

using namespace level03_test;
using platform::Object;
using platform::Value;

using testing_support::savedProgress;

// Runs from a save of an earlier run (the fixture's resume).
class Level3Saved : public Level3 {};

TEST_F(Level3, ANewGameShowsEveryHotspotAndPictureWithMarkersHidden) {
  startNewGame();
  expectScenesShow({{1, {1, 7, 9, 13, 17, 20, 23, 31, 35, 39}, {1, 6}},
                    {2, {2, 5, 12, 14, 19, 24, 25, 28, 34, 37}, {4}},
                    {3, {3, 6, 10, 15, 18, 21, 26, 29, 32, 36, 40}, {12, 16, 23, 26}},
                    {4, {4, 8, 11, 16, 22, 27, 30, 33, 38}, {17, 31}}});
}

// One row: saved progress, the scene shown, what it hides and what it keeps.
struct HideCase {
  const char* name;
  std::vector<std::pair<const char*, std::int64_t>> fields;
  int scene;
  std::vector<const char*> hidden, shown;
};

TEST_F(Level3Saved, ScenesHideWhatIsDone) {
  const std::vector<HideCase> cases = {
      {"the lock of view 17 open hides the clue views, not view 17", {{"puzzle17", 1}}, 1, {"zoom13"}, {"zoom17"}},
      {"same on main2", {{"puzzle17", 1}}, 2, {"zoom14"}, {}},
      {"same on main3", {{"puzzle17", 1}}, 3, {"zoom15"}, {}},
      {"same on main4", {{"puzzle17", 1}}, 4, {"zoom16"}, {}},
      {"view 17's knife taken", {{"puzzle17", 2}}, 1, {"zoom17", "zoom13"}, {}},
      {"view 20 keeps its hotspot while a Symbol is left", {{"puzzle20", 2}, {"puzzle61", 1}, {"puzzle51", 1}},
       1, {}, {"zoom20"}},
      {"both Symbols taken", {{"puzzle20", 2}, {"puzzle53", 1}, {"puzzle61", 1}, {"puzzle51", 1}}, 1,
       {"zoom20"}, {}},
      {"the Leaf used with view 12 shut keeps view 11", {{"i8_hit", 1}}, 4, {}, {"zoom11"}},
      {"view 12 open hides view 11", {{"i8_hit", 1}, {"puzzle12", 1}}, 4, {"zoom11"}, {}},
      {"a picked-up object goes with its hotspot", {{"puzzle18", 1}, {"puzzle32", 1}}, 3,
       {"obj12", "zoom18", "obj26", "zoom32"}, {"obj16", "zoom21"}},
      {"views 30 and 40 stay for good", {{"puzzle38", 1}, {"puzzle33", 1}}, 4, {"zoom38", "obj31", "zoom33"},
       {"zoom30"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    Object o = savedProgress({}, ("main" + std::to_string(c.scene)).c_str());
    for (auto [k, v] : c.fields) o[k] = Value(v);
    resume(o);
    play("expect label level main" + std::to_string(c.scene) + "\n");
    for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
    for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
  }
}

TEST_F(Level3Saved, TheSceneHintShowsOnlyTheMarkersOfShownHotspots) {
  resume(savedProgress({{"puzzle1", 1}}, "main1"));
  play("tap level/main2\ntap level/main1\ntap level/main2\ntap level/main1\n");
  // Clicked without the runner, which would wait the markers' second out.
  platform::Part hint = gameMc.find("hint_btn");
  const size_t before = p.clock().pendingCount();
  platform::Stage::dispatch(hint, platform::EventType::Click, hint.centreOnStage());
  EXPECT_FALSE(gameMc.find("hzoom1/mc").visible()) << "zoom1 is hidden";
  EXPECT_TRUE(gameMc.find("hzoom7/mc").visible());
  // One delay per shown marker: the listener ran once after many entries.
  EXPECT_EQ(p.clock().pendingCount() - before, 9u);
  p.frames().advance(1100);
  EXPECT_FALSE(gameMc.find("hzoom7/mc").visible());
}

// Both tap-to-opens on main1 are armed on their copies at once; each tap
// opens its own copy and sets its own flag.
TEST_F(Level3, TwoTapCopiesOnOneSceneEachOpenTheirOwn) {
  startNewGame();
  play("tap level/zm35_mc\nexpect field puzzle35 1\nexpect field puzzle23 0\n");
  EXPECT_EQ(gameMc.find("zm35_mc").currentFrame(), gameMc.find("zm35_mc").totalFrames());
  EXPECT_EQ(gameMc.find("zm23_mc").currentFrame(), 1);
  play("tap level/zm23_mc\nexpect field puzzle23 1\nexpect field puzzle35 1\n"
       "tap level/zm23_mc/obj18\nexpect field puzzle23 2\nexpect visible inv/18\n");
  // The views show the copies' work.
  play(zoom(35) + "expect frame level/zm35_mc 4\n" + take(35, 28) + "expect field puzzle35 2\n");
}

TEST_F(Level3Saved, EntriesWaitAtFrameThreeOnTheirScenes) {
  resume(savedProgress({{"puzzle20", 1}}, "main1"));
  play("expect label level main1\nexpect frame level/zm20_mc 3\n");
  // The view sends the player straight back into the window.
  play(zoom(20) + "expect label level zoom61\n");
  resume(savedProgress({{"puzzle37", 1}}, "main2"));
  play("expect label level main2\nexpect frame level/zm37_mc 3\n" + zoom(37) + "expect label level zoom62\n");
  resume(savedProgress({{"puzzle37", 1}, {"puzzle62", 1}, {"puzzle64", 1}}, "main2"));
  play("expect frame level/zm37_mc 6\n");
}

TEST_F(Level3Saved, SkippedGamesReturnToTheirViewsWhichPlayOn) {
  resume(savedProgress({{"puzzle20", 1}}, "zoom61"));
  play("expect label level zoom61\ntap level/skip_btn\nexpect label level zoom20\nexpect field puzzle61 1\n"
       "expect field puzzle51 1\n" + take(20, 15) + take(20, 14) +
       "expect field puzzle53 1\nexpect field puzzle20 2\n");
  resume(savedProgress({{"puzzle37", 1}}, "zoom62"));
  play("tap level/skip_btn\nexpect label level zoom37\nexpect field puzzle62 1\nexpect field puzzle64 1\n"
       "expect field inputLocked false\nwait 1000\n" + take(37, 30) + "expect field puzzle37 2\n");
}

TEST_F(Level3Saved, ASolvedWindowShowsNoButtons) {
  resume(savedProgress({{"puzzle20", 2}, {"puzzle61", 1}, {"puzzle51", 1}}, "zoom61"));
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  EXPECT_EQ(level->freeSwap(), nullptr) << "the game was not dealt";
}

// A tile selected, the window left and entered again: the old selection is
// gone with its tiles, so the first tap on the new board only selects.
TEST_F(Level3Saved, AStaleFreeSwapSelectionIsDroppedOnLeaving) {
  resume(savedProgress({{"puzzle20", 1}}, "zoom61"));
  play("tap level/puzz61/i7\n");
  ASSERT_EQ(level->freeSwap()->selected(), 7);
  play(back + "expect label level main1\n" + zoom(20) + "expect label level zoom61\ntap level/puzz61/i9\n");
  EXPECT_EQ(level->freeSwap()->selected(), 9);
  EXPECT_EQ(gameMc.find("puzz61/i7").currentFrame(), 18);
  EXPECT_EQ(gameMc.find("puzz61/i9").currentFrame(), 9);
  // The reset keeps a selection on the board that shows.
  play("tap level/reset_btn\ntap level/puzz61/i1\nwait 200\n");
  EXPECT_EQ(gameMc.find("puzz61/i9").currentFrame(), 14);
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 9);
}

TEST_F(Level3Saved, GapSlideMovesOnlyIntoTheGap) {
  resume(savedProgress({{"puzzle37", 1}}, "zoom62"));
  play("tap level/puzz62/i3\ntap level/puzz62/i2\nexpect field inputLocked false\n"
       "expect frame level/puzz62/i2 8\n"
       "tap level/puzz62/i6\nexpect frame level/puzz62/i2 2\nexpect frame level/puzz62/i6 8\n"
       "tap level/reset_btn\nexpect frame level/puzz62/i2 8\nexpect frame level/puzz62/i6 2\n");
  EXPECT_EQ(field("puzzle62"), 0);
}

TEST_F(Level3Saved, LocksNeedTheirPrerequisites) {
  resume(savedProgress({}, "main4"));
  play(zoom(4) + "expect hidden level/hint_btn\n" + openLock(4, {2, 3, 4, 1, 4, 2}) + "expect field puzzle4 0\n" +
       back + scene(3) + zoom(3) + "expect field puzzle3 1\n" + back + scene(4) + zoom(4) +
       "expect visible level/hint_btn\n" + openLock(4, {2, 3, 4, 1, 4, 2}) + "expect field puzzle4 1\n");
  // Joint clue of view 17: three of the four clue views are not enough.
  resume(savedProgress({{"puzzle13", 1}, {"puzzle14", 1}, {"puzzle15", 1}}, "main1"));
  play(zoom(17) + openLock(17, {3, 2, 1, 4}) + "expect field puzzle54 0\nexpect field puzzle17 0\n");
  resume(savedProgress({{"puzzle13", 1}, {"puzzle14", 1}, {"puzzle15", 1}, {"puzzle16", 1}}, "main4"));
  // Formed by main1's copy of the lock on the way.
  play(scene(1) + "expect field puzzle54 1\n" + zoom(17) + "expect visible level/hint_btn\n" +
       openLock(17, {3, 2, 1, 4}) + "expect field puzzle17 1\n");
}

TEST_F(Level3Saved, PiecesWindowsNeedBothPiecesAtTheOpening) {
  resume(savedProgress({{"puzzle4", 2}}, "main1", {3}));
  play("press inv/3\nrelease level/closeBtn\nexpect label level iner1\nexpect visible level/in1_mc/i1\n"
       "expect hidden level/in1_mc/i2\nexpect field puzzlein1 0\ntap level/closeBtn\n");
  resume(savedProgress({{"puzzle37", 1}, {"puzzle38", 1}}, "main1", {31}));
  play(window(31) + "expect field puzzlein8 0\n");
  resume(savedProgress({{"puzzle37", 2}, {"puzzle38", 1}}, "main1", {30, 31}));
  play(window(30) + "expect field puzzlein8 1\n");
}

TEST_F(Level3Saved, ThePumpkinGoesOnceItsPaperIsTaken) {
  // Knife used, paper not yet taken: the Pumpkin stays on closing.
  resume(savedProgress({{"i11_hit", 1}}, "main3", {12, 9}));
  play("press inv/12\nrelease level/closeBtn\nexpect frame level/in2_mc 4\nexpect visible level/in2_mc/obj32\n"
       "tap level/closeBtn\nexpect visible inv/12\n");
  // A save with the paper taken but the Pumpkin still held: gone at the start.
  resume(savedProgress({{"i11_hit", 1}, {"puzzlein2", 1}}, "main3", {12, 9, 32}));
  EXPECT_FALSE(level->placed(3));
  play("expect visible inv/9\nexpect visible inv/32\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 9);
}

TEST_F(Level3Saved, TheKnifeWorksOnlyOnThePumpkinsWindow) {
  resume(savedProgress({}, "zoom2", {11, 12}));
  play(drop(11, "zm2_mc") + "expect field i11_hit 0\nexpect visible inv/11\n");
  play(back + window(12, drop(11, "in2_mc") + "expect field i11_hit 1\n"));
}

TEST_F(Level3Saved, AStoredKeyEndsTheLevelFromItsScene) {
  resume(savedProgress({{"i33_hit", 1}}, "main2"));
  play(scene(3) + "expect label level cong\n");
  EXPECT_EQ(host.completions, 1);
}

TEST_F(Level3Saved, ALockLeftMidAnimationShowsItsEndOnReturn) {
  resume(savedProgress({{"puzzle19", 1}, {"puzzlein3", 1}}, "zoom19", {9, 32}));
  play("expect frame level/zm19_mc 5\nexpect visible level/zm19_mc/obj13\n");
  EXPECT_FALSE(level->placed(2)) << "item 32 used up";
  EXPECT_EQ(level->slot(1).currentFrame(), 9);
}

TEST_F(Level3Saved, ViewTwentySixShowsItsLightOnceOpen) {
  for (auto [flag, frame] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
    SCOPED_TRACE(flag);
    resume(savedProgress({{"puzzle26", flag}}, "zoom26"));
    play("expect frame level/zm26_mc/lightans_mc " + std::to_string(frame) + "\nexpect frame level/lock1 " +
         std::to_string(flag >= 1 ? 2 : 1) + "\n");
  }
  // Opened while looked at: the light turns with it, not on the next visit.
  resume(savedProgress({{"puzzle55", 1}}, "zoom26"));
  play("expect frame level/zm26_mc/lightans_mc 1\n"
       "tap level/zm26_mc/q1 x2\ntap level/zm26_mc/q2 x3\ntap level/zm26_mc/q3 x4\ntap level/zm26_mc/q4 x1\n"
       "tap level/lock1\nexpect field puzzle26 1\nexpect visible level/zm26_mc/obj20\n"
       "expect frame level/zm26_mc/lightans_mc 2\n");
}

}  // namespace
