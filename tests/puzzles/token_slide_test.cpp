// The token slide: selection, cancelling, a move along a link, the win and
// reset; the first level's board solved by play; the later form (a settle
// and a rest after each move) on the fourth level's board; the row/column
// totals form (free moves, a win on totals, a reset that keeps the
// selection); the solvers, the fewest moves and a short way.
#include "puzzles/token_slide.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// Nineteen nodes in three rows of five joined by four link nodes; three
// kinds of five tokens each, frame 4 empty.
TokenSlideTables laterForm() {
  TokenSlideTables t;
  t.start = {0, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 3, 2, 1, 4, 3, 2, 1};
  t.goal = {0, 1, 1, 1, 1, 1, 4, 4, 2, 2, 2, 2, 2, 4, 4, 3, 3, 3, 3, 3};
  t.neighbours = {{},         {2},     {1, 3, 6}, {2, 4},         {3, 7, 5},  {4},       {2, 9},
                  {4, 11},    {9},     {8, 6, 13, 10}, {9, 11},   {7, 14, 10, 12}, {11}, {9, 16},
                  {11, 18},   {16},    {15, 13, 17},   {16, 18},  {17, 19, 14},    {18}};
  t.emptyFrame = 4;
  t.useLaterForm();
  return t;
}

// Three rows of four: six tokens (frame 1) in nodes 1 to 6, frame 2 empty;
// the rows must hold 1, 2 and 3 tokens, the columns 2, 1, 1 and 2. The
// later form's timing, any empty node open to any token.
TokenSlideTables totalsForm() {
  TokenSlideTables t = laterForm();
  t.start = {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
  t.goal.clear();
  t.neighbours.clear();
  t.emptyFrame = 2;
  t.anyEmpty = true;
  t.counts = {0, 1, 0};
  t.rowTotals = {1, 2, 3};
  t.columnTotals = {2, 1, 1, 2};
  t.resetKeepsPick = true;
  return t;
}

// A board of one of the forms, dealt, with a table test of its selection.
template <TokenSlideTables (*Board)(), int Nodes, int Frames>
struct SlideTest : ::testing::Test {
  puzzles_test::BoardFixture f{Nodes, Frames};
  TokenSlide game{Board()};
  void SetUp() override { game.deal(f.board, f.hooks()); }
  size_t glowing() {
    size_t g = 0;
    for (int n = 1; n <= Nodes; ++n) g += f.cell(n).filterCount();
    return g;
  }
  struct Case {
    const char* what;
    std::vector<int> clicks;
    int selected;
  };
  void selectionRules(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      game.reset();
      // A reset that keeps the selection: a tap on its token drops it.
      if (game.selected()) f.click(game.selected());
      for (int n : c.clicks) f.click(n);
      EXPECT_EQ(game.selected(), c.selected) << c.what;
      EXPECT_EQ(glowing(), c.selected ? 1u : 0u) << c.what;
      EXPECT_FALSE(f.locked) << c.what;
      if (c.selected) {
        EXPECT_EQ(f.cell(c.selected).raw()->filters[0].inner, Board().innerGlow) << c.what;
      }
    }
  }
};
using TokenSlideTest = SlideTest<firstLevelBoard, 15, 3>;
using LaterFormTest = SlideTest<laterForm, 19, 4>;
using TotalsFormTest = SlideTest<totalsForm, 12, 2>;

// The later form with a refusal that rests longer than a move.
TokenSlideTables longRefusal() {
  TokenSlideTables t = laterForm();
  t.refuseMs = 300;
  return t;
}
using LongRefusalTest = SlideTest<longRefusal, 19, 4>;

TEST_F(TokenSlideTest, SelectionRules) {
  selectionRules({
      {"a token selects", {5}, 5},
      {"the selected token again stays selected", {5, 5}, 5},
      {"an empty node that is not linked cancels", {5, 9}, 0},
      {"another token only cancels", {5, 6}, 0},
      {"a second click on it selects it", {5, 6, 6}, 6},
      {"an empty node with nothing selected does nothing", {1}, 0},
      {"after a cancel, an empty node does nothing", {5, 9, 1}, 0},
  });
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

TEST(TokenSlideSolver, FindsTheFewestMovesOfTheFirstLevel) {
  const auto moves = TokenSlide::solve(firstLevelBoard());
  ASSERT_TRUE(moves);
  EXPECT_EQ(moves->size(), kRecordedSolution.size());
}

// Moves replayed on the tables alone: each from a token to an empty node its
// list names; true when they end on the goal.
bool reachesGoal(const TokenSlideTables& t, const std::vector<std::pair<int, int>>& moves) {
  std::vector<int> b = t.start;
  for (auto [from, to] : moves) {
    const auto& next = t.neighbours[static_cast<size_t>(from)];
    if (b[from] == t.emptyFrame || b[to] != t.emptyFrame || std::find(next.begin(), next.end(), to) == next.end())
      return false;
    std::swap(b[from], b[to]);
  }
  return b == t.goal;
}

// A heavier lead finds a longer way sooner; a lead of one is the fewest.
TEST(TokenSlideSolver, AShortWayIsLegalAndNoShorterThanTheFewest) {
  const TokenSlideTables t = firstLevelBoard();
  for (int lead : {1, 2, 4}) {
    const auto moves = TokenSlide::solveShort(t, 4'000'000, lead);
    ASSERT_TRUE(moves) << lead;
    EXPECT_TRUE(reachesGoal(t, *moves)) << lead;
    if (lead == 1) {
      EXPECT_EQ(moves->size(), kRecordedSolution.size());
    }
    EXPECT_GE(moves->size(), kRecordedSolution.size()) << lead;
  }
  EXPECT_FALSE(TokenSlide::solveShort(t, 10, 1)) << "gives up past its limit";
}

TEST_F(LaterFormTest, SelectionRules) {
  selectionRules({
      {"a token selects", {2}, 2},
      {"the selected token again drops it", {2, 2}, 0},
      {"and a third press selects it again", {2, 2, 2}, 2},
      {"another token only drops the selection", {2, 3}, 0},
      {"an empty node with nothing selected does nothing", {1}, 0},
  });
}

// 0.2 s of slide and 0.2 s of settle with input off, then the frames trade
// and input is on, but the nodes take no click for 100 ms more.
TEST_F(LaterFormTest, AMoveSlidesSettlesTradesAndRests) {
  f.click(2);
  f.click(1);
  EXPECT_TRUE(f.locked);
  EXPECT_EQ(glowing(), 2u) << "the target glows too";
  f.p.frames().advance(250);
  EXPECT_EQ(f.cell(1).currentFrame(), 4) << "the frames trade only after the settle";
  EXPECT_TRUE(f.locked);
  f.p.frames().advance(200);
  EXPECT_FALSE(f.locked);
  EXPECT_EQ(f.cell(1).currentFrame(), 3);
  EXPECT_EQ(f.cell(2).currentFrame(), 4);
  EXPECT_EQ(f.cell(1).x(), 50.0);
  EXPECT_EQ(glowing(), 0u);
  EXPECT_TRUE(game.moving()) << "resting";
  f.click(3);
  EXPECT_EQ(game.selected(), 0) << "a click during the rest counts for nothing";
  f.p.frames().advance(100);
  EXPECT_FALSE(game.moving());
  f.click(3);
  EXPECT_EQ(game.selected(), 3);
}

TEST_F(LaterFormTest, AnEmptyNodeOffTheLinksIsRefusedWithInputOffForTheRest) {
  f.click(3);
  f.click(5);
  EXPECT_TRUE(f.locked);
  EXPECT_EQ(glowing(), 0u) << "the glows go at once";
  f.p.frames().advance(80);  // the clock steps a frame (1/24 s) at a time
  EXPECT_TRUE(f.locked);
  f.p.frames().advance(50);
  EXPECT_FALSE(f.locked);
  EXPECT_EQ(game.selected(), 0);
  EXPECT_FALSE(game.moving());
  EXPECT_EQ(f.cell(3).currentFrame(), 2);
  EXPECT_EQ(f.cell(5).currentFrame(), 4);
}

// A refusal's own rest: input stays off past the move's 100 ms; a move
// keeps its own rest.
TEST_F(LongRefusalTest, ARefusalRestsForItsOwnTime) {
  f.click(3);
  f.click(5);
  f.p.frames().advance(250);
  EXPECT_TRUE(f.locked) << "still refused after a move's rest";
  f.click(3);
  EXPECT_EQ(game.selected(), 0);
  f.p.frames().advance(100);  // a frame (1/24 s) at a time
  EXPECT_FALSE(f.locked);
  f.click(3);
  EXPECT_EQ(game.selected(), 3);
  f.click(3);
  f.click(2);
  f.click(1);
  f.p.frames().advance(450);
  f.click(3);
  EXPECT_EQ(game.selected(), 0) << "a move rests 100 ms";
  f.p.frames().advance(150);
  f.click(3);
  EXPECT_EQ(game.selected(), 3);
}

// A reset in the rest after a move: the rest's end must not drop what is
// selected on the new board.
TEST_F(LaterFormTest, TheRestOfAMoveLeavesANewBoardAlone) {
  f.click(2);
  f.click(1);
  f.p.frames().advance(450);
  ASSERT_FALSE(f.locked);
  ASSERT_TRUE(game.moving());
  game.reset();
  EXPECT_FALSE(game.moving());
  EXPECT_EQ(f.cell(1).currentFrame(), 4);
  f.click(4);
  f.p.frames().advance(200);
  EXPECT_EQ(game.selected(), 4);
  EXPECT_EQ(glowing(), 1u);
}

// The fewest moves are 58; the win counts only after the last move's rest.
TEST_F(LaterFormTest, TheSolverFindsFiftyEightMovesAndTheWinComesAfterTheRest) {
  const auto moves = TokenSlide::solve(laterForm());
  ASSERT_TRUE(moves);
  EXPECT_EQ(moves->size(), 58u);
  for (size_t i = 0; i < moves->size(); ++i) {
    const auto [from, to] = (*moves)[i];
    f.click(from);
    f.click(to);
    ASSERT_TRUE(game.moving()) << from << " -> " << to;
    if (i + 1 < moves->size()) f.settle();
  }
  f.p.frames().advance(450);
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(f.wins, 0) << "not before the rest";
  f.p.frames().advance(100);
  EXPECT_EQ(f.wins, 1);
  f.click(1);
  EXPECT_EQ(game.selected(), 0) << "a won board takes no clicks";
}

TEST_F(TotalsFormTest, SelectionRules) {
  selectionRules({
      {"a token selects", {1}, 1},
      {"the selected token again drops it", {1, 1}, 0},
      {"another token only drops the selection", {1, 2}, 0},
      {"an empty node with nothing selected does nothing", {12}, 0},
  });
}

// No links: a token goes to any empty node, however far, with the later
// form's slide, settle and rest; the win counts rows and columns, whichever
// tokens make them up, and only once the last move has rested.
TEST_F(TotalsFormTest, TokensGoAnywhereAndAnyArrangementMeetingTheTotalsWins) {
  // Four moves where three would do: not the solver's arrangement.
  const std::vector<std::pair<int, int>> moves = {{5, 8}, {2, 9}, {3, 11}, {4, 12}};
  for (auto [from, to] : moves) {
    f.click(from);
    f.click(to);
    ASSERT_TRUE(game.moving()) << from << " -> " << to;
    f.p.frames().advance(450);
    EXPECT_EQ(f.cell(to).currentFrame(), 1);
    EXPECT_EQ(f.cell(from).currentFrame(), 2);
    EXPECT_EQ(f.wins, 0) << "not before the rest";
    f.p.frames().advance(150);
  }
  // Tokens in 1, 6, 8, 9, 11, 12: rows 1, 2, 3; columns 2, 1, 1, 2: won.
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(f.wins, 1);
  f.click(1);
  EXPECT_EQ(game.selected(), 0) << "a won board takes no clicks";
}

TEST_F(TotalsFormTest, TheSolverKeepsAllTheTokensItCan) {
  const auto moves = TokenSlide::solve(totalsForm());
  ASSERT_TRUE(moves);
  EXPECT_EQ(moves->size(), 3u) << "rows 1 and 2 start with six tokens and keep three";
  for (auto [from, to] : *moves) {
    f.click(from);
    f.click(to);
    ASSERT_TRUE(game.moving()) << from << " -> " << to;
    f.settle();
  }
  EXPECT_EQ(f.wins, 1);
  // A board whose totals no arrangement meets has no solution.
  TokenSlideTables t = totalsForm();
  t.rowTotals = {4, 1, 1};
  t.columnTotals = {3, 3, 0, 0};
  ASSERT_TRUE(t.problem().empty());
  EXPECT_FALSE(TokenSlide::solve(t)) << "a full row 1 puts a token in every column";
}

// A reset deals the start again but keeps a selection; dealt on a new
// showing of the board, the selection goes with the board it was made on.
TEST_F(TotalsFormTest, AResetKeepsTheSelectionAndANewShowingDropsIt) {
  f.click(1);
  f.click(12);
  f.settle();
  f.click(12);
  ASSERT_EQ(game.selected(), 12);
  game.deal(f.board, f.hooks());  // the reset button deals the same board
  EXPECT_EQ(game.selected(), 12);
  EXPECT_EQ(f.cell(12).filterCount(), 1u) << "it keeps its glow";
  EXPECT_EQ(f.cell(12).currentFrame(), 2) << "emptied by the reset";
  EXPECT_EQ(f.cell(1).currentFrame(), 1);
  f.click(1);
  EXPECT_EQ(game.selected(), 0) << "a tap on a token drops the kept selection";
  // A kept selection on a node that holds a token moves as usual.
  f.click(1);
  game.reset();
  EXPECT_EQ(game.selected(), 1);
  f.click(9);
  f.settle();
  EXPECT_EQ(f.cell(9).currentFrame(), 1);
  EXPECT_EQ(f.cell(1).currentFrame(), 2);
  // A new showing: the old board's selection is not carried over, even
  // while the old board is still there.
  f.click(2);
  ASSERT_EQ(game.selected(), 2);
  const platform::Part old = f.board;
  f.board = f.p.display().root().addChild(f.lib->instantiate("board"));
  game.deal(f.board, f.hooks());
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(glowing(), 0u);
  EXPECT_EQ(old.find("i2").filterCount(), 1u) << "the old board is left as it was";
}

// A token moved from one node to another, selected there, and the board
// reset under it: the selection kept on a node the start leaves empty.
void selectEmptiedByAReset(TokenSlide& game, puzzles_test::BoardFixture& f, int from, int to, int empty) {
  game.reset();
  f.click(from);
  f.click(to);
  f.settle();
  f.click(to);
  game.reset();
  ASSERT_EQ(game.selected(), to);
  ASSERT_EQ(f.cell(to).currentFrame(), empty);
}

// A reset that empties the selected node: a tap on another empty node moves
// nothing (two empty nodes trade), a tap on the node itself drops the
// selection once a move's time has passed, with input off until then, and
// a tap on a token drops it at once.
TEST_F(TotalsFormTest, ASelectionEmptiedByAResetMovesNothing) {
  auto selectEmptied = [&] { selectEmptiedByAReset(game, f, 1, 12, 2); };
  selectEmptied();
  f.click(12);
  EXPECT_TRUE(f.locked);
  EXPECT_EQ(glowing(), 0u);
  f.p.frames().advance(250);
  EXPECT_TRUE(f.locked);
  f.p.frames().advance(100);
  EXPECT_FALSE(f.locked);
  EXPECT_EQ(game.selected(), 0);
  EXPECT_FALSE(game.moving());
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(f.cell(n).currentFrame(), totalsForm().start[n]) << n;

  selectEmptied();
  f.click(11);
  EXPECT_TRUE(game.moving());
  f.settle();
  EXPECT_EQ(f.cell(11).currentFrame(), 2);
  EXPECT_EQ(f.cell(12).currentFrame(), 2);
  EXPECT_EQ(game.selected(), 0);

  selectEmptied();
  f.click(3);
  EXPECT_FALSE(f.locked);
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(glowing(), 0u);
}

// A goal that names one node only: the goal token there wins, wherever the
// rest stand; a plain token there does not. Moves trade right after their
// slide (no settle) and rest before the next click counts.
TokenSlideTables oneTokenGoal() {
  TokenSlideTables t;
  t.start = {0, 1, 2, 3, 3, 3};
  t.goal = {0, 0, 0, 0, 1, 0};
  t.neighbours = {{}, {2}, {1, 3, 5}, {2, 4}, {3}, {2}};
  t.moveMs = 200;
  t.innerGlow = false;
  t.pressSelectedDrops = true;
  t.targetGlows = true;
  t.restMs = 100;
  return t;
}

TEST(TokenSlideOpenGoal, OnlyTheNamedTokenOnItsNodeWins) {
  const auto moves = TokenSlide::solve(oneTokenGoal());
  ASSERT_TRUE(moves);
  EXPECT_EQ(*moves, (std::vector<std::pair<int, int>>{{2, 5}, {1, 2}, {2, 3}, {3, 4}}));

  puzzles_test::BoardFixture f(5, 3);
  TokenSlide game(oneTokenGoal());
  game.deal(f.board, f.hooks());
  // The plain token walked onto node 4 first: not a win.
  for (auto [from, to] : std::vector<std::pair<int, int>>{{2, 3}, {3, 4}}) {
    f.click(from);
    f.click(to);
    f.p.frames().advance(250);
    EXPECT_EQ(f.cell(to).currentFrame(), 2) << "traded right after the slide";
    f.p.frames().advance(150);
  }
  EXPECT_FALSE(game.solved());
  EXPECT_EQ(f.wins, 0);
  game.reset();
  for (auto [from, to] : *moves) {
    f.click(from);
    f.click(to);
    f.settle();
  }
  EXPECT_EQ(f.cell(5).currentFrame(), 2) << "the plain token waits elsewhere";
  EXPECT_EQ(f.wins, 1);
}

// An open goal on a board of two groups: a group the goal leaves open takes
// no move; a group whose goal names a token takes its own.
TEST(TokenSlideOpenGoal, EachGroupMeetsOnlyWhatTheGoalNamesInIt) {
  const std::vector<std::pair<int, int>> first = {{2, 5}, {1, 2}, {2, 3}, {3, 4}};
  struct Case {
    int goalOnSeven;
    std::vector<std::pair<int, int>> moves;
  };
  for (const Case& c : std::vector<Case>{{0, first}, {2, {{2, 5}, {1, 2}, {2, 3}, {3, 4}, {6, 7}}}}) {
    SCOPED_TRACE(c.goalOnSeven);
    TokenSlideTables t = oneTokenGoal();
    t.start.insert(t.start.end(), {2, 3});
    t.goal.insert(t.goal.end(), {0, c.goalOnSeven});
    t.neighbours.insert(t.neighbours.end(), {{7}, {6}});
    ASSERT_TRUE(t.problem().empty());
    const auto moves = TokenSlide::solve(t);
    ASSERT_TRUE(moves);
    EXPECT_EQ(*moves, c.moves);
  }
}

// Three nodes linked one way round, 1 -> 2 -> 3 -> 1; one token, on node 1.
TokenSlideTables oneWayRing() {
  TokenSlideTables t;
  t.start = {0, 1, 2, 2};
  t.goal = {0, 2, 2, 1};
  t.neighbours = {{}, {2}, {3}, {1}};
  t.emptyFrame = 2;
  t.oneWayLinks = true;
  return t;
}

TEST(TokenSlideOneWay, LinksListedForOneNodeOnlyAreTakenAsWritten) {
  TokenSlideTables t = oneWayRing();
  EXPECT_TRUE(t.problem().empty());
  t.oneWayLinks = false;
  EXPECT_FALSE(t.problem().empty()) << "read both ways, the lists must agree";
  t = oneWayRing();
  t.neighbours[3] = {4};
  EXPECT_FALSE(t.problem().empty()) << "a neighbour that is no node";

  puzzles_test::BoardFixture f(3, 2);
  TokenSlide game(oneWayRing());
  game.deal(f.board, f.hooks());
  f.click(1);
  f.click(3);
  EXPECT_EQ(f.cell(3).currentFrame(), 2) << "node 1 does not list node 3";
  EXPECT_EQ(game.selected(), 0);
  f.click(1);
  f.click(2);
  f.settle();
  EXPECT_EQ(f.cell(2).currentFrame(), 1);
  f.click(2);
  f.click(3);
  f.settle();
  EXPECT_EQ(f.wins, 1);
}

// The way back from the goal follows the links as listed, so every move of
// the answer is one the board takes.
TEST(TokenSlideOneWay, TheSolverMovesOnlyAlongTheLinksAsListed) {
  const auto moves = TokenSlide::solve(oneWayRing());
  ASSERT_TRUE(moves);
  EXPECT_EQ(*moves, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
}

// A 4 by 4 grid whose rows trade kinds, two empty nodes hanging off it:
// some ten billion boards, far past the fewest-moves search.
TokenSlideTables hangingGrid() {
  TokenSlideTables t;
  t.start = {0, 4, 4, 4, 4, 3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2, 5, 5};
  t.goal = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5};
  t.neighbours = {{},           {5, 2},      {1, 3, 6},        {17, 7, 2, 4}, {3, 8},        {1, 9, 6},
                  {5, 7, 2, 10}, {3, 11, 6, 8}, {4, 12, 7},     {5, 13, 10},   {9, 11, 6, 14}, {10, 12, 7, 15},
                  {8, 16, 11},  {9, 14},     {13, 15, 10, 18}, {14, 16, 11},  {15, 12},      {3},
                  {14}};
  t.emptyFrame = 5;
  return t;
}

// The weighted search gives a way the board takes: on a board the exact
// search solves, no shorter than the fewest; on one it cannot, a way at all.
TEST(TokenSlideShort, FindsAWayTheBoardTakes) {
  const auto fewest = TokenSlide::solve(laterForm());
  ASSERT_TRUE(fewest);
  for (int weight : {1, 2, 3}) {
    SCOPED_TRACE(weight);
    const auto moves = TokenSlide::solveShort(laterForm(), 4'000'000, weight);
    ASSERT_TRUE(moves);
    EXPECT_TRUE(reachesGoal(laterForm(), *moves));
    if (weight == 1) { EXPECT_EQ(moves->size(), fewest->size()); }
    EXPECT_GE(moves->size(), fewest->size());
  }
  const auto grid = TokenSlide::solveShort(hangingGrid());
  ASSERT_TRUE(grid);
  EXPECT_TRUE(reachesGoal(hangingGrid(), *grid));
}

// A line of twelve nodes, each linked to the next both ways, five tokens of
// the kinds first..first+4 on its first nodes; the goal has them one node on.
void addLine(TokenSlideTables& t, int first) {
  const int base = t.nodes();
  for (int i = 1; i <= 12; ++i) {
    t.start.push_back(i <= 5 ? first + i - 1 : 20);
    t.goal.push_back(i >= 2 && i <= 6 ? first + i - 2 : 20);
    std::vector<int> nb;
    if (i > 1) nb.push_back(base + i - 1);
    if (i < 12) nb.push_back(base + i + 1);
    t.neighbours.push_back(nb);
  }
}

// Two lines no token can leave: eleven frames on 24 nodes do not fit one
// 64-bit board, each line on its own does, and the fewest moves are each
// line's, five and five.
TEST(TokenSlideGroups, EachGroupIsSearchedOnItsOwn) {
  TokenSlideTables t;
  t.start = t.goal = {0};
  t.neighbours = {{}};
  t.emptyFrame = 20;
  addLine(t, 1);
  addLine(t, 6);
  ASSERT_TRUE(t.problem().empty());
  const auto moves = TokenSlide::solve(t);
  ASSERT_TRUE(moves);
  EXPECT_EQ(moves->size(), 10u);
  std::vector<int> board = t.start;
  for (auto [from, to] : *moves) {
    ASSERT_NE(board[from], 20) << from;
    ASSERT_EQ(board[to], 20) << to;
    ASSERT_NE(std::find(t.neighbours[from].begin(), t.neighbours[from].end(), to), t.neighbours[from].end());
    std::swap(board[from], board[to]);
  }
  EXPECT_EQ(board, t.goal);
  // The same tokens on the whole board, but one of a line's own belongs on
  // the other line: no move gets it there.
  std::swap(t.goal[2], t.goal[14]);
  EXPECT_TRUE(t.problem().empty());
  EXPECT_FALSE(TokenSlide::solve(t));
}

TEST(TokenSlideTables, BadTablesAreRefused) {
  TokenSlideTables t = firstLevelBoard();
  t.neighbours[1] = {5, 2};
  EXPECT_FALSE(t.problem().empty());
  t = firstLevelBoard();
  t.goal[1] = 1;
  EXPECT_FALSE(t.problem().empty());
  TokenSlideTables open = oneTokenGoal();
  open.goal[4] = 4;
  EXPECT_FALSE(open.problem().empty()) << "a goal token the start lacks";
  open.goal[4] = 2;
  open.goal[1] = 2;
  EXPECT_FALSE(open.problem().empty()) << "more plain tokens than the start holds";
  EXPECT_FALSE(TokenSlide::solve(t));
  puzzles_test::BoardFixture f(15, 3);
  TokenSlide game(t);
  game.deal(f.board, f.hooks());
  f.click(5);
  EXPECT_EQ(game.selected(), 0);
}

TEST(TokenSlideTables, BadTotalsAreRefused) {
  struct Case {
    const char* what;
    std::vector<int> rows, columns, counts;
    bool anyEmpty;
  };
  const Case cases[] = {
      {"rows and columns cover eleven nodes", {1, 2, 3}, {2, 1, 3}, {0, 1, 0}, true},
      {"rows add up to six, columns to seven", {1, 2, 3}, {2, 1, 2, 2}, {0, 1, 0}, true},
      {"six tokens that count two each", {1, 2, 3}, {2, 1, 1, 2}, {0, 2, 0}, true},
      {"no links and no lists", {1, 2, 3}, {2, 1, 1, 2}, {0, 1, 0}, false},
  };
  for (const Case& c : cases) {
    TokenSlideTables t = totalsForm();
    t.rowTotals = c.rows;
    t.columnTotals = c.columns;
    t.counts = c.counts;
    t.anyEmpty = c.anyEmpty;
    EXPECT_FALSE(t.problem().empty()) << c.what;
    EXPECT_FALSE(TokenSlide::solve(t)) << c.what;
  }
}

}  // namespace

// Three nodes, one move from the goal, whose delays the level owns (they
// outlive the board), dealt and moved into their winning rest.
struct LeftBoard {
  puzzles_test::BoardFixture f{3, 3};
  TokenSlide game{tables()};
  static TokenSlideTables tables() {
    TokenSlideTables t;
    t.start = {0, 1, 3, 2};
    t.goal = {0, 1, 2, 3};
    t.neighbours = {{}, {2}, {1, 3}, {2}};
    t.moveMs = 200;
    t.restMs = 100;
    return t;
  }
  puzzles::BoardHooks hooks() {
    puzzles::BoardHooks h = f.hooks();
    platform::Part owner = f.p.display().root();
    h.after = [this, owner](std::int64_t ms, std::function<void()> fn) {
      return f.p.clock().after(ms, std::move(fn), owner);
    };
    return h;
  }
  LeftBoard() {
    game.deal(f.board, hooks());
    f.click(3);
    f.click(2);
    for (int i = 0; i < 100 && f.locked; ++i) f.p.frames().advance(10);
  }
};

// A win whose rest outlives the board (the level keeps the delay) still
// counts, on the frames the nodes had when the board went.
TEST(TokenSlideLeft, AWinningMoveCountsWhenTheBoardGoesDuringItsRest) {
  LeftBoard b;
  ASSERT_FALSE(b.f.locked);
  EXPECT_EQ(b.f.wins, 0) << "resting";
  b.f.board.removeFromParent();
  b.f.p.frames().advance(150);
  EXPECT_EQ(b.f.wins, 1);
}

// The board left in the rest of its winning move and shown again before
// that rest is over: the new deal first ends the rest on the board that
// went, so the win counts once and the new board is laid from the start.
TEST(TokenSlideLeft, ANewDealEndsTheRestOfTheBoardThatWentFirst) {
  LeftBoard b;
  ASSERT_FALSE(b.f.locked);
  b.f.board.removeFromParent();
  auto again = b.f.lib->instantiate("board");
  again->name = "board";
  b.f.board = b.f.p.display().root().addChild(again);
  b.game.deal(b.f.board, b.hooks());
  EXPECT_EQ(b.f.wins, 1);
  EXPECT_EQ(b.f.cell(2).currentFrame(), 3) << "laid from the start";
  EXPECT_FALSE(b.game.solved());
  b.f.p.frames().advance(200);
  EXPECT_EQ(b.f.wins, 1);
}

// With emptiedPickDrops a selection that a reset emptied drops at once when
// it is tapped again, with input left on and no move of nothing.
TEST(TokenSlideKeptPick, AnEmptiedSelectionTappedAgainDropsAtOnce) {
  TokenSlideTables t = laterForm();
  t.resetKeepsPick = true;
  t.emptiedPickDrops = true;
  puzzles_test::BoardFixture f{19, 4};
  TokenSlide game{t};
  game.deal(f.board, f.hooks());
  selectEmptiedByAReset(game, f, 2, 1, 4);
  f.click(1);
  EXPECT_FALSE(f.locked);
  EXPECT_EQ(game.selected(), 0);
  EXPECT_FALSE(game.moving());
  EXPECT_EQ(f.cell(1).raw()->filters.size(), 0u);
}

namespace {

// What a token slide's window draws comes from its tables: a line per
// linked pair (an arrow where a link goes one way), a token look per frame
// with the empty frame empty, a goal per node that wants something.
TEST(TokenSlideLook, LinksTokensAndGoalsFromTheTables) {
  puzzles::TokenSlideTables t;
  t.start = {0, 1, 2, 3, 3};
  t.goal = {0, 2, 1, 0, 3};
  t.neighbours = {{}, {2, 3}, {1}, {1, 4}, {3}};
  t.emptyFrame = 3;
  t.marks = {"Red", "Sun"};
  const puzzles::BoardLook l = t.look();
  ASSERT_EQ(l.links.size(), 3u);
  EXPECT_EQ(l.links[0].from + l.links[0].to, "i1i2");
  EXPECT_FALSE(l.links[0].oneWay);
  ASSERT_EQ(l.tokens.size(), 3u);
  EXPECT_EQ(l.tokens[0].mark, "Red");
  // Named for a colour, drawn in it: a red, not the palette's vermilion.
  const unsigned red = std::stoul(l.tokens[0].colour.substr(1), nullptr, 16);
  EXPECT_GT(red >> 16, 3 * ((red >> 8) & 0xff)) << l.tokens[0].colour;
  EXPECT_GT(red >> 16, 3 * (red & 0xff)) << l.tokens[0].colour;
  EXPECT_EQ(l.tokens[1].mark, "Sun");
  EXPECT_NE(l.tokens[1].colour, l.tokens[0].colour);
  EXPECT_TRUE(l.tokens[2].colour.empty());  // the empty frame
  ASSERT_EQ(l.goals.size(), 3u);            // node 3 takes anything
  EXPECT_EQ(l.goals[2].part, "i4");
  EXPECT_FALSE(l.rule.empty());

  t.oneWayLinks = true;
  t.neighbours = {{}, {2}, {}, {4}, {3}};
  const auto links = t.look().links;
  ASSERT_EQ(links.size(), 2u);
  EXPECT_TRUE(links[0].oneWay);   // 1 -> 2 only
  EXPECT_FALSE(links[1].oneWay);  // 3 <-> 4, drawn once
}

// A board won on totals marks no goal on its cells (many layouts win); its
// hint shows the layout its tables keep, only where that layout wins: one
// that misses a total, or holds other tokens, would teach a wrong board.
TEST(TokenSlideLook, TotalsShowTheTablesWinningLayoutInTheHint) {
  const std::vector<int> wins = {0, 1, 2, 2, 2, 1, 2, 2, 1, 2, 1, 1, 1};
  const std::vector<int> missesAColumn = {0, 2, 1, 2, 2, 1, 2, 2, 1, 2, 1, 1, 1};
  const std::vector<int> oneTokenMore = {0, 1, 2, 2, 2, 1, 2, 2, 1, 1, 1, 1, 1};
  const struct {
    const char* what;
    std::vector<int> layout;
    bool shown;
  } cases[] = {{"a winning layout", wins, true},
               {"a layout off by a column", missesAColumn, false},
               {"a layout with a token more", oneTokenMore, false},
               {"no layout", {}, false}};
  for (const auto& c : cases) {
    TokenSlideTables t = totalsForm();
    t.hintLayout = c.layout;
    const puzzles::BoardLook l = t.look();
    EXPECT_TRUE(l.goals.empty()) << c.what;
    if (!c.shown) {
      EXPECT_TRUE(l.example.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(l.example.size(), 12u) << c.what;
    for (const auto& g : l.example)
      EXPECT_EQ(g.frame, c.layout[static_cast<size_t>(puzzles::cellNumber(g.part, t.nodePrefix))]) << g.part;
  }
}

}  // namespace
