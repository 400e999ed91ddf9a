// The free swap: selection, the swap's timeline and exchange of frames,
// deselection, reset and a new showing of the board, the win; and the third
// level's board solved by play. Then two rings of tiles that turn, whose
// reset drops the pick and keeps a win.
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

// A pick cancelled on the old board, its 100 ms still due when the new one
// shows: that step leaves the new board's first pick alone.
TEST_F(FreeSwapTest, ACancelStillDueLeavesTheNewShowingsPick) {
  f.click(7);
  f.click(7);
  auto other = f.lib->instantiate("board");
  platform::Part second = f.p.display().root().addChild(other);
  f.board.removeFromParent();
  game.setUp(second, second);
  platform::Part t = second.find("i9");
  platform::Stage::dispatch(t, platform::EventType::Click, t.centreOnStage());
  f.p.frames().advance(200);
  EXPECT_EQ(game.selected(), 9);
  EXPECT_FALSE(game.busy());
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

// Two rings of eight tiles, "i" and "n", each tile at rest turned by 45
// degrees more than the one before; pictures 8, 7, 6, 5, 3, 4, 2, 1 in
// both rings, and the goal 1..8 in both.
FreeSwapTables twoRings() {
  FreeSwapTables t;
  t.rings = {"i", "n"};
  t.start = {0, 8, 7, 6, 5, 3, 4, 2, 1, 8, 7, 6, 5, 3, 4, 2, 1};
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};
  t.move = FreeSwapTables::Move::Turn;
  t.moveMs = 200;
  t.restMs = 200;
  t.resetKeepsPick = false;
  return t;
}

struct RingSwapTest : ::testing::Test {
  RingSwapTest() {
    testing_support::LibraryBuilder b;
    b.box("tile", 40, 40);
    b.clip("tile", 8);
    b.clip("board", 1);
    for (const char* ring : {"i", "n"})
      for (int k = 1; k <= 8; ++k)
        b.place("board", ring + std::to_string(k), "tile", 1, 1, 50.0 * k, ring[0] == 'i' ? 100 : 200)
            .transform.rotation = 45.0 * (k - 1);
    lib = b.build();
    board = show();
  }
  platform::Part show() {
    auto o = lib->instantiate("board");
    o->name = "board";
    return p.display().root().addChild(o);
  }
  // The level stands in as the owner of the delays.
  void SetUp() override { game.setUp(board, p.display().root()); }
  void click(const std::string& name) {
    platform::Part t = board.find(name);
    platform::Stage::dispatch(t, platform::EventType::Click, t.centreOnStage());
  }
  void exchange(const std::string& a, const std::string& b) {
    click(a);
    click(b);
    p.frames().advance(600);
  }
  puzzles::FreeSwapHooks hooks() {
    puzzles::FreeSwapHooks h;
    h.lockInput = [this] { locked = true; };
    h.unlockInput = [this] { locked = false; };
    h.solved = [this] { ++wins; };
    h.solvedEarlier = [this] { ++earlier; };
    return h;
  }
  // Every exchange of a solution but the last made; the last one's two
  // tiles picked and left to run out to just before its win test.
  void allButTheWinTest() {
    const auto moves = FreeSwap::solve(twoRings());
    for (size_t i = 0; i + 1 < moves.size(); ++i) exchange(names(moves[i].first), names(moves[i].second));
    click(names(moves.back().first));
    click(names(moves.back().second));
    // Turned and paused: input comes back, the win test is 100 ms away.
    for (int i = 0; i < 60 && locked; ++i) p.frames().advance(10);
    ASSERT_FALSE(locked);
    ASSERT_TRUE(game.busy());
    ASSERT_EQ(wins, 0);
  }
  static std::string names(int k) { return twoRings().tileName(k); }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  bool locked = false;
  int wins = 0, earlier = 0;
  FreeSwap game{p.clock(), twoRings(), hooks()};
};

TEST_F(RingSwapTest, TilesAreNamedByRingAndSwapOnlyWithinIt) {
  EXPECT_EQ(names(1), "i1");
  EXPECT_EQ(names(8), "i8");
  EXPECT_EQ(names(9), "n1");
  EXPECT_EQ(names(16), "n8");
  std::vector<std::string> parts;
  for (const auto& b : twoRings().artParts()) parts.push_back(b.name + ":" + std::to_string(b.frames));
  EXPECT_EQ(parts.front(), "i1:8");
  EXPECT_EQ(parts.back(), "n8:8");
  EXPECT_EQ(parts.size(), 16u);
  // A tile of the other ring drops the pick at once: no lock, no wait, and
  // the tile is not picked.
  click("i1");
  click("n8");
  EXPECT_FALSE(locked);
  EXPECT_FALSE(game.busy());
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(board.find("i1").filterCount() + board.find("n8").filterCount(), 0u);
  EXPECT_EQ(board.find("i1").currentFrame(), 8);
  click("n8");
  EXPECT_EQ(game.selected(), 16) << "the next tap picks";
  exchange("n8", "n8");  // cancelled
  exchange("n1", "n8");
  EXPECT_EQ(board.find("n1").currentFrame(), 1);
  EXPECT_EQ(board.find("n8").currentFrame(), 8);
  EXPECT_EQ(board.find("i1").currentFrame(), 8) << "the other ring untouched";
}

TEST_F(RingSwapTest, AnExchangeTurnsTheTilesPausesThenTradesPicturesAtRest) {
  platform::Part a = board.find("i2"), b = board.find("i7");
  const double xa = a.x();
  click("i2");
  click("i7");
  EXPECT_TRUE(locked);
  p.frames().advance(100);
  EXPECT_GT(a.rotation(), 45.0) << "i2 turns towards i7's 270 degrees";
  EXPECT_LT(b.rotation(), 270.0);
  EXPECT_EQ(a.x(), xa) << "a turn, not a glide";
  p.frames().advance(150);
  EXPECT_EQ(a.rotation(), 270.0);
  EXPECT_EQ(b.rotation(), 45.0);
  EXPECT_EQ(a.currentFrame(), 7) << "pictures trade after the pause";
  EXPECT_TRUE(locked);
  p.frames().advance(200);  // 0.45 s
  EXPECT_FALSE(locked);
  EXPECT_EQ(a.rotation(), 45.0);
  EXPECT_EQ(b.rotation(), 270.0);
  EXPECT_EQ(a.currentFrame(), 2);
  EXPECT_EQ(b.currentFrame(), 7);
  EXPECT_EQ(a.filterCount() + b.filterCount(), 0u);
  EXPECT_TRUE(game.busy()) << "tiles take no tap for another 100 ms";
  click("i3");
  EXPECT_EQ(board.find("i3").filterCount(), 0u);
  p.frames().advance(100);
  click("i3");
  EXPECT_EQ(game.selected(), 3);
}

TEST_F(RingSwapTest, EachRingTakesFiveExchangesAndOneRingAloneWinsNothing) {
  const auto moves = FreeSwap::solve(twoRings());
  ASSERT_EQ(moves.size(), 10u);
  for (auto [x, y] : moves) EXPECT_EQ(twoRings().ringOf(x), twoRings().ringOf(y)) << x << " " << y;
  EXPECT_EQ(moves.front(), std::make_pair(1, 8));
  for (size_t i = 0; i < moves.size(); ++i) {
    if (i == 5) {
      for (int k = 1; k <= 8; ++k) EXPECT_EQ(board.find(std::string("i").append(std::to_string(k))).currentFrame(), k);
    }
    EXPECT_EQ(wins, 0) << "won early at exchange " << i;
    exchange(names(moves[i].first), names(moves[i].second));
  }
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(earlier, 0);
  EXPECT_TRUE(game.solved());
}

// Every deal starts from nothing: a reset drops the pick and its glow, and
// a step still due from before acts on nothing shown.
TEST_F(RingSwapTest, AResetDropsThePickAndTheStepsStillDue) {
  click("i4");
  game.setUp(board, p.display().root());
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(board.find("i4").filterCount(), 0u);
  // A reset in the 100 ms after an exchange: the pick made after it stays.
  click("i1");
  click("i8");
  for (int i = 0; i < 60 && locked; ++i) p.frames().advance(10);
  ASSERT_FALSE(locked);
  ASSERT_TRUE(game.busy());
  game.setUp(board, p.display().root());
  EXPECT_FALSE(game.busy());
  EXPECT_EQ(board.find("i1").currentFrame(), 8) << "the start again";
  click("i2");
  p.frames().advance(200);
  EXPECT_EQ(game.selected(), 2) << "the old step cleared nothing";
  EXPECT_GT(board.find("i2").filterCount(), 0u);
  EXPECT_EQ(wins + earlier, 0);
}

// Reset within the 100 ms after the winning exchange: the win stands, once,
// and the board is dealt again from the start, its tiles live again.
TEST_F(RingSwapTest, AResetJustAfterTheWinningExchangeKeepsTheWinAndDealsAgain) {
  allButTheWinTest();
  game.setUp(board, p.display().root());
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(board.find("i1").currentFrame(), 8) << "the start again";
  EXPECT_FALSE(game.solved());
  click("i1");
  EXPECT_EQ(game.selected(), 1) << "the new deal takes taps";
  p.frames().advance(500);
  EXPECT_EQ(wins, 1);
}

// A won board's tiles lose their click; their hand cursor goes with it
// unless the tables keep it.
TEST_F(RingSwapTest, AWonBoardsTilesLoseTheirClickAndTheCursorAsTheTablesSay) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    FreeSwapTables t = twoRings();
    t.wonTilesKeepHandCursor = keep;
    FreeSwap won{p.clock(), t, hooks()};
    won.setUp(board, p.display().root());
    for (auto [a, b] : FreeSwap::solve(t)) {
      won.tap(a);
      won.tap(b);
      for (int i = 0; i < 100 && won.busy(); ++i) p.frames().advance(10);
    }
    ASSERT_TRUE(won.solved());
    EXPECT_EQ(board.find("i1").raw()->buttonMode, keep);
    click("i1");
    EXPECT_EQ(won.selected(), 0) << "no click handler";
    game.setUp(board, p.display().root());
  }
}

// Shown again within the 100 ms: the old board's win is only reported, and
// the new board starts with no pick that the old step could clear.
TEST_F(RingSwapTest, AWinOnABoardGoneIsOnlyReported) {
  allButTheWinTest();
  board.removeFromParent();
  board = show();
  game.setUp(board, p.display().root());
  EXPECT_EQ(earlier, 1);
  EXPECT_EQ(wins, 0);
  EXPECT_FALSE(game.solved()) << "the new board is dealt";
  EXPECT_EQ(board.find("i1").currentFrame(), 8);
  click("n3");
  p.frames().advance(200);
  EXPECT_EQ(game.selected(), 11);
}

TEST_F(RingSwapTest, AWinLeftBeforeItsTestCountsWhenDue) {
  allButTheWinTest();
  board.removeFromParent();
  p.frames().advance(200);
  EXPECT_EQ(wins, 1) << "the step is the level's: it runs on the frames the exchange left";
  EXPECT_EQ(earlier, 0);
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

namespace {

// Pictures are named by the tiles they belong on, so the goal reads in order
// and a start that stands in order does not look solved.
TEST(FreeSwapLook, PicturesAreNamedByTheTilesThatWantThem) {
  const auto third = level3Board().pictureNumbers();
  ASSERT_EQ(third.size(), 19u);
  EXPECT_EQ(third[1], "1");
  EXPECT_EQ(third[6], "6") << "frame 6 belongs on two tiles; a tile reads one number";
  EXPECT_EQ(third[15], "") << "no tile wants frame 15";
  for (const auto& n : third) EXPECT_EQ(n.find(' '), std::string::npos) << "\"" << n << "\" is not one number";

  FreeSwapTables seventh;
  seventh.start = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  seventh.goal = {0, 6, 1, 7, 5, 2, 10, 3, 8, 4, 9, 11, 14, 12, 13};
  const auto names = seventh.pictureNumbers();
  std::vector<std::string> atStart, atGoal;
  for (int k = 1; k <= 14; ++k) {
    atStart.push_back(names[seventh.start[k]]);
    atGoal.push_back(names[seventh.goal[k]]);
  }
  EXPECT_EQ(atGoal, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                              "14"}));
  EXPECT_NE(atStart, atGoal);

  // Two rings that want the same pictures count their tiles from 1 each.
  EXPECT_EQ(twoRings().pictureNumbers()[3], "3");
}

TEST(FreeSwapLook, TheRuleSaysWhichTwoTilesSwap) {
  FreeSwapTables any = level3Board();
  EXPECT_NE(any.rule().find("Tap two tiles to swap"), std::string::npos);
  FreeSwapTables linked = any;
  linked.neighbours = {{}, {2}, {1}};
  EXPECT_NE(linked.rule().find("two linked tiles"), std::string::npos);
  EXPECT_NE(twoRings().rule().find("of one ring"), std::string::npos);
}

// Where one picture is wanted on two tiles the numbers do not count up, so
// the rule sends the player to the hint; rings that each count from 1 still
// read in order.
TEST(FreeSwapLook, TheRuleSaysInOrderOnlyWhereNoNumberRepeats) {
  struct Case {
    const char* what;
    FreeSwapTables tables;
    bool inOrder;
  };
  FreeSwapTables distinct;
  distinct.start = {0, 3, 1, 2};
  distinct.goal = {0, 1, 2, 3};
  const Case cases[] = {{"a picture on two tiles", level3Board(), false},
                        {"every picture once", distinct, true},
                        {"two rings of the same pictures", twoRings(), true}};
  for (const Case& c : cases) {
    const std::string rule = c.tables.rule();
    EXPECT_EQ(rule.find("in order") != std::string::npos, c.inOrder) << c.what << ": " << rule;
    EXPECT_NE(rule.find("hint shows"), std::string::npos) << c.what << ": " << rule;
  }
}

}  // namespace
