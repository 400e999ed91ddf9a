// The path connect: the lamp rule on the stage, lamps dark after a set-up,
// the win once every lamp is lit, the reset that drops a pick, and the
// solver on a measured board.
#include "puzzles/path_connect.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::PathConnect;
using puzzles::PathConnectTables;

// Four 40 px tiles in a row, 10 px apart; lamp 1's markers in the gap
// between tiles 1 and 2, lamp 2's between tiles 2 and 3. Pictures:
//   1: end A on the right        2: end B on the left
//   3: B left, A right            4: B left (the dead picture)
//   5: A and B both on the left
PathConnectTables rowTables() {
  PathConnectTables t;
  t.swap.start = {0, 1, 3, 4, 2};
  t.swap.neighbours = {{}, {2}, {1, 3}, {2, 4}, {3}};
  t.swap.moveMs = 200;
  t.swap.restMs = 200;
  t.swap.settleMs = 100;
  t.lamps = 2;
  t.deadPicture = 4;
  return t;
}

struct RowBoard {
  // The board sits scaled inside a moved holder: contacts are made on the stage.
  RowBoard() : game(p.clock(), rowTables(), hooks()) {
    testing_support::LibraryBuilder b;
    b.box("end", 6, 20);
    b.box("marker", 14, 6);
    b.box("lamp", 30, 20);
    b.clip("lamp", 2);
    b.box("tile", 40, 40);
    b.clip("tile", 5);
    const double right = 34, left = 0;
    for (auto [name, frame, x] : {std::tuple{"h1", 1, right}, std::tuple{"h2", 2, left}, std::tuple{"h2", 3, left},
                                  std::tuple{"h1", 3, right}, std::tuple{"h2", 4, left}, std::tuple{"h1", 5, left},
                                  std::tuple{"h2", 5, left}})
      b.place("tile", name, "end", frame, frame, x, 10);
    b.clip("board", 1);
    for (int k = 1; k <= 4; ++k) b.place("board", std::string("i").append(std::to_string(k)), "tile", 1, 1, 50.0 * (k - 1), 0);
    b.place("board", "h1", "marker", 1, 1, 38, 12);
    b.place("board", "h2", "marker", 1, 1, 38, 22);
    b.place("board", "h3", "marker", 1, 1, 88, 12);
    b.place("board", "h4", "marker", 1, 1, 88, 22);
    b.place("board", "n1", "lamp", 1, 1, 0, 60);
    b.place("board", "n2", "lamp", 1, 1, 50, 60);
    b.clip("holder", 1);
    b.place("holder", "board", "board", 1, 1, 30, 20).transform.scaleX = 1.5;
    lib = b.build();
    platform::Part holder = p.display().root().addChild(lib->instantiate("holder"));
    holder.setPosition(100, 50);
    board = holder.find("board");
    board.setScaleY(1.5);
    game.setUp(board, board);
  }
  puzzles::FreeSwapHooks hooks() {
    puzzles::FreeSwapHooks h;
    h.lockInput = [this] { locked = true; };
    h.unlockInput = [this] { locked = false; };
    h.solved = [this] { ++wins; };
    return h;
  }
  void click(int k) {
    platform::Part c = board.find(std::string("i").append(std::to_string(k)));
    platform::Stage::dispatch(c, platform::EventType::Click, c.centreOnStage());
  }
  void exchange(int a, int b) {
    click(a);
    click(b);
    p.frames().advance(550);
  }
  std::vector<int> lamps() {
    return {board.find("n1").currentFrame(), board.find("n2").currentFrame()};
  }
  std::vector<int> frames() {
    std::vector<int> f{0};
    for (int k = 1; k <= 4; ++k) f.push_back(board.find(std::string("i").append(std::to_string(k))).currentFrame());
    return f;
  }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  PathConnect game;
  bool locked = false;
  int wins = 0;
};

struct PathConnectTest : ::testing::Test, RowBoard {};

TEST_F(PathConnectTest, ALampCountsOneEndOfEachKindAtBothItsMarks) {
  const auto contacts = PathConnect::measure(board, rowTables());
  struct Case {
    const char* name;
    std::vector<int> frames;
    bool lamp1, lamp2;
  };
  const Case cases[] = {
      {"both joined", {0, 1, 3, 2, 4}, true, true},
      {"the start: lamp 1 joined", {0, 1, 3, 4, 2}, true, false},
      {"the dead picture never counts, whatever its ends touch", {0, 1, 4, 2, 3}, false, false},
      {"two A ends at lamp 1's marks keep it dark", {0, 1, 5, 2, 3}, false, false},
      {"one end of a kind only", {0, 2, 3, 1, 4}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lit = PathConnect::lampsLit(rowTables(), contacts, c.frames);
    EXPECT_EQ(lit[1], c.lamp1);
    EXPECT_EQ(lit[2], c.lamp2);
  }
  EXPECT_EQ(frames(), rowTables().swap.start) << "measuring puts every tile back";
}

TEST_F(PathConnectTest, LampsAreDarkAfterASetUpUntilTheFirstExchange) {
  EXPECT_EQ(lamps(), (std::vector<int>{1, 1})) << "the start joins lamp 1, yet it is dark";
  exchange(1, 2);
  EXPECT_EQ(frames(), (std::vector<int>{0, 3, 1, 4, 2}));
  EXPECT_EQ(lamps(), (std::vector<int>{1, 1}));
  exchange(1, 2);
  EXPECT_EQ(lamps(), (std::vector<int>{2, 1}));
  EXPECT_TRUE(game.lit(1));
  game.setUp(board, board);
  EXPECT_EQ(lamps(), (std::vector<int>{1, 1})) << "the reset darkens them again";
  EXPECT_FALSE(game.lit(1));
}

TEST_F(PathConnectTest, TheExchangeThatLightsEveryLampWinsAfterItSettles) {
  click(3);
  click(4);
  p.frames().advance(350);
  EXPECT_TRUE(locked) << "sliding, then pausing";
  EXPECT_EQ(lamps(), (std::vector<int>{1, 1}));
  p.frames().advance(100);  // 0.45 s: exchanged, lamps tested, input back
  EXPECT_FALSE(locked);
  EXPECT_EQ(lamps(), (std::vector<int>{2, 2}));
  EXPECT_EQ(wins, 0) << "the win test waits 100 ms";
  p.frames().advance(120);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(game.solved());
  click(1);
  EXPECT_EQ(game.swap().selected(), 0) << "a won board takes no taps";
}

// The reset drops a picked tile, its glow with it: the next tap is a first pick.
TEST_F(PathConnectTest, TheResetDropsAPick) {
  click(2);
  ASSERT_EQ(game.swap().selected(), 2);
  game.setUp(board, board);
  EXPECT_EQ(game.swap().selected(), 0);
  EXPECT_EQ(board.find("i2").filterCount(), 0u);
  click(3);
  EXPECT_EQ(game.swap().selected(), 3);
  EXPECT_FALSE(locked) << "no exchange with the dropped pick";
}

TEST_F(PathConnectTest, AWinningExchangeStillCountsWhenTheBoardGoesWhileItSettles) {
  click(3);
  click(4);
  p.frames().advance(450);
  ASSERT_EQ(wins, 0);
  platform::Part other = p.display().root().addChild(lib->instantiate("board"));
  board.parent().removeFromParent();
  game.setUp(other, other);
  EXPECT_EQ(wins, 1);
}

TEST_F(PathConnectTest, TheSolverFindsTheFewestExchanges) {
  const auto contacts = PathConnect::measure(board, rowTables());
  auto way = PathConnect::solve(rowTables(), contacts);
  ASSERT_TRUE(way);
  EXPECT_EQ(*way, (std::vector<std::pair<int, int>>{{3, 4}}));
  // From the far end of the row: picture 2 must cross to tile 3.
  PathConnectTables far = rowTables();
  far.swap.start = {0, 2, 1, 4, 3};
  way = PathConnect::solve(far, contacts);
  ASSERT_TRUE(way);
  std::vector<int> f = far.swap.start;
  for (auto [a, b] : *way) std::swap(f[a], f[b]);
  const auto lit = PathConnect::lampsLit(far, contacts, f);
  EXPECT_TRUE(lit[1] && lit[2]);
  EXPECT_EQ(way->size(), 3u);
  // Tile 1 cut off: picture 1 can never reach it.
  far.swap.neighbours = {{}, {}, {3}, {2, 4}, {3}};
  EXPECT_FALSE(PathConnect::solve(far, contacts));
}

}  // namespace
