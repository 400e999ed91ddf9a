// Level 12's mini-game entries, its two boards (the token slide of "zoom61",
// the adjacent swap of "zoom62") with their timing, wins and skips, and the
// level end.
#include "levels/level12/tests/level12_fixture.h"

namespace {

using namespace level12_test;
using levels::Vgamecontainer12;

// Common base of the board tests. It reads a board through its clips, so a check sees what the
// player sees and not the state the puzzle object holds.
class Level12Boards : public Level12 {
 protected:
  // A glow counts as one filter on the cell's clip, so 1 means chosen and 0 means plain. Sums of
  // two cells are compared with 0 to check both at once.
  int glows(const std::string& board, int n) {
    return static_cast<int>(gameMc.find(board + "/i" + std::to_string(n)).filterCount());
  }
  // The leading 0 fills index 0, which the tables leave unused. Cell n is then element n, and the
  // result compares directly with a table's start or goal: 20 cells give 21 elements.
  std::vector<int> board(const std::string& b, int cells) {
    std::vector<int> v{0};
    for (int n = 1; n <= cells; ++n) v.push_back(frameOf(b + "/i" + std::to_string(n)));
    return v;
  }
};

// ---- The entries of zoom views 25 and 41

struct EntryCase {
  // One entry: the view, the game it opens, the scene holding the view, the flag of its filled
  // slots, the flag set once the view plays on after the game, and the item it then gives.
  int view, game;
  const char* scene;
  const char* filled;
  const char* follow;
  int item;
};
// These rows repeat the level's tables: view 25 leads to game 61 with "puzzle51" and gives item
// 22, view 41 leads to game 62 with "puzzle54" and gives item 37. A change there has to be made
// here too.
const EntryCase kEntries[] = {{25, 61, "main1", "puzzle25", "puzzle51", 22},
                              {41, 62, "main2", "puzzle41", "puzzle54", 37}};

// Walks an entry through its three states: filled but unsolved, solved but not yet played on, and
// played on. The filled flag stays at 1 through all of them and turns 2 only when the item is
// taken.
TEST_F(Level12Boards, AFilledEntryOpensItsWindowFromItsViewOnlyUntilItsGameIsSolved) {
  for (const EntryCase& c : kEntries) {
    const std::string v = std::to_string(c.view), clip = "zm" + v + "_mc", game = "zoom" + std::to_string(c.game);
    SCOPED_TRACE("zoom" + v);
    // The scene's copy waits on frame 3.
    resume(c.scene, {{c.filled, 1}});
    // Going back and tapping the view a second time must lead to the game again, because an
    // unsolved game leaves the entry as it was.
    play(labelIs(c.scene) + "expect frame level/" + clip + " 3\n" + zoom(c.view) + labelIs(game) +
         "expect visible level/skip_btn\nexpect visible level/reset_btn\n" + back + labelIs(c.scene) + zoom(c.view) +
         labelIs(game));
    // Solved without the return having happened: the view plays on once.
    resume("zoom" + v, {{c.filled, 1}, {"puzzle" + std::to_string(c.game), 1}});
    // The follow flag is checked before the wait, so it is set when the view starts to play on.
    // The 500 ms let the clip reach the item before it is taken.
    play(fieldIs(c.follow, 1) + "wait 500\n" + take(c.view, c.item) + fieldIs(c.filled, 2));
    // From then on it shows its end at once, its item offered while not taken.
    resume("zoom" + v, {{c.filled, 1}, {"puzzle" + std::to_string(c.game), 1}, {c.follow, 1}});
    // No wait comes before this check: with the follow flag stored, the clip has to stand on its
    // last frame already and not play there again.
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    play("expect visible level/" + clip + "/obj" + std::to_string(c.item) + "\n");
  }
}

// The scene has its own copy of the view's clip, and that copy must do the same work: set the
// follow flag, play to the end and offer the item without the zoom view being opened.
TEST_F(Level12Boards, ASolvedGamePlaysItsEntryOnFromTheSceneToo) {
  for (const EntryCase& c : kEntries) {
    const std::string clip = "zm" + std::to_string(c.view) + "_mc";
    SCOPED_TRACE(clip);
    resume(c.scene, {{c.filled, 1}, {"puzzle" + std::to_string(c.game), 1}});
    play(labelIs(c.scene) + fieldIs(c.follow, 1) + "wait 500\n" + take(c.view, c.item) + fieldIs(c.filled, 2));
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
  }
}

// ---- The token slide

class Level12TokenSlide : public Level12Boards {
 protected:
  void SetUp() override { resume("zoom61", {{"puzzle25", 1}}); }
  // Taps go one frame at a time and not through the script's tap, which also waits. The tests can
  // then look at a board while a move is still running.
  void click(int n) { tapWithAFrame("level/puzz61/i" + std::to_string(n)); }
  int selected() { return level->tokenSlide().selected(); }
  // The start with one empty cell moved: `token` next to it holds frame 3.
  void layAround(int token, int empty) {
    // The rest is filled with the common token 2, so frame 3 marks the one token being followed.
    // The goal also needs frames 1, 4, 5, 6 and 7, so no move on this board can win by accident.
    std::vector<int> b(21, 2);
    b[empty] = 8;
    b[token] = 3;
    b[18] = 8;  // the other empty cell, far away
    lay("puzz61", b);
  }
};

TEST_F(Level12TokenSlide, TheWindowDealsTheStartAndItsButtons) {
  EXPECT_EQ(board("puzz61", 20), Vgamecontainer12::tokenSlideTables().start);
  play("expect visible level/skip_btn\nexpect visible level/reset_btn\nexpect hidden level/mcSkip\n"
       "tap level/hint_btn\nexpect frame level/hint_btn 2\ntap level/hint_btn\nexpect frame level/hint_btn 1\n");
}

// Legality is the neighbour table's alone: cell 8 reaches 1, 11 and 9, cell
// 3 only 2 and 4, cell 13 its bar's middle 12.
TEST_F(Level12TokenSlide, ATokenMovesOnlyIntoAnEmptyNeighbour) {
  // `moves` tells whether `empty` is listed as a neighbour of `token`. For example 20 reaches 19
  // and 13, its two entries in the table, but not 1.
  struct Case {
    int token, empty;
    bool moves;
  };
  const Case cases[] = {{8, 1, true},   {8, 11, true}, {8, 9, true},   {8, 14, false}, {8, 2, false},
                        {3, 2, true},   {3, 4, true},  {3, 9, false},  {13, 12, true}, {13, 14, false},
                        {20, 19, true}, {20, 13, true}, {20, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.token) + " to " + std::to_string(c.empty));
    // The reset comes before the board is laid, so that no selection or move of the previous case
    // carries over.
    play("tap level/reset_btn\n");
    layAround(c.token, c.empty);
    click(c.token);
    EXPECT_EQ(glows("puzz61", c.token), 1);
    EXPECT_FALSE(level->inputLocked()) << "a selection alone locks nothing";
    click(c.empty);
    // Holds for refused pairs as well: any second choice of an empty cell locks input, for the
    // whole move or for a short refusal.
    EXPECT_TRUE(level->inputLocked());
    // Covers the longest case: 200 ms across, 200 ms still and 100 ms of rest make 500 ms.
    play("wait 600\n");
    EXPECT_EQ(frameOf("puzz61/i" + std::to_string(c.empty)), c.moves ? 3 : 8);
    EXPECT_EQ(frameOf("puzz61/i" + std::to_string(c.token)), c.moves ? 8 : 3);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(glows("puzz61", c.token) + glows("puzz61", c.empty), 0);
  }
}

TEST_F(Level12TokenSlide, AMoveTakesFourTenthsWithInputOffAndCellsWaitATenthMore) {
  // Cell 2's common token into cell 3, the empty start cell beside it.
  const double x2 = gameMc.find("puzz61/i2").x();
  click(2);
  click(3);
  EXPECT_EQ(glows("puzz61", 3), 1) << "the chosen cell glows too";
  // 150 ms falls inside the 200 ms crossing, so the clip must be away from its place here.
  wait(150);
  EXPECT_NE(gameMc.find("puzz61/i2").x(), x2) << "crossing over";
  // The 150 ms already waited are added back, so the total is measured from the second click:
  // moveMs 200 plus settleMs 200, with up to 50 ms allowed for whole frames.
  const std::int64_t took = 150 + waitUntil([&] { return !level->inputLocked(); });
  EXPECT_GE(took, 400);
  EXPECT_LE(took, 450) << "0.2 s across, 0.2 s still";
  // The cells exchange frames, not places: the clips slide across, then stand where they began
  // with each other's picture. Cell names therefore keep meaning positions after any number of
  // moves.
  EXPECT_EQ(frameOf("puzz61/i3"), 2);
  EXPECT_EQ(frameOf("puzz61/i2"), 8);
  EXPECT_EQ(gameMc.find("puzz61/i2").x(), x2) << "both back at their places";
  click(1);
  EXPECT_EQ(selected(), 0) << "cells ignore clicks for another 100 ms";
  // Longer than restMs, which is 100, so the cells listen again.
  play("wait 150\n");
  click(1);
  EXPECT_EQ(selected(), 1);
}

TEST_F(Level12TokenSlide, ClicksThatDropTheSelectionOrDoNothing) {
  click(3);
  EXPECT_EQ(selected(), 0) << "an empty cell selects nothing";
  click(1);
  click(1);
  EXPECT_EQ(selected(), 0) << "the selected token again";
  EXPECT_EQ(glows("puzz61", 1), 0);
  click(1);
  // Cell 4 holds a token, so this is no move. The selection is dropped without locking input,
  // which lets the very next click select cell 4.
  click(4);
  EXPECT_EQ(selected(), 0) << "another token drops the selection";
  EXPECT_EQ(glows("puzz61", 4), 0) << "without selecting it";
  click(4);
  EXPECT_EQ(selected(), 4) << "the next click does";
  // A refused choice: no glow at once, input back after 100 ms, nothing left.
  click(18);
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(glows("puzz61", 4) + glows("puzz61", 18), 0);
  // Cell 18 is empty but cell 4 borders only 3 and 5, so the choice is refused and only the short
  // lock runs, far below the 400 ms of a real move.
  const std::int64_t took = waitUntil([&] { return !level->inputLocked(); });
  EXPECT_LE(took, 150);
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(board("puzz61", 20), Vgamecontainer12::tokenSlideTables().start);
}

TEST_F(Level12TokenSlide, AResetOrANewEntryDealsTheStartWithNothingSelected) {
  // The script's taps wait, so the move from 2 to 3 is over before cell 4 is tapped. The reset
  // then meets both a changed board and a live selection.
  play("tap level/puzz61/i2\ntap level/puzz61/i3\nexpect frame level/puzz61/i3 2\ntap level/puzz61/i4\n");
  ASSERT_EQ(selected(), 4);
  play("tap level/reset_btn\nexpect frame level/puzz61/i3 8\nexpect frame level/puzz61/i18 8\n");
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(glows("puzz61", 4), 0);
  play("tap level/puzz61/i2\ntap level/puzz61/i3\n" + back + labelIs("main1") + zoom(25) + labelIs("zoom61") +
       "expect frame level/puzz61/i3 8\n");
  EXPECT_EQ(board("puzz61", 20), Vgamecontainer12::tokenSlideTables().start);
}

// Item 1 is held because its inner window is the one opened. The move into cell 3 is lost on
// return, since coming back to the window counts as a new entry.
TEST_F(Level12TokenSlide, AnInnerWindowOpenedFromTheWindowDealsItAfreshOnClosing) {
  resume("zoom61", {{"puzzle25", 1}}, {1});
  play("tap level/puzz61/i2\ntap level/puzz61/i3\n" + window(1) + labelIs("zoom61") + "expect frame level/puzz61/i3 8\n");
}

// The goal with its last move undone: cell 12's token goes to 13.
std::vector<int> oneMoveFromTheGoal() {
  // The goal has its empty cells at 9 and 12. Here the second one is at 13 and cell 12 holds the
  // common token, so moving 12 to 13 gives exactly the goal.
  std::vector<int> b = Vgamecontainer12::tokenSlideTables().goal;
  b[12] = 2;
  b[13] = 8;
  return b;
}

TEST_F(Level12TokenSlide, TheWinStopsTheCellsAndReturnsToTheFrameHalfASecondLater) {
  lay("puzz61", oneMoveFromTheGoal());
  click(12);
  click(13);
  // The win is tested only after 400 ms of movement and the 100 ms rest, about 500 ms after the
  // second click. The return to the view is a separate delay that starts then.
  const std::int64_t took = waitUntil([&] { return field("puzzle61") == 1; });
  EXPECT_GE(took, 450) << "the win test after the move and its 100 ms";
  EXPECT_LE(took, 550);
  ASSERT_TRUE(level->tokenSlide().solved());
  click(1);
  EXPECT_EQ(selected(), 0) << "the cells no longer react";
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  const std::int64_t back = waitUntil([&] { return gameMc.currentLabel() == "zoom25"; });
  EXPECT_GE(back, 450);
  EXPECT_LE(back, 550);
  // Unlike the adjacent swap's return, this one keeps input off until the view's clip has played
  // on.
  EXPECT_TRUE(level->inputLocked()) << "while the frame plays on";
  play("wait 1000\n" + fieldIs("puzzle51", 1) + take(25, 22) + fieldIs("puzzle25", 2));
}

TEST_F(Level12TokenSlide, AWinLeftBehindCountsWithoutTheReturn) {
  lay("puzz61", oneMoveFromTheGoal());
  click(12);
  click(13);
  waitUntil([&] { return field("puzzle61") == 1; });
  // Leaves inside the half second between the win and the return, when the solved flag is set but
  // the jump is still due.
  tapWithAFrame("level/downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main1");
  // Outlasts the 550 ms allowed for the return, so a jump that was still pending would show in the
  // label.
  wait(700);
  EXPECT_EQ(gameMc.currentLabel(), "main1") << "no jump from elsewhere";
  EXPECT_FALSE(level->inputLocked());
  // The scene's copy of the frame plays on, as the view would have.
  play(fieldIs("puzzle51", 1) + take(25, 22));
}

// A skip sets the same solved flag as a win but has no half-second delay: the label is already the
// view's one frame after the tap.
TEST_F(Level12TokenSlide, ASkipReturnsAtOnceWithInputOffAndTheSolvedWindowShowsNoButtons) {
  tapWithAFrame("level/skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom25");
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_TRUE(level->inputLocked());
  play("wait 1000\n" + fieldIs("puzzle51", 1) + "expect field inputLocked false\n");
  resume("zoom61", {{"puzzle25", 1}, {"puzzle61", 1}, {"puzzle51", 1}});
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
}

// ---- The adjacent swap

class Level12AdjacentSwap : public Level12Boards {
 protected:
  // The two held items serve the win test: 31 opens inner window 7 and 5 is dragged.
  void SetUp() override { resume("zoom62", {{"puzzle41", 1}}, {31, 5}); }
  void click(int n) { tapWithAFrame("level/puzz62/i" + std::to_string(n)); }
  int selected() { return level->adjacentSwap()->selected(); }
  // The swaps to the goal but the last, played; the last tapped without the
  // runner's wait and run to its win test, with input on.
  void upToTheWin() {
    // Stopping one swap short allows the check that the game is still unsolved. The last swap is
    // then run only as far as the solved flag, which leaves the whole return delay ahead for the
    // caller to time.
    std::vector<std::pair<int, int>> first(kShortestSwaps.begin(), kShortestSwaps.end() - 1);
    play(taps(62, first) + fieldIs("puzzle62", 0));
    click(kShortestSwaps.back().first);
    click(kShortestSwaps.back().second);
    waitUntil([&] { return field("puzzle62") == 1; });
  }
};

TEST_F(Level12AdjacentSwap, OnlyListedNeighboursSwap) {
  struct Case {
    int first, second;
    bool swaps;
  };
  // Tile 8 swaps only with 4 and 9, 9 with 8 and 10, 10 with 7 and 9.
  const Case cases[] = {{8, 4, true},  {8, 9, true},  {8, 5, false}, {9, 10, true}, {9, 5, false},
                        {10, 7, true}, {10, 6, false}, {1, 5, true}, {1, 6, false}, {6, 6, false}};
  // In a swap the two frames change places: 8 then 4 starts as frames 4 and 8 and ends as 8 and 4.
  // The pair 6 then 6 shows that the picked tile tapped again is treated as a refusal.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    play("tap level/reset_btn\n");
    const std::vector<int> start = board("puzz62", 10);
    click(c.first);
    EXPECT_EQ(glows("puzz62", c.first), 1);
    click(c.second);
    EXPECT_TRUE(level->inputLocked());
    if (c.swaps) {
      // Covers the second of the swap and the 100 ms in which tiles still ignore clicks.
      play("wait 1200\n");
      EXPECT_EQ(frameOf("puzz62/i" + std::to_string(c.first)), start[c.second]);
      EXPECT_EQ(frameOf("puzz62/i" + std::to_string(c.second)), start[c.first]);
    } else {
      EXPECT_EQ(glows("puzz62", c.first) + glows("puzz62", c.second), 0) << "no glow at once";
      EXPECT_LE(waitUntil([&] { return !level->inputLocked(); }), 150);
      EXPECT_EQ(board("puzz62", 10), start) << "nothing moved";
      // Input is back but the tiles rest a little longer, and a click before that would be
      // ignored.
      play("wait 100\n");
      click(c.second);
      EXPECT_EQ(selected(), c.second) << "the refused tile was not picked; this tap picks it";
      // Dropping the pick again lets both branches end with nothing selected, as the check after
      // them expects.
      click(c.second);
      play("wait 200\n");
    }
    EXPECT_EQ(selected(), 0);
  }
}

TEST_F(Level12AdjacentSwap, ASwapTakesASecondWithInputOffAndTilesWaitATenthMore) {
  const double x1 = gameMc.find("puzz62/i1").x();
  click(1);
  EXPECT_FALSE(level->inputLocked()) << "a pick alone locks nothing";
  click(4);
  // 300 ms falls inside the 500 ms crossing. The clip has moved but still shows its old frame 9,
  // since the frames are exchanged later.
  wait(300);
  EXPECT_NE(gameMc.find("puzz62/i1").x(), x1) << "crossing over";
  EXPECT_EQ(frameOf("puzz62/i1"), 9);
  const std::int64_t took = 300 + waitUntil([&] { return !level->inputLocked(); });
  EXPECT_GE(took, 1000);
  EXPECT_LE(took, 1050) << "0.5 s across, 0.5 s still";
  EXPECT_EQ(gameMc.find("puzz62/i1").x(), x1);
  EXPECT_EQ(frameOf("puzz62/i1"), 8);
  EXPECT_EQ(frameOf("puzz62/i4"), 9);
  click(2);
  EXPECT_NE(selected(), 2) << "tiles ignore clicks for another 100 ms";
  play("wait 150\n");
  click(2);
  EXPECT_EQ(selected(), 2);
}

TEST_F(Level12AdjacentSwap, AResetDealsTheStartAndDropsThePick) {
  play("tap level/puzz62/i1\ntap level/puzz62/i4\nexpect frame level/puzz62/i1 8\n");
  click(5);
  ASSERT_EQ(selected(), 5);
  play("tap level/reset_btn\n");
  EXPECT_EQ(board("puzz62", 10), Vgamecontainer12::adjacentSwapTables().start);
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(glows("puzz62", 5), 0);
  // The next tap is a first one, not a swap with tile 5.
  click(6);
  // Tiles 5 and 6 are neighbours, so a pick that outlived the reset would make this tap a swap and
  // lock input.
  EXPECT_EQ(selected(), 6);
  EXPECT_FALSE(level->inputLocked());
  // A new entry deals afresh too.
  play("tap level/puzz62/i4\n" + back + labelIs("main2") + zoom(41) + labelIs("zoom62"));
  EXPECT_EQ(board("puzz62", 10), Vgamecontainer12::adjacentSwapTables().start);
  EXPECT_EQ(selected(), 0);
}

// Confirms that the swap list the win tests rely on really ends at the goal. At the start tiles 5
// and 6 are in place and four pairs are exchanged: 3-7 and 4-8 are neighbours, while 1-9 and 2-10
// have to travel.
TEST_F(Level12AdjacentSwap, TheShortestWayIsTwelveSwaps) {
  upToTheWin();
  EXPECT_EQ(board("puzz62", 10), Vgamecontainer12::adjacentSwapTables().goal);
  click(1);
  EXPECT_EQ(selected(), 0) << "the tiles no longer react";
  play("wait 600\n" + labelIs("zoom41") + fieldIs("puzzle54", 1));
}

// The win goes to zoom41 half a second later whatever shows then, by the
// base's safe jump, and with input on: an inner window opened meanwhile is
// closed with its slot and the HUD shown again, a drag is dropped.
TEST_F(Level12AdjacentSwap, TheWinReturnsToTheMuralWhateverIsDoneMeanwhile) {
  for (const std::string meanwhile : {"nothing", "back", "window", "drag"}) {
    SCOPED_TRACE(meanwhile);
    // The first round uses the board from SetUp. Later rounds need a fresh one, as the game is
    // solved and its item taken by then.
    if (meanwhile != "nothing") resume("zoom62", {{"puzzle41", 1}}, {31, 5});
    upToTheWin();
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
    if (meanwhile == "back") tapWithAFrame("level/downbtn");
    if (meanwhile == "window") {
      pressWithAFrame("inv/31");
      ASSERT_EQ(gameMc.currentLabel(), "iner7");
    }
    if (meanwhile == "drag") {
      pressWithAFrame("inv/5");
      // The press alone is followed by a pointer move and one frame, after which the stage reports
      // a drag in progress.
      p.display().post(platform::Stage::PointerKind::Move, {300, 200});
      p.frames().step();
      ASSERT_TRUE(p.display().dragging());
    }
    const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "zoom41"; });
    // The lower bound is looser than 500 because the frames spent on the back tap, the window or
    // the drag have already used part of the delay.
    EXPECT_GE(took, 400);
    EXPECT_LE(took, 550);
    EXPECT_FALSE(level->inputLocked());
    EXPECT_FALSE(p.display().dragging());
    EXPECT_FALSE(level->clicked);
    // The two held items fill these slots. Both must be visible and at their home x, whether one
    // had been opened as a window or was being dragged.
    for (int k : {1, 2}) {
      EXPECT_TRUE(level->slot(k).visible()) << "slot " << k;
      EXPECT_EQ(level->slot(k).x(), level->posXarray[k]) << "slot " << k;
    }
    if (meanwhile == "window") {
      EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
    }
    play("wait 500\n" + fieldIs("puzzle54", 1) + take(41, 37) + fieldIs("puzzle41", 2));
  }
}

TEST_F(Level12AdjacentSwap, ASkipReturnsAtOnceWithInputOnAndTheSolvedWindowShowsNoButtons) {
  tapWithAFrame("level/skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom41");
  EXPECT_EQ(field("puzzle62"), 1);
  EXPECT_FALSE(level->inputLocked());
  play("wait 500\n" + fieldIs("puzzle54", 1) + take(41, 37));
  resume("zoom62", {{"puzzle41", 2}, {"puzzle62", 1}, {"puzzle54", 1}});
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  // The level was loaded anew with the game solved, so its window shows without a board object.
  // Callers of adjacentSwap() have to expect null.
  EXPECT_EQ(level->adjacentSwap(), nullptr) << "the board was not dealt";
}

// ---- The level end

TEST_F(Level12Boards, TheLastLockEndsTheLevelASecondAfterItsClipHasPlayed) {
  resume("zoom42", {{"puzzlein9", 1}}, {37, 5});
  // 2 and 7 are the lock's answer in the level's tables, dial 1 first. The tap on the lock below
  // is what tests them.
  play(turnDials("zm42_mc", {2, 7}));
  tapWithAFrame("level/lock1");
  EXPECT_EQ(field("puzzle42"), 1);
  EXPECT_TRUE(level->inputLocked());
  // The end delay counts from the clip's last frame and not from the lock's opening, so the timing
  // below starts here.
  waitUntil([&] { return frameOf("zm42_mc") == lastFrameOf("zm42_mc"); });
  EXPECT_FALSE(level->placed(2)) << "the last Clue Paper used up";
  // Spending item 37 from the first slot moves item 5 down into it. A slot's frame is the id of
  // its item.
  EXPECT_EQ(level->slot(1).currentFrame(), 5);
  EXPECT_TRUE(level->inputLocked());
  tapWithAFrame("level/downbtn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom42") << "no touch counts meanwhile";
  const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "cong"; });
  EXPECT_GE(took, 900);
  EXPECT_LE(took, 1050);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(host.completions, 1);
  EXPECT_FALSE(gameMc.hasListener(platform::EventType::Click, "zoomFun")) << "play listeners gone";
}

// Saved between the lock's opening and "cong": the view, or main4's copy of
// its clip, ends the level again, once.
TEST_F(Level12Boards, AStoredOpenLockEndsTheLevelFromTheViewOrTheScene) {
  for (const char* where : {"zoom42", "main4"}) {
    SCOPED_TRACE(where);
    host.completions = 0;
    // Continued without the runner's wait, so the delay can be timed.
    leave();
    // Writes the state of a lock already open whose level end had not come: "puzzle42" is 1 at
    // load, so no dial is turned.
    platform::Object o = savedProgress({{"puzzle42", 1}, {"puzzlein9", 1}}, where);
    o["saved"] = platform::Value(std::string("saved"));
    writeSave(o);
    enter();
    tapWithAFrame("level/btnContinue");
    EXPECT_EQ(gameMc.currentLabel(), where);
    EXPECT_TRUE(level->inputLocked());
    const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "cong"; });
    // Only the one-second delay is left, measured from the continue tap, with input locked all the
    // while.
    EXPECT_GE(took, 950);
    EXPECT_LE(took, 1050);
    // Waits well past the end, so a second end from the view or the scene's copy would show in the
    // count.
    play("wait 2000\n");
    EXPECT_EQ(host.completions, 1);
  }
}

}  // namespace
