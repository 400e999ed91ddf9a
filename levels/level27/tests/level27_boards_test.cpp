// Level 27's two boards in their windows: the ring rotation's swaps, the path
// walk's walks and glows, the win's jump to zoom view 32 whatever shows and
// the walk dropped when the window is left, the skips, and the entries of
// zoom views 17 and 32.
#include "levels/level27/tests/level27_fixture.h"

namespace {

using namespace level27_test;
using levels::Vgamecontainer27;
using platform::EventType;

class Level27Boards : public Level27 {
 protected:
  std::vector<int> cells(const char* board, int n) const {
    std::vector<int> v;
    for (int k = 1; k <= n; ++k) v.push_back(frameOf(std::string(board) + std::to_string(k)));
    return v;
  }
  std::vector<int> tiles() const { return cells("puzz61/i", 6); }
  // The cells that hold a block.
  std::vector<int> blocks() const {
    std::vector<int> v;
    for (int k = 1; k <= 36; ++k)
      if (frameOf("puzz62/q" + std::to_string(k)) != 1) v.push_back(k);
    return v;
  }
  size_t glows(const std::string& prefix, int n) const {
    size_t lit = 0;
    for (int k = 1; k <= n; ++k) lit += gameMc.find(prefix + std::to_string(k)).filterCount();
    return lit;
  }
  // A walk's two presses, the clock left alone.
  void pressMove(int cell, int dir) {
    touch("puzz62/q" + std::to_string(cell), EventType::Press);
    touch("puzz62/h" + std::to_string(dir), EventType::Press);
  }
  // The path walk played to its last walk, which is pressed and left to run
  // until the board is won.
  void walkToTheWin() {
    const auto moves = walkSolution();
    ASSERT_FALSE(moves.empty());
    play(walks({moves.begin(), moves.end() - 1}) + "expect field puzzle62 0\n");
    pressMove(moves.back().cell, moves.back().dir);
    for (int i = 0; i < 200 && field("puzzle62") == 0; ++i) wait(10);
    ASSERT_EQ(field("puzzle62"), 1);
  }
  const std::vector<int> kTilesStart{3, 5, 6, 2, 4, 1};
  const std::vector<int> kBlocksStart{19, 20, 23, 24};
};

TEST_F(Level27Boards, EachRingButtonSwapsItsTwoTilesAndResetRestarts) {
  resume("zoom17", {{"puzzle17", 1}});
  play("expect label level zoom61\nexpect visible level/skip_btn\nexpect visible level/reset_btn\n");
  EXPECT_EQ(tiles(), kTilesStart);
  // Rings: n1 tiles 1 and 2, n2 1 and 3, n3 3 and 4, n4 4 and 5, n5 6 and 5, n6 2 and 6.
  const std::vector<std::vector<int>> after = {{5, 3, 6, 2, 4, 1}, {6, 5, 3, 2, 4, 1}, {3, 5, 2, 6, 4, 1},
                                               {3, 5, 6, 4, 2, 1}, {3, 5, 6, 2, 1, 4}, {3, 1, 6, 2, 4, 5}};
  for (int b = 1; b <= 6; ++b) {
    SCOPED_TRACE(b);
    play(swaps({b}));
    EXPECT_EQ(tiles(), after[b - 1]);
    play(swaps({b}));
    EXPECT_EQ(tiles(), kTilesStart) << "a second press swaps them back";
  }
  // A swap keeps input off for its half second; a tap meanwhile does nothing.
  play(swaps({1, 3}) + "tap level/reset_btn\n");
  EXPECT_EQ(tiles(), kTilesStart);
  touch("puzz61/n2");
  EXPECT_TRUE(level->inputLocked());
  touch("puzz61/n4");
  wait(450);
  EXPECT_TRUE(level->inputLocked());
  wait(100);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(tiles(), after[1]) << "one swap, after a reset too";
  // Left and entered again: the start layout.
  play(back + "expect label level main1\nexpect frame level/zm17_mc 3\n" + zoom(17) + "expect label level zoom61\n");
  EXPECT_EQ(tiles(), kTilesStart);
}

TEST_F(Level27Boards, TheRingIsWonOnlyByThePressThatPutsEveryTileHome) {
  resume("zoom17", {{"puzzle17", 1}});
  const std::vector<int> fewest = {2, 4, 6, 1, 5, 6};
  play(swaps({fewest.begin(), fewest.end() - 1}) + "expect label level zoom61\nexpect field puzzle61 0\n");
  touch("puzz61/n6");
  EXPECT_EQ(field("puzzle61"), 0) << "not before the swap is done";
  wait(600);
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(gameMc.currentLabel(), "zoom17");
  // Back in the view, its clip plays on once and offers the Symbol.
  play("wait 2000\nexpect field puzzle51 1\nexpect field inputLocked false\n" + take(17, 9) +
       "expect field puzzle17 2\n");
  resume("zoom17", {{"puzzle17", 2}, {"puzzle61", 1}, {"puzzle51", 1}});
  EXPECT_EQ(frameOf("zm17_mc"), lastFrameOf("zm17_mc"));
  EXPECT_FALSE(shown("zm17_mc/obj9"));
}

TEST_F(Level27Boards, SkipsSolveTheBoardsAsPlayDoes) {
  struct Case {
    int view, game;
    const char* follow;
    int reward;
    bool inputOffUntilThePlayOn;
  } cases[] = {{17, 61, "puzzle51", 9, true}, {32, 62, "puzzle52", 34, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    const std::string solved = "puzzle" + std::to_string(c.game), v = std::to_string(c.view);
    resume("zoom" + v, {{"puzzle" + v, 1}});
    play("expect label level zoom" + std::to_string(c.game) +
         "\ntap level/hint_btn\nexpect frame level/hint_btn 2\ntap level/hint_btn\nexpect frame level/hint_btn 1\n");
    touch("skip_btn");
    EXPECT_EQ(field(solved), 1);
    EXPECT_EQ(gameMc.currentLabel(), "zoom" + v);
    EXPECT_EQ(level->inputLocked(), c.inputOffUntilThePlayOn);
    play("wait 2000\nexpect field " + std::string(c.follow) + " 1\nexpect field inputLocked false\n" +
         take(c.view, c.reward));
    // The window of a solved board offers nothing and takes no press.
    resume("zoom" + std::to_string(c.game), {{solved, 1}});
    play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  }
  const auto before = blocks();
  pressMove(19, 1);
  wait(1000);
  EXPECT_EQ(blocks(), before);
}

// The entries: while a board is unsolved its scene's copy rests on frame 3
// and only the view opens the window; once it is solved the copy or the
// view plays on once, and every later entry shows the end.
TEST_F(Level27Boards, EntriesWaitOnTheirScenesAndSendTheViewIntoTheWindow) {
  struct Case {
    int view, scene, game;
    const char* follow;
  } cases[] = {{17, 1, 61, "puzzle51"}, {32, 4, 62, "puzzle52"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = std::to_string(c.view), scene = "main" + std::to_string(c.scene);
    resume(scene, {{"puzzle" + v, 1}, {"i1_hit", 1}});
    play("expect label level " + scene + "\nexpect frame level/zm" + v + "_mc 3\n" + zoom(c.view) +
         "expect label level zoom" + std::to_string(c.game) + "\n" + back + "expect label level " + scene + "\n" +
         zoom(c.view) + "expect label level zoom" + std::to_string(c.game) + "\n");
    EXPECT_EQ(field(c.follow), 0);
    resume(scene, {{"puzzle" + v, 1}, {"puzzle" + std::to_string(c.game), 1}, {"i1_hit", 1}});
    play("wait 1000\nexpect field " + std::string(c.follow) + " 1\n");
    EXPECT_EQ(frameOf("zm" + v + "_mc"), lastFrameOf("zm" + v + "_mc"));
  }
}

TEST_F(Level27Boards, ABlockWalksUntilBlockedAndTheGlowsStayWhereTheyShould) {
  resume("zoom62", {{"puzzle32", 1}});
  ASSERT_TRUE(level->pathWalk());
  EXPECT_EQ(blocks(), kBlocksStart);
  // A direction before any cell of the window was pressed does nothing.
  play("tap level/puzz62/h2\n");
  EXPECT_EQ(glows("puzz62/h", 4), 0u);
  // An empty cell selects nothing; a direction then only lights its button.
  play("tap level/puzz62/q1\ntap level/puzz62/h2\n");
  EXPECT_EQ(level->pathWalk()->selected(), 0);
  EXPECT_EQ(gameMc.find("puzz62/h2").filterCount(), 1u);
  EXPECT_EQ(blocks(), kBlocksStart);
  // The block on 23 walks up to the edge, lighting its way, and stays selected.
  play(walks({{23, 1}}));
  EXPECT_EQ(blocks(), (std::vector<int>{4, 19, 20, 24}));
  EXPECT_EQ(level->pathWalk()->selected(), 4);
  EXPECT_EQ(glows("puzz62/q", 36), 2u) << "the cell left and the cell reached";
  EXPECT_EQ(glows("puzz62/h", 4), 1u) << "the last direction only";
  EXPECT_FALSE(level->inputLocked());
  // Blocked at once: nothing moves, the win is tested and fails, input on.
  play(walks({{19, 1}}) + "expect field puzzle62 0\nexpect field inputLocked false\n");
  EXPECT_EQ(blocks(), (std::vector<int>{4, 19, 20, 24}));
  EXPECT_EQ(glows("puzz62/q", 36), 1u) << "a new selection takes the old glows";
  // A press on an empty cell keeps the selection.
  play("tap level/puzz62/q30\n");
  EXPECT_EQ(level->pathWalk()->selected(), 19);
  // Reset: the start, nothing selected, the cells dark, the direction still lit.
  play("tap level/reset_btn\n");
  EXPECT_EQ(blocks(), kBlocksStart);
  EXPECT_EQ(level->pathWalk()->selected(), 0);
  EXPECT_EQ(glows("puzz62/q", 36), 0u);
  EXPECT_EQ(gameMc.find("puzz62/h1").filterCount(), 1u);
}

TEST_F(Level27Boards, StepsComeAfterThreeHundredMillisecondsAndTwoHundredGoingRight) {
  resume("zoom62", {{"puzzle32", 1}});
  // Up from 23: the first step 300 ms after the press (the clock ticks by
  // frames), then the walk ends at the edge 300 ms later.
  pressMove(23, 1);
  wait(250);
  EXPECT_EQ(frameOf("puzz62/q23"), 2);
  EXPECT_FALSE(level->inputLocked()) << "input stays on in the wait";
  wait(100);
  EXPECT_EQ(frameOf("puzz62/q4"), 2);
  EXPECT_TRUE(level->inputLocked());
  wait(400);
  EXPECT_FALSE(level->inputLocked()) << "blocked at the edge, the walk is over";
  // Right from 20: 200 ms between steps.
  play("tap level/reset_btn\n");
  pressMove(20, 4);
  wait(350);
  EXPECT_EQ(frameOf("puzz62/q21"), 2);
  EXPECT_EQ(frameOf("puzz62/q22"), 1);
  wait(200);
  EXPECT_EQ(frameOf("puzz62/q22"), 2);
}

// The win: every glow out, the board dead, and 200 ms later zoom view 32
// whatever the level shows, an inner window opened meanwhile closed first.
TEST_F(Level27Boards, TheWinGoesToZoomViewThirtyTwoWhateverShows) {
  continueAt("zoom62", {{"puzzle32", 1}, {"i1_hit", 1}}, {32});
  walkToTheWin();
  EXPECT_EQ(gameMc.currentLabel(), "zoom62");
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(glows("puzz62/q", 36) + glows("puzz62/h", 4), 0u);
  EXPECT_FALSE(gameMc.find("puzz62/q11").hasListener(EventType::Press, "pathCell")) << "the board is dead";
  // The Book pressed in the 200 ms: its window opens, and the win closes it.
  platform::Part book = level->slot(1);
  platform::Stage::dispatch(book, EventType::Press, book.centreOnStage());
  EXPECT_EQ(gameMc.currentLabel(), "iner1");
  wait(250);
  EXPECT_EQ(gameMc.currentLabel(), "zoom32");
  EXPECT_TRUE(level->slot(1).visible()) << "the Book's slot shows again";
  play("wait 2000\nexpect field puzzle52 1\n" + take(32, 34) + "expect field puzzle32 2\n");
  EXPECT_EQ(held(), (std::vector<int>{32, 34}));
  // Back to the scene in the 200 ms: the level still goes to the view.
  continueAt("zoom62", {{"puzzle32", 1}, {"i1_hit", 1}});
  walkToTheWin();
  touch("downbtn");
  EXPECT_EQ(gameMc.currentLabel(), "main4");
  wait(250);
  EXPECT_EQ(gameMc.currentLabel(), "zoom32");
}

// A walk still waiting for its first step when the window is left is
// dropped: nothing walks later, input stays on, the next entry starts afresh.
TEST_F(Level27Boards, AWalkPendingWhenTheWindowIsLeftIsDropped) {
  resume("zoom62", {{"puzzle32", 1}, {"i1_hit", 1}});
  pressMove(23, 1);
  wait(100);
  touch("downbtn");
  wait(3000);
  EXPECT_EQ(gameMc.currentLabel(), "main4");
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(field("puzzle62"), 0);
  play(zoom(32) + "expect label level zoom62\n");
  wait(1000);
  EXPECT_EQ(blocks(), kBlocksStart);
}

}  // namespace
