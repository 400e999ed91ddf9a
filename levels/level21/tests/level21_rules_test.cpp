// Level 21's rules from saved states: what scenes, views, windows and boards
// show, and what a tap, press or drop there does; the set match's tests
// still due when its window is left or dealt again; the level's one end.
#include <functional>
#include <map>

#include "levels/level21/tests/level21_fixture.h"
#include "platform/display/stage.h"

namespace {

using namespace level21_test;
using levels::Vgamecontainer21;
using platform::Object;
using platform::Value;

class Level21Saved : public Level21 {
 protected:
  void at(const char* label, std::vector<std::pair<const char*, std::int64_t>> fields = {},
          std::vector<int> items = {}) {
    resumeWith(fields, label, items);
  }
  // Nine sets found by play, the tenth's three tiles picked without waiting for its test.
  void tenthSetPicked() {
    const auto sets = puzzles::SetMatch::solve(Vgamecontainer21::matchTables());
    std::string s;
    for (size_t i = 0; i + 1 < sets.size(); ++i)
      for (const std::string& t : sets[i]) s += tile(t);
    play(s);
    for (const std::string& t : sets.back()) tapNow("puzz62/" + t);
  }
};

// ---- Tables

TEST(Level21Tables, ItemsAndBoards) {
  const auto d = Vgamecontainer21::tables();
  ASSERT_EQ(d.strInventoryObject.size(), 48u);
  EXPECT_EQ(d.strInventoryObject[46], "Clue Paper");
  for (int id : {4, 22, 32}) EXPECT_EQ(d.strInventoryObject[id], "Clue paper") << id;
  for (int id : {1, 5, 6, 8, 11}) EXPECT_EQ(d.strInventoryObject[id], "Bone") << id;
  for (int id : {27, 31, 33, 36, 47}) EXPECT_EQ(d.strInventoryObject[id], "Ghost doll") << id;
  // Every item is given once, by one part of one view.
  std::map<int, int> given;
  for (const auto& [n, v] : d.views)
    for (const auto& it : v.items) ++given[it.item];
  for (int id = 1; id <= 47; ++id) EXPECT_EQ(given[id], 1) << "item " << id;
  EXPECT_EQ(Vgamecontainer21::wheelTables().problem(), "");
  EXPECT_EQ(Vgamecontainer21::matchTables().problem(), "");
}

TEST(Level21Tables, TheWheelIsSolvedWithTheSolversClicks) {
  const auto t = Vgamecontainer21::wheelTables();
  const auto steps = puzzles::GapRing::solve(t);
  ASSERT_TRUE(steps);
  std::vector<int> f = t.slide.start;
  for (const auto& s : *steps) f = puzzles::GapRing::after(t, f, s);
  EXPECT_EQ(f, t.slide.goal);
}

// ---- Scenes

TEST_F(Level21Saved, ANewGameShowsEveryHotspotAndPictureWithMarkersHidden) {
  startNewGame();
  expectScenesShow({{1, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 25}, {41}},
                    {2, {15, 16, 17, 18, 19, 20, 23, 24, 26, 30, 35, 36, 37, 39, 40, 41}, {45, 30}},
                    {3, {8, 13, 21, 22, 27, 28, 29, 32, 33}, {43, 22}},
                    {4, {12, 14, 31, 34, 38, 42, 43, 44, 45, 46}, {42, 44, 29, 40}}});
}

struct HideCase {
  const char* name;
  std::vector<std::pair<const char*, std::int64_t>> fields;
  int scene;
  std::vector<const char*> hidden, shown;
};

TEST_F(Level21Saved, ScenesHideWhatIsDone) {
  const std::vector<HideCase> cases = {
      {"clue of a solved sequence", {{"puzzle2", 1}}, 1, {"zoom1"}, {"zoom2"}},
      {"one of two items taken", {{"puzzle2", 2}}, 1, {"zoom1"}, {"zoom2"}},
      {"both taken", {{"puzzle2", 2}, {"puzzle47", 1}}, 1, {"zoom2"}, {}},
      {"coins placed, lock shut", {{"puzzle24", 1}}, 2, {}, {"zoom24"}},
      {"lock of the coins open", {{"puzzle25", 1}}, 2, {"zoom24"}, {}},
      // The coins lie in the scene's copy of the view's clip, each going with its own flag.
      {"no coin taken", {}, 2, {}, {"zoom23", "zm23_mc/obj17", "zm23_mc/obj18"}},
      {"one coin of two taken", {{"puzzle23", 1}}, 2, {"zm23_mc/obj17"}, {"zoom23", "zm23_mc/obj18"}},
      {"the other coin taken", {{"puzzle52", 1}}, 2, {"zm23_mc/obj18"}, {"zoom23", "zm23_mc/obj17"}},
      {"both coins taken", {{"puzzle23", 1}, {"puzzle52", 1}}, 2, {"zoom23", "zm23_mc/obj17", "zm23_mc/obj18"}, {}},
      {"a clue taken", {{"puzzle11", 1}}, 1, {"zoom11", "obj41"}, {}},
      {"clue views", {{"puzzle9", 1}, {"puzzle22", 1}}, 3, {"zoom8", "zoom21"}, {"zoom22"}},
      {"the last view never goes", {{"puzzle46", 1}, {"puzzle62", 1}, {"puzzle43", 2}}, 4, {"zoom42", "zoom43"},
       {"zoom46"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    at(("main" + std::to_string(c.scene)).c_str(), c.fields);
    for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
    for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
  }
}

// ---- Views

TEST_F(Level21Saved, LocksOpenOnTheirAnswerOnlyOnceTheirClueIsSeen) {
  struct Case {
    int view;
    std::vector<int> answer;
    const char* gate;
  };
  for (const Case& c : {Case{6, {1, 1, 2, 1, 2, 2}, "puzzlein1"}, Case{9, {4, 3, 9}, "puzzle8"},
                        Case{25, {7, 5, 3, 1}, "puzzle24"}, Case{40, {4, 1, 2, 3}, "puzzlein7"}}) {
    SCOPED_TRACE(c.view);
    const std::string flag = "puzzle" + std::to_string(c.view);
    at(("zoom" + std::to_string(c.view)).c_str());
    play(openLock(c.view, c.answer) + fieldIs(flag, 0));
    at(("zoom" + std::to_string(c.view)).c_str(), {{c.gate, 1}});
    play(openLock(c.view, c.answer) + "wait 1000\n" + fieldIs(flag, 1));
  }
}

TEST_F(Level21Saved, ViewThirtyEightFormsItsJointClueAndOpensOnlyThen) {
  at("zoom38", {{"puzzle37", 1}});
  play(openLock(38, {8, 3}) + fieldIs("puzzle60", 0) + fieldIs("puzzle38", 0));
  at("zoom38", {{"puzzle37", 1}, {"puzzlein6", 1}}, {32});
  play(fieldIs("puzzle60", 1) + openLock(38, {8, 3}) + "wait 1000\n" + fieldIs("puzzle38", 1) +
       "expect hidden inv/32\n");
}

TEST_F(Level21Saved, AWrongPressRestartsTheOrderAndASequenceNeedsItsGates) {
  // Zoom view 4: 1 then 1 is wrong, the order starts again from its first.
  at("zoom4", {{"i2_hit", 1}});
  play(pressAll(4, {1, 1}) + "expect frame level/loadMc1 1\n" + pressAll(4, {1, 3, 3, 2, 4, 3, 2, 4, 1}) +
       "wait 1000\n" + fieldIs("puzzle4", 1));
  // Zoom view 22 needs both its clue view and its window.
  for (auto gate : {std::pair{"puzzle21", "puzzlein4"}, std::pair{"puzzlein4", "puzzle21"}}) {
    at("zoom22", {{gate.first, 1}});
    play(pressAll(22, {1, 1, 1, 1, 2, 2, 2, 3, 3, 4}) + "wait 1000\n" + fieldIs("puzzle22", 0));
    EXPECT_FALSE(gameMc.find("hint_btn").visible());
  }
  at("zoom22", {{"puzzle21", 1}, {"puzzlein4", 1}}, {46});
  play(pressAll(22, {1, 1, 1, 1, 1}) + "expect frame level/loadMc1 1\n" +
       pressAll(22, {1, 1, 1, 1, 2, 2, 2, 3, 3, 4}) + "wait 1000\n" + fieldIs("puzzle22", 1) +
       "expect hidden inv/46\n");
}

TEST_F(Level21Saved, ItemsWorkOnlyOnTheirOwnTargets) {
  // A Bone on the eyes, an Eye ball on the bones: each goes back to its slot.
  at("zoom18", {}, {1});
  play(drop(1, "zm18_mc") + fieldIs("i1_hit", 0) + "expect visible inv/1\n");
  at("zoom19", {}, {9});
  play(drop(9, "zm19_mc") + fieldIs("i9_hit", 0) + "expect visible inv/9\n");
  // The second Eye ball in a later visit completes the pair.
  at("zoom18", {{"i9_hit", 1}}, {10});
  EXPECT_TRUE(gameMc.find("zm18_mc/i1").visible());
  EXPECT_FALSE(gameMc.find("zm18_mc/i2").visible());
  play(drop(10, "zm18_mc") + fieldIs("puzzle18", 1) + "wait 1000\n" + take(18, 11));
}

// A fill's band counts down what it still takes, and says when it is full.
TEST_F(Level21Saved, TheStatuesBandAsksForTheEyeBallsStillMissing) {
  auto band = [&] { return gameMc.find("screenTitle").text(); };
  at("zoom18", {}, {9, 10});
  EXPECT_EQ(band(), "Drag into the slots: Eye ball x2");
  dropNow(9, "zm18_mc");
  EXPECT_EQ(band(), "Drag into the slots: Eye ball");
  at("zoom18", {{"i9_hit", 1}}, {10});
  EXPECT_EQ(band(), "Drag into the slots: Eye ball") << "seen again";
  dropNow(10, "zm18_mc");
  EXPECT_EQ(band(), "Every slot is filled");
}

TEST_F(Level21Saved, TheFourthCoinOnlySetsItsFlag) {
  at("zoom24", {{"i16_hit", 1}, {"i17_hit", 1}, {"i18_hit", 1}}, {19});
  EXPECT_EQ(field("puzzle24"), 0);
  // The coins carry the Lockbox's code: the band says whose it is.
  EXPECT_EQ(gameMc.find("screenTitle").text(), "Drag into the slots: Coin, for the Lockbox in Room 1")
      << "three of the four are in";
  dropNow(19, "zm24_mc");
  EXPECT_EQ(field("puzzle24"), 1);
  // The clip stays where it is, but its band says the slots are full.
  EXPECT_EQ(gameMc.find("screenTitle").text(), "Every slot is filled, for the Lockbox in Room 1");
  EXPECT_FALSE(level->inputLocked());
  wait(500);
  EXPECT_EQ(frameOf("zm24_mc"), 1);
  for (const char* c : {"zm24_mc/i1", "zm24_mc/i4"}) EXPECT_TRUE(gameMc.find(c).visible()) << c;
}

TEST_F(Level21Saved, TheTwoCoinsLieInTheViewsClipEachUnderItsOwnFlag) {
  at("zoom23", {{"puzzle52", 1}});
  EXPECT_TRUE(shown("zm23_mc/obj17"));
  EXPECT_FALSE(shown("zm23_mc/obj18"));
  play(take(23, 17) + fieldIs("puzzle23", 1) + fieldIs("puzzle52", 1) + "expect visible inv/17\n");
  at("zoom23", {{"puzzle23", 1}});
  EXPECT_FALSE(shown("zm23_mc/obj17"));
  play(take(23, 18) + fieldIs("puzzle52", 1) + fieldIs("puzzle23", 1) + "expect visible inv/18\n" + back +
       labelIs("main2"));
  EXPECT_FALSE(shown("zoom23"));
  EXPECT_FALSE(shown("zm23_mc/obj17"));
  EXPECT_FALSE(shown("zm23_mc/obj18"));
}

TEST_F(Level21Saved, PiecesWindowsCountOnlyTakenPieces) {
  // Three of the five Clues taken: three pictures, the window not complete.
  at("main2", {{"puzzle11", 1}, {"puzzle12", 1}, {"puzzle15", 1}}, {41});
  play(window(41));
  EXPECT_EQ(field("puzzlein2"), 0);
  // Zoom view 33 opened but its Clue still there does not count.
  at("main2", {{"puzzle30", 2}, {"puzzle32", 2}, {"puzzle33", 1}, {"puzzle34", 1}, {"puzzle35", 1}}, {25});
  pressNow("inv/25");
  ASSERT_EQ(gameMc.currentLabel(), "iner8");
  EXPECT_FALSE(gameMc.find("in8_mc/i3").visible());
  EXPECT_TRUE(gameMc.find("in8_mc/i4").visible());
  play("tap level/closeBtn\n");
  EXPECT_EQ(field("puzzlein8"), 0);
  at("main2", {{"puzzle30", 2}, {"puzzle32", 2}, {"puzzle33", 2}, {"puzzle34", 1}, {"puzzle35", 1}}, {25});
  play(window(25) + fieldIs("puzzlein8", 1));
}

// ---- The wheel

TEST_F(Level21Saved, ViewThirtyLeadsIntoTheWheelUntilItIsSolvedThenPlaysOn) {
  at("zoom30", {{"puzzle30", 1}});
  play(labelIs("zoom61"));
  EXPECT_EQ(frameOf("puzz61/i25"), 4);
  play(back + labelIs("main2") + "expect frame level/zm30_mc 3\n" + zoom(30) + labelIs("zoom61") +
       "tap level/skip_btn\n" + labelIs("zoom30") + fieldIs("puzzle61", 1) + "wait 1500\n" + fieldIs("puzzle53", 1) +
       take(30, 25) + take(30, 47));
}

TEST_F(Level21Saved, TheWheelSlidesBesideTheGapAndTurnsItsRings) {
  at("zoom61", {{"puzzle30", 1}});
  play("tap level/puzz61/i3\ntap level/puzz61/i24\nexpect frame level/puzz61/i25 4\n"
       "tap level/puzz61/i17\nexpect frame level/puzz61/i17 4\nexpect frame level/puzz61/i25 2\n"
       "tap level/puzz61/n2\nexpect frame level/puzz61/i10 4\nexpect frame level/puzz61/i17 1\n");
  play("tap level/reset_btn\nexpect frame level/puzz61/i25 4\nexpect frame level/puzz61/i17 2\n");
}

// ---- The set match and the level end

TEST_F(Level21Saved, ASetVanishesATenthOfASecondAfterItsThirdPickAndAnythingElseTurnsBack) {
  at("zoom62", {{"puzzle46", 1}});
  for (const char* t : {"M3", "S3", "N3"}) tapNow(std::string("puzz62/") + t);
  tapNow("puzz62/M4");
  EXPECT_EQ(frameOf("puzz62/M4"), 1) << "a fourth tile during the test does nothing";
  wait(60);
  EXPECT_TRUE(gameMc.find("puzz62/M3").visible()) << "not before a tenth of a second";
  wait(100);
  for (const char* t : {"M3", "N3", "S3"}) EXPECT_FALSE(gameMc.find(std::string("puzz62/") + t).visible()) << t;
  EXPECT_EQ(level->match().found(), 1);
  play(tile("M1") + tile("N1") + tile("S2") + "wait 200\nexpect frame level/puzz62/M1 1\n" +
       tile("M5") + tile("M5") + "expect frame level/puzz62/M5 1\n" + tile("M6") + tile("N6") + tile("N6") +
       "expect frame level/puzz62/M6 1\nexpect frame level/puzz62/N6 1\n");
  EXPECT_EQ(level->match().found(), 1);
  EXPECT_FALSE(level->inputLocked());
}

// Point settled: a reset or a new showing drops the held picks, and a test
// pending then counts nothing and hides nothing.
TEST_F(Level21Saved, APickOrATestPendingAtTheSetUpIsDropped) {
  struct Case {
    const char* name;
    std::vector<std::string> picks;
    bool reenter;
  };
  for (const Case& c : {Case{"a set, reset", {"M1", "N1", "S1"}, false}, Case{"two picks, reset", {"M1", "N1"}, false},
                        Case{"a set, the window left and entered again", {"M1", "N1", "S1"}, true}}) {
    SCOPED_TRACE(c.name);
    at("zoom62", {{"puzzle46", 1}});
    for (const std::string& t : c.picks) tapNow("puzz62/" + t);
    if (c.reenter) {
      tapNow("downbtn");
      tapNow("zoom46");
      ASSERT_EQ(gameMc.currentLabel(), "zoom62");
    } else {
      tapNow("reset_btn");
    }
    wait(300);
    EXPECT_EQ(level->match().picked(), 0);
    EXPECT_EQ(level->match().found(), 0);
    for (const char* t : {"M1", "N1", "S1"}) {
      EXPECT_TRUE(gameMc.find(std::string("puzz62/") + t).visible()) << t;
      EXPECT_EQ(frameOf(std::string("puzz62/") + t), 1) << t;
    }
  }
}

// Point settled: the tenth set's test, due after the window was left, sets
// the flag and goes to zoom view 46 by the safe jump from wherever the level
// shows, touching nothing of the board it left; and a skip in the 100 ms
// before that test makes the one move, the level ending once.
TEST_F(Level21Saved, TheTenthSetsTestGoesToViewFortySixOnceFromWhereverTheLevelShows) {
  for (const char* meanwhile : {"back", "window", "skip"}) {
    SCOPED_TRACE(meanwhile);
    at("zoom62", {{"puzzle46", 1}}, {35});
    tenthSetPicked();
    const std::string m = meanwhile;
    platform::Part board = gameMc.find("puzz62");
    platform::Part lastTile = gameMc.find("puzz62/" + puzzles::SetMatch::solve(Vgamecontainer21::matchTables()).back()[0]);
    if (m == "skip") {
      tapNow("skip_btn");
      ASSERT_EQ(gameMc.currentLabel(), "zoom46");
    } else {
      tapNow("downbtn");
      if (m == "window") {
        pressNow("inv/35");
        ASSERT_EQ(gameMc.currentLabel(), "iner7");
      }
    }
    wait(150);
    EXPECT_EQ(field("puzzle62"), 1);
    EXPECT_EQ(gameMc.currentLabel(), "zoom46");
    if (lastTile) {
      EXPECT_EQ(lastTile.currentFrame(), 2) << "the left board is not touched";
    }
    (void)board;
    const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "cong"; }, 5000);
    EXPECT_GT(took, 0);
    wait(3000);
    EXPECT_EQ(host.completions, 1) << "the level ends once";
    EXPECT_EQ(field("puzzle57"), 0) << "cleared at the end";
    host.completions = 0;
  }
}

TEST_F(Level21Saved, ViewFortySixPlaysItsClosingAnimationWithInputOnAndEndsTheLevel) {
  at("zoom62", {{"puzzle46", 1}});
  play("tap level/skip_btn\n" + labelIs("zoom46") + fieldIs("puzzle57", 1));
  EXPECT_FALSE(level->inputLocked());
  const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "cong"; }, 5000);
  EXPECT_GE(took, 1000);
  EXPECT_EQ(host.completions, 1);
}

// Saved during the closing animation: the view runs the end again, and so
// does main4's copy of its clip.
TEST_F(Level21Saved, AfterTheClosingAnimationStartedMainFourEndsTheLevelToo) {
  for (const char* where : {"zoom46", "main4"}) {
    SCOPED_TRACE(where);
    leave();
    Object o = savedProgress({{"puzzle46", 1}, {"puzzle62", 1}, {"puzzle57", 1}}, where);
    o["saved"] = Value(std::string("saved"));
    writeSave(o);
    enter();
    tapNow("btnContinue");
    EXPECT_TRUE(level->inputLocked());
    const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "cong"; });
    EXPECT_GE(took, 900);
    EXPECT_LE(took, 1100);
    EXPECT_EQ(host.completions, 1);
    host.completions = 0;
  }
  // The copy never enters the game's window.
  at("main4", {{"puzzle46", 1}});
  wait(500);
  EXPECT_EQ(gameMc.currentLabel(), "main4");
  EXPECT_EQ(frameOf("zm46_mc"), 3);
}

// Point settled (in the base, for every level): a press on a slot ends with
// the pointer's release wherever it is let go, also away from the level's art.
TEST_F(Level21Saved, AReleaseAwayFromTheArtEndsThePress) {
  at("zoom3", {}, {2, 3});
  pressNow("inv/2");
  ASSERT_TRUE(level->clicked);
  p.display().pointerUp({-500, -500});
  wait(50);
  EXPECT_FALSE(level->clicked);
  EXPECT_EQ(level->slot(1).x(), level->posXarray[1]) << "the slot back home";
  EXPECT_EQ(field("i2_hit"), 0);
  // The next press starts a drag of its own and drops where it is let go.
  play(drop(2, "zm3_mc") + fieldIs("i2_hit", 1));
}

}  // namespace
