// Level 7's rules from saved states: what each scene, view and window shows,
// and what a tap, press or drop there does; the two boards; the level end.
#include "levels/level07/tests/level07_fixture.h"

#include "platform/display/stage.h"

namespace {

using namespace level07_test;
using levels::Vgamecontainer7;
using platform::EventType;
using platform::Part;

// A press or click that the runner would follow by waiting out every delay.
void dispatch(const Part& p, EventType type) { platform::Stage::dispatch(p, type, p.centreOnStage()); }

// A new game has no progress, so it is the baseline for the hiding rules tested below: the
// hotspots and loose items show, the hint markers stay hidden, the flags are 0 and slot 1 is
// empty.
TEST_F(Level7, ANewGameShowsEveryHotspotAndPictureWithMarkersHidden) {
  startNewGame();
  // Scene number to the views reached from it. The four lists together name each view from 1 to 41
  // exactly once, so a hotspot moved to another scene has to move here too.
  const std::map<int, std::vector<int>> zooms = {{1, {4, 5, 6, 9, 20, 25, 33, 34, 39, 40}},
                                                 {2, {1, 3, 10, 15, 26, 28, 36, 38}},
                                                 {3, {2, 11, 13, 18, 19, 21, 22, 23, 27, 30, 31, 37}},
                                                 {4, {7, 8, 12, 14, 16, 17, 24, 29, 32, 35, 41}}};
  // Only items lying loose in a scene are listed. Others, such as 3 or 5, are handed out by a
  // lock, fill, sequence or window and have no picture to check here.
  const std::map<int, std::vector<int>> objs = {
      {1, {4, 6, 10, 21}}, {2, {1, 11, 27, 34, 36}}, {3, {2, 12, 28}}, {4, {9, 13, 15, 17}}};
  for (const auto& [n, views] : zooms) {
    // The map runs through the scenes in ascending order. A new game already stands on main1, so
    // the first round needs no move and only checks the label.
    play((n == 1 ? "" : scene(n)) + "expect label level main" + std::to_string(n) + "\n");
    for (int z : views) {
      EXPECT_TRUE(gameMc.find("zoom" + std::to_string(z)).visible()) << "main" << n << " zoom" << z;
      EXPECT_FALSE(gameMc.find("hzoom" + std::to_string(z) + "/mc").visible()) << "marker " << z;
    }
    for (int k : objs.at(n)) EXPECT_TRUE(gameMc.find("obj" + std::to_string(k)).visible()) << "obj" << k;
  }
  for (int id = 1; id <= 37; ++id) EXPECT_EQ(field("puzzle" + std::to_string(id)), 0);
  EXPECT_FALSE(level->placed(1)) << "an empty inventory";
}

// One row: saved progress, the scene shown, what it hides and what it keeps.
struct HideCase {
  const char* name;
  std::vector<std::pair<const char*, std::int64_t>> fields;
  int scene;
  // Clip names looked up on the scene. A clip in neither list is not checked, so a row states only
  // what its progress is about.
  std::vector<const char*> hidden, shown;
};

// For a view with a lock, a fill or a sequence, 1 means open or solved and 2 means its item is
// taken; for a loose item 1 already means taken. Views 7, 22 and 31 hand out two items and keep
// the second in a flag of its own, puzzle50, puzzle52 and puzzle53, so their hotspots go only when
// both flags say so.
TEST_F(Level7, ScenesHideWhatIsDone) {
  const std::vector<HideCase> cases = {
      {"loose items go with their hotspots", {{"puzzle4", 1}, {"puzzle6", 1}, {"puzzle9", 1}, {"puzzle20", 1}}, 1,
       {"obj4", "zoom4", "obj6", "zoom6", "obj10", "zoom9", "obj21", "zoom20"}, {"zoom5", "zoom25"}},
      {"a slot fill's hotspot stays until its piece is taken", {{"puzzle5", 1}}, 1, {}, {"zoom5"}},
      {"and goes with it", {{"puzzle5", 2}}, 1, {"zoom5"}, {}},
      {"view 22 stays while one of its items is left", {{"puzzle22", 2}}, 3, {"zoom21"}, {"zoom22"}},
      {"the same the other way round", {{"puzzle22", 1}, {"puzzle52", 1}}, 3, {"zoom21"}, {"zoom22"}},
      {"view 22 with both items taken", {{"puzzle22", 2}, {"puzzle52", 1}}, 3, {"zoom22"}, {}},
      {"view 31 with one item left", {{"puzzle31", 2}}, 3, {}, {"zoom31"}},
      {"view 31 with both", {{"puzzle31", 2}, {"puzzle53", 1}}, 3, {"zoom31"}, {}},
      {"view 7 with one item left", {{"puzzle7", 2}}, 4, {}, {"zoom7"}},
      {"view 7 with both", {{"puzzle7", 2}, {"puzzle50", 1}}, 4, {"zoom7"}, {}},
      {"the Mop used keeps view 21", {{"i21_hit", 1}}, 3, {}, {"zoom21"}},
      {"the Symbol used keeps view 29", {{"i27_hit", 1}}, 4, {}, {"zoom29"}},
      {"view 31 open hides view 29", {{"puzzle31", 1}}, 4, {"zoom29"}, {}},
      {"view 27 open hides its clue view on main1", {{"puzzle27", 1}}, 1, {"zoom25"}, {}},
      {"and on main2", {{"puzzle27", 1}}, 2, {"zoom26"}, {}},
      {"view 35 open hides its clue view", {{"puzzle35", 1}}, 1, {"zoom34"}, {}},
      {"view 19 solved hides its clue view", {{"puzzle19", 1}}, 3, {"zoom18"}, {"zoom19"}},
      {"view 41 goes with view 17", {{"puzzle17", 2}, {"puzzle61", 1}, {"puzzle51", 1}}, 4, {"zoom17", "zoom41"}, {}},
      {"view 17 done but its item left", {{"puzzle17", 1}, {"puzzle61", 1}}, 4, {}, {"zoom17", "zoom41"}},
      {"main2's items and locks", {{"puzzle1", 1}, {"puzzle3", 2}, {"puzzle10", 1}, {"puzzle15", 1}, {"puzzle28", 1},
                                   {"puzzle36", 1}, {"puzzle38", 1}}, 2,
       {"obj1", "zoom1", "zoom3", "obj11", "zoom10", "zoom15", "obj27", "zoom28", "obj34", "zoom36", "obj36", "zoom38"},
       {"zoom26"}},
      {"main3's items and locks", {{"puzzle2", 1}, {"puzzle11", 1}, {"puzzle13", 2}, {"puzzle23", 2}, {"puzzle27", 2},
                                   {"puzzle30", 1}, {"puzzle37", 2}}, 3,
       {"obj2", "zoom2", "obj12", "zoom11", "zoom13", "zoom23", "zoom27", "obj28", "zoom30", "zoom37"}, {"zoom19"}},
      {"main4's items and locks", {{"puzzle8", 1}, {"puzzle12", 1}, {"puzzle14", 1}, {"puzzle16", 1}, {"puzzle24", 2},
                                   {"puzzle32", 1}, {"puzzle35", 2}}, 4,
       {"obj9", "zoom8", "obj13", "zoom12", "obj15", "zoom14", "obj17", "zoom16", "zoom24", "zoom32", "zoom35"},
       {"zoom17"}},
      {"the last fills and zoom view 40, which never goes", {{"puzzle33", 2}, {"puzzle39", 2}, {"puzzle62", 1},
                                                             {"puzzle54", 1}}, 1, {"zoom33", "zoom39"}, {"zoom40"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from its own save, so no progress carries over from the row before. Flags
    // that a row leaves out count as 0.
    resume(c.fields, ("main" + std::to_string(c.scene)).c_str());
    for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
    for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
  }
}

TEST_F(Level7, TheSceneHintShowsTheMarkersOfShownHotspotsForASecond) {
  resume({{"puzzle1", 1}}, "main2");
  // Sent directly because the runner would wait out the second the markers show for, and they
  // would be hidden again before the first check.
  dispatch(gameMc.find("hint_btn"), EventType::Click);
  EXPECT_FALSE(gameMc.find("hzoom1/mc").visible()) << "zoom1 is hidden";
  EXPECT_TRUE(gameMc.find("hzoom3/mc").visible());
  // The markers go after 1000 ms, but a delay falls due on a frame step, which can add up to 42
  // ms. 1100 ms covers both.
  wait(1100);
  EXPECT_FALSE(gameMc.find("hzoom3/mc").visible());
}

// Each lock: the right dials do nothing without the lock's prerequisite and
// open it with; the hint shows with the prerequisite where the view has one.
struct LockCase {
  int view;
  std::vector<int> answer;
  // The save field that is set to 1 for the second pass; the first pass runs with no progress at
  // all.
  const char* prerequisite;
  bool hinted;
  int item;  // handed out once open
};

TEST_F(Level7, LocksOpenOnlyWithTheirPrerequisites) {
  // The flags puzzle56, puzzle58 and puzzle57 are written straight into the save instead of being
  // formed from their halves. That is why the hint already shows on this first entry, unlike in
  // the test of the joint clues below.
  const std::vector<LockCase> cases = {
      {3, {2, 5, 8, 8, 4}, "puzzlein1", false, 3},   {13, {2, 4, 3, 5}, "puzzle56", true, 14},
      {22, {4, 6, 3, 7, 2}, "i21_hit", true, 22},    {27, {7, 6, 5, 3, 4, 2}, "puzzle58", true, 26},
      {31, {8, 6, 2, 4, 3}, "puzzle57", true, 29},   {35, {4, 1, 3, 2}, "puzzle34", true, 33},
      {37, {4, 10, 2, 7, 6}, "puzzlein8", false, 35},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    resume({}, v.c_str());
    // The dials are turned to the right answer, yet the flag stays 0 and the lock clip stays on
    // frame 1. Input must also be on again, or a refused answer would leave the player stuck.
    play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + "expect field " + flag +
         " 0\nexpect frame level/lock1 1\nexpect field inputLocked false\n");
    resume({{c.prerequisite, 1}}, v.c_str());
    // The flag goes from 0 to 1 when the lock opens and to 2 when the item is taken. Views 22 and
    // 31 hold a second item, which is left lying here because only the item in the row moves this
    // flag.
    play(std::string(c.hinted ? "expect visible" : "expect hidden") + " level/hint_btn\n" +
         openLock(c.view, c.answer) + "expect field " + flag + " 1\nexpect frame level/lock1 2\n" +
         take(c.view, c.item) + "expect field " + flag + " 2\nexpect visible inv/" + std::to_string(c.item) + "\n");
  }
}

// The answer for view 37 needs this dial at 10, which is nine taps from frame 1. The dial turns
// back to 1 one step before its last frame: with 12 frames, two more taps go from 10 to 11 and
// then to 1, so the last frame is never a position.
TEST_F(Level7, TheSecondDialOfViewThirtySevenReachesTen) {
  resume({}, "zoom37");
  Part dial = gameMc.find("zm37_mc/q2");
  ASSERT_GE(dial.totalFrames(), 11);
  play("tap level/zm37_mc/q2 x9\nexpect frame level/zm37_mc/q2 10\n");
  play("tap level/zm37_mc/q2 x" + std::to_string(dial.totalFrames() - 10) + "\nexpect frame level/zm37_mc/q2 1\n");
}

// The joint clues form on the first entry that finds both halves; that
// entry's hint is decided before, so it shows from the next entry on.
struct JointCase {
  int view;
  const char* flag;
  // Both fields must be 1 before the joint flag forms. The test leaves out the second one for its
  // first pass.
  std::pair<const char*, const char*> halves;
  std::vector<int> answer;
};

TEST_F(Level7, JointCluesFormOnEntryAndOnTheScene) {
  const std::vector<JointCase> cases = {{13, "puzzle56", {"puzzlein3", "puzzlein4"}, {2, 4, 3, 5}},
                                        {27, "puzzle58", {"puzzle25", "puzzle26"}, {7, 6, 5, 3, 4, 2}},
                                        {31, "puzzle57", {"i27_hit", "puzzlein7"}, {8, 6, 2, 4, 3}}};
  for (const JointCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view);
    resume({{c.halves.first, 1}}, v.c_str());
    play(openLock(c.view, c.answer) + "expect field " + c.flag + " 0\nexpect field puzzle" +
         std::to_string(c.view) + " 0\n");
    // Entering with both halves sets the joint flag at once, so the lock opens on this same visit
    // although the hint is still hidden. Going back and tapping the hotspot makes the second
    // entry, where the hint shows; the hotspot is still there because the item has not been taken.
    resume({{c.halves.first, 1}, {c.halves.second, 1}}, v.c_str());
    play("expect field " + std::string(c.flag) + " 1\nexpect hidden level/hint_btn\n" + openLock(c.view, c.answer) +
         "expect field puzzle" + std::to_string(c.view) + " 1\n" + back + "tap level/zoom" + std::to_string(c.view) +
         "\nexpect visible level/hint_btn\n");
    // The scene's copy of the lock clip forms it as well.
    resume({{c.halves.first, 1}, {c.halves.second, 1}}, "main3");
    // Views 13, 27 and 31 are all reached from main3, so this one scene serves the three rows
    // without any of the views being opened.
    play("expect field " + std::string(c.flag) + " 1\n");
  }
}

// One row per sequence view: its order, its prerequisite, its item.
struct SequenceCase {
  int view;
  // Button numbers in the order they must be pressed, one entry for each press, so a repeated
  // number means that button again.
  std::vector<int> order;
  const char* prerequisite;
  int item;
};

// Other tests pick rows by index, 0 for view 7 and 1 for view 19, so a new row belongs at the end.
// The orders are 25, 8 and 14 presses long.
const std::vector<SequenceCase> kSequences = {
    {7, {1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5}, "puzzlein2", 7},
    {19, {1, 3, 5, 7, 2, 4, 6, 8}, "puzzle18", 20},
    {23, {2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 2, 1}, "puzzlein6", 24},
};

// The progress clip shows frame 1 for no right presses and frame 2k after k of them. View 19 has 8
// presses, so half the order gives frame 8 and the whole order frame 16. View 7 has 25, and
// because n / 2 rounds down its half is 12 presses and frame 24.
TEST_F(Level7, SequencesCountRightPressesAndOpenAfterTheLast) {
  for (const SequenceCase& c : kSequences) {
    SCOPED_TRACE(c.view);
    // The runner addresses clips with a leading "level/", while gameMc.find starts below it. The
    // calls of substr(6) further down cut off exactly those six characters.
    const std::string v = "zoom" + std::to_string(c.view), clip = "level/zm" + std::to_string(c.view) + "_mc";
    const std::string flag = "puzzle" + std::to_string(c.view);
    const int n = static_cast<int>(c.order.size());
    // Without the prerequisite: no pressed frame, no count, no hint.
    resume({}, v.c_str());
    // Pressed directly because the runner would wait until the button is up again, and frame 1
    // would then prove nothing about whether it went down.
    dispatch(gameMc.find(clip.substr(6) + "/q1"), EventType::Press);
    play("expect frame " + clip + "/q1 1\nexpect frame level/loadMc1 1\nexpect hidden level/hint_btn\n" +
         pressAll(c.view, c.order) + "expect field " + flag + " 0\n");
    resume({{c.prerequisite, 1}}, v.c_str());
    play("expect visible level/hint_btn\n");
    // Half the order, then a wrong press: back to the start.
    std::vector<int> half(c.order.begin(), c.order.begin() + n / 2);
    // The wrong button has to differ from the one due next. View 19 wants a 2 after 1, 3, 5, 7, so
    // 1 is pressed; had a 1 been due, it would be 2.
    const int wrong = c.order[n / 2] == 1 ? 2 : 1;
    play(pressAll(c.view, half) + "expect frame level/loadMc1 " + std::to_string(2 * (n / 2)) + "\n" +
         pressAll(c.view, {wrong}) + "expect frame level/loadMc1 1\n");
    // Left in the middle of the order: the next entry starts again.
    play(pressAll(c.view, half) + back + "tap level/" + v + "\nexpect frame level/loadMc1 1\n" +
         pressAll(c.view, c.order) + "expect field " + flag + " 1\nexpect frame level/loadMc1 " +
         std::to_string(2 * n) + "\n" + take(c.view, c.item) + "expect field " + flag + " 2\n");
    // Done: the progress clip full and the clip at its end on every entry.
    resume({{flag.c_str(), 2}}, v.c_str());
    Part load = gameMc.find("loadMc1"), done = gameMc.find(clip.substr(6));
    EXPECT_EQ(load.currentFrame(), load.totalFrames());
    EXPECT_EQ(done.currentFrame(), done.totalFrames());
  }
}

// The order begins 1, 1, 2. The surplus 1 is also the button that starts the order, but it is used
// up by the reset: the progress clip shows frame 1, not 2, and the following 2 is wrong again.
// Only the next 1 counts as a first press.
TEST_F(Level7, AWrongPressIsNotTheFirstOfANewTry) {
  resume({{"puzzlein2", 1}}, "zoom7");
  // Position 3 wants a 2: the third 1 starts again, and a 2 does not count.
  play(pressAll(7, {1, 1, 1}) + "expect frame level/loadMc1 1\n" + pressAll(7, {2}) +
       "expect frame level/loadMc1 1\n" + pressAll(7, {1}) + "expect frame level/loadMc1 2\n");
}

TEST_F(Level7, EachPressedButtonComesUpOnItsOwnHundredMilliseconds) {
  resume({{"puzzle18", 1}}, "zoom19");
  Part q1 = gameMc.find("zm19_mc/q1"), q3 = gameMc.find("zm19_mc/q3");
  // Delays fall due on frame steps, 42 ms apart.
  dispatch(q1, EventType::Press);
  // Button 1 goes down at 0 ms and button 3 at 90 ms. At 150 ms the first is up, since 100 ms plus
  // one frame step is at most 142 ms, while the second is not due before 190 ms. At 240 ms the
  // second is up too, being due by 232 ms at the latest. One delay shared by both buttons would
  // fail one of these checks.
  wait(90);
  dispatch(q3, EventType::Press);
  EXPECT_EQ(q1.currentFrame(), 2);
  EXPECT_EQ(q3.currentFrame(), 2);
  wait(60);
  EXPECT_EQ(q1.currentFrame(), 1);
  EXPECT_EQ(q3.currentFrame(), 2);
  wait(90);
  EXPECT_EQ(q3.currentFrame(), 1);
  EXPECT_EQ(gameMc.find("loadMc1").currentFrame(), 4) << "both presses counted";
}

TEST_F(Level7, AfterTheLastPressInputStaysOffUntilTheClipEnds) {
  resume({{"puzzle18", 1}}, "zoom19");
  // A copy, because the last press is taken off and sent by hand: seven presses through the runner
  // bring the progress clip to frame 14 and the eighth to frame 16. The runner would wait out the
  // 300 ms and the clip that are under test here.
  std::vector<int> order = kSequences[1].order;
  const int lastPress = order.back();
  order.pop_back();
  play(pressAll(19, order));
  dispatch(gameMc.find("zm19_mc/q" + std::to_string(lastPress)), EventType::Press);
  EXPECT_EQ(field("puzzle19"), 1);
  EXPECT_EQ(gameMc.find("loadMc1").currentFrame(), 16);
  EXPECT_TRUE(level->inputLocked());
  wait(250);
  EXPECT_EQ(gameMc.find("zm19_mc").currentFrame(), 1) << "the clip plays 300 ms after the last press";
  dispatch(gameMc.find("zm19_mc/q1"), EventType::Press);
  EXPECT_EQ(gameMc.find("loadMc1").currentFrame(), 16) << "the buttons no longer count";
  // Long enough for the rest of the 300 ms and for the clip to reach its end, which turns input on
  // again and brings up item 20.
  wait(2000);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_TRUE(gameMc.find("zm19_mc/obj20").visible());
}

// The scenes' copies of the sequence clips: on a scene without `loadMc1`
// their buttons go down and up and count for nothing, each copy with its own
// prerequisite, and a button's return after the scene was left does nothing.
TEST_F(Level7, SequenceCopiesOnScenesActAloneAndNeverFail) {
  resume({{"puzzle18", 1}}, "main3");
  ASSERT_FALSE(gameMc.find("loadMc1")) << "the scene has no progress clip";
  Part q19 = gameMc.find("zm19_mc/q1"), q23 = gameMc.find("zm23_mc/q2");
  // The two copies stand on the same scene, but only puzzle18 is saved. Button 1 of view 19
  // therefore goes down while button 2 of view 23, which waits for puzzlein6, does not move.
  dispatch(q19, EventType::Press);
  dispatch(q23, EventType::Press);
  EXPECT_EQ(q19.currentFrame(), 2) << "view 19's clue is seen";
  EXPECT_EQ(q23.currentFrame(), 1) << "view 23's clue window is not open";
  wait(150);
  EXPECT_EQ(q19.currentFrame(), 1);
  play(pressAll(19, kSequences[1].order) + "expect field puzzle19 0\nexpect label level main3\n");
  // Pressed, then the scene left at once: the return finds no button.
  resume({{"puzzlein2", 1}}, "main4");
  Part q7 = gameMc.find("zm7_mc/q1");
  dispatch(q7, EventType::Press);
  EXPECT_EQ(q7.currentFrame(), 2);
  // The scene is changed directly on the clip so that it happens within the 100 ms in which the
  // button is still down. The wait afterwards lets the button's return fall due on main1, where
  // the clip is gone.
  gameMc.gotoAndStop("main1");
  wait(200);
  play(scene(4) + "expect frame level/zm7_mc/q1 1\n" + zoom(7) + "expect frame level/loadMc1 1\n" +
       pressAll(7, kSequences[0].order) + "expect field puzzle7 1\n");
}

TEST_F(Level7, SolvedSequenceViewsUseUpTheirCluesOnEveryRun) {
  // Item 6 is the clue of view 7 and is held in slot 1. Once it is used up, item 1 moves from slot
  // 2 to slot 1 and slot 2 is empty. A slot shows an item by the frame with the item's number,
  // hence frame 1.
  resume({{"puzzle7", 1}, {"puzzlein2", 1}}, "main4", {6, 1});
  // The copy on main4 shows the end and uses up the Clue paper already.
  EXPECT_FALSE(level->placed(2));
  EXPECT_EQ(level->slot(1).currentFrame(), 1);
  // The value 2 stands for item 7 only. Item 8 has its own flag, puzzle50, so it is still offered
  // and can be taken on this later run.
  resume({{"puzzle7", 2}}, "zoom7", {6});
  play("expect hidden level/zm7_mc/obj7\nexpect visible level/zm7_mc/obj8\nexpect hidden inv/6\n" + take(7, 8) +
       "expect field puzzle50 1\n");
  resume({{"puzzle23", 1}, {"puzzlein6", 1}}, "zoom23", {23});
  play("expect hidden inv/23\n" + take(23, 24) + "expect field puzzle23 2\n");
}

// One row: the view, the drop and whether it acts.
struct DropCase {
  const char* name;
  const char* label;
  std::vector<int> held;
  int item;
  const char* target;
  const char* flag;  // the hit flag that must (not) be set
  // When the drop does not act, the flag must stay 0 and the item must go back to its slot.
  bool acts;
};

TEST_F(Level7, DropsActOnlyOnTheirTargetsInTheirViews) {
  const std::vector<DropCase> cases = {
      {"the Shovel on its spot", "zoom15", {15}, 15, "zm15_mc", "i15_hit", true},
      {"the Shovel beside it", "zoom15", {15}, 15, "downbtn", "i15_hit", false},
      {"the Mop in the Shovel's view", "zoom15", {21}, 21, "zm15_mc", "i21_hit", false},
      {"a Leaf where the Canddy goes", "zoom24", {1}, 1, "zm24_mc", "i1_hit", false},
      {"the second Key on the door of view 40", "zoom40", {17}, 17, "zm40_mc", "i17_hit", false},
      {"the Coin on the box", "zoom32", {30}, 30, "zm32_mc", "i30_hit", true},
      {"the Symbol on its place", "zoom29", {27}, 27, "zm29_mc", "i27_hit", true},
      {"a Symbol of the pieces window", "zoom29", {10}, 10, "zm29_mc", "i10_hit", false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The one held item sits in slot 1, so after the drop that slot alone tells whether the item
    // was used up or kept.
    resume({}, c.label, c.held);
    play(drop(c.item, c.target) + "expect field " + c.flag + (c.acts ? " 1\n" : " 0\n"));
    EXPECT_EQ(level->placed(1), !c.acts);
    if (!c.acts) {
      // A dragged slot is moved itself, so a refused drop has to put it back at the x position
      // stored for slot 1.
      EXPECT_EQ(level->slot(1).x(), level->posXarray[1]) << "the slot went home";
    }
  }
}

TEST_F(Level7, SlotFillsTakeTheirItemsInAnyOrderOverSeveralVisits) {
  resume({}, "zoom5", {4, 1, 3});
  // Item 3 shows piece i2 although it is dropped first: the piece belongs to the item, not to the
  // order of the drops. Leaving for another scene and returning rebuilds the view, and the piece
  // must show again from the saved hit flag while the other two stay hidden.
  play(drop(3, "zm5_mc") + "expect visible level/zm5_mc/i2\nexpect hidden level/zm5_mc/i1\n"
                          "expect hidden level/zm5_mc/i3\n" + back + scene(2) + scene(1) + zoom(5) +
       "expect visible level/zm5_mc/i2\nexpect hidden level/zm5_mc/i1\n" + drop(4, "zm5_mc") +
       "expect field puzzle5 0\n");
  // The last one completes the fill; the clip starts 10 ms later.
  play(drop(1, "zm5_mc") + "expect field puzzle5 1\nexpect field i1_hit 1\n" + take(5, 5) +
       "expect field puzzle5 2\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 5) << "the three Leaves gone, the piece in slot 1";
}

TEST_F(Level7, AFilledTargetTakesNothingMore) {
  // Zoom view 39 done while a Stone is still unplaced (a save can say so):
  // its clip is past frame 1, so the Stone only goes home.
  resume({{"puzzle39", 1}, {"i32_hit", 1}, {"i33_hit", 1}, {"i35_hit", 1}}, "zoom39", {36});
  play(drop(36, "zm39_mc") + "expect field i36_hit 0\nexpect visible inv/36\n" + take(39, 37) +
       "expect field puzzle39 2\n");
}

TEST_F(Level7, ItemNamesRepeatButOnlyTheIdCounts) {
  // Four held items show the same name, and item 8 has another. Item 22 is the third of the four
  // and brings up piece i3, which a lookup by name could not tell from i1.
  resume({}, "zoom24", {19, 20, 22, 24, 8});
  for (int item : {19, 20, 22, 24}) {
    play("press inv/" + std::to_string(item) + "\nexpect text level/txtObject Canddy\nrelease level/downbtn\n");
  }
  play("press inv/8\nexpect text level/txtObject Puzzle piece\nrelease level/downbtn\n");
  play(drop(8, "zm24_mc") + "expect field i8_hit 0\n" + drop(22, "zm24_mc") + "expect field i22_hit 1\n" +
       "expect visible level/zm24_mc/i3\nexpect hidden level/zm24_mc/i1\n");
}

TEST_F(Level7, ThePiecesWindowsSetTheirFlagsOnlyWhenOpenedWithEveryPiece) {
  resume({{"puzzle8", 1}}, "main4", {9});
  // Any piece opens its window, which shows only the pieces found so far. With item 9 alone only
  // i2 is visible, and opening the window must not set puzzlein3.
  play("press inv/9\nrelease level/closeBtn\nexpect label level iner3\nexpect hidden level/in3_mc/i1\n"
       "expect visible level/in3_mc/i2\nexpect field puzzlein3 0\ntap level/closeBtn\n");
  resume({{"puzzle8", 1}, {"puzzle7", 2}}, "main4", {9, 7});
  play(window(7, "expect visible level/in3_mc/i1\nexpect visible level/in3_mc/i2\n") + "expect field puzzlein3 1\n");
  // Three of the four pieces are held. Item 12, from view 11, is the missing one, so i3 stays
  // hidden and the flag stays 0.
  resume({{"puzzle9", 1}, {"puzzle10", 1}, {"puzzle12", 1}}, "main1", {10, 11, 13});
  play(window(11, "expect visible level/in4_mc/i1\nexpect hidden level/in4_mc/i3\n") + "expect field puzzlein4 0\n");
}

TEST_F(Level7, TapWindowsUnfoldOnceAndStayUnfolded) {
  // The item that opens the window, then the window's number, which gives both the clip's name and
  // the flag's.
  const std::vector<std::pair<int, int>> windows = {{2, 1}, {6, 2}, {23, 6}, {28, 7}, {34, 8}};
  for (auto [item, k] : windows) {
    SCOPED_TRACE(k);
    const std::string clip = "level/in" + std::to_string(k) + "_mc", flag = "puzzlein" + std::to_string(k);
    resume({}, "main1", {item});
    play(window(item, "expect frame " + clip + " 1\ntap " + clip + "\nexpect field " + flag + " 1\n"));
    // The second opening needs no tap: the clip already stands on its last frame and input is on.
    // Closing the window leaves the item in the inventory, since looking does not use it up.
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\nexpect field inputLocked false\n");
    Part c = gameMc.find(clip.substr(6));
    EXPECT_EQ(c.currentFrame(), c.totalFrames());
    play("tap level/closeBtn\nexpect label level main1\nexpect visible inv/" + std::to_string(item) + "\n");
  }
}

TEST_F(Level7, ThePapersMarkShowsOnceTheSymbolIsUsed) {
  // The mark depends on the first flag alone. The pairs (1, 0) and (1, 1) differ only in whether
  // the paper has been unfolded, and both must show it.
  for (auto [used, unfolded] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(used) + std::to_string(unfolded));
    resume({{"i27_hit", used}, {"puzzlein7", unfolded}}, "main3", {28});
    play("press inv/28\nrelease level/closeBtn\n" + std::string(used ? "expect visible" : "expect hidden") +
         " level/i1\ntap level/closeBtn\n");
  }
}

TEST_F(Level7, TheBoxOpensWithItsKeyAndGoesWithItsPiece) {
  // The Key is held before the Box: its use moves the Box's hidden slot down.
  resume({}, "zoom15", {17, 16});
  play("press inv/16\nrelease level/closeBtn\nexpect label level iner5\n" + drop(17, "in5_mc") +
       "expect field i17_hit 1\n");
  // The Key leaves slot 1 and the Box moves down into it while its window is open. The field
  // lastobj has to follow to "i1", or closing the window would bring back the wrong slot.
  EXPECT_EQ(level->fieldText("lastobj").value_or(""), "i1");
  EXPECT_FALSE(level->slot(1).visible()) << "the Box, still in its window";
  // Closed before the piece is taken: the Box comes back.
  play("tap level/closeBtn\nexpect label level zoom15\nexpect visible inv/16\n");
  play("press inv/16\nrelease level/closeBtn\nexpect label level iner5\n");
  Part box = gameMc.find("in5_mc");
  EXPECT_EQ(box.currentFrame(), box.totalFrames()) << "open again, the piece offered again";
  play("tap level/in5_mc/obj18\nexpect field puzzlein5 1\ntap level/closeBtn\nexpect visible inv/18\n");
  // The piece is now in slot 1 and slot 2 is empty, so the Box was removed and the slots closed up
  // behind it.
  EXPECT_EQ(level->slot(1).currentFrame(), 18) << "the Box has gone";
  EXPECT_FALSE(level->placed(2));
  // An inspect item pressed in the window only shows its name.
  resume({}, "main2", {16, 2});
  play("press inv/16\nrelease level/closeBtn\npress inv/2\nexpect text level/txtObject Clue\n"
       "release level/closeBtn\nexpect label level iner5\nexpect visible inv/2\ntap level/closeBtn\n");
}

TEST_F(Level7, UsedItemsLeaveWhenTheirViewOrWindowIsLeftAndAtTheStart) {
  // With puzzle13 at 1 the six pieces 7 and 9 to 13 have done their work. They leave when play
  // starts, and the two other items, 1 and 14, close up into slots 1 and 2 in their old order.
  resume({{"puzzle13", 1}}, "zoom13", {9, 1, 7, 10, 11, 12, 13, 14});
  EXPECT_FALSE(level->placed(3)) << "used up at the start of play";
  EXPECT_EQ(level->slot(1).currentFrame(), 1);
  EXPECT_EQ(level->slot(2).currentFrame(), 14);
  resume({{"puzzlein5", 1}}, "main2", {16, 18});
  EXPECT_EQ(level->slot(1).currentFrame(), 18);
  EXPECT_FALSE(level->placed(2));
  // Opened in the view: the pieces stay until the view is left.
  resume({{"puzzle56", 1}}, "zoom13", {7, 9, 10, 11, 12, 13, 1});
  play(openLock(13, {2, 4, 3, 5}) + "expect visible inv/7\n" + back + "expect hidden inv/7\nexpect hidden inv/13\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 1);
}

// Level 7's close button sounds once, not twice as in other levels; every
// other move sounds once too.
TEST_F(Level7, EveryMoveAndTheCloseButtonSoundOnce) {
  resume({}, "main2", {2});
  // The rows run in this order, each starting where the one before ended: into view 3, into the
  // window, back to the view, back to main2, on to main3. A row cannot be moved or dropped without
  // changing the start of the next.
  expectArrowSounds({
      {"hotspot", zoom(3), 1},
      {"inner window opened from the view", "press inv/2\nrelease level/closeBtn\n", 0},
      {"close button", "tap level/closeBtn\nexpect label level zoom3\n", 1},
      {"back button", back, 1},
      {"scene arrow", scene(3), 1},
  });
}

TEST_F(Level7, ASaveInAWindowResumesAtItsView) {
  resume({}, "zoom36", {34});
  play("press inv/34\nrelease level/closeBtn\nexpect label level iner8\n");
  // Entered again on the save the level wrote itself while the window was open. Using resume()
  // here would replace that save with a written one.
  enter();
  play("tap level/btnContinue\nexpect label level zoom36\nexpect visible inv/34\n");
}

TEST_F(Level7, TheFreeSwapWindowHelpsOnlyOnceViewFortyOneIsSeen) {
  // The fill is done but the board is not solved, so entering view 17 leads on to the board's
  // window. View 41 has not been visited, and without that visit the skip, reset and hint buttons
  // stay hidden.
  resume({{"puzzle17", 1}}, "zoom17");
  play("expect label level zoom61\nexpect hidden level/skip_btn\nexpect hidden level/reset_btn\n"
       "expect hidden level/hint_btn\n");
  ASSERT_TRUE(level->freeSwap()) << "the board can be played";
  // The way back from the window goes to main4 and not to view 17. Visiting view 41 from there
  // sets its flag, and the next entry into the window shows the three buttons.
  play(back + "expect label level main4\nexpect frame level/zm17_mc 3\n" + zoom(41) + back + zoom(17) +
       "expect label level zoom61\nexpect visible level/skip_btn\nexpect visible level/reset_btn\n"
       "tap level/hint_btn\nexpect frame level/hint_btn 2\ntap level/skip_btn\nexpect label level zoom17\n"
       "expect field puzzle61 1\nexpect field puzzle51 1\n" + take(17, 19) + "expect field puzzle17 2\n");
  resume({{"puzzle17", 2}, {"puzzle61", 1}, {"puzzle51", 1}, {"puzzle41", 1}}, "zoom61");
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  EXPECT_EQ(level->freeSwap(), nullptr) << "a solved board is not dealt";
}

TEST_F(Level7, FreeSwapExchangesDeselectsAndKeepsItsSelectionOnlyOverAReset) {
  resume({{"puzzle17", 1}, {"puzzle41", 1}}, "zoom61");
  // This refers to the board of the present visit. Each new entry deals another, which is why the
  // last checks ask the level for its board again.
  const puzzles::FreeSwap& game = *level->freeSwap();
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(gameMc.find("puzz61/i" + std::to_string(k)).currentFrame(), k);
  EXPECT_EQ(game.selected(), 0);
  play("tap level/puzz61/i1\ntap level/puzz61/i6\nexpect frame level/puzz61/i1 6\nexpect frame level/puzz61/i6 1\n");
  // The selected tile tapped again: no exchange, input off for 100 ms.
  dispatch(gameMc.find("puzz61/i2"), EventType::Click);
  dispatch(gameMc.find("puzz61/i2"), EventType::Click);
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(gameMc.find("puzz61/i2").filterCount(), 0u);
  wait(150);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(gameMc.find("puzz61/i2").currentFrame(), 2);
  // A reset keeps the selection on the board that shows.
  play("tap level/puzz61/i3\ntap level/reset_btn\nexpect frame level/puzz61/i1 1\n");
  EXPECT_EQ(game.selected(), 3);
  EXPECT_GT(gameMc.find("puzz61/i3").filterCount(), 0u) << "still glowing";
  play("tap level/puzz61/i7\nexpect frame level/puzz61/i3 7\nexpect frame level/puzz61/i7 3\n");
  // Left with a tile selected: the next entry's board starts with none.
  play("tap level/puzz61/i9\n" + back + zoom(17) + "expect label level zoom61\ntap level/puzz61/i4\n");
  EXPECT_EQ(level->freeSwap()->selected(), 4);
  // Had the selection of tile 9 outlived the visit, tapping tile 4 would have exchanged the two.
  // Tile 9 still shows its own frame, and tile 4 is only selected.
  EXPECT_EQ(gameMc.find("puzz61/i9").currentFrame(), 9);
}

TEST_F(Level7, AFreeSwapWinLeftWithinItsDelayFollowsUpAtTheNextEntry) {
  resume({{"puzzle17", 1}}, "zoom61");
  auto pairs = puzzles::FreeSwap::solve(Vgamecontainer7::freeSwapTables());
  // The pair is copied out before pop_back removes it, so a and b stay valid for the two moves
  // made apart from the rest.
  auto [a, b] = pairs.back();
  pairs.pop_back();
  std::string s;
  for (auto [x, y] : pairs)
    s += "tap level/puzz61/i" + std::to_string(x) + "\ntap level/puzz61/i" + std::to_string(y) + "\n";
  play(s + "tap level/puzz61/i" + std::to_string(a) + "\n");
  // The last exchange by hand: the win's 500 ms are not waited out.
  dispatch(gameMc.find("puzz61/i" + std::to_string(b)), EventType::Click);
  // Waits in steps of 20 ms, at most 800 ms, and stops as soon as the board counts as solved. One
  // long wait could run past the 500 ms that follow the win, and the window would have jumped
  // before it could be left.
  for (int i = 0; i < 40 && !level->freeSwap()->solved(); ++i) wait(20);
  ASSERT_TRUE(level->freeSwap()->solved());
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  dispatch(gameMc.find("downbtn"), EventType::Click);
  wait(600);
  EXPECT_EQ(gameMc.currentLabel(), "main4") << "no jump once the window has gone";
  EXPECT_EQ(field("puzzle61"), 1);
  // The scene's copy plays the follow-up.
  wait(2000);
  // The board was solved but the window closed before its jump, so puzzle51 is still to be set.
  // The copy of the clip on main4 plays to its end and sets it, and the win is not lost.
  EXPECT_EQ(field("puzzle51"), 1);
  EXPECT_EQ(gameMc.find("zm17_mc").currentFrame(), gameMc.find("zm17_mc").totalFrames());
}

TEST_F(Level7, RingRotationTurnsFourCellsAndResets) {
  resume({{"puzzle33", 1}}, "zoom33");
  play("expect label level zoom62\nexpect visible level/skip_btn\nexpect visible level/reset_btn\n");
  auto frames = [this](std::initializer_list<int> cells) {
    std::vector<int> v;
    for (int c : cells) v.push_back(gameMc.find("puzz62/i" + std::to_string(c)).currentFrame());
    return v;
  };
  EXPECT_FALSE(level->ring().solved());
  play("tap level/puzz62/n3\n");
  // One turn moves four cells a step round, read in the order 4, 5, 9, 8. They hold 4, 5, 1, 8 at
  // first; each takes the frame of the one before it and the first that of the last, giving 8, 4,
  // 5, 1. Three more turns make a full round and restore the start.
  EXPECT_EQ(frames({4, 5, 9, 8}), (std::vector<int>{8, 4, 5, 1}));
  play("tap level/puzz62/n3 x3\n");
  EXPECT_EQ(frames({4, 5, 9, 8}), (std::vector<int>{4, 5, 1, 8}));
  play("tap level/puzz62/n5\ntap level/reset_btn\n");
  // Cells 9 to 12 start with the frames 1 to 4 again, so several cells look alike. This is also
  // the start position that the first turn above is reckoned from.
  EXPECT_EQ(frames({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4}));
  // A turn keeps input off for its 0.2 s.
  dispatch(gameMc.find("puzz62/n1"), EventType::Click);
  EXPECT_TRUE(level->inputLocked());
  wait(250);
  EXPECT_FALSE(level->inputLocked());
  play("tap level/skip_btn\nexpect label level zoom33\nexpect field puzzle62 1\nexpect field puzzle54 1\n"
       "wait 1000\n" + take(33, 32) + "expect field puzzle33 2\n");
  resume({{"puzzle33", 2}, {"puzzle62", 1}, {"puzzle54", 1}}, "zoom62");
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  // On a solved board the turn handler is not attached at all, so a click on a button cannot
  // disturb the finished rings.
  EXPECT_FALSE(gameMc.find("puzz62/n1").hasListener(EventType::Click, "ringTurn"));
}

TEST_F(Level7, EntriesWaitOnTheirScenesAndSendTheViewIntoTheWindow) {
  resume({{"puzzle17", 1}}, "main4");
  // On the scene the clip waits at frame 3 and play stays on main4. Only entering the view sends
  // play on to the window, and back then returns to the scene; if it returned to the view, play
  // would be sent into the window again.
  play("expect label level main4\nexpect frame level/zm17_mc 3\n" + zoom(17) + "expect label level zoom61\n" + back +
       "expect label level main4\n");
  resume({{"puzzle33", 1}}, "main1");
  play("expect frame level/zm33_mc 3\n" + zoom(33) + "expect label level zoom62\n" + back +
       "expect label level main1\n");
  // The follow-up runs once: later entries show the end at once.
  resume({{"puzzle33", 2}, {"puzzle62", 1}, {"puzzle54", 1}}, "zoom33");
  Part clip = gameMc.find("zm33_mc");
  EXPECT_EQ(clip.currentFrame(), clip.totalFrames());
  EXPECT_FALSE(gameMc.find("zm33_mc/obj32").visible());
}

TEST_F(Level7, ASaveWithoutLaterFlagsContinuesWithThemAtZero) {
  resume({{"puzzle17", 1}, {"puzzle5", 2}}, "zoom61");
  EXPECT_EQ(field("puzzle41"), 0);
  play("expect hidden level/skip_btn\n");
}

// The level end: 800 ms after the Key's animation, through a pause; a level
// left in that time ends again when it is continued.
TEST_F(Level7, TheLevelEndsEightHundredMillisecondsAfterTheKey) {
  resume({}, "zoom40", {37});
  play(drop(37, "zm40_mc") + "expect label level cong\n");
  EXPECT_EQ(host.completions, 1);

  // Starts the level on a save where the Key has already been used, so the end is due 800 ms after
  // continuing. The level is left first, or its own save would overwrite this one, and Continue is
  // pressed directly because the runner would wait the delay out.
  auto continueAt = [this](const char* label) {
    leave();
    writeSave({{"i37_hit", 1}}, label);
    enter();
    dispatch(gameMc.find("btnContinue"), EventType::Press);
  };
  continueAt("zoom40");
  EXPECT_EQ(gameMc.currentLabel(), "zoom40");
  EXPECT_EQ(gameMc.find("zm40_mc").currentFrame(), gameMc.find("zm40_mc").totalFrames());
  EXPECT_TRUE(level->inputLocked());
  // Paused half way, as the shell pauses a level: the end still comes, at
  // 800 ms (frame steps are 42 ms apart), not 1000.
  wait(400);
  level->pauseGame();
  level->saveData();
  level->stopClock();
  // 400 ms and 350 ms make 750 ms, just short of the end. Another 100 ms reach 850 ms, past the
  // latest possible frame step at 842 ms. A delay that stood still or began again at the pause
  // would not be through by then.
  wait(350);
  EXPECT_EQ(gameMc.currentLabel(), "zoom40");
  wait(100);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 2);

  // Left from the pause pop-up within the 800 ms: the delay goes with the level.
  continueAt("zoom40");
  wait(300);
  level->pauseGame();
  leave();
  // Well past the 800 ms, and the count of completions stays at 2: a level that has been left must
  // not report its end to the host.
  wait(1000);
  EXPECT_EQ(host.completions, 2);
  enter();
  // The save still says that the Key was used, so continuing starts the delay anew and the level
  // ends after all.
  play("tap level/btnContinue\nexpect label level cong\n");
  EXPECT_EQ(host.completions, 3);

  // The copy of the door on main1 ends it too.
  continueAt("main1");
  wait(850);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
}

}  // namespace
