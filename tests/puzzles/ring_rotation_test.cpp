// Ring rotation: the turn rule, the tables, and a board played through its
// tweens on a virtual clock, with level 2's tables as the fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "puzzles/ring_rotation.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::RingRotation;
using puzzles::RingRotationTables;

RingRotationTables levelTwo() {
  RingRotationTables t;
  t.rings = {{1, 2, 6, 9, 8, 4}, {2, 3, 7, 10, 9, 5}, {5, 6, 10, 12, 11, 8}};
  t.order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  t.start = {3, 3, 4, 4, 1, 1, 2, 2, 4, 4, 4, 4};
  t.goal = {0, 1, 4, 2, 1, 4, 4, 2, 4, 4, 4, 3, 3};
  return t;
}

const std::vector<int> kShortest{1, 1, 2, 2, 2, 1, 2, 3, 2, 3, 3, 1};

// Four outer rings that each share one cell with a centre ring; won when each
// group of three holds its own three pictures in any order and the centre
// shows picture 13 throughout.
RingRotationTables grouped() {
  RingRotationTables t;
  t.rings = {{1, 2, 3, 13}, {4, 5, 6, 14}, {7, 8, 9, 15}, {10, 11, 12, 16}, {13, 14, 15, 16}};
  for (int c = 1; c <= 16; ++c) t.order.push_back(c);
  t.start = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 13, 13, 13, 13};
  t.goalGroups = {{{1, 2, 3}, {1, 2, 3}}, {{4, 5, 6}, {4, 5, 6}}, {{7, 8, 9}, {7, 8, 9}},
                  {{10, 11, 12}, {10, 11, 12}}, {{13, 14, 15, 16}, {13}}};
  return t;
}

// Twenty-four cells in six rings of four, joined by nine two-cell swaps: far
// too many boards for a search over all of them.
RingRotationTables linked() {
  RingRotationTables t;
  t.rings = {{1, 2, 3, 4},   {5, 6, 7, 8},   {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20},
             {21, 22, 23, 24}, {2, 21},     {23, 10},        {12, 14},         {16, 19},
             {17, 4},        {24, 6},        {9, 7},          {8, 18},          {5, 3}};
  for (int c = 1; c <= 24; ++c) t.order.push_back(c);
  t.start = {6, 5, 4, 3, 6, 5, 4, 3, 6, 5, 4, 2, 6, 5, 3, 2, 4, 3, 2, 1, 2, 1, 1, 1};
  t.goal = {0};
  for (int c = 1; c <= 24; ++c) t.goal.push_back((c - 1) / 4 + 1);
  return t;
}

std::vector<int> play(const RingRotationTables& t, const std::vector<int>& clicks) {
  auto f = t.startByCell();
  for (int k : clicks) f = RingRotation::turned(t, f, k);
  return f;
}

TEST(RingRotationRule, OneTurnMovesEveryPictureOnePlaceAlongItsRing) {
  const auto t = levelTwo();
  const auto after = RingRotation::turned(t, t.startByCell(), 1);
  EXPECT_EQ(after, (std::vector<int>{0, 4, 3, 4, 2, 1, 3, 2, 4, 1, 4, 4, 4}));
}

TEST(RingRotationRule, SixTurnsOfOneRingComeBack) {
  const auto t = levelTwo();
  for (int k = 1; k <= 3; ++k) {
    auto f = RingRotation::turned(t, t.startByCell(), 2);  // an arrangement other than the start
    const auto before = f;
    for (int i = 0; i < 6; ++i) f = RingRotation::turned(t, f, k);
    EXPECT_EQ(f, before) << "ring " << k;
  }
}

TEST(RingRotationRule, ShortestSolutionHasTwelveClicks) {
  const auto t = levelTwo();
  auto path = RingRotation::solve(t);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->size(), 12u);
  auto f = t.startByCell();
  for (int k : kShortest) f = RingRotation::turned(t, f, k);
  EXPECT_TRUE(std::equal(f.begin() + 1, f.end(), t.goal.begin() + 1));
}

TEST(RingRotationRule, GroupsWinInAnyOrderAndOnlyWithTheirOwnPictures) {
  const auto t = grouped();
  struct Case {
    const char* what;
    std::vector<int> frames;
    bool won;
  };
  const Case cases[] = {
      {"the start", t.startByCell(), false},
      {"every picture home", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 13, 13}, true},
      {"groups shuffled within", {0, 3, 1, 2, 6, 4, 5, 9, 7, 8, 11, 12, 10, 13, 13, 13, 13}, true},
      {"two groups traded", {0, 4, 5, 6, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 13, 13, 13}, false},
      {"the centre picture in a group", {0, 1, 2, 13, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 13, 13, 13}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(t.reached(c.frames), c.won) << c.what;
}

TEST(RingRotationRule, SolveFindsTheFewestClicksToAGroupGoal) {
  // The grouped start needs 23 clicks, past what a search from the start
  // alone can hold. Two turns away from a won board: rings turn one way only,
  // so undoing each turn of a ring of four takes three more.
  RingRotationTables t = grouped();
  std::vector<int> home{0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 13, 13};
  home = RingRotation::turned(t, RingRotation::turned(t, home, 1), 5);
  t.start.assign(home.begin() + 1, home.end());
  ASSERT_FALSE(t.reached(t.startByCell()));
  auto path = RingRotation::solve(t);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->size(), 6u);
  EXPECT_TRUE(t.reached(play(t, *path)));
  // Filling one picture's cells at a time needs one picture per cell.
  EXPECT_FALSE(RingRotation::solveInGroups(t));
}

TEST(RingRotationRule, TheShortWayReachesGroupGoalsAndLinkedRings) {
  struct Case {
    const char* what;
    RingRotationTables t;
  };
  const Case cases[] = {{"level two", levelTwo()}, {"groups", grouped()}, {"linked rings", linked()}};
  for (const Case& c : cases) {
    auto path = RingRotation::solveShort(c.t);
    ASSERT_TRUE(path) << c.what;
    EXPECT_TRUE(c.t.reached(play(c.t, *path))) << c.what;
    EXPECT_FALSE(c.t.reached(play(c.t, std::vector<int>(path->begin(), path->end() - 1)))) << c.what;
  }
  // A lighter lead looks further and finds the fewest on the grouped board.
  auto shortest = RingRotation::solveShort(grouped(), 2'000'000, 0.3);
  ASSERT_TRUE(shortest);
  EXPECT_EQ(shortest->size(), 23u);
}

TEST(RingRotationRule, TheShortWayGivesUpOnAGoalNoTurnReaches) {
  // Cell 3 lies on no ring, so it keeps the picture it starts with.
  RingRotationTables t;
  t.rings = {{1, 2}};
  t.order = {1, 2, 3};
  t.start = {1, 2, 3};
  t.goal = {0, 2, 3, 1};
  EXPECT_TRUE(t.problem().empty());
  EXPECT_FALSE(RingRotation::solveShort(t));
  EXPECT_FALSE(RingRotation::solve(t));
}

// Five rings of four: a search from one side passes millions of boards
// before the twelfth click; the solver must still find the fewest.
TEST(RingRotationRule, ShortestSolutionOnABoardTooWideForOneSidedSearch) {
  RingRotationTables t;
  t.rings = {{1, 2, 5, 4}, {3, 4, 8, 7}, {4, 5, 9, 8}, {5, 6, 10, 9}, {8, 9, 12, 11}};
  t.order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  t.start = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4};
  t.goal = {0, 1, 1, 4, 5, 6, 2, 4, 8, 7, 2, 3, 3};
  auto path = RingRotation::solve(t);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->size(), 12u);
  auto f = t.startByCell();
  for (int k : *path) f = RingRotation::turned(t, f, k);
  EXPECT_TRUE(std::equal(f.begin() + 1, f.end(), t.goal.begin() + 1));
  // Already at the goal: no click.
  t.start = {1, 1, 4, 5, 6, 2, 4, 8, 7, 2, 3, 3};
  ASSERT_TRUE(RingRotation::solve(t));
  EXPECT_TRUE(RingRotation::solve(t)->empty());
}

// Rows of a square board of 2 by 2 blocks, each block turned clockwise;
// row r's goal is picture r, the start is the goal turned by `scramble`.
RingRotationTables blockRows(int side, const std::vector<int>& scramble) {
  RingRotationTables t;
  for (int r = 0; r + 1 < side; ++r)
    for (int c = 1; c < side; ++c) {
      const int a = side * r + c;
      t.rings.push_back({a, a + 1, a + side + 1, a + side});
    }
  t.goal = {0};
  for (int r = 1; r <= side; ++r) t.goal.insert(t.goal.end(), side, r);
  std::vector<int> f = t.goal;
  for (int k : scramble) f = RingRotation::turned(t, f, k);
  for (int c = 1; c <= side * side; ++c) t.order.push_back(c);
  t.start.assign(f.begin() + 1, f.end());
  return t;
}

bool reaches(const RingRotationTables& t, const std::vector<int>& clicks) {
  auto f = t.startByCell();
  for (int k : clicks) f = RingRotation::turned(t, f, k);
  return std::equal(f.begin() + 1, f.end(), t.goal.begin() + 1);
}

// Sixteen pictures on a 4 by 4 board; each column button moves its column
// down, each row button its row to the right (the fourth level's board).
RingRotationTables fourByFour() {
  RingRotationTables t;
  t.rings = {{4, 8, 12, 16}, {3, 7, 11, 15}, {2, 6, 10, 14}, {1, 5, 9, 13},
             {1, 2, 3, 4},   {5, 6, 7, 8},   {9, 10, 11, 12}, {13, 14, 15, 16}};
  t.order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  t.start = {9, 16, 8, 15, 7, 14, 6, 13, 5, 12, 4, 11, 3, 10, 2, 1};
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  return t;
}

TEST(RingRotationRule, GroupsSolveBoardsTooBigToSearchWhole) {
  // A 5 by 5 board far from its goal, and a small one already solved.
  const std::vector<int> scramble{1, 7, 16, 4, 9, 12, 2, 14, 5, 11, 3, 15, 8, 13, 6, 10, 1, 16, 7, 2,
                                  12, 9, 4, 14, 3, 8, 11, 5, 13, 6, 15, 10, 2, 9, 16, 1, 7, 12, 4, 14};
  for (const auto& t : {blockRows(5, scramble), blockRows(3, {})}) {
    ASSERT_TRUE(t.problem().empty());
    auto path = RingRotation::solveInGroups(t);
    ASSERT_TRUE(path);
    EXPECT_TRUE(reaches(t, *path));
  }
  EXPECT_TRUE(RingRotation::solveInGroups(blockRows(3, {}))->empty());
}

TEST(RingRotationRule, GroupsGiveUpWhereNoRingLeavesTheFilledCellsAlone) {
  // Level 2's rings share cells everywhere: once a picture is in place, the
  // rings left free cannot fill the next one.
  EXPECT_FALSE(RingRotation::solveInGroups(levelTwo()));
  auto bad = levelTwo();
  bad.goal[1] = 2;
  EXPECT_FALSE(RingRotation::solveInGroups(bad));
}

TEST(RingRotationRule, ABoardTooLargeToSearchWholeIsSolvedShort) {
  const auto t = fourByFour();
  EXPECT_FALSE(RingRotation::solve(t, 100'000)) << "breadth first gives up";
  const auto path = RingRotation::solveShort(t);
  ASSERT_TRUE(path);
  EXPECT_TRUE(reaches(t, *path));
  // Fewest clicks: 18, found once by an A* search bounded by the steps the
  // pictures still have to go over four a click (seconds and gigabytes, so
  // recorded here).
  EXPECT_TRUE(reaches(t, {7, 3, 8, 1, 6, 2, 5, 3, 7, 2, 6, 6, 2, 2, 5, 4, 1, 7}));
  EXPECT_GE(path->size(), 18u);
  // Where a whole search fits, the short way is a way too.
  const auto two = RingRotation::solveShort(levelTwo());
  ASSERT_TRUE(two);
  EXPECT_TRUE(reaches(levelTwo(), *two));
  EXPECT_GE(two->size(), kShortest.size());
}

// Every click from the start, one click more each round, until the goal:
// the fewest clicks by brute force, for boards small enough.
size_t fewestByTrying(const RingRotationTables& t) {
  std::vector<std::vector<int>> round{t.startByCell()};
  std::set<std::vector<int>> seen(round.begin(), round.end());
  for (size_t clicks = 0; !round.empty(); ++clicks) {
    std::vector<std::vector<int>> next;
    for (const auto& f : round) {
      if (std::equal(f.begin() + 1, f.end(), t.goal.begin() + 1)) return clicks;
      for (int k = 1; k <= static_cast<int>(t.rings.size()); ++k) {
        auto after = RingRotation::turned(t, f, k);
        if (seen.insert(after).second) next.push_back(std::move(after));
      }
    }
    round = std::move(next);
  }
  return 0;
}

// Two wheels of `a` and `b` cells that share cell 1 and cell `sharedAt`,
// with `between` cells of the second wheel from the one to the other; the
// cells of the second picture in the start and the goal.
RingRotationTables twoWheels(int a, int b, int sharedAt, int between, const std::vector<int>& startTwos,
                             const std::vector<int>& goalTwos) {
  RingRotationTables t;
  std::vector<int> w0, w1{1};
  for (int c = 1; c <= a; ++c) w0.push_back(c);
  const int n = a + b - 2;
  for (int c = a + 1; c <= a + between; ++c) w1.push_back(c);
  w1.push_back(sharedAt);
  for (int c = a + between + 1; c <= n; ++c) w1.push_back(c);
  t.rings = {w0, w1};
  t.goal.assign(n + 1, 1);
  t.goal[0] = 0;
  for (int c : goalTwos) t.goal[c] = 2;
  for (int c = 1; c <= n; ++c) {
    t.order.push_back(c);
    t.start.push_back(std::count(startTwos.begin(), startTwos.end(), c) ? 2 : 1);
  }
  return t;
}

// Boards of two pictures are searched as the set of cells of one of them:
// still the fewest clicks, on boards the list search cannot finish.
TEST(RingRotationRule, TwoPictureBoardsStillGetTheFewestClicks) {
  const auto small = twoWheels(8, 6, 4, 2, {2, 3, 7}, {9, 10, 11});
  ASSERT_TRUE(small.problem().empty()) << small.problem();
  ASSERT_EQ(small.rings[1].size(), 6u);
  auto path = RingRotation::solve(small);
  ASSERT_TRUE(path);
  EXPECT_TRUE(reaches(small, *path));
  EXPECT_EQ(path->size(), fewestByTrying(small));
  EXPECT_GT(path->size(), 2u);
  // 34 cells: wheels of 20 and 16 sharing cells 1 and 5, ten cells of the
  // second picture to gather between them on the small wheel.
  const auto big = twoWheels(20, 16, 5, 10, {2, 5, 8, 11, 15, 18, 21, 25, 28, 32},
                             {21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
  ASSERT_EQ(big.rings[1], (std::vector<int>{1, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 5, 31, 32, 33, 34}));
  path = RingRotation::solve(big);
  ASSERT_TRUE(path);
  EXPECT_TRUE(reaches(big, *path));
  EXPECT_EQ(path->size(), 36u);
  EXPECT_EQ(std::count(path->begin(), path->end(), 1), 19);
  // Three pictures keep to the list search.
  auto three = small;
  three.goal[1] = 3;
  three.start[0] = 3;
  ASSERT_TRUE(three.problem().empty());
  path = RingRotation::solve(three);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->size(), fewestByTrying(three));
}

// The hint's solved board wins and holds the start's pictures, with a goal
// per cell and with groups (a group of one picture takes all its copies).
TEST(RingRotationTables, TheSolvedBoardWinsWithTheStartsPictures) {
  for (const RingRotationTables& t : {levelTwo(), grouped(), linked()}) {
    const std::vector<int> solved = t.solvedFrames();
    ASSERT_EQ(solved.size(), static_cast<size_t>(t.cells()) + 1);
    EXPECT_TRUE(t.reached(solved));
    std::vector<int> a = t.startByCell(), b = solved;
    std::sort(a.begin() + 1, a.end());
    std::sort(b.begin() + 1, b.end());
    EXPECT_EQ(a, b);
  }
  EXPECT_EQ(grouped().solvedFrames(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 13, 13}));
}

// Each ring's steps are its own arrows, in its colour, a pair one line both
// ways; where rings share a step, either way, their lines lie side by side,
// each ring's whole path drawn.
TEST(RingRotationTables, EachRingDrawsItsWholePathBesideTheOthers) {
  using Step = RingRotationTables::Step;
  RingRotationTables t = levelTwo();
  t.rings = {{1, 2, 3}, {3, 2, 4}, {5, 6}, {1, 2, 5}};
  EXPECT_EQ(t.steps(), (std::vector<Step>{{1, 2, true, 1}, {2, 3, true, 1}, {3, 1, true, 1}, {3, 2, true, 2},
                                          {2, 4, true, 2}, {4, 3, true, 2}, {5, 6, false, 3}, {1, 2, true, 4},
                                          {2, 5, true, 4}, {5, 1, true, 4}}));
  // Offsets to the left of each line's own way: the two lines of a shared
  // step lie apart, a step of one ring on the centre line.
  struct Side {
    const char *from, *to;
    int ring;
    double offset;
  };
  const Side sides[] = {{"i1", "i2", 1, -3.5}, {"i1", "i2", 4, 3.5}, {"i2", "i3", 1, -3.5},
                        {"i3", "i2", 2, -3.5}, {"i2", "i4", 2, 0},   {"i5", "i6", 3, 0}};
  const auto links = t.look().links;
  for (const Side& s : sides) {
    const auto it = std::find_if(links.begin(), links.end(), [&](const puzzles::BoardLink& l) {
      return l.from == s.from && l.to == s.to && l.ring == s.ring;
    });
    ASSERT_NE(it, links.end()) << s.from << "-" << s.to << " of ring " << s.ring;
    EXPECT_DOUBLE_EQ(it->offset, s.offset) << s.from << "-" << s.to << " of ring " << s.ring;
  }
  t.rings = {{1, 2, 3}};
  EXPECT_EQ(t.steps(), (std::vector<Step>{{1, 2, true, 0}, {2, 3, true, 0}, {3, 1, true, 0}})) << "one ring, no colour";
  t.drawRings = false;
  EXPECT_TRUE(t.steps().empty());
  EXPECT_NE(t.rule().find("the way it shows"), std::string::npos) << t.rule();
}

// The goal marks and the hint name each cell's solved picture, by the
// board's picture names or else by number, and the links are the steps.
TEST(RingRotationTables, TheLookMarksEveryCellWithItsSolvedPicture) {
  RingRotationTables t = levelTwo();
  auto l = t.look();
  ASSERT_EQ(l.goals.size(), 12u);
  EXPECT_EQ(l.goals[1].part, "i2");
  EXPECT_EQ(l.goals[1].caption, "4");
  EXPECT_EQ(l.links.size(), t.steps().size());
  t.pictures = {"Sun", "Moon", "Star", "Leaf"};
  l = t.look();
  EXPECT_EQ(l.goals[0].caption, "Sun");
  EXPECT_EQ(l.goals[1].caption, "Leaf");
  EXPECT_EQ(l.links.front().from, "i1");
  EXPECT_EQ(l.links.front().to, "i2");
  EXPECT_TRUE(l.links.front().oneWay);
}

// Beside the colours, what a player needs to tell the rings apart: each cell
// names every numbered button that moves it (a cell two rings share, both),
// a block's button is joined to each cell of its block, and tokens carry the
// goal by colour and mark instead of a caption.
TEST(RingRotationTables, TheLookTellsWhichCellsEachButtonMoves) {
  RingRotationTables numbered = levelTwo();
  numbered.ringNumbers = true;
  RingRotationTables blocks = levelTwo();
  blocks.rings = {{1, 2, 5, 4}, {2, 3, 6, 5}};
  blocks.drawRings = false;
  blocks.buttonLines = true;
  RingRotationTables tokens = levelTwo();
  tokens.tokens = puzzles::tokensOf(4, {"Sun", "Moon", "Star", "Leaf"}, false);
  struct Case {
    const char* name;
    RingRotationTables t;
    std::vector<std::pair<std::string, std::string>> marks;  // cell, numbers
    std::vector<std::pair<std::string, std::string>> lines;  // button, cell
    bool captions;
  };
  const Case cases[] = {
      {"numbered rings", numbered,
       {{"i1", "\u21bb1"}, {"i2", "\u21bb1 2"}, {"i5", "\u21bb2 3"}, {"i6", "\u21bb1 3"}, {"i9", "\u21bb1 2"},
        {"i12", "\u21bb3"}},
       {}, true},
      {"plain rings", levelTwo(), {}, {}, true},
      {"blocks", blocks, {}, {{"n1", "i1"}, {"n1", "i4"}, {"n2", "i3"}, {"n2", "i5"}}, true},
      {"tokens", tokens, {}, {}, false},
  };
  for (const Case& c : cases) {
    const puzzles::BoardLook l = c.t.look();
    if (c.marks.empty()) { EXPECT_TRUE(l.ringMarks.empty()) << c.name; }
    for (const auto& [cell, numbers] : c.marks) {
      auto m = std::find_if(l.ringMarks.begin(), l.ringMarks.end(), [&](const auto& r) { return r.part == cell; });
      ASSERT_NE(m, l.ringMarks.end()) << c.name << ": " << cell;
      EXPECT_EQ(m->numbers, numbers) << c.name << ": " << cell;
    }
    if (!c.marks.empty()) { EXPECT_EQ(l.ringMarks.size(), 12u) << c.name; }
    for (const auto& [button, cell] : c.lines)
      EXPECT_TRUE(std::any_of(l.links.begin(), l.links.end(), [&](const auto& k) {
        return k.from == button && k.to == cell && !k.oneWay;
      })) << c.name << ": " << button << " to " << cell;
    if (!c.lines.empty()) { EXPECT_EQ(l.links.size(), 8u) << c.name << ": only the buttons' lines"; }
    EXPECT_EQ(l.tokens.empty(), c.captions) << c.name;
    for (const auto& g : l.goals) EXPECT_EQ(g.caption.empty(), !c.captions) << c.name << ": " << g.part;
  }
}

TEST(RingRotationTables, TheRuleNamesTheMovesTheRingsMake) {
  RingRotationTables pairs = levelTwo();
  pairs.rings = {{1, 2}, {2, 3}};
  // Where the goal shows inside the cells or as rings, the rule says so.
  RingRotationTables corners = levelTwo(), rings = levelTwo();
  corners.captionGoals = puzzles::CaptionGoal::Corner;
  rings.captionGoals = puzzles::CaptionGoal::Ring;
  rings.pictures = {"", "Dot"};
  rings.goal = {0, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1};
  const std::pair<RingRotationTables, const char*> cases[] = {
      {levelTwo(), "turns its ring"}, {pairs, "swaps the two pictures"},
      {linked(), "swaps a pair"}, {grouped(), "Turn the rings: each ring gathers its own numbers, in any order"},
      {corners, "each number to the small one in its corner"}, {rings, "a Dot on every ringed cell"}};
  for (const auto& [t, words] : cases) EXPECT_NE(t.rule().find(words), std::string::npos) << t.rule();
}

TEST(RingRotationTables, BadTablesAreNamed) {
  struct Case {
    const char* what;
    void (*spoil)(RingRotationTables&);
  };
  const Case cases[] = {
      {"cell outside", [](RingRotationTables& t) { t.rings[0][2] = 13; }},
      {"missing cell", [](RingRotationTables& t) { t.order[3] = 1; }},
      {"lengths", [](RingRotationTables& t) { t.start.pop_back(); }},
      {"other pictures", [](RingRotationTables& t) { t.goal[1] = 2; }},
      {"no rings", [](RingRotationTables& t) { t.rings.clear(); }},
  };
  for (const Case& c : cases) {
    auto t = levelTwo();
    c.spoil(t);
    EXPECT_FALSE(t.problem().empty()) << c.what;
    EXPECT_FALSE(RingRotation::solve(t)) << c.what;
    EXPECT_FALSE(RingRotation::solveShort(t)) << c.what;
  }
  EXPECT_TRUE(levelTwo().problem().empty());
  const Case groupCases[] = {
      {"group cell outside", [](RingRotationTables& t) { t.goalGroups[0].cells.push_back(17); }},
      {"cell in two groups", [](RingRotationTables& t) { t.goalGroups[1].cells.push_back(1); }},
      {"too few pictures", [](RingRotationTables& t) { t.goalGroups[4].frames = {12}; }},
      {"empty group", [](RingRotationTables& t) { t.goalGroups[2].frames.clear(); }},
      {"no goal at all", [](RingRotationTables& t) { t.goalGroups.clear(); }},
  };
  for (const Case& c : groupCases) {
    auto t = grouped();
    c.spoil(t);
    EXPECT_FALSE(t.problem().empty()) << c.what;
    EXPECT_FALSE(RingRotation::solveShort(t)) << c.what;
  }
  EXPECT_TRUE(grouped().problem().empty());
  EXPECT_TRUE(linked().problem().empty());
}

class RingBoard : public ::testing::Test {
 protected:
  RingBoard() {
    testing_support::LibraryBuilder b;
    b.box("cell", 40, 40);
    b.clip("cell", 4);
    b.box("button", 40, 20);
    b.clip("board", 1);
    for (int k = 1; k <= 12; ++k) b.place("board", std::string("i").append(std::to_string(k)), "cell", 1, 1, 50.0 * k, 100);
    for (int k = 1; k <= 3; ++k) b.place("board", "n" + std::to_string(k), "button", 1, 1, 60.0 * k, 300);
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "puzz61";
    board = p.display().root().addChild(o);
  }
  void deal(RingRotation::Buttons buttons = RingRotation::Buttons::Live) { deal(game, buttons); }
  void deal(RingRotation& g, RingRotation::Buttons buttons) {
    puzzles::BoardHooks h;
    h.tween = [this](const platform::Part& part, platform::TweenSpec s) {
      return p.clock().tween(part, std::move(s), board);
    };
    h.inputOff = [this] { ++locks; };
    h.inputOn = [this] { --locks; };
    h.won = [this] { ++wins; };
    g.deal(board, std::move(h), buttons);
  }
  void press(int k) {
    platform::Part b = board.find("n" + std::to_string(k));
    platform::Stage::dispatch(b, platform::EventType::Click, b.centreOnStage());
  }
  std::vector<int> frames() {
    std::vector<int> f{0};
    for (int k = 1; k <= 12; ++k) f.push_back(game.cell(k).currentFrame());
    return f;
  }
  void settle() { p.frames().advance(600); }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  RingRotation game{levelTwo()};
  int locks = 0, wins = 0;
};

TEST_F(RingBoard, ClickTurnsAfterTheTweensAndPutsCellsHome) {
  deal();
  const double x2 = game.cell(2).x();
  ASSERT_TRUE(game.click(1));
  EXPECT_EQ(locks, 1);
  EXPECT_FALSE(game.click(2)) << "a click during a turn has no effect";
  settle();
  EXPECT_EQ(locks, 0);
  EXPECT_FALSE(game.turning());
  EXPECT_DOUBLE_EQ(game.cell(2).x(), x2);
  EXPECT_EQ(frames(), (std::vector<int>{0, 4, 3, 4, 2, 1, 3, 2, 4, 1, 4, 4, 4}));
  EXPECT_EQ(wins, 0);
}

TEST_F(RingBoard, ShortestSequenceWinsOnceAndDisarmsTheButtons) {
  deal();
  EXPECT_FALSE(game.solved()) << "the start matches three cells only";
  for (int k : kShortest) {
    ASSERT_TRUE(game.click(k));
    settle();
  }
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(game.solved());
  EXPECT_FALSE(board.find("n1").hasListener(platform::EventType::Click, "ringTurn"));
  EXPECT_FALSE(game.click(1));
}

TEST_F(RingBoard, ResetsDealTheStartAgainWithOneReactionPerButton) {
  deal();
  game.click(3);
  settle();
  deal();
  deal();
  EXPECT_EQ(frames(), levelTwo().startByCell());
  // One press of the button still turns its ring once.
  platform::Part n1 = board.find("n1");
  platform::Stage::dispatch(n1, platform::EventType::Click, n1.centreOnStage());
  settle();
  EXPECT_EQ(frames(), (std::vector<int>{0, 4, 3, 4, 2, 1, 3, 2, 4, 1, 4, 4, 4}));
}

// Dealt inert, the board shows its start but no button turns a ring; the
// next live deal arms them.
TEST_F(RingBoard, AnInertDealLaysOutTheStartWithButtonsThatTakeNoClick) {
  deal(RingRotation::Buttons::Inert);
  EXPECT_EQ(frames(), levelTwo().startByCell());
  press(1);
  settle();
  EXPECT_FALSE(game.click(2));
  EXPECT_EQ(frames(), levelTwo().startByCell());
  EXPECT_EQ(locks, 0);
  EXPECT_FALSE(board.find("n1").hasListener(platform::EventType::Click, "ringTurn"));
  EXPECT_EQ(board.find("n3").prop("id").asInt(0), 3) << "the buttons still carry their numbers";
  for (const char* n : {"n1", "n2", "n3"}) EXPECT_LE(board.find(n).alpha(), 0.5) << n << " looks live";
  deal();
  for (const char* n : {"n1", "n2", "n3"}) EXPECT_DOUBLE_EQ(board.find(n).alpha(), 1) << n << " looks greyed";
  press(1);
  settle();
  EXPECT_EQ(frames(), (std::vector<int>{0, 4, 3, 4, 2, 1, 3, 2, 4, 1, 4, 4, 4}));
}

// A group goal that asks only for cell 1's picture: the other cells are free,
// and the turn that brings picture 4 into cell 1 wins.
TEST_F(RingBoard, AGroupGoalWinsOnTheTurnThatFillsIt) {
  RingRotationTables t = levelTwo();
  t.goalGroups = {{{1}, {4}}};
  RingRotation one(t);
  deal(one, RingRotation::Buttons::Live);
  EXPECT_FALSE(one.solved());
  ASSERT_TRUE(one.click(2)) << "ring 2 leaves cell 1 alone";
  settle();
  EXPECT_EQ(wins, 0);
  ASSERT_TRUE(one.click(1));
  settle();
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(one.solved());
}

}  // namespace
