// Path walk: the walking rule and its solver, the reach read from a board's
// sensors, and a board played on a virtual clock: the wait, the steps, the
// win, and one move at a time whatever is pressed, reset or left meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "puzzles/path_walk.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::PathMove;
using puzzles::PathReach;
using puzzles::PathWalk;
using puzzles::PathWalkTables;

// Directions as the fixture lays them out.
constexpr int kUp = 1, kDown = 2, kLeft = 3, kRight = 4;

// Sixteen cells by rows; four pieces, each to its own goal cell.
PathWalkTables fourByFour() {
  PathWalkTables t;
  t.start = {0, 5, 2, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 4, 1, 1};
  t.goal = {0, 0, 0, 0, 0, 2, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 5};
  return t;
}

// Each cell's orthogonal neighbours on a side x side board by rows.
PathReach grid(int side) {
  const int n = side * side;
  PathReach r(n + 1, std::vector<std::vector<int>>(4));
  for (int k = 1; k <= n; ++k) {
    const int row = (k - 1) / side, col = (k - 1) % side;
    if (row > 0) r[k][kUp - 1] = {k - side};
    if (row + 1 < side) r[k][kDown - 1] = {k + side};
    if (col > 0) r[k][kLeft - 1] = {k - 1};
    if (col + 1 < side) r[k][kRight - 1] = {k + 1};
  }
  return r;
}

// A lone piece (frame 2) on cell 1 of a row of three, and where sensors reach.
PathWalkTables loneRow(std::vector<int> goal) {
  PathWalkTables t;
  t.start = {0, 2, 1, 1};
  t.goal = std::move(goal);
  return t;
}
PathReach reachOf(const std::vector<std::tuple<int, int, std::vector<int>>>& steps) {
  PathReach r(4, std::vector<std::vector<int>>(4));
  for (const auto& [cell, dir, to] : steps) r[cell][dir - 1] = to;
  return r;
}

TEST(PathWalkRule, APieceWalksUntilTheEdgeOrAnotherPieceStopsIt) {
  const PathWalkTables t = fourByFour();
  const PathReach r = grid(4);
  struct Case {
    const char* what;
    PathMove move;
    int stopsOn;
  } cases[] = {
      {"down the first column to the edge", {1, kDown}, 13},
      {"left along the second row to the edge", {8, kLeft}, 5},
      {"blocked at once by the piece beside it", {1, kRight}, 1},
      {"at the edge already", {2, kUp}, 2},
      {"an empty cell has nothing to walk", {3, kDown}, 3},
  };
  for (const Case& c : cases) {
    auto [after, at] = PathWalk::moved(t, r, t.start, c.move);
    EXPECT_EQ(at, c.stopsOn) << c.what;
    if (at != c.move.cell) {
      EXPECT_EQ(after[at], t.start[c.move.cell]) << c.what;
      EXPECT_EQ(after[c.move.cell], t.emptyFrame) << c.what;
    } else {
      EXPECT_EQ(after, t.start) << c.what;
    }
  }
}

TEST(PathWalkRule, SensorsThatLeadBackStopThePieceInsteadOfWalkingForEver) {
  const PathWalkTables t = loneRow({0, 0, 0, 2});
  // Lowest first: cell 2 leads back to cell 1 before cell 3.
  const PathReach r = reachOf({{1, kRight, {2}}, {2, kRight, {1, 3}}});
  auto [after, at] = PathWalk::moved(t, r, t.start, {1, kRight});
  EXPECT_EQ(at, 2);
  EXPECT_EQ(after, (std::vector<int>{0, 1, 2, 1}));
}

TEST(PathWalkRule, TheFewestMovesReachTheGoal) {
  const PathWalkTables t = fourByFour();
  auto path = PathWalk::solve(t, grid(4));
  ASSERT_TRUE(path);
  EXPECT_EQ(path->size(), 10u);
  std::vector<int> f = t.start;
  for (const PathMove& m : *path) f = PathWalk::moved(t, grid(4), f, m).first;
  for (int k = 1; k <= 16; ++k) {
    if (t.goal[k]) {
      EXPECT_EQ(f[k], t.goal[k]) << "cell " << k;
    }
  }
}

TEST(PathWalkRule, AGoalNoWalkCanStopOnIsUnreachableAndBadTablesAreRefused) {
  // Three cells in a row: a lone piece stops only at the ends.
  PathWalkTables t = loneRow({0, 0, 2, 0});
  const PathReach r = reachOf({{1, kRight, {2}}, {2, kRight, {3}}, {2, kLeft, {1}}, {3, kLeft, {2}}});
  EXPECT_FALSE(PathWalk::solve(t, r));
  t.goal = {0, 0, 0, 2};
  ASSERT_TRUE(PathWalk::solve(t, r));
  EXPECT_EQ(*PathWalk::solve(t, r), (std::vector<PathMove>{{1, kRight}}));

  PathWalkTables missing = fourByFour();
  missing.goal[3] = 2;  // two of piece 2 asked for, one on the board
  EXPECT_FALSE(missing.problem().empty());
  PathWalkTables ragged = fourByFour();
  ragged.goal.pop_back();
  EXPECT_FALSE(ragged.problem().empty());
  EXPECT_TRUE(fourByFour().problem().empty());
}

// A 4 by 4 board as art lays it out: 40 px cells 50 px apart, each piece
// frame with four hidden sensors reaching 4 px into the orthogonal
// neighbours, and the four controls beside it.
struct PathBoard : ::testing::Test {
  PathBoard() {
    testing_support::LibraryBuilder b;
    b.box("cell", 40, 40);
    b.clip("cell", 5);
    b.box("tall", 8, 18);
    b.box("wide", 18, 8);
    auto sensor = [&](int d, const char* shape, double x, double y) {
      b.place("cell", "n" + std::to_string(d), shape, 2, 5, x, y).visible = false;
    };
    sensor(kUp, "tall", 16, -14);
    sensor(kDown, "tall", 16, 36);
    sensor(kLeft, "wide", -14, 16);
    sensor(kRight, "wide", 36, 16);
    b.box("control", 30, 30);
    b.clip("board", 1);
    for (int k = 1; k <= 16; ++k)
      b.place("board", std::string("q").append(std::to_string(k)), "cell", 1, 1, 20 + 50.0 * ((k - 1) % 4), 20 + 50.0 * ((k - 1) / 4));
    for (int d = 1; d <= 4; ++d) b.place("board", "h" + std::to_string(d), "control", 1, 1, 260, 20 + 40.0 * d);
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "board";
    board = p.display().root().addChild(o);
  }
  puzzles::BoardHooks hooks() {
    puzzles::BoardHooks h;
    h.inputOff = [this] { locked = true; };
    h.inputOn = [this] { locked = false; };
    h.won = [this] { ++wins; };
    return h;
  }
  void press(const std::string& name) {
    platform::Part c = board.find(name);
    platform::Stage::dispatch(c, platform::EventType::Press, c.centreOnStage());
  }
  void move(int cell, int dir) {
    press("q" + std::to_string(cell));
    press("h" + std::to_string(dir));
  }
  int frame(int k) const { return board.find(std::string("q").append(std::to_string(k))).currentFrame(); }
  std::vector<int> frames() const {
    std::vector<int> f{0};
    for (int k = 1; k <= 16; ++k) f.push_back(frame(k));
    return f;
  }
  void wait(std::int64_t ms) { p.frames().advance(ms); }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  bool locked = false;
  int wins = 0;
};

TEST_F(PathBoard, TheReachIsReadFromTheSensorsAndTheBoardPutBack) {
  PathWalk game(p.clock(), fourByFour());
  game.deal(board, hooks());
  EXPECT_EQ(PathWalk::reach(board, fourByFour()), grid(4));
  EXPECT_EQ(frames(), fourByFour().start);
}

TEST_F(PathBoard, AMoveWaitsThenStepsCellByCellAndStopsWhereBlocked) {
  PathWalk game(p.clock(), fourByFour());
  game.deal(board, hooks());
  // The piece on cell 14 walks up: 10, 6, then 2 holds a piece. Steps fall
  // due on frame steps (42 ms apart), so each check sits between two steps.
  move(14, kUp);
  EXPECT_TRUE(game.moving());
  wait(250);
  EXPECT_EQ(frame(14), 4) << "nothing moves in the first 300 ms";
  EXPECT_FALSE(locked) << "input stays on while the move waits";
  wait(200);  // 450
  EXPECT_EQ(frame(10), 4);
  EXPECT_EQ(frame(14), 1);
  EXPECT_TRUE(locked);
  wait(300);  // 750
  EXPECT_EQ(frame(6), 4);
  EXPECT_EQ(frame(10), 1);
  EXPECT_TRUE(game.moving());
  wait(350);  // 1100
  EXPECT_FALSE(game.moving()) << "the scan that finds cell 2 taken ends the move";
  EXPECT_FALSE(locked);
  EXPECT_EQ(game.selected(), 6);
  EXPECT_EQ(board.find("q10").filterCount(), 1u) << "a cell walked over keeps its glow";
  // Still selected: the next direction moves it on, 200 ms a step to the right.
  press("h4");
  wait(400);
  EXPECT_EQ(frame(7), 4);
  EXPECT_TRUE(game.moving());
  wait(300);
  EXPECT_FALSE(game.moving()) << "cell 8 holds a piece";
  EXPECT_EQ(frame(8), 3);
  EXPECT_EQ(wins, 0);
}

TEST_F(PathBoard, ControlsWakeAtTheFirstCellPressAndAnEmptyCellSelectsNothing) {
  PathWalk game(p.clock(), fourByFour());
  game.deal(board, hooks());
  press("h2");
  EXPECT_EQ(board.find("h2").filterCount(), 0u) << "no control takes a press before a cell did";
  press("q3");
  EXPECT_EQ(game.selected(), 0);
  press("h2");
  EXPECT_EQ(board.find("h2").filterCount(), 1u);
  EXPECT_FALSE(game.moving()) << "nothing selected: only the glow moves";
  // A piece blocked at once: no step, input on, the win tested.
  move(1, kRight);
  wait(400);
  EXPECT_EQ(frames(), fourByFour().start);
  EXPECT_FALSE(game.moving());
  EXPECT_EQ(board.find("q1").filterCount(), 1u);
  EXPECT_EQ(board.find("h2").filterCount(), 0u) << "the glow went to the pressed control";
}

// One chain of steps at a time, tied to the board that shows.
TEST_F(PathBoard, OneMoveAtATimeAndNoneOnABoardResetOrLeft) {
  PathWalk game(p.clock(), fourByFour());
  game.deal(board, hooks());
  // A second direction in the wait is not taken: the piece goes down only.
  move(1, kDown);
  wait(100);
  press("h4");
  press("q2");
  EXPECT_EQ(game.selected(), 1) << "no new selection during the move";
  wait(2000);
  EXPECT_EQ(frame(13), 5);
  EXPECT_EQ(frame(14), 4);
  EXPECT_EQ(frame(1), 1);
  EXPECT_FALSE(locked);

  // Reset in the wait: nothing walks on the new layout.
  game.deal(board, hooks());
  move(1, kDown);
  wait(100);
  game.deal(board, hooks());
  wait(2000);
  EXPECT_EQ(frames(), fourByFour().start);
  EXPECT_EQ(game.selected(), 0);
  EXPECT_FALSE(game.moving());
  // Reset half way through a walk: input comes back, the walk stops.
  move(1, kDown);
  wait(340);
  EXPECT_TRUE(locked);
  game.deal(board, hooks());
  EXPECT_FALSE(locked);
  wait(2000);
  EXPECT_EQ(frames(), fourByFour().start);

  // The board taken off the stage in the wait: its steps never run.
  move(1, kDown);
  auto kept = board.get();
  board.removeFromParent();
  wait(2000);
  EXPECT_EQ(frame(1), 5);
  EXPECT_EQ(frame(5), 1);
}

TEST_F(PathBoard, TheWinComesOnceWhenTheLastMoveStops) {
  PathWalk game(p.clock(), fourByFour());
  game.deal(board, hooks());
  auto path = PathWalk::solve(fourByFour(), PathWalk::reach(board, fourByFour()));
  ASSERT_TRUE(path);
  for (size_t i = 0; i + 1 < path->size(); ++i) {
    move((*path)[i].cell, (*path)[i].dir);
    wait(2000);
  }
  EXPECT_EQ(wins, 0) << "the win is tested only when a move ends";
  move(path->back().cell, path->back().dir);
  EXPECT_EQ(wins, 0);
  wait(2000);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(game.solved());
  EXPECT_FALSE(board.find("q5").hasListener(platform::EventType::Press, "pathCell"));
  EXPECT_FALSE(game.pressCell(5));
}

// Where the glows stay: by default until the next selection or direction
// press; a board whose tables say so puts out the cells' glows at a deal
// (the controls keep theirs) and every glow at the win.
TEST_F(PathBoard, DealsAndTheWinPutOutTheGlowsWhereTheTablesSaySo) {
  for (const bool clears : {false, true}) {
    SCOPED_TRACE(clears);
    PathWalkTables t = fourByFour();
    t.dealClearsGlows = t.winClearsGlows = clears;
    PathWalk game(p.clock(), t);
    game.deal(board, hooks());
    move(14, kUp);
    wait(2000);
    ASSERT_EQ(board.find("q10").filterCount(), 1u);
    game.deal(board, hooks());
    EXPECT_EQ(board.find("q6").filterCount(), clears ? 0u : 1u) << "the piece's last cell";
    EXPECT_EQ(board.find("q10").filterCount(), clears ? 0u : 1u) << "a cell walked over";
    EXPECT_EQ(board.find("h1").filterCount(), 1u) << "the control pressed last";
    // Played to the win: the cells walked over and the last control.
    auto path = PathWalk::solve(t, PathWalk::reach(board, t));
    ASSERT_TRUE(path);
    for (const PathMove& m : *path) {
      move(m.cell, m.dir);
      wait(2000);
    }
    ASSERT_TRUE(game.solved());
    size_t lit = 0;
    for (int k = 1; k <= 16; ++k) lit += board.find(std::string("q").append(std::to_string(k))).filterCount();
    for (int d = 1; d <= 4; ++d) lit += board.find("h" + std::to_string(d)).filterCount();
    EXPECT_EQ(lit == 0, clears) << lit << " glows left";
  }
}

// A board whose glow follows the piece lights only the cell the piece is
// on: the cells it walked over and the one it left go dark.
TEST_F(PathBoard, AGlowThatFollowsThePieceLeavesNoTrail) {
  for (const bool follows : {false, true}) {
    SCOPED_TRACE(follows);
    PathWalkTables t = fourByFour();
    t.glowFollowsPiece = follows;
    PathWalk game(p.clock(), t);
    game.deal(board, hooks());
    move(14, kUp);  // walks 10, 6 and stops under the piece on 2
    wait(2000);
    ASSERT_FALSE(game.moving());
    EXPECT_EQ(board.find("q6").filterCount(), 1u) << "the cell the piece stopped on";
    for (const char* left : {"q14", "q10"})
      EXPECT_EQ(board.find(left).filterCount(), follows ? 0u : 1u) << left;
  }
}

}  // namespace
