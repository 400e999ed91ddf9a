// Level 9's scenes, views, drops and inner windows from saved states: what
// each shows and what a tap, press or drop there does. The mini-game
// windows are in level09_minigames_test.cpp.
#include "levels/level09/tests/level09_fixture.h"

namespace {

using namespace level09_test;

// Each test puts the level into a saved state with resume(), giving flag values, the scene or view
// to open in and the items held, then plays a script of taps, drops and expectations joined from
// small string helpers. Flags carry the progress: a lock or sequence flag turns 1 when solved and
// 2 when its main item is taken. Script pieces joined with + run in that order, so each depends on
// what ran before it. Where a state lasts a moment, tapNow(), dropNow() and wait() let the test
// look at it before time moves on.
int lastFrame(const platform::Part& p) { return p.totalFrames(); }

// ---- Scenes

TEST_F(Level9, ANewGameShowsEveryHotspotAndSceneObjectWithTheCopiesAtRest) {
  startNewGame();
  // Each row gives a scene, the views whose hotspots show there and the objects lying in it. The
  // hotspot lists hold 12, 9, 15 and 7 numbers and cover views 1 to 43 once each, so a view moved
  // to another scene has to leave its old row.
  expectScenesShow({{1, {3, 8, 10, 14, 16, 17, 30, 36, 37, 41, 42, 43}, {13, 16}},
                    {2, {2, 6, 18, 23, 24, 31, 34, 38, 39}, {}},
                    {3, {1, 4, 5, 11, 12, 13, 15, 19, 20, 22, 27, 29, 32, 33, 40}, {1, 5, 10, 36}},
                    {4, {7, 9, 21, 25, 26, 28, 35}, {6, 20, 24, 27}}});
  // Views 25, 9 and 35 have their hotspots on main4, the last scene listed above; with no flag set
  // their clips there have not left frame 1.
  for (int v : {25, 9, 35}) EXPECT_EQ(gameMc.find("zm" + std::to_string(v) + "_mc").currentFrame(), 1) << v;
}

TEST_F(Level9, ScenesHideWhatIsDone) {
  // A row reads: what is tested, the saved flags, the scene, the names that must be hidden and the
  // names that must still show. View 16 takes two rows because its items have separate flags:
  // puzzle14 at 2 stands for the first one taken, puzzle15 at 1 for the second, and the hotspot
  // goes when both are reached.
  expectScenesHide({
      {"view 16 keeps its hotspot while its Puzzle piece is left", {{"puzzle14", 2}}, 1, {}, {"zoom16"}},
      {"both of view 16's items taken", {{"puzzle14", 2}, {"puzzle15", 1}}, 1, {"zoom16"}, {}},
      {"view 31 needs both its items taken", {{"puzzle29", 2}}, 2, {}, {"zoom31"}},
      {"view 31 done", {{"puzzle29", 2}, {"puzzle30", 1}}, 2, {"zoom31"}, {}},
      {"view 27 needs both its items taken", {{"puzzle25", 2}}, 3, {}, {"zoom27"}},
      {"view 27 done", {{"puzzle25", 2}, {"puzzle26", 1}}, 3, {"zoom27"}, {}},
      {"the twelve buttons solved hide their clue view, not themselves", {{"puzzle34", 1}}, 1, {"zoom36"},
       {"zoom37"}},
      {"the rings solved hide their clue view", {{"puzzle61", 1}}, 1, {"zoom43"}, {"zoom42"}},
      {"the Brush's sign goes with the lock it served", {{"puzzle7", 1}}, 2, {"zoom6"}, {"zoom18"}},
      {"the Cloth's glass goes with the lock it served", {{"puzzle14", 1}}, 3, {"zoom15"}, {"zoom13"}},
      {"main1's objects", {{"puzzle13", 1}, {"puzzle16", 1}}, 1, {"obj13", "zoom14", "obj16", "zoom17"}, {}},
      {"main3's objects", {{"puzzle1", 1}, {"puzzle5", 1}, {"puzzle10", 1}, {"puzzle36", 1}}, 3,
       {"obj1", "zoom1", "obj5", "zoom5", "obj10", "zoom11", "obj36", "zoom40"}, {}},
      {"main4's objects", {{"puzzle6", 1}, {"puzzle20", 1}, {"puzzle24", 1}, {"puzzle27", 1}}, 4,
       {"obj6", "zoom7", "obj20", "zoom21", "obj24", "zoom26", "obj27", "zoom28"}, {}},
      {"the puzzle box goes once its CluePiece is taken", {{"puzzle23", 2}, {"puzzle61", 1}, {"puzzle42", 1}}, 4,
       {"zoom25"}, {"zoom35"}},
      {"the final door stays whatever is done",
       {{"puzzle37", 2}, {"puzzle34", 2}, {"puzzle7", 2}, {"puzzle9", 2}, {"puzzle28", 2}, {"puzzle61", 1},
        {"puzzle3", 1}, {"puzzle13", 1}, {"puzzle16", 1}, {"puzzle14", 2}, {"puzzle15", 1}},
       1, {"zoom41", "zoom37", "zoom36", "zoom8", "zoom10", "zoom30", "zoom16", "zoom3", "zoom43"}, {"zoom42"}},
  });
}

// The copies of the two mini-game entries on main4 wait on frame 3 and only
// show the end; the window opens, and the follow-up is set, from the view.
TEST_F(Level9, TheEntryCopiesOnMain4WaitForTheirViews) {
  // Both ways in are open but neither board is won, so this half fixes the waiting frame that the
  // second half compares with.
  resume({{"puzzle23", 1}, {"puzzle33", 1}}, "main4");
  play(labelIs("main4"));
  EXPECT_EQ(gameMc.find("zm25_mc").currentFrame(), 3);
  EXPECT_EQ(gameMc.find("zm35_mc").currentFrame(), 3);
  // Now puzzle61 and puzzle62 say that both boards are won. Even so main4 must leave puzzle42 and
  // puzzle45 at 0 and the copies on frame 3, since a scene does not do the views' work.
  resume({{"puzzle23", 1}, {"puzzle61", 1}, {"puzzle33", 1}, {"puzzle62", 1}}, "main4");
  play(labelIs("main4") + "expect field puzzle42 0\nexpect field puzzle45 0\n");
  EXPECT_EQ(gameMc.find("zm25_mc").currentFrame(), 3);
  // A visit to view 25 sets puzzle42, and after it the copy on main4 stands on its last frame.
  // View 35 has not been entered, so puzzle45 and its copy stay as they were.
  play(zoom(25) + "expect field puzzle42 1\n" + back + "expect field puzzle45 0\n");
  EXPECT_EQ(gameMc.find("zm25_mc").currentFrame(), lastFrame(gameMc.find("zm25_mc")));
  EXPECT_EQ(gameMc.find("zm35_mc").currentFrame(), 3);
}

TEST_F(Level9, TheSceneHintMarksTheOpenHotspotsForASecond) {
  // With puzzle2 at 1 the hotspot of view 2 is gone from main2, while those of views 6 and 24 are
  // still open; one hint tap therefore covers both cases.
  resume({{"puzzle2", 1}}, "main2");
  tapNow("hint_btn");
  play("expect visible level/hzoom6/mc\nexpect visible level/hzoom24/mc\n");
  EXPECT_FALSE(gameMc.find("hzoom2/mc").visible()) << "a hidden hotspot gets no marker";
  // The markers last a second, so 1100 ms is just past their end.
  wait(1100);
  play("expect hidden level/hzoom6/mc\nexpect hidden level/hzoom24/mc\n");
}

// ---- Navigation, inspect items, the used-item rule

TEST_F(Level9, InspectItemsOpenTheirWindowsAndCloseBackWhereTheyWereOpened) {
  // Pairs of item and inner window. Items 23 and 37, the two clue pieces, both open window 8.
  const std::pair<int, int> windows[] = {{3, 1}, {6, 2}, {8, 3}, {16, 4}, {18, 5}, {24, 6}, {30, 7}, {23, 8}, {37, 8}};
  for (auto [item, k] : windows) {
    resume({}, "main2", {item});
    // The item is hidden as long as its window is open. The release falls on closeBtn without
    // closing the window, as the label check right after it shows; it takes the full tap that
    // follows to get back to main2, where the item shows again.
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\n" + labelIs("iner" + std::to_string(k)) +
         "expect hidden inv/" + std::to_string(item) + "\ntap level/closeBtn\n" + labelIs("main2") +
         "expect visible inv/" + std::to_string(item) + "\n");
  }
  // Inside a window an inspect item opens nothing and is not dragged; any
  // other item is dragged and, with no rule there, snaps back.
  resume({}, "main1", {3, 8, 1});
  // Item 8 has a window of its own, yet pressed inside window 1 it must leave the label at iner1
  // and start no drag. The release that follows ends this press before the Stone is dragged.
  play("press inv/3\nrelease level/closeBtn\n" + labelIs("iner1") + "press inv/8\n" + labelIs("iner1"));
  EXPECT_FALSE(p.display().dragging());
  play("release level/closeBtn\n" + drop(1, "in1_mc") + "expect visible inv/1\nexpect field i1_hit 0\n"
       "tap level/closeBtn\n" + labelIs("main1"));
}

TEST_F(Level9, AMoveIntoAViewIsReportedWithTheLevelNumber) {
  resume({}, "main3");
  // Four moves are made here: into view 12, back to main3, on to main1 and back to main3. Just the
  // first may leave a report.
  play(zoom(12) + back + scene(1) + "tap level/main3\n");
  ASSERT_FALSE(shell->reports.empty());
  EXPECT_EQ(shell->reports.back(), "game9zoom12");
  EXPECT_EQ(shell->reports.size(), 1u) << "moves between scenes report nothing";
}

// At the start of play every clue whose puzzle is done leaves the inventory;
// the two clue pieces go once the final lock opened, the first one first.
TEST_F(Level9, TheUsedItemRuleRunsAtTheStartOfPlay) {
  // Each row names the flag of a solved puzzle and the clue items it uses up. The last row has two
  // items, so it also covers the removal of both clue pieces in one go.
  const std::tuple<const char*, std::vector<int>> done[] = {
      {"puzzle4", {3}},   {"puzzle7", {6}},   {"puzzle9", {8}},   {"puzzle17", {16}},
      {"puzzle19", {18}}, {"puzzle25", {24}}, {"puzzle31", {30}}, {"puzzle38", {23, 37}}};
  for (const auto& [flag, items] : done) {
    SCOPED_TRACE(flag);
    std::vector<int> held = items;
    // The Stone, item 1, goes in behind the clues. It can reach slot 1 only if every clue before
    // it was removed and the rest moved up.
    held.push_back(1);
    // The scene is main2 for a reason: main1 carries a copy of the final door's clip, and with
    // puzzle38 set that copy would end the level.
    resume({{flag, 1}}, "main2", held);
    // A slot's frame number is the number of the item in it, so frame 1 means item 1.
    EXPECT_EQ(level->slot(1).currentFrame(), 1) << "only the Stone is left";
    EXPECT_FALSE(level->placed(2));
  }
}

// During play the clues go only by their puzzles' stop scripts: leaving a
// view or closing a window uses nothing up.
TEST_F(Level9, LeavingAViewOrAWindowUsesNothingUp) {
  // Item 3 is the clue that puzzle4 uses up, and item 6 stands behind it. Setting the flag by hand
  // during play gives a state in which the clue is due to go but no stop script has run yet.
  resume({}, "main2", {3, 6});
  set("puzzle4", 1);
  play(zoom(2) + back + window(6) + "expect visible inv/3\n");
  // The stop script of view 4's clip takes it, here on its copy on main3;
  // shown again, with the item gone, it takes nothing.
  play(scene(3) + "expect hidden inv/3\n" + zoom(4) + back + "expect visible inv/6\n");
  // Item 3 has gone from slot 1, so item 6 has moved up from slot 2 and stays there after the
  // second visit to view 4.
  EXPECT_EQ(level->slot(1).currentFrame(), 6);
}

// ---- Drops

struct DropCase {
  const char* name;
  // A label to open in: a zoom view, a scene or an inner window. The test tells an inner window by
  // its "iner" prefix and reaches it in another way.
  const char* view;
  // The number of the dragged item. Drops are matched by this number, so two items with the same
  // name are still different items.
  int item;
  const char* target;
};

// Each case must leave the target's frame and the inventory as they were. The first three drop an
// item on a clip that takes others of its name, and the rest use a wrong item, place or window.
TEST_F(Level9, ItemsOfTheSameNameOrOffTheirTargetSnapBack) {
  const DropCase cases[] = {
      {"Cap 4 is not a Bone", "zoom19", 4, "zm19_mc"},
      {"PuzzlePiece 12 is not a Pumpkin", "zoom31", 12, "zm31_mc"},
      {"Symbol 25 is not a Skull", "zoom41", 25, "zm41_mc"},
      {"the Stone is not the Hammer", "zoom3", 1, "zm3_mc"},
      {"the Stone away from the jar", "zoom2", 1, "downbtn"},
      {"the Stone on the jar's copy on main2", "main2", 1, "zm2_mc"},
      {"the Hammer in an inner window", "iner1", 2, "in1_mc"},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    // True when the name starts with "iner"; rfind with position 0 looks at the start of the
    // string and nowhere else.
    const bool inner = std::string(c.view).rfind("iner", 0) == 0;
    // The tested item comes first, so it has slot 1 and the checks below can name that slot. Item
    // 3 is held in every case because pressing it opens window 1, the way into "iner1" from main1.
    resume({}, inner ? "main1" : c.view, {c.item, 3});
    if (inner) play("press inv/3\nrelease level/closeBtn\n" + labelIs(c.view));
    // Read before the drop and compared afterwards, as a target need not rest on frame 1.
    const int frame = gameMc.find(c.target).currentFrame();
    play(refusedDrop(c.item, c.target));
    EXPECT_EQ(gameMc.find(c.target).currentFrame(), frame);
    EXPECT_EQ(level->slot(1).currentFrame(), c.item) << "back in its slot";
    // The slot itself is what gets dragged, so besides its item its x position must be back at the
    // stored place.
    EXPECT_EQ(level->slot(1).x(), level->posXarray[1]);
  }
}

TEST_F(Level9, AReleaseWithNoPressChangesNothing) {
  // View 2 with the Stone is a pair that does accept a drop, so a release handled without a press
  // would show up in i1_hit.
  resume({}, "zoom2", {1});
  play("press inv/1\n");
  EXPECT_EQ(level->hud("txtObject").text(), "Stone");
  play("release level/downbtn\n");
  EXPECT_EQ(level->hud("txtObject").text(), "");
  // The handler clears this text at the end of a real drag. A text set by hand therefore tells
  // whether the handler ran: if "kept" is still there, the second release was ignored.
  level->hud("txtObject").setText("kept");
  play("release level/zm2_mc\n");
  EXPECT_EQ(level->hud("txtObject").text(), "kept");
  EXPECT_EQ(field("i1_hit"), 0);
}

// Each Cap fills its own place whichever comes first; the items behind a
// used one move up and the dragged slot is home again.
TEST_F(Level9, SlotFillsShowEachItemInItsOwnPlace) {
  // The inventory goes from 11, 9, 7, 4 to 11, 7, 4 and then to 7, 4. Item 9 fills i3 and item 11
  // fills i4 although i1 and i2 are still empty, so the place follows from the item and not from
  // the order of the drops.
  resume({}, "zoom13", {11, 9, 7, 4});
  play(drop(9, "zm13_mc") + "expect visible level/zm13_mc/i3\nexpect hidden level/zm13_mc/i1\n" +
       drop(11, "zm13_mc") + "expect visible level/zm13_mc/i4\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 7) << "the items behind move up";
  EXPECT_FALSE(level->placed(3));
  EXPECT_EQ(level->slot(1).x(), level->posXarray[1]);
  // Shown again: exactly the two placed.
  play(back + zoom(13) + "expect visible level/zm13_mc/i3\nexpect visible level/zm13_mc/i4\n"
       "expect hidden level/zm13_mc/i1\nexpect hidden level/zm13_mc/i2\nexpect frame level/zm13_mc 1\n");
}

// The third Skull leaves the shelf waiting with input on; the fourth
// completes it with input off at once and plays it on 10 ms later.
TEST_F(Level9, TheLastSkullCompletesTheShelf) {
  // The items are held and dropped in mixed order, with 34 kept for last, to show that completion
  // depends on all four being placed and not on a particular one.
  resume({}, "zoom41", {36, 33, 35, 34});
  play(drop(33, "zm41_mc") + drop(35, "zm41_mc") + drop(36, "zm41_mc") +
       "expect field puzzle37 0\nexpect field inputLocked false\nexpect frame level/zm41_mc 1\n"
       "expect visible level/zm41_mc/i3\n");
  // dropNow() leaves time where it is, so the checks below see the flag set and input off while
  // the clip is still on frame 1.
  dropNow(34, "zm41_mc");
  EXPECT_EQ(field("puzzle37"), 1);
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(gameMc.find("zm41_mc").currentFrame(), 1);
  wait(50);
  // At least 2 and not exactly 2: 50 ms is well past the 10 ms delay, and the clip may have moved
  // on by another frame.
  EXPECT_GE(gameMc.find("zm41_mc").currentFrame(), 2);
  untilInputOn();
  play(take(41, 37) + "expect field puzzle37 2\n");
}

// ---- Locks

struct LockCase {
  int view;
  // The flag that has to be set before the right answer counts, usually a clue read or a clue view
  // seen.
  const char* prerequisite;
  std::vector<int> items;  // taken from the open clip, first item first
  // Clue items held from the start that the opened lock takes away; empty when the lock uses up
  // none.
  std::vector<int> usedUp;
};

TEST_F(Level9, LocksNeedTheirPrerequisitesAndShowTheirCheckButtonUnpressedOnceOpen) {
  const LockCase cases[] = {
      {10, "puzzle60", {9}, {8}},       {16, "i13_hit", {14, 15}, {}}, {27, "puzzle56", {25, 26}, {24}},
      {30, "puzzle43", {28}, {}},       {34, "puzzle44", {32}, {}},    {39, "puzzle47", {35}, {}},
  };
  // Each lock is tried twice with its right answer, first without the prerequisite and then with
  // it. That way the refusal can come from nothing but the missing flag.
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = Vgamecontainer9::tables().locks.at(c.view).stateVar;
    resume({}, v.c_str(), c.usedUp);
    play("expect hidden level/hint_btn\n" + openLock(c.view, answer(c.view)) + "expect field " + flag +
         " 0\nexpect frame level/lock1 1\n");
    resume({{c.prerequisite, 1}}, v.c_str(), c.usedUp);
    play("expect visible level/hint_btn\ntap level/hint_btn\nexpect frame level/hint_btn 2\n" +
         openLock(c.view, answer(c.view)) + "expect field " + flag + " 1\n");
    for (int id : c.usedUp) play("expect hidden inv/" + std::to_string(id) + "\n");
    for (int id : c.items) play(take(c.view, id));
    // Shown again: the last frame, nothing left to take, the check button up.
    play(back);
    // After back, the view is brought up by its label instead of a tap, since a view such as 16 or
    // 27 loses its hotspot once both its items are taken.
    show(v);
    play("expect frame level/lock1 1\n");
    EXPECT_EQ(gameMc.find("zm" + std::to_string(c.view) + "_mc").currentFrame(),
              lastFrame(gameMc.find("zm" + std::to_string(c.view) + "_mc")));
    for (int id : c.items) play("expect hidden level/zm" + std::to_string(c.view) + "_mc/obj" + std::to_string(id) + "\n");
  }
}

TEST_F(Level9, TheTwoItemsOfAnOpenLockGoInEitherOrder) {
  // Puzzle25 at 1 means that the lock is open with item 25 inside. Item 26 is taken first, and the
  // visit in between shows that it stays gone while item 25 can still be taken.
  resume({{"puzzle25", 1}}, "zoom27");
  play(take(27, 26) + back + zoom(27) + "expect hidden level/zm27_mc/obj26\n" + take(27, 25) +
       "expect field puzzle25 2\nexpect field puzzle26 1\n");
}

// The joint clue of view 8 forms in its clip's start script, after the
// handler has tested it for the hint: the lock opens on that entry, the
// hint shows from the next.
TEST_F(Level9, ViewEightsJointClueNeedsTheBrushAndTheScroll) {
  // One half of the clue at a time: with either alone, the right answer must leave both the joint
  // flag and the lock at 0.
  for (auto [brush, scroll] : {std::pair{1, 0}, std::pair{0, 1}}) {
    resume({{"i5_hit", brush}, {"puzzle53", scroll}}, "zoom8", {6});
    play(openLock(8, answer(8)) + "expect field puzzle59 0\nexpect field puzzle7 0\n");
  }
  resume({{"i5_hit", 1}, {"puzzle53", 1}}, "zoom8", {6});
  play("expect hidden level/hint_btn\nexpect field puzzle59 1\n" + back + zoom(8) + "expect visible level/hint_btn\n" +
       openLock(8, answer(8)) + "expect field puzzle7 1\nexpect hidden inv/6\n" + take(8, 7));
}

// The final door: shut without the pieces' clue; open, both clue pieces go
// and a second later the congratulation screen shows.
TEST_F(Level9, TheFinalDoorEndsTheLevel) {
  // Both pieces are taken, as the two flags at 2 say, but puzzle58 is not set, so holding the
  // pieces is not enough.
  resume({{"puzzle23", 2}, {"puzzle37", 2}}, "zoom42", {23, 37, 1});
  play(openLock(42, {3, 3}) + "expect field puzzle38 0\n");
  resume({{"puzzle23", 2}, {"puzzle37", 2}, {"puzzle58", 1}}, "zoom42", {23, 37, 1});
  // The dials are turned in a script and the check button is tapped apart from it, so that the
  // flag can be read before the door's clip runs.
  play(turnDials("zm42_mc", {3, 3}));
  tapNow("lock1");
  EXPECT_EQ(field("puzzle38"), 1);
  // At 600 ms the pieces are gone, but the level's end, 1000 ms after the clip is done, is still
  // to come. The further 1100 ms carry the test past it.
  wait(600);
  EXPECT_EQ(level->slot(1).currentFrame(), 1) << "both clue pieces are used up";
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(gameMc.currentLabel(), "zoom42");
  wait(1100);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 1);
}

// Saved after the door opened but before "cong": the door ends the level
// again, from its view or from its copy on main1.
TEST_F(Level9, AGameSavedWithTheDoorOpenEndsAgain) {
  for (const char* where : {"zoom42", "main1"}) {
    SCOPED_TRACE(where);
    resume({{"puzzle38", 1}, {"puzzle58", 1}}, where);
    play(labelIs("cong"));
    EXPECT_EQ(host.completions, 1);
    // Reset so that the second start has to count its own completion.
    host.completions = 0;
  }
}

// ---- Sequences

struct SequenceCase {
  int view;
  // The flag that makes the buttons count. Without it the presses leave both the sequence's flag
  // and loadMc1 alone.
  const char* gate;
  // The item found behind the sequence, and the clue it uses up, where 0 stands for none.
  int item, usedUp;
};

TEST_F(Level9, SequencesWaitForTheirGatesAndPlayOnFromFrameTwo) {
  const SequenceCase cases[] = {{4, "puzzle52", 4, 3},  {18, "puzzle54", 17, 16}, {20, "puzzle55", 19, 18},
                                {24, "puzzle41", 22, 0}, {32, "puzzle57", 31, 30}, {37, "puzzle46", 34, 0}};
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = Vgamecontainer9::tables().sequences.at(c.view).stateVar;
    const std::vector<int> held = c.usedUp ? std::vector<int>{c.usedUp} : std::vector<int>{};
    const int presses = static_cast<int>(order(c.view).size());
    resume({}, v.c_str(), held);
    play("expect hidden level/hint_btn\n" + pressAll(c.view, order(c.view)) + "expect field " + flag +
         " 0\nexpect frame level/loadMc1 1\n");
    resume({{c.gate, 1}}, v.c_str(), held);
    std::vector<int> first = order(c.view);
    const int last = first.back();
    // The last press is held back from the script and made below with tapNow(), so that the moment
    // of solving can be looked at.
    first.pop_back();
    // loadMc1 moves two frames for each right press: after 3 presses it is on frame 6. With all
    // but the last press made it is therefore on 2 * presses - 2.
    play("expect visible level/hint_btn\ntap level/hint_btn\nexpect frame level/hint_btn 2\n" +
         pressAll(c.view, first) + "expect frame level/loadMc1 " +
         std::to_string(2 * presses - 2) + "\n");
    tapNow("zm" + std::to_string(c.view) + "_mc/q" + std::to_string(last));
    EXPECT_EQ(field(flag), 1);
    EXPECT_EQ(gameMc.find("loadMc1").currentFrame(), 2 * presses);
    EXPECT_TRUE(level->inputLocked());
    const platform::Part clip = gameMc.find("zm" + std::to_string(c.view) + "_mc");
    wait(250);
    EXPECT_EQ(clip.currentFrame(), 1);
    // The steps are 41 ms by integer division, about one frame each, and at most five are taken.
    // From 250 ms they reach 291 and then 332, so the loop stops on the first frame after the 300
    // ms delay and frame 2 is not missed.
    for (int i = 0; i < 5 && clip.currentFrame() == 1; ++i) wait(1000 / 24);
    EXPECT_EQ(clip.currentFrame(), 2) << "300 ms on, it plays from frame 2";
    untilInputOn();
    if (c.usedUp) play("expect hidden inv/" + std::to_string(c.usedUp) + "\n");
    play(take(c.view, c.item) + "expect field " + flag + " 2\n" + back);
    show(v);
    play("expect frame level/loadMc1 " + std::to_string(2 * presses) + "\n");
  }
}

TEST_F(Level9, AWrongPressStartsTheSequenceAgainWithoutCountingItself) {
  // The order begins 4, 1, 4, so three presses give frame 6. The fourth press, 4, is wrong and
  // sends loadMc1 back to 1; had it counted as a new start, the 1 after it would have been right.
  // The 1 is refused too, and the next 4 gives frame 2.
  resume({{"puzzle52", 1}}, "zoom4", {3});
  play(pressAll(4, {4, 1, 4}) + "expect frame level/loadMc1 6\n" + pressAll(4, {4}) +
       "expect frame level/loadMc1 1\n" + pressAll(4, {1}) + "expect frame level/loadMc1 1\n" + pressAll(4, {4}) +
       "expect frame level/loadMc1 2\n");
  resume({{"puzzle46", 1}}, "zoom37");
  play(pressAll(37, {10, 10}) + "expect frame level/loadMc1 1\n" + pressAll(37, order(37)) +
       "expect field puzzle34 1\n");
}

TEST_F(Level9, EachPressedButtonComesUpAHundredMillisecondsAfterItsOwnPress) {
  // With q4 pressed at 0 ms and q1 at 42 ms, they are due up at 100 and 142. The checks fall at
  // 42, 126 and 168 ms: both down, then q4 up with q1 still down, then both up. A single shared
  // timer would fail the middle check.
  resume({{"puzzle52", 1}}, "zoom4", {3});
  tapNow("zm4_mc/q4");
  wait(42);
  tapNow("zm4_mc/q1");
  EXPECT_EQ(gameMc.find("zm4_mc/q4").currentFrame(), 2);
  EXPECT_EQ(gameMc.find("zm4_mc/q1").currentFrame(), 2);
  wait(84);
  EXPECT_EQ(gameMc.find("zm4_mc/q4").currentFrame(), 1);
  EXPECT_EQ(gameMc.find("zm4_mc/q1").currentFrame(), 2);
  wait(42);
  EXPECT_EQ(gameMc.find("zm4_mc/q1").currentFrame(), 1);
}

// ---- Other views

TEST_F(Level9, ClueViewsSetTheirFlagsOnEntry) {
  for (auto [view, flag] : {std::pair{23, "puzzle41"}, std::pair{29, "puzzle43"}, std::pair{33, "puzzle44"},
                            std::pair{36, "puzzle46"}, std::pair{38, "puzzle47"}, std::pair{43, "puzzle50"}}) {
    resume({}, "main1");
    // The flag is read on main1 first, which shows that it is the visit to the view that sets it.
    play(std::string("expect field ") + flag + " 0\n");
    show("zoom" + std::to_string(view));
    EXPECT_EQ(field(flag), 1) << view;
    play(back);
    EXPECT_EQ(field(flag), 1) << "kept after leaving";
  }
}

TEST_F(Level9, TheCupboardOpensOnATapAndOffersItsCluePaper) {
  resume({}, "zoom9");
  play("tap level/zm9_mc\nexpect field puzzle8 1\n" + take(9, 8) + "expect field puzzle8 2\n" + back +
       "expect hidden level/zoom9\n");
  // The copy on main4 opens the same way.
  resume({}, "main4");
  play("tap level/zm9_mc\nexpect field puzzle8 1\n");
}

TEST_F(Level9, ItemUsesPlayTheirTargetsOnAndGiveWhatIsBehind) {
  // Each row holds the view, the item used there, the flag the drop sets and the item found behind
  // it.
  const std::tuple<int, int, const char*, int> uses[] = {
      {2, 1, "i1_hit", 2}, {3, 2, "i2_hit", 3}, {12, 10, "i10_hit", 11}, {22, 20, "i20_hit", 21}};
  for (auto [view, item, hit, given] : uses) {
    SCOPED_TRACE(view);
    resume({}, ("zoom" + std::to_string(view)).c_str(), {item});
    play(drop(item, "zm" + std::to_string(view) + "_mc") + "expect field " + hit + " 1\nexpect hidden inv/" +
         std::to_string(item) + "\n" + take(view, given) + "expect visible inv/" + std::to_string(given) + "\n");
  }
}

// ---- Inner windows

TEST_F(Level9, ClueWindowsSetTheirFlagsOnOpening) {
  for (auto [item, flag] : {std::pair{3, "puzzle52"}, std::pair{8, "puzzle60"}, std::pair{18, "puzzle55"},
                            std::pair{24, "puzzle56"}, std::pair{30, "puzzle57"}}) {
    resume({}, "main1", {item});
    play(window(item) + "expect field " + flag + " 1\n");
  }
}

// A tap opens the clip once, with input off until its last frame; shown
// again it stands open.
TEST_F(Level9, TapWindowsOpenOnceAndStayOpen) {
  for (auto [item, k, flag] : {std::tuple{6, 2, "puzzle53"}, std::tuple{16, 4, "puzzle54"}}) {
    SCOPED_TRACE(flag);
    const std::string clip = "in" + std::to_string(k) + "_mc";
    resume({}, "main1", {item});
    // Opening the window must leave the flag at 0; unlike in the clue windows above, it is the tap
    // on the clip that sets it.
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\nexpect field " + std::string(flag) + " 0\n");
    tapNow(clip);
    EXPECT_EQ(field(flag), 1);
    EXPECT_TRUE(level->inputLocked());
    untilInputOn();
    EXPECT_EQ(gameMc.find(clip).currentFrame(), lastFrame(gameMc.find(clip)));
    // With its click listener gone, the opened clip cannot be started a second time.
    EXPECT_FALSE(gameMc.find(clip).hasListener(platform::EventType::Click, "Tapclip_clk_fun"));
    play("tap level/closeBtn\n" + window(item, "expect frame level/" + clip + " " +
                                                    std::to_string(lastFrame(gameMc.find(clip))) + "\n"));
    EXPECT_EQ(field(flag), 1);
  }
}

TEST_F(Level9, ThePiecesWindowNeedsBothCluePiecesAtItsOpening) {
  // Puzzle23 at 2 but puzzle37 at 0: the window opens from item 23 but shows one piece, and the
  // joint flag puzzle58 stays unset.
  resume({{"puzzle23", 2}}, "main1", {23});
  play(window(23, "expect visible level/i1\nexpect hidden level/i2\n") + "expect field puzzle58 0\n");
  // This time the window is opened from item 37 and from a view, so the test also covers the other
  // piece and the return to "zoom41".
  resume({{"puzzle23", 2}, {"puzzle37", 2}}, "zoom41", {23, 37});
  play(window(37, "expect visible level/i1\nexpect visible level/i2\n") + "expect field puzzle58 1\n" +
       labelIs("zoom41"));
}

TEST_F(Level9, ALevelLeftInAnInnerWindowResumesWhereTheWindowWasOpened) {
  resume({}, "zoom13", {24});
  // The window is left open on purpose here: the level is entered again with "iner6" as its last
  // label, and continuing must lead to "zoom13" with item 24 back in the inventory.
  play("press inv/24\nrelease level/closeBtn\n" + labelIs("iner6"));
  enter();
  play("tap level/btnContinue\n" + labelIs("zoom13") + "expect visible inv/24\n");
}

}  // namespace
