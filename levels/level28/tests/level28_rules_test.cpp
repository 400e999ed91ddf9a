// Level 28's rules beyond the base's forms: the ring rotation's buttons that
// wait for the note of zoom view 14, its turns and its win at once; the
// token slide's return 500 ms after its win whatever shows, and one level
// end from zoom view 40 or its copy; the used-up Clue on resume; the
// hotspots that wait for both items of their view.
#include "levels/level28/tests/level28_fixture.h"

namespace {

using namespace level28_test;

Fields with(Fields a, const Fields& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---- Mini-game 61

TEST_F(Level28, TheRingWindowsButtonsShowOnceTheNoteOfZoomView14IsSeen) {
  startNewGame();
  struct Case {
    const char* name;
    std::int64_t noteSeen;
  };
  for (const Case& c : {Case{"before the note", 0}, Case{"after it", 1}}) {
    SCOPED_TRACE(c.name);
    resumeWith(with(kAtRings, {{"puzzle14", c.noteSeen}}), "zoom61");
    ASSERT_EQ(gameMc.currentLabel(), "zoom61");
    for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_EQ(shown(b), c.noteSeen == 1) << b;
    // The board plays either way.
    const auto before = tiles();
    play("tap level/puzz61/n1\n");
    EXPECT_NE(tiles(), before);
  }
}

TEST_F(Level28, ATurnMovesEachPictureOnePlaceAlongItsRing) {
  startNewGame();
  resumeWith(kAtRings, "zoom61");
  const auto start = tiles();
  // At the start eight tiles already show their goal.
  const auto goal = levels::Vgamecontainer28::ringTables().goal;
  std::vector<int> right;
  for (int k = 1; k <= 20; ++k)
    if (start[k] == goal[k]) right.push_back(k);
  EXPECT_EQ(right, (std::vector<int>{2, 3, 6, 7, 10, 12, 14, 18}));
  // Ring 3 (11, 7, 10, 14): 7 takes 11's picture, 10 takes 7's, 14 takes
  // 10's and 11 takes 14's.
  play("tap level/puzz61/n3\n");
  auto after = tiles();
  EXPECT_EQ((std::vector<int>{after[11], after[7], after[10], after[14]}), (std::vector<int>{3, 2, 2, 1}));
  // Four turns of ring 3 and seven of each other ring restore the board.
  for (const auto& [ring, times] : std::vector<std::pair<int, int>>{{3, 3}, {1, 7}, {2, 7}, {4, 7}, {5, 7}})
    for (int j = 0; j < times; ++j) play("tap level/puzz61/n" + std::to_string(ring) + "\n");
  EXPECT_EQ(tiles(), start);
}

TEST_F(Level28, ARingTurnTakesNoOtherClickWhileItRuns) {
  startNewGame();
  resumeWith(with(kAtRings, {{"puzzle14", 1}}), "zoom61");
  const auto start = tiles();
  tapNow("puzz61/n1");
  EXPECT_TRUE(level->inputLocked());
  tapNow("puzz61/n2");
  tapNow("reset_btn");
  play("wait 300\n");
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(tiles(), puzzles::RingRotation::turned(levels::Vgamecontainer28::ringTables(), start, 1));
}

TEST_F(Level28, TheRingWinLeavesAtOnceAndZoomView15PlaysOnToItsClue) {
  startNewGame();
  resumeWith(kAtRings, "zoom61");
  for (size_t j = 0; j + 1 < kRingTurns.size(); ++j) play(turns(61, {kRingTurns[j]}));
  EXPECT_EQ(field("puzzle61"), 0);
  tapNow("puzz61/n" + std::to_string(kRingTurns.back()));
  waitUntil([&] { return field("puzzle61") == 1; }, 400);
  EXPECT_EQ(gameMc.currentLabel(), "zoom15");
  play("wait 500\nexpect field puzzle51 1\n" + take(15, 16));
  EXPECT_EQ(inventory(), (std::vector<int>{16}));
  // Solved, the window offers nothing more.
  show("zoom61");
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(shown(b)) << b;
}

// ---- Mini-game 62 and the level end

class Level28Tokens : public Level28 {
 protected:
  void SetUp() override {
    startNewGame();
    resumeWith(kAtTokens, "zoom62");
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  }
};

TEST_F(Level28Tokens, TheWinReturnsToZoomView40HalfASecondLaterWhateverShowsAndEndsTheLevelOnce) {
  struct Case {
    const char* name;
    std::string meanwhile;
    const char* shows;  // before the return
  };
  const std::vector<Case> cases = {
      {"stayed", "", "zoom62"},
      {"reset", "reset_btn", "zoom62"},
      {"back to the fourth room", "downbtn", "main4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startNewGame();
    resumeWith(kAtTokens, "zoom62");
    winTokensNow();
    const std::int64_t won = p.clock().now();
    if (!c.meanwhile.empty()) tapNow(c.meanwhile);
    EXPECT_EQ(gameMc.currentLabel(), c.shows);
    waitUntil([&] { return gameMc.currentLabel() == "zoom40"; }, 600);
    EXPECT_GE(p.clock().now() - won, levels::Vgamecontainer28::kTokenWinDelayMs - 20);
    EXPECT_EQ(field("puzzle62"), 1);
    play("wait 3000\nexpect label level cong\n");
    expectEndedOnceAndCleared();
    host.completions = 0;
  }
}

TEST_F(Level28Tokens, NodesTakeNoClickAfterTheWinningMove) {
  winTokensNow();
  const int before = frameOf("puzz62/i2");
  tapNow("puzz62/i2");
  EXPECT_EQ(level->tokens().selected(), 0);
  EXPECT_EQ(frameOf("puzz62/i2"), before);
}

TEST_F(Level28Tokens, AnUnlinkedEmptyNodeIsRefusedAndTheBoardTakesClicksAgain) {
  // Node 1 holds a token; node 7 is empty but not linked to it.
  tapNow("puzz62/i1");
  EXPECT_EQ(level->tokens().selected(), 1);
  tapNow("puzz62/i7");
  EXPECT_TRUE(level->inputLocked());
  play("wait 200\n");
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(level->tokens().selected(), 0);
  EXPECT_EQ(frameOf("puzz62/i1"), 3);
  EXPECT_EQ(frameOf("puzz62/i7"), 5);
}

TEST_F(Level28, ZoomView40EndsTheLevelOnceFromTheViewOrFromItsCopyInTheFourthRoom) {
  // Left during the closing animation: the next entry of the fourth room or
  // of the view shows the clip's last frame and the level ends.
  for (const char* label : {"main4", "zoom40"}) {
    SCOPED_TRACE(label);
    startNewGame();
    continueAt(label, with(kAtTokens, {{"puzzle62", 1}, {"puzzle52", 1}}));
    EXPECT_EQ(gameMc.currentLabel(), label);
    EXPECT_EQ(frameOf("zm40_mc"), lastFrameOf("zm40_mc"));
    EXPECT_TRUE(level->inputLocked());
    wait(900);
    EXPECT_EQ(gameMc.currentLabel(), label);
    play("wait 200\nexpect label level cong\n");
    expectEndedOnceAndCleared();
    host.completions = 0;
  }
}

TEST_F(Level28, ZoomView40LeadsStraightBackIntoTheUnsolvedTokenSlide) {
  startNewGame();
  resumeWith(kAtTokens, "main4");
  EXPECT_EQ(frameOf("zm40_mc"), 3);
  play(zoom(40) + "expect label level zoom62\n" + back + "expect label level main4\n");
  EXPECT_EQ(frameOf("zm40_mc"), 3);
}

// ---- Items, windows and scenes

TEST_F(Level28, TheClueOfZoomView29GoesOnResumeOnceTheClueInsideItIsTaken) {
  startNewGame();
  struct Case {
    const char* name;
    std::int64_t window7;
    std::vector<int> held;
  };
  for (const Case& c : {Case{"tapped only", 1, {26, 28, 29, 36}}, Case{"inner Clue taken", 2, {26, 29, 36}}}) {
    SCOPED_TRACE(c.name);
    resume("zoom29", {{"puzzle29", 1}, {"puzzlein7", c.window7}}, {26, 28, 29, 36});
    EXPECT_EQ(inventory(), c.held);
  }
  // Tapped only: the window opens on its last frame with item 36 to take.
  resume("zoom29", {{"puzzle29", 1}, {"puzzlein7", 1}}, {28});
  play("press inv/28\nexpect label level iner7\nrelease level/closeBtn\n");
  EXPECT_EQ(frameOf("in7_mc"), lastFrameOf("in7_mc"));
  play("tap level/in7_mc/obj36\ntap level/closeBtn\nexpect label level zoom29\n");
  EXPECT_EQ(field("puzzlein7"), 2);
  EXPECT_EQ(inventory(), (std::vector<int>{36}));
}

TEST_F(Level28, TheInnerClueIsDraggedNotInspected) {
  startNewGame();
  resume("zoom30", {{"puzzlein7", 2}}, {36});
  play("press inv/36\nexpect label level zoom30\nrelease level/zm30_mc\n");
  EXPECT_EQ(field("i36_hit"), 1);
  EXPECT_TRUE(inventory().empty());
}

TEST_F(Level28, TheStoneOpensTheFirstClueOnlyByItsDrop) {
  startNewGame();
  resume("zoom3", {{"puzzle1", 1}, {"puzzle2", 1}}, {2, 1});
  // Item 2 lies before item 1: the drop moves item 1 up, still hidden.
  play("press inv/1\nexpect label level iner1\nrelease level/closeBtn\n");
  EXPECT_EQ(frameOf("in1_mc"), 1);
  EXPECT_EQ(field("i2_hit"), 0);
  play(drop(2, "in1_mc") + "expect field i2_hit 1\n");
  EXPECT_EQ(frameOf("in1_mc"), lastFrameOf("in1_mc"));
  EXPECT_FALSE(level->slot(1).visible());
  play("tap level/closeBtn\nexpect label level zoom3\nexpect visible inv/1\n");
  EXPECT_TRUE(shown("hint_btn"));
}

TEST_F(Level28, TheSequencesCountOnlyFromAFreshFirstPress) {
  startNewGame();
  resume("zoom5", {{"puzzle4", 1}, {"puzzlein2", 1}}, {5});
  // 1, 2, 2, then a wrong 2: back to the start; the wrong press does not
  // count as the first of the next try.
  play(pressAll(5, {1, 2, 2, 2}) + "expect frame level/loadMc1 1\n" + pressAll(5, {2}) +
       "expect frame level/loadMc1 1\n" + pressAll(5, {1, 2, 2, 1, 1, 2, 2, 1}) + "expect field puzzle5 1\n");
  // Zoom view 28 before its note: the buttons take no press, no hint.
  resume("zoom28", {});
  EXPECT_FALSE(shown("hint_btn"));
  play(pressAll(28, {8, 5, 4, 6, 2}) + "expect frame level/loadMc1 1\nexpect field puzzle28 0\n");
}

TEST_F(Level28, HotspotsWaitForEveryItemOfTheirView) {
  startNewGame();
  expectScenesHide({
      {"the Knife only", {{"puzzle5", 2}}, 1, {}, {"zoom5"}},
      {"the Knife and the Piece", {{"puzzle5", 2}, {"puzzle42", 1}}, 1, {"zoom5"}, {}},
      {"the Hammer only", {{"puzzle3", 2}}, 3, {}, {"zoom3"}},
      {"the Hammer and the Piece", {{"puzzle3", 2}, {"puzzle41", 1}}, 3, {"zoom3"}, {}},
      {"the note of view 14 until view 15 played on", {{"puzzle61", 1}}, 2, {}, {"zoom14"}},
      {"view 15 played on", {{"puzzle51", 1}}, 2, {"zoom14"}, {}},
      {"the Axe taken", {{"puzzle36", 1}}, 3, {"zoom36", "obj33"}, {"zoom38"}},
      {"every flag set, zoom view 40 stays", {{"puzzle40", 1}, {"puzzle35", 2}, {"puzzle32", 1}}, 4,
       {"zoom35", "zoom32", "obj30"}, {"zoom40"}},
  });
}

}  // namespace
