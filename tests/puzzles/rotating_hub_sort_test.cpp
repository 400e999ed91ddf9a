// The rotating hub sort: the move rule, the tables, the shortest solutions
// from each facing, and a board with its hub turned on a virtual clock.
#include "puzzles/rotating_hub_sort.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::RotatingHubSort;
using puzzles::RotatingHubSortTables;
using Frames = std::vector<int>;

// Four arms of three around a hub of three, twelve pieces of four kinds.
RotatingHubSortTables fourArms() {
  // Vectors are indexed by cell number, so entry 0 of start and goal is filler. The start deals
  // each of the kinds 1 to 4 three times, as many as the goal asks for; without that balance the
  // tables are refused.
  RotatingHubSortTables t;
  // Each arm lists its cells from the hub outward, whatever their numbers: arm 1 begins at n3, arm
  // 2 at n4.
  t.arms = {{3, 2, 1}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
  // The hub runs from its open end, n13, to its closed end, n15.
  t.hub = {13, 14, 15};
  // Frame 5 stands for an empty cell, so the hub starts with nothing in it.
  t.start = {0, 1, 2, 3, 4, 1, 2, 4, 2, 3, 1, 3, 4, 5, 5, 5};
  // The goal stops at n12 because it says nothing about the hub's cells.
  t.goal = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
  return t;
}

// Frames n1..n15 written as the arms read from the hub outward and the hub
// from its open end: "321 412 423 134 555".
Frames board(const std::string& s) {
  const RotatingHubSortTables t = fourArms();
  Frames f(16, 0);
  // The cell numbers in reading order: 3 2 1, 4 5 6, 7 8 9, 10 11 12, 13 14 15. The first digit of
  // "521 ..." therefore lands in n3, not n1.
  std::vector<int> order;
  for (const auto& a : t.arms) order.insert(order.end(), a.begin(), a.end());
  order.insert(order.end(), t.hub.begin(), t.hub.end());
  size_t i = 0;
  // Spaces only separate the groups and use up no cell. A string may hold at most fifteen digits,
  // since the index into the order is not checked.
  for (char c : s)
    if (c != ' ') f[order[i++]] = c - '0';
  return f;
}

TEST(HubSortRule, MovesOnlyTheEndPieceBetweenTheFacedArmAndTheHub) {
  struct Case {
    const char* what;
    const char* before;
    int arm, click;
    const char* after;  // "" for no move
  };
  // Arms count from 1, and arm 0 means the hub faces none. Pieces pack away from the gap between
  // arm and hub: an arm fills from its outer cell inward, the hub from n15 towards n13.
  const Case cases[] = {
      {"the faced arm's piece nearest the hub goes to the closed end", "321 412 423 134 555", 1, 3,
       "521 412 423 134 553"},
      {"the next one stacks on it", "521 412 423 134 553", 1, 2, "551 412 423 134 523"},
      {"and the outer piece last", "551 412 423 134 523", 1, 1, "555 412 423 134 123"},
      {"a middle piece with the cell before it filled stays", "321 412 423 134 555", 1, 2, ""},
      {"an outer piece with cells before it filled stays", "321 412 423 134 555", 1, 1, ""},
      {"an empty arm cell", "521 412 423 134 553", 1, 3, ""},
      {"an empty hub cell", "321 412 423 134 555", 1, 13, ""},
      {"a full hub takes nothing", "555 412 423 134 123", 2, 4, ""},
      {"a hub piece behind another stays", "555 412 423 134 123", 1, 14, ""},
      {"the closed end behind two stays", "555 412 423 134 123", 1, 15, ""},
      {"the open end goes to the outer cell of an empty arm", "555 412 423 134 123", 1, 13, "551 412 423 134 523"},
      {"to the middle when only the outer cell is filled", "551 412 423 134 523", 1, 14, "521 412 423 134 553"},
      {"to the cell next to the hub when only it is free", "521 412 423 134 553", 1, 15, "321 412 423 134 555"},
      {"a full arm takes nothing", "321 412 423 134 553", 1, 15, ""},
      {"an arm the hub does not face", "321 412 423 134 555", 2, 3, ""},
      {"the faced arm is the one the angle names", "321 412 423 134 555", 2, 4, "321 512 423 134 554"},
      {"no facing, no move", "321 412 423 134 555", 0, 3, ""},
  };
  const RotatingHubSortTables t = fourArms();
  for (const Case& c : cases) {
    auto after = RotatingHubSort::moved(t, board(c.before), c.arm, c.click);
    // An empty string expects no result at all, not an unchanged board. In the other branch a
    // missing result differs from any board, so a refused move fails there too.
    if (std::string(c.after).empty())
      EXPECT_FALSE(after) << c.what;
    else
      EXPECT_EQ(after, board(c.after)) << c.what;
  }
}

TEST(HubSortRule, OnlyTheFourAnglesFaceAnArm) {
  const RotatingHubSortTables t = fourArms();
  // Angles count modulo 360: 270 is -90 and faces arm 1, 450 is 90 and faces arm 3. A near miss
  // such as 89.9 is not rounded to an arm but gives 0.
  const std::pair<double, int> cases[] = {{-90, 1}, {0, 2}, {90, 3}, {180, 4}, {-180, 4}, {270, 1},
                                          {450, 3}, {45, 0}, {89.9, 0}, {-135, 0}};
  for (auto [angle, arm] : cases) EXPECT_EQ(t.armAt(angle), arm) << angle;
}

// The fewest actions (moves and turns) from each facing, replayed by the rule.
TEST(HubSortSolve, ShortestSolutionsFromEachFacing) {
  const RotatingHubSortTables t = fourArms();
  // Indexed by arm - 1. A turn costs one action, just like a move, so the counts depend on the
  // facing at the start.
  const int fewest[] = {46, 45, 47, 47};
  for (int arm = 1; arm <= 4; ++arm) {
    auto path = RotatingHubSort::solve(t, arm);
    ASSERT_TRUE(path) << "arm " << arm;
    EXPECT_EQ(static_cast<int>(path->size()), fewest[arm - 1]) << "arm " << arm;
    Frames f = t.start;
    int facing = arm;
    // In a path, 0 is a quarter turn and any other number is the cell to click.
    for (int a : *path) {
      if (a == 0) {
        // Turns go one way only, through arms 1, 2, 3, 4 and back to 1.
        facing = facing % 4 + 1;
        continue;
      }
      auto next = RotatingHubSort::moved(t, f, facing, a);
      ASSERT_TRUE(next) << "arm " << arm << ": a click on n" << a << " moves nothing";
      f = *next;
    }
    // The goal's length bounds the comparison, so it covers n1 to n12 and skips the filler at 0.
    EXPECT_TRUE(std::equal(t.goal.begin() + 1, t.goal.end(), f.begin() + 1)) << "arm " << arm;
  }
  EXPECT_FALSE(RotatingHubSort::solve(t, 0)) << "no facing, no solution";
}

TEST(HubSortTables, BadTablesAreNamed) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*spoil)(RotatingHubSortTables&);
  };
  const Case cases[] = {
      {"three arms", [](RotatingHubSortTables& t) { t.arms.pop_back(); }},
      {"a cell twice", [](RotatingHubSortTables& t) { t.arms[1][0] = 3; }},
      {"a cell outside", [](RotatingHubSortTables& t) { t.hub[2] = 16; }},
      {"an arm cell without a goal", [](RotatingHubSortTables& t) { t.goal.pop_back(); }},
      {"other pieces", [](RotatingHubSortTables& t) { t.goal[1] = 2; }},
      {"a gap in an arm", [](RotatingHubSortTables& t) { std::swap(t.start[1], t.start[13]); }},
      {"a piece at the hub's open end alone", [](RotatingHubSortTables& t) { std::swap(t.start[3], t.start[13]); }},
  };
  for (const Case& c : cases) {
    // Fresh tables for each case, so that one spoiled entry cannot hide behind another.
    RotatingHubSortTables t = fourArms();
    c.spoil(t);
    EXPECT_FALSE(t.problem().empty()) << c.what;
    // The solver has to refuse the same tables, not search them.
    EXPECT_FALSE(RotatingHubSort::solve(t, 1)) << c.what;
  }
  EXPECT_TRUE(fourArms().problem().empty());
}

// A board clip: arms n1..n12, and the hub `cir` holding n13..n15 and the
// handle, at the angle its art gives.
class HubBoard : public ::testing::Test {
 protected:
  void build(double hubAngle) {
    testing_support::LibraryBuilder b;
    b.box("cell", 26, 26);
    b.clip("cell", 5);
    b.box("ball", 16, 16);
    b.clip("hub", 1);
    // The cells are 26 px wide, so their centres lie at x 30, 0 and -30 on the hub's own axis. At
    // angle 0 the open end n13 points right, towards arm 2.
    for (int k = 0; k < 3; ++k) b.place("hub", "n" + std::to_string(13 + k), "cell", 1, 1, 17 - 30.0 * k, -13);
    // The handle's centre is at (0, 26), off the hub's pivot, so a turn visibly carries it round.
    b.place("hub", "ball", "ball", 1, 1, -8, 18);
    b.clip("board", 1);
    // Arms 1 to 4 point up, right, down and left, with y growing downward. A clockwise quarter
    // turn thus leads from one arm to the next.
    const double dir[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int a = 0; a < 4; ++a)
      for (int k = 0; k < 3; ++k) {
        // Centres lie 64, 94 and 124 px from the hub's centre, in the order of the arm's list. For
        // arm 1 that puts n3 at (200, 136).
        const double r = 64 + 30.0 * k;
        b.place("board", std::string("n").append(std::to_string(fourArms().arms[a][k])), "cell", 1, 1, 200 + dir[a][0] * r - 13,
                200 + dir[a][1] * r - 13);
      }
    b.place("board", "cir", "hub", 1, 1, 200, 200).transform.rotation = hubAngle;
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "puzz62";
    // A test may build twice; the earlier board leaves the stage before the new one is added.
    boardPart.removeFromParent();
    boardPart = p.display().root().addChild(o);
  }
  void deal() {
    puzzles::BoardHooks h;
    h.tween = [this](const platform::Part& part, platform::TweenSpec s) {
      // Read when a tween starts, so the flag has to be set before the turn it should affect.
      if (roundAngles) {
        // A display that keeps its angles in -180..180 and stores them with
        // a rounding error: what it shows after a turn is a near value.
        auto done = std::move(s.onComplete);
        // The angle is disturbed before the game's own completion runs, so the game meets the near
        // value when it finishes the turn.
        s.onComplete = [part, done] {
          part.setRotation(std::remainder(part.rotation(), 360.0) + 0.01);
          done();
        };
      }
      return p.clock().tween(part, std::move(s), boardPart);
    };
    // The count is 0 while input is free; a missing or doubled release would leave it off balance.
    h.inputOff = [this] { ++locks; };
    h.inputOn = [this] { --locks; };
    h.won = [this] { ++wins; };
    game.deal(boardPart, std::move(h));
  }
  // Sends the click through the part's listeners instead of calling the game. Hub cells and the
  // handle need the "cir/" prefix.
  void tap(const std::string& path) {
    platform::Part c = boardPart.find(path);
    platform::Stage::dispatch(c, platform::EventType::Click, c.centreOnStage());
  }
  Frames frames() const {
    // The braces make a vector holding a single 0, not an empty one, so that cell n lands at index
    // n and the result compares directly with start.
    Frames f{0};
    for (int n = 1; n <= 15; ++n) f.push_back(game.cell(n).currentFrame());
    return f;
  }
  platform::Part hub() const { return boardPart.find("cir"); }
  // Longer than a turn's tween, so the turn has ended when this returns.
  void settle() { p.frames().advance(900); }

  // Declared first and so destroyed last: the game and the parts go before the platform they run
  // on.
  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part boardPart;
  RotatingHubSort game{fourArms()};
  bool roundAngles = false;
  int locks = 0, wins = 0;
};

TEST_F(HubBoard, ATurnHoldsInputForItsTweenAndFacesTheNextArm) {
  build(-90);
  deal();
  EXPECT_EQ(game.facing(), 1);
  tap("cir/ball");
  EXPECT_TRUE(game.turning());
  EXPECT_EQ(locks, 1);
  EXPECT_DOUBLE_EQ(game.targetAngle(), 0);
  EXPECT_FALSE(game.click(3)) << "no move during a turn";
  EXPECT_FALSE(game.turn()) << "no second turn during a turn";
  // Part of the way through the tween the hub must lie strictly between the two angles.
  p.frames().advance(400);
  EXPECT_GT(hub().rotation(), -90);
  EXPECT_LT(hub().rotation(), 0);
  p.frames().advance(500);
  EXPECT_FALSE(game.turning());
  EXPECT_EQ(locks, 0);
  EXPECT_EQ(hub().rotation(), 0);
  EXPECT_EQ(game.facing(), 2);
  EXPECT_EQ(frames(), fourArms().start);
  // Arm 2's piece nearest the hub, tapped through the stage, goes in at once.
  tap("n4");
  EXPECT_EQ(frames(), board("321 512 423 134 554"));
  EXPECT_EQ(locks, 0) << "moves lock nothing";
}

// The hub's pieces and its handle read upright at every angle, during a
// turn too, and turn about their own centres.
TEST_F(HubBoard, TheHubsCaptionsStayUprightAsItTurns) {
  build(-90);
  deal();
  // The part's own rotation has to cancel the hub's; the remainder makes a sum of 360 count as
  // upright too.
  auto onStage = [&](const std::string& part) { return std::remainder(hub().rotation() + hub().find(part).rotation(), 360.0); };
  const platform::Point ball = hub().find("ball").centreOnStage();
  for (const char* part : {"ball", "n13", "n14", "n15"}) EXPECT_NEAR(onStage(part), 0, 1e-9) << part;
  const platform::Point start = boardPart.find("cir/n13").centreOnStage();
  tap("cir/ball");
  p.frames().advance(400);
  for (const char* part : {"ball", "n13", "n15"}) EXPECT_NEAR(onStage(part), 0, 1e-6) << part << " half way";
  settle();
  for (const char* part : {"ball", "n13", "n14", "n15"}) EXPECT_NEAR(onStage(part), 0, 1e-9) << part;
  // A quarter turn clockwise about the hub's centre (200, 200).
  const platform::Point now = boardPart.find("cir/n13").centreOnStage();
  // With y pointing down, a clockwise quarter turn takes an offset (x, y) to (-y, x). Here n13
  // goes from (200, 170) to (230, 200).
  EXPECT_NEAR(now.x - 200, -(start.y - 200), 1e-6);
  EXPECT_NEAR(now.y - 200, start.x - 200, 1e-6);
  const platform::Point ballNow = hub().find("ball").centreOnStage();
  EXPECT_NEAR(ballNow.x - 200, -(ball.y - 200), 1e-6);
}

TEST_F(HubBoard, FromOneEightyATurnEndsAtMinusNinetyFacingArmOne) {
  build(180);
  deal();
  EXPECT_EQ(game.facing(), 4);
  tap("n10");  // arm 4's kind 1 into the hub
  ASSERT_EQ(game.cell(15).currentFrame(), 1);
  game.turn();
  settle();
  // A further quarter turn from 180 is written as -90, not 270.
  EXPECT_EQ(hub().rotation(), -90);
  EXPECT_EQ(game.facing(), 1);
  // Four turns in all: the same arm again, the hub's piece in the same cell.
  for (int i = 0; i < 3; ++i) {
    game.turn();
    settle();
  }
  EXPECT_EQ(game.facing(), 4);
  EXPECT_EQ(hub().rotation(), 180);
  EXPECT_EQ(game.cell(15).currentFrame(), 1);
  // Arm 4 lacks only n10, the cell next to the hub, so that is where the piece lands.
  EXPECT_TRUE(game.click(15)) << "the piece goes back where it came from";
  EXPECT_EQ(frames(), fourArms().start);
}

// The orientation is the count of turns: a display that shows a near angle
// after each turn (rounded, kept in -180..180) never freezes the moves.
TEST_F(HubBoard, ARoundedDisplayAngleNeverStopsTheMoves) {
  roundAngles = true;
  build(-90);
  deal();
  // Nine turns are two full rounds and one more, enough for a rounding error to build up if it
  // were carried along.
  for (int turns = 1; turns <= 9; ++turns) {
    game.turn();
    settle();
    // The board starts at arm 1, so turn 1 faces arm 2, turn 4 arm 1 again and turn 9 arm 2.
    const int arm = turns % 4 + 1;
    ASSERT_EQ(game.facing(), arm) << turns << " turns";
    EXPECT_EQ(hub().rotation(), -90 + 90 * (arm - 1)) << "the hub shows the angle of its facing";
    const int nearHub = fourArms().arms[arm - 1][0];
    ASSERT_TRUE(game.click(nearHub)) << turns << " turns: a move";
    // Undoing the move leaves the start position for the next turn, with the hub empty again.
    ASSERT_TRUE(game.click(15)) << turns << " turns: and back";
  }
}

TEST_F(HubBoard, AnAngleOffTheFourMovesNothingEver) {
  build(45);
  deal();
  EXPECT_EQ(game.facing(), 0);
  for (int turns = 0; turns < 4; ++turns) {
    // The clicks come before each turn, so they are tried at 45 degrees and after one, two and
    // three quarter turns.
    for (int n = 1; n <= 15; ++n) EXPECT_FALSE(game.click(n)) << "n" << n << " after " << turns << " turns";
    game.turn();
    settle();
  }
  EXPECT_EQ(frames(), fourArms().start);
  EXPECT_EQ(hub().rotation(), 45);
}

TEST_F(HubBoard, ResetDealsTheStartAndKeepsTheAngleANewHubTakesTheArts) {
  build(-90);
  deal();
  tap("n3");
  tap("n2");
  game.turn();
  settle();
  deal();
  deal();
  EXPECT_EQ(frames(), fourArms().start) << "the hub's pieces are gone";
  // Dealing again on the same board part resets the pieces but not the orientation.
  EXPECT_EQ(game.facing(), 2);
  EXPECT_EQ(hub().rotation(), 0);
  tap("n4");  // one reaction per cell however often dealt
  EXPECT_EQ(frames(), board("321 512 423 134 554"));
  // The window shown anew: a fresh hub at the art's angle.
  build(-90);
  deal();
  EXPECT_EQ(game.facing(), 1);
  EXPECT_EQ(game.quarterTurns(), 0);
}

TEST_F(HubBoard, TheShortestSolutionWinsOnTheBoardAndTheGoalIgnoresTheHub) {
  build(-90);
  deal();
  auto path = RotatingHubSort::solve(fourArms(), 1);
  ASSERT_TRUE(path);
  for (size_t i = 0; i < path->size(); ++i) {
    // Checked before each action, so only the last one may bring the win.
    ASSERT_EQ(wins, 0) << "won early at action " << i;
    if ((*path)[i] == 0) {
      tap("cir/ball");
      // The tween must end first, as a click during a turn is refused.
      settle();
    } else {
      const int n = (*path)[i];
      tap(n >= 13 ? "cir/n" + std::to_string(n) : "n" + std::to_string(n));
    }
  }
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(locks, 0);
  EXPECT_FALSE(game.click(1)) << "a won board moves nothing";
  // The refused click must not report the win a second time.
  EXPECT_EQ(wins, 1);
}

}  // namespace
