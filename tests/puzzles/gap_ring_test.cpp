// The gap slide with ring rotation: slides along the spokes, turns of a
// ring that carry the gap, one win by either, reset, bad tables; a wheel
// of three rings solved by play.
#include "puzzles/gap_ring.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::GapRing;
using puzzles::GapRingStep;
using puzzles::GapRingTables;
using Kind = GapRingStep::Kind;

// A centre, three rings of eight and eight spokes; kinds 1, 2, 3 in turn
// and the gap (4) on the last outer cell; solved with the gap in the centre
// and one kind a ring.
GapRingTables wheel() {
  GapRingTables t;
  t.slide.gapFrame = 4;
  t.slide.start = {0};
  for (int k = 1; k <= 24; ++k) t.slide.start.push_back((k - 1) % 3 + 1);
  t.slide.start.push_back(4);
  t.slide.goal = {0, 4};
  for (int kind : {2, 1, 3}) t.slide.goal.insert(t.slide.goal.end(), 8, kind);
  t.slide.neighbours = {{}, {2, 3, 4, 5, 6, 7, 8, 9}};
  for (int k = 2; k <= 25; ++k) {
    std::vector<int> nb;
    nb.push_back(k <= 9 ? 1 : k - 8);
    if (k <= 17) nb.push_back(k + 8);
    t.slide.neighbours.push_back(nb);
  }
  for (int first : {2, 10, 18}) {
    t.rings.emplace_back();
    for (int c = first; c < first + 8; ++c) t.rings.back().push_back(c);
  }
  return t;
}

struct Wheel {
  Wheel() {
    testing_support::LibraryBuilder b;
    b.box("cell", 30, 30);
    b.clip("cell", 4);
    b.box("button", 30, 30);
    b.clip("button", 1);
    b.clip("board", 1);
    for (int n = 1; n <= 25; ++n) b.place("board", std::string("i").append(std::to_string(n)), "cell", 1, 1, 40.0 * n, 100);
    for (int k = 1; k <= 3; ++k) b.place("board", "n" + std::to_string(k), "button", 1, 1, 60.0 * k, 300);
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "board";
    board = p.display().root().addChild(o);
  }
  puzzles::BoardHooks hooks() {
    puzzles::BoardHooks h;
    h.tween = [this](const platform::Part& part, platform::TweenSpec s) { return p.clock().tween(part, std::move(s), board); };
    h.inputOff = [this] { locked = true; };
    h.inputOn = [this] { locked = false; };
    h.won = [this] { ++wins; };
    return h;
  }
  void tap(const std::string& name) {
    platform::Part c = board.find(name);
    platform::Stage::dispatch(c, platform::EventType::Click, c.centreOnStage());
    p.frames().advance(600);
  }
  void play(const GapRingStep& s) { tap((s.kind == Kind::Slide ? "i" : "n") + std::to_string(s.n)); }
  std::vector<int> frames() const {
    std::vector<int> v{0};
    for (int n = 1; n <= 25; ++n) v.push_back(board.find(std::string("i").append(std::to_string(n))).currentFrame());
    return v;
  }
  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  bool locked = false;
  int wins = 0;
};

GapRingTables from(std::vector<int> start) {
  GapRingTables t = wheel();
  t.slide.start = std::move(start);
  return t;
}

TEST(GapRing, FromTheStartOnlyTheMiddleRingNeighbourOfTheGapSlides) {
  for (int n = 1; n <= 25; ++n) {
    Wheel w;
    GapRing game(wheel());
    game.deal(w.board, w.hooks());
    EXPECT_EQ(game.slide(n), n == 17) << "cell " << n;
  }
}

TEST(GapRing, ASlideTradesTheTileWithTheGapAndATurnCarriesTheGapAlong) {
  Wheel w;
  GapRing game(wheel());
  game.deal(w.board, w.hooks());
  std::vector<int> expect = wheel().slide.start;
  w.tap("i17");
  std::swap(expect[17], expect[25]);
  EXPECT_EQ(w.frames(), expect);
  w.tap("n3");  // the outer ring: every tile one place on, the gap too, 25 to 18
  const int last = expect[25];
  for (int c = 25; c > 18; --c) expect[c] = expect[c - 1];
  expect[18] = last;
  EXPECT_EQ(w.frames(), expect);
  EXPECT_EQ(w.frames(), GapRing::after(wheel(), GapRing::after(wheel(), wheel().slide.start, {Kind::Slide, 17}),
                                       {Kind::Turn, 3}));
  EXPECT_FALSE(w.locked);
  EXPECT_EQ(w.board.find("i18").x(), 40.0 * 18) << "cells end on their home places";
}

TEST(GapRing, TilesOfOneRingNeverSlideIntoEachOther) {
  std::vector<int> start = wheel().slide.start;
  std::swap(start[2], start[25]);  // the gap on inner cell 2
  for (int n : {3, 9, 18}) {
    Wheel w;
    GapRing game(from(start));
    game.deal(w.board, w.hooks());
    EXPECT_FALSE(game.slide(n)) << "cell " << n;
  }
  Wheel w;
  GapRing game(from(start));
  game.deal(w.board, w.hooks());
  EXPECT_TRUE(game.slide(1)) << "the centre borders every inner cell";
}

TEST(GapRing, NothingStartsWhileASlideOrATurnRuns) {
  Wheel w;
  GapRing game(wheel());
  game.deal(w.board, w.hooks());
  ASSERT_TRUE(game.turn(1));
  EXPECT_TRUE(w.locked);
  EXPECT_FALSE(game.turn(2));
  EXPECT_FALSE(game.slide(17));
  w.p.frames().advance(600);
  ASSERT_TRUE(game.slide(17));
  EXPECT_FALSE(game.turn(1));
}

// One step from the goal, by either half: the win is told once and the
// board takes no more clicks of either kind.
TEST(GapRing, TheLastSlideOrTurnWinsOnceAndEndsBothHalves) {
  // A slide: the gap one step out of the centre, on inner cell 5.
  GapRingTables bySlide = wheel();
  bySlide.slide.start = bySlide.slide.goal;
  std::swap(bySlide.slide.start[1], bySlide.slide.start[5]);
  // A turn: a goal with one kind-1 tile on the outer ring, and that ring
  // one turn short of it.
  GapRingTables byTurn = wheel();
  std::swap(byTurn.slide.goal[17], byTurn.slide.goal[25]);
  byTurn.slide.start = byTurn.slide.goal;
  std::rotate(byTurn.slide.start.begin() + 18, byTurn.slide.start.begin() + 19, byTurn.slide.start.end());
  struct Case {
    const char* what;
    GapRingTables t;
    GapRingStep last;
  };
  for (const Case& c : {Case{"slide", bySlide, {Kind::Slide, 1}}, Case{"turn", byTurn, {Kind::Turn, 3}}}) {
    Wheel w;
    GapRing game(c.t);
    game.deal(w.board, w.hooks());
    ASSERT_FALSE(game.solved()) << c.what;
    w.play(c.last);
    EXPECT_EQ(w.wins, 1) << c.what;
    EXPECT_TRUE(game.solved()) << c.what;
    for (const char* other : {"n1", "n3", "i2", "i1"}) w.tap(other);
    EXPECT_EQ(w.frames(), c.t.slide.goal) << c.what << ": no click moves a won board";
    EXPECT_EQ(w.wins, 1) << c.what;
  }
}

TEST(GapRing, ADealLaysTheStartAgain) {
  Wheel w;
  GapRing game(wheel());
  game.deal(w.board, w.hooks());
  w.tap("i17");
  w.tap("n2");
  game.deal(w.board, w.hooks());
  EXPECT_EQ(w.frames(), wheel().slide.start);
  EXPECT_FALSE(game.moving());
  EXPECT_EQ(w.board.find("i10").x(), 400.0);
  EXPECT_TRUE(game.slide(17));
}

TEST(GapRing, BadTablesAreRefusedAndDealNothing) {
  struct Case {
    const char* what;
    GapRingTables t;
  };
  GapRingTables noRings = wheel();
  noRings.rings.clear();
  GapRingTables ringOff = wheel();
  ringOff.rings[0].push_back(26);
  GapRingTables twoGaps = wheel();
  twoGaps.slide.start[1] = 4;
  for (const Case& c : {Case{"no rings", noRings}, Case{"a ring off the board", ringOff}, Case{"two gaps", twoGaps}}) {
    EXPECT_NE(c.t.problem(), "") << c.what;
    EXPECT_FALSE(GapRing::solve(c.t)) << c.what;
    Wheel w;
    GapRing game(c.t);
    game.deal(w.board, w.hooks());
    EXPECT_FALSE(game.slide(17)) << c.what;
    EXPECT_FALSE(game.turn(1)) << c.what;
  }
  EXPECT_EQ(wheel().problem(), "");
}

// A player reads each place's goal off the board: every goal place of a
// marked wheel, the gap's too, carries a tag, and the gap's says it ends
// empty.
TEST(GapRing, EveryGoalPlaceOfAMarkedWheelCarriesATagTheGapsToo) {
  GapRingTables t = wheel();
  t.slide.marks = {"Sun", "Sky", "Star"};
  const puzzles::BoardLook look = t.look();
  ASSERT_EQ(look.goals.size(), 25u);
  for (const puzzles::BoardGoal& g : look.goals) {
    const bool gap = g.frame == t.slide.gapFrame;
    const auto f = static_cast<size_t>(g.frame);
    const bool marked = f >= 1 && f <= look.tokens.size() && !look.tokens[f - 1].colour.empty() &&
                        !look.tokens[f - 1].mark.empty() && look.markTags;
    const bool tagged = !g.caption.empty() && look.captionGoals == puzzles::CaptionGoal::Tag;
    EXPECT_TRUE(marked || tagged) << g.part << " wants frame " << g.frame << " with nothing on the board to say so";
    if (gap)
      EXPECT_EQ(g.caption, puzzles::kEndsEmpty) << g.part;
    else
      EXPECT_EQ(g.caption, "") << g.part << ": a tile's goal is its token's mark, not a second tag";
  }
  EXPECT_EQ(look.goals.front().part, "i1");
  EXPECT_EQ(look.goals.front().frame, t.slide.gapFrame) << "the wheel ends with the gap in the centre";
}

TEST(GapRing, TheWheelIsSolvedByPlayWithTheSolversClicks) {
  auto steps = GapRing::solve(wheel());
  ASSERT_TRUE(steps);
  std::vector<int> f = wheel().slide.start;
  for (const GapRingStep& s : *steps) f = GapRing::after(wheel(), f, s);
  EXPECT_EQ(f, wheel().slide.goal);
  Wheel w;
  GapRing game(wheel());
  game.deal(w.board, w.hooks());
  for (const GapRingStep& s : *steps) w.play(s);
  EXPECT_EQ(w.wins, 1);
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(w.frames(), wheel().slide.goal);
}

}  // namespace
