// Level 15's rules from saved states: what each scene, view, window and ring
// board shows, and what a tap, press or drop there does.
#include "levels/level15/tests/level15_fixture.h"

namespace {

using namespace level15_test;

// Tests that start from a saved game.
class Level15Saved : public Level15 {};

// Starts a new game and checks that each scene shows its full list of hotspots and lying objects,
// then that each scene copy of a view clip stands on frame 1. The object numbers are items, not
// views: scene 2 lists 8 and 40, which are picked up in views 7 and 33. The later tests start from
// saved flags instead, and compare what they find with this untouched state.
TEST_F(Level15, ANewGameShowsEveryHotspotAndPictureWithCopiesOnFrameOne) {
  startNewGame();
  expectScenesShow({{1, {1, 3, 6, 8, 10, 13, 14, 27, 29, 40, 41}, {1}},
                    {2, {5, 7, 9, 11, 12, 16, 17, 18, 24, 33, 36}, {8, 40}},
                    {3, {2, 15, 19, 20, 21, 22, 23, 28, 34}, {2, 31, 41}},
                    {4, {4, 25, 26, 30, 31, 32, 35, 37, 38, 39}, {35, 39, 42}}});
  const auto d = levels::Vgamecontainer15::tables();
  for (int n = 1; n <= 4; ++n) {
    play(scene(n));
    for (int v : d.sceneCopies.at(n)) EXPECT_EQ(gameMc.find("zm" + std::to_string(v) + "_mc").currentFrame(), 1) << v;
  }
}

// One row: progress, the scene shown, what it hides and what it keeps.
struct HideCase {
  // Printed with a failure, so that the row can be told from the others.
  const char* name;
  // The only progress in the save; flags not listed count as 0.
  Fields fields;
  int scene;
  // Clip names on the scene, either hotspots such as "zoom8" or lying objects such as "obj8".
  std::vector<const char*> hidden, shown;
};

// Checks that a hide rule needs all its flags and that each must reach at least its value. With
// puzzle39 at 2, zoom38 is hidden too, though its rule asks only for 1. With puzzle14 at 1 and
// puzzle45 at 1, zoom14 stays, because puzzle14 must reach 2. One flag can also act on two scenes:
// puzzle9 at 1 hides zoom8 in scene 1, and at 2 it hides zoom9 in scene 2.
TEST_F(Level15Saved, ScenesHideWhatIsDone) {
  const std::vector<HideCase> cases = {
      {"the Nest placed keeps zoom 8", {{"i8_hit", 1}}, 1, {}, {"zoom8"}},
      {"zoom 9's sequence solved hides zoom 8", {{"i8_hit", 1}, {"puzzle9", 1}}, 1, {"zoom8"}, {}},
      {"zoom 39's lock open hides the clue view, not the lock", {{"puzzle39", 1}, {"puzzle38", 1}}, 4, {"zoom38"},
       {"zoom39"}},
      {"the Key taken", {{"puzzle39", 2}}, 4, {"zoom38", "zoom39"}, {}},
      {"game 62 solved hides its clue view", {{"puzzle62", 1}}, 1, {"zoom41"}, {"zoom29"}},
      {"one of zoom 3's two pick-ups", {{"puzzle3", 2}}, 1, {}, {"zoom3"}},
      {"both of zoom 3's", {{"puzzle3", 2}, {"puzzle41", 1}}, 1, {"zoom3"}, {}},
      {"zoom 14's second only", {{"puzzle14", 1}, {"puzzle45", 1}}, 1, {}, {"zoom14"}},
      {"both of zoom 29's", {{"puzzle29", 2}, {"puzzle49", 1}, {"puzzle62", 1}, {"puzzle48", 1}}, 1, {"zoom29"}, {}},
      {"zoom 11's Key left", {{"puzzle11", 2}}, 2, {}, {"zoom11"}},
      {"zoom 16's both", {{"puzzle16", 2}, {"puzzle46", 1}}, 2, {"zoom16"}, {}},
      {"zoom 15's Skull left", {{"puzzle15", 2}, {"puzzle61", 1}, {"puzzle43", 1}}, 3, {}, {"zoom15"}},
      {"zoom 19's both", {{"puzzle19", 2}, {"puzzle47", 1}}, 3, {"zoom19"}, {}},
      {"an object goes with its hotspot", {{"puzzle7", 1}, {"puzzle33", 1}}, 2, {"obj8", "zoom7", "obj40", "zoom33"},
       {"zoom5", "zoom36"}},
      {"scene 3's objects", {{"puzzle2", 1}, {"puzzle28", 1}, {"puzzle34", 1}}, 3,
       {"obj2", "zoom2", "obj31", "zoom28", "obj41", "zoom34"}, {"zoom21"}},
      {"scene 4's objects", {{"puzzle31", 1}, {"puzzle32", 1}, {"puzzle35", 1}}, 4,
       {"obj35", "zoom31", "obj39", "zoom32", "obj42", "zoom35"}, {"zoom30"}},
      {"taps done once their item is taken", {{"puzzle4", 2}, {"puzzle25", 1}}, 4, {"zoom4"}, {"zoom25"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row resumes from its own save, so nothing carries over from the row before.
    resumeWith(c.fields, ("main" + std::to_string(c.scene)).c_str());
    for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
    for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
  }
}

// Each clip armed on a scene acts with its own values, whichever was armed
// last; a step on a part the scene lacks (the check button) is passed over.
TEST_F(Level15, ScenesArmEachCopyWithItsOwnValues) {
  startNewGame();
  // main4 arms the taps of zm4_mc, zm25_mc and zm26_mc, in that order.
  play(scene(4) + "tap level/zm4_mc\nexpect field puzzle4 1\nexpect field puzzle26 0\nexpect field puzzle25 0\n");
  // The tapped copy has played to its end while zm26_mc, armed last, still stands on frame 1. A
  // handler sharing the last armed values would have moved the wrong clip or flag.
  EXPECT_EQ(gameMc.find("zm4_mc").currentFrame(), gameMc.find("zm4_mc").totalFrames());
  EXPECT_EQ(gameMc.find("zm26_mc").currentFrame(), 1);
  play("tap level/zm4_mc/obj5\nexpect field puzzle4 2\nexpect visible inv/5\nexpect field puzzle29 0\n"
       "tap level/zm25_mc\nexpect field puzzle25 1\nexpect field puzzle26 0\n");
  // main1 arms the locks of zm3_mc, then zm14_mc: the right dials on the
  // copy of zm3_mc open nothing without a check button on the scene.
  set("puzzlein1", 1);
  set("puzzlein2", 1);
  play(scene(1) + "expect field puzzle53 1\n");
  // A dial starts at 1 and each click adds one, so the clicks are the answer less one: 4, 5, 3, 1,
  // 2, 6 needs 3, 4, 2, 0, 1, 5. Dial 4 is left out because it is already right.
  for (auto [dial, clicks] : {std::pair{1, 3}, std::pair{2, 4}, std::pair{3, 2}, std::pair{5, 1}, std::pair{6, 5}})
    play("tap level/zm3_mc/q" + std::to_string(dial) + " x" + std::to_string(clicks) + "\n");
  // Dial 2 on frame 5 proves that the clicks arrived, so the two flags at 0 mean that the lock did
  // not open, not that the dials were dead.
  play("expect frame level/zm3_mc/q2 5\nexpect field puzzle3 0\nexpect field puzzle14 0\n");
  // The view arms its own lock again, and opens with its own answer.
  play(zoom(3) + openLock(3, {4, 5, 3, 1, 2, 6}) + "expect field puzzle3 1\nexpect field puzzle14 0\n" + take(3, 4) +
       "expect field puzzle41 1\nexpect field puzzle45 0\nexpect visible inv/4\n");
}

// Both locks are saved as open with nothing taken, so their copies in main1 stand on the last
// frame with the items inside. Each pick-up must raise its own flag and leave the other alone,
// although both copies are armed on the same scene.
TEST_F(Level15Saved, PickUpsOnSceneCopiesGiveTheirOwnItems) {
  resumeWith({{"puzzle3", 1}, {"puzzle14", 1}}, "main1");
  EXPECT_EQ(gameMc.find("zm3_mc").currentFrame(), gameMc.find("zm3_mc").totalFrames());
  play("tap level/zm3_mc/obj4\nexpect field puzzle41 1\nexpect field puzzle45 0\nexpect visible inv/4\n"
       "tap level/zm14_mc/obj43\nexpect field puzzle45 1\nexpect field puzzle41 1\nexpect visible inv/43\n");
  // The list is compared in order, so items are expected to stand in the order they were taken.
  EXPECT_EQ(inventory(), (std::vector<int>{4, 43}));
}

TEST_F(Level15Saved, JointCluesFormOnTheirScenes) {
  struct Case {
    Fields fields;
    int scene;
    const char* flag;
    // 1 when both halves are in the save, 0 when one is absent.
    std::int64_t expected;
  };
  const Case cases[] = {
      {{{"puzzlein1", 1}, {"puzzlein2", 1}}, 1, "puzzle53", 1},
      {{{"puzzlein1", 1}}, 1, "puzzle53", 0},
      {{{"puzzle38", 1}, {"puzzle52", 1}}, 4, "puzzle54", 1},
      {{{"puzzle52", 1}}, 4, "puzzle54", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    // Resumes in a neighbouring scene, so that the scene under test is entered by walking there.
    resumeWith(c.fields, c.scene == 1 ? "main2" : "main3");
    play(scene(c.scene) + "expect field " + c.flag + " " + std::to_string(c.expected) + "\n");
  }
}

TEST_F(Level15Saved, ZoomThreesHintShowsFromTheEntryAfterItsClue) {
  // View 13 lies in scene 1, so stepping back from it enters main1 with both halves of the clue
  // already saved.
  resumeWith({{"puzzlein1", 1}, {"puzzlein2", 1}}, "zoom13");
  play(back + "expect label level main1\n");
  set("puzzle53", 0);  // as though main1 had not shown its copy
  // Entering the view forms puzzle53 by itself, but the hint button follows the flag as it was on
  // arrival and stays hidden this once. The lock accepts its answer all the same. The second save
  // has the flag from the start, and there the button shows.
  play(zoom(3) + "expect hidden level/hint_btn\nexpect field puzzle53 1\n" + openLock(3, {4, 5, 3, 1, 2, 6}) +
       "expect field puzzle3 1\n");
  resumeWith({{"puzzle53", 1}}, "main1");
  play(zoom(3) + "expect visible level/hint_btn\n");
}

TEST_F(Level15Saved, LocksNeedTheirPrerequisites) {
  // Three of the four Symbols: their window sets nothing, the lock stays shut.
  resumeWith({{"puzzle32", 1}, {"puzzle33", 1}, {"puzzle34", 1}}, "main2", {39, 40, 41});
  // Window 11 goes by the pick-up flags, and with puzzle35 still at 0 it leaves puzzle51 unset.
  // The right dials then open nothing and the hint button stays hidden.
  play(window(39) + "expect field puzzle51 0\n" + zoom(36) + "expect hidden level/hint_btn\n" +
       openLock(36, {5, 9, 1, 3}) + "expect field puzzle36 0\nexpect frame level/lock1 1\n" + back);
  set("puzzle35", 1);
  // Any of the four Symbols opens the same window, so item 40 does as well as 39. With the fourth
  // flag set, the window raises puzzle51, and the same dials now open the lock.
  play(window(40) + "expect field puzzle51 1\n" + zoom(36) + "expect visible level/hint_btn\n" +
       openLock(36, {5, 9, 1, 3}) + "expect field puzzle36 1\n");
  EXPECT_TRUE(inventory().empty()) << "the four Symbols are used up";
  // Zoom 39 before zoom 38: the right dials do nothing.
  resumeWith({{"puzzle52", 1}}, "main4");
  // The save holds only the window's half of the clue. Visiting view 38 gives the other half, and
  // puzzle54 is set by the time play is back in main4, so the second try with the same dials
  // succeeds.
  play(zoom(39) + openLock(39, {1, 1, 5}) + "expect field puzzle39 0\n" + back + zoom(38) + back +
       "expect field puzzle54 1\n" + zoom(39) + openLock(39, {1, 1, 5}) + "expect field puzzle39 1\n");
}

struct SequenceCase {
  const char* name;
  int view;
  // Flags saved beforehand, which meet the sequence's prerequisite; empty means that the buttons
  // must have no effect.
  Fields gate;
  std::vector<int> presses;
  // The frame loadMc1 must show after the presses: 1 with no progress, and two frames for each
  // right press, so 2 right presses give 4 and 7 give 14.
  std::int64_t loadFrame;
};

// Runs part of a sequence and reads its progress from loadMc1. View 6 begins 2, 1, 2, 2, so a
// fourth press of 1 sends the clip back to frame 1, and 2, 1 pressed after that brings it to 4.
// Without its prerequisite even a right start leaves it on frame 1.
TEST_F(Level15Saved, SequencesRestartOnAWrongPress) {
  const std::vector<SequenceCase> cases = {
      {"zoom 6 fails at the fourth press", 6, {{"puzzlein3", 1}}, {2, 1, 2, 1}, 1},
      {"and the fourth press starts no new try", 6, {{"puzzlein3", 1}}, {2, 1, 2, 1, 1}, 1},
      {"a new try after it", 6, {{"puzzlein3", 1}}, {2, 1, 2, 1, 2, 1}, 4},
      {"zoom 30 fails at the sixth", 30, {{"puzzlein10", 1}}, {1, 2, 2, 3, 3, 4}, 1},
      {"zoom 30 on its way", 30, {{"puzzlein10", 1}}, {1, 2, 2, 3, 3, 3, 4}, 14},
      {"zoom 6 without its window", 6, {}, {2, 1}, 1},
      {"zoom 9 without the Nest", 9, {}, {1, 2}, 1},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    resumeWith(c.gate, ("zoom" + std::to_string(c.view)).c_str());
    play(pressAll(c.view, c.presses) + "expect frame level/loadMc1 " + std::to_string(c.loadFrame) + "\n");
    // The rows without a prerequisite also check that the hint button is hidden, as it depends on
    // the same flag.
    if (c.gate.empty()) play("expect hidden level/hint_btn\n");
  }
  // Left half way and entered again: the order starts from its first press.
  resumeWith({{"i8_hit", 1}}, "zoom9");
  // The three right presses are forgotten on leaving, so all eight are needed again. The flag goes
  // to 1 when the order is complete and to 2 when item 9 is taken.
  play(pressAll(9, {1, 2, 1}) + back + zoom(9) + "expect frame level/loadMc1 1\n" +
       pressAll(9, {1, 2, 1, 2, 1, 2, 1, 2}) + "expect field puzzle9 1\n" + take(9, 9) + "expect field puzzle9 2\n");
}

TEST_F(Level15Saved, ASlotFillTakesItsItemsInAnyOrder) {
  // Item 3 belongs to another fill and is there to be refused; the other four are held out of
  // order on purpose.
  resumeWith({}, "zoom22", {24, 3, 17, 22, 16});
  // Each item shows the part at its place in the fill's list 16, 17, 22, 24, whatever the order of
  // drops: 24 shows i4 and 22 shows i3.
  play(drop(24, "zm22_mc") + drop(22, "zm22_mc") + "expect visible level/zm22_mc/i4\nexpect visible level/zm22_mc/i3\n"
       "expect hidden level/zm22_mc/i1\nexpect field puzzle22 0\n");
  // A Skull of another fill, or another item, is handed back.
  play(drop(3, "zm22_mc") + "expect visible inv/3\nexpect field puzzle22 0\n");
  // Three of the four are now in, and the flag must still be 0.
  play(drop(17, "zm22_mc") + "expect field puzzle22 0\n");
  // The last one completes the fill; the clip plays 10 ms later.
  platform::Part fill = gameMc.find("zm22_mc");
  play(drop(16, "zm22_mc") + "expect field puzzle22 1\n" + take(22, 25));
  EXPECT_EQ(fill.currentFrame(), fill.totalFrames());
  // The four Skulls are used up, the refused item 3 is still held and the reward 25 has been added
  // after it.
  EXPECT_EQ(inventory(), (std::vector<int>{3, 25}));
  // Leaving half way keeps what is placed.
  resumeWith({{"i26_hit", 1}, {"i31_hit", 1}}, "zoom29");
  // The saved flags are for items 26 and 31, first and last in this view's list, so only i1 and i4
  // are showing.
  play("expect visible level/zm29_mc/i1\nexpect hidden level/zm29_mc/i2\nexpect hidden level/zm29_mc/i3\n"
       "expect visible level/zm29_mc/i4\n");
}

TEST_F(Level15Saved, ItemsWorkOnlyOnTheirOwnTargetsAtFrameOne) {
  // Item 19 belongs to zoom18. Dropped here it must stay in the inventory and set nothing, while
  // item 18 is accepted and used up.
  resumeWith({}, "zoom17", {19, 18});
  play(drop(19, "zm17_mc") + "expect field i19_hit 0\nexpect visible inv/19\n" + drop(18, "zm17_mc") +
       "expect field i18_hit 1\n");
  EXPECT_EQ(inventory(), (std::vector<int>{19})) << "the Knife is used up";
  // The door takes only the Key, and only while it stands shut.
  resumeWith({{"puzzle12", 1}}, "zoom40", {12, 38});
  // Items 12 and 38 are both called "Key", so this shows that the door goes by the item number and
  // not by the name.
  play(drop(12, "zm40_mc") + "expect field i38_hit 0\nexpect label level zoom40\n");
  // Moves the door off frame 1 by hand; now even the right Key is handed back.
  gameMc.find("zm40_mc").gotoAndStop(2);
  play(drop(38, "zm40_mc") + "expect field i38_hit 0\nexpect visible inv/38\n");
}

TEST_F(Level15Saved, TheKeyOnTheDoorEndsTheLevelWithInputOff) {
  resumeWith({}, "zoom40", {38});
  // Every frame from the drop to the congratulation screen, input stays off.
  int framesOn = 0, framesAfterDrop = 0;
  p.clock().onEnterFrame([&] {
    // Counts only the frames from the drop until the congratulation screen, and passes over frames
    // on which there is no level.
    if (!level || field("i38_hit") == 0 || gameMc.currentLabel() == "cong") return;
    ++framesAfterDrop;
    if (!level->inputLocked()) ++framesOn;
  });
  play(drop(38, "zm40_mc") + "expect label level cong\n");
  // Guards the next check: with no frames counted, framesOn would be 0 without proving anything.
  EXPECT_GT(framesAfterDrop, 24) << "the door plays, then a second passes";
  EXPECT_EQ(framesOn, 0);
  EXPECT_EQ(host.completions, 1);
}

// Covers a save made between the Key's drop and the end of the level. With i38_hit already set,
// entering zoom40 must finish the level without a second drop, and report it once.
TEST_F(Level15Saved, ALevelSavedAfterTheKeyEndsAgainOnResume) {
  resumeWith({{"i38_hit", 1}}, "zoom40");
  play("expect label level cong\n");
  EXPECT_EQ(host.completions, 1);
}

TEST_F(Level15Saved, EntriesLeadIntoTheirBoardsUntilSolved) {
  resumeWith({{"puzzle15", 1}}, "main3");
  // With the slots filled and the board unsolved, the copy waits on frame 3, and entering the view
  // leads straight on to the board.
  play("expect frame level/zm15_mc 3\n" + zoom(15) + "expect label level zoom61\n");
  resumeWith({{"puzzle29", 1}}, "main1");
  play("expect frame level/zm29_mc 3\n" + zoom(29) + "expect label level zoom62\n");
  // Solved while away: the scene sets the follow-up and its copy plays on.
  resumeWith({{"puzzle15", 1}, {"puzzle61", 1}}, "main2");
  // The save has the board solved but not puzzle43, as if play stopped between the two. Showing
  // the scene must set it, or the second item could never be reached; the wait gives the copy time
  // to play to its end.
  play(scene(3) + "wait 1000\nexpect field puzzle43 1\n");
  EXPECT_EQ(gameMc.find("zm15_mc").currentFrame(), gameMc.find("zm15_mc").totalFrames());
  play(zoom(15) + "wait 500\n" + take(15, 16) + "expect field puzzle44 1\n");
  resumeWith({{"puzzle29", 1}, {"puzzle62", 1}}, "main2");
  // The same for board 62, with its own follow-up flag puzzle48 and its second item, 33.
  play(scene(1) + "wait 1000\nexpect field puzzle48 1\n" + zoom(29) + "wait 500\n" + take(29, 33) +
       "expect field puzzle49 1\n");
}

TEST_F(Level15Saved, BoardSixtyOneTurnsResetsAndSkips) {
  resumeWith({{"puzzle15", 1}}, "zoom61");
  const std::vector<int> start{6, 5, 4, 3};
  // Reads the frames of cells 1 to 4, which form ring 1; the frame number is the picture number.
  auto cells = [&] {
    std::vector<int> f;
    for (int c = 1; c <= 4; ++c) f.push_back(gameMc.find("puzz61/i" + std::to_string(c)).currentFrame());
    return f;
  };
  EXPECT_EQ(cells(), start);
  play(turns(61, {1}));
  // Each picture has moved one cell along and the last has come round to the first: 6, 5, 4, 3
  // becomes 3, 6, 5, 4.
  EXPECT_EQ(cells(), (std::vector<int>{3, 6, 5, 4}));
  play("tap level/reset_btn\n");
  EXPECT_EQ(cells(), start);
  // Ring 7 is the pair of cells 2 and 21, so two turns swap 5 and 2 and swap them back.
  play(turns(61, {7, 7}) + "expect frame level/puzz61/i2 5\nexpect frame level/puzz61/i21 2\n");
  // Makes a move before leaving, since an untouched board could not show whether it was dealt
  // again.
  play(turns(61, {1}) + back + "expect label level main3\n" + zoom(15) + "expect label level zoom61\n");
  EXPECT_EQ(cells(), start) << "the board is dealt afresh";
  EXPECT_EQ(field("puzzle61"), 0);
  // Skipping counts as solving: it sets puzzle61, returns to the view and brings the follow-up
  // flag. Input must be on again afterwards, or the items could not be taken.
  play("tap level/skip_btn\nexpect label level zoom15\nexpect field puzzle61 1\nexpect field puzzle43 1\n"
       "expect field inputLocked false\n" + take(15, 15) + "expect field puzzle15 2\n");
  // Solved: the window shows no live game.
  show("zoom61");
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  // A hidden button alone would not prove that the board is dead, so the ring's own click listener
  // must be missing too.
  EXPECT_FALSE(gameMc.find("puzz61/n1").hasListener(platform::EventType::Click, "ringTurn"));
}

TEST_F(Level15Saved, BoardSixtyTwoPlaysOnlyAfterTheClueOfZoomFortyOne) {
  resumeWith({{"puzzle29", 1}}, "zoom62");
  auto firstRing = [&] {
    std::vector<int> f;
    // Cell 13 is the fourth cell of ring 1 and lies on the centre ring as well, so these four
    // frames show the whole effect of turning ring 1.
    for (int c : {1, 2, 3, 13}) f.push_back(gameMc.find("puzz62/i" + std::to_string(c)).currentFrame());
    return f;
  };
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  // The layout is already there although puzzle63 is not set; only the buttons are held back.
  EXPECT_EQ(firstRing(), (std::vector<int>{12, 11, 10, 13}));
  play(turns(62, {1}));
  EXPECT_EQ(firstRing(), (std::vector<int>{12, 11, 10, 13})) << "the buttons do not react";
  play(back + "expect label level main1\n" + zoom(41) + "expect field puzzle63 1\n" + back + zoom(29) +
       "expect label level zoom62\nexpect visible level/skip_btn\nexpect visible level/reset_btn\n"
       "expect visible level/hint_btn\n" + turns(62, {1}));
  // The same click works once view 41 has been seen. The centre picture 13 has moved to cell 1,
  // and 10 has gone into the centre.
  EXPECT_EQ(firstRing(), (std::vector<int>{13, 12, 11, 10}));
  play(turns(62, {1, 1, 1}));
  EXPECT_EQ(firstRing(), (std::vector<int>{12, 11, 10, 13})) << "four turns give the layout back";
  play("tap level/hint_btn\nexpect frame level/hint_btn 2\ntap level/skip_btn\nexpect label level zoom29\n"
       "expect field puzzle62 1\nexpect field inputLocked false\nwait 500\nexpect field puzzle48 1\n");
}

TEST_F(Level15Saved, PiecesWindowsSetTheirFlagsOnlyWithEveryPiece) {
  resumeWith({{"puzzle15", 2}}, "main3", {15});
  // Only the first clue piece has been taken, so the window shows i1 alone and leaves its flag at
  // 0.
  play(window(15, "expect visible level/in9_mc/i1\nexpect hidden level/in9_mc/i2\n") + "expect field puzzlein9 0\n");
  resumeWith({{"puzzle15", 2}, {"puzzle22", 2}}, "main3", {15, 25});
  // Opened from the other piece this time, which must lead to the same window and complete the
  // same flag.
  play(window(25, "expect visible level/in9_mc/i2\n") + "expect field puzzlein9 1\n");
  resumeWith({{"puzzle32", 1}, {"puzzle34", 1}, {"puzzle35", 1}}, "main4", {39, 41, 42});
  // Each part follows its own flag: puzzle33 is the one not set, so i2 is hidden while its
  // neighbours show, and three pieces out of four set nothing.
  play(window(42, "expect visible level/in11_mc/i1\nexpect hidden level/in11_mc/i2\n"
                  "expect visible level/in11_mc/i4\n") + "expect field puzzle51 0\n");
}

TEST_F(Level15Saved, TheHammerIsMadeInTheHandlesWindow) {
  resumeWith({}, "zoom20", {21, 23});
  // Shut until the head is dropped in; nothing offered.
  play("press inv/23\nrelease level/closeBtn\nexpect label level iner8\nexpect frame level/in8_mc 1\n"
       "expect hidden level/in8_mc/obj44\n" + drop(21, "in8_mc") + "expect field i21_hit 1\n"
       "expect visible level/in8_mc/obj44\ntap level/closeBtn\nexpect label level zoom20\n");
  // Dropping the head uses it up at once, but the handle must stay, as it is the only way back
  // into the window while the Hammer is still inside.
  EXPECT_EQ(inventory(), (std::vector<int>{23})) << "the head is gone, the handle stays";
  // Closed without the Hammer: offered again.
  play(window(23, "tap level/in8_mc/obj44\n") + "expect field puzzlein8 1\nexpect visible inv/44\n");
  // Taking the Hammer sets puzzlein8, and the used-item rule then removes item 23 when the window
  // closes.
  EXPECT_EQ(inventory(), (std::vector<int>{44})) << "the handle goes at the close";
  // A save that still holds the handle loses it at the start of play.
  resumeWith({{"puzzlein8", 1}}, "main3", {23, 44, 16});
  // The same rule is applied on resuming, so the handle goes while the other items keep their
  // order.
  EXPECT_EQ(inventory(), (std::vector<int>{44, 16}));
}

TEST_F(Level15Saved, TapWindowsOpenOnceAndClueWindowsSetTheirFlags) {
  resumeWith({}, "main1", {1, 2, 6, 37});
  play(window(1, "tap level/in1_mc\n") + "expect field puzzlein1 1\n");
  play("press inv/1\nrelease level/closeBtn\n");
  // Opened a second time, the window stands on its last frame at once and needs no new tap.
  EXPECT_EQ(gameMc.find("in1_mc").currentFrame(), gameMc.find("in1_mc").totalFrames());
  // Items 2, 6 and 37 open windows 2, 3 and 12, which set their flags with no tap inside.
  play("tap level/closeBtn\n" + window(2) + window(6) + window(37) +
       "expect field puzzlein2 1\nexpect field puzzlein3 1\nexpect field puzzle52 1\n");
  // A window is no place to resume: the save names the view it was opened from.
  resumeWith({}, "zoom6", {6});
  // Leaves the game with window 3 still open. The resume must land in zoom6, and puzzlein3, set by
  // the opening, must have been saved.
  play("press inv/6\nrelease level/closeBtn\nexpect label level iner3\n");
  leave();
  enter();
  play("tap level/btnContinue\nexpect label level zoom6\nexpect field puzzlein3 1\n");
}

// Resumes in each view, checks that the label and the scene to return to are recorded, and steps
// back. Views 42 to 48 have no view form in the tables, and view 13 has the plain one, so showing
// and leaving is all that is tested.
TEST_F(Level15Saved, QuietViewsOnlyKeepTheirLabel) {
  const std::map<int, const char*> backs = {{42, "main3"}, {43, "main4"}, {44, "main3"}, {45, "main1"},
                                            {46, "main2"}, {47, "main4"}, {48, "main4"}, {13, "main1"}};
  for (const auto& [n, s] : backs) {
    const std::string label = "zoom" + std::to_string(n);
    resumeWith({}, label.c_str());
    play("expect field currentlabel " + label + "\nexpect field backFrame " + s + "\n" + back +
         "expect label level " + s + "\n");
  }
  // The skulls' fill is reached from zoom 21 too.
  resumeWith({}, "zoom21");
  // The hotspot zoom21A is a second way into view 22, beside the one on scene 3.
  play("tap level/zoom21A\nexpect label level zoom22\n");
}

}  // namespace
