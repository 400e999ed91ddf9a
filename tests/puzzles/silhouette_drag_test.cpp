// The silhouette drag: drops on the dragged piece's own drop area and
// elsewhere, a release away from the board, the win, reset and a new deal.
#include "puzzles/silhouette_drag.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/art_fixture.h"

namespace {

using platform::Part;
using platform::Point;
using puzzles::SilhouetteDrag;
using puzzles::SilhouetteDragTables;

// Three 40 px pieces in a row at y 20; three 60 px outlines at y 200, each
// with a 20 px drop area in its middle: outline k spans x 20+80(k-1) to
// 80+80(k-1), its drop area x 40+80(k-1) to 60+80(k-1), y 220 to 240.
struct DragFixture : ::testing::Test {
  DragFixture() {
    testing_support::LibraryBuilder b;
    b.box("piece", 40, 40);
    b.box("area", 20, 20);
    b.box("outlineBox", 60, 60);
    b.clip("outline", 1);
    b.place("outline", "shape", "outlineBox", 1, 1);
    b.place("outline", "hit", "area", 1, 1, 20, 20);
    b.clip("board", 1);
    for (int k = 1; k <= 3; ++k) {
      b.place("board", "i" + std::to_string(k), "piece", 1, 1, 20 + 60.0 * (k - 1), 20);
      b.place("board", "h" + std::to_string(k), "outline", 1, 1, 20 + 80.0 * (k - 1), 200);
    }
    lib = b.build();
    board = showBoard();
  }
  Part showBoard() {
    auto o = lib->instantiate("board");
    o->name = "board";
    return p.display().root().addChild(o);
  }
  static SilhouetteDragTables tables() {
    SilhouetteDragTables t;
    t.pieces = 3;
    return t;
  }
  puzzles::BoardHooks hooks() {
    puzzles::BoardHooks h;
    h.won = [this] { ++wins; };
    return h;
  }
  void deal(SilhouetteDrag& g) { g.deal(board, p.display(), hooks()); }
  // Pressed at its centre, moved so that its centre comes to `to`, released there.
  void drag(int k, Point to) {
    Part piece = board.find(std::string("i").append(std::to_string(k)));
    p.display().post(platform::Stage::PointerKind::Down, piece.centreOnStage());
    p.frames().step();
    p.display().post(platform::Stage::PointerKind::Move, to);
    p.display().post(platform::Stage::PointerKind::Up, to);
    p.frames().step();
  }
  static Point areaCentre(int k) { return {50 + 80.0 * (k - 1), 230}; }
  Part piece(int k) { return board.find(std::string("i").append(std::to_string(k))); }
  Part outline(int k) { return board.find(std::string("h").append(std::to_string(k))); }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  Part board;
  int wins = 0;
};

TEST_F(DragFixture, APieceIsPlacedOnlyOnItsOwnDropArea) {
  SilhouetteDragTables wholeOutline = tables();
  wholeOutline.dropArea = "";
  wholeOutline.faintAlpha = 0.1;
  struct Case {
    const char* what;
    SilhouetteDragTables t;
    Point to;
    bool placed;
  };
  const Case cases[] = {
      {"on its drop area", tables(), areaCentre(1), true},
      // The piece's box (40 px) reaches 5 px into the drop area's corner.
      {"a corner over the drop area's corner", tables(), {25, 205}, true},
      {"over its outline, clear of the drop area", tables(), {70, 190}, false},
      {"on another piece's drop area", tables(), areaCentre(2), false},
      {"on nothing", tables(), {400, 120}, false},
      {"over its outline, the outline being the drop area", wholeOutline, {70, 190}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SilhouetteDrag game(c.t);
    board.removeFromParent();
    board = showBoard();
    deal(game);
    for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(outline(k).alpha(), c.t.faintAlpha) << k;
    drag(1, c.to);
    EXPECT_EQ(game.held(), 0);
    EXPECT_EQ(game.placed(1), c.placed);
    EXPECT_EQ(piece(1).visible(), !c.placed);
    EXPECT_DOUBLE_EQ(outline(1).alpha(), c.placed ? 1 : c.t.faintAlpha);
    EXPECT_DOUBLE_EQ(outline(2).alpha(), c.t.faintAlpha);
    if (!c.placed) {
      EXPECT_DOUBLE_EQ(piece(1).x(), 20);
      EXPECT_DOUBLE_EQ(piece(1).y(), 20);
    }
  }
}

// A piece whose home lies on its own drop area is placed only when it is
// itself dragged and released: a release of another piece leaves it be.
TEST_F(DragFixture, OnlyTheDraggedPieceIsTested) {
  piece(2).setPosition(90, 190);  // its box over drop area 2's corner
  SilhouetteDrag game(tables());
  deal(game);
  drag(1, {400, 120});
  EXPECT_FALSE(game.placed(2));
  EXPECT_TRUE(piece(2).visible());
  EXPECT_DOUBLE_EQ(piece(1).x(), 20) << "the dragged piece goes home";
  // Pressed and released where the outline drawn above it leaves it bare.
  p.display().post(platform::Stage::PointerKind::Down, {95, 195});
  p.display().post(platform::Stage::PointerKind::Up, {95, 195});
  p.frames().step();
  EXPECT_TRUE(game.placed(2));
}

// The release ends the drag wherever it lands, off the board too; a pointer
// moving after it takes the piece nowhere.
TEST_F(DragFixture, AReleaseAwayFromTheBoardEndsTheDrag) {
  SilhouetteDrag game(tables());
  deal(game);
  p.display().post(platform::Stage::PointerKind::Down, piece(3).centreOnStage());
  p.frames().step();
  EXPECT_EQ(game.held(), 3);
  p.display().post(platform::Stage::PointerKind::Move, {700, 460});
  p.frames().step();
  EXPECT_GT(piece(3).x(), 500) << "it follows the pointer, with no bounds";
  p.display().post(platform::Stage::PointerKind::Up, {790, 470});
  p.frames().step();
  EXPECT_EQ(game.held(), 0);
  EXPECT_DOUBLE_EQ(piece(3).x(), 140);
  p.display().post(platform::Stage::PointerKind::Move, {300, 300});
  p.frames().step();
  EXPECT_DOUBLE_EQ(piece(3).x(), 140);
  EXPECT_FALSE(p.display().dragging());
}

TEST_F(DragFixture, AllPlacedInAnyOrderWinsOnceAndAResetStartsAgain) {
  SilhouetteDrag game(tables());
  deal(game);
  for (int k : {3, 1, 2}) {
    EXPECT_EQ(wins, 0);
    drag(k, areaCentre(k));
    ASSERT_TRUE(game.placed(k)) << k;
    // A placed piece is hidden and takes no press.
    drag(k, {400, 120});
    EXPECT_EQ(game.held(), 0);
  }
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(wins, 1);
  drag(1, areaCentre(1));
  EXPECT_EQ(wins, 1) << "a won board takes no press";
  game.reset();
  EXPECT_FALSE(game.solved());
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(piece(k).visible()) << k;
    EXPECT_DOUBLE_EQ(piece(k).x(), 20 + 60.0 * (k - 1)) << "home again: " << k;
    EXPECT_DOUBLE_EQ(outline(k).alpha(), 0) << k;
  }
  drag(2, areaCentre(2));
  EXPECT_TRUE(game.placed(2)) << "live again";
}

TEST_F(DragFixture, ANewShowingOfTheBoardStartsWithNothingPlaced) {
  SilhouetteDrag game(tables());
  deal(game);
  drag(1, areaCentre(1));
  ASSERT_TRUE(game.placed(1));
  board.removeFromParent();
  board = showBoard();
  deal(game);
  EXPECT_FALSE(game.placed(1));
  EXPECT_TRUE(piece(1).visible());
  EXPECT_DOUBLE_EQ(outline(1).alpha(), 0);
}

TEST(SilhouetteDragTables, TheArtHoldsPiecesOutlinesAndTheirDropAreas) {
  SilhouetteDragTables t;
  std::vector<std::string> names;
  for (const auto& part : t.artParts()) names.push_back(part.name);
  EXPECT_EQ(names.size(), 24u);
  EXPECT_EQ(names.front(), "i1");
  EXPECT_EQ(names[8], "h1");
  EXPECT_EQ(names.back(), "h8/hit");
  t.piecePrefix = "h";
  EXPECT_FALSE(t.problem().empty());
}

}  // namespace
