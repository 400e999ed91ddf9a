// Level 22's rules from saved states: what scenes hide, locks and sequences
// with their gates, the joint clue, the windows and the used items, the token
// ring's selection across a turn and its win, the wheel's win, the level end
// that runs once, and a press let go away from the art.
#include "levels/level22/tests/level22_fixture.h"

#include <algorithm>

namespace {

using namespace level22_test;

class Level22Saved : public Level22 {
 protected:
  // Returns what each cell of the token ring shows, as the frame of its clip. Index 0 is a filler,
  // so f[11] is cell i11 and the cell numbers can be used as they stand.
  std::vector<int> board61() {
    std::vector<int> f{0};
    for (int n = 1; n <= 12; ++n) f.push_back(frameOf("puzz61/i" + std::to_string(n)));
    return f;
  }
};

// ---- Scenes

TEST_F(Level22Saved, ANewGameShowsEveryHotspotAndPicture) {
  startNewGame();
  // Each row is a scene, the zoom hotspots on it and the pictures lying there. Together the four
  // rows name each view from 1 to 37 exactly once, so a hotspot moved to another scene has to move
  // here too.
  expectScenesShow({{1, {1, 3, 11, 12, 15, 22, 26, 34, 36}, {3, 15}},
                    {2, {6, 13, 14, 16, 23, 24, 32}, {6}},
                    {3, {4, 7, 8, 18, 19, 20, 25, 28, 29, 33, 35}, {34}},
                    {4, {2, 5, 9, 10, 17, 21, 27, 30, 31, 37}, {9}}});
}

TEST_F(Level22Saved, HotspotsGoOnceTheirLastItemIsTakenOrTheirClueIsSpent) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, std::int64_t>> fields;
    int scene;
    std::vector<const char*> hidden, shown;
  };
  // A view's own field counts stages: 1 is solved, 2 is its first item taken, and a second item
  // has a field of its own. So puzzle12 at 2 still leaves item 40's field, puzzle39, to be set
  // before zoom12 may go. A clue's hotspot goes earlier, at stage 1 of the lock that needs it:
  // puzzle2 at 1 already hides zoom1.
  const std::vector<Case> cases = {
      {"zoom12 solved, one of its two items taken", {{"puzzle12", 2}}, 1, {"zoom11"}, {"zoom12"}},
      {"zoom12 emptied", {{"puzzle12", 2}, {"puzzle39", 1}}, 1, {"zoom11", "zoom12"}, {}},
      {"zoom2's lock on main4 spends zoom1's clue", {{"puzzle2", 1}}, 1, {"zoom1"}, {}},
      {"zoom22 filled and its game unsolved", {{"puzzle22", 1}}, 1, {}, {"zoom22"}},
      {"a picture goes with its hotspot", {{"puzzle3", 1}, {"puzzle15", 1}}, 1, {"obj3", "zoom3", "obj15", "zoom15"},
       {}},
      {"zoom19's clue spent by zoom20's lock", {{"puzzle20", 1}}, 3, {"zoom19"}, {"zoom20"}},
      {"zoom35's piece taken", {{"puzzle35", 1}}, 3, {"zoom35", "obj34"}, {}},
      {"zoom37 is never hidden", {{"puzzle37", 0}, {"puzzle32", 1}}, 4, {"zoom31"}, {"zoom37"}},
      {"zoom16 with its Puzzle Piece left", {{"puzzle16", 2}}, 2, {}, {"zoom16"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resumeWith(c.fields, "main" + std::to_string(c.scene));
    // An empty list checks nothing, so a case may look at one side only. The part's name is
    // streamed because the trace tells only which case failed.
    for (const char* h : c.hidden) EXPECT_FALSE(shown(h)) << h;
    for (const char* s : c.shown) EXPECT_TRUE(shown(s)) << s;
  }
}

TEST_F(Level22Saved, TheFilledPuzzleViewOnItsSceneWaitsOnFrameThreeAndStays) {
  // Both views are filled but neither board is won. In the zoom views this state leads on to
  // zoom61 and zoom62; the copies on main1 must not take the player there, so the label is read
  // again after the clips have had 300 ms to play.
  resume("main1", {{"puzzle22", 1}, {"puzzle36", 1}});
  wait(300);
  EXPECT_EQ(gameMc.currentLabel(), "main1");
  EXPECT_EQ(frameOf("zm22_mc"), 3);
  EXPECT_EQ(frameOf("zm36_mc"), 3);
}

// ---- Locks, sequences and their gates

TEST_F(Level22Saved, LocksOpenOnlyWithTheirAnswerAndTheirClue) {
  struct Case {
    int view;
    std::vector<int> answer;
    const char* clue;
  };
  // The answers are the ones the fixture's road through the level dials. View 20 is left out
  // because its gate is made of two clues; it has the next test to itself.
  const std::vector<Case> cases = {{2, {4, 3, 2, 5}, "puzzle1"},    {8, {3, 1, 2, 4}, "puzzlein3"},
                                   {27, {2, 4, 6, 8}, "puzzlein8"}, {30, {2, 3, 4, 1}, "puzzlein9"},
                                   {34, {1, 2, 1, 2, 1, 4, 3, 4, 3}, "puzzle33"}};
  for (const Case& c : cases) expectLockNeedsClueAndAnswer(c.view, c.answer, c.clue);
}

TEST_F(Level22Saved, TheJointClueOfZoomTwentyNeedsTheTappedWindowAndZoomNineteen) {
  // One half of the clue at a time, each with the right answer dialled: puzzle63, the joint flag,
  // must stay 0 and the lock must not move.
  for (auto [window, seen] : {std::pair{1, 0}, std::pair{0, 1}}) {
    resume("zoom20", {{"puzzlein6", window}, {"puzzle19", seen}});
    play(openLock(20, {2, 5, 3, 4}));
    EXPECT_EQ(field("puzzle63"), 0);
    EXPECT_EQ(field("puzzle20"), 0);
  }
  // With both halves on file the joint flag forms during this very entry. Item 19 is held so that
  // its going can be seen once the lock is open.
  resume("zoom20", {{"puzzlein6", 1}, {"puzzle19", 1}}, {19});
  EXPECT_FALSE(shown("hint_btn")) << "the hint waits for the entry after the clue formed";
  EXPECT_EQ(field("puzzle63"), 1);
  play(openLock(20, {2, 5, 3, 4}) + take(20, 20));
  // 2 and not 1, since the lock's opening makes it 1 and taking item 20 raises it to the second
  // stage.
  EXPECT_EQ(field("puzzle20"), 2);
  EXPECT_EQ(inventory(), (std::vector<int>{20})) << "the Clue spent";
}

TEST_F(Level22Saved, AWrongPressRestartsTheSequenceAndCountsForNothing) {
  struct Case {
    const char* what;
    int view;
    std::vector<int> presses;
    bool solved;
  };
  // The second case tells a full restart from one that counts the wrong press as a new first step.
  // Its eighth press is 1 where 2 is due; were that 1 kept, the seven that follow, 2 1 1 2 1 2 2,
  // would complete the order and solve the view. The third case presses all eight again after the
  // same mistake and does solve it.
  const std::vector<Case> cases = {
      {"zoom5 as it should be", 5, {1, 2, 1, 1, 2, 1, 2, 2}, true},
      {"zoom5 with its last press wrong, then 1 as if it began again", 5, {1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2},
       false},
      {"zoom5 after a wrong last press, the whole order again", 5, {1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 2},
       true},
      {"zoom25 with a 4 at its second step", 25, {1, 4, 3, 2, 4, 3, 2}, false},
      {"zoom25 as it should be", 25, {1, 2, 3, 2, 4, 3, 2}, true},
      {"zoom32's twelve presses", 32, {1, 2, 3, 6, 9, 12, 11, 10, 7, 4, 5, 8}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The gates of all three views are set in each case, so an unsolved result can come only from
    // the presses.
    resume("zoom" + std::to_string(c.view), {{"puzzlein2", 1}, {"puzzlein7", 1}, {"puzzle31", 1}});
    play(pressAll(c.view, c.presses));
    EXPECT_EQ(field("puzzle" + std::to_string(c.view)), c.solved ? 1 : 0);
  }
  resume("zoom5");
  play(pressAll(5, {1, 2, 1, 1, 2, 1, 2, 2}));
  EXPECT_EQ(field("puzzle5"), 0) << "silent before the Clue's window was tapped open";
}

// ---- Inner windows and used items

TEST_F(Level22Saved, UsedItemsGoAtTheStartOfPlayAndTheOthersMoveUp) {
  struct Case {
    const char* what;
    std::map<std::string, std::int64_t> fields;
    std::vector<int> held, left;
  };
  // For the Box, stage 1 is open and stage 2 is its Clue taken, and only stage 2 removes item 4.
  // The fourth case lacks item 3, so a rule that names two items has to cope with one of them
  // being absent.
  const std::vector<Case> cases = {
      {"the Box emptied", {{"puzzlein1", 2}}, {2, 4, 5}, {2, 5}},
      {"the Box open, its Clue still in it", {{"puzzlein1", 1}}, {2, 4, 5}, {2, 4, 5}},
      {"the Hammer made: Head and Handle gone", {{"puzzlein10", 1}}, {1, 3, 6}, {6}},
      {"the Hammer made, the Handle no longer held", {{"puzzlein10", 1}}, {1, 6}, {6}},
      {"the Rugby Ball's Clue out", {{"puzzlein11", 1}}, {15, 13}, {13}},
      {"no rule", {}, {1, 3, 4, 15}, {1, 3, 4, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resume("main1", c.fields, c.held);
    EXPECT_EQ(inventory(), c.left);
  }
}

TEST_F(Level22Saved, ThePaperPiecesCountOnlyWhenBothAreTaken) {
  // The two pieces count from different stages: puzzle12 needs 2, as 1 means solved with the piece
  // still lying there, while puzzle10 needs only 1. Both items are held in all three cases, so it
  // is the fields that decide and not the inventory.
  for (auto [eleven, ten] : {std::pair{2, 0}, std::pair{1, 1}, std::pair{2, 1}}) {
    SCOPED_TRACE("puzzle12 " + std::to_string(eleven) + ", puzzle10 " + std::to_string(ten));
    resume("main2", {{"puzzle12", eleven}, {"puzzle10", ten}}, {10, 11});
    // Letting the held item go over closeBtn opens its window.
    play("press inv/10\nrelease level/closeBtn\n");
    EXPECT_EQ(gameMc.currentLabel(), "iner4");
    EXPECT_EQ(shown("in4_mc/i1"), eleven >= 2);
    EXPECT_EQ(shown("in4_mc/i2"), ten >= 1);
    EXPECT_EQ(field("puzzlein4"), eleven >= 2 && ten >= 1 ? 1 : 0);
  }
}

TEST_F(Level22Saved, OnlyTheHandleMakesTheHammerAndTheHeadGoesOnClosing) {
  resume("zoom2", {{"puzzle2", 2}}, {1, 6, 3});
  play("press inv/1\nrelease level/closeBtn\n" + drop(6, "in10_mc"));
  EXPECT_EQ(field("i6_hit"), 0) << "the Skull is no handle";
  play(drop(3, "in10_mc") + "tap level/in10_mc/obj38\n");
  EXPECT_EQ(field("puzzlein10"), 1);
  play("tap level/closeBtn\n");
  EXPECT_EQ(gameMc.currentLabel(), "zoom2");
  // Items 1 and 3 are both used up, and the new item 38 stands after the Skull, which moves up to
  // the first place.
  EXPECT_EQ(inventory(), (std::vector<int>{6, 38}));
}

// ---- The token ring

// Point settled: a selection stays on its cell across a turn and moves what
// the cell holds then; a move trades what the two cells show, so no token is
// copied or lost.
TEST_F(Level22Saved, ASelectionKeptAcrossATurnMovesWhatTurnedIntoItsCell) {
  resume("zoom61", {{"puzzle22", 1}});
  std::vector<int> start = board61();
  // Cell 1 is dealt showing 10, as the playthrough checks. A selection that held on to its token
  // would carry that 10 into cell 11; one that holds on to its cell carries the 1 the turn brought
  // in.
  play("tap level/puzz61/i1\n" + turns(61, {1}) + "tap level/puzz61/i11\n");
  std::vector<int> f = board61();
  EXPECT_EQ(f[11], 1) << "token 1 turned into cell 1 and moved on into the pocket";
  EXPECT_EQ(f[1], 11);
  // Sorting loses the positions, so it has to follow the two cell checks. The filler 0 is in both
  // lists and cancels out.
  std::sort(f.begin(), f.end());
  std::sort(start.begin(), start.end());
  EXPECT_EQ(f, start);
}

// The selected token and its target glow white outside, blurred 12 both ways.
TEST_F(Level22Saved, TheTokenRingsSelectionGlowsTwelveByTwelve) {
  resume("zoom61", {{"puzzle22", 1}});
  // The order matters: the first click selects cell 1, which makes the second click, on cell 11,
  // the target of a move.
  for (const char* cell : {"puzz61/i1", "puzz61/i11"}) {
    SCOPED_TRACE(cell);
    platform::Part c = gameMc.find(cell);
    platform::Stage::dispatch(c, platform::EventType::Click, c.centreOnStage());
    // Has to be an ASSERT, because the next line reads the first filter.
    ASSERT_EQ(c.filterCount(), 1u);
    const auto& g = c.raw()->filters[0];
    EXPECT_EQ(g.blurX, 12);
    EXPECT_EQ(g.blurY, 12);
    EXPECT_FALSE(g.inner);
    EXPECT_EQ(g.color, 0xFFFFFFu);
  }
}

TEST_F(Level22Saved, TheTokenRingsWinReturnsHalfASecondLaterOnlyWhileItsWindowShows) {
  for (bool stay : {true, false}) {
    SCOPED_TRACE(stay ? "stays" : "leaves");
    resume("zoom61", {{"puzzle22", 1}});
    play(tokensByPlay());
    if (!stay) tapNow("downbtn");
    // Longer than kWinDelayMs, 500, so the return has either happened or been dropped. A player
    // who has gone to main1 must not be pulled back to zoom22.
    wait(600);
    EXPECT_EQ(field("puzzle61"), 1);
    EXPECT_EQ(gameMc.currentLabel(), stay ? "zoom22" : "main1");
  }
  resume("zoom61", {{"puzzle22", 1}, {"puzzle61", 1}});
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(shown(b)) << b;
}

// The win is on file the moment it is made: a level left inside the half
// second before the return keeps it.
TEST_F(Level22Saved, TheTokenRingsWinIsKeptWhenTheLevelIsLeftBeforeTheReturn) {
  resume("zoom61", {{"puzzle22", 1}});
  auto steps = puzzles::TokenRing::solve(levels::Vgamecontainer22::tokenRingTables());
  ASSERT_TRUE(steps && !steps->empty());
  // The winning step is held back and made by hand below, so that the test can stop between the
  // win and the return.
  const puzzles::TokenRingStep last = steps->back();
  steps->pop_back();
  std::string script;
  for (const auto& step : *steps) script += tokenStep(step);
  play(script);
  ASSERT_EQ(field("puzzle61"), 0);
  if (last.kind == puzzles::TokenRingStep::Kind::Turn) {
    tapNow("puzz61/n" + std::to_string(last.from));
  } else {
    tapNow("puzz61/i" + std::to_string(last.from));
    tapNow("puzz61/i" + std::to_string(last.to));
  }
  // Stops as soon as the win is on file; a fixed wait could run past the half second and find
  // zoom22 already showing.
  waitUntil([&] { return field("puzzle61") == 1; });
  EXPECT_EQ(gameMc.currentLabel(), "zoom61") << "the return is still due";
  leave();
  auto file = saveFile();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->at("puzzle61"), platform::Value(std::int64_t{1}));
}

TEST_F(Level22Saved, TheWheelsWinGoesBackToZoomThirtySixAtOnce) {
  resume("zoom62", {{"puzzle36", 1}});
  play(wheelByPlay());
  EXPECT_EQ(field("puzzle62"), 1);
  EXPECT_EQ(gameMc.currentLabel(), "zoom36");
  // The view plays on with input on.
  wait(1000);
  play(take(36, 35) + take(36, 36));
  // Set by the view playing on after the win, not by the two takes: the fixture expects it before
  // either item is taken.
  EXPECT_EQ(field("puzzle52"), 1);
  EXPECT_EQ(inventory(), (std::vector<int>{35, 36}));
}

// ---- The level end

// Point settled: the end runs whenever zm37_mc reaches its last frame with
// the Symbols placed, in the view or on main4; the level completes once.
TEST_F(Level22Saved, TheLevelEndCompletesOnceFromTheViewAndFromItsSceneCopy) {
  struct Case {
    const char* what;
    const char* label;
    std::int64_t placed;
  };
  for (const Case& c : {Case{"both Symbols placed in zoom37", "zoom37", 0}, Case{"resumed in zoom37", "zoom37", 1},
                        Case{"resumed on main4", "main4", 1}}) {
    SCOPED_TRACE(c.what);
    // The host outlives the cases, so the count starts from zero for each one.
    host.completions = 0;
    resume(c.label, {{"puzzle37", c.placed}, {"i35_hit", c.placed}, {"i36_hit", c.placed}}, {35, 36});
    if (!c.placed) {
      play(drop(35, "zm37_mc"));
      dropNow(36, "zm37_mc");
      platform::Part clip = gameMc.find("zm37_mc");
      // Steps about one frame at a time, 41 ms, up to the clip's last frame, where the end's 1000
      // ms begin. The limit of 100 steps keeps a clip that never gets there from hanging the test.
      for (int i = 0; i < 100 && clip.currentFrame() < clip.totalFrames(); ++i) wait(1000 / 24);
      wait(900);
      EXPECT_NE(gameMc.currentLabel(), "cong");
      tapNow("downbtn");
      EXPECT_EQ(gameMc.currentLabel(), "zoom37") << "touches are ignored while the end waits";
      // 900 and 200 make 1100 ms, just past the 1000 that viewClipDone passes to levelEnd.
      wait(200);
    }
    EXPECT_EQ(gameMc.currentLabel(), "cong");
    // Time for a second completion to show itself before the count is checked.
    wait(3000);
    expectEndedOnceAndCleared();
  }
}

// Point settled (in the base, for every level): a press on a slot ends with
// the pointer's release wherever it is let go, also away from the art.
TEST_F(Level22Saved, AReleaseAwayFromTheArtEndsThePress) {
  resume("zoom10", {}, {9});
  play("press inv/9\n");
  ASSERT_TRUE(level->clicked);
  // A point off the stage, where no part can receive the release.
  p.display().pointerUp({-500, -500});
  wait(50);
  EXPECT_FALSE(level->clicked);
  EXPECT_EQ(level->slot(1).x(), level->posXarray[1]) << "the slot back home";
  // The same item can be picked up and used afterwards, so the abandoned press left nothing behind
  // that blocks the next one.
  play(drop(9, "zm10_mc") + fieldIs("i9_hit", 1));
}

}  // namespace
