// Level 14's rules from saved states: what scenes hide, the locks and
// sequences and their gates, the joint clue, the CluePaper's two stages, the
// used items, drops inside inner windows, the two boards and their wins, and
// the level end.
#include "levels/level14/tests/level14_fixture.h"

#include <algorithm>

namespace {

using namespace level14_test;
using platform::Object;
using platform::Value;

// Each test starts from progress it writes itself: resume enters the level at a given label with
// the given flags and held items, so a rule is tried without playing up to it. The test then acts
// through play's script lines, or through clickNow where the timing matters, and reads back flags,
// clip frames and labels. The expected numbers repeat those in Level 14's tables, so a change to
// an answer, a flag or a link there needs the same change here. Tests that loop over cases resume
// anew for each, which keeps one case's progress out of the next.
class Level14Saved : public Level14 {
 protected:
  // The slot showing item `item`, 0 for none.
  int slotOf(int item) {
    // The search goes by placement and frame, not by visibility, so it also finds an inspected
    // item whose slot is hidden while its window is open. A slot's frame number is its item
    // number, but it counts only when the slot is placed.
    for (int k = 1; k <= 34; ++k) {
      platform::Part s = gameMc.find("mcContent/mcContainer/i" + std::to_string(k));
      if (level->placed(k) && s.currentFrame() == item) return k;
    }
    return 0;
  }
  // Clicks as the stage delivers them, handled at once: nothing waited out.
  void clickNow(const std::string& path) {
    // A failed assertion here ends this helper and not the test that called it, so the test runs
    // on and may fail again further down.
    platform::Part part = runner.resolve(path);
    ASSERT_TRUE(part) << path;
    platform::Stage::dispatch(part, platform::EventType::Click, part.centreOnStage());
  }
};

// ---- Scenes

TEST_F(Level14Saved, ANewGameShowsEveryHotspotAndPicture) {
  startNewGame();
  // For each scene, the first list holds the zoom hotspots and the second the item pictures
  // (obj24, obj36 and so on). The pictures are those that the hide rules pair with a pick-up view.
  expectScenesShow({{1, {1, 26, 32, 35, 38, 39, 41, 44}, {24, 36}},
                    {2, {2, 3, 4, 11, 12, 18, 20, 27, 31, 37, 42, 43}, {3, 19, 25, 29, 44}},
                    {3, {5, 7, 8, 10, 14, 16, 19, 21, 23, 24, 25, 28, 30, 33, 34, 36, 40}, {6, 43, 37, 26, 39}},
                    {4, {6, 9, 13, 15, 17, 22, 29}, {10, 27}}});
}

TEST_F(Level14Saved, AHotspotWithSeveralItemsGoesOnlyWhenAllAreTaken) {
  struct Case {
    const char* what;
    std::map<std::string, std::int64_t> fields;
    int scene;
    std::vector<const char*> hidden, shown;
  };
  // A view's own flag is 1 once opened and 2 once its main item is taken; each further item has a
  // flag of its own. A hide rule's number is a minimum: zoom33 goes at puzzle34 = 1 and must still
  // be gone at 2. With puzzle34 at 2 and puzzle48 at 1, zoom34 stays because puzzle49 is still 0.
  const std::vector<Case> cases = {
      {"zoom2 open: its clue view goes, the lock stays", {{"puzzle2", 1}}, 1, {"zoom1"}, {}},
      {"zoom2's Clue Piece taken, its Spider not", {{"puzzle2", 2}}, 2, {}, {"zoom2"}},
      {"zoom2 emptied", {{"puzzle2", 2}, {"puzzle44", 1}}, 2, {"zoom2"}, {}},
      {"zoom4's Spider taken, its Liquid not", {{"puzzle4", 1}, {"puzzle47", 1}}, 2, {}, {"zoom4"}},
      {"zoom12 emptied", {{"puzzle12", 2}, {"puzzle45", 1}}, 2, {"zoom12"}, {}},
      {"zoom15 with the Knife left", {{"puzzle15", 2}}, 4, {}, {"zoom15"}},
      {"zoom34 with one of three left", {{"puzzle34", 2}, {"puzzle48", 1}}, 3, {"zoom33"}, {"zoom34"}},
      {"zoom34 emptied", {{"puzzle34", 2}, {"puzzle48", 1}, {"puzzle49", 1}}, 3, {"zoom34"}, {}},
      {"a picture goes with its hotspot", {{"puzzle3", 1}, {"puzzle43", 1}}, 2, {"obj3", "zoom3", "obj44", "zoom43"},
       {"zoom42"}},
      {"the last lock stays, its clue seen", {{"puzzlein9", 1}, {"puzzle41", 2}}, 2, {}, {"zoom42"}},
      {"the path swap's clue goes once its follow-up played", {{"puzzle52", 1}}, 1, {"zoom44"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resume("main" + std::to_string(c.scene), c.fields);
    for (const char* h : c.hidden) EXPECT_FALSE(shown(h)) << h;
    for (const char* s : c.shown) EXPECT_TRUE(shown(s)) << s;
  }
}

// ---- Locks, sequences and their gates

TEST_F(Level14Saved, LocksOpenOnlyWithTheirAnswerAndTheirClue) {
  struct Case {
    int view;
    std::vector<int> answer;
    const char* clue;
  };
  // The locks of views 36 and 42 are left to their own tests below, since one waits for the joint
  // clue and the other ends the level.
  const std::vector<Case> cases = {{2, {3, 7, 8, 4, 2, 6}, "puzzle1"},        {15, {6, 3, 5, 4, 7, 2}, "puzzle14"},
                                   {17, {8, 5, 3, 4, 8, 6, 9, 7}, "puzzlein6"}, {20, {3, 4, 6, 5, 2}, "puzzlein11"},
                                   {23, {1, 5, 2, 4, 3}, "puzzle22"},         {34, {2, 2, 3, 3, 4, 4, 1, 1}, "puzzle33"}};
  for (const Case& c : cases) expectLockNeedsClueAndAnswer(c.view, c.answer, c.clue);
}

TEST_F(Level14Saved, AWrongPressRestartsTheSequenceAndCountsForNothing) {
  struct Case {
    const char* what;
    int view;
    std::vector<int> presses;
    bool solved;
  };
  // A wrong press is not taken as the first press of a new try. In zoom7's second case, 2, 2, 1,
  // 1, 2, 1, 2, 1, the last seven presses equal the answer, so the case would be solved if the
  // wrong 2 counted as step 1. In zoom11 the presses 1, 1 lead back to step 1, where the whole
  // table has to follow.
  const std::vector<Case> cases = {
      {"zoom7 as it should be", 7, {2, 1, 1, 2, 1, 2, 1}, true},
      {"zoom7 with its second press wrong, then the rest", 7, {2, 2, 1, 1, 2, 1, 2, 1}, false},
      {"zoom11 after 1, 1 is at step 1: a 3 is wrong again", 11, {1, 1, 3, 2, 1, 2, 2, 3, 1, 2, 1, 3, 2, 1}, false},
      {"zoom11 after 1, 1, then the whole table", 11, {1, 1, 1, 3, 2, 1, 2, 2, 3, 1, 2, 1, 3, 2, 1}, true},
      {"zoom30's sixteen presses", 30, {1, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 1}, true},
      {"zoom30 wrong at the last", 30, {1, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One state opens the gates of all three views (puzzlein4 for 7, i9_hit with puzzle10 for 11,
    // puzzlein7 for 30), so an unsolved case can be put down to its presses alone.
    resume("zoom" + std::to_string(c.view), {{"puzzlein4", 1}, {"i9_hit", 1}, {"puzzle10", 1}, {"puzzlein7", 1}});
    play(pressAll(c.view, c.presses));
    EXPECT_EQ(field("puzzle" + std::to_string(c.view)), c.solved ? 1 : 0);
  }
}

TEST_F(Level14Saved, ZoomElevenNeedsBothTheKeyInTheBookAndItsClue) {
  const std::vector<int> table = {1, 3, 2, 1, 2, 2, 3, 1, 2, 1, 3, 2, 1};
  // Either half alone must fail even with the right presses. The hint button follows the same two
  // flags as the sequence.
  for (auto [key, clue] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
    SCOPED_TRACE("i9_hit " + std::to_string(key) + ", puzzle10 " + std::to_string(clue));
    resume("zoom11", {{"i9_hit", key}, {"puzzle10", clue}});
    EXPECT_EQ(shown("hint_btn"), key && clue);
    play(pressAll(11, table));
    EXPECT_EQ(field("puzzle11"), key && clue ? 1 : 0);
  }
}

TEST_F(Level14Saved, TheJointClueFormsOnTheEntryThatOpensTheLock) {
  for (auto [seen35, seen8] : {std::pair{1, 0}, std::pair{0, 1}}) {
    // The right answer is dialled with one half of the clue missing: puzzle55, the flag the lock
    // waits for, stays 0 and so does the lock's own.
    resume("zoom36", {{"puzzle35", seen35}, {"puzzlein8", seen8}});
    play(openLock(36, {3, 4, 5, 3, 6, 7, 9}));
    EXPECT_EQ(field("puzzle55"), 0);
    EXPECT_EQ(field("puzzle36"), 0) << "half the clue opens nothing";
  }
  // With both halves present, this entry itself sets puzzle55, so the lock can be opened at once,
  // while the hint button stays hidden until the view is left and entered again.
  resume("zoom36", {{"puzzle35", 1}, {"puzzlein8", 1}}, {32});
  EXPECT_FALSE(shown("hint_btn")) << "the hint shows from the next entry on";
  EXPECT_EQ(field("puzzle55"), 1);
  play(openLock(36, {3, 4, 5, 3, 6, 7, 9}));
  EXPECT_EQ(field("puzzle36"), 1);
  EXPECT_EQ(slotOf(32), 0) << "the CluePaper is spent";
  play(back + zoom(36));
  EXPECT_TRUE(shown("hint_btn"));
}

// ---- Inner windows

TEST_F(Level14Saved, TheCluePaperTakesTheLiquidThenTheFeatherAndCountsWhenOpenedAgain) {
  resume("zoom5", {}, {6, 4, 44});
  // The window is left open after these two lines, so that the drop lands inside it; closing it
  // takes a separate tap on the close button.
  play("press inv/6\nrelease level/closeBtn\n" + drop(44, "in2_mc"));
  EXPECT_EQ(field("i44_hit"), 0) << "the Feather before the Liquid snaps back";
  play(drop(4, "in2_mc"));
  // The Liquid's clip stops at kLiquidRest with input free again. That is the one frame on which
  // the Feather's drop rule accepts it.
  EXPECT_EQ(frameOf("in2_mc"), levels::Vgamecontainer14::kLiquidRest);
  EXPECT_FALSE(level->inputLocked());
  play("tap level/closeBtn\n" + window(6));
  EXPECT_EQ(frameOf("mcContent/mcContainer/i1"), 6) << "the CluePaper moved down to slot 1";
  play("press inv/6\nrelease level/closeBtn\n");
  // The resting frame has to survive closing and reopening; a window that started from its first
  // frame would refuse the Feather for good, the Liquid being spent.
  EXPECT_EQ(frameOf("in2_mc"), levels::Vgamecontainer14::kLiquidRest) << "opened again, it rests for the Feather";
  play(drop(44, "in2_mc"));
  EXPECT_EQ(field("i44_hit"), 1);
  EXPECT_EQ(frameOf("in2_mc"), gameMc.find("in2_mc").totalFrames());
  EXPECT_EQ(field("puzzlein2"), 0) << "not until the window is opened again";
  play("tap level/closeBtn\n" + window(6));
  EXPECT_EQ(field("puzzlein2"), 1);
}

// A drop inside an inner window compacts the inventory while the inspected
// item's slot is hidden: the close button shows that item's new slot.
TEST_F(Level14Saved, ClosingAWindowShowsTheInspectedItemInTheSlotItMovedTo) {
  struct Case {
    const char* what;
    std::vector<int> held;  // slot 1 first
    int inspected, used;
    std::string target;
  };
  // In each case the item to be used lies in a lower slot than the inspected one, so using it
  // shifts the inspected item down by one. With 9, 3, 10 held, using the Key moves the Book from
  // slot 3 to slot 2.
  const std::vector<Case> cases = {
      {"the Liquid below the CluePaper", {4, 6}, 6, 4, "in2_mc"},
      {"the Key below the Book", {9, 3, 10}, 10, 9, "in5_mc"},
      {"the Knife below the Pumpkin", {16, 43, 2}, 43, 16, "in12_mc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resume("main3", {}, c.held);
    const int before = slotOf(c.inspected);
    play("press inv/" + std::to_string(c.inspected) + "\nrelease level/closeBtn\n" + drop(c.used, c.target));
    EXPECT_FALSE(gameMc.find("mcContent/mcContainer/i" + std::to_string(before - 1)).visible())
        << "the inspected item moved down, still hidden";
    // lastobj names a slot and not an item, so it has to change with the move: for the Book, from
    // i3 to i2.
    EXPECT_EQ(level->lastobj, "i" + std::to_string(before - 1));
    play("tap level/closeBtn\n");
    if (c.inspected == 43) {
      EXPECT_EQ(slotOf(43), before - 1) << "the Pumpkin stays until its Clue is taken";
    }
    const int now = slotOf(c.inspected);
    ASSERT_EQ(now, before - 1);
    EXPECT_TRUE(gameMc.find("mcContent/mcContainer/i" + std::to_string(now)).visible());
    // The loop runs to the old item count and so takes in the slot that has just been emptied. For
    // 9, 3, 10, slots 1 and 2 must be visible and slot 3 must not.
    for (int k = 1; k <= static_cast<int>(c.held.size()); ++k)
      EXPECT_EQ(gameMc.find("mcContent/mcContainer/i" + std::to_string(k)).visible(), level->placed(k)) << k;
  }
}

TEST_F(Level14Saved, TheBoxAndThePumpkinGoOnceEmptied) {
  // With puzzlein3 at 1 the Box starts open, so the first tap can go straight to an item, without
  // the tap on the Box that a full playthrough makes first.
  resume("main4", {{"puzzlein3", 1}}, {7, 2});
  play(window(7, "tap level/in3_mc/obj41\n"));
  EXPECT_NE(slotOf(7), 0) << "the CluePaper is still in the Box";
  play(window(7, "tap level/in3_mc/obj42\n"));
  EXPECT_EQ(slotOf(7), 0);
  EXPECT_NE(slotOf(41), 0);
  EXPECT_NE(slotOf(42), 0);
  // Saved in the Pumpkin's window after its Clue was taken: resumed under it,
  // without the Pumpkin.
  resume("zoom16", {{"puzzle16", 1}, {"i16_hit", 1}, {"puzzle54", 1}}, {43, 17});
  // The used-item rule is applied on resuming too: the Pumpkin saved in slot 1 is dropped and the
  // Clue moves down from slot 2.
  EXPECT_EQ(slotOf(43), 0);
  EXPECT_EQ(slotOf(17), 1);
}

TEST_F(Level14Saved, PiecesWindowsCountOnlyWithEveryPiece) {
  struct Case {
    int item, window;
    std::map<std::string, std::int64_t> fields;
    const char* flag;
    bool set;
  };
  // A piece that comes out of a lock or a filled view needs its flag at 2, meaning taken; a
  // picked-up one needs 1. Each window is tried one piece short and then complete, and the flag is
  // read while the window is still open.
  const std::vector<Case> cases = {
      {1, 1, {{"puzzle2", 2}}, "puzzlein1", false},
      {1, 1, {{"puzzle2", 2}, {"puzzle3", 1}}, "puzzlein1", true},
      {24, 7, {{"puzzle26", 1}, {"puzzle27", 1}, {"puzzle28", 1}}, "puzzlein7", false},
      {24, 7, {{"puzzle26", 1}, {"puzzle27", 1}, {"puzzle28", 1}, {"puzzle29", 1}}, "puzzlein7", true},
      {12, 9, {{"puzzle12", 2}}, "puzzlein9", false},
      {12, 9, {{"puzzle12", 2}, {"puzzle41", 2}}, "puzzlein9", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag + std::string(c.set ? " set" : " not set"));
    resume("main1", c.fields, {c.item});
    play("press inv/" + std::to_string(c.item) + "\nrelease level/closeBtn\n");
    EXPECT_EQ(field(c.flag), c.set ? 1 : 0);
  }
}

// ---- The token slide

TEST_F(Level14Saved, TheTokenSlideTakesOneHundredAndFiveMovesAtLeast) {
  const auto moves = puzzles::TokenSlide::solve(levels::Vgamecontainer14::tokenTables());
  ASSERT_TRUE(moves);
  // The nodes form a single loop, so tokens cannot pass one another and all have to travel round
  // it. Going one way, tokens 1 to 7 move 7 nodes each and tokens 8 to 14 move 8, which makes 49 +
  // 56 = 105; going the other way the two distances change places and the sum is the same.
  EXPECT_EQ(moves->size(), 105u);
}

// The winning move's delayed steps outlive the window: left at once by its
// back button, the level stays on the scene and only the flag is set.
TEST_F(Level14Saved, AWinningTokenMoveCountsWhenTheWindowIsLeftDuringItsRest) {
  auto moves = puzzles::TokenSlide::solve(levels::Vgamecontainer14::tokenTables());
  ASSERT_TRUE(moves);
  // The winning move is held back from the solver's list and clicked through clickNow, so that the
  // test can act between its slide, its rest and the win test.
  const auto last = moves->back();
  moves->pop_back();
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left at once" : "stayed");
    resume("zoom21", {{"puzzle21", 1}});
    play("expect label level zoom61\n");
    for (auto [from, to] : *moves) play(slide(from, to));
    wait(150);  // the last move's rest
    clickNow("level/puzz61/i" + std::to_string(last.first));
    clickNow("level/puzz61/i" + std::to_string(last.second));
    // The slide and the settle: frames traded, input on, resting.
    for (int t = 0; t < 100 && level->inputLocked(); ++t) wait(10);
    ASSERT_FALSE(level->inputLocked());
    // The last token already shows in its place here, yet puzzle61 is still 0. Leaving at this
    // point falls between the finished picture and the win test.
    ASSERT_EQ(frameOf("puzz61/i7"), 7);
    EXPECT_EQ(field("puzzle61"), 0);
    if (leave) clickNow("level/downbtn");
    wait(150);
    EXPECT_EQ(field("puzzle61"), 1) << "the win test after the rest";
    wait(1000);
    // The jump back to zoom21 happens only for a player who stayed in the window. The path swap
    // differs: its win returns to its view from wherever the player is.
    EXPECT_EQ(gameMc.currentLabel(), leave ? "main3" : "zoom21");
    for (int t = 0; t < 300 && level->inputLocked(); ++t) wait(10);
    EXPECT_FALSE(level->inputLocked());
    EXPECT_EQ(gameMc.currentLabel(), leave ? "main3" : "zoom21");
    if (!leave) {
      EXPECT_EQ(field("puzzle51"), 1);
    }
  }
}

TEST_F(Level14Saved, TheTokenSlideWindowOnceSolvedShowsNoButtons) {
  resume("zoom61", {{"puzzle21", 1}, {"puzzle61", 1}});
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(shown(b)) << b;
  const int f14 = frameOf("puzz61/i14"), f15 = frameOf("puzz61/i15");
  // Both orders are tried, because on a live board one of them could be a legal move, whichever of
  // the two nodes is empty. The filter count then shows that no node was left glowing as picked.
  play(node(14) + node(15) + node(15) + node(14));
  EXPECT_EQ(frameOf("puzz61/i14"), f14) << "the board takes no clicks";
  EXPECT_EQ(frameOf("puzz61/i15"), f15);
  EXPECT_EQ(gameMc.find("puzz61/i14").filterCount(), 0u);
}

// ---- The path swap

TEST_F(Level14Saved, ThePathSwapTakesEighteenSwapsAtLeast) {
  EXPECT_EQ(puzzles::FreeSwap::fewest(levels::Vgamecontainer14::pathSwapTables()).size(), 18u);
}

TEST_F(Level14Saved, APairTravelsItsLinksTwoLegsThenTradesPictures) {
  resume("zoom62", {{"puzzle41", 1}, {"puzzle56", 1}});
  auto at = [&](const std::string& part) {
    platform::Part piece = gameMc.find("puzz62/" + part);
    return std::pair{piece.x(), piece.y()};
  };
  const auto home5 = at("a5"), home9 = at("a9");
  // Picking the pair in either order must send each piece along its own leg: a5 by d18 and a9 by
  // d4. The frames are read again in each round, since the round before has traded them.
  for (auto [first, second] : {std::pair{5, 9}, std::pair{9, 5}}) {
    SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
    const int f5 = frameOf("puzz62/a5"), f9 = frameOf("puzz62/a9");
    clickNow("level/puzz62/a" + std::to_string(first));
    clickNow("level/puzz62/a" + std::to_string(second));
    EXPECT_TRUE(level->inputLocked());
    wait(700);
    EXPECT_NEAR(at("a5").first, at("d18").first, 3.0);
    EXPECT_NEAR(at("a5").second, at("d18").second, 3.0);
    EXPECT_NEAR(at("a9").first, at("d4").first, 3.0);
    EXPECT_NEAR(at("a9").second, at("d4").second, 3.0);
    // Each leg lasts 700 ms. This wait ends at 1350 ms, inside the second leg, and the next at
    // 1450 ms, past the full 1400.
    wait(650);
    EXPECT_TRUE(level->inputLocked()) << "the second leg";
    wait(100);
    EXPECT_FALSE(level->inputLocked());
    // The pieces end where they started and only their frames are exchanged, so the links between
    // places hold for the whole game.
    EXPECT_EQ(at("a5"), home5);
    EXPECT_EQ(at("a9"), home9);
    EXPECT_EQ(frameOf("puzz62/a5"), f9);
    EXPECT_EQ(frameOf("puzz62/a9"), f5);
  }
  // On its way the second leg ends by the partner: a5 on d13, a9 on d3.
  clickNow("level/puzz62/a5");
  clickNow("level/puzz62/a9");
  // Ten milliseconds before the end, the pieces are at their last markers and not yet back home,
  // which lets the end of the second leg be measured.
  wait(1390);
  ASSERT_TRUE(level->inputLocked());
  EXPECT_NEAR(at("a5").first, at("d13").first, 3.0);
  EXPECT_NEAR(at("a9").first, at("d3").first, 3.0);
}

TEST_F(Level14Saved, APickedPieceAgainDoesNothingAndAnUnlinkedPairDropsAtOnce) {
  resume("zoom62", {{"puzzle41", 1}});
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(shown(b)) << b << " without zoom44";
  const puzzles::FreeSwap* game = level->pathSwap();
  ASSERT_TRUE(game);
  clickNow("level/puzz62/a1");
  clickNow("level/puzz62/a1");
  EXPECT_EQ(game->selected(), 1);
  EXPECT_FALSE(level->inputLocked());
  // Piece 1 is linked to 5 and 8 but not to 2. The refusal clears the pick and the glow without
  // locking input, and both frames keep their starting values, 9 and 8.
  clickNow("level/puzz62/a2");
  EXPECT_FALSE(level->inputLocked()) << "refused at once";
  EXPECT_EQ(game->selected(), 0);
  EXPECT_EQ(gameMc.find("puzz62/a1").filterCount() + gameMc.find("puzz62/a2").filterCount(), 0u);
  EXPECT_EQ(frameOf("puzz62/a1"), 9);
  EXPECT_EQ(frameOf("puzz62/a2"), 8);
  // A picked piece, picked again, then a linked one: the swap runs.
  clickNow("level/puzz62/a1");
  clickNow("level/puzz62/a1");
  clickNow("level/puzz62/a8");
  wait(1450);
  // Places 1 and 8 start with frames 9 and 2, so the completed swap leaves 2 and 9.
  EXPECT_EQ(frameOf("puzz62/a1"), 2);
  EXPECT_EQ(frameOf("puzz62/a8"), 9);
}

// The win returns to zoom41 500 ms later whatever shows then, by the base's
// safe jump: an inner window opened meanwhile is closed and its slot shown.
TEST_F(Level14Saved, ThePathSwapsWinReturnsToItsViewFromWhereverThePlayerWent) {
  const auto swaps = puzzles::FreeSwap::fewest(levels::Vgamecontainer14::pathSwapTables());
  ASSERT_EQ(swaps.size(), 18u);
  resume("zoom41", {{"puzzle41", 1}}, {12});
  play("expect label level zoom62\n");
  for (size_t i = 0; i + 1 < swaps.size(); ++i) play(piece(swaps[i].first) + piece(swaps[i].second) + "wait 1400\n");
  clickNow("level/puzz62/a" + std::to_string(swaps.back().first));
  clickNow("level/puzz62/a" + std::to_string(swaps.back().second));
  // The last pair travels for 1400 ms, so about 100 ms have passed since the win. The return is
  // still pending, which leaves time to walk away first.
  wait(1500);
  EXPECT_EQ(field("puzzle62"), 1);
  ASSERT_FALSE(level->inputLocked());
  // The won pieces lose their click, not their hand cursor.
  for (int k = 1; k <= 9; ++k) {
    const platform::Part a = gameMc.find("puzz62/a" + std::to_string(k));
    EXPECT_TRUE(a.raw()->buttonMode) << k;
    EXPECT_FALSE(a.raw()->listeners.any(platform::EventType::Click)) << k;
  }
  // Away to the scene and into the Clue Piece's window before the return.
  clickNow("level/downbtn");
  platform::Part slot = gameMc.find("mcContent/mcContainer/i1");
  // The pointer is posted by hand, one frame step for each event, so that opening the window uses
  // up little of the time before the return.
  p.display().post(platform::Stage::PointerKind::Down, slot.centreOnStage());
  p.frames().step();
  p.display().post(platform::Stage::PointerKind::Up, slot.centreOnStage());
  p.frames().step();
  ASSERT_EQ(gameMc.currentLabel(), "iner9");
  EXPECT_FALSE(slot.visible());
  wait(600);
  EXPECT_EQ(gameMc.currentLabel(), "zoom41");
  EXPECT_TRUE(gameMc.find("mcContent/mcContainer/i1").visible()) << "the inspected slot shown again";
  wait(500);
  EXPECT_EQ(field("puzzle52"), 1);
}

TEST_F(Level14Saved, ZoomFortyOneFilledGoesBackToThePathSwapButItsSceneCopyNever) {
  resume("main1", {{"puzzle41", 1}});
  EXPECT_EQ(gameMc.currentLabel(), "main1");
  // The scene's copy of the clip shows the filled frame without starting the jump to the path
  // swap; entering the view itself does start it, and again on a second entry.
  EXPECT_EQ(frameOf("zm41_mc"), 3);
  play(zoom(41) + "expect label level zoom62\n" + back + "expect label level main1\n" + zoom(41) +
       "expect label level zoom62\n");
}

// ---- The level end

TEST_F(Level14Saved, TheLastLockEndsTheLevelASecondAfterItsClipAndAgainOnAResume) {
  resume("zoom42", {{"puzzlein9", 1}}, {12, 40, 5});
  play(turnDials("zm42_mc", {7, 2, 5}));
  clickNow("level/lock1");
  // The lock's items vanish when its clip ends, so an empty slot for item 12 marks the start of
  // the last second. Item 5 is not used by the lock and moves down to slot 1.
  for (int t = 0; t < 300 && slotOf(12); ++t) wait(10);
  EXPECT_EQ(slotOf(12), 0);
  EXPECT_EQ(slotOf(40), 0);
  EXPECT_EQ(slotOf(5), 1);
  EXPECT_NE(gameMc.currentLabel(), "cong");
  wait(1000);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  // A save made after the lock opened but before the congratulation screen must not strand the
  // player, so resuming in the view runs the same ending again.
  resume("zoom42", {{"puzzle42", 1}, {"puzzlein9", 1}});
  wait(1000);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
}

}  // namespace
