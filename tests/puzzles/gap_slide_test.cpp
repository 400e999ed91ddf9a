// The gap slide: the move rule, a move's tween and trade of frames, the win,
// reset, bad tables; and the first level's board solved by play.
#include "puzzles/gap_slide.h"

#include <gtest/gtest.h>

#include "tests/puzzles/board_fixture.h"

namespace {

using puzzles::GapSlide;
using puzzles::GapSlideTables;

// The ring of eight around a hub, as the first level deals it.
GapSlideTables ringBoard() {
  GapSlideTables t;
  t.start = {0, 2, 5, 6, 8, 1, 3, 4, 9, 7};
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  t.neighbours = {{}, {8, 2, 9}, {1, 3, 9}, {2, 4, 9}, {3, 5, 9}, {4, 6, 9},
                  {5, 7, 9}, {6, 8, 9}, {7, 1, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
  return t;
}

struct GapSlideTest : ::testing::Test {
  puzzles_test::BoardFixture f{9, 9};
  GapSlide game{ringBoard()};
  void SetUp() override { game.deal(f.board, f.hooks()); }
  std::vector<int> frames() {
    std::vector<int> v{0};
    for (int n = 1; n <= 9; ++n) v.push_back(f.cell(n).currentFrame());
    return v;
  }
};

TEST_F(GapSlideTest, OnlyCellsBesideTheGapMoveAtTheStart) {
  // Gap on ring cell 8: its ring neighbours 7 and 1 and the hub can move.
  for (int n = 1; n <= 9; ++n) {
    GapSlide fresh(ringBoard());
    fresh.deal(f.board, f.hooks());
    const bool moves = fresh.click(n);
    EXPECT_EQ(moves, n == 7 || n == 1 || n == 9) << "cell " << n;
    f.settle();
  }
}

TEST_F(GapSlideTest, AMoveGlowsLocksInputThenTradesFramesAtHome) {
  const double x9 = f.cell(9).x();
  f.click(9);  // the hub's piece 7 slides into the gap on cell 8
  EXPECT_TRUE(f.locked);
  EXPECT_EQ(f.cell(9).raw()->filters.size(), 1u);
  EXPECT_FALSE(f.cell(9).raw()->filters[0].inner);
  f.click(1);  // ignored while the move runs
  f.p.frames().advance(250);
  EXPECT_NE(f.cell(9).x(), x9) << "the piece slides";
  EXPECT_EQ(f.cell(8).currentFrame(), 9);
  f.settle();
  EXPECT_FALSE(f.locked);
  EXPECT_EQ(f.cell(9).x(), x9) << "cells return to their home places";
  EXPECT_EQ(frames(), (std::vector<int>{0, 2, 5, 6, 8, 1, 3, 4, 7, 9}));
  EXPECT_EQ(f.cell(9).filterCount() + f.cell(8).filterCount(), 0u);
  // With the gap on the hub every ring cell can move, but not the gap itself.
  EXPECT_FALSE(game.click(9));
  EXPECT_TRUE(game.click(3));
}

// The glow is the tables' own: a level may ask for an inner glow of another blur.
TEST(GapSlideGlow, TheSlidingPieceGlowsAsTheTablesSay) {
  for (auto [inner, blur] : {std::pair{false, 10.0}, std::pair{true, 6.0}}) {
    GapSlideTables t = ringBoard();
    t.innerGlow = inner;
    t.glowBlur = blur;
    puzzles_test::BoardFixture f(9, 9);
    GapSlide game(t);
    game.deal(f.board, f.hooks());
    ASSERT_TRUE(game.click(9));
    ASSERT_EQ(f.cell(9).filterCount(), 1u);
    const platform::GlowFilter g = f.cell(9).raw()->filters[0];
    EXPECT_EQ(g.inner, inner);
    EXPECT_EQ(g.blurX, blur);
    EXPECT_EQ(g.blurY, blur);
    EXPECT_EQ(g.color & 0xffffff, 0xffffffu);
    EXPECT_EQ(g.alpha, 1);
    f.settle();
    EXPECT_EQ(f.cell(9).filterCount(), 0u);
  }
}

TEST_F(GapSlideTest, ResetRestoresTheStartAndDealsOnlyOneHandler) {
  f.click(1);
  f.settle();
  game.reset();
  game.reset();
  EXPECT_EQ(frames(), ringBoard().start);
  f.click(7);  // one handler: one move, not two
  f.settle();
  EXPECT_EQ(f.cell(8).currentFrame(), 4);
  EXPECT_EQ(f.cell(7).currentFrame(), 9);
  EXPECT_EQ(f.wins, 0);
}

// A shortest solution (20 clicks), found once by GapSlide::solve; recorded
// because the search takes seconds in a debug build.
const std::vector<int> kRecordedSolution = {9, 4, 3, 2, 1, 9, 5, 6, 7, 8, 1, 9, 4, 5, 6, 9, 3, 4, 5, 9};

TEST_F(GapSlideTest, TheStartIsSolvedByPlayInTwentyMoves) {
  ASSERT_EQ(kRecordedSolution.size(), 20u);
  for (size_t i = 0; i < kRecordedSolution.size(); ++i) {
    EXPECT_EQ(f.wins, 0) << "won early at move " << i;
    EXPECT_TRUE(game.click(kRecordedSolution[i])) << "move " << i << " is legal";
    f.settle();
  }
  EXPECT_EQ(f.wins, 1);
  EXPECT_TRUE(game.solved());
  EXPECT_FALSE(f.locked);
  // Won boards take no more clicks.
  f.click(1);
  f.settle();
  EXPECT_EQ(frames(), ringBoard().goal);
  EXPECT_EQ(f.wins, 1);
}

TEST(GapSlideTables, BadTablesAreRefusedWithAReason) {
  struct Case {
    const char* what;
    void (*spoil)(GapSlideTables&);
  };
  const Case cases[] = {
      {"two gaps", [](GapSlideTables& t) { t.start[1] = 9; }},
      {"lengths", [](GapSlideTables& t) { t.goal.pop_back(); }},
      {"asymmetric", [](GapSlideTables& t) { t.neighbours[1] = {8, 2, 9, 5}; }},
      {"out of range", [](GapSlideTables& t) { t.neighbours[2] = {1, 3, 12}; }},
      {"other pieces", [](GapSlideTables& t) { t.goal[1] = 2; }},
  };
  for (const Case& c : cases) {
    GapSlideTables t = ringBoard();
    c.spoil(t);
    EXPECT_FALSE(t.problem().empty()) << c.what;
    EXPECT_FALSE(GapSlide::solve(t)) << c.what;
    puzzles_test::BoardFixture f(9, 9);
    GapSlide game(t);
    game.deal(f.board, f.hooks());
    EXPECT_FALSE(game.click(7)) << c.what;
    EXPECT_EQ(f.cell(1).currentFrame(), 1) << c.what << ": nothing dealt";
  }
  EXPECT_TRUE(ringBoard().problem().empty());
}

TEST(GapSlideTables, AnUnreachableGoalHasNoSolution) {
  // Two cells and the gap in a line: 1-2-3; pieces can never pass each other.
  GapSlideTables t;
  t.start = {0, 1, 2, 9};
  t.goal = {0, 2, 1, 9};
  t.neighbours = {{}, {2}, {1, 3}, {2}};
  EXPECT_FALSE(GapSlide::solve(t));
}


// Three cells in a line whose link 2-1 is listed by cell 1 only.
GapSlideTables oneWayLine() {
  GapSlideTables t;
  t.start = {0, 1, 9, 2};
  t.goal = {0, 9, 1, 2};
  t.neighbours = {{}, {2}, {3}, {2}};
  t.oneWayLinks = true;
  return t;
}

TEST(GapSlideOneWay, ALinkListedOnceIsRefusedUnlessTakenOneWay) {
  GapSlideTables t = oneWayLine();
  EXPECT_TRUE(t.problem().empty());
  t.oneWayLinks = false;
  EXPECT_FALSE(t.problem().empty());
  t = oneWayLine();
  t.neighbours[3] = {2, 4};
  EXPECT_FALSE(t.problem().empty()) << "a neighbour that is no cell";
}

TEST(GapSlideOneWay, APieceMovesOnlyByItsOwnCellsList) {
  puzzles_test::BoardFixture f(3, 9);
  GapSlideTables t = oneWayLine();
  t.goal = {0, 2, 1, 9};  // out of reach: the board is never won meanwhile
  GapSlide game(t);
  game.deal(f.board, f.hooks());
  EXPECT_TRUE(game.click(1)) << "cell 1 lists the gap on 2";
  f.settle();
  EXPECT_FALSE(game.click(2)) << "cell 2 does not list the gap on 1";
  EXPECT_FALSE(game.click(3));
  game.reset();
  EXPECT_TRUE(game.click(3));
  f.settle();
  EXPECT_TRUE(game.click(2)) << "cell 2 lists the gap on 3";
  f.settle();
  EXPECT_EQ(f.cell(1).currentFrame(), 1);
  EXPECT_EQ(f.cell(2).currentFrame(), 9);
  EXPECT_EQ(f.wins, 0);
}

TEST(GapSlideOneWay, TheSolverTakesTheLinksAsWritten) {
  auto clicks = GapSlide::solve(oneWayLine());
  ASSERT_TRUE(clicks);
  EXPECT_EQ(*clicks, std::vector<int>{1});
  // From the gap on cell 1 nothing ever moves again.
  GapSlideTables t = oneWayLine();
  t.start = {0, 9, 1, 2};
  t.goal = {0, 1, 9, 2};
  EXPECT_FALSE(GapSlide::solve(t));
}

}  // namespace

namespace {

// Every place of a slide says what ends there, the gap's too: numbered
// tiles their number, marked ones their token's mark, the gap's place an
// empty ring; left bare, that place reads as no goal.
TEST(GapSlideLook, EveryGoalPlaceSaysWhatEndsThereTheGapsToo) {
  GapSlideTables marked = ringBoard();
  marked.start = {0, 2, 1, 1, 2, 1, 2, 1, 3, 2};
  marked.goal = {0, 1, 2, 1, 2, 1, 2, 1, 2, 3};
  marked.gapFrame = 3;
  marked.marks = {"Sun", "Moon"};
  struct {
    const char* what;
    GapSlideTables t;
  } cases[] = {{"numbered", ringBoard()}, {"marked", marked}};
  for (const auto& c : cases) {
    ASSERT_EQ(c.t.problem(), "") << c.what;
    const puzzles::BoardLook l = c.t.look();
    ASSERT_EQ(l.goals.size(), 9u) << c.what;
    for (const puzzles::BoardGoal& g : l.goals) {
      const bool gap = g.frame == c.t.gapFrame;
      const bool markedByToken = !c.t.marks.empty() && !gap;
      if (gap) EXPECT_EQ(g.caption, puzzles::kEndsEmpty) << c.what << ": " << g.part;
      else if (markedByToken) EXPECT_EQ(g.caption, "") << c.what << ": " << g.part << " is marked by its token";
      else EXPECT_EQ(g.caption, std::to_string(g.frame)) << c.what << ": " << g.part;
    }
    // A caption that is not a token's shows on the open board, not in the hint alone.
    if (!c.t.marks.empty()) EXPECT_EQ(l.captionGoals, puzzles::CaptionGoal::Tag) << c.what;
  }
}

}  // namespace
