// The token slide: selection, cancelling, a move along a link, the win and
// reset; and the first level's board solved by play.
#include "puzzles/token_slide.h"

#include <gtest/gtest.h>

#include "tests/puzzles/board_fixture.h"

namespace {

using puzzles::TokenSlide;
using puzzles::TokenSlideTables;

// Fifteen nodes, sixteen links; four of each kind trade places.
TokenSlideTables firstLevelBoard() {
  TokenSlideTables t;
  t.start = {0, 3, 3, 3, 1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 2, 2};
  t.goal = {0, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1};
  t.neighbours = {{},        {5},       {5, 8},     {8, 6},  {6},          {1, 2, 7}, {3, 4, 9}, {5, 10},
                  {2, 3, 13, 14}, {6, 11}, {7, 12, 13}, {9, 14, 15}, {10}, {10, 8}, {8, 11}, {11}};
  return t;
}

struct TokenSlideTest : ::testing::Test {
  puzzles_test::BoardFixture f{15, 3};
  TokenSlide game{firstLevelBoard()};
  void SetUp() override { game.deal(f.board, f.hooks()); }
  size_t glowing() {
    size_t g = 0;
    for (int n = 1; n <= 15; ++n) g += f.cell(n).filterCount();
    return g;
  }
};

TEST_F(TokenSlideTest, SelectionRules) {
  struct Case {
    const char* what;
    std::vector<int> clicks;
    int selected;
  };
  const Case cases[] = {
      {"a token selects", {5}, 5},
      {"the selected token again stays selected", {5, 5}, 5},
      {"an empty node that is not linked cancels", {5, 9}, 0},
      {"another token only cancels", {5, 6}, 0},
      {"a second click on it selects it", {5, 6, 6}, 6},
      {"an empty node with nothing selected does nothing", {1}, 0},
      {"after a cancel, an empty node does nothing", {5, 9, 1}, 0},
  };
  for (const Case& c : cases) {
    game.reset();
    for (int n : c.clicks) f.click(n);
    EXPECT_EQ(game.selected(), c.selected) << c.what;
    EXPECT_EQ(glowing(), c.selected ? 1u : 0u) << c.what;
    EXPECT_FALSE(f.locked) << c.what;
    EXPECT_TRUE(f.cell(c.selected ? c.selected : 1).raw()->filters.empty() ||
                f.cell(c.selected).raw()->filters[0].inner)
        << c.what;
  }
}

TEST_F(TokenSlideTest, AMoveAlongALinkTradesFramesAfterBothTweens) {
  f.click(5);
  f.click(1);
  EXPECT_TRUE(f.locked);
  EXPECT_TRUE(game.moving());
  f.p.frames().advance(250);
  EXPECT_EQ(f.cell(1).currentFrame(), 3) << "frames trade only at the end";
  f.settle();
  EXPECT_FALSE(f.locked);
  EXPECT_EQ(f.cell(1).currentFrame(), 1);
  EXPECT_EQ(f.cell(5).currentFrame(), 3);
  EXPECT_EQ(f.cell(1).x(), 50.0);
  EXPECT_EQ(f.cell(5).x(), 250.0);
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(glowing(), 0u);
}

TEST_F(TokenSlideTest, ResetCancelsASelectionAndRestoresTheStart) {
  f.click(5);
  f.click(1);
  f.settle();
  f.click(4);
  game.reset();
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(glowing(), 0u);
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(f.cell(n).currentFrame(), firstLevelBoard().start[n]) << n;
  f.click(1);  // empty, nothing selected
  EXPECT_EQ(game.selected(), 0);
}

// A shortest solution (28 moves), found once by TokenSlide::solve; recorded
// because the search takes seconds in a debug build.
const std::vector<std::pair<int, int>> kRecordedSolution = {
    {5, 2},   {6, 3},  {3, 8},  {7, 10},  {15, 11}, {11, 9},  {9, 6},  {6, 3},  {4, 6},  {6, 9},
    {9, 11},  {11, 15}, {14, 11}, {8, 14}, {11, 9},  {9, 6},  {6, 4},  {13, 8}, {10, 13}, {12, 10},
    {10, 7},  {7, 5},  {5, 1},  {2, 5},  {5, 7},   {7, 10}, {8, 2},  {10, 12}};

TEST_F(TokenSlideTest, TheStartIsSolvedByPlayInTwentyEightMoves) {
  ASSERT_EQ(kRecordedSolution.size(), 28u);
  for (auto [from, to] : kRecordedSolution) {
    EXPECT_EQ(f.wins, 0);
    ASSERT_EQ(f.cell(to).currentFrame(), 3) << from << " -> " << to << " needs an empty node";
    f.click(from);
    f.click(to);
    EXPECT_TRUE(game.moving()) << from << " -> " << to << " is a move";
    f.settle();
  }
  EXPECT_EQ(f.wins, 1);
  EXPECT_TRUE(game.solved());
  f.click(1);
  EXPECT_EQ(game.selected(), 0) << "a won board takes no clicks";
}

TEST(TokenSlideTables, BadTablesAreRefused) {
  TokenSlideTables t = firstLevelBoard();
  t.neighbours[1] = {5, 2};
  EXPECT_FALSE(t.problem().empty());
  t = firstLevelBoard();
  t.goal[1] = 1;
  EXPECT_FALSE(t.problem().empty());
  EXPECT_FALSE(TokenSlide::solve(t));
  puzzles_test::BoardFixture f(15, 3);
  TokenSlide game(t);
  game.deal(f.board, f.hooks());
  f.click(5);
  EXPECT_EQ(game.selected(), 0);
}

}  // namespace
