// Level 20's rules beyond the base's forms: the sliding blocks' fresh
// selection, reset and win, the token slide's refusal and win, and the one
// return and one level end whatever the skip does in the win's delay.
#include "levels/level20/tests/level20_fixture.h"

namespace {

using namespace level20_test;

const Fields kAtBlocks = {{"puzzle21", 1}, {"i10_hit", 1}, {"i12_hit", 1}, {"i13_hit", 1}, {"i15_hit", 1}};
const Fields kAtTokens = {{"puzzle38", 1}, {"i27_hit", 1}, {"i29_hit", 1}, {"i31_hit", 1}, {"i33_hit", 1},
                          {"puzzlein8", 1}};

class Blocks : public Level20 {
 protected:
  void SetUp() override {
    startNewGame();
    resumeWith(kAtBlocks, "zoom61");
    ASSERT_EQ(gameMc.currentLabel(), "zoom61");
  }
  std::vector<std::pair<double, double>> places() {
    std::vector<std::pair<double, double>> at;
    for (int k = 1; k <= 8; ++k) {
      platform::Part b = gameMc.find("mc36/i" + std::to_string(k));
      at.emplace_back(b.x(), b.y());
    }
    return at;
  }
  // Up to the win, with the return still pending: the last slide by
  // frames, not the runner's settle, which would run through the delay.
  void solveToWin() {
    for (size_t j = 0; j + 1 < kBlockMoves.size(); ++j) play(slideBlock(kBlockMoves[j].first, kBlockMoves[j].second));
    tapNow("mc36/i1");
    tapNow("mc36/n2");
    waitUntil([&] { return field("puzzle61") == 1; });
    ASSERT_EQ(gameMc.currentLabel(), "zoom61");
  }
};

TEST_F(Blocks, ADirectionMovesNothingUntilABlockIsPressedInThisShowing) {
  // A block selected on an earlier visit, the window left and entered again.
  play("tap level/mc36/i4\n" + back + zoom(21) + "expect label level zoom61\n");
  const auto before = places();
  play("tap level/mc36/n4\nwait 500\n");
  EXPECT_EQ(places(), before);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(level->blocks().selected(), 0);
}

TEST_F(Blocks, AResetPutsTheBlocksHomeAndMovesNothingUntilABlockIsPressed) {
  const auto home = places();
  play(slideBlock(4, 4) + "tap level/reset_btn\n");
  EXPECT_EQ(places(), home);
  play("tap level/mc36/n4\nwait 500\n");
  EXPECT_EQ(places(), home);
  EXPECT_FALSE(level->inputLocked());
  play(slideBlock(4, 4));
  EXPECT_NE(places(), home);
}

TEST_F(Blocks, TheKeyStopsAtItsFirstStepOverTheExitAndTheWindowReturnsLater) {
  solveToWin();
  platform::Part key = gameMc.find("mc36/i1");
  EXPECT_TRUE(key.hitTest(gameMc.find("mc36/hit")));
  // Its wall lies further: the slide ended with the win.
  EXPECT_FALSE(key.hitTest(gameMc.find("mc36/h2")));
  const platform::Rect at = key.bounds(), wall = gameMc.find("mc36/h2").bounds();
  EXPECT_LT(at.x + at.width, wall.x - 5);
  EXPECT_FALSE(level->blocks().sliding());
  play("wait 500\nexpect label level zoom21\n");
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(field("puzzle51"), 1);
}

TEST_F(Blocks, AWinLeftBeforeItsDelayStaysOnTheScene) {
  solveToWin();
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main1");
  play("wait 600\nexpect label level main1\n");
  EXPECT_EQ(field("puzzle61"), 1);
}

TEST_F(Blocks, ASkipInTheWinsDelayReturnsAtOnce) {
  solveToWin();
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom21");
  EXPECT_EQ(field("puzzle61"), 1);
  // The dropped return changes nothing later.
  play("wait 600\nexpect label level zoom21\n");
}

class Tokens : public Level20 {
 protected:
  void SetUp() override {
    startNewGame();
    resumeWith(kAtTokens, "zoom62");
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  }
  // Solved by play, the last move by frames so that the win's return is
  // still pending.
  void solveToWin() {
    const auto moves = puzzles::TokenSlide::solve(levels::Vgamecontainer20::tokenTables());
    ASSERT_TRUE(moves);
    std::string s;
    for (size_t j = 0; j + 1 < moves->size(); ++j) s += node((*moves)[j].first) + node((*moves)[j].second);
    play(s);
    tapNow("puzz62/i" + std::to_string(moves->back().first));
    tapNow("puzz62/i" + std::to_string(moves->back().second));
    waitUntil([&] { return field("puzzle62") == 1; });
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  }
};

TEST_F(Tokens, AnUnlinkedEmptyNodeIsRefusedForThreeHundredMilliseconds) {
  // Node 3 holds a token; node 6 is empty but not its neighbour.
  tapNow("puzz62/i3");
  tapNow("puzz62/i6");
  wait(200);
  EXPECT_TRUE(level->inputLocked());
  wait(150);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(level->tokens().selected(), 0);
  tapNow("puzz62/i3");
  EXPECT_EQ(level->tokens().selected(), 3);
}

// Start: tokens on nodes 3, 5, 7 and 8; node 3 links 1, 2 and 4.
TEST_F(Tokens, EveryClickLightsItsNodeWithASevenPixelGlowUntilTheNextUnlighting) {
  auto lit = [&](int n) { return gameMc.find("puzz62/i" + std::to_string(n)).filterCount() == 1; };
  struct Case {
    const char* what;
    std::vector<int> clicks;  // node numbers; 0 for the reset button
    std::vector<int> litAfter, darkAfter;
  };
  const std::vector<Case> cases = {
      {"a token selected", {3}, {3}, {1, 2, 4, 5}},
      {"an empty node with nothing selected stays lit", {1}, {1}, {3, 5}},
      {"a stray light goes with the next cancel", {1, 3, 5}, {}, {1, 3, 5}},
      {"the selected token again drops it", {3, 3}, {}, {3}},
      {"a stray light stays through a reset", {1, 0}, {1}, {3, 5}},
      {"a reset leaves the selection and a stray light lit", {1, 3, 0}, {1, 3}, {2, 4, 5}},
      {"the cancel after a reset unlights both", {1, 3, 0, 5}, {}, {1, 3, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resumeWith(kAtTokens, "zoom62");
    for (int n : c.clicks) tapNow(n ? "puzz62/i" + std::to_string(n) : std::string("reset_btn"));
    for (int n : c.litAfter) EXPECT_TRUE(lit(n)) << n;
    for (int n : c.darkAfter) EXPECT_FALSE(lit(n)) << n;
  }
  tapNow("puzz62/i3");
  const platform::GlowFilter g = gameMc.find("puzz62/i3").raw()->filters.at(0);
  EXPECT_EQ(g.blurX, 7);
  EXPECT_EQ(g.blurY, 7);
  EXPECT_FALSE(g.inner);
  EXPECT_EQ(g.color & 0xffffff, 0xffffffu);
}

TEST_F(Tokens, AResetKeepsTheSelectionAndAnEmptiedOnePressedAgainDropsAfterATenth) {
  // The token of node 3 moved to node 1, then selected there.
  play(node(3) + node(1) + "wait 520\n");
  tapNow("puzz62/i1");
  ASSERT_EQ(level->tokens().selected(), 1);
  tapNow("reset_btn");
  // The start is back (node 1 empty again), the selection and its light stay.
  EXPECT_EQ(gameMc.find("puzz62/i1").currentFrame(), 5);
  EXPECT_EQ(gameMc.find("puzz62/i3").currentFrame(), 4);
  EXPECT_EQ(level->tokens().selected(), 1);
  EXPECT_EQ(gameMc.find("puzz62/i1").filterCount(), 1u);
  tapNow("puzz62/i1");
  EXPECT_TRUE(level->inputLocked());
  wait(60);
  EXPECT_TRUE(level->inputLocked());
  wait(60);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(level->tokens().selected(), 0);
  // Kept and not emptied, a selection still moves after a reset.
  tapNow("puzz62/i3");
  tapNow("reset_btn");
  play(node(1) + "wait 520\n");
  EXPECT_EQ(gameMc.find("puzz62/i1").currentFrame(), 4);
  EXPECT_EQ(gameMc.find("puzz62/i3").currentFrame(), 5);
}

TEST_F(Tokens, TheButtonsWaitForTheLastClue) {
  resumeWith({{"puzzle38", 1}}, "zoom62");
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(gameMc.find(b).visible()) << b;
}

TEST_F(Tokens, TheWinReturnsToTheDoorWhateverShows) {
  solveToWin();
  // Gone back to the scene in the delay: the return still comes.
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main4");
  play("wait 600\nexpect label level zoom38\nwait 3000\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

TEST_F(Tokens, ASkipInTheWinsDelayReturnsOnceAndEndsTheLevelOnce) {
  solveToWin();
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom38");
  // The scene's copy of the door finishes the level; the dropped return
  // does not take the player back to the door.
  gameMc.gotoAndStop("main4");
  play("wait 600\nexpect label level main4\nwait 1500\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

}  // namespace
