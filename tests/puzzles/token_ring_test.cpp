// The token slide with ring rotation: a selection kept across a turn, the
// refusal's rest, a win by a turn told once, and the ring reversed solved by
// play.
#include "puzzles/token_ring.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::TokenRing;
using puzzles::TokenRingStep;
using puzzles::TokenRingTables;
using Kind = TokenRingStep::Kind;

// Ten tokens on a ring reversed, a pocket by cell 1 and one by cell 6 (11 empty).
TokenRingTables ringOfTen(std::vector<int> start = {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 11, 11}) {
  TokenRingTables t;
  t.slide.start = std::move(start);
  t.slide.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11};
  t.slide.neighbours = {{}, {10, 2, 11}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7, 12},
                        {6, 8}, {7, 9}, {8, 10}, {9, 1}, {1}, {6}};
  t.slide.emptyFrame = 11;
  t.slide.useLaterForm();
  t.slide.refuseMs = 120;
  t.rings = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {11, 12}};
  return t;
}

struct Board {
  Board() {
    testing_support::LibraryBuilder b;
    b.box("cell", 30, 30);
    b.clip("cell", 11);
    b.box("button", 30, 30);
    b.clip("button", 1);
    b.clip("board", 1);
    for (int n = 1; n <= 12; ++n) b.place("board", std::string("i").append(std::to_string(n)), "cell", 1, 1, 40.0 * n, 100);
    for (int k = 1; k <= 3; ++k) b.place("board", "n" + std::to_string(k), "button", 1, 1, 60.0 * k, 300);
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "board";
    board = p.display().root().addChild(o);
  }
  puzzles::BoardHooks hooks() {
    puzzles::BoardHooks h;
    h.tween = [this](const platform::Part& part, platform::TweenSpec s) { return p.clock().tween(part, std::move(s), board); };
    h.after = [this](std::int64_t ms, std::function<void()> fn) { return p.clock().after(ms, std::move(fn), board); };
    h.inputOff = [this] { locked = true; };
    h.inputOn = [this] { locked = false; };
    h.won = [this] { ++wins; };
    return h;
  }
  void tap(const std::string& name, std::int64_t waitMs = 700) {
    platform::Part c = board.find(name);
    platform::Stage::dispatch(c, platform::EventType::Click, c.centreOnStage());
    p.frames().advance(waitMs);
  }
  void play(const TokenRingStep& s) {
    if (s.kind == Kind::Turn) return tap("n" + std::to_string(s.from));
    tap("i" + std::to_string(s.from), 0);
    tap("i" + std::to_string(s.to));
  }
  std::vector<int> frames() const {
    std::vector<int> v{0};
    for (int n = 1; n <= 12; ++n) v.push_back(board.find(std::string("i").append(std::to_string(n))).currentFrame());
    return v;
  }
  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  bool locked = false;
  int wins = 0;
};

std::vector<int> sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(TokenRing, ASelectionStaysOnItsCellAcrossATurnAndMovesWhatTurnedIntoIt) {
  Board w;
  TokenRing game(ringOfTen());
  game.deal(w.board, w.hooks());
  w.tap("i1", 0);
  ASSERT_EQ(game.selected(), 1);
  w.tap("n1");  // cell 10's token 1 turns into cell 1
  EXPECT_EQ(game.selected(), 1);
  EXPECT_EQ(w.board.find("i1").filterCount(), 1u) << "the glow stays on the cell";
  w.tap("i11");
  std::vector<int> f = w.frames();
  EXPECT_EQ(f[11], 1) << "the token now in cell 1 moved, not the one selected";
  EXPECT_EQ(f[1], 11);
  EXPECT_EQ(sorted(f), sorted(ringOfTen().slide.start)) << "no token copied or lost";
}

TEST(TokenRing, ACellTurnedEmptyUnderItsSelectionTradesNothingAway) {
  Board w;
  TokenRing game(ringOfTen());
  game.deal(w.board, w.hooks());
  w.play({Kind::Move, 1, 11});  // cell 1 empty
  w.tap("i2", 0);
  w.tap("n1");  // the empty cell turns into the selected cell 2
  ASSERT_EQ(w.frames()[2], 11);
  for (const char* next : {"i3", "i1"}) {
    w.tap(next);
    EXPECT_EQ(sorted(w.frames()), sorted(ringOfTen().slide.start)) << next;
  }
}

TEST(TokenRing, AnEmptyCellThatIsNoNeighbourRefusesForItsOwnRest) {
  Board w;
  TokenRing game(ringOfTen());
  game.deal(w.board, w.hooks());
  w.tap("i1", 0);
  w.tap("i12", 110);
  EXPECT_TRUE(w.locked) << "still resting at 110 ms";
  w.p.frames().advance(20);
  EXPECT_FALSE(w.locked);
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(w.frames(), ringOfTen().slide.start);
}

TEST(TokenRing, AWinByATurnIsToldOnceAndTheBoardStops) {
  Board w;
  TokenRing game(ringOfTen({0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, 11}));
  game.deal(w.board, w.hooks());
  w.tap("n1");
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(w.wins, 1);
  w.tap("i1", 0);
  EXPECT_EQ(game.selected(), 0) << "won, the cells take no click";
  w.tap("n1");
  EXPECT_EQ(w.frames(), ringOfTen().slide.goal);
  EXPECT_EQ(w.wins, 1);
}

TEST(TokenRing, TheReversedRingIsSolvedByPlay) {
  auto steps = TokenRing::solve(ringOfTen());
  ASSERT_TRUE(steps);
  Board w;
  TokenRing game(ringOfTen());
  game.deal(w.board, w.hooks());
  std::vector<int> f = ringOfTen().slide.start;
  for (const TokenRingStep& s : *steps) {
    ASSERT_EQ(w.wins, 0);
    w.play(s);
    f = TokenRing::after(ringOfTen(), f, s);
    ASSERT_EQ(w.frames(), f);
  }
  EXPECT_EQ(w.wins, 1);
  EXPECT_TRUE(game.solved());
}

TEST(TokenRing, TablesItCannotSolveOrDealAreRefused) {
  TokenRingTables noRing = ringOfTen();
  noRing.rings.clear();
  EXPECT_FALSE(noRing.problem().empty());
  TokenRingTables fullPocket = ringOfTen({0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 11, 1, 11});
  EXPECT_FALSE(TokenRing::solve(fullPocket)) << "the solver wants the ring full";
}

// Each ring is drawn in its button's colour: arrows round a ring, one line
// both ways for a pair it swaps; a ring that only runs an earlier one
// backwards adds nothing over it and leaves its button plain.
TEST(TokenRing, EachRingIsDrawnInItsButtonsColourOnce) {
  struct Case {
    std::vector<std::vector<int>> rings;
    std::vector<std::string> buttons;  // coloured, colour 1 first
    size_t ringLinks;                  // links carrying a colour
    bool sayBack;                      // the rule tells of a plain button turning back
  } cases[] = {
      {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {11, 12}}, {"n1", "n3"}, 11, true},
      // The same ring backwards from another cell is still the same ring.
      {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5, 4, 3, 2, 1, 10, 9, 8, 7, 6}}, {"n1"}, 10, true},
      {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12}}, {"n1", "n2"}, 11, false},
  };
  for (const auto& c : cases) {
    TokenRingTables t = ringOfTen();
    t.rings = c.rings;
    const puzzles::BoardLook look = t.look();
    EXPECT_EQ(look.ringButtons, c.buttons);
    size_t coloured = 0;
    for (const auto& l : look.links) {
      if (l.ring == 0) continue;
      ++coloured;
      ASSERT_LE(static_cast<size_t>(l.ring), c.buttons.size());
      const int ring = std::stoi(c.buttons[static_cast<size_t>(l.ring - 1)].substr(1));
      const auto& cells = c.rings[static_cast<size_t>(ring - 1)];
      const int from = std::stoi(l.from.substr(1)), to = std::stoi(l.to.substr(1));
      const auto at = std::find(cells.begin(), cells.end(), from);
      ASSERT_NE(at, cells.end()) << l.from << " is on no ring of " << c.buttons[static_cast<size_t>(l.ring - 1)];
      // A step the ring takes, the way it takes it; a pair both ways.
      EXPECT_EQ(*(at + 1 == cells.end() ? cells.begin() : at + 1), to) << l.from << " to " << l.to;
      EXPECT_EQ(l.oneWay, cells.size() > 2) << l.from << " to " << l.to;
    }
    EXPECT_EQ(coloured, c.ringLinks);
    EXPECT_EQ(look.rule.find("turns them back") != std::string::npos, c.sayBack) << look.rule;
  }
}

}  // namespace
