// Level 19's rules beyond the base's forms: the locks and presses held back
// by their clues, the decoy buttons, the Clue's window that waits for the
// Nest, the pieces window, the two Boxes of the used-item rule, the scenes'
// hidden hotspots, the door's level end, the linked dials and the
// silhouettes, with the release that ends a drag wherever it lands and the
// one return of the silhouettes' win whatever shows and whatever the skip
// does.
#include "levels/level19/tests/level19_fixture.h"

namespace {

using namespace level19_test;

// ---- Locks and presses

TEST_F(Level19, ALockOpensOnlyOnceItsClueHasBeenFound) {
  // Each case dials the same right answer twice, first with the clue fields missing and then with
  // them set, so only the clue can account for the flag going from 0 to 1.
  struct Case {
    int view;
    std::vector<int> answer;
    Fields without, with;  // the clue missing, then found
    const char* flag;
  };
  const std::vector<Case> cases = {
      {2, {4, 8, 3, 6, 2}, {}, {{"puzzlein8", 1}}, "puzzle2"},
      {37, {6, 8, 7, 3, 10}, {}, {{"puzzlein6", 1}}, "puzzle37"},
      // The Nest alone makes no joint clue; with zoom view 18 seen it does.
      {19, {2, 4, 5, 3, 6}, {{"i13_hit", 1}}, {{"i13_hit", 1}, {"puzzle18", 1}}, "puzzle19"},
  };
  startNewGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string label = "zoom" + std::to_string(c.view);
    resumeWith(c.without, label);
    play(openLock(c.view, c.answer));
    EXPECT_EQ(field(c.flag), 0);
    // The view is entered anew for the second half, so the flag has to come from an answer dialled
    // with the clue present and not from the refused one.
    resumeWith(c.with, label);
    play(openLock(c.view, c.answer));
    EXPECT_EQ(field(c.flag), 1);
  }
}

// The joint flag puzzle39 is already 1 on the first entry with both of its fields set, yet the
// hint button is still hidden then. Going back to the scene and in again is what shows it, so the
// test needs two entries.
TEST_F(Level19, TheJointClueShowsItsHintFromTheNextEntryOn) {
  startNewGame();
  resumeWith({{"i13_hit", 1}, {"puzzle18", 1}}, "zoom19");
  EXPECT_EQ(field("puzzle39"), 1);
  EXPECT_FALSE(gameMc.find("hint_btn").visible());
  play(back + zoom(19));
  EXPECT_TRUE(gameMc.find("hint_btn").visible());
}

// A wrong press puts loadMc1 back on frame 1 and is not itself counted. Zoom view 11 wants ten
// presses of button 1 before button 2, so the eleventh press of 1 is wrong; although 1 is also the
// right first press, the frame afterwards is 1 and not 2. With 1, 2, 1 the last press does begin a
// new try and gives frame 2.
TEST_F(Level19, APressOutsideTheOrderStartsTheTryAgain) {
  struct Case {
    const char* what;
    int view;
    Fields clues;
    std::vector<int> presses;
    // The frame is not the number of right presses plus one in each view: one counted press gives
    // frame 2 in zoom view 11, while three give frame 6 in zoom view 24.
    int progress;  // loadMc1's frame after them
  };
  const std::vector<Case> cases = {
      {"a decoy just before the last press", 42, {{"puzzlein7", 1}}, {3, 7, 1, 8, 2}, 1},
      {"each decoy at the start", 42, {{"puzzlein7", 1}}, {2, 5, 6}, 1},
      {"the eleventh press of button 1", 11, {{"puzzle10", 1}, {"puzzlein2", 1}}, std::vector<int>(11, 1), 1},
      {"the wrong press does not count as a first one", 11, {{"puzzle10", 1}, {"puzzlein2", 1}},
       {1, 2, 1}, 2},
      {"zoom view 11 with one clue of two takes no press", 11, {{"puzzle10", 1}}, {1, 1}, 1},
      {"the right presses count", 24, {{"puzzlein11", 1}}, {6, 3, 1}, 6},
  };
  startNewGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resumeWith(c.clues, "zoom" + std::to_string(c.view));
    play(pressAll(c.view, c.presses));
    EXPECT_EQ(gameMc.find("loadMc1").currentFrame(), c.progress);
  }
  // A failed try must not block the view. The first five presses end on the decoy 2 where 4 was
  // due, and the next five, made in the same visit, are the full right order and solve it.
  resumeWith({{"puzzlein7", 1}}, "zoom42");
  play(pressAll(42, {3, 7, 1, 8, 2, 3, 7, 1, 8, 4}) + "wait 300\n");
  EXPECT_EQ(field("puzzle42"), 1);
}

// ---- Inner windows

TEST_F(Level19, TheNestGoesIntoTheCluesWindowOnlyOnceItIsOpen) {
  // The window's clip has to stand on kNestFrame before the Nest is accepted. The first drop comes
  // before the tap that brings it there, so the hit field stays 0 and the Nest stays in the
  // inventory; the same drop after the tap sets both flags and uses the Nest up, while the Clue
  // stays held.
  startNewGame();
  resumeWith({}, "main1", {14, 13});
  play(window(14, drop(13, "in3_mc")));
  EXPECT_EQ(field("i13_hit"), 0);
  EXPECT_EQ(inventory(), (std::vector<int>{14, 13}));
  play(window(14, "tap level/in3_mc\nexpect frame level/in3_mc " +
                      std::to_string(levels::Vgamecontainer19::kNestFrame) + "\n" + drop(13, "in3_mc")));
  EXPECT_EQ(field("puzzlein3"), 1);
  EXPECT_EQ(field("i13_hit"), 1);
  EXPECT_EQ(inventory(), (std::vector<int>{14}));
  // Entered again: on to the last frame, input on.
  play("press inv/14\nrelease level/closeBtn\n");
  // With the Nest in, there is nothing left for the window to wait for, so a new entry must not
  // stop on the Nest's frame or leave input locked.
  platform::Part clip = gameMc.find("in3_mc");
  EXPECT_EQ(clip.currentFrame(), clip.totalFrames());
  EXPECT_FALSE(level->inputLocked());
}

TEST_F(Level19, ThePiecesWindowSetsItsFlagOnlyWithBothPieces) {
  struct Case {
    const char* what;
    Fields fields;
    bool first, second, flag;
  };
  const std::vector<Case> cases = {
      {"only the paper of zoom view 29", {{"puzzle47", 1}}, true, false, false},
      {"only the paper of zoom view 32", {{"puzzle32", 2}}, false, true, false},
      {"both", {{"puzzle47", 1}, {"puzzle32", 2}}, true, true, true},
  };
  startNewGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resumeWith(c.fields, "main1", {23, 26});
    // Items 23 and 26 open the same window, iner5. The case with only the second paper goes in
    // through item 26 and the others through item 23, so both ways in are covered.
    play(c.second && !c.first ? "press inv/26\nrelease level/closeBtn\n" : "press inv/23\nrelease level/closeBtn\n");
    EXPECT_EQ(gameMc.currentLabel(), "iner5");
    EXPECT_EQ(gameMc.find("in5_mc/i1").visible(), c.first);
    EXPECT_EQ(gameMc.find("in5_mc/i2").visible(), c.second);
    // Opening the window with one piece shows that piece but must leave puzzlein5 at 0, since the
    // flag stands for having seen the two together.
    EXPECT_EQ(field("puzzlein5"), c.flag ? 1 : 0);
  }
}

TEST_F(Level19, EachBoxLeavesOnceWhatItHeldIsOut) {
  // Both Boxes are handed over in the save, and the list held is what the used-item rule leaves of
  // them on the continue. Item 4 goes at puzzlein1 1, but item 20 only at puzzlein4 2, because at
  // 1 its Eye is still inside.
  struct Case {
    const char* what;
    Fields fields;
    std::vector<int> held;  // after the continue
  };
  const std::vector<Case> cases = {
      {"the Key used, the Puzzle Piece still inside", {{"i5_hit", 1}}, {4, 20}},
      {"the Puzzle Piece out", {{"i5_hit", 1}, {"puzzlein1", 1}}, {20}},
      {"the second Box open, its Eye inside", {{"puzzlein4", 1}}, {4, 20}},
      {"both emptied", {{"puzzlein1", 1}, {"puzzlein4", 2}}, {}},
  };
  startNewGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resumeWith(c.fields, "main1", {4, 20});
    EXPECT_EQ(inventory(), c.held);
    // Applied again by the back button, it changes nothing.
    play(zoom(2) + back);
    EXPECT_EQ(inventory(), c.held);
  }
}

// ---- Scenes

TEST_F(Level19, ScenesHideWhatIsDone) {
  startNewGame();
  // Each row gives a scene, the zoom views with a hotspot there and the items lying in it.
  // Together the rows name each of the 45 zoom views once, so a view moved to another scene has to
  // move here too.
  expectScenesShow({{1, {2, 4, 5, 7, 16, 18, 22, 32, 35, 39}, {13}},
                    {2, {1, 6, 8, 10, 17, 20, 24, 27, 28, 30, 38}, {1, 14, 16, 32, 24}},
                    {3, {9, 11, 14, 15, 19, 23, 25, 26, 29, 31, 37, 43}, {7, 41, 25}},
                    {4, {3, 12, 13, 21, 33, 34, 36, 40, 41, 42, 44, 45}, {9, 10, 17, 30, 35, 38}}});
  // Each row gives the fields, the scene, what must be hidden and what must still show. A view
  // holding two things keeps its hotspot until both are out: puzzle2 at 2 alone leaves zoom2
  // showing, and puzzle46 as well hides it.
  expectScenesHide({
      {"the Brush taken, the Puzzle Piece not", {{"puzzle2", 2}}, 1, {}, {"zoom2"}},
      {"both of zoom view 2 taken", {{"puzzle2", 2}, {"puzzle46", 1}}, 1, {"zoom2"}, {}},
      {"the sequence of zoom view 4 solved", {{"puzzle4", 1}}, 4, {"zoom3"}, {}},
      {"the Symbol of zoom view 29 taken, the paper not", {{"puzzle29", 2}}, 3, {}, {"zoom29"}},
      {"the paper of zoom view 34 taken, the Symbol not", {{"puzzle34", 1}, {"puzzle48", 1}}, 4, {"zoom33"},
       {"zoom34"}},
      {"the Nest taken", {{"puzzle16", 1}}, 1, {"obj13", "zoom16"}, {}},
  });
}

// Scene 3 holds the hotspot of zoom view 15 and scene 2 that of zoom view 38. With both slot fills
// already done, merely showing these scenes must not start a board; the waits give a wrongly
// started one time to change the label.
TEST_F(Level19, TheDialsAndTheSilhouettesNeverOpenFromAScene) {
  startNewGame();
  resumeWith({{"puzzle15", 1}, {"puzzle38", 1}}, "main3");
  play("wait 500\nexpect label level main3\n" + scene(2) + "wait 500\nexpect label level main2\n");
}

// ---- The door

TEST_F(Level19, TheDoorTakesTheEyesInAnyOrderAndEndsTheLevelOnce) {
  startNewGame();
  // Eyes 38 and 39 are already in and 37 is missing, so i1 is hidden while i2 and i3 show. The
  // last drop is therefore the first slot's, which proves the order free.
  resumeWith({{"i38_hit", 1}, {"i39_hit", 1}}, "zoom45", {37});
  EXPECT_FALSE(gameMc.find("zm45_mc/i1").visible());
  EXPECT_TRUE(gameMc.find("zm45_mc/i2").visible());
  EXPECT_TRUE(gameMc.find("zm45_mc/i3").visible());
  // Refused on the scene's copy of the door.
  play(back + drop(37, "zm45_mc"));
  EXPECT_EQ(field("i37_hit"), 0);
  play(zoom(45) + drop(37, "zm45_mc") + "wait 1000\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

TEST_F(Level19, ADoorSavedOpenEndsTheLevelOnTheContinue) {
  startNewGame();
  // A save can fall between the last Eye and the level's end. No Eye is then left to drop, so
  // entering the view with the door open must itself lead to the end, or the player would be
  // stuck.
  resumeWith({{"i37_hit", 1}, {"i38_hit", 1}, {"i39_hit", 1}, {"puzzle45", 1}}, "zoom45");
  play("wait 1000\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

// ---- The linked dials

class Level19Dials : public Level19 {
 protected:
  // The resume names zoom15, but with the four items in place the view moves on by itself to
  // zoom61. The fatal assertion keeps the test bodies from running on the wrong screen.
  void SetUp() override {
    startNewGame();
    resumeWith({{"puzzle15", 1}, {"i3_hit", 1}, {"i6_hit", 1}, {"i11_hit", 1}, {"i40_hit", 1}}, "zoom15");
    ASSERT_EQ(gameMc.currentLabel(), "zoom61");
  }
  std::vector<int> frames() {
    std::vector<int> f;
    for (int d = 1; d <= 5; ++d) f.push_back(level->dials().frame(d));
    return f;
  }
  // Solved by play, the last press at once, the return still pending.
  void solveToWin() {
    // From 4, 2, 1, 3, 2 these eight presses and the one below bring all five dials to frame 1.
    // Dial 2 is not pressed although it starts on 2: the links turn it. A change to the links or
    // the start needs a new list here.
    play("tap level/puzz61/n1 x2\ntap level/puzz61/n4 x3\ntap level/puzz61/n5 x3\n");
    tapNow("puzz61/n5");
    ASSERT_EQ(field("puzzle61"), 1);
    ASSERT_EQ(gameMc.currentLabel(), "zoom61");
  }
};

TEST_F(Level19Dials, EveryEntryStartsFromTheSameUnsolvedDials) {
  const std::vector<int> start{4, 2, 1, 3, 2};
  EXPECT_EQ(frames(), start);
  EXPECT_EQ(field("puzzle61"), 0);
  // One press is made before leaving so that the dials differ from the deal; otherwise a board
  // that kept its old state would pass as well. The press before the reset serves the same end.
  play("tap level/puzz61/n3\n" + back + zoom(15) + "expect label level zoom61\n");
  EXPECT_EQ(frames(), start);
  play("tap level/puzz61/n2\ntap level/reset_btn\n");
  EXPECT_EQ(frames(), start);
}

TEST_F(Level19Dials, TheWinReturnsToTheViewWhichThenOffersItsSymbol) {
  solveToWin();
  tapNow("puzz61/n1");  // dead after the win
  EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1, 1, 1}));
  // The lower bound catches a return that skips the delay, and the upper one allows 100 ms beyond
  // it, so the move must come between 300 and 400 ms after the last press.
  const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "zoom15"; });
  EXPECT_GE(took, levels::Vgamecontainer19::kDialsWinDelayMs);
  EXPECT_LT(took, levels::Vgamecontainer19::kDialsWinDelayMs + 100);
  untilInputOn();
  EXPECT_EQ(field("puzzle51"), 1);
  play(take(15, 34) + "expect field puzzle15 2\n");
}

TEST_F(Level19Dials, AResetInTheWinsDelayArmsTheDialsAgainAndTheReturnStillComes) {
  solveToWin();
  tapNow("reset_btn");
  EXPECT_EQ(frames(), (std::vector<int>{4, 2, 1, 3, 2}));
  EXPECT_TRUE(level->dials().live());
  // The reset deals the dials again but neither cancels the return already under way nor takes
  // back the win, so puzzle61 is still 1 afterwards.
  waitUntil([&] { return gameMc.currentLabel() == "zoom15"; });
  EXPECT_EQ(field("puzzle61"), 1);
}

TEST_F(Level19Dials, ASkipReturnsAtOnceWithInputOffUntilTheViewHasPlayed) {
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom15");
  EXPECT_EQ(field("puzzle61"), 1);
  // The skip changes the label without the win's delay, but the view's clip still has to play.
  // Input stays locked until then, and puzzle51 is checked only after it.
  EXPECT_TRUE(level->inputLocked());
  untilInputOn();
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(field("puzzle51"), 1);
}

// ---- The silhouettes

const Fields kAtSilhouettes = {{"puzzle38", 1}, {"i21_hit", 1}, {"i28_hit", 1}, {"i29_hit", 1}, {"i31_hit", 1}};

class Level19Silhouettes : public Level19 {
 protected:
  void SetUp() override {
    startNewGame();
    // Two inspect items held, for a window opened in the win's delay.
    resumeWith(kAtSilhouettes, "zoom62", {30, 35});
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  }
  platform::Part piece(int k) { return gameMc.find("puzz62/i" + std::to_string(k)); }
  std::pair<double, double> place(int k) { return {piece(k).x(), piece(k).y()}; }
  platform::Part outline(int k) { return gameMc.find("puzz62/h" + std::to_string(k)); }
  // Piece k pressed at its centre, the pointer let go at a stage point.
  void dragTo(int k, platform::Point at) {
    // The press takes hold of the piece at its centre, so the stage point given is where that
    // centre ends up. The move comes before the release so that the piece is already there when it
    // is judged.
    pressNow("level/puzz62/i" + std::to_string(k));
    p.display().pointerMove(at);
    p.display().pointerUp(at);
  }
  // All but the last by play, the last at once: the return still pending.
  void solveToWin() {
    play(silhouettesByPlay({1, 2, 3, 4, 5, 6, 7, 8}));
    // The ninth piece is dragged directly and not through a script, so that the 100 ms delay has
    // not run out when the tests act within it.
    dragTo(9, outline(9).centreOnStage());
    ASSERT_EQ(field("puzzle62"), 1);
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  }
};

TEST_F(Level19Silhouettes, OnlyItsOwnOutlineTakesAPiece) {
  struct Case {
    const char* what;
    int piece;
    // The point is a function because it must be read when its case runs: pieces and outlines are
    // looked up on the board as the earlier cases left it.
    std::function<platform::Point()> at;
    bool placed;
  };
  const std::vector<Case> cases = {
      {"its own outline", 1, [this] { return outline(1).centreOnStage(); }, true},
      {"a corner over its outline's corner", 2,
       [this] {
         // The piece hangs by its centre, so this point leaves only a 4 by 4 corner of the two
         // bounds overlapping. With an outline starting at x 100 and a piece 40 wide, the pointer
         // is at 84 and the piece spans 64 to 104.
         const platform::Rect h = outline(2).bounds(), i = piece(2).bounds();
         return platform::Point{h.x - i.width / 2 + 4, h.y - i.height / 2 + 4};
       },
       true},
      {"squarely on another's outline", 3, [this] { return outline(4).centreOnStage(); }, false},
      {"on the board away from any outline", 5, [this] { return piece(6).centreOnStage(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto home = place(c.piece);
    dragTo(c.piece, c.at());
    EXPECT_EQ(level->silhouettes().placed(c.piece), c.placed);
    EXPECT_EQ(piece(c.piece).visible(), !c.placed);
    // An outline is faint at 0.1 until its piece is placed and then turns solid, standing in for
    // the piece, which is hidden.
    EXPECT_DOUBLE_EQ(outline(c.piece).alpha(), c.placed ? 1 : 0.1);
    if (!c.placed) {
      // A refused piece must be back exactly where it lay, not where it was dropped.
      EXPECT_EQ(place(c.piece), home);
    }
  }
}

TEST_F(Level19Silhouettes, AReleaseAnywhereEndsTheDrag) {
  struct Case {
    const char* what;
    std::function<platform::Point()> at;
  };
  const std::vector<Case> cases = {
      {"over the back button", [this] { return gameMc.find("downbtn").centreOnStage(); }},
      {"off the stage", [] { return platform::Point{-50, -50}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto home = place(1);
    pressNow("level/puzz62/i1");
    ASSERT_EQ(level->silhouettes().held(), 1);
    const platform::Point to = c.at();
    p.display().pointerMove(to);
    p.display().pointerUp(to);
    wait(50);
    // held() gives the number of the piece being dragged, and 0 when there is none. A release off
    // the board must clear it too, or the piece would go on following the pointer.
    EXPECT_EQ(level->silhouettes().held(), 0);
    EXPECT_EQ(place(1), home);
    // The pointer moved on no longer carries it.
    p.display().pointerMove(outline(1).centreOnStage());
    EXPECT_EQ(place(1), home);
  }
}

TEST_F(Level19Silhouettes, AResetPutsEveryPieceHomeAndTheOutlinesFaint) {
  // The places are noted before the first drag, with piece 1 at index 0, which is why the check
  // below reads home[k - 1].
  std::vector<std::pair<double, double>> home;
  for (int k = 1; k <= 9; ++k) home.push_back(place(k));
  play(silhouettesByPlay({1, 2, 3}) + "tap level/reset_btn\n");
  for (int k = 1; k <= 9; ++k) {
    EXPECT_TRUE(piece(k).visible()) << k;
    EXPECT_EQ(place(k), home[k - 1]) << k;
    EXPECT_DOUBLE_EQ(outline(k).alpha(), 0.1) << k;
  }
  // Placing a piece once more shows that the reset leaves a board that can still be played, not
  // merely one that looks right.
  play(silhouettesByPlay({1}));
  EXPECT_TRUE(level->silhouettes().placed(1));
}

TEST_F(Level19Silhouettes, TheWinReturnsAHundredMillisecondsLaterWhateverShows) {
  struct Case {
    const char* what;
    std::function<void()> meanwhile;
    const char* shows;  // before the return
  };
  const std::vector<Case> cases = {
      {"the window's back button", [this] { tapNow("downbtn"); }, "main2"},
      // An inner window opened in the delay, its item still pressed: the
      // return closes it safely.
      {"an inner window", [this] { pressNow("inv/30"); }, "iner6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a win of its own, so the board is entered anew with the slots filled and the
    // two inspect items held.
    resumeWith(kAtSilhouettes, "zoom62", {30, 35});
    solveToWin();
    c.meanwhile();
    ASSERT_EQ(gameMc.currentLabel(), c.shows);
    const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "zoom38"; });
    EXPECT_LT(took, levels::Vgamecontainer19::kSilhouetteWinDelayMs + 100);
    // In the second case the item is pressed and never released, so the return itself has to clear
    // the pressed state and bring back the inventory and the bar; otherwise the player would
    // arrive in zoom38 without them.
    EXPECT_FALSE(level->clicked);
    for (int item : inventory()) EXPECT_TRUE(runner.resolve("inv/" + std::to_string(item)).visible()) << item;
    for (const char* n : {"mcNewGameInfotxt", "mcNewGameInfo", "bar"})
      EXPECT_TRUE(level->mcGamePlayUI.find(n).visible()) << n;
    EXPECT_EQ(field("puzzle52"), 1);
  }
}

TEST_F(Level19Silhouettes, ASkipInTheWinsDelayMovesOnlyOnce) {
  solveToWin();
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom38");
  // Left at once: the dropped return does not bring the player back.
  untilInputOn();
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main2");
  // This is well past the 100 ms delay, so a return still pending after the skip would have pulled
  // the player from main2 to zoom38 by now.
  wait(300);
  EXPECT_EQ(gameMc.currentLabel(), "main2");
}

}  // namespace
