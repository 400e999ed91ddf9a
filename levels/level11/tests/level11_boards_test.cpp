// Level 11's two boards in their windows: the path connect on the board the
// art lays out (its lamps, picks, reset and win) and the ring rotation (its
// turns, its solution and its return to zoom view 41).
#include "levels/level11/tests/level11_fixture.h"

namespace {

using namespace level11_test;

// Here k is a place on the board, 1 to 9 in rows, not a picture: the tile's frame is the picture
// it shows, so at the start tile(2) is on frame 4.
std::string tile(int k) { return "puzz61/i" + std::to_string(k); }

struct PathBoard : Level11 {
  // With puzzle25 at 1 the slots of view 25 are filled and item 22 is not yet taken, the state in
  // which that view leads to this board. The assert ends a test here, before its body can use a
  // null board.
  void SetUp() override {
    resumeAt("zoom61", {{"puzzle25", 1}});
    ASSERT_TRUE(level->pathConnect());
  }
};

// ---- Path connect

TEST_F(PathBoard, TheArtsBoardIsLitByTheSolversSixExchanges) {
  const auto t = Vgamecontainer11::pathConnectTables();
  const auto contacts = pathContacts();
  const auto way = puzzles::PathConnect::solve(t, contacts);
  ASSERT_TRUE(way);
  EXPECT_EQ(*way, kPathSwaps) << "the play-throughs tap these";
  // Slot 0 is a placeholder, so the tile numbers in the exchanges index the board directly.
  std::vector<int> f = t.swap.start;
  for (auto [a, b] : *way) std::swap(f[a], f[b]);
  EXPECT_EQ(f, t.swap.goal) << "the hint shows what the solver reaches";
  // The cracked path looks like path 2 but carries nothing: swapped for it,
  // lamps 1 and 2 stay dark.
  std::swap(f[2], f[8]);
  // Place 2 now shows picture 4 and place 8 picture 2. The result also has an unused slot 0, which
  // the comparison skips.
  const auto lit = puzzles::PathConnect::lampsLit(t, contacts, f);
  EXPECT_EQ(std::vector<bool>(lit.begin() + 1, lit.end()), (std::vector<bool>{false, false, true, true, true, true}));
}

TEST_F(PathBoard, LampsAreDarkOnEachSetUpAndLightAsExchangesJoinThem) {
  EXPECT_EQ(tileFrames(), Vgamecontainer11::pathConnectTables().swap.start);
  // A lamp's frame 1 is dark and frame 2 is lit.
  EXPECT_EQ(lampFrames(), (std::vector<int>(6, 1)));
  std::vector<std::pair<int, int>> five(kPathSwaps.begin(), kPathSwaps.end() - 1);
  play(exchanges(five));
  // A second dark end meets at lamp 3, so it and lamp 4 wait for the last.
  EXPECT_EQ(lampFrames(), (std::vector<int>{2, 2, 1, 1, 2, 2}));
  play("tap level/reset_btn\n");
  EXPECT_EQ(tileFrames(), Vgamecontainer11::pathConnectTables().swap.start);
  EXPECT_EQ(lampFrames(), (std::vector<int>(6, 1)));
  // Entering the window again sets it up afresh too.
  play(exchanges({kPathSwaps[0]}) + back + labelIs("main1") + zoom(25) + labelIs("zoom61"));
  EXPECT_EQ(tileFrames(), Vgamecontainer11::pathConnectTables().swap.start);
}

// The times add up from the tables: 200 ms of sliding and 200 ms of rest hold the input lock, then
// 100 ms of settling follow with the lock already off.
TEST_F(PathBoard, AnExchangeTakesTwoFifthsOfASecondThenTilesRestAnotherTenth) {
  tapNow(tile(2));
  tapNow(tile(5));
  EXPECT_TRUE(level->inputLocked());
  wait(350);
  EXPECT_TRUE(level->inputLocked()) << "sliding, then pausing";
  // The pictures change places only when the rest is over, so at 350 ms tile 2 still has its own
  // picture 4; by 450 ms it has tile 5's picture 1.
  EXPECT_EQ(frameOf(tile(2)), 4);
  wait(100);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(frameOf(tile(2)), 1);
  EXPECT_EQ(frameOf(tile(5)), 4);
  tapNow(tile(1));
  // The first pick stays selected until the settling ends, so this tap neither replaces it nor
  // starts an exchange.
  EXPECT_EQ(level->pathConnect()->swap().selected(), 2) << "tiles take no taps for another 100 ms";
  wait(150);
  tapNow(tile(1));
  EXPECT_EQ(level->pathConnect()->swap().selected(), 1);
}

TEST_F(PathBoard, APickIsDroppedByItselfAFarTileOrADiagonal) {
  // In order: the tile itself, the far end of the same row, and two diagonals. A dropped pick
  // leaves the board as it was, so the cases can share one set-up.
  for (auto [a, b] : {std::pair{5, 5}, std::pair{1, 3}, std::pair{1, 5}, std::pair{6, 8}}) {
    SCOPED_TRACE(std::to_string(a) + " then " + std::to_string(b));
    tapNow(tile(a));
    EXPECT_EQ(gameMc.find(tile(a)).filterCount(), 1u) << "picked, it glows";
    tapNow(tile(b));
    EXPECT_TRUE(level->inputLocked());
    EXPECT_EQ(gameMc.find(tile(a)).filterCount(), 0u);
    wait(150);
    EXPECT_FALSE(level->inputLocked());
    EXPECT_EQ(level->pathConnect()->swap().selected(), 0);
    EXPECT_EQ(tileFrames(), Vgamecontainer11::pathConnectTables().swap.start);
    EXPECT_EQ(lampFrames(), (std::vector<int>(6, 1)));
  }
}

// The reset drops a pick with its glow, as every entry into the window does.
TEST_F(PathBoard, TheResetDropsAPick) {
  tapNow(tile(2));
  play("tap level/reset_btn\n");
  EXPECT_EQ(level->pathConnect()->swap().selected(), 0);
  EXPECT_EQ(gameMc.find(tile(2)).filterCount(), 0u);
  tapNow(tile(5));
  EXPECT_FALSE(level->inputLocked()) << "a first pick, no exchange with the dropped one";
  EXPECT_EQ(level->pathConnect()->swap().selected(), 5);
}

// Counted from the last tap, the lamps light at 400 ms, the win test runs at 500 and the jump
// comes at 1000; the waits stop at 450, 550, 900 and 1100 to fall on either side of these.
TEST_F(PathBoard, TheLastExchangeStopsTheTilesAndReturnsToViewTwentyFiveHalfASecondLater) {
  std::vector<std::pair<int, int>> five(kPathSwaps.begin(), kPathSwaps.end() - 1);
  play(exchanges(five));
  tapNow(tile(kPathSwaps.back().first));
  tapNow(tile(kPathSwaps.back().second));
  wait(450);
  EXPECT_EQ(lampFrames(), (std::vector<int>(6, 2)));
  wait(100);  // the win test
  EXPECT_TRUE(level->pathConnect()->solved());
  EXPECT_FALSE(gameMc.find(tile(1)).hasListener(platform::EventType::Click, "freeSwap")) << "tiles dead at once";
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  wait(350);
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  wait(200);
  EXPECT_EQ(gameMc.currentLabel(), "zoom25");
  EXPECT_EQ(field("puzzle61"), 1);
}

struct AfterTheWin {
  const char* name;
  const char* move;  // made in the half second after the win
  const char* shown;
};

// The moves come about 600 ms after the last tap, with the jump still due at 1000. The back
// button's case must stay last, because the closing steps play on from main1.
TEST_F(PathBoard, WhatIsDoneInTheHalfSecondAfterTheWinDoesNotUndoIt) {
  const AfterTheWin cases[] = {{"the reset", "reset_btn", "zoom25"}, {"the back button", "downbtn", "main1"}};
  for (const AfterTheWin& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an unsolved board, so the level is resumed afresh.
    resumeAt("zoom61", {{"puzzle25", 1}});
    std::vector<std::pair<int, int>> five(kPathSwaps.begin(), kPathSwaps.end() - 1);
    play(exchanges(five));
    tapNow(tile(kPathSwaps.back().first));
    tapNow(tile(kPathSwaps.back().second));
    wait(600);
    ASSERT_TRUE(level->pathConnect()->solved());
    // After the reset the pending return still goes to view 25; after the back button it must not
    // pull the player off main1.
    tapNow(c.move);
    wait(600);
    EXPECT_EQ(gameMc.currentLabel(), c.shown);
    EXPECT_EQ(field("puzzle61"), 1);
  }
  // Left before the return, the box on main1 plays on by itself.
  play("wait 1000\n" + take(25, 22) + "expect field puzzle51 1\n");
}

// ---- Ring rotation

struct RingBoard : Level11 {
  void SetUp() override { resumeAt("zoom62", {{"puzzle41", 1}}); }
  // The leading 0 gives the list the same shape as startByCell() and the goal, with cell c at
  // index c.
  std::vector<int> cells() {
    std::vector<int> f{0};
    for (int c = 1; c <= 24; ++c) f.push_back(frameOf("puzz62/i" + std::to_string(c)));
    return f;
  }
};

TEST_F(RingBoard, AButtonMovesItsCellsPicturesOnePlaceAlongInAFifthOfASecond) {
  const auto start = Vgamecontainer11::ringTables().startByCell();
  EXPECT_EQ(cells(), start);
  tapNow("puzz62/n1");
  EXPECT_TRUE(level->inputLocked());
  wait(250);
  EXPECT_FALSE(level->inputLocked());
  const std::vector<int> now = cells();
  // Button 1 turns cells 1 to 4, which start as 3 4 4 4: cell 1's picture goes to cell 2 and cell
  // 4's comes round to cell 1.
  EXPECT_EQ(std::vector<int>(now.begin() + 1, now.begin() + 5), (std::vector<int>{4, 3, 4, 4}));
  play("tap level/reset_btn\n");
  EXPECT_EQ(cells(), start);
}

TEST(Level11Ring, PairsComeBackAfterTwoPressesAndRingsAfterFour) {
  const auto t = Vgamecontainer11::ringTables();
  // A different picture on every cell, so no move can look like none.
  std::vector<int> start(25);
  // The level's own start would not do: button 8 swaps cells 8 and 14, which both begin with
  // picture 4.
  for (int c = 0; c <= 24; ++c) start[c] = c;
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    std::vector<int> f = start;
    // Buttons 1 to 6 turn rings of four cells, 7 to 12 swap pairs.
    const int times = k <= 6 ? 4 : 2;
    for (int i = 0; i < times; ++i) {
      f = puzzles::RingRotation::turned(t, f, k);
      if (i + 1 < times) {
        EXPECT_NE(f, start) << "back too early";
      }
    }
    EXPECT_EQ(f, start);
  }
}

// The presses are first worked out on the tables alone, then played in the window, so a wrong list
// of presses shows apart from a fault in the board's handling.
TEST_F(RingBoard, TheTwentyThreePressesSolveItAndReturnAtOnce) {
  std::vector<int> f = Vgamecontainer11::ringTables().startByCell();
  for (int b : kRingPresses) f = puzzles::RingRotation::turned(Vgamecontainer11::ringTables(), f, b);
  EXPECT_EQ(f, Vgamecontainer11::ringTables().goal) << "cells with one picture are interchangeable";
  std::vector<int> most(kRingPresses.begin(), kRingPresses.end() - 1);
  // The label check shows that the board is not taken as solved one press early.
  play(ringPresses(most) + labelIs("zoom62"));
  tapNow("puzz62/n" + std::to_string(kRingPresses.back()));
  wait(250);
  EXPECT_EQ(gameMc.currentLabel(), "zoom41") << "no delay after the last turn";
  EXPECT_EQ(field("puzzle62"), 1);
  EXPECT_EQ(field("puzzle52"), 1);
}

}  // namespace
