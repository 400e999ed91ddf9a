// Twin rings: turns with input held, swaps at the crossings, the win count
// on the goal zones, reset, a crossing zone that never found a picture, and
// the solver on a small board read from its art.
#include "puzzles/twin_rings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::TwinRings;
using puzzles::TwinRingsTables;

// Four pictures a ring, at east, south, west and north (picture 1 east, then
// clockwise); ring 1 outside ring 2. Kinds 3 and 4 start on ring 1, 1 and 2
// on ring 2; one swap button for the crossings east and south.
TwinRingsTables small() {
  TwinRingsTables t;
  t.ring1 = {0, 3, 3, 4, 4};
  t.ring2 = {0, 1, 1, 2, 2};
  t.crossings = 2;
  return t;
}

constexpr double kCentre = 200, kOuter = 100, kInner = 50, kSide = 24;

struct Box {
  double x, y, w, h;
};
// Around the places of a ring's pictures at the given slots (0 east, 1 south, ...).
Box around(double radius, std::initializer_list<int> slots) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (int s : slots) {
    const double a = s * std::numbers::pi / 2, cx = kCentre + radius * std::cos(a), cy = kCentre + radius * std::sin(a);
    x0 = std::min(x0, cx - kSide / 2 - 2);
    y0 = std::min(y0, cy - kSide / 2 - 2);
    x1 = std::max(x1, cx + kSide / 2 + 2);
    y1 = std::max(y1, cy + kSide / 2 + 2);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::map<std::string, Box> smallZones() {
  return {{"r1h1", around(kOuter, {0})}, {"r2h1", around(kInner, {0})},     {"r1h2", around(kOuter, {1})},
          {"r2h2", around(kInner, {1})}, {"h1", around(kOuter, {0, 1})},    {"h2", around(kOuter, {2, 3})},
          {"h3", around(kInner, {0, 1})}, {"h4", around(kInner, {2, 3})}};
}

class TwinRingsBoard : public ::testing::Test {
 protected:
  // The board as its art lays it out, the rings at these angles.
  void build(std::map<std::string, Box> zones = smallZones(), double angle1 = 0, double angle2 = 0) {
    testing_support::LibraryBuilder b;
    b.box("picture", kSide, kSide);
    b.clip("picture", 4);
    b.box("button", 40, 30);
    for (int r = 1; r <= 2; ++r) {
      const std::string ring = "ring" + std::to_string(r);
      b.clip(ring, 1);
      const double radius = r == 1 ? kOuter : kInner;
      for (int k = 1; k <= 4; ++k) {
        const double a = (k - 1) * std::numbers::pi / 2;
        b.place(ring, std::string("i").append(std::to_string(k)), "picture", 1, 1, radius * std::cos(a) - kSide / 2,
                radius * std::sin(a) - kSide / 2);
      }
    }
    b.clip("board", 1);
    for (const auto& [name, box] : zones) {
      b.box("zone_" + name, box.w, box.h);
      b.place("board", name, "zone_" + name, 1, 1, box.x, box.y);
    }
    b.place("board", "r1", "ring1", 1, 1, kCentre, kCentre).transform.rotation = angle1;
    b.place("board", "r2", "ring2", 1, 1, kCentre, kCentre).transform.rotation = angle2;
    for (int n = 1; n <= 3; ++n) b.place("board", "n" + std::to_string(n), "button", 1, 1, 400, 40.0 * n);
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "puzz61";
    board.removeFromParent();
    board = p.display().root().addChild(o);
  }
  void deal(bool live = true) {
    puzzles::BoardHooks h;
    h.tween = [this](const platform::Part& part, platform::TweenSpec s) {
      if (nearAngles) {
        // A display that stores its angles with a small error.
        auto done = std::move(s.onComplete);
        s.onComplete = [part, done] {
          part.setRotation(part.rotation() + 0.01);
          done();
        };
      }
      return p.clock().tween(part, std::move(s), board);
    };
    h.inputOff = [this] { locked = true; };
    h.inputOn = [this] { locked = false; };
    h.won = [this] { ++wins; };
    game.deal(board, std::move(h), live);
  }
  // A press as the stage delivers it, unless input is off.
  void press(int n) {
    if (locked) return;
    platform::Part b = board.find("n" + std::to_string(n));
    platform::Stage::dispatch(b, platform::EventType::Press, b.centreOnStage());
  }
  void presses(const std::vector<int>& ns) {
    for (int n : ns) {
      press(n);
      p.frames().advance(600);
    }
  }
  std::vector<int> kinds(int ring) const {
    std::vector<int> v;
    for (int k = 1; k <= 4; ++k) v.push_back(game.picture(ring, k).currentFrame());
    return v;
  }
  platform::Rect place(int ring, int k) const { return game.picture(ring, k).bounds(); }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  TwinRings game{small()};
  bool nearAngles = false, locked = false;
  int wins = 0;
};

TEST(TwinRingsTables, BadTablesAreNamed) {
  struct Case {
    const char* what;
    void (*spoil)(TwinRingsTables&);
  };
  const Case cases[] = {
      {"no pictures", [](TwinRingsTables& t) { t.ring1 = t.ring2 = {0}; }},
      {"rings of two sizes", [](TwinRingsTables& t) { t.ring2.pop_back(); }},
      {"an odd number of crossings", [](TwinRingsTables& t) { t.crossings = 3; }},
      {"a kind on both rings", [](TwinRingsTables& t) { t.ring2[1] = 3; }},
      {"a kind that is no frame", [](TwinRingsTables& t) { t.ring1[2] = 0; }},
  };
  for (const Case& c : cases) {
    TwinRingsTables t = small();
    c.spoil(t);
    EXPECT_FALSE(t.problem().empty()) << c.what;
  }
  EXPECT_TRUE(small().problem().empty());
  EXPECT_EQ(small().buttons(), 3);
}

TEST_F(TwinRingsBoard, ANewBoardShowsTheStartKindsAndCountsNothing) {
  build();
  deal();
  EXPECT_EQ(kinds(1), (std::vector<int>{3, 3, 4, 4}));
  EXPECT_EQ(kinds(2), (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(game.matches(), 0) << "each ring holds only the other ring's kinds";
  EXPECT_TRUE(game.live());
}

TEST_F(TwinRingsBoard, ABoardThatIsNotLiveIsLaidOutButTakesNoPress) {
  build();
  deal(false);
  EXPECT_EQ(kinds(1), (std::vector<int>{3, 3, 4, 4}));
  press(1);
  press(3);
  EXPECT_FALSE(game.turning());
  EXPECT_EQ(kinds(1), (std::vector<int>{3, 3, 4, 4}));
  EXPECT_EQ(board.find("r1").rotation(), 0);
}

// Ring 1 turns a quarter clockwise, ring 2 anticlockwise, each with input
// off for the half second of its tween; four turns bring a ring back.
TEST_F(TwinRingsBoard, ATurnHoldsInputAndFourTurnsComeBack) {
  for (bool near : {false, true}) {
    SCOPED_TRACE(near ? "a display that keeps angles nearly" : "exact angles");
    nearAngles = near;
    build();
    deal();
    const platform::Rect east = place(1, 1);
    press(1);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(game.turning());
    p.frames().advance(250);
    game.press(2);
    game.press(3);
    p.frames().advance(300);
    EXPECT_EQ(game.quarterTurns(2), 0) << "nothing starts during a turn";
    EXPECT_EQ(kinds(1), (std::vector<int>{3, 3, 4, 4}));
    EXPECT_FALSE(locked);
    EXPECT_EQ(game.quarterTurns(1), 1);
    EXPECT_EQ(game.quarterTurns(2), 0);
    EXPECT_NEAR(place(1, 4).x, east.x, 0.5) << "the north picture now lies east";
    press(2);
    p.frames().advance(600);
    EXPECT_NEAR(board.find("r2").rotation(), -90, 1e-9);
    EXPECT_NEAR(game.picture(2, 2).bounds().x, kCentre + kInner - kSide / 2, 0.5) << "south is now east";
    presses({1, 1, 1});
    EXPECT_NEAR(board.find("r1").rotation(), 0, 1e-9);
    EXPECT_NEAR(place(1, 1).x, east.x, 1e-6);
    EXPECT_NEAR(place(1, 1).y, east.y, 1e-6);
    EXPECT_EQ(game.quarterTurns(1), 4);
  }
}

// A picture's number stays upright on the stage as its ring turns, and at
// rest it keeps the box of its place, so the zones see what they saw before.
TEST_F(TwinRingsBoard, PicturesStayUprightAndKeepTheirPlacesAsTheRingsTurn) {
  build(smallZones(), 90, 0);
  deal();
  auto upright = [&](int ring, int k) {
    return std::remainder(board.find("r" + std::to_string(ring)).rotation() + game.picture(ring, k).rotation(), 360.0);
  };
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(upright(1, k), 0, 1e-9) << "dealt on a turned ring, picture " << k;
  const platform::Rect east = place(2, 1);
  press(2);
  p.frames().advance(250);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(upright(2, k), 0, 1e-6) << "half way, picture " << k;
  p.frames().advance(400);
  const platform::Rect north = place(2, 1);
  EXPECT_NEAR(north.x, east.x - kInner, 1e-6);
  EXPECT_NEAR(north.y, east.y - kInner, 1e-6);
  EXPECT_NEAR(north.width, kSide, 1e-6);
  EXPECT_NEAR(north.height, kSide, 1e-6);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(upright(2, k), 0, 1e-9) << "after the turn, picture " << k;
  presses({2, 2, 2});
  EXPECT_NEAR(place(2, 1).x, east.x, 1e-6);
  EXPECT_NEAR(place(2, 1).y, east.y, 1e-6);
}

// A swap trades the kinds of the two pairs of its zones; the same swap again
// trades them back.
TEST_F(TwinRingsBoard, ASwapTradesAtItsCrossingsAndASecondUndoesIt) {
  build();
  deal();
  press(3);
  EXPECT_FALSE(locked) << "a swap has no tween";
  EXPECT_EQ(kinds(1), (std::vector<int>{1, 1, 4, 4}));
  EXPECT_EQ(kinds(2), (std::vector<int>{3, 3, 2, 2}));
  EXPECT_EQ(game.matches(), 4);
  press(3);
  EXPECT_EQ(kinds(1), (std::vector<int>{3, 3, 4, 4}));
  EXPECT_EQ(kinds(2), (std::vector<int>{1, 1, 2, 2}));
  // After a turn the crossings hold other pictures.
  presses({1});
  press(3);
  EXPECT_EQ(kinds(1), (std::vector<int>{1, 3, 4, 1})) << "north turned east, east turned south";
}

// A zone that never lay over a picture has no entry: its half of the swap
// trades nothing and the other half still does.
TEST_F(TwinRingsBoard, ASwapWithACrossingThatNeverFoundAPictureDoesNothingThere) {
  auto zones = smallZones();
  zones["r2h2"] = {10, 10, 20, 20};  // in a corner, away from both rings
  build(zones);
  deal();
  press(3);
  EXPECT_EQ(kinds(1), (std::vector<int>{1, 3, 4, 4}));
  EXPECT_EQ(kinds(2), (std::vector<int>{3, 1, 2, 2}));
  presses({1, 2});
  press(3);
  EXPECT_EQ(kinds(1), (std::vector<int>{1, 3, 4, 1})) << "only the east pair trades";
  auto layout = TwinRings::layoutOf(board, small());
  ASSERT_TRUE(layout);
  EXPECT_EQ(TwinRings::emptyCrossing(*layout), "r2h2 at 0 degrees");
  EXPECT_FALSE(TwinRings::solve(small(), *layout));
}

TEST_F(TwinRingsBoard, AZoneOverTwoPicturesTakesTheHigherNumber) {
  auto zones = smallZones();
  zones["r1h1"] = around(kOuter, {0, 1});
  build(zones);
  auto layout = TwinRings::layoutOf(board, small());
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->crossing[0][0][1], 2);
  EXPECT_EQ(layout->crossing[0][1][1], 4) << "a quarter on, pictures 4 and 1 lie there";
  EXPECT_EQ(board.find("r1").rotation(), 0) << "read, and turned back";
}

// A reset lays out the start kinds again and leaves the rings where they are.
TEST_F(TwinRingsBoard, AResetRestoresTheKindsButNotTheAngles) {
  build();
  deal();
  presses({1, 3});
  ASSERT_NE(kinds(1), (std::vector<int>{3, 3, 4, 4}));
  deal();
  EXPECT_EQ(kinds(1), (std::vector<int>{3, 3, 4, 4}));
  EXPECT_EQ(kinds(2), (std::vector<int>{1, 1, 2, 2}));
  EXPECT_NEAR(board.find("r1").rotation(), 90, 1e-9);
  EXPECT_EQ(game.quarterTurns(1), 1);
  EXPECT_TRUE(game.live());
  // A board shown anew starts from the angles of its art.
  build(smallZones(), 180, -90);
  deal();
  EXPECT_EQ(game.quarterTurns(1), 0);
  presses({1});
  EXPECT_NEAR(board.find("r1").rotation(), -90, 1e-9);
}

// The solver's presses, played on the board, win it; the won board takes
// no press.
TEST_F(TwinRingsBoard, TheSolverWinsTheBoardReadFromItsArt) {
  build();
  auto layout = TwinRings::layoutOf(board, small());
  ASSERT_TRUE(layout);
  EXPECT_EQ(TwinRings::emptyCrossing(*layout), "");
  auto moves = TwinRings::solve(small(), *layout);
  ASSERT_TRUE(moves);
  EXPECT_EQ(moves->size(), 9u);
  deal();
  presses(std::vector<int>(moves->begin(), moves->end() - 1));
  EXPECT_EQ(wins, 0);
  presses({moves->back()});
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(game.matches(), 8);
  EXPECT_FALSE(game.live());
  press(1);
  EXPECT_FALSE(game.turning());
  EXPECT_FALSE(TwinRings::solve(small(), *layout, 8)) << "nothing shorter";
}

}  // namespace
