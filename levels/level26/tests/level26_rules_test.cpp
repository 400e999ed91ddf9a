// Level 26's rules beyond the base's forms: the Clue pieces' window, the
// joint clues, the scenes' hotspots, the two boards' gates, wins and skips,
// a winning move whose rest outlives its window, and the one level end.
#include "levels/level26/tests/level26_fixture.h"

namespace {

using namespace level26_test;

// Zoom view 22's four pieces placed; the first board unsolved.
const Fields kAtGrid = {{"puzzle22", 1}, {"i11_hit", 1}, {"i12_hit", 1}, {"i18_hit", 1}, {"i19_hit", 1}};
// Zoom view 40's four pieces placed and the Brush used; the second board unsolved.
const Fields kAtRows = {{"puzzle40", 1}, {"i29_hit", 1}, {"i30_hit", 1}, {"i32_hit", 1}, {"i36_hit", 1},
                        {"i33_hit", 1}};

// ---- The inner windows and the joint clues

TEST_F(Level26, TheCluePiecesWindowShowsThePiecesTakenAndTheClueOnceAllFourAre) {
  struct Case {
    const char* name;
    Fields fields;
    std::vector<bool> shown;  // i1..i4
    bool clue;
  };
  const std::vector<Case> cases = {
      {"three taken", {{"puzzle15", 1}, {"puzzle16", 1}, {"puzzle55", 1}}, {true, true, false, true}, false},
      // Item 16 lies in the lock of zoom view 18: only its taking counts.
      {"the lock open, its Clue not taken",
       {{"puzzle15", 1}, {"puzzle16", 1}, {"puzzle18", 1}, {"puzzle55", 1}}, {true, true, false, true}, false},
      {"all four", {{"puzzle15", 1}, {"puzzle16", 1}, {"puzzle18", 2}, {"puzzle55", 1}}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resumeWith(c.fields, "main1", {14});
    play("press inv/14\nrelease level/closeBtn\nexpect label level iner2\n");
    platform::Part clip = gameMc.find("in2_mc");
    EXPECT_EQ(field("puzzlein2"), c.clue ? 1 : 0);
    EXPECT_EQ(clip.currentLabel(), c.clue ? "a1" : "");
    for (size_t k = 0; k < c.shown.size(); ++k)
      EXPECT_EQ(clip.find(std::string("i").append(std::to_string(k + 1))).visible(), c.shown[k]) << "i" << k + 1;
    play("tap level/closeBtn\nexpect label level main1\nexpect visible inv/14\n");
  }
}

TEST_F(Level26, AJointClueLockStaysShutUntilBothSourcesAreSeen) {
  struct Case {
    const char* name;
    int view;
    Fields sources;
    std::vector<int> answer;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"zoom view 38, only 36 seen", 38, {{"puzzle36", 1}}, {4, 5, 1, 3, 6, 2}, false},
      {"zoom view 38, both seen", 38, {{"puzzle36", 1}, {"puzzle37", 1}}, {4, 5, 1, 3, 6, 2}, true},
      {"zoom view 20, the Clue paper not read", 20, {{"puzzlein2", 1}}, {3, 2, 1, 4}, false},
      {"zoom view 20, both read", 20, {{"puzzlein2", 1}, {"puzzlein3", 1}}, {3, 2, 1, 4}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resumeWith(c.sources, "zoom" + std::to_string(c.view));
    // Derived on this entry: the hint shows only from the next one.
    EXPECT_FALSE(gameMc.find("hint_btn").visible());
    play(openLock(c.view, c.answer) + "wait 2000\n");
    EXPECT_EQ(field("puzzle" + std::to_string(c.view)), c.opens ? 1 : 0);
  }
}

// ---- The scenes

TEST_F(Level26, HotspotsGoOnlyOnceNothingIsLeftInTheirViews) {
  expectScenesHide({
      {"one of two rewards taken", {{"puzzle2", 2}}, 2, {"zoom1"}, {"zoom2"}},
      {"both rewards taken", {{"puzzle2", 2}, {"puzzle41", 1}}, 2, {"zoom1", "zoom2"}, {}},
      {"a clue seen, its lock still shut", {{"puzzle3", 1}}, 1, {}, {"zoom3"}},
      {"the lock of zoom view 38 open", {{"puzzle38", 1}}, 2, {"zoom36"}, {"zoom28"}},
      {"the lock of zoom view 38 open", {{"puzzle38", 1}}, 4, {"zoom37"}, {"zoom20"}},
      {"an item on a scene taken", {{"puzzle19", 1}}, 4, {"zoom19", "obj17"}, {"zoom17"}},
      {"the second board solved", {{"puzzle62", 1}, {"puzzle40", 1}}, 1, {"zoom39"}, {"zoom35"}},
  });
}

TEST_F(Level26, APuzzlePieceOfOneGroupDoesNotFitTheOthersSlots) {
  resumeWith({}, "zoom40", {11, 29});
  play(drop(11, "zm40_mc") + "expect visible inv/11\n");
  EXPECT_EQ(field("i11_hit"), 0);
  play(drop(29, "zm40_mc") + "expect hidden inv/29\n");
  EXPECT_EQ(field("i29_hit"), 1);
  EXPECT_TRUE(gameMc.find("zm40_mc/i1").visible());
  EXPECT_FALSE(gameMc.find("zm40_mc/i2").visible());
}

// ---- The first board

class Grid : public Level26 {
 protected:
  void SetUp() override {
    startNewGame();
    resumeWith(kAtGrid, "zoom22");
    ASSERT_EQ(gameMc.currentLabel(), "zoom61") << "the filled box leads into its board";
  }
  // Every move but the last by play, the last by frames: the winning move
  // made, its rest still running.
  void lastMoveMade() {
    const auto moves = shortMoves(61);
    ASSERT_FALSE(moves.empty());
    std::string s;
    for (size_t j = 0; j + 1 < moves.size(); ++j) s += slide(61, moves[j].first, moves[j].second);
    play(s);
    tapNow("puzz61/i" + std::to_string(moves.back().first));
    tapNow("puzz61/i" + std::to_string(moves.back().second));
    untilInputOn();
    ASSERT_EQ(field("puzzle61"), 0) << "the goal test waits for the rest";
  }
};

TEST_F(Grid, TheBackButtonLeadsToTheSceneAndTheBoxLeadsBackIn) {
  play(back + "expect label level main2\n" + zoom(22) + "expect label level zoom61\n");
  EXPECT_EQ(level->grid().selected(), 0);
}

TEST_F(Grid, AWinningMoveLeftInItsRestCountsOnTheLeftBoardAndMovesNowhere) {
  lastMoveMade();
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main2");
  wait(150);
  EXPECT_EQ(field("puzzle61"), 1) << "the goal test ran on the board that was left";
  play("wait 600\nexpect label level main2\n");
  // The box plays on at its next showing.
  play(zoom(22) + "expect label level zoom22\n");
  EXPECT_EQ(field("puzzle45"), 1);
}

TEST_F(Grid, ARestDueOnALeftBoardLeavesTheNextShowingAlone) {
  const auto moves = shortMoves(61);
  ASSERT_FALSE(moves.empty());
  // A move made, the window left and shown again within the move's rest.
  tapNow("puzz61/i" + std::to_string(moves.front().first));
  tapNow("puzz61/i" + std::to_string(moves.front().second));
  untilInputOn();
  tapNow("downbtn");
  tapNow("zoom22");
  ASSERT_EQ(gameMc.currentLabel(), "zoom61");
  const puzzles::TokenSlideTables t = levels::Vgamecontainer26::gridTables();
  tapNow("puzz61/i1");
  ASSERT_EQ(level->grid().selected(), 1);
  wait(300);
  EXPECT_EQ(level->grid().selected(), 1) << "the old rest does not clear the new selection";
  for (int n = 1; n <= t.nodes(); ++n) EXPECT_EQ(gameMc.find("puzz61/i" + std::to_string(n)).currentFrame(), t.start[n]);
  EXPECT_EQ(field("puzzle61"), 0);
}

TEST_F(Grid, AWinReturnsToTheBoxWhichPlaysOnAndHandsOutTheSpider) {
  lastMoveMade();
  play("wait 150\n");
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  // The box plays its opening through to the Spider.
  play("wait 500\nexpect label level zoom22\nwait 2000\n" + take(22, 20));
  EXPECT_EQ(field("puzzle45"), 1);
  EXPECT_EQ(field("puzzle22"), 2);
  EXPECT_EQ(inventory(), std::vector<int>{20});
}

TEST_F(Grid, ASkipInTheWinsDelayReturnsOnce) {
  lastMoveMade();
  wait(150);
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom22");
  play("wait 600\nexpect label level zoom22\n");
  EXPECT_EQ(field("puzzle45"), 1);
}

// ---- The second board

class Rows : public Level26 {
 protected:
  void SetUp() override {
    startNewGame();
    resumeWith(kAtRows, "zoom40");
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  }
  // Solved by play, the last move by frames: the win's return still pending.
  void solveToWin() {
    const auto moves = shortMoves(62);
    ASSERT_FALSE(moves.empty());
    std::string s;
    for (size_t j = 0; j + 1 < moves.size(); ++j) s += slide(62, moves[j].first, moves[j].second);
    play(s);
    tapNow("puzz62/i" + std::to_string(moves.back().first));
    tapNow("puzz62/i" + std::to_string(moves.back().second));
    waitUntil([&] { return field("puzzle62") == 1; });
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  }
};

TEST_F(Rows, TheButtonsWaitForTheBrushButTheTokensPlay) {
  Fields noBrush = kAtRows;
  noBrush.pop_back();
  resumeWith(noBrush, "zoom40");
  ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(gameMc.find(b).visible()) << b;
  // Node 2 to link node 6.
  play(slide(62, 2, 6));
  EXPECT_EQ(gameMc.find("puzz62/i6").currentFrame(), 3);
  EXPECT_EQ(gameMc.find("puzz62/i2").currentFrame(), 4);
}

TEST_F(Rows, ALinkNodeTakesNothingWhenEmptyAndARowEndMovesOnlyAlongItsRow) {
  tapNow("puzz62/i6");
  EXPECT_EQ(level->rows().selected(), 0);
  // Node 6 is empty but not linked to node 1, whose only neighbour is node
  // 2: refused, and nothing moves.
  tapNow("puzz62/i1");
  ASSERT_EQ(level->rows().selected(), 1);
  tapNow("puzz62/i6");
  play("wait 200\n");
  EXPECT_EQ(gameMc.find("puzz62/i1").currentFrame(), 3);
  EXPECT_EQ(gameMc.find("puzz62/i6").currentFrame(), 4);
}

TEST_F(Rows, TheWinGoesToTheLastDoorWhateverShowsAndEndsTheLevelOnce) {
  struct Case {
    const char* name;
    std::function<void()> leave;
    const char* shows;
  };
  const std::vector<Case> cases = {
      {"back on the scene", [&] { tapNow("downbtn"); }, "main4"},
      // A CluePaper still held opens its window over the board.
      {"an inner window over the board",
       [&] {
         pressNow("inv/28");
         p.display().pointerUp(gameMc.find("closeBtn").centreOnStage());
       },
       "iner5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.completions = 0;
    resumeWith(kAtRows, "zoom40", {28});
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
    solveToWin();
    c.leave();
    ASSERT_EQ(gameMc.currentLabel(), c.shows);
    play("wait 600\nexpect label level zoom40\nexpect visible inv/28\n");
    EXPECT_EQ(field("puzzle49"), 1);
    play("wait 3000\nexpect label level cong\n");
    expectEndedOnceAndCleared();
  }
}

TEST_F(Rows, ASkipInTheWinsDelayGoesToTheLastDoorOnceAndEndsTheLevelOnce) {
  solveToWin();
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom40");
  // Back on the scene: its copy of the door finishes the level, and the
  // dropped return does not take the player back.
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main4");
  play("wait 600\nexpect label level main4\nwait 1500\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

TEST_F(Level26, AGameSavedInTheClosingAnimationEndsAtTheNextShowingOfTheScene) {
  startNewGame();
  resumeWith({{"puzzle40", 1}, {"puzzle62", 1}, {"puzzle49", 1}}, "main4");
  play("wait 1500\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

}  // namespace
