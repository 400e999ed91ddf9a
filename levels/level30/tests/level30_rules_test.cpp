// Level 30's rules from saved states: the press of zoom view 2, the
// sequences' pressed times, the windows that rest on frame 5, the used-item
// rule, the scenes' hiding, both boards' wins and resets, and the level end.
#include "levels/level30/tests/level30_fixture.h"

namespace {

using namespace level30_test;
using puzzles::ArrowMove;

// The arrow move's steps by play up to its last token press; the last
// arrow is handed back.
std::pair<std::string, int> allButTheLastArrow() {
  // The solver gives no value when it finds no solution; the empty script and arrow 0 handed back
  // then stand for that case.
  auto steps = ArrowMove::solve(V30::arrowTables());
  std::string s;
  if (!steps) return {s, 0};
  // Each step is two taps, the token's cell and then the arrow, because an arrow acts on the
  // selected cell.
  for (const puzzles::ArrowStep& st : *steps)
    s += "tap level/puzz62/n" + std::to_string(st.cell) + "\ntap level/puzz62/s" + std::to_string(st.arrow) + "\n";
  // The last arrow tap is also the script's last line, so cutting from there to the end leaves the
  // final token selected and the board one tap short of its win. This needs a solution of at least
  // one step.
  s.erase(s.rfind("tap level/puzz62/s"));
  return {s, steps->back().arrow};
}

TEST_F(Level30, TheArrowMovesWinReturnsToItsViewOnceAfter400MsWhateverShowsOrAtOnceOnASkip) {
  enum class Then { Stay, Leave, Skip };
  struct Case {
    const char* what;
    Then then;
  } cases[] = {{"the window kept", Then::Stay}, {"the window left for its scene", Then::Leave},
               {"a skip while the return waits", Then::Skip}};
  for (const Case& c : cases) {
    resume("zoom62", {{"puzzle36", 1}});
    const auto [steps, last] = allButTheLastArrow();
    play(steps);
    EXPECT_EQ(field("puzzle62"), 0) << c.what;
    // Tapped without the script's waiting, so the 400 ms before the return are still to run when
    // the checks below read the label.
    tapNow("puzz62/s" + std::to_string(last));
    EXPECT_EQ(field("puzzle62"), 1) << c.what << ": solved at the winning step";
    EXPECT_EQ(label(), "zoom62") << c.what;
    if (c.then == Then::Stay) {
      // The two waits straddle kArrowWinMs: at 330 ms the window must still show, at 330 + 120 =
      // 450 ms the return must have come.
      wait(330);
      EXPECT_EQ(label(), "zoom62") << c.what;
      wait(120);
    } else if (c.then == Then::Leave) {
      // Leaving doesn't cancel this board's return: main1 shows at first, yet after 450 ms the
      // label must be zoom35. The token slide behaves the other way.
      tapNow("downbtn");
      EXPECT_EQ(label(), "main1") << c.what;
      wait(450);
    } else {
      tapNow("skip_btn");
      EXPECT_EQ(label(), "zoom35") << c.what << ": the skip goes at once";
      untilInputOn();
      tapNow("downbtn");
      // Longer than the 400 ms the win had set, so a return still pending would pull the player
      // from main1 back to zoom35 and fail the next check.
      wait(450);
      EXPECT_EQ(label(), "main1") << c.what << ": the return the win had pending is dropped";
      // This case ends on main1, so the checks on zoom35 below don't apply to it.
      continue;
    }
    EXPECT_EQ(label(), "zoom35") << c.what;
    wait(500);
    EXPECT_EQ(field("puzzle45"), 1) << c.what;
    EXPECT_TRUE(shown("zm35_mc/obj36")) << c.what;
  }
}

TEST_F(Level30, AResetOfTheArrowMoveDropsTheSelectionSoArrowsDoNothingUntilATokenIsPressed) {
  resume("zoom62", {{"puzzle36", 1}});
  play("tap level/puzz62/n4\n");
  // A selected token is recognised by its filter; the count falls to 0 when the selection is
  // dropped and moves along with the token.
  EXPECT_GT(gameMc.find("puzz62/n4").filterCount(), 0u);
  play("tap level/reset_btn\ntap level/puzz62/s2\n");
  EXPECT_EQ(frameOf("puzz62/n4"), 3) << "cell 4's token stays: no cell is selected after the reset";
  EXPECT_EQ(frameOf("puzz62/n5"), 5);
  EXPECT_EQ(gameMc.find("puzz62/n4").filterCount(), 0u);
  // The same arrow now carries the token from cell 4 to cell 5, which shows that the lost
  // selection, not a blocked link, made the earlier tap do nothing.
  play("tap level/puzz62/n4\ntap level/puzz62/s2\n");
  EXPECT_EQ(frameOf("puzz62/n5"), 3);
  EXPECT_EQ(gameMc.find("puzz62/n5").filterCount(), 1u);
}

TEST(Level30Boards, TheArrowMoveTakesTwentyEightStepsHoweverCell19sOneWayLinkIsTaken) {
  // In the stored table cell 19 leads to 16 but 16 has no link back (0). One copy adds the way
  // back, the other removes the link altogether; all three must solve in 28 steps.
  puzzles::ArrowMoveTables stored = V30::arrowTables(), twoWay = stored, without = stored;
  twoWay.next[16][1] = 19;
  without.next[19][0] = 0;
  for (const auto* t : {&stored, &twoWay, &without}) {
    auto steps = ArrowMove::solve(*t);
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->size(), 28u);
  }
  EXPECT_EQ(stored.next[19][0], 16) << "the board keeps its one-way link";
  EXPECT_EQ(stored.next[16][1], 0);
}

TEST_F(Level30, TheTokenSlidesWinReturnsAfter500MsOnlyWhileItsWindowShows) {
  for (bool leave : {false, true}) {
    resume("zoom61", {{"puzzle23", 1}});
    // The last move's second tap handled at once, so that the win's wait
    // is still to come.
    play(tokensByPlay(tokenMoves().size() - 1) + "tap level/puzz61/i" + std::to_string(tokenMoves().back().first) +
         "\n");
    tapNow("puzz61/i" + std::to_string(tokenMoves().back().second));
    // The flag is set some time after the tap, and the 500 ms count from the win, so the test
    // waits for the flag before it leaves or measures.
    waitUntil([this] { return field("puzzle61") == 1; });
    EXPECT_EQ(label(), "zoom61");
    if (leave) tapNow("downbtn");
    wait(600);
    // 600 ms is past kTokenWinMs. With the window left, the label must stay on main3, as this
    // return is dropped when its window no longer shows.
    EXPECT_EQ(label(), leave ? "main3" : "zoom23") << (leave ? "left" : "kept");
  }
}

TEST_F(Level30, ThePressOfZoomView2SetsItsFlagWithNoLockAndNoSound) {
  resume("main1");
  play(zoom(2));
  markSounds();
  tapNow("zm2_mc/hit");
  EXPECT_EQ(field("puzzle41"), 1);
  // Read straight after the tap, before any time passes, so even a brief lock would be seen.
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(playedSince("slide"), 0);
  auto band = [&] { return gameMc.find("screenTitle").text(); };
  EXPECT_EQ(band(), "Tap it to open it") << "while the brick comes out";
  play("wait 500\n");
  EXPECT_EQ(band(), "It is open") << "out, the band no longer asks for the tap";
  play(back + scene(2) + zoom(3));
  EXPECT_TRUE(shown("hint_btn")) << "the lock's hint shows once the press is made";
  // With the flag already saved, the view's handler goes straight to the clip's last frame and
  // sets the band there, with no press.
  resume("zoom2", {{"puzzle41", 1}});
  EXPECT_EQ(band(), "It is open") << "seen again";
}

TEST_F(Level30, EachSequenceButtonShowsPressedForItsViewsOwnTime) {
  struct Case {
    int view;
    const char* gate;
    std::int64_t ms;
  } cases[] = {{10, "puzzle49", 100}, {20, "puzzle52", 200}, {31, "puzzle54", 300}};
  for (const Case& c : cases) {
    resume("zoom" + std::to_string(c.view), {{c.gate, 1}});
    const std::string q = "zm" + std::to_string(c.view) + "_mc/q1";
    tapNow(q);
    EXPECT_EQ(frameOf(q), 2) << c.view;
    // Checks fall 60 ms before and 40 ms after the release: for the 100 ms button at 40 and 140
    // ms, for the 300 ms one at 240 and 340 ms.
    wait(c.ms - 60);
    EXPECT_EQ(frameOf(q), 2) << c.view;
    wait(100);
    EXPECT_EQ(frameOf(q), 1) << c.view;
  }
}

TEST_F(Level30, TheScrollsAndTheLightersWindowsRestStoppedOnFrame5OnceOpen) {
  resume("main2", {{"puzzle56", 1}}, {33});
  play("press inv/33\nrelease level/closeBtn\n");
  EXPECT_EQ(label(), "iner8");
  EXPECT_EQ(frameOf("in8_mc"), V30::kOpenRest);
  // Time enough for a clip that was still playing to move off frame 5.
  wait(500);
  EXPECT_EQ(frameOf("in8_mc"), V30::kOpenRest) << "stopped there, not run on";

  // The Fire Stick before the Lighter is open goes back to its slot.
  resume("main3", {}, {23, 24});
  play("press inv/23\nrelease level/closeBtn\n" + drop(24, "in9_mc"));
  EXPECT_EQ(field("i24_hit"), 0);
  EXPECT_EQ(inventory(), (std::vector<int>{23, 24}));

  resume("main3", {{"puzzle55", 1}}, {23, 24});
  play("press inv/23\nrelease level/closeBtn\n");
  EXPECT_EQ(frameOf("in9_mc"), V30::kOpenRest);
  wait(500);
  EXPECT_EQ(frameOf("in9_mc"), V30::kOpenRest);
  play(drop(24, "in9_mc"));
  untilInputOn();
  EXPECT_EQ(field("i24_hit"), 1);
  // The accepted drop plays the clip on from its resting frame to its last one, where obj37 can be
  // taken.
  EXPECT_EQ(frameOf("in9_mc"), gameMc.find("in9_mc").totalFrames());
  play("tap level/in9_mc/obj37\n");
  EXPECT_EQ(field("puzzle37"), 1);
  play("tap level/closeBtn\n");
  EXPECT_EQ(label(), "main3");
  // Item 24 was spent by the drop; item 23 goes as the window closes, since puzzle37 is set by
  // then.
  EXPECT_EQ(inventory(), (std::vector<int>{37})) << "the Lighter goes with the FireStick taken";
}

TEST_F(Level30, TheUsedItemRuleTakesEachClueItemOnceItsPuzzleIsDone) {
  resume("main1",
         {{"puzzle4", 1}, {"puzzle9", 2}, {"puzzle10", 1}, {"puzzle14", 1}, {"puzzle21", 1}, {"puzzle27", 2},
          {"puzzle29", 1}, {"puzzle34", 1}, {"puzzle17", 1}, {"puzzle37", 1}},
         {3, 8, 9, 13, 19, 26, 28, 33, 16, 23, 24});
  // Nothing has been tapped yet, so the rule has run at the start of play. Item 24 stays because
  // none of these flags spends it.
  EXPECT_EQ(inventory(), (std::vector<int>{24}));
}

// The back button leaves the inventory as it is: a clue spent meanwhile
// goes only with the next closed window, after two arrow sounds.
// The Fire Stick held before the Lighter: using it moves the Lighter's
// hidden slot one place up, and closing the window shows it there.
TEST_F(Level30, TheLightersHiddenSlotMovesUpWithTheFireStickUsedAndShowsThereOnClosing) {
  resume("main3", {{"puzzle55", 1}}, {24, 23});
  play("press inv/23\nrelease level/closeBtn\n");
  // Slots count from 1, so item 23, held second, has slot 2, hidden while its window is open.
  EXPECT_FALSE(level->slot(2).visible());
  play(drop(24, "in9_mc"));
  untilInputOn();
  EXPECT_EQ(field("i24_hit"), 1);
  EXPECT_EQ(inventory(), (std::vector<int>{23}));
  EXPECT_FALSE(level->slot(1).visible()) << "still hidden while its window shows";
  play("tap level/closeBtn\n");
  EXPECT_EQ(label(), "main3");
  EXPECT_TRUE(level->slot(1).visible());
  EXPECT_FALSE(level->slot(2).visible());
  EXPECT_EQ(inventory(), (std::vector<int>{23}));
}

TEST_F(Level30, TheBackButtonKeepsTheInventoryAndAClosedWindowRunsTheUsedItemRule) {
  // puzzle4 is set after the resume on purpose: saved with it, item 3 would be taken at the start
  // of play and the back button would have nothing to keep.
  resume("zoom12", {}, {3, 23});
  set("puzzle4", 1);
  play(back);
  EXPECT_EQ(label(), "main4");
  EXPECT_EQ(inventory(), (std::vector<int>{3, 23}));
  markSounds();
  // Item 23's window is opened and closed merely to run the rule, which takes item 3, the clue
  // puzzle4 has made useless.
  play("press inv/23\nrelease level/closeBtn\ntap level/closeBtn\n");
  EXPECT_EQ(playedSince("arrowsnd"), 2);
  EXPECT_EQ(inventory(), (std::vector<int>{23}));
  EXPECT_EQ(label(), "main4");
}

TEST_F(Level30, ScenesHideAHotspotOnlyOnceEverythingBehindItIsDone) {
  // Each row gives the saved fields, the scene, the hotspots that must be hidden and those that
  // must still show. Zoom18 has a row on either side of its condition: puzzle17 at 2 alone keeps
  // it, puzzle18 at 1 as well hides it.
  expectScenesHide({
      {"zoom2's press made", {{"puzzle41", 1}}, 1, {}, {"zoom2"}},
      {"zoom3's lock open", {{"puzzle2", 1}}, 1, {"zoom2"}, {}},
      {"zoom18 with its Knob only", {{"puzzle17", 2}}, 1, {}, {"zoom18"}},
      {"zoom18 with both items", {{"puzzle17", 2}, {"puzzle18", 1}}, 1, {"zoom18"}, {}},
      {"zoom26 lit", {{"i37_hit", 1}}, 4, {}, {"zoom26", "zoom36"}},
      {"zoom27's lock open", {{"puzzle25", 1}}, 4, {"zoom26"}, {"zoom36"}},
      {"everything on main3", {{"puzzle22", 1}, {"puzzle14", 2}, {"puzzle8", 1}, {"puzzle23", 2}, {"puzzle21", 2},
                               {"puzzle20", 1}, {"puzzle24", 1}, {"puzzle4", 2}, {"puzzle9", 2}}, 3,
       {"zoom21", "zoom15", "zoom9", "zoom23", "zoom20", "zoom24", "obj24", "zoom5", "zoom10"}, {"zoom25"}},
  });
}

TEST_F(Level30, ShowingTheLastRoomAfterTheKeyIsUsedEndsTheLevel) {
  resume("main4", {{"i36_hit", 1}});
  // No tap is made: showing main4 with i36_hit set is enough. The end comes after kEndDelayMs, so
  // the label has to be waited for.
  waitUntil([this] { return label() == "cong"; });
  EXPECT_EQ(label(), "cong");
  expectEndedOnceAndCleared();
}

}  // namespace
