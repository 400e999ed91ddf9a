// Sliding blocks on a walled board: selection, slides stopped by the walls
// of their own side and by blocks, the win, the reset, and the two ways a
// slide must end (the window left, nothing in the way). The board is level
// 2's layout: six by five cells of 50 px, the exit right of row 3.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "puzzles/sliding_blocks.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::SlidingBlocks;
using D = SlidingBlocks::Direction;

struct Cells {
  int c, r, w, h;
};
// Level 2's start layout, blocks 1..11 (block 4 is the key).
const std::vector<Cells> kLayout{{2, 1, 2, 1}, {3, 3, 1, 2}, {1, 4, 2, 1}, {0, 2, 1, 1}, {1, 2, 1, 2}, {0, 1, 2, 1},
                                 {4, 3, 1, 2}, {3, 2, 2, 1}, {0, 3, 1, 2}, {2, 2, 1, 2}, {2, 0, 1, 1}};
const std::vector<std::pair<int, int>> kSolution{{1, D::Right}, {1, D::Up},    {6, D::Up},   {4, D::Up},
                                                 {4, D::Right}, {7, D::Right}, {4, D::Down}, {4, D::Right}};

class BlocksBoard : public ::testing::Test {
 protected:
  BlocksBoard() { build(kLayout, true); }

  void build(const std::vector<Cells>& layout, bool withRightWalls) {
    testing_support::LibraryBuilder b;
    b.clip("board", 1);
    auto rect = [&](const std::string& name, double x, double y, double w, double h) {
      const std::string cls = "r_" + name;
      b.box(cls, w, h);
      b.clip(cls, 1);
      b.place("board", name, cls, 1, 1, x + 20, y + 20);
    };
    rect("h1", -10, -10, 380, 10);
    rect("h3", -10, 250, 380, 10);
    rect("h4", -10, 0, 10, 250);
    if (withRightWalls) {
      rect("h2", 300, 0, 10, 100);
      rect("h5", 300, 150, 10, 100);
      rect("h6", 350, 90, 10, 70);
    }
    rect("f1", 300, 100, 50, 50);
    for (size_t k = 0; k < layout.size(); ++k) {
      const Cells& c = layout[k];
      rect("i" + std::to_string(k + 1), c.c * 50.0, c.r * 50.0, c.w * 50.0, c.h * 50.0);
    }
    for (int d = 1; d <= 4; ++d) rect("n" + std::to_string(d), 400, 44.0 * d, 40, 30);
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "puzz62";
    owner.removeFromParent();
    board.removeFromParent();
    board = p.display().root().addChild(o);
    // Stands for the window's showing: removing it ends the per-frame step.
    owner = p.display().root().addChild(platform::Container::create());
  }
  void deal(const puzzles::SlidingBlocksTables& t = tables()) {
    puzzles::SlidingHooks h;
    h.enterFrame = [this](std::function<void()> fn) { return p.clock().onEnterFrame(std::move(fn), owner); };
    h.inputOff = [this] { locked = true; };
    h.inputOn = [this] { locked = false; };
    h.won = [this] { ++wins; };
    game = std::make_unique<SlidingBlocks>(t);
    game->deal(board, std::move(h));
  }
  static puzzles::SlidingBlocksTables tables() {
    puzzles::SlidingBlocksTables t;
    t.glow.color = 3070711;
    return t;
  }
  void pressPart(const std::string& name) {
    platform::Part b = board.find(name);
    platform::Stage::dispatch(b, platform::EventType::Press, b.centreOnStage());
  }
  // Until the slide stops (bounded).
  void settle() {
    for (int i = 0; i < 400 && game->sliding(); ++i) p.frames().advance(42);
  }
  void slide(int block, int d) {
    pressPart("i" + std::to_string(block));
    pressPart("n" + std::to_string(d));
    settle();
  }
  platform::Point at(int block) { return {game->block(block).x(), game->block(block).y()}; }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board, owner;
  std::unique_ptr<SlidingBlocks> game;
  bool locked = false;
  int wins = 0;
};

TEST_F(BlocksBoard, StartLayoutIsSolvedByTheRecordedMoves) {
  deal();
  auto path = SlidingBlocks::solve(game->gridFromBoard(), 4, 5);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->size(), kSolution.size());
  for (auto [b, d] : kSolution) {
    ASSERT_EQ(wins, 0);
    slide(b, d);
    EXPECT_FALSE(locked);
  }
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(game->won());
  // From the win no block or button reacts.
  EXPECT_FALSE(board.find("i4").hasListener(platform::EventType::Press, "slideSelect"));
  EXPECT_FALSE(board.find("n2").hasListener(platform::EventType::Press, "slideNav"));
  EXPECT_FALSE(game->press(D::Left));
}

// By default the winning slide runs on to its wall; with winEndsSlide it
// stops on its first step over the exit. Either way: one win, input back.
TEST_F(BlocksBoard, TheWinningSlideEndsAtItsWallOrAtTheExit) {
  double runOn = 0;
  for (bool ends : {false, true}) {
    build(kLayout, true);
    wins = 0;
    puzzles::SlidingBlocksTables t = tables();
    t.keyBlock = 4;
    t.winEndsSlide = ends;
    deal(t);
    for (auto [b, d] : kSolution) slide(b, d);
    EXPECT_EQ(wins, 1) << ends;
    EXPECT_FALSE(game->sliding()) << ends;
    EXPECT_FALSE(locked) << ends;
    const platform::Rect key = game->block(4).bounds(), exit = board.find("f1").bounds();
    EXPECT_TRUE(key.intersects(exit)) << ends;
    if (!ends) {
      runOn = key.x;
    } else {
      EXPECT_LT(key.x, runOn) << "stopped short of the wall";
      EXPECT_LT(key.x + key.width - exit.x, 2 * 5.0) << "within a step of the exit's edge";
    }
  }
}

// The hint's solved arrangement, from the boxes the art gives, is where
// playing the solver's moves on the board leaves every block; a board whose
// winning slide stops at the exit pictures its key block on, over the
// whole exit (play stops it touching the exit, which reads as beside it,
// and half in, its word lies against the exit's edge); a board lacking a
// part has none.
TEST_F(BlocksBoard, TheSolvedPlacesAreWherePlayLeavesTheBlocks) {
  for (bool ends : {false, true}) {
    build(kLayout, true);
    wins = 0;
    puzzles::SlidingBlocksTables t = tables();
    t.winEndsSlide = ends;
    deal(t);
    std::map<std::string, platform::Rect> boxes;
    for (const char* name : {"h1", "h2", "h3", "h4", "h5", "h6", "f1"}) boxes[name] = board.find(name).bounds(board);
    for (int k = 1; k <= t.blocks; ++k) boxes["i" + std::to_string(k)] = game->block(k).bounds(board);
    const auto places = t.solvedPlaces(boxes);
    ASSERT_EQ(places.size(), boxes.size()) << ends;
    EXPECT_EQ(places.at("f1").x, boxes["f1"].x);
    const auto moves = SlidingBlocks::solve(game->gridFromBoard(), t.keyBlock, t.stepPx);
    ASSERT_TRUE(moves);
    for (auto [b, d] : *moves) slide(b, d);
    ASSERT_EQ(wins, 1) << ends;
    for (int k = 1; k <= t.blocks; ++k) {
      const platform::Point want = at(k), got = places.at("i" + std::to_string(k));
      if (ends && k == t.keyBlock) {
        const platform::Rect& exit = boxes["f1"];
        const platform::Rect& key = boxes["i" + std::to_string(k)];
        // The winning slide of this layout runs right, along y.
        EXPECT_EQ(got.y, want.y);
        EXPECT_NEAR(got.x + key.width, exit.x + exit.width, 5.0) << "over the whole exit";
        continue;
      }
      EXPECT_EQ(got.x, want.x) << ends << " block " << k;
      EXPECT_EQ(got.y, want.y) << ends << " block " << k;
    }
    boxes.erase("h6");
    EXPECT_TRUE(t.solvedPlaces(boxes).empty()) << ends;
  }
}

TEST_F(BlocksBoard, DirectionWithNothingSelectedMovesNothing) {
  deal();
  EXPECT_FALSE(game->press(D::Right));
  pressPart("n2");
  p.frames().advance(500);
  EXPECT_FALSE(locked);
  EXPECT_EQ(game->selected(), 0);
}

TEST_F(BlocksBoard, OneBlockGlowsAtATime) {
  deal();
  pressPart("i1");
  pressPart("i7");
  EXPECT_EQ(game->selected(), 7);
  EXPECT_EQ(game->block(7).filterCount(), 1u);
  EXPECT_EQ(game->block(1).filterCount(), 0u);
}

TEST_F(BlocksBoard, SlidesStopAtTheirOwnWallsAndAtBlocks) {
  struct Case {
    int block, dir;
    double x, y;  // where the block comes to rest (board space)
  };
  const Case cases[] = {
      {11, D::Left, 20, 20},    // along row 1 to h4
      {11, D::Up, 120, 20},     // touches h1: does not move
      {11, D::Right, 270, 20},  // to h2
      {3, D::Down, 70, 220},    // touches h3: does not move
      {7, D::Right, 270, 170},  // to h5
      {7, D::Up, 220, 170},     // touches block 8: does not move
      {8, D::Right, 270, 120},  // through the exit gap to h6
  };
  for (const Case& c : cases) {
    deal();
    slide(c.block, c.dir);
    EXPECT_FALSE(locked) << c.block << "/" << c.dir;
    EXPECT_DOUBLE_EQ(at(c.block).x, c.x) << c.block << "/" << c.dir;
    EXPECT_DOUBLE_EQ(at(c.block).y, c.y) << c.block << "/" << c.dir;
    game->reset();
  }
}

TEST_F(BlocksBoard, OnlyTheKeyBlockWinsAtTheExit) {
  // A block of the exit row slid out: it overlaps the exit but does not win.
  build({{2, 1, 2, 1}, {3, 3, 1, 2}, {1, 4, 2, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}, {4, 0, 1, 1}, {4, 3, 1, 2},
         {0, 4, 1, 1}, {5, 0, 1, 1}, {2, 3, 1, 1}, {3, 2, 1, 1}},
        true);
  deal();
  slide(11, D::Right);
  EXPECT_TRUE(game->block(11).hitTest(board.find("f1")));
  EXPECT_EQ(wins, 0);
  EXPECT_FALSE(locked);
}

TEST_F(BlocksBoard, SlideWithNothingInItsWayEndsAndGivesInputBack) {
  // The right walls are missing: the key block has nothing to stop it.
  build(kLayout, false);
  deal();
  slide(11, D::Right);
  EXPECT_FALSE(game->sliding());
  EXPECT_FALSE(locked);
  EXPECT_LT(game->block(11).x(), 1000) << "stopped near the board";
}

TEST_F(BlocksBoard, LeavingTheWindowEndsTheSlide) {
  deal();
  pressPart("i11");
  pressPart("n4");
  p.frames().advance(42);
  ASSERT_TRUE(game->sliding());
  const double x = game->block(11).x();
  owner.removeFromParent();  // the window is left
  p.frames().advance(1000);
  EXPECT_DOUBLE_EQ(game->block(11).x(), x) << "no step after the window is gone";
}

TEST_F(BlocksBoard, ResetPutsBlocksHomeAndClearsTheSelection) {
  deal();
  const auto home = at(11);
  slide(11, D::Left);
  ASSERT_NE(at(11).x, home.x);
  game->reset();
  EXPECT_DOUBLE_EQ(at(11).x, home.x);
  EXPECT_EQ(game->selected(), 0);
  EXPECT_FALSE(game->press(D::Right)) << "nothing selected after a reset";
  // One reaction per block after any number of deals.
  game->reset();
  pressPart("i2");
  EXPECT_EQ(game->selected(), 2);
}

}  // namespace
