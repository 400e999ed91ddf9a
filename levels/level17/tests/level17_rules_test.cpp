// Level 17's rules from saved states: what each scene, view and window shows,
// and what a tap, press or drop there does; the rewards of a scene's view
// clips; the level end. The boards and their entries are level17_boards_test.
#include "levels/level17/tests/level17_fixture.h"

namespace {

using namespace level17_test;
using levels::Vgamecontainer17;
using platform::EventType;
using platform::Part;
using Fields = std::map<std::string, std::int64_t>;

const std::map<int, std::vector<int>> kHotspots = {
    {1, {3, 8, 15, 18, 26, 27, 37, 38, 41, 42}},
    {2, {1, 2, 19, 21, 28, 29, 35, 36}},
    {3, {6, 7, 9, 10, 13, 14, 17, 20, 22, 30, 31, 39, 40}},
    {4, {4, 5, 11, 12, 16, 23, 24, 25, 32, 33, 34}}};

TEST_F(Level17, ANewGameShowsEveryHotspotAndPictureWithMarkersHidden) {
  startNewGame();
  const std::map<int, std::vector<int>> objs = {{1, {2, 33}}, {2, {16, 25, 26}}, {3, {7, 11, 27, 36}},
                                                {4, {8, 18, 21, 30}}};
  for (const auto& [n, views] : kHotspots) {
    play((n == 1 ? "" : scene(n)) + "expect label level main" + std::to_string(n) + "\n");
    for (int z : views) {
      EXPECT_TRUE(shown("zoom" + std::to_string(z))) << "main" << n << " zoom" << z;
      EXPECT_FALSE(shown("hzoom" + std::to_string(z) + "/mc")) << "marker " << z;
    }
    for (int k : objs.at(n)) EXPECT_TRUE(shown("obj" + std::to_string(k))) << "obj" << k;
  }
  EXPECT_TRUE(inventory().empty());
}

// One row: saved progress, the scene shown, what it hides and what it keeps.
struct HideCase {
  const char* name;
  Fields fields;
  int scene;
  std::vector<const char*> hidden, shown;
};

TEST_F(Level17, ScenesHideWhatIsDone) {
  const std::vector<HideCase> cases = {
      {"main1's items and views", {{"puzzle3", 1}, {"puzzle8", 2}, {"puzzle15", 1}, {"puzzle26", 1}, {"puzzle27", 2},
                                   {"puzzle37", 1}, {"puzzle38", 1}, {"puzzle41", 2}}, 1,
       {"zoom3", "obj2", "zoom8", "zoom15", "zoom26", "zoom27", "zoom37", "obj33", "zoom38", "zoom41"},
       {"zoom18", "zoom42"}},
      {"a lock open, its reward still there", {{"puzzle8", 1}, {"puzzle27", 1}, {"puzzle41", 1}}, 1, {},
       {"zoom8", "zoom27", "zoom41"}},
      {"view 18 stays until view 19's sequence is solved", {{"puzzle18", 1}}, 1, {}, {"zoom18"}},
      {"and goes with it", {{"puzzle19", 1}}, 1, {"zoom18"}, {}},
      {"the final lock stays however far the level is", {{"puzzle48", 1}, {"puzzle41", 2}, {"puzzle27", 2}}, 1,
       {"zoom41", "zoom27"}, {"zoom42"}},
      {"main2's items and views", {{"puzzle2", 2}, {"puzzle19", 2}, {"puzzle21", 1}, {"puzzle28", 1}, {"puzzle29", 1},
                                   {"puzzle35", 2}, {"puzzle36", 2}}, 2,
       {"zoom1", "zoom2", "zoom19", "zoom21", "obj16", "zoom28", "obj25", "zoom29", "obj26", "zoom35", "zoom36"}, {}},
      {"view 1 stays until view 2's lock is open", {{"puzzle1", 1}}, 2, {}, {"zoom1", "zoom2"}},
      {"and goes with it, view 2 waiting for its paper", {{"puzzle2", 1}}, 2, {"zoom1"}, {"zoom2"}},
      {"main3's items and views", {{"puzzle6", 2}, {"puzzle8", 1}, {"puzzle9", 2}, {"puzzle10", 1}, {"puzzle13", 2},
                                   {"puzzle14", 1}, {"puzzle17", 2}, {"puzzle22", 2}, {"puzzle30", 1},
                                   {"puzzle31", 1}, {"puzzle39", 2}, {"puzzle40", 1}}, 3,
       {"zoom6", "zoom7", "zoom9", "zoom10", "obj7", "zoom13", "zoom14", "obj11", "zoom17", "zoom20", "zoom22",
        "zoom30", "obj27", "zoom31", "zoom39", "zoom40", "obj36"}, {}},
      {"view 7 stays after the Cloth until view 8's lock opens", {{"i3_hit", 1}}, 3, {}, {"zoom7"}},
      {"view 20 stays until view 22's lock opens", {{"puzzle20", 1}}, 3, {}, {"zoom20"}},
      {"main4's items and views", {{"puzzle4", 2}, {"puzzle43", 1}, {"puzzle6", 1}, {"puzzle11", 1}, {"puzzle12", 1},
                                   {"puzzle16", 2}, {"puzzle23", 1}, {"puzzle24", 2}, {"puzzle45", 1},
                                   {"puzzle25", 1}, {"puzzle32", 2}, {"puzzle33", 1}, {"puzzle35", 1}}, 4,
       {"zoom4", "zoom5", "zoom11", "obj8", "zoom12", "zoom16", "zoom23", "obj18", "zoom24", "zoom25", "obj21",
        "zoom32", "zoom33", "obj30", "zoom34"}, {}},
      {"view 4 with only its Cloth taken", {{"puzzle4", 2}}, 4, {}, {"zoom4"}},
      {"view 4 with only its Candy taken", {{"puzzle4", 1}, {"puzzle43", 1}}, 4, {}, {"zoom4"}},
      {"view 24 with only its Clue Piece taken", {{"puzzle24", 2}, {"puzzle61", 1}, {"puzzle44", 1}}, 4, {},
       {"zoom24"}},
      {"view 24 with only its Shovel Head taken", {{"puzzle24", 1}, {"puzzle45", 1}, {"puzzle61", 1},
                                                   {"puzzle44", 1}}, 4, {}, {"zoom24"}},
      {"views 5 and 34 stay until their locks open", {{"puzzle5", 1}, {"puzzle34", 1}}, 4, {}, {"zoom5", "zoom34"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    resume("main" + std::to_string(c.scene), c.fields);
    for (const char* h : c.hidden) EXPECT_FALSE(shown(h)) << h;
    for (const char* s : c.shown) EXPECT_TRUE(shown(s)) << s;
  }
}

TEST_F(Level17, HotspotsOpenTheirViewsAndReportThemToTheShell) {
  startNewGame();
  play(zoom(8) + "expect label level zoom8\n");
  EXPECT_EQ(shell->reports.back(), "game17zoom8");
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  play(back + "expect label level main1\n");
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
}

// Each lock: the right dials do nothing without the lock's prerequisite and
// open it with; the hint shows with the prerequisite; what it hands out.
struct LockCase {
  int view;
  std::vector<int> answer;
  const char* prerequisite;
  std::vector<std::pair<int, const char*>> items;  // item and the flag its pick-up raises
};

TEST_F(Level17, LocksOpenOnlyWithTheirPrerequisitesAndHandOutTheirItems) {
  const std::vector<LockCase> cases = {
      {2, {2, 4, 1, 5, 3}, "puzzle1", {{1, "puzzle2"}}},
      {4, {4, 5, 6, 2, 7}, "puzzle49", {{3, "puzzle4"}, {4, "puzzle43"}}},
      {6, {7, 6, 5, 6, 8, 10, 11}, "puzzle5", {{38, "puzzle6"}}},
      {8, {3, 6, 4, 2, 10}, "puzzle51", {{5, "puzzle8"}}},
      {13, {7, 1, 7, 8, 9, 1}, "puzzle50", {{10, "puzzle13"}}},
      {22, {4, 5, 3, 6, 2}, "puzzle53", {{17, "puzzle22"}}},
      {35, {8, 5, 7, 2, 4, 6}, "puzzle54", {{31, "puzzle35"}}},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    resume(v);
    play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + "expect field " + flag +
         " 0\nexpect frame level/lock1 1\nexpect field inputLocked false\n");
    resume(v, {{c.prerequisite, 1}});
    play("expect visible level/hint_btn\ntap level/hint_btn\nexpect frame level/hint_btn 2\n" +
         openLock(c.view, c.answer) + "expect field " + flag + " 1\nexpect frame level/lock1 2\n");
    for (auto [item, itemFlag] : c.items)
      play(take(c.view, item) + "expect visible inv/" + std::to_string(item) + "\nexpect field " + itemFlag +
           (std::string(itemFlag) == flag ? " 2\n" : " 1\n"));
    // Every later entry: open at once, the rewards gone.
    play(back);
    show(v);
    play("expect frame level/lock1 2\n");
    for (auto [item, itemFlag] : c.items) EXPECT_FALSE(shown("zm" + std::to_string(c.view) + "_mc/obj" + std::to_string(item)));
  }
}

TEST_F(Level17, AWrongCombinationChangesNothing) {
  resume("zoom2", {{"puzzle1", 1}});
  play(openLock(2, {2, 4, 1, 5, 4}) + "expect field puzzle2 0\nexpect frame level/lock1 1\n" +
       "tap level/zm2_mc/q5 x" + std::to_string(gameMc.find("zm2_mc/q5").totalFrames() - 2) +
       "\nexpect frame level/zm2_mc/q5 3\ntap level/lock1\nexpect field puzzle2 1\n");
}

// The final lock's two dials turn alike, as far as the longer needs, so the
// second does not stop at its answer; each rests on its answer and wraps.
TEST_F(Level17, TheFinalLocksDialsTurnAlikeAndWrap) {
  resume("zoom42");
  struct Dial {
    const char* part;
    int answer;
  };
  for (const Dial& d : {Dial{"zm42_mc/q1", 7}, Dial{"zm42_mc/q2", 2}}) {
    SCOPED_TRACE(d.part);
    const int frames = gameMc.find(d.part).totalFrames();
    ASSERT_EQ(frames, 8);
    play("tap level/" + std::string(d.part) + " x" + std::to_string(d.answer - 1) + "\nexpect frame level/" + d.part +
         " " + std::to_string(d.answer) + "\ntap level/" + d.part + " x" + std::to_string(frames - d.answer) +
         "\nexpect frame level/" + d.part + " 1\n");
  }
}

// The joint clues form on the entry that finds both halves, in the view or on
// the scene's copy of its clip; that entry's hint was decided before, so it
// shows from the next entry on.
struct JointCase {
  int view, scene;
  const char* flag;
  std::pair<const char*, const char*> halves;
  std::vector<int> answer;
};

TEST_F(Level17, JointCluesFormOnEntryAndOnTheScene) {
  const std::vector<JointCase> cases = {{4, 4, "puzzle49", {"puzzlein1", "puzzlein2"}, {4, 5, 6, 2, 7}},
                                        {8, 1, "puzzle51", {"i3_hit", "puzzlein3"}, {3, 6, 4, 2, 10}},
                                        {22, 3, "puzzle53", {"puzzle52", "puzzle20"}, {4, 5, 3, 6, 2}},
                                        {35, 2, "puzzle54", {"puzzle34", "puzzlein9"}, {8, 5, 7, 2, 4, 6}}};
  for (const JointCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    resume(v, {{c.halves.first, 1}});
    play(openLock(c.view, c.answer) + "expect field " + c.flag + " 0\nexpect field " + flag + " 0\n");
    resume(v, {{c.halves.second, 1}});
    EXPECT_EQ(field(c.flag), 0);
    resume(v, {{c.halves.first, 1}, {c.halves.second, 1}});
    play("expect field " + std::string(c.flag) + " 1\nexpect hidden level/hint_btn\n" + openLock(c.view, c.answer) +
         "expect field " + flag + " 1\n" + back + zoom(c.view) + "expect visible level/hint_btn\n");
    resume("main" + std::to_string(c.scene), {{c.halves.first, 1}, {c.halves.second, 1}});
    EXPECT_EQ(field(c.flag), 1) << "the scene's copy forms it too";
  }
}

// One row per sequence view: its order, its prerequisite, its item and the
// clue item its opening uses up.
struct SequenceCase {
  int view;
  std::vector<int> order;
  const char* prerequisite;
  int item, used;
};

TEST_F(Level17, SequencesCountRightPressesAndOpenAfterTheLast) {
  const std::vector<SequenceCase> cases = {
      {16, {3, 1, 2, 1, 3, 2, 1, 2, 3}, "puzzlein4", 13, 12},
      {19, {2, 1, 1, 2, 3, 1, 4, 2, 1, 2, 1, 1, 2, 4, 1, 3, 2, 1}, "puzzle18", 15, 0},
      {27, {1, 2, 3, 4, 5, 6}, "puzzlein6", 24, 22},
      {32, {2, 1, 3, 1, 2, 3, 1}, "puzzlein8", 29, 28},
      {39, {2, 1, 2, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2, 1, 2}, "puzzlein10", 35, 34},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    const std::string clip = "zm" + std::to_string(c.view) + "_mc";
    const int n = static_cast<int>(c.order.size());
    const std::vector<int> clue = c.used ? std::vector<int>{c.used} : std::vector<int>{};
    // Without the prerequisite: the buttons ignore every press, no hint.
    resume(v, {}, clue);
    touch(clip + "/q1", EventType::Press);
    EXPECT_EQ(frameOf(clip + "/q1"), 1);
    play("expect hidden level/hint_btn\n" + pressAll(c.view, c.order) + "expect field " + flag + " 0\n");
    resume(v, {{c.prerequisite, 1}}, clue);
    play("expect visible level/hint_btn\n");
    // Half the order, then a wrong press: back to the start.
    std::vector<int> half(c.order.begin(), c.order.begin() + n / 2);
    const int wrong = c.order[n / 2] == 1 ? 2 : 1;
    play(pressAll(c.view, half) + "expect frame level/loadMc1 " + std::to_string(2 * (n / 2)) + "\n" +
         pressAll(c.view, {wrong}) + "expect frame level/loadMc1 1\n");
    // Left in the middle: the next entry starts again.
    play(pressAll(c.view, half) + back + zoom(c.view) + "expect frame level/loadMc1 1\n" + pressAll(c.view, c.order) +
         "expect field " + flag + " 1\nexpect frame level/loadMc1 " + std::to_string(2 * n) + "\n");
    if (c.used) {
      EXPECT_FALSE(level->placed(1)) << "the clue item is used up";
    }
    play(take(c.view, c.item) + "expect field " + flag + " 2\n");
    // Done: the progress full and the clip at its end on every entry.
    resume(v, {{flag, 2}});
    EXPECT_EQ(frameOf("loadMc1"), gameMc.find("loadMc1").totalFrames());
    EXPECT_EQ(frameOf(clip), gameMc.find(clip).totalFrames());
  }
}

TEST_F(Level17, AWrongPressIsNotTheFirstOfANewTry) {
  resume("zoom16", {{"puzzlein4", 1}});
  // 3, 1 are right, the second 3 is wrong; the order starts with 3 again.
  play(pressAll(16, {3, 1, 3}) + "expect frame level/loadMc1 1\n" + pressAll(16, {3}) +
       "expect frame level/loadMc1 2\n");
}

TEST_F(Level17, TheLastPressPlaysTheClipThreeHundredMillisecondsLater) {
  resume("zoom19", {{"puzzle18", 1}});
  std::vector<int> order = {2, 1, 1, 2, 3, 1, 4, 2, 1, 2, 1, 1, 2, 4, 1, 3, 2, 1};
  order.pop_back();
  play(pressAll(19, order));
  touch("zm19_mc/q1", EventType::Press);
  EXPECT_EQ(field("puzzle19"), 1);
  EXPECT_EQ(frameOf("loadMc1"), 36);
  EXPECT_TRUE(level->inputLocked());
  wait(250);
  EXPECT_EQ(frameOf("zm19_mc"), 1);
  wait(100);
  EXPECT_GE(frameOf("zm19_mc"), 3) << "plays from frame 3";
  wait(2000);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_TRUE(shown("zm19_mc/obj15"));
}

// One row: the view, the items held, the drop and whether it acts.
struct DropCase {
  const char* name;
  const char* label;
  std::vector<int> held;
  int item;
  const char* target;
  const char* flag;  // the hit flag that must (not) be set
  bool acts;
};

TEST_F(Level17, DropsActOnlyOnTheirTargetsInTheirViews) {
  const std::vector<DropCase> cases = {
      {"the Cloth on its spot", "zoom7", {3}, 3, "zm7_mc", "i3_hit", true},
      {"the Cloth beside it", "zoom7", {3}, 3, "downbtn", "i3_hit", false},
      {"the Key in the Cloth's view", "zoom7", {11}, 11, "zm7_mc", "i11_hit", false},
      {"the Symbol on its spot", "zoom12", {8}, 8, "zm12_mc", "i8_hit", true},
      {"the Key on its lock", "zoom15", {11}, 11, "zm15_mc", "i11_hit", true},
      {"the Shovel on the ground", "zoom26", {39}, 39, "zm26_mc", "i39_hit", true},
      {"the Sickle on the grass", "zoom31", {40}, 40, "zm31_mc", "i40_hit", true},
      {"the Screw Driver on its screws", "zoom38", {33}, 33, "zm38_mc", "i33_hit", true},
      {"a Symbol where the Symbols of view 36 go, but not this one", "zoom36", {8}, 8, "zm36_mc", "i8_hit", false},
      {"a Puzzle Piece of view 41 in view 24", "zoom24", {32}, 32, "zm24_mc", "i32_hit", false},
      {"an item dropped on a scene", "main3", {3}, 3, "zm7_mc", "i3_hit", false},
      {"the Shovel Head on its Handle", "main4", {21, 20}, 20, "in5_mc", "i20_hit", true},
      {"the Rope on the Stick before the Sickle Head", "main4", {27, 25}, 25, "in7_mc", "i25_hit", false},
      {"the Sickle Head on the Stick", "main4", {27, 26}, 26, "in7_mc", "i26_hit", true},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    resume(c.label, {}, c.held);
    const int slot = static_cast<int>(c.held.size());
    // The windows: opened by the press on the first item held.
    if (std::string(c.target).rfind("in", 0) == 0)
      play("press inv/" + std::to_string(c.held[0]) + "\nrelease level/closeBtn\n");
    play(drop(c.item, c.target) + "expect field " + c.flag + (c.acts ? " 1\n" : " 0\n"));
    EXPECT_EQ(level->placed(slot), !c.acts);
    if (!c.acts) {
      EXPECT_EQ(level->slot(slot).x(), level->posXarray[slot]) << "the slot went home";
      EXPECT_TRUE(level->slot(slot).visible());
      EXPECT_EQ(gameMc.find("txtObject").text(), "");
    }
  }
}

TEST_F(Level17, SlotFillsTakeTheirItemsInAnyOrderOverSeveralVisits) {
  resume("zoom17", {}, {13, 6, 10, 7});
  play(drop(10, "zm17_mc") + drop(6, "zm17_mc") + "expect visible level/zm17_mc/i1\nexpect visible level/zm17_mc/i3\n"
       "expect hidden level/zm17_mc/i2\nexpect hidden level/zm17_mc/i4\nexpect field puzzle17 0\n");
  // Left, and the app started again: the two Skulls still show.
  resume("zoom17", {{"i6_hit", 1}, {"i10_hit", 1}}, {13, 7});
  play("expect visible level/zm17_mc/i1\nexpect visible level/zm17_mc/i3\nexpect hidden level/zm17_mc/i2\n" +
       drop(7, "zm17_mc") + "expect field puzzle17 0\n");
  // The last one completes the fill, input off until the clip has played.
  dragNow(13, "zm17_mc");
  EXPECT_EQ(field("puzzle17"), 1);
  EXPECT_TRUE(level->inputLocked());
  wait(50);
  EXPECT_GT(frameOf("zm17_mc"), 1);
  play("wait 1000\n" + take(17, 14) + "expect field puzzle17 2\n");
  EXPECT_EQ(inventory(), (std::vector<int>{14}));
}

TEST_F(Level17, ItemNamesRepeatButOnlyTheIdCounts) {
  resume("zoom9", {}, {6, 4, 14, 19, 37});
  for (auto [item, name] : {std::pair{6, "Skull"}, std::pair{4, "Candy"}, std::pair{14, "Puzzle Piece"}})
    play("press inv/" + std::to_string(item) + "\nexpect text level/txtObject " + name + "\nrelease level/downbtn\n");
  play(drop(6, "zm9_mc") + "expect field i6_hit 0\n" + drop(4, "zm9_mc") + "expect field i4_hit 1\n" +
       "expect visible level/zm9_mc/i1\nexpect hidden level/zm9_mc/i2\n");
  EXPECT_EQ(level->data.strInventoryObject[23], " ");
  // Both Clue Pieces open the same window.
  for (int piece : {19, 37})
    play("press inv/" + std::to_string(piece) + "\nrelease level/closeBtn\nexpect label level iner11\n"
         "tap level/closeBtn\nexpect label level zoom9\n");
}

TEST_F(Level17, ClueWindowsSetTheirFlagsAndTapWindowsOpenOnce) {
  // Clue views, window 12's under its own flag.
  for (auto [item, flag] : {std::pair{1, "puzzlein1"}, std::pair{12, "puzzlein4"}, std::pair{22, "puzzlein6"},
                            std::pair{34, "puzzlein10"}, std::pair{9, "puzzle50"}}) {
    SCOPED_TRACE(flag);
    resume("main1", {}, {item});
    play(window(item) + "expect field " + std::string(flag) + " 1\n" + window(item) + "expect field " + flag +
         " 1\nexpect label level main1\n");
  }
  // Tap-to-open, window 13's under its own flag.
  const std::vector<std::tuple<int, int, const char*>> taps = {
      {2, 2, "puzzlein2"}, {38, 3, "puzzlein3"}, {28, 8, "puzzlein8"}, {30, 9, "puzzlein9"}, {16, 13, "puzzle52"}};
  for (auto [item, k, flag] : taps) {
    SCOPED_TRACE(flag);
    const std::string clip = "in" + std::to_string(k) + "_mc";
    resume("zoom3", {}, {item});
    play(window(item, "expect frame level/" + clip + " 1\ntap level/" + clip + "\nexpect field " + flag + " 1\n") +
         "expect label level zoom3\n");
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\nexpect field inputLocked false\n");
    EXPECT_EQ(frameOf(clip), gameMc.find(clip).totalFrames());
    EXPECT_FALSE(gameMc.find(clip).hasListener(EventType::Click, "Tapclip_clk_fun"));
    play("tap level/closeBtn\nexpect visible inv/" + std::to_string(item) + "\n");
  }
}

TEST_F(Level17, AnInnerWindowSavesNoLabel) {
  resume("zoom36", {}, {34});
  play("press inv/34\nrelease level/closeBtn\nexpect label level iner10\n");
  enter();
  play("tap level/btnContinue\nexpect label level zoom36\nexpect visible inv/34\n");
}

TEST_F(Level17, TheStickTakesTheSickleHeadThenTheRope) {
  resume("main2", {}, {27, 25, 26});
  play(window(27, drop(25, "in7_mc") + "expect field i25_hit 0\n" + drop(26, "in7_mc") +
                      "expect frame level/in7_mc 16\nexpect field inputLocked false\n" +
                      // Its words then ask only for the Rope: the Sickle Head is on.
                      "expect visible level/in7_mc/captionLine16\nexpect hidden level/in7_mc/captionLine1\n"));
  // Left between the stages, and the app started again: the window rests at 16.
  resume("main2", {{"i26_hit", 1}}, {27, 25});
  play("press inv/27\nrelease level/closeBtn\nexpect frame level/in7_mc 16\nexpect field inputLocked false\n" +
       drop(25, "in7_mc") + "expect field i25_hit 1\nexpect visible level/in7_mc/obj40\n" +
       "tap level/in7_mc/obj40\nexpect field puzzlein7 1\nexpect visible inv/40\n");
  EXPECT_FALSE(shown("mcContent/mcContainer/i1")) << "the Stick, still in its window";
  play("tap level/closeBtn\nexpect hidden inv/27\n");
  EXPECT_EQ(inventory(), (std::vector<int>{40}));
  // Both stages done but the Sickle not taken: straight to the end, offered.
  resume("main2", {{"i26_hit", 1}, {"i25_hit", 1}}, {27});
  play("press inv/27\nrelease level/closeBtn\nexpect visible level/in7_mc/obj40\n");
  EXPECT_EQ(frameOf("in7_mc"), gameMc.find("in7_mc").totalFrames());
}

TEST_F(Level17, TheShovelHeadGoesOnItsHandleAndTheHandleGoesWithTheShovel) {
  // The Shovel Head is held before the Handle: its use moves the Handle's
  // hidden slot down, and the close still finds it.
  resume("zoom25", {}, {20, 21, 8});
  play("press inv/21\nrelease level/closeBtn\nexpect label level iner5\n" + drop(20, "in5_mc") +
       "expect field i20_hit 1\n");
  EXPECT_EQ(level->fieldText("lastobj").value_or(""), "i1");
  // An inspect item pressed in the window only shows its name.
  play("press inv/8\nexpect text level/txtObject Symbol\nrelease level/closeBtn\nexpect label level iner5\n");
  play("tap level/in5_mc/obj39\nexpect field puzzlein5 1\ntap level/closeBtn\nexpect label level zoom25\n");
  EXPECT_EQ(inventory(), (std::vector<int>{8, 39}));
  // Later: the window shows its end, the Shovel gone.
  resume("main1", {{"i20_hit", 1}, {"puzzlein5", 1}}, {21});
  EXPECT_TRUE(inventory().empty()) << "used up at the start of play";
}

TEST_F(Level17, UsedItemsLeaveAtTheStartOfPlayAndOnEveryWayBack) {
  // Saved with the Sickle taken but the Stick still held.
  resume("zoom31", {{"puzzlein7", 1}}, {25, 27, 40});
  EXPECT_EQ(inventory(), (std::vector<int>{25, 40}));
  // The rule once nothing is left to use up changes nothing.
  play(back + "expect label level main3\n");
  EXPECT_EQ(inventory(), (std::vector<int>{25, 40}));
}

TEST_F(Level17, TheCluePiecesWindowShowsThePiecesHeldAndGivesTheCodeWithBoth) {
  resume("main1", {{"puzzle24", 2}}, {19});
  play(window(19, "expect visible level/in11_mc/i1\nexpect hidden level/in11_mc/i2\n") + "expect field puzzle48 0\n");
  resume("main1", {{"puzzle24", 2}, {"puzzle41", 2}}, {19, 37});
  play(window(37, "expect visible level/in11_mc/i1\nexpect visible level/in11_mc/i2\n") + "expect field puzzle48 1\n");
}

// Rewards armed at once by several view clips of one scene: each gives its
// own item and sets its own flag, whichever is taken first.
TEST_F(Level17, ASceneWithSeveralRewardsArmedHandsOutEachAsItsOwn) {
  struct Reward {
    int clip, item;
    const char* flag;
    std::int64_t to;
  };
  struct SceneCase {
    int scene;
    Fields fields;
    std::vector<Reward> rewards;  // in the order taken
  };
  const std::vector<SceneCase> cases = {
      {1, {{"puzzle8", 1}, {"i11_hit", 1}, {"i39_hit", 1}, {"puzzle27", 1}, {"i33_hit", 1}},
       {{38, 34, "puzzle38", 1}, {27, 24, "puzzle27", 2}, {8, 5, "puzzle8", 2}, {26, 22, "puzzle26", 1},
        {15, 12, "puzzle15", 1}}},
      {4, {{"puzzle4", 1}, {"i8_hit", 1}, {"puzzle16", 1}, {"puzzle24", 1}, {"puzzle61", 1}, {"puzzle44", 1}},
       {{24, 20, "puzzle45", 1}, {4, 4, "puzzle43", 1}, {16, 13, "puzzle16", 2}, {4, 3, "puzzle4", 2},
        {24, 19, "puzzle24", 2}, {12, 9, "puzzle12", 1}}},
  };
  for (const SceneCase& c : cases) {
    SCOPED_TRACE(c.scene);
    resume("main" + std::to_string(c.scene), c.fields);
    play("wait 1000\n");
    std::vector<int> items;
    for (const Reward& r : c.rewards) {
      SCOPED_TRACE(r.item);
      play(take(r.clip, r.item) + "expect field " + r.flag + " " + std::to_string(r.to) + "\n");
      items.push_back(r.item);
      EXPECT_EQ(inventory(), items);
    }
  }
}

// The level end: a second after the final lock's clip, through a pause; a
// level continued with the lock open ends again, in the view or on main1.
TEST_F(Level17, TheFinalLockEndsTheLevelASecondAfterItsClip) {
  resume("zoom42", {{"puzzle48", 1}}, {19, 8, 37});
  play(openLock(42, {7, 2}) + "expect label level cong\n");
  EXPECT_EQ(host.completions, 1);

  auto continueAt = [this](const char* label) {
    leave();
    writeSave({{"labelname", platform::Value(std::string(label))},
               {"saved", platform::Value(std::string("saved"))},
               {"puzzle42", platform::Value(std::int64_t{1})},
               {"inven1", platform::List{true, true, 19, "i19"}},
               {"inven2", platform::List{true, true, 37, "i37"}}});
    enter();
    touch("btnContinue", EventType::Press);
  };
  continueAt("zoom42");
  EXPECT_EQ(gameMc.currentLabel(), "zoom42");
  EXPECT_TRUE(inventory().empty()) << "both Clue Pieces used up";
  EXPECT_TRUE(level->inputLocked());
  wait(900);
  EXPECT_EQ(gameMc.currentLabel(), "zoom42");
  wait(150);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 2);
  continueAt("main1");
  wait(1050);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 3);
}

TEST_F(Level17, TheFinalLockWaitsForBothCluePiecesSeenTogether) {
  resume("zoom42", {}, {19, 37});
  play("expect hidden level/hint_btn\n" + openLock(42, {7, 2}) + "expect field puzzle42 0\nexpect label level zoom42\n");
  EXPECT_EQ(inventory(), (std::vector<int>{19, 37}));
}

}  // namespace
