// Level 11's scenes, views, drops and windows from saved states: what each
// shows and what a tap, press or drop there does; the scene copies of the
// view clips; the mini-game entries of zoom views 25 and 41 and the level end.
#include "levels/level11/tests/level11_fixture.h"

namespace {

using namespace level11_test;

// Path of inventory slot k, counted from 1. A slot is not an item: the tests read the slot's frame
// as the number of the item it shows and compare its position with posXarray[k], while scripts
// name an item as inv/ plus its number, whichever slot holds it.
std::string slot(int k) { return "mcContent/mcContainer/i" + std::to_string(k); }

// ---- Items

TEST_F(Level11, APressedSlotShowsItsItemsName) {
  struct Row {
    int item;
    const char* name;
    const char* window;  // the inspect item's window, or "" for a dragged item
  };
  // Names repeat across items, so a name doesn't tell what a press does: 22 and 44 both read
  // Candle, yet 22 opens iner7 and 44 opens nothing.
  const Row rows[] = {{30, "CluePaper Piece", "iner8"}, {6, "CluePaper", "iner4"}, {22, "Candle", "iner7"},
                      {44, "Candle", ""},                {42, "Eye Ball", ""},    {12, "Puzzle Piece", ""}};
  resumeAt("main1", {}, {30, 6, 22, 44, 42, 12});
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    play("press inv/" + std::to_string(r.item) + "\nexpect text level/txtObject " + r.name + "\n");
    if (*r.window) {
      // The window opens on the press itself, so the release belonging to that press lands on
      // closeBtn and leaves the window open. It takes the separate tap to close it.
      play(labelIs(r.window) + "release level/closeBtn\ntap level/closeBtn\n" + labelIs("main1"));
    } else {
      play("release level/hint_btn\n" + labelIs("main1"));
    }
  }
}

// ---- Scenes

TEST_F(Level11, ANewGameShowsEveryHotspotAndPictureWithTheCopiesClosed) {
  startNewGame();
  // A row holds a scene, the numbers of its zoom hotspots and the numbers of its obj pictures.
  // Together the four rows name views 1 to 41 once each, so a view moved to another scene has to
  // move between rows here.
  expectScenesShow({{1, {1, 2, 3, 5, 9, 10, 11, 25}, {39}},
                    {2, {4, 8, 12, 13, 16, 17, 18, 31, 32, 33}, {38}},
                    {3, {6, 14, 15, 19, 20, 22, 23, 24, 26, 27, 28, 34}, {40, 23}},
                    {4, {7, 21, 29, 30, 35, 36, 37, 38, 39, 40, 41}, {41}}});
  // Visits each scene that has copies of view clips. Frame 1 is a clip's closed state, so a copy
  // that started open on a new game would show up here.
  for (const auto& [s, copies] : Vgamecontainer11::tables().sceneCopies) {
    play(scene(s));
    for (int v : copies) EXPECT_EQ(frameOf("zm" + std::to_string(v) + "_mc"), 1) << "main" << s << " zm" << v;
  }
}

// One saved state and the scene it is continued on, with the clips that must be hidden and those
// that must still show. Clips named in neither list are not checked.
struct HideCase {
  const char* name;
  Fields fields;
  int scene;
  std::vector<const char*> hidden, shown;
};

// A view with two items ends on two flags. In view 2, puzzle2 goes from 1 (solved) to 2 when item
// 1 is taken, and puzzle42 becomes 1 for item 2. So puzzle2 = 2 alone keeps zoom2 on main1, and
// adding puzzle42 = 1 hides it.
TEST_F(Level11, ScenesHideWhatIsDone) {
  const HideCase cases[] = {
      {"view 2 solved, one item left", {{"puzzle1", 1}, {"puzzle2", 2}}, 1, {"zoom1"}, {"zoom2"}},
      {"view 2 emptied", {{"puzzle2", 2}, {"puzzle42", 1}}, 1, {"zoom1", "zoom2"}, {}},
      {"the Coin used, its CluePaper left", {{"i5_hit", 1}}, 1, {}, {"zoom9"}},
      {"the Clues go with their hotspots", {{"puzzle4", 1}, {"puzzle5", 1}}, 2, {"obj38", "zoom4"}, {"zoom8"}},
      {"main1's Clue", {{"puzzle5", 1}}, 1, {"obj39", "zoom5"}, {}},
      {"main3's Clue and Stone", {{"puzzle6", 1}, {"puzzle26", 1}}, 3, {"obj40", "zoom6", "obj23", "zoom26"}, {}},
      {"main4's Clue", {{"puzzle7", 1}}, 4, {"obj41", "zoom7"}, {}},
      {"view 14's buttons hide their note", {{"puzzle13", 1}, {"puzzle14", 1}}, 2, {"zoom13"}, {}},
      {"view 14 stays until its Key is taken", {{"puzzle14", 1}}, 3, {}, {"zoom14"}},
      {"view 20's lock hides its note", {{"puzzle19", 1}, {"puzzle20", 1}}, 3, {"zoom19"}, {"zoom20"}},
      {"view 28 stays after its Candle", {{"i44_hit", 1}}, 3, {}, {"zoom28"}},
      {"until view 29's buttons are solved", {{"i44_hit", 1}, {"puzzle29", 1}}, 3, {"zoom28"}, {}},
      {"view 29 stays until its Symbol is taken", {{"i44_hit", 1}, {"puzzle29", 1}}, 4, {}, {"zoom29"}},
      {"view 32's lock hides its note", {{"puzzle32", 1}}, 2, {"zoom31"}, {"zoom32"}},
      {"view 34 needs both its things taken", {{"puzzle34", 2}}, 3, {}, {"zoom34"}},
      {"view 34 emptied", {{"puzzle34", 2}, {"puzzle46", 1}}, 3, {"zoom34"}, {}},
      {"view 21 goes with the Tusk", {{"i16_hit", 1}, {"puzzle21", 1}}, 4, {"zoom21"}, {}},
      {"view 36 emptied", {{"puzzle36", 2}, {"puzzle47", 1}}, 4, {"zoom36"}, {}},
      {"view 39's buttons hide their note", {{"puzzle38", 1}, {"puzzle39", 1}}, 4, {"zoom38"}, {"zoom39"}},
      {"view 25 after its mini-game, the Candle left",
       {{"puzzle25", 1}, {"puzzle61", 1}, {"puzzle51", 1}}, 1, {}, {"zoom25"}},
      {"view 25 emptied", {{"puzzle25", 2}, {"puzzle61", 1}, {"puzzle51", 1}}, 1, {"zoom25"}, {}},
      {"view 41 shows at every stage", {{"puzzle40", 2}, {"puzzle41", 1}}, 4, {"zoom40"}, {"zoom41"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from its own resumed save, so nothing a former case hid can carry over.
    resumeAt("main" + std::to_string(c.scene), c.fields);
    play(labelIs("main" + std::to_string(c.scene)));
    for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
    for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
  }
}

TEST_F(Level11, TheSceneHintFlashesTheMarkersOfTheVisibleHotspotsForASecond) {
  // puzzle7 = 1 means main4's Clue is taken, which hides zoom7. Its marker is the one that must
  // stay dark while those of zoom41 and zoom21 light up.
  resumeAt("main4", {{"puzzle7", 1}});
  tapNow("hint_btn");
  EXPECT_TRUE(gameMc.find("hzoom41/mc").visible());
  EXPECT_TRUE(gameMc.find("hzoom21/mc").visible());
  EXPECT_FALSE(gameMc.find("hzoom7/mc").visible()) << "its hotspot is hidden";
  wait(1000);
  EXPECT_FALSE(gameMc.find("hzoom41/mc").visible());
}

TEST_F(Level11, ContinuedOnMain1AfterViewTwentyFiveTheSceneShowsItsEnd) {
  // puzzle25 = 2 says the Candle has been taken from the box. The copy must therefore stand at its
  // last frame with obj22 hidden, not play its opening again.
  resumeAt("main1", {{"puzzle25", 2}, {"puzzle61", 1}, {"puzzle51", 1}});
  play(labelIs("main1") + "expect hidden level/zoom25\n");
  EXPECT_EQ(frameOf("zm25_mc"), lastFrameOf("zm25_mc"));
  EXPECT_FALSE(gameMc.find("zm25_mc/obj22").visible());
}

// ---- Scene copies of view clips: each armed copy acts with its own values,
// and what a copy lacks on its scene (the check button, the progress clip)
// is passed over.

TEST_F(Level11, TheTapCopiesOnMain1EachOpenTheirOwnAndHandOutTheirOwnItem) {
  startNewGame();
  // Opening view 11's copy must leave view 3's flag and clip alone. Both copies stand on main1 at
  // once, so values shared between them would open the wrong one.
  play("tap level/zm11_mc\nexpect field puzzle11 1\nexpect field puzzle3 0\n");
  EXPECT_EQ(frameOf("zm11_mc"), lastFrameOf("zm11_mc"));
  EXPECT_EQ(frameOf("zm3_mc"), 1);
  // A view's flag reads 1 when opened and 2 once its item is taken. Copy and view share that flag,
  // so zoom 11 finds it at 2. The hotspot can still be entered after the item is gone, and is
  // hidden on the return to the scene.
  play(take(11, 8) + "expect field puzzle11 2\nexpect field puzzle3 0\n" +
       "tap level/zm3_mc\n" + take(3, 3) + "expect field puzzle3 2\nexpect field puzzle11 2\n" +
       zoom(11) + "expect field puzzle11 2\n" + back + "expect hidden level/zoom11\nexpect hidden level/zoom3\n");
}

TEST_F(Level11, AnOpenCopyOffersEachOfItsItemsWithItsOwnFlag) {
  resumeAt("main1", {{"puzzle1", 1}, {"puzzle2", 1}});
  EXPECT_EQ(frameOf("zm2_mc"), lastFrameOf("zm2_mc"));
  // Item 2 is taken first to show that it sets puzzle42 and leaves puzzle2 at 1. With both gone
  // zoom2 is still visible, because the hotspots are worked out when a scene is shown. Going to
  // main2 and back hides it.
  play(take(2, 2) + "expect field puzzle42 1\nexpect field puzzle2 1\n" + take(2, 1) +
       "expect field puzzle2 2\nexpect field puzzle42 1\nexpect visible level/zoom2\n" + scene(2) + scene(1) +
       "expect hidden level/zoom2\n");
}

TEST_F(Level11, ALockCopyWithoutItsCheckButtonTurnsButNeverOpens) {
  resumeAt("main3", {{"puzzle19", 1}});
  ASSERT_FALSE(gameMc.find("lock1"));
  // Dials turned on the scene's copy don't carry into the view: q3 reads 4 on main3 and 1 again in
  // zoom 20, where the answer is then set from the start.
  play(turnDials("zm20_mc", {2, 3, 4}) + "expect frame level/zm20_mc/q3 4\nexpect field puzzle20 0\n" +
       "expect field inputLocked false\n" + zoom(20) + "expect frame level/zm20_mc/q3 1\n" + openLock(20, {1, 2, 3}) +
       "expect field puzzle20 1\n");
}

TEST_F(Level11, ASequenceCopyWithoutItsProgressClipTakesPressesButNeverOpens) {
  resumeAt("main1", {{"puzzle1", 1}});
  ASSERT_FALSE(gameMc.find("loadMc1"));
  // The full right order on the copy leaves puzzle2 at 0 and the input on. The same order pressed
  // in the view solves it, so the presses on the scene have not counted towards it.
  play(pressAll(2, order(2)) + "expect field puzzle2 0\nexpect field inputLocked false\n");
  EXPECT_EQ(frameOf("zm2_mc"), 1);
  play(zoom(2) + pressAll(2, order(2)) + "expect field puzzle2 1\n");
}

// ---- Sequences

struct SequenceCase {
  // A button-order view. gate lists the fields that must all be set before presses count, and
  // usedUp the clue items that leave the inventory when the order is solved.
  int view;
  Fields gate;
  std::vector<int> usedUp;
};

TEST_F(Level11, SequencesTakePressesOnlyOnceTheirCluesAreSeen) {
  const SequenceCase cases[] = {
      {2, {{"puzzle1", 1}}, {}},
      {8, {{"puzzlein3", 1}, {"puzzlein2", 1}}, {38, 39, 40, 41, 37}},
      {10, {{"puzzlein4", 1}}, {6}},
      {14, {{"puzzle13", 1}}, {}},
      {24, {{"puzzlein6", 1}}, {19}},
      {29, {{"i44_hit", 1}}, {}},
      {39, {{"puzzle38", 1}}, {}},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view),
                      clip = "zm" + std::to_string(c.view) + "_mc";
    // Any one need missing: no hint, and presses count nothing.
    for (size_t missing = 0; missing < c.gate.size(); ++missing) {
      // Drops one need at a time, so view 8 runs twice, once without puzzlein3 and once without
      // puzzlein2. With a single need the partial state is empty.
      Fields partial = c.gate;
      partial.erase(partial.begin() + static_cast<long>(missing));
      resumeAt(v, partial, c.usedUp);
      play("expect hidden level/hint_btn\n" + pressAll(c.view, order(c.view)) + "expect field " + flag + " 0\n" +
           "expect frame level/loadMc1 1\n");
    }
    // With the whole gate set, the same presses now count. The clue items are held again so that
    // their removal can be seen.
    resumeAt(v, c.gate, c.usedUp);
    play("expect visible level/hint_btn\n" + pressAll(c.view, order(c.view)) + "expect field " + flag + " 1\n");
    const int n = static_cast<int>(order(c.view).size());
    // The progress clip moves two frames for each right press, starting from frame 1: after one
    // press it is at 2, after three at 6, and after n at 2n.
    EXPECT_EQ(frameOf("loadMc1"), 2 * n);
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    for (int item : c.usedUp) play("expect hidden inv/" + std::to_string(item) + "\n");
    // The clue items were the only ones held, so slot 1 must end up empty. Where usedUp is empty
    // it was never filled.
    EXPECT_FALSE(level->placed(1)) << "every clue item used up";
    // Shown again: solved, the hint still there.
    Fields solved = c.gate;
    // The solved flag is added to the gate rather than replacing it, since the hint button is
    // expected to show here too and depends on those fields.
    solved.emplace_back(flag, 1);
    resumeAt(v, solved);
    EXPECT_EQ(frameOf("loadMc1"), lastFrameOf("loadMc1"));
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    play("expect visible level/hint_btn\n");
  }
}

struct WrongPress {
  int view;
  Fields gate;
  std::vector<int> presses;  // the last of them is wrong
};

TEST_F(Level11, AWrongPressStartsTheOrderOver) {
  // At view 8 three right 3s bring the progress to frame 6 and the fourth press, another 3, is
  // wrong. That 3 is also the first of the order, yet the clip must read 1 and not 2: the wrong
  // press resets and is not counted again.
  const WrongPress cases[] = {
      {8, {{"puzzlein3", 1}, {"puzzlein2", 1}}, {3, 3, 3, 3}},
      {10, {{"puzzlein4", 1}}, {1, 2, 1, 1}},
      // A fifth 1 where the run of 3s begins.
      {29, {{"i44_hit", 1}}, {2, 2, 4, 4, 4, 1, 1, 1, 1, 1}},
  };
  for (const WrongPress& c : cases) {
    SCOPED_TRACE(c.view);
    resumeAt("zoom" + std::to_string(c.view), c.gate);
    // All but the last press, which must be a correct beginning of the view's order for the frame
    // check below to hold.
    std::vector<int> right(c.presses.begin(), c.presses.end() - 1);
    play(pressAll(c.view, right));
    EXPECT_EQ(frameOf("loadMc1"), 2 * static_cast<int>(right.size()));
    play(pressAll(c.view, {c.presses.back()}));
    EXPECT_EQ(frameOf("loadMc1"), 1);
    // The wrong press is not the first of a new attempt: the order's first is.
    const std::vector<int> all = order(c.view);
    play(pressAll(c.view, {all[0]}));
    EXPECT_EQ(frameOf("loadMc1"), 2);
    // The first press of the order has already been made, so the rest begins at its second entry.
    // Pressing the whole order here would repeat the first one.
    play(pressAll(c.view, std::vector<int>(all.begin() + 1, all.end())) + "expect field puzzle" +
         std::to_string(c.view) + " 1\n");
  }
}

// ---- Locks

struct LockCase {
  // A dial lock: its answer from the first dial on, the field that must be set before it can open,
  // and the clue items its opening uses up.
  int view;
  std::vector<int> answer;
  const char* prerequisite;
  std::vector<int> usedUp;
};

TEST_F(Level11, LocksOpenOnTheirAnswerOnceTheirCluesAreSeen) {
  const LockCase cases[] = {
      {20, {1, 2, 3}, "puzzle19", {}}, {32, {2, 7, 5, 1, 3, 8}, "puzzle31", {}}, {36, {3, 2, 4, 5, 1}, "puzzlein8", {30, 31}}};
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view),
                      clip = "zm" + std::to_string(c.view) + "_mc";
    resumeAt(v, {}, c.usedUp);
    // Even the right answer does nothing while the prerequisite is missing. lock1 stays on frame
    // 1, its closed state, and goes to 2 when the lock opens.
    play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + "expect field " + flag + " 0\n" +
         "expect frame level/lock1 1\n");
    resumeAt(v, {{c.prerequisite, 1}}, c.usedUp);
    std::vector<int> off = c.answer;
    // Makes the last dial wrong by one step while keeping it within 1 to 9: 3 becomes 4, 8 becomes
    // 9, and a 9 would wrap to 1.
    off.back() = off.back() % 9 + 1;
    play("expect visible level/hint_btn\n" + openLock(c.view, off) + "expect field " + flag + " 0\n");
    // Resumed again so that the right answer is set on fresh dials and not on those the wrong
    // answer left turned.
    resumeAt(v, {{c.prerequisite, 1}}, c.usedUp);
    play(openLock(c.view, c.answer) + "expect field " + flag + " 1\nexpect frame level/lock1 2\n");
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    for (int item : c.usedUp) play("expect hidden inv/" + std::to_string(item) + "\n");
    resumeAt(v, {{c.prerequisite, 1}, {flag, 1}});
    play("expect frame level/lock1 2\n");
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
  }
}

// ---- Drops

struct UseCase {
  // A dragged item with the view and scene it belongs to. inside is the item uncovered by the
  // drop. 0 means there is none, and flag is then empty.
  int view, scene, item, inside;
  const char* flag;  // the flag of the item inside
};

TEST_F(Level11, ItemUsesTakeTheirItemOverTheirTargetInTheirViewOnly) {
  const UseCase cases[] = {{9, 1, 5, 6, "puzzle9"}, {15, 3, 10, 11, "puzzle15"}, {21, 4, 16, 17, "puzzle21"},
                           {28, 3, 44, 0, ""}};
  for (const UseCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string clip = "zm" + std::to_string(c.view) + "_mc", hit = "i" + std::to_string(c.item) + "_hit";
    // Another item held in front of it, so a wrong drop shows it snaps back.
    resumeAt("main" + std::to_string(c.scene), {}, {2, c.item});
    // Not every scene carries a copy of the clip, hence the check. Where there is one, dropping
    // the right item on it must not count, because the use belongs to the view.
    if (gameMc.find(clip)) play(drop(c.item, clip) + "expect field " + hit + " 0\n");
    // Two misses in the view: the wrong item over the right target, then the right item over the
    // wrong target. Neither may set the hit field or use up the item.
    play(zoom(c.view) + drop(2, clip) + "expect field i2_hit 0\n" + drop(c.item, "screenTitle") + "expect field " +
         hit + " 0\nexpect visible inv/" + std::to_string(c.item) + "\n");
    EXPECT_EQ(gameMc.find(slot(2)).x(), level->posXarray[2]) << "back home";
    play(drop(c.item, clip) + "expect field " + hit + " 1\nexpect hidden inv/" + std::to_string(c.item) + "\n");
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    // Collects the fields that play has just set, so the resume below must draw the same end state
    // from the save alone, without the drop or the taking happening again.
    Fields done{{hit, 1}};
    if (c.inside) {
      play(take(c.view, c.inside) + "expect field " + c.flag + " 1\n");
      done.emplace_back(c.flag, 1);
    }
    resumeAt("zoom" + std::to_string(c.view), done);
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    if (c.inside) play("expect hidden level/" + clip + "/obj" + std::to_string(c.inside) + "\n");
  }
}

TEST_F(Level11, APartialSlotFillShowsItsPiecesAndLeavesInputOn) {
  // View 16 takes items 1, 4, 9 and 11, so one drop leaves it far from full. The input must stay
  // on, unlike at a last piece such as view 25's.
  resumeAt("zoom16", {}, {1, 4});
  dropNow(1, "zm16_mc");
  EXPECT_FALSE(level->inputLocked());
  // The field i1_hit is named after the item, while the clip's i1, i2, i3 count its pieces. The
  // numbers agree here by chance: in view 25 the third piece is i3 but its field is i20_hit.
  // Leaving and entering again must bring the piece back from the saved field.
  play("expect field i1_hit 1\nexpect field puzzle16 0\nexpect visible level/zm16_mc/i1\n"
       "expect hidden level/zm16_mc/i2\n" + back + zoom(16) + "expect visible level/zm16_mc/i1\n" +
       "expect hidden level/zm16_mc/i3\n");
  EXPECT_EQ(frameOf("zm16_mc"), 1);
}

// Slot 1's item used while slots 2 to 5 hold items: they move down a slot.
TEST_F(Level11, AUsedItemsSlotIsFilledFromTheSlotsAfterIt) {
  resumeAt("zoom12", {}, {7, 38, 39, 40, 41});
  play(drop(7, "zm12_mc"));
  // Item 7 leaves slot 1 and the rest move down by one: slot 1 shows 38, slot 4 shows 41, and slot
  // 5 is left without an item.
  const int expected[] = {38, 39, 40, 41};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(gameMc.find(slot(k)).currentFrame(), expected[k - 1]) << k;
  EXPECT_FALSE(gameMc.find(slot(5)).visible());
  EXPECT_FALSE(level->placed(5));
  // The clip of slot 1 was dragged to the target and now shows item 38, so it must be back at its
  // home position and not where the drop ended.
  EXPECT_EQ(gameMc.find(slot(1)).x(), level->posXarray[1]);
  EXPECT_EQ(gameMc.find(slot(1)).y(), level->posYarray[1]);
}

// ---- Inner windows

TEST_F(Level11, TheHammerOpensTheBoxWhoseCluePaperUsesItUp) {
  resumeAt("main1", {}, {3, 2, 22});
  // lastFrame remembers the label to return to. Pressing item 22 inside the window must not open
  // iner7 over iner1, or closing would no longer lead back to main1.
  play("press inv/3\n" + labelIs("iner1") + "release level/closeBtn\nexpect field lastFrame main1\n" +
       // Another inspect item pressed in the window: its name only.
       "press inv/22\nexpect text level/txtObject Candle\n" + labelIs("iner1") + "release level/closeBtn\n" +
       drop(2, "in1_mc") + "expect field i2_hit 1\n" + "tap level/in1_mc/obj37\nexpect field puzzlein1 1\n" +
       "tap level/closeBtn\n" + labelIs("main1") + "expect hidden inv/3\n");
  // From 3, 2, 22 the Hammer goes first, the CluePaper 37 is added at the end, and the Box goes
  // last. What is left is 22 in slot 1 and 37 in slot 2.
  EXPECT_EQ(gameMc.find(slot(1)).currentFrame(), 22);
  EXPECT_EQ(gameMc.find(slot(2)).currentFrame(), 37);
}

TEST_F(Level11, PiecesWindowsCountOnlyWhatIsHeld) {
  // Three of the four Clues are held, so the third piece shows, the fourth doesn't and puzzlein3
  // stays 0. This opening goes through item 38 and the next through item 40: any Clue used here
  // leads to the same window.
  resumeAt("main1", {{"puzzle4", 1}, {"puzzle5", 1}, {"puzzle6", 1}}, {38, 39, 40});
  play("press inv/38\nrelease level/closeBtn\nexpect visible level/in3_mc/i3\nexpect hidden level/in3_mc/i4\n"
       "expect field puzzlein3 0\ntap level/closeBtn\n");
  resumeAt("main1", {{"puzzle4", 1}, {"puzzle5", 1}, {"puzzle6", 1}, {"puzzle7", 1}}, {38, 39, 40, 41});
  play(window(40) + "expect field puzzlein3 1\n");
  // Window 8 counts item 31 once it is taken, not once its view is open.
  resumeAt("main4", {{"puzzle46", 1}, {"puzzle35", 1}}, {30});
  // puzzle35 = 1 means view 35 is open with item 31 still in it, and 2 means it is taken. A test
  // for nonzero would wrongly show the second piece here.
  play("press inv/30\nrelease level/closeBtn\nexpect visible level/in8_mc/i1\nexpect hidden level/in8_mc/i2\n"
       "expect field puzzlein8 0\ntap level/closeBtn\n");
  resumeAt("main4", {{"puzzle46", 1}, {"puzzle35", 2}}, {30, 31});
  play(window(31) + "expect field puzzlein8 1\n");
}

TEST_F(Level11, TheTuskGoesOnlyOnceBothItsThingsAreTaken) {
  resumeAt("zoom21", {{"i16_hit", 1}, {"puzzle21", 1}}, {17});
  // Opens the Tusk and takes 42 but leaves 43. Neither closing the window nor leaving the view may
  // then remove the Tusk.
  play(window(17, "tap level/in5_mc\ntap level/in5_mc/obj42\n") + labelIs("zoom21") + "expect visible inv/17\n" +
       back + "expect visible inv/17\n");
  // On the second opening 42 is gone and 43 still waits. Taking it sets puzzle49, the other half
  // of the condition, and the Tusk is gone once the window is closed.
  play("press inv/17\nrelease level/closeBtn\nexpect hidden level/in5_mc/obj42\n"
       "expect visible level/in5_mc/obj43\ntap level/in5_mc/obj43\nexpect field puzzle49 1\n"
       "tap level/closeBtn\nexpect hidden inv/17\n" + labelIs("main4"));
}

TEST_F(Level11, TheStonesSetIntoTheCandleGiveTheSecondCandle) {
  resumeAt("main3", {}, {22, 23, 24});
  // puzzlein7 stays 0 with one Stone set, becomes 1 with both and 2 when Candle 44 is taken. The
  // first Stone must still show when the window is opened again.
  play(window(22, drop(23, "in7_mc") + "expect visible level/in7_mc/i1\nexpect hidden level/in7_mc/i2\n") +
       "expect field puzzlein7 0\n");
  play("press inv/22\nrelease level/closeBtn\nexpect visible level/in7_mc/i1\n" + drop(24, "in7_mc") +
       "expect field puzzlein7 1\ntap level/in7_mc/obj44\nexpect field puzzlein7 2\n"
       "tap level/closeBtn\nexpect hidden inv/22\nexpect visible inv/44\n");
}

TEST_F(Level11, AnInspectItemOpenedInAViewClosesBackIntoIt) {
  resumeAt("zoom24", {}, {19});
  // mcNewGameInfo is hidden while the window is up, so closing has to bring it back along with the
  // view's hint button. Merely opening this window sets puzzlein6, which is what arms view 24's
  // buttons.
  play("press inv/19\n" + labelIs("iner6") + "expect hidden level/mcNewGameInfo\nrelease level/closeBtn\n" +
       "expect field puzzlein6 1\ntap level/closeBtn\n" + labelIs("zoom24") + "expect visible level/mcNewGameInfo\n" +
       "expect visible level/hint_btn\n");
  // Play is never continued inside a window.
  enter();
  play("tap level/btnContinue\n" + labelIs("zoom24"));
}

// A saved inventory and what the start of play leaves of it. kept is in slot order, as its first
// entry is compared with what slot 1 shows.
struct StartRule {
  const char* name;
  Fields fields;
  std::vector<int> items;
  std::vector<int> kept, gone;
};

// The used-item rule runs at the start of play, on the restored inventory.
TEST_F(Level11, AtTheStartOfPlayEmptiedItemsGoAndTheOthersStay) {
  // The Tusk goes when puzzlein5 is 2 and puzzle49 is 1, the Candle when puzzlein7 is 2, and the
  // Box when puzzlein1 is 1. The last case has the Box's flag set without the Box, and the rule
  // must not take another item in its place.
  const StartRule cases[] = {
      {"the Tusk with one thing left", {{"puzzlein5", 2}}, {17, 42}, {17, 42}, {}},
      {"the Tusk emptied", {{"puzzlein5", 2}, {"puzzle49", 1}}, {17, 42, 43}, {42, 43}, {17}},
      {"the Candle with its Stones set, its Candle left", {{"puzzlein7", 1}}, {22}, {22}, {}},
      {"the Candle emptied", {{"puzzlein7", 2}}, {22, 44}, {44}, {22}},
      {"the Box emptied", {{"puzzlein1", 1}}, {3, 37}, {37}, {3}},
      {"the Box already gone", {{"puzzlein1", 1}}, {37, 6}, {37, 6}, {}},
  };
  for (const StartRule& c : cases) {
    SCOPED_TRACE(c.name);
    resumeAt("main2", c.fields, c.items);
    for (int k : c.kept) play("expect visible inv/" + std::to_string(k) + "\n");
    for (int g : c.gone) play("expect hidden inv/" + std::to_string(g) + "\n");
    // The gap closes too: with 17, 42, 43 restored and the Tusk gone, slot 1 must show 42.
    EXPECT_EQ(gameMc.find(slot(1)).currentFrame(), c.kept.front());
    // And on leaving a view, nothing further goes.
    play(zoom(4) + back);
    for (int k : c.kept) play("expect visible inv/" + std::to_string(k) + "\n");
  }
}

// ---- Mini-game entries and the level end

TEST_F(Level11, TheFourthPuzzlePieceOpensThePathConnect) {
  // Pieces 12, 15 and 20 are already placed and 43 is the last one held, so a single drop fills
  // the box.
  resumeAt("zoom25", {{"i12_hit", 1}, {"i15_hit", 1}, {"i20_hit", 1}}, {43});
  play(labelIs("zoom25") + "expect visible level/zm25_mc/i3\nexpect hidden level/zm25_mc/i4\n");
  dropNow(43, "zm25_mc");
  EXPECT_TRUE(level->inputLocked()) << "from the last piece";
  EXPECT_EQ(frameOf("zm25_mc"), 1);
  // Once the short delay has passed, the window has changed and the input is back on. If the lock
  // outlasted the change, the path connect could not be played.
  play("wait 100\nexpect field puzzle25 1\n" + labelIs("zoom61") + "expect field inputLocked false\n" + back + labelIs("main1"));
  // On the scene the filled box waits on frame 3; the view itself passes on.
  EXPECT_EQ(frameOf("zm25_mc"), 3);
  play(zoom(25) + labelIs("zoom61"));
}

TEST_F(Level11, SkippingThePathConnectPlaysViewTwentyFiveOnToTheCandle) {
  resumeAt("zoom61", {{"puzzle25", 1}});
  // Skipping counts as solving: puzzle61 becomes 1 as it does by play. puzzle51 records that the
  // box has begun to play on, and puzzle25 goes to 2 when the Candle is taken.
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom25");
  EXPECT_TRUE(level->inputLocked()) << "until the box has played on";
  play("wait 1000\nexpect field puzzle61 1\nexpect field puzzle51 1\nexpect field inputLocked false\n" +
       take(25, 22) + "expect field puzzle25 2\n");
  EXPECT_EQ(frameOf("zm25_mc"), lastFrameOf("zm25_mc"));
  // Later showings start at the end.
  play(back + "expect hidden level/zoom25\n");
}

// The game won, the window left before the return: the scene's copy finds
// the solved game and plays on there.
TEST_F(Level11, ThePathConnectSolvedButNotReturnedFromPlaysOnWhereTheBoxShowsNext) {
  resumeAt("main1", {{"puzzle25", 1}, {"puzzle61", 1}});
  // puzzle51 is set as soon as the scene shows the box, before its animation has run. The wait
  // lets the Candle appear before it is taken.
  play("expect field puzzle51 1\nwait 1000\n" + take(25, 22) + "expect field puzzle25 2\n");
}

TEST_F(Level11, TheFullHolderOpensTheRingRotationFromItsViewOnly) {
  resumeAt("zoom41", {{"i33_hit", 1}, {"i34_hit", 1}, {"i35_hit", 1}}, {36});
  // The last piece sets puzzle41 and leads to zoom62. Going back must end on main4 and stay there,
  // although the filled holder is also shown on that scene.
  play("expect visible level/zm41_mc/i3\nexpect hidden level/zm41_mc/i4\n" + drop(36, "zm41_mc") +
       "expect field puzzle41 1\n" + labelIs("zoom62") + back + labelIs("main4"));
  EXPECT_EQ(frameOf("zm41_mc"), 3) << "the scene's holder rests filled";
  play(zoom(41) + labelIs("zoom62"));
}

TEST_F(Level11, SkippingTheRingRotationEndsTheLevelAfterTheClosingAnimation) {
  resumeAt("zoom62", {{"puzzle41", 1}});
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom41");
  EXPECT_FALSE(level->inputLocked()) << "the closing animation plays with input on";
  EXPECT_EQ(field("puzzle52"), 1);
  // Number of frames the closing animation is given, counted on from frame 4, just past the frame
  // 3 where the filled holder rests.
  const int frames = lastFrameOf("zm41_mc") - 4;
  // At 24 frames a second 48 frames take 2000 ms. The extra 50 ms cover the rounding down of the
  // division, so the last frame has been reached.
  wait(frames * 1000 / 24 + 50);
  EXPECT_EQ(frameOf("zm41_mc"), lastFrameOf("zm41_mc"));
  EXPECT_TRUE(level->inputLocked()) << "the level ends";
  // About 950 ms after the last frame with the 50 from before, which is still short of the 1000.
  // The 150 that follow bring it to about 1100, past the change to cong.
  wait(900);
  EXPECT_EQ(gameMc.currentLabel(), "zoom41") << "1000 ms after the last frame";
  wait(150);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 1);
}

// Left during the closing animation: the next showing of the holder, here
// the scene's, ends the level at once.
TEST_F(Level11, ContinuedAfterTheClosingAnimationBeganTheLevelEnds) {
  // puzzle52 = 1 says the closing animation had begun. The holder must not wait for it to play
  // again, and completions must still come to exactly one.
  resumeAt("main4", {{"puzzle41", 1}, {"puzzle62", 1}, {"puzzle52", 1}});
  play(labelIs("cong"));
  EXPECT_EQ(host.completions, 1);
}

TEST_F(Level11, MiniGameWindowsGoBackToTheirScenesAndHideTheirButtonsOnceSolved) {
  resumeAt("zoom61", {{"puzzle25", 1}});
  // The hint button is a switch: frame 2 while on, frame 1 when tapped again.
  play("tap level/hint_btn\nexpect frame level/hint_btn 2\ntap level/hint_btn\nexpect frame level/hint_btn 1\n" +
       back + labelIs("main1"));
  resumeAt("zoom62", {{"puzzle41", 1}});
  play("expect visible level/reset_btn\n" + back + labelIs("main4"));
  resumeAt("zoom62", {{"puzzle41", 1}, {"puzzle62", 1}, {"puzzle52", 1}});
  // With puzzle62 set there is nothing left to skip, reset or hint at, so the three buttons are
  // gone even though the window itself can still be resumed into.
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
}

}  // namespace
