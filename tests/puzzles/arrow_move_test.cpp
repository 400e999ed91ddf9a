// Arrow move: the step rule on a dealt board (selection, arrows, glow, the
// goal test after every click, a deal that drops the selection), links taken
// as written, and the solver.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "puzzles/arrow_move.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::ArrowMove;
using puzzles::ArrowMoveTables;
using puzzles::ArrowStep;

constexpr int kUp = 1, kDown = 2, kLeft = 3, kRight = 4;
constexpr int kEmpty = 5;

// Nine cells by rows on a 3 by 3 grid; token 1 on cell 1, token 2 on cell 5.
// Cell 9's arrow up leads to 6, and 6 has no way down: one link one way.
ArrowMoveTables threeByThree() {
  ArrowMoveTables t;
  t.start = {0, 1, 5, 5, 5, 2, 5, 5, 5, 5};
  t.goal = {{3, 1}, {7, 2}};
  t.next.assign(10, {0, 0, 0, 0});
  for (int k = 1; k <= 9; ++k) {
    const int row = (k - 1) / 3, col = (k - 1) % 3;
    if (row > 0) t.next[k][kUp - 1] = k - 3;
    if (row < 2) t.next[k][kDown - 1] = k + 3;
    if (col > 0) t.next[k][kLeft - 1] = k - 1;
    if (col < 2) t.next[k][kRight - 1] = k + 1;
  }
  t.next[6][kDown - 1] = 0;
  return t;
}

struct ArrowBoard : ::testing::Test {
  ArrowBoard() {
    testing_support::LibraryBuilder b;
    b.box("cell", 40, 40);
    b.clip("cell", 5);
    b.box("arrow", 30, 30);
    b.clip("board", 1);
    for (int k = 1; k <= 9; ++k)
      b.place("board", std::string("n").append(std::to_string(k)), "cell", 1, 1, 20 + 50.0 * ((k - 1) % 3), 20 + 50.0 * ((k - 1) / 3));
    for (int d = 1; d <= 4; ++d) b.place("board", std::string("s").append(std::to_string(d)), "arrow", 1, 1, 200, 20 + 40.0 * d);
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "board";
    board = p.display().root().addChild(o);
  }
  puzzles::BoardHooks hooks() {
    puzzles::BoardHooks h;
    h.inputOff = [this] { ++lockings; };
    h.won = [this] { ++wins; };
    return h;
  }
  void deliver(const std::string& name, platform::EventType type) {
    platform::Part c = board.find(name);
    platform::Stage::dispatch(c, type, c.centreOnStage());
  }
  void press(int cell) { deliver(std::string("n").append(std::to_string(cell)), platform::EventType::Press); }
  void arrow(int d) { deliver(std::string("s").append(std::to_string(d)), platform::EventType::Click); }
  int frame(int k) const { return board.find(std::string("n").append(std::to_string(k))).currentFrame(); }
  std::vector<int> frames() const {
    std::vector<int> f{0};
    for (int k = 1; k <= 9; ++k) f.push_back(frame(k));
    return f;
  }
  int glowing() const {
    int n = 0, at = 0;
    for (int k = 1; k <= 9; ++k)
      if (board.find(std::string("n").append(std::to_string(k))).filterCount() > 0) ++n, at = k;
    return n == 1 ? at : -n;
  }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  int lockings = 0;
  int wins = 0;
};

TEST_F(ArrowBoard, ArrowsDoNothingUntilATokenIsPressedAndAnEmptyCellSelectsNothing) {
  ArrowMove game(threeByThree());
  game.deal(board, hooks());
  arrow(kRight);
  press(2);  // empty
  arrow(kRight);
  EXPECT_EQ(frames(), threeByThree().start);
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(glowing(), 0);
  press(1);
  press(2);  // an empty cell keeps the selection where it was
  EXPECT_EQ(game.selected(), 1);
  arrow(kRight);
  EXPECT_EQ(frame(2), 1);
  EXPECT_EQ(frame(1), kEmpty);
  EXPECT_EQ(lockings, 0) << "a step locks no input";
}

TEST_F(ArrowBoard, EachClickStepsOneCellAndTheGlowFollowsTheToken) {
  ArrowMove game(threeByThree());
  game.deal(board, hooks());
  struct Case {
    const char* what;
    int press;  // 0: none
    int arrow;
    int selectedAfter;
    std::vector<int> framesAfter;
  } cases[] = {
      {"down one cell", 1, kDown, 4, {0, 5, 5, 5, 1, 2, 5, 5, 5, 5}},
      {"toward the other token: nothing", 0, kRight, 4, {0, 5, 5, 5, 1, 2, 5, 5, 5, 5}},
      {"off the board: nothing", 0, kLeft, 4, {0, 5, 5, 5, 1, 2, 5, 5, 5, 5}},
      {"the other token pressed and moved", 5, kRight, 6, {0, 5, 5, 5, 1, 5, 2, 5, 5, 5}},
      {"no way down from 6", 0, kDown, 6, {0, 5, 5, 5, 1, 5, 2, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    if (c.press) press(c.press);
    arrow(c.arrow);
    EXPECT_EQ(game.selected(), c.selectedAfter) << c.what;
    EXPECT_EQ(glowing(), c.selectedAfter) << c.what << ": exactly one cell glows, the token's";
    EXPECT_EQ(frames(), c.framesAfter) << c.what;
  }
  // Down to 9 the long way, then up the one-way link from 9 to 6.
  press(6);
  arrow(kLeft);
  arrow(kDown);
  arrow(kDown);
  arrow(kRight);
  arrow(kUp);
  EXPECT_EQ(frame(6), 2);
}

TEST_F(ArrowBoard, TheGoalIsTestedAfterEveryClickAndAWinStopsTheBoard) {
  ArrowMoveTables t = threeByThree();
  t.goal = {{1, 1}};  // met from the start: the first arrow click wins, with no step
  ArrowMove game(t);
  game.deal(board, hooks());
  press(5);
  EXPECT_EQ(wins, 0);
  arrow(kUp);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(frame(2), 2) << "the step is made before the test";
  press(1);
  arrow(kDown);
  EXPECT_EQ(frame(1), 1) << "won, the board takes nothing";
  EXPECT_EQ(wins, 1);
}

TEST_F(ArrowBoard, ADealDropsTheSelectionItsGlowAndTheArrows) {
  ArrowMove game(threeByThree());
  game.deal(board, hooks());
  press(1);
  arrow(kDown);
  game.deal(board, hooks());  // the reset
  EXPECT_EQ(frames(), threeByThree().start);
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(glowing(), 0);
  arrow(kDown);
  arrow(kRight);
  EXPECT_EQ(frames(), threeByThree().start) << "no step from the cell selected before the reset";
  press(5);
  arrow(kRight);
  EXPECT_EQ(frame(6), 2);
}

TEST(ArrowMoveSolve, TheFewestStepsTakeLinksAsWrittenAndAnUnreachableGoalHasNone) {
  const ArrowMoveTables t = threeByThree();
  auto steps = ArrowMove::solve(t);
  ASSERT_TRUE(steps);
  // Token 1 two steps right, token 2 one left and one down.
  EXPECT_EQ(steps->size(), 4u);
  // Token 1 to cell 9 is short by 6, but 6 leads no way down: round by 5 and 8.
  ArrowMoveTables oneWay = threeByThree();
  oneWay.start = {0, 5, 5, 5, 5, 5, 1, 5, 5, 5};
  oneWay.goal = {{9, 1}};
  auto detour = ArrowMove::solve(oneWay);
  ASSERT_TRUE(detour);
  EXPECT_EQ(detour->size(), 3u);
  ArrowMoveTables shut = oneWay;
  for (auto& row : shut.next) row = {0, 0, 0, 0};
  EXPECT_FALSE(ArrowMove::solve(shut));
  ArrowMoveTables ragged = threeByThree();
  ragged.next.pop_back();
  EXPECT_FALSE(ragged.problem().empty());
  EXPECT_FALSE(ArrowMove::solve(ragged));
}

}  // namespace
