// The free swap: selection, the swap's timeline and exchange of frames,
// deselection, reset and a new showing of the board, the win; and the third
// level's board solved by play.
#include "puzzles/free_swap.h"

#include <gtest/gtest.h>

#include "tests/puzzles/board_fixture.h"

namespace {

using puzzles::FreeSwap;
using puzzles::FreeSwapTables;

// The third level's board: frame 6 twice, frame 15 nowhere.
FreeSwapTables level3Board() {
  FreeSwapTables t;
  t.start = {0, 14, 7, 1, 6, 8, 2, 18, 16, 9, 3, 17, 10, 4, 11, 5, 12, 6, 13};
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 6, 16, 17, 18};
  return t;
}

// A board of tiles dealt with the tables, and hooks that count.
struct DealtBoard {
  DealtBoard(int tiles, int frames, FreeSwapTables t) : f{tiles, frames}, game{f.p.clock(), std::move(t), hooks()} {
    game.setUp(f.board, f.board);
  }
  puzzles::FreeSwapHooks hooks() {
    puzzles::FreeSwapHooks h;
    h.lockInput = [this] { f.locked = true; };
    h.unlockInput = [this] { f.locked = false; };
    h.solved = [this] { ++f.wins; };
    return h;
  }
  std::vector<int> frames() {
    std::vector<int> v{0};
    for (int n = 1; n <= game.tileCount(); ++n) v.push_back(f.cell(n).currentFrame());
    return v;
  }
  puzzles_test::BoardFixture f;
  FreeSwap game;
};

struct FreeSwapTest : ::testing::Test, DealtBoard {
  FreeSwapTest() : DealtBoard(18, 18, level3Board()) {}
  void swapTiles(int a, int b) {
    f.click(a);
    f.click(b);
    f.p.frames().advance(1200);
  }
};

TEST_F(FreeSwapTest, SetUpDealsTheStartFrames) {
  EXPECT_EQ(frames(), level3Board().start);
  EXPECT_FALSE(game.matchesGoal());
}

TEST_F(FreeSwapTest, ASwapGlidesRestsThenExchangesFramesAtHome) {
  const double x1 = f.cell(1).x(), x18 = f.cell(18).x();
  f.click(1);
  EXPECT_EQ(game.selected(), 1);
  EXPECT_EQ(f.cell(1).filterCount(), 1u);
  EXPECT_FALSE(f.locked) << "one tile alone locks nothing";
  f.click(18);
  EXPECT_TRUE(f.locked);
  f.p.frames().advance(250);
  EXPECT_NE(f.cell(1).x(), x1) << "the tiles glide across";
  EXPECT_EQ(f.cell(1).currentFrame(), 14);
  f.p.frames().advance(600);
  EXPECT_TRUE(f.locked) << "still resting";
  f.p.frames().advance(200);  // 1.05 s: the exchange
  EXPECT_FALSE(f.locked);
  EXPECT_TRUE(game.busy()) << "tiles wait another 100 ms";
  EXPECT_EQ(f.cell(1).x(), x1);
  EXPECT_EQ(f.cell(18).x(), x18);
  EXPECT_EQ(f.cell(1).currentFrame(), 13);
  EXPECT_EQ(f.cell(18).currentFrame(), 14);
  EXPECT_EQ(f.cell(1).filterCount() + f.cell(18).filterCount(), 0u);
  f.click(5);  // ignored while busy
  EXPECT_EQ(game.selected(), 1);
  f.p.frames().advance(150);
  EXPECT_FALSE(game.busy());
  f.click(5);
  EXPECT_EQ(game.selected(), 5);
}

TEST_F(FreeSwapTest, TheSameTileTwiceDeselects) {
  f.click(3);
  f.click(3);
  EXPECT_TRUE(f.locked);
  EXPECT_EQ(f.cell(3).filterCount(), 0u);
  f.p.frames().advance(150);
  EXPECT_FALSE(f.locked);
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(frames(), level3Board().start);
  f.click(4);
  EXPECT_EQ(game.selected(), 4) << "tiles react again";
}

TEST_F(FreeSwapTest, TwoTilesOfOnePictureSwapWithNoChange) {
  swapTiles(4, 17);
  EXPECT_EQ(frames(), level3Board().start);
  EXPECT_FALSE(game.busy());
}

TEST_F(FreeSwapTest, ResetKeepsTheSelectionOnTheSameBoard) {
  swapTiles(1, 3);
  f.click(2);
  game.setUp(f.board, f.board);
  EXPECT_EQ(frames(), level3Board().start);
  EXPECT_EQ(f.cell(2).filterCount(), 1u) << "the selected tile stays highlighted";
  f.click(6);
  f.p.frames().advance(1200);
  EXPECT_EQ(game.selected(), 0) << "the next tap swapped with the kept selection";
  EXPECT_EQ(f.cell(2).currentFrame(), 2);
  EXPECT_EQ(f.cell(6).currentFrame(), 7);
}

// A board whose tables say so drops the pick on the reset, its glow with it.
TEST(FreeSwapReset, MayDropThePick) {
  FreeSwapTables t = level3Board();
  t.resetKeepsPick = false;
  DealtBoard d(18, 18, t);
  d.f.click(2);
  d.game.setUp(d.f.board, d.f.board);
  EXPECT_EQ(d.game.selected(), 0);
  EXPECT_EQ(d.f.cell(2).filterCount(), 0u);
  d.f.click(6);
  EXPECT_EQ(d.game.selected(), 6) << "the next tap is a first pick";
  EXPECT_FALSE(d.f.locked);
}

// Reset in the 100 ms after a swap, while the tiles wait: the old settle
// would drop the pick made after it.
TEST(FreeSwapReset, DroppingThePickWhileASwapSettlesLeavesTheNextPickAlone) {
  FreeSwapTables t = level3Board();
  t.resetKeepsPick = false;
  DealtBoard d(18, 18, t);
  auto& f = d.f;
  auto& game = d.game;
  f.click(1);
  f.click(3);
  f.p.frames().advance(1050);
  ASSERT_TRUE(game.busy());
  ASSERT_FALSE(f.locked);
  game.setUp(f.board, f.board);
  EXPECT_FALSE(game.busy());
  EXPECT_EQ(d.frames(), level3Board().start);
  f.click(4);
  f.p.frames().advance(200);
  EXPECT_EQ(game.selected(), 4);
}

TEST_F(FreeSwapTest, ANewShowingDropsAStaleSelection) {
  f.click(7);
  auto other = f.lib->instantiate("board");
  platform::Part second = f.p.display().root().addChild(other);
  f.board.removeFromParent();
  game.setUp(second, second);
  EXPECT_EQ(game.selected(), 0);
  platform::Part t = second.find("i9");
  platform::Stage::dispatch(t, platform::EventType::Click, t.centreOnStage());
  EXPECT_EQ(game.selected(), 9) << "the first tap on the new board selects, it swaps nothing";
  EXPECT_FALSE(f.locked);
  EXPECT_EQ(second.find("i7").currentFrame(), 18);
}

TEST_F(FreeSwapTest, SolvedByPlayInFifteenSwaps) {
  const auto moves = FreeSwap::solve(level3Board());
  ASSERT_EQ(moves.size(), 15u);
  for (size_t i = 0; i < moves.size(); ++i) {
    EXPECT_EQ(f.wins, 0) << "won early at swap " << i;
    swapTiles(moves[i].first, moves[i].second);
  }
  EXPECT_EQ(f.wins, 1);
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(frames(), level3Board().goal);
  EXPECT_EQ(f.cell(15).currentFrame(), 6);
  f.click(1);
  EXPECT_EQ(game.selected(), 0) << "a solved board takes no taps";
}

TEST_F(FreeSwapTest, AWinningSwapStillCountsWhenTheBoardGoesWhileItSettles) {
  const auto moves = FreeSwap::solve(level3Board());
  for (size_t i = 0; i + 1 < moves.size(); ++i) swapTiles(moves[i].first, moves[i].second);
  f.click(moves.back().first);
  f.click(moves.back().second);
  f.p.frames().advance(1050);  // exchanged, not yet settled
  EXPECT_EQ(f.wins, 0);
  auto other = f.lib->instantiate("board");
  platform::Part second = f.p.display().root().addChild(other);
  f.board.removeFromParent();
  game.setUp(second, second);
  EXPECT_EQ(f.wins, 1);
}


// The adjacent swap of the eighth level: a chain 7-8-9-10-11 with tiles
// hanging off it; a second tap must be in the first tile's list.
FreeSwapTables chainBoard() {
  FreeSwapTables t;
  t.start = {0, 2, 1, 2, 4, 1, 2, 5, 1, 3, 4, 5, 3, 5, 3, 5, 4, 5};
  t.goal = {0, 4, 4, 4, 3, 3, 3, 5, 5, 5, 5, 5, 1, 1, 1, 2, 2, 2};
  t.neighbours = {{},           {8},          {7, 9},       {8},     {10},      {9, 11},
                  {10},         {2, 13, 8},   {1, 12, 3, 14, 7, 9}, {2, 13, 5, 16, 8, 10},
                  {4, 15, 6, 17, 9, 11},      {5, 16, 10},  {8},     {7, 9},    {8},
                  {10},         {11, 9},      {10}};
  t.restMs = 200;
  return t;
}

struct AdjacentSwapTest : ::testing::Test, DealtBoard {
  AdjacentSwapTest() : DealtBoard(17, 5, chainBoard()) {}
};

TEST_F(AdjacentSwapTest, AListedPairSwapsEitherWayInSevenTenthsOfASecond) {
  for (auto [a, b] : {std::pair{8, 12}, std::pair{12, 8}}) {
    SCOPED_TRACE(std::to_string(a) + " then " + std::to_string(b));
    const int fa = f.cell(a).currentFrame(), fb = f.cell(b).currentFrame();
    f.click(a);
    f.click(b);
    EXPECT_TRUE(f.locked);
    f.p.frames().advance(650);
    EXPECT_TRUE(f.locked) << "sliding, then pausing";
    EXPECT_EQ(f.cell(a).currentFrame(), fa);
    f.p.frames().advance(100);  // 0.75 s: exchanged, input back
    EXPECT_FALSE(f.locked);
    EXPECT_EQ(f.cell(a).currentFrame(), fb);
    EXPECT_EQ(f.cell(b).currentFrame(), fa);
    f.click(1);
    EXPECT_EQ(game.selected(), a) << "tiles wait another 100 ms";
    f.p.frames().advance(150);
    EXPECT_EQ(game.selected(), 0);
  }
}

TEST_F(AdjacentSwapTest, AnUnlistedSecondTileOrTheFirstAgainDropsThePick) {
  for (auto [a, b] : {std::pair{1, 2}, std::pair{8, 8}, std::pair{7, 9}, std::pair{4, 17}}) {
    SCOPED_TRACE(std::to_string(a) + " then " + std::to_string(b));
    f.click(a);
    f.click(b);
    EXPECT_TRUE(f.locked) << "input off for the drop";
    EXPECT_EQ(f.cell(a).filterCount() + f.cell(b).filterCount(), 0u) << "both glows off at once";
    f.p.frames().advance(150);
    EXPECT_FALSE(f.locked);
    EXPECT_EQ(game.selected(), 0);
    EXPECT_EQ(frames(), chainBoard().start) << "nothing moved";
    // The second tile does not stay picked: the next tap is a new first one.
    f.click(b);
    EXPECT_EQ(game.selected(), b);
    f.click(b);
    f.p.frames().advance(100);
  }
}

TEST_F(AdjacentSwapTest, SolvedByPlayWithListedSwapsOnly) {
  const auto moves = FreeSwap::solve(chainBoard());
  ASSERT_FALSE(moves.empty());
  for (size_t i = 0; i < moves.size(); ++i) {
    ASSERT_TRUE(game.swaps(moves[i].first, moves[i].second)) << "swap " << i;
    EXPECT_EQ(f.wins, 0) << "won early at swap " << i;
    f.click(moves[i].first);
    f.click(moves[i].second);
    f.p.frames().advance(900);
  }
  EXPECT_EQ(f.wins, 1);
  EXPECT_EQ(frames(), chainBoard().goal);
}

// A reset that drops the pick: a first tile waiting for its second, or a
// swap settling in its last 100 ms, is forgotten, glow and all.
TEST(AdjacentSwapReset, DropsThePickWhenTheTablesSaySo) {
  FreeSwapTables t = chainBoard();
  t.resetKeepsPick = false;
  struct Case {
    const char* name;
    std::vector<int> taps;
    std::int64_t waitMs;
  };
  const Case cases[] = {
      {"a first pick waiting", {8}, 0},
      {"a swap settling", {8, 12}, 750},
      {"a refused pick settling", {1, 2}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealtBoard d(17, 5, t);
    for (int k : c.taps) d.f.click(k);
    d.f.p.frames().advance(c.waitMs);
    d.game.setUp(d.f.board, d.f.board);
    EXPECT_EQ(d.game.selected(), 0);
    EXPECT_FALSE(d.game.busy());
    EXPECT_FALSE(d.f.locked);
    for (int k = 1; k <= 17; ++k) EXPECT_EQ(d.f.cell(k).filterCount(), 0u) << "tile " << k;
    EXPECT_EQ(d.frames(), t.start);
    // The next tap is a first pick, and the one after it swaps with it.
    d.f.click(9);
    EXPECT_EQ(d.game.selected(), 9);
    d.f.click(8);
    d.f.p.frames().advance(1200);
    EXPECT_EQ(d.f.cell(9).currentFrame(), t.start[8]);
    EXPECT_EQ(d.f.cell(8).currentFrame(), t.start[9]);
  }
}

TEST(AdjacentSwapSolve, NoWayAcrossABoardInPieces) {
  // Tiles 1-2 and 3-4 are two separate pairs; the pictures must change pairs.
  FreeSwapTables t;
  t.start = {0, 1, 2, 3, 4};
  t.goal = {0, 3, 2, 1, 4};
  t.neighbours = {{}, {2}, {1}, {4}, {3}};
  EXPECT_TRUE(FreeSwap::solve(t).empty());
  t.goal = {0, 2, 1, 4, 3};
  EXPECT_EQ(FreeSwap::solve(t).size(), 2u);
}

}  // namespace

namespace {

TEST(AdjacentSwapFewest, AReversedChainTakesOneSwapPerPairOutOfOrder) {
  FreeSwapTables t;
  t.start = {0, 4, 3, 2, 1};
  t.goal = {0, 1, 2, 3, 4};
  t.neighbours = {{}, {2}, {1, 3}, {2, 4}, {3}};
  const auto swaps = FreeSwap::fewest(t);
  EXPECT_EQ(swaps.size(), 6u);
  std::vector<int> f = t.start;
  for (auto [a, b] : swaps) {
    EXPECT_EQ(std::abs(a - b), 1) << "only linked tiles";
    std::swap(f[a], f[b]);
  }
  EXPECT_EQ(f, t.goal);
  t.neighbours = {{}, {2}, {1}, {4}, {3}};
  EXPECT_TRUE(FreeSwap::fewest(t).empty()) << "no way across two pairs";
}

}  // namespace
