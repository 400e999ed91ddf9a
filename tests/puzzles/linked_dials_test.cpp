// The linked dials: a press turns its two dials on with the wrap, the win on
// the goal and the dead buttons after it, a deal that lays the start again
// and arms the buttons anew, and the solver: which frame counts can solve a
// start at all and the fewest presses.
#include "puzzles/linked_dials.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::LinkedDials;
using puzzles::LinkedDialsTables;

// Five dials, five buttons, each button turning two dials.
LinkedDialsTables fiveByFive(int frames = 5) {
  LinkedDialsTables t;
  t.frames = frames;
  t.start = {0, 4, 2, 1, 3, 2};
  t.links = {{}, {1, 3}, {2, 4}, {3, 2}, {4, 3}, {5, 2}};
  return t;
}

struct DialBoard {
  explicit DialBoard(const LinkedDialsTables& t) : game(t) {
    testing_support::LibraryBuilder b;
    b.box("dial", 40, 40);
    b.clip("dial", t.frames);
    b.box("button", 40, 20);
    b.clip("button", 1);
    b.clip("board", 1);
    for (int d = 1; d <= t.dials(); ++d) b.place("board", std::string("q").append(std::to_string(d)), "dial", 1, 1, 50.0 * d, 40);
    for (int k = 1; k <= t.buttons(); ++k) b.place("board", std::string("n").append(std::to_string(k)), "button", 1, 1, 50.0 * k, 120);
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "board";
    board = p.display().root().addChild(o);
    deal();
  }
  void deal() {
    puzzles::BoardHooks h;
    h.won = [this] { ++wins; };
    game.deal(board, h);
  }
  void click(int k) {
    platform::Part c = board.find(std::string("n").append(std::to_string(k)));
    platform::Stage::dispatch(c, platform::EventType::Click, c.centreOnStage());
  }
  std::vector<int> frames() const {
    std::vector<int> f;
    for (int d = 1; d <= game.tables().dials(); ++d) f.push_back(game.frame(d));
    return f;
  }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  LinkedDials game;
  int wins = 0;
};

TEST(LinkedDials, APressTurnsItsDialsOnWithTheWrap) {
  struct Case {
    const char* what;
    std::vector<int> clicks;
    std::vector<int> frames;  // q1..q5 after the clicks
  };
  const std::vector<Case> cases = {
      {"the deal lays the start", {}, {4, 2, 1, 3, 2}},
      {"n1 turns q1 and q3", {1}, {5, 2, 2, 3, 2}},
      {"q1 on its last frame goes to frame 1", {1, 1}, {1, 2, 3, 3, 2}},
      {"n3 turns q3 and q2, and no other", {3}, {4, 3, 2, 3, 2}},
      {"n5 turns q5 and q2", {5, 5}, {4, 4, 1, 3, 4}},
      {"five presses of one button are a full turn", {2, 2, 2, 2, 2}, {4, 2, 1, 3, 2}},
  };
  for (const Case& c : cases) {
    DialBoard b(fiveByFive());
    for (int k : c.clicks) b.click(k);
    EXPECT_EQ(b.frames(), c.frames) << c.what;
    EXPECT_EQ(b.wins, 0) << c.what;
  }
}

TEST(LinkedDials, TheGoalWinsOnceAndTheButtonsGoDead) {
  DialBoard b(fiveByFive());
  EXPECT_FALSE(b.game.solved());  // the start is no win
  for (int k : {1, 1, 4, 4, 4, 5, 5, 5, 5}) b.click(k);
  EXPECT_EQ(b.frames(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_TRUE(b.game.solved());
  EXPECT_EQ(b.wins, 1);
  EXPECT_FALSE(b.game.live());
  EXPECT_FALSE(b.game.button(1).ref().lock()->buttonMode);
  EXPECT_FALSE(b.game.button(1).hasListener(platform::EventType::Click, "puzz61fun2"));
  b.click(1);
  EXPECT_EQ(b.frames(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(b.wins, 1);

  // A deal after the win lays the start and the buttons take clicks again,
  // with one listener each.
  b.deal();
  b.deal();
  EXPECT_EQ(b.frames(), (std::vector<int>{4, 2, 1, 3, 2}));
  EXPECT_TRUE(b.game.live());
  b.click(1);
  EXPECT_EQ(b.game.frame(1), 5);
}

TEST(LinkedDials, TheSolverKnowsWhichFrameCountsCanSolveTheStart) {
  // Each button turns two dials, so the turns the start needs add up to an
  // odd total only an odd count of frames can reach.
  struct Case {
    int frames;
    bool solvable;
  };
  for (const Case& c : std::vector<Case>{{4, false}, {5, true}, {6, false}, {7, true}}) {
    const std::vector<int> presses = LinkedDials::solve(fiveByFive(c.frames));
    EXPECT_EQ(!presses.empty(), c.solvable) << c.frames << " frames";
  }
  EXPECT_EQ(LinkedDials::solve(fiveByFive()), (std::vector<int>{0, 2, 0, 0, 3, 4}));
}

TEST(LinkedDials, TheSolversPressesWinOnTheBoardInAnyOrder) {
  const std::vector<int> presses = LinkedDials::solve(fiveByFive());
  ASSERT_FALSE(presses.empty());
  DialBoard forward(fiveByFive()), backward(fiveByFive());
  for (int k = 1; k <= 5; ++k)
    for (int i = 0; i < presses[k]; ++i) forward.click(k);
  for (int k = 5; k >= 1; --k)
    for (int i = 0; i < presses[k]; ++i) backward.click(k);
  EXPECT_EQ(forward.wins, 1);
  EXPECT_EQ(backward.wins, 1);
}

// The board draws an arrow from each button to every dial it turns, and
// marks every dial with the goal.
TEST(LinkedDials, TheLookLinksEachButtonToItsDials) {
  const LinkedDialsTables t = fiveByFive();
  const puzzles::BoardLook l = t.look();
  size_t links = 0;
  for (int b = 1; b <= t.buttons(); ++b) links += t.links[static_cast<size_t>(b)].size();
  ASSERT_EQ(l.links.size(), links);
  EXPECT_EQ(l.links.front().from, "n1");
  EXPECT_EQ(l.links.front().to, "q" + std::to_string(t.links[1].front()));
  EXPECT_TRUE(l.links.front().oneWay);
  ASSERT_EQ(l.goals.size(), static_cast<size_t>(t.dials()));
  for (const auto& g : l.goals) EXPECT_EQ(g.caption, std::to_string(t.goalFrame)) << g.part;
  EXPECT_NE(l.rule.find("set every dial to 1"), std::string::npos) << l.rule;
}

TEST(LinkedDials, TablesThatMakeNoBoardAreRefused) {
  struct Case {
    const char* what;
    LinkedDialsTables t;
  };
  LinkedDialsTables noDial = fiveByFive(), startOff = fiveByFive(), farLink = fiveByFive(), goalOff = fiveByFive();
  startOff.start[1] = 6;
  farLink.links[2] = {2, 6};
  goalOff.goalFrame = 0;
  noDial.start = {0};
  for (const Case& c : std::vector<Case>{{"no dial", noDial},
                                         {"a start beyond the frames", startOff},
                                         {"a link to no dial", farLink},
                                         {"a goal that is no frame", goalOff}}) {
    EXPECT_FALSE(c.t.problem().empty()) << c.what;
    EXPECT_TRUE(LinkedDials::solve(c.t).empty()) << c.what;
  }
  // A board of such tables takes no press.
  DialBoard b(farLink);
  b.click(1);
  EXPECT_EQ(b.game.frame(1), 1);
  EXPECT_FALSE(b.game.live());
}

}  // namespace
