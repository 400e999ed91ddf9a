// Level 4's rules from saved states: what each scene, view, window and board
// shows, and what a tap, press or drop there does; the timing of the two
// boards and of the sequence buttons.
#include "levels/level04/tests/level04_fixture.h"

namespace {

using namespace level04_test;
using platform::Object;
using platform::Value;

// Adds a way to put a board one move from its end, so that the tests of a win need not play a
// whole solution. It changes only the frames of the picture clips; the boards judge the position
// from those frames, which is why a single move afterwards can win.
class Level4Saved : public Level4 {
 protected:
  // Board frames set by hand, as a position reached by play would show them.
  void lay(const std::string& board, const std::vector<int>& frames) {
    // Starts at 1 because index 0 is a filler, as in the goal lists: frames[n] belongs to the clip
    // i followed by n. A list holding just the filler, or nothing, changes no clip.
    for (size_t n = 1; n < frames.size(); ++n)
      gameMc.find(board + "/i" + std::to_string(n)).gotoAndStop(frames[n]);
  }
};

// ---- Scenes

TEST_F(Level4Saved, ANewGameShowsEveryHotspotAndPictureWithMarkersHiddenAndCopiesShut) {
  startNewGame();
  struct Scene {
    int n;
    std::vector<int> zooms, objs, copies;
  };
  // Written out again here instead of being read from the level's tables, so that a hotspot lost
  // from the tables shows up as a difference. Copies are the small view clips that a scene
  // displays.
  const Scene scenes[] = {
      {1, {3, 4, 5, 14, 24, 29, 35, 42, 43}, {3, 11, 38}, {5, 24, 29, 35, 42}},
      {2, {2, 15, 26, 27, 30, 31, 33, 38, 39}, {2, 12, 23, 26, 30}, {26, 31, 38, 39}},
      {3, {1, 6, 7, 8, 10, 12, 16, 21, 22, 25, 28, 32, 36, 41, 44, 45}, {1, 5, 9, 19}, {7, 8, 16, 21, 25, 28, 32, 36, 44, 45}},
      {4, {9, 11, 13, 17, 18, 19, 20, 23, 34, 37, 40}, {16, 20, 36}, {13, 17, 18, 34}},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE("main" + std::to_string(s.n));
    // A new game already stands on main1, so the first round makes no move; the other rounds use
    // the scene arrow and check where it led.
    play((s.n == 1 ? "" : scene(s.n)) + "expect label level main" + std::to_string(s.n) + "\n");
    for (int z : s.zooms) {
      EXPECT_TRUE(gameMc.find("zoom" + std::to_string(z)).visible()) << "zoom" << z;
      EXPECT_FALSE(gameMc.find("hzoom" + std::to_string(z) + "/mc").visible()) << "marker " << z;
    }
    for (int k : s.objs) EXPECT_TRUE(gameMc.find("obj" + std::to_string(k)).visible()) << "obj" << k;
    // Frame 1 is the shut state. A copy on a later frame would show a view as opened before
    // anything was done.
    for (int c : s.copies) EXPECT_EQ(frameOf("zm" + std::to_string(c) + "_mc"), 1) << "copy of zm" << c;
  }
}

// One saved state and what its scene should make of it. The hidden and shown lists hold clip names
// looked up directly under the game clip; a clip that matters in neither way is simply left out.
struct HideCase {
  const char* name;
  std::vector<std::pair<const char*, std::int64_t>> fields;
  int scene;
  std::vector<const char*> hidden, shown;
};

TEST_F(Level4Saved, ScenesHideWhatIsDone) {
  // The cases come in steps around a threshold, such as "puzzle5" at 1 and then at 2, to catch a
  // rule that fires one state too early or too late. For views 21 and 32 each item is also taken
  // alone, since their rules need both flags.
  const std::vector<HideCase> cases = {
      {"view 5 open hides its clue view, not itself", {{"puzzle5", 1}}, 1, {"zoom4"}, {"zoom5"}},
      {"its Skull taken", {{"puzzle5", 2}}, 1, {"zoom4", "zoom5"}, {}},
      {"a picture goes with its hotspot", {{"puzzle3", 1}, {"puzzle14", 1}, {"puzzle43", 1}}, 1,
       {"obj3", "zoom3", "obj11", "zoom14", "obj38", "zoom43"}, {"zoom29"}},
      {"the Knife used keeps the sack until view 25 opens", {{"i20_hit", 1}}, 1, {}, {"zoom24"}},
      {"view 25 open hides the sack", {{"i20_hit", 1}, {"puzzle25", 1}}, 1, {"zoom24"}, {}},
      {"view 21 with one of its two items taken", {{"puzzle21", 2}}, 3, {}, {"zoom21"}},
      {"and with the other only", {{"puzzle21", 1}, {"puzzle50", 1}}, 3, {}, {"zoom21"}},
      {"both taken", {{"puzzle21", 2}, {"puzzle50", 1}}, 3, {"zoom21"}, {}},
      {"view 32 likewise", {{"puzzle32", 2}}, 3, {}, {"zoom32"}},
      {"view 32 emptied", {{"puzzle32", 2}, {"puzzle51", 1}}, 3, {"zoom32"}, {}},
      {"view 13 open hides its clue view on main3", {{"puzzle13", 1}}, 3, {"zoom10"}, {}},
      {"and on main4, but not itself", {{"puzzle13", 1}}, 4, {"zoom11"}, {"zoom13"}},
      {"view 13's Witch hat taken", {{"puzzle13", 2}}, 4, {"zoom13"}, {}},
      {"view 42 solved hides its clue view", {{"puzzle42", 1}}, 3, {"zoom41"}, {}},
      {"view 38 open hides its clue view", {{"puzzle38", 1}}, 4, {"zoom37"}, {}},
      {"a slot fill stays until its item is taken", {{"puzzle26", 1}}, 2, {}, {"zoom26"}},
      {"main2's pictures", {{"puzzle2", 1}, {"puzzle15", 1}, {"puzzle27", 1}, {"puzzle30", 1}, {"puzzle33", 1}}, 2,
       {"obj2", "zoom2", "obj12", "zoom15", "obj23", "zoom27", "obj26", "zoom30", "obj30", "zoom33"}, {"zoom31"}},
      {"main3's pictures", {{"puzzle1", 1}, {"puzzle6", 1}, {"puzzle12", 1}, {"puzzle22", 1}}, 3,
       {"obj1", "zoom1", "obj5", "zoom6", "obj9", "zoom12", "obj19", "zoom22"}, {"zoom7"}},
      {"main4's pictures", {{"puzzle19", 1}, {"puzzle23", 1}, {"puzzle40", 1}}, 4,
       {"obj16", "zoom19", "obj20", "zoom23", "obj36", "zoom40"}, {"zoom9"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The progress helper takes a braced list, which cannot be made from the vector in the case,
    // so the flags are added to the finished object one by one.
    Object o = progress({}, ("main" + std::to_string(c.scene)).c_str());
    for (auto [k, v] : c.fields) o[k] = Value(v);
    resume(o);
    play("expect label level main" + std::to_string(c.scene) + "\n");
    for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
    for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
  }
}

// Every flag at its end: the window and the door are all that is left.
TEST_F(Level4Saved, ViewsNineAndFortyFiveNeverVanish) {
  // Sets each puzzle flag to 2 although many rules ask for 1, so the rules have to work as
  // thresholds. The item flags are left out on purpose of the case: with "i40_hit" set, the door's
  // copy on main3 would start the end of the level.
  Object o = progress({}, "main3");
  for (int k = 1; k <= 62; ++k) o["puzzle" + std::to_string(k)] = Value(std::int64_t{2});
  for (int k = 1; k <= 9; ++k) o["puzzlein" + std::to_string(k)] = Value(std::int64_t{1});
  resume(o);
  play("expect visible level/zoom45\n" + scene(4) + "expect visible level/zoom9\nexpect hidden level/zoom40\n");
}

// ---- Locks, their prerequisites and hints

struct LockCase {
  // The view number also gives the flag and the label, "puzzle5" and "zoom5" for 5, so neither is
  // stored. The scene is where the back button should lead afterwards.
  int view;
  const char* scene;
  std::vector<int> answer;
  std::vector<std::pair<const char*, std::int64_t>> prerequisite;
  // False for view 25 alone: it depends on the Knife's flag "i20_hit", not on a puzzle clue, and
  // its hint button stays hidden even when the lock can be opened.
  bool hint;
  int item;  // offered on the last frame
};

// Dial answers are repeated here, dial 1 first, so that a slip in the level's table fails a test.
// For views 21 and 32 the item is the first of the two, the one that moves the lock's own flag to
// 2.
const std::vector<LockCase> kLocks = {
    {5, "main1", {6, 4, 5, 2, 3, 8}, {{"puzzle4", 1}}, true, 4},
    {8, "main3", {17, 9, 5, 3, 7}, {{"puzzlein1", 1}}, true, 7},
    {13, "main4", {3, 5, 6, 7, 10, 8}, {{"puzzle54", 1}}, true, 10},
    {17, "main4", {5, 4, 2, 6, 3}, {{"puzzlein3", 1}}, true, 14},
    {21, "main3", {3, 5, 6, 8, 9, 4}, {{"puzzle55", 1}}, true, 17},
    {25, "main3", {8, 9, 7, 3, 6}, {{"i20_hit", 1}}, false, 21},
    {32, "main3", {3, 10, 4}, {{"puzzlein5", 1}}, true, 28},
    {35, "main1", {4, 1, 3, 2}, {{"puzzlein6", 1}}, true, 32},
    {38, "main2", {5, 7, 6}, {{"puzzle37", 1}}, true, 34},
};

// Each lock is tried twice from a save inside its view. Without the prerequisite the right answer
// must leave the flag at 0 and the lock picture on frame 1. With it the same answer opens the
// lock, taking the item raises the flag from 1 to 2, and the back button leads to the expected
// scene.
TEST_F(Level4Saved, EachLockOpensOnItsAnswerOnlyOnceItsPrerequisiteHolds) {
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE("zoom" + std::to_string(c.view));
    const std::string flag = "puzzle" + std::to_string(c.view);
    resume(progress({}, ("zoom" + std::to_string(c.view)).c_str()));
    play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + "expect field " + flag +
         " 0\nexpect frame level/lock1 1\n");
    Object o = progress({}, ("zoom" + std::to_string(c.view)).c_str());
    for (auto [k, v] : c.prerequisite) o[k] = Value(v);
    resume(o);
    play(std::string("expect ") + (c.hint ? "visible" : "hidden") + " level/hint_btn\n" +
         openLock(c.view, c.answer) + "expect field " + flag + " 1\nexpect frame level/lock1 2\n" +
         take(c.view, c.item) + "expect field " + flag + " 2\n" + back + "expect label level " + c.scene + "\n");
  }
}

// The clue items the opened locks spend at their last frames.
TEST_F(Level4Saved, AnOpenedLockUsesUpItsClueItemAndClosesTheGap) {
  // View, clue item and prerequisite flag. Only locks with a used list appear; view 38, for
  // example, opens on a clue view and spends nothing.
  const std::vector<std::tuple<int, int, const char*>> spent = {
      {13, 9, "puzzle54"}, {17, 13, "puzzlein3"}, {21, 16, "puzzle55"}, {32, 27, "puzzlein5"}, {35, 31, "puzzlein6"}};
  for (auto [view, item, prereq] : spent) {
    SCOPED_TRACE("zoom" + std::to_string(view));
    const std::string v = std::to_string(view);
    // The clue item sits in slot 1 and the Key, item 5, in slot 2. The save has the lock already
    // open, so the view shows its last frame on resuming and spends the item there. The Key must
    // then close the gap into slot 1 and leave slot 2 empty.
    Object o = progress({}, ("zoom" + v).c_str(), {item, 5});
    o[prereq] = Value(std::int64_t{1});
    o["puzzle" + v] = Value(std::int64_t{1});
    resume(o);
    EXPECT_FALSE(level->placed(2)) << "item " << item << " used up";
    EXPECT_EQ(level->slot(1).currentFrame(), 5) << "the Key moved up";
  }
}

TEST_F(Level4Saved, JointCluesFormOnTheSceneOrLateInTheView) {
  struct Case {
    const char* name;
    int view;
    const char* from;
    std::vector<std::pair<const char*, std::int64_t>> clues;
    const char* flag;
    // Tells the two ways apart. Entering a scene forms the joint flag before the view is built, so
    // the hint shows at once. Resuming inside the view forms it there, too late for the hint
    // button of that visit, though the lock already accepts its answer.
    bool hintAtOnce;
  };
  const Case cases[] = {
      {"view 13 entered from main4's hotspot", 13, "main4", {{"puzzle10", 1}, {"puzzle11", 1}, {"puzzlein2", 1}},
       "puzzle54", true},
      {"view 13 resumed: formed by the view, its hint next time", 13, "zoom13",
       {{"puzzle10", 1}, {"puzzle11", 1}, {"puzzlein2", 1}}, "puzzle54", false},
      {"view 21 entered from main3's hotspot", 21, "main3", {{"puzzle20", 1}, {"puzzlein4", 1}}, "puzzle55", true},
      {"view 21 resumed", 21, "zoom21", {{"puzzle20", 1}, {"puzzlein4", 1}}, "puzzle55", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object o = progress({}, c.from);
    for (auto [k, v] : c.clues) o[k] = Value(v);
    resume(o);
    const std::string view = "zoom" + std::to_string(c.view);
    // A case saved inside the view is already there after resuming and has no hotspot to tap.
    if (std::string(c.from) != view) play(zoom(c.view));
    play("expect field " + std::string(c.flag) + " 1\nexpect " + (c.hintAtOnce ? "visible" : "hidden") +
         " level/hint_btn\n");
    // The lock opens on this visit either way.
    play(openLock(c.view, c.view == 13 ? std::vector<int>{3, 5, 6, 7, 10, 8} : std::vector<int>{3, 5, 6, 8, 9, 4}) +
         "expect field puzzle" + std::to_string(c.view) + " 1\n");
  }
  // Two of the three clues of view 13 form nothing.
  resume(progress({{"puzzle10", 1}, {"puzzle11", 1}}, "main4"));
  // Passes through main4 first, so the scene had its chance to form the clue; "puzzlein2" is the
  // part that is lacking.
  play(zoom(13) + "expect field puzzle54 0\n");
}

// ---- Sequences

TEST_F(Level4Saved, AWrongPressRestartsTheSequenceWithoutCountingAsItsFirst) {
  // The progress clip stands at twice the number of right presses, or at 1 when there are none.
  // Three right presses give 6. The order continues with button 1, so pressing 2 is wrong and
  // returns it to 1. That press is not taken as a new start, since the next 2 gives frame 2 and
  // not a later one.
  resume(progress({{"puzzlein7", 1}}, "zoom39"));
  play(pressAll(39, {2, 1, 2}) + "expect frame level/loadMc1 6\n" + pressAll(39, {2}) +
       "expect frame level/loadMc1 1\n" + pressAll(39, {2}) + "expect frame level/loadMc1 2\n");
}

TEST_F(Level4Saved, SequenceButtonsAndHintsWaitForTheirGates) {
  struct Case {
    const char* name;
    int view;
    std::vector<std::pair<const char*, std::int64_t>> fields;
    bool live;
  };
  // View 42 is tried with each of its two gates alone, because a check of just one flag would pass
  // the other cases.
  const Case cases[] = {
      {"view 39 without its paper's window", 39, {}, false},
      {"view 39 after it", 39, {{"puzzlein7", 1}}, true},
      {"view 42 with its clue view only", 42, {{"puzzle41", 1}}, false},
      {"view 42 with the paper of window 8 only", 42, {{"puzzlein8", 1}}, false},
      {"view 42 with both", 42, {{"puzzle41", 1}, {"puzzlein8", 1}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object o = progress({}, ("zoom" + std::to_string(c.view)).c_str());
    for (auto [k, v] : c.fields) o[k] = Value(v);
    resume(o);
    // Both orders begin with button 2, so one press tells whether the buttons count: frame 2 when
    // the gate is open, frame 1 when the press is ignored.
    play(std::string("expect ") + (c.live ? "visible" : "hidden") + " level/hint_btn\n" + pressAll(c.view, {2}) +
         "expect frame level/loadMc1 " + (c.live ? "2" : "1") + "\n");
  }
}

// The flag is written at the last press, before the clip starts, so the solution is kept even if
// the view is left early. Input stays off in the gap between the two.
TEST_F(Level4Saved, ACompletedSequenceOpensAfterThreeHundredMsAndStaysSolved) {
  struct Case {
    int view;
    std::vector<std::pair<const char*, std::int64_t>> gate;
    std::vector<int> order;
    int clue, item;
    const char* scene;
  };
  const Case cases[] = {
      {39, {{"puzzlein7", 1}}, {2, 1, 2, 1, 1, 1, 1, 2, 1, 2, 1, 2, 2, 1}, 34, 35, "main2"},
      {42, {{"puzzle41", 1}, {"puzzlein8", 1}}, {2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1}, 36, 37, "main1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("zoom" + std::to_string(c.view));
    const std::string v = std::to_string(c.view), clip = "zm" + v + "_mc";
    Object o = progress({}, ("zoom" + v).c_str(), {c.clue});
    for (auto [k, val] : c.gate) o[k] = Value(val);
    resume(o);
    // The last press is held back and made with a single frame, so that the state right after it
    // can be seen and the delay measured from that moment.
    std::vector<int> allButLast(c.order.begin(), c.order.end() - 1);
    play(pressAll(c.view, allButLast));
    tapWithAFrame("level/" + clip + "/q" + std::to_string(c.order.back()));
    // Two frames for each press: 28 for the fourteen presses of view 39 and 24 for the twelve of
    // view 42.
    const int full = 2 * static_cast<int>(c.order.size());
    EXPECT_EQ(frameOf("loadMc1"), full);
    EXPECT_EQ(field("puzzle" + v), 1);
    EXPECT_TRUE(level->inputLocked());
    const std::int64_t took = waitUntil([&] { return frameOf(clip) != 1; });
    EXPECT_GE(took, 300);
    // The delay in the table is 300 ms. Time advances in frames of about 42 ms, so the change may
    // be noticed up to one frame late, which the limit of 350 allows for.
    EXPECT_LE(took, 350);
    // Left before the item is taken: the next entry shows the end at once.
    play("wait 1000\nexpect hidden inv/" + std::to_string(c.clue) + "\n" + back + zoom(c.view) +
         "expect frame level/loadMc1 " + std::to_string(full) + "\n");
    // On the second entry the clip stands on its last frame without playing there again, so the
    // item can be taken at once.
    EXPECT_EQ(frameOf(clip), gameMc.find(clip).totalFrames());
    play(take(c.view, c.item) + "expect field puzzle" + v + " 2\n");
  }
}

TEST_F(Level4Saved, SequenceProgressIsLostOnLeaving) {
  // Ten right presses bring the progress clip to frame 20. Only a completed order writes a flag,
  // so after leaving and returning the count begins again from nothing and the next 2 is the first
  // press.
  resume(progress({{"puzzlein7", 1}}, "zoom39"));
  play(pressAll(39, {2, 1, 2, 1, 1, 1, 1, 2, 1, 2}) + "expect frame level/loadMc1 20\n" + back + zoom(39) +
       "expect frame level/loadMc1 1\n" + pressAll(39, {2}) + "expect frame level/loadMc1 2\n");
}

TEST_F(Level4Saved, EachPressedButtonComesUpAHundredMsAfterItsOwnPress) {
  resume(progress({{"puzzlein7", 1}}, "zoom39"));
  // The clock runs a frame (1/24 s) at a time: the times below leave a frame
  // between each return and the look at it.
  tapWithAFrame("level/zm39_mc/q1");
  // Puts the two presses far enough apart for their returns to fall in different checks. The first
  // look finds both buttons down, the second only q2 and the third neither. One timer shared by
  // the buttons and restarted by the second press would leave q1 down at the second look.
  wait(60);
  tapWithAFrame("level/zm39_mc/q2");
  EXPECT_EQ(frameOf("zm39_mc/q1"), 2);
  EXPECT_EQ(frameOf("zm39_mc/q2"), 2);
  wait(90);
  EXPECT_EQ(frameOf("zm39_mc/q1"), 1);
  EXPECT_EQ(frameOf("zm39_mc/q2"), 2);
  wait(60);
  EXPECT_EQ(frameOf("zm39_mc/q2"), 1);
}

// The scenes' copies of the two sequence clips arm their buttons too, on a
// frame without a progress clip: pressing them counts nothing and breaks
// nothing, and a button's return due after its scene was left does nothing.
TEST_F(Level4Saved, SequenceCopiesOnTheScenesPressButCountNothing) {
  // The gate flags are set so that the presses would count in the view itself. That makes the
  // missing progress clip, and not a closed gate, the reason why nothing is counted on the scene.
  struct Case {
    int view, scene;
    std::vector<std::pair<const char*, std::int64_t>> gate;
    std::vector<int> order;
  };
  const Case cases[] = {
      {39, 2, {{"puzzlein7", 1}}, {2, 1, 2, 1, 1, 1, 1, 2, 1, 2, 1, 2, 2, 1}},
      {42, 1, {{"puzzle41", 1}, {"puzzlein8", 1}}, {2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("zm" + std::to_string(c.view) + "_mc on main" + std::to_string(c.scene));
    const std::string v = std::to_string(c.view), copy = "level/zm" + v + "_mc/q";
    Object o = progress({}, ("main" + std::to_string(c.scene)).c_str());
    for (auto [k, val] : c.gate) o[k] = Value(val);
    resume(o);
    // Checks the condition that the whole test rests on: with a progress clip on the scene, the
    // presses below would prove nothing about its absence.
    ASSERT_FALSE(gameMc.find("loadMc1")) << "the scene has no progress clip";
    tapWithAFrame(copy + "2");
    EXPECT_EQ(frameOf("zm" + v + "_mc/q2"), 2) << "the copy's button goes down";
    // The full right order on the copy must not solve the sequence, so the flag stays 0 and input
    // stays on.
    play("wait 200\n" + pressAll(c.view, c.order) + "expect field puzzle" + v + " 0\n");
    EXPECT_FALSE(level->inputLocked());
    // Pressed, then the scene left at once for the view.
    tapWithAFrame(copy + "1");
    // Leaves within one frame, well before the 100 ms return of q1 is due, so that the return
    // falls while the view is showing a clip of the same name.
    tapWithAFrame("level/zoom" + v);
    ASSERT_EQ(gameMc.currentLabel(), "zoom" + v);
    tapWithAFrame(copy + "2");
    // Long enough for the return left over from the scene to pass.
    wait(125);
    EXPECT_EQ(frameOf("zm" + v + "_mc/q1"), 1);
    // One right press in the view gives frame 2, so the presses made on the scene's copy were not
    // carried over.
    EXPECT_EQ(frameOf("loadMc1"), 2) << "the view's own press counted";
  }
}

// The Pumpkin seen from the trunk's view: its own view, with no report of
// a view change and the HUD parts left as they were.
TEST_F(Level4Saved, ThePumpkinBesideTheTrunkLeadsToItsView) {
  resume(progress({}, "main3"));
  play(zoom(21));
  // Counted after entering view 21, so that the report of that entry is not taken for one made by
  // the jump to view 22.
  const size_t reports = shell->reports.size();
  play("tap level/zoom21A\nexpect label level zoom22\n");
  EXPECT_EQ(shell->reports.size(), reports);
  // The bar is hidden in a zoom view. The direct jump from view to view must not bring it back.
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  play(pick(19) + back + "expect label level main3\nexpect hidden level/zoom22\n");
}

// ---- Drops

TEST_F(Level4Saved, EachTargetTakesOnlyItsOwnItems) {
  // Each case holds a single item, which therefore sits in slot 1, and a target that belongs to
  // other items. Pairs that look alike are chosen, such as the two Keys, since a rule that went by
  // the kind of item and not its number would let them through.
  struct Case {
    const char* name;
    const char* label;
    int item;
    const char* target;
  };
  const Case cases[] = {
      {"a Spider of view 36 on view 28", "zoom28", 29, "zm28_mc"},
      {"a piece of view 28 on view 44", "zoom44", 15, "zm44_mc"},
      {"a piece of view 44 on view 28", "zoom28", 33, "zm28_mc"},
      {"the door's Key on the cupboard", "zoom31", 40, "zm31_mc"},
      {"the cupboard's Key on the door", "zoom45", 26, "zm45_mc"},
      {"a Witch hat on the pumpkin rack", "zoom26", 7, "zm26_mc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resume(progress({}, c.label, {c.item}));
    // The clip still on frame 1 shows that the refused item did not start the target.
    play(refusedDrop(c.item, c.target) + "expect frame level/" + c.target + " 1\n");
  }
  // Released away from the target: back to its slot, no flag.
  resume(progress({}, "zoom7", {5}));
  // The drop ends over the back button, where no rule applies. The item must return and the button
  // must not act on the release.
  play("drag inv/5 level/downbtn\nexpect visible inv/5\nexpect field i5_hit 0\n");
}

TEST_F(Level4Saved, TheFourthPieceSetsTheFlagAndStartsTheClipTenMsLater) {
  resume(progress({}, "zoom28", {15, 23, 22, 18}));
  // Three of the four pieces: each sets its own item flag, while the view's flag waits for the
  // whole group.
  play(drop(15, "zm28_mc") + drop(23, "zm28_mc") + drop(22, "zm28_mc"));
  for (const char* s : {"i1", "i2", "i3"}) EXPECT_TRUE(gameMc.find(std::string("zm28_mc/") + s).visible()) << s;
  EXPECT_FALSE(gameMc.find("zm28_mc/i4").visible());
  EXPECT_EQ(field("puzzle28"), 0);
  EXPECT_EQ(field("i22_hit"), 1);
  EXPECT_FALSE(level->inputLocked()) << "placed one by one with input on";
  // The last drop without the runner's settling.
  platform::Part s = level->slot(1), target = gameMc.find("zm28_mc");
  // The three used pieces are gone and the gaps closed, so the last piece, item 18, has moved from
  // slot 4 to slot 1. If it had not, the drag below would pick up something else.
  ASSERT_EQ(s.currentFrame(), 18);
  // The press gets a frame of its own so that the drag has begun before the pointer moves. Move
  // and release then share one frame, which lets the checks run directly after the drop.
  p.display().post(platform::Stage::PointerKind::Down, s.centreOnStage());
  p.frames().step();
  p.display().post(platform::Stage::PointerKind::Move, target.centreOnStage());
  p.display().post(platform::Stage::PointerKind::Up, target.centreOnStage());
  p.frames().step();
  EXPECT_EQ(field("puzzle28"), 1);
  EXPECT_TRUE(level->inputLocked());
  // The flag is already set and input is off, yet the clip has not moved: its start comes a moment
  // later, in a later frame.
  EXPECT_EQ(target.currentFrame(), 1);
  play("wait 2000\nexpect label level zoom61\n");
}

TEST_F(Level4Saved, APiecePlacedOnAnEarlierVisitShowsOnTheNext) {
  // Two of the saved flags belong to view 28: "i15_hit" shows i1 and "i22_hit" shows i3. The third
  // belongs to a Spider of view 36 and must not show anything here, so i2 and i4 stay hidden.
  resume(progress({{"i15_hit", 1}, {"i22_hit", 1}, {"i24_hit", 1}}, "zoom28"));
  const std::vector<std::pair<const char*, bool>> shown = {{"i1", true}, {"i2", false}, {"i3", true}, {"i4", false}};
  for (auto [sub, on] : shown) EXPECT_EQ(gameMc.find(std::string("zm28_mc/") + sub).visible(), on) << sub;
}

// ---- The used-item rule, inspection and the inner windows

TEST_F(Level4Saved, TheSkullsGoOnceViewEightIsOpen) {
  // Opened and left by the back button: every Skull goes, the gaps close.
  resume(progress({{"puzzle1", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"puzzle5", 2}, {"puzzle7", 1}, {"puzzlein1", 1}},
                  "zoom8", {1, 5, 2, 3, 4, 6, 9}));
  // The inventory is 1, 5, 2, 3, 4, 6, 9, with the Skulls on both sides of the Key. After the rule
  // only 5 and 9 are left, in their old order, in slots 1 and 2.
  play(openLock(8, {17, 9, 5, 3, 7}) + back);
  EXPECT_EQ(level->slot(1).currentFrame(), 5);
  EXPECT_EQ(level->slot(2).currentFrame(), 9);
  EXPECT_FALSE(level->placed(3));
  // A save made while the view was still open: gone at the start of play.
  resume(progress({{"puzzle8", 1}}, "zoom8", {1, 2, 12, 3, 4, 6}));
  // The Skulls are spent by a rule on the flag and not by the act of opening, so resuming with
  // "puzzle8" at 1 clears them too. Only item 12 remains, in slot 1.
  EXPECT_EQ(level->slot(1).currentFrame(), 12);
  EXPECT_FALSE(level->placed(2));
}

TEST_F(Level4Saved, InAnInnerWindowAnInspectItemOpensNothingButOtherItemsDrag) {
  // Slots 1 to 3 hold the paper 9, the Skull 1 and the Key 5. Pressing the paper opens window 2,
  // and the Skull, though it has a window of its own, must not replace it.
  resume(progress({}, "main1", {9, 1, 5}));
  play("press inv/9\nrelease level/closeBtn\nexpect label level iner2\n"
       "press inv/1\nrelease level/closeBtn\nexpect label level iner2\nexpect visible inv/1\n");
  // The slot still lies at its resting place, so the press on the Skull did not begin a drag
  // either.
  EXPECT_EQ(gameMc.find("mcContent/mcContainer/i2").x(), level->posXarray[2]) << "no drag";
  platform::Part key = level->slot(3);
  pressWithAFrame("inv/5");
  p.display().post(platform::Stage::PointerKind::Move, {300, 200});
  p.frames().step();
  EXPECT_NE(key.x(), level->posXarray[3]) << "the Key follows the pointer";
  // A second finger on another slot during the drag is ignored.
  pressWithAFrame("inv/9");
  // The slot being dragged is still i3, the Key's. A second press that replaced it would leave the
  // Key hanging where the pointer last put it.
  EXPECT_EQ(level->globalMc.name(), "i3");
}

TEST_F(Level4Saved, ThePiecesWindowIsCompleteOnlyWithAllFiveSkulls) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::int64_t>> fields;
    std::vector<bool> pieces;
    bool complete;
  };
  // The five pictures stand for "puzzle1", "puzzle2", "puzzle3", "puzzle5" and "puzzle7" in that
  // order. The fourth needs the value 2, because 1 only means that the lock of view 5 is open
  // while its Skull still lies inside; the middle case checks just that.
  const Case cases[] = {
      {"four Skulls", {{"puzzle1", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"puzzle7", 1}},
       {true, true, true, false, true}, false},
      {"view 5 open but its Skull not taken", {{"puzzle1", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"puzzle5", 1}, {"puzzle7", 1}},
       {true, true, true, false, true}, false},
      {"all five", {{"puzzle1", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"puzzle5", 2}, {"puzzle7", 1}},
       {true, true, true, true, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object o = progress({}, "main1", {1});
    for (auto [k, v] : c.fields) o[k] = Value(v);
    resume(o);
    play("press inv/1\nrelease level/closeBtn\nexpect label level iner1\n");
    platform::Part clip = gameMc.find("in1_mc");
    // A complete set shows the clip's last frame and writes the window's flag in the same visit;
    // otherwise the clip stays on its first frame and the flag at 0.
    EXPECT_EQ(clip.currentFrame(), c.complete ? clip.totalFrames() : 1);
    EXPECT_EQ(field("puzzlein1"), c.complete ? 1 : 0);
    for (size_t j = 0; j < c.pieces.size(); ++j)
      EXPECT_EQ(clip.find(std::string("i").append(std::to_string(j + 1))).visible(), c.pieces[j]) << "piece " << j + 1;
  }
}

TEST_F(Level4Saved, TapWindowsOpenOnceAndClueWindowsSetTheirFlagOnEveryEntry) {
  // Pairs of item and window. In these three windows opening is not enough: the clip has to be
  // tapped before the flag is set.
  for (auto [item, k] : {std::pair{9, 2}, std::pair{16, 4}, std::pair{36, 8}}) {
    SCOPED_TRACE("iner" + std::to_string(k));
    const std::string clip = "in" + std::to_string(k) + "_mc";
    resume(progress({}, "main1", {item}));
    // Opens the window, taps and closes it, then opens it once more and stays inside, so that the
    // checks below see the second visit.
    play(window(item, "tap level/" + clip + "\n") + "expect field puzzlein" + std::to_string(k) + " 1\n" +
         "press inv/" + std::to_string(item) + "\nrelease level/closeBtn\n");
    EXPECT_EQ(frameOf(clip), gameMc.find(clip).totalFrames());
    // The handler is looked up by its registered name, so renaming it in the level would make this
    // check pass without testing anything.
    EXPECT_FALSE(gameMc.find(clip).hasListener(platform::EventType::Click, "Tapclip_clk_fun")) << "no further tap";
  }
  // These windows need no tap. Opening one sets its flag, and closing it leads back to the scene
  // it was opened from.
  for (auto [item, k] : {std::pair{13, 3}, std::pair{27, 5}, std::pair{31, 6}, std::pair{34, 7}}) {
    SCOPED_TRACE("iner" + std::to_string(k));
    resume(progress({}, "main2", {item}));
    play(window(item) + "expect field puzzlein" + std::to_string(k) + " 1\nexpect label level main2\n");
  }
}

TEST_F(Level4Saved, TheKeyComesOutOfTheKeysOnceAndTheKeysGoOnClosing) {
  resume(progress({{"puzzle44", 2}}, "main3", {39}));
  // The Key is handed over while the window is open, and the Keys stay until it closes. Then the
  // used-item rule on "puzzlein9" removes them and the Key moves up into slot 1.
  play(window(39, "tap level/in9_mc/obj40\nexpect visible inv/40\n") + "expect field puzzlein9 1\n"
       "expect hidden inv/39\nexpect visible inv/40\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 40);
  // With the Keys kept by an older save, the window shows no second Key.
  resume(progress({{"puzzlein9", 1}}, "main3", {40, 39}));
  // The Key was in slot 1 already, so an empty slot 2 means that the Keys alone were removed.
  EXPECT_FALSE(level->placed(2)) << "the rule at the start of play";
}

TEST_F(Level4Saved, AGameSavedInAnInnerWindowResumesWhereTheWindowWasOpened) {
  resume(progress({}, "zoom12", {13}));
  play("press inv/13\nrelease level/closeBtn\nexpect label level iner3\n");
  leave();
  auto file = saveFile();
  ASSERT_TRUE(file);
  // The save names the view beneath the window and not "iner3", so play goes on at a place that
  // has a way out.
  EXPECT_EQ((*file)["labelname"].asText(), "zoom12");
}

// ---- Mini-game 61: the ring rotation

TEST_F(Level4Saved, ARingButtonMovesItsLineOneCellOn) {
  struct Case {
    int button;
    std::vector<int> cells, before, after;
  };
  // One case for each end of the button range: n1 and n4 are the first and last of the columns, n5
  // and n8 the first and last of the rows. The cells are listed in the direction of the move, so
  // each result is the line before it shifted by one with its last picture in front.
  const Case cases[] = {
      {5, {1, 2, 3, 4}, {9, 16, 8, 15}, {15, 9, 16, 8}},      // row 1 to the right
      {1, {4, 8, 12, 16}, {15, 13, 11, 1}, {1, 15, 13, 11}},  // column 4 down
      {4, {1, 5, 9, 13}, {9, 7, 5, 3}, {3, 9, 7, 5}},         // column 1 down
      {8, {13, 14, 15, 16}, {3, 10, 2, 1}, {1, 3, 10, 2}},    // row 4 to the right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("n" + std::to_string(c.button));
    resume(progress({{"puzzle28", 1}}, "zoom61"));
    for (size_t j = 0; j < c.cells.size(); ++j) EXPECT_EQ(frameOf("puzz61/i" + std::to_string(c.cells[j])), c.before[j]);
    tapWithAFrame("level/puzz61/n" + std::to_string(c.button));
    EXPECT_TRUE(level->inputLocked());
    // Pressed while the pictures are still moving. A reset let through here would deal a new board
    // under a move that then finishes on top of it.
    tapWithAFrame("level/reset_btn");
    EXPECT_EQ(frameOf("puzz61/i" + std::to_string(c.cells[0])), c.before[0]) << "nothing reacts during the move";
    play("wait 600\n");
    for (size_t j = 0; j < c.cells.size(); ++j) EXPECT_EQ(frameOf("puzz61/i" + std::to_string(c.cells[j])), c.after[j]);
    EXPECT_FALSE(level->inputLocked());
    // Three more presses bring the line back; reset deals the start.
    play(std::string("tap level/puzz61/n") + std::to_string(c.button) + " x3\n");
    // The press above and these three make four, a full turn of a line of four cells, so each
    // picture is back where it began.
    for (size_t j = 0; j < c.cells.size(); ++j) EXPECT_EQ(frameOf("puzz61/i" + std::to_string(c.cells[j])), c.before[j]);
  }
}

TEST_F(Level4Saved, TheRingRotationStartsAfreshOnEveryEntry) {
  // With "puzzle28" at 1 the pieces are placed but the board is unsolved. The copy on main3 rests
  // on frame 3 and leaves the player on the scene; only entering view 28 leads on to the board.
  resume(progress({{"puzzle28", 1}}, "main3"));
  // One press of n5 brings picture 15 into cell 1, where the start layout has 9. Seeing 9 again
  // after going back, and after a reset, shows that nothing of the earlier move is kept.
  play("expect frame level/zm28_mc 3\nexpect label level main3\n" + zoom(28) + "expect label level zoom61\n" +
       "tap level/puzz61/n5\nexpect frame level/puzz61/i1 15\n" + back + "expect label level main3\n" + zoom(28) +
       "expect frame level/puzz61/i1 9\ntap level/puzz61/n5\ntap level/reset_btn\nexpect frame level/puzz61/i1 9\n");
}

TEST_F(Level4Saved, TheRingRotationWonReturnsToItsViewWithInputOff) {
  resume(progress({{"puzzle28", 1}}, "zoom61"));
  // One press of n5 from the goal: row 1 shows 2, 3, 4, 1.
  std::vector<int> goal{0, 2, 3, 4, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  // Row 1 moves to the right, so the 1 in its last cell wraps round to the front and 2, 3, 4
  // follow it, which completes the goal.
  lay("puzz61", goal);
  tapWithAFrame("level/puzz61/n5");
  waitUntil([&] { return gameMc.currentLabel() == "zoom28"; });
  EXPECT_EQ(field("puzzle61"), 1);
  // A second flag beside the board's own: the first records that the board is solved, this one
  // that the view has gone on past it. The later entry depends on this one.
  EXPECT_EQ(field("puzzle52"), 1);
  EXPECT_TRUE(level->inputLocked()) << "while the view plays on";
  // From then on the view shows its end at once, its Spider offered.
  play("wait 1000\n" + back + zoom(28) + "expect label level zoom28\n");
  EXPECT_EQ(frameOf("zm28_mc"), gameMc.find("zm28_mc").totalFrames());
  play(take(28, 24) + "expect field puzzle28 2\n");
  // A solved window shows no buttons.
  resume(progress({{"puzzle28", 2}, {"puzzle61", 1}, {"puzzle52", 1}}, "zoom61"));
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
}

TEST_F(Level4Saved, TheRingRotationSkippedReturnsWithInputOff) {
  resume(progress({{"puzzle28", 1}}, "zoom61"));
  play("expect visible level/hint_btn\ntap level/hint_btn\nexpect frame level/hint_btn 2\n");
  // Tapped with a single frame, because the return is expected at once and without the wait that
  // follows a win.
  tapWithAFrame("level/skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom28");
  EXPECT_EQ(field("puzzle61"), 1);
  // Differs from the token slide, whose skip leaves input on; the two boards cannot share one rule
  // for this.
  EXPECT_TRUE(level->inputLocked());
}

// ---- Mini-game 62: the token slide

TEST_F(Level4Saved, TokensMoveOnlyAlongLinksIntoEmptyNodes) {
  resume(progress({{"puzzle44", 1}}, "zoom62"));
  // Node 2 (an Owl) into node 1, its empty neighbour.
  play("tap level/puzz62/i2\ntap level/puzz62/i1\nexpect frame level/puzz62/i1 3\nexpect frame level/puzz62/i2 4\n");
  // Node 3 (a Cat) and node 5, empty but not linked to it: refused.
  tapWithAFrame("level/puzz62/i3");
  // Node 3 is linked to 2 and 4 only. Node 5 is empty, so only the lack of a link can be the
  // reason for the refusal.
  tapWithAFrame("level/puzz62/i5");
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(gameMc.find("puzz62/i3").raw()->filters.size(), 0u) << "the glows go at once";
  wait(50);
  // A refused move also turns input off for a short time: still off after 50 ms, on again by 150
  // ms.
  EXPECT_TRUE(level->inputLocked());
  wait(100);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(frameOf("puzz62/i5"), 4);
  // Node numbers begin at 1, so 0 stands for no selection.
  EXPECT_EQ(level->tokens().selected(), 0);
  // Link node 6 reaches nodes 2 and 9 only.
  play("tap level/puzz62/i6\ntap level/puzz62/i2\nexpect frame level/puzz62/i2 3\n");
}

TEST_F(Level4Saved, ASelectionGoesWithAResetOrWithTheWindow) {
  resume(progress({{"puzzle44", 1}}, "zoom62"));
  // A press on the selected token drops it; on another token too.
  play("tap level/puzz62/i2\ntap level/puzz62/i2\n");
  // The second press on the same token drops it. In the next line a press on a different token
  // also ends with nothing selected: the selection does not jump to the new token.
  EXPECT_EQ(level->tokens().selected(), 0);
  play("tap level/puzz62/i2\ntap level/puzz62/i3\n");
  EXPECT_EQ(level->tokens().selected(), 0);
  play("tap level/puzz62/i2\ntap level/reset_btn\n");
  EXPECT_EQ(level->tokens().selected(), 0);
  // The selection and the glow are separate, so both are checked; a reset that cleared only the
  // number would leave a token lit.
  EXPECT_EQ(gameMc.find("puzz62/i2").raw()->filters.size(), 0u);
  play("tap level/puzz62/i2\n" + back + "expect label level main3\n" + zoom(44) + "expect label level zoom62\n");
  EXPECT_EQ(level->tokens().selected(), 0);
  play("tap level/puzz62/i1\n");
  EXPECT_EQ(level->tokens().selected(), 0) << "an empty node selects nothing";
}

// The 100 ms after a move, with the window's buttons working: a reset or a
// new entry in that time gets a board the old move leaves alone.
TEST_F(Level4Saved, TheRestAfterAMoveLeavesANewBoardAlone) {
  // Both ways of getting a new board are tried, since each takes a path of its own to the deal.
  for (bool reenter : {false, true}) {
    SCOPED_TRACE(reenter ? "a new entry" : "a reset");
    resume(progress({{"puzzle44", 1}}, "zoom62"));
    tapWithAFrame("level/puzz62/i2");
    tapWithAFrame("level/puzz62/i1");
    const std::int64_t took = waitUntil([&] { return !level->inputLocked(); });
    EXPECT_GE(took, 400) << "0.2 s of slide and 0.2 s of settle";
    ASSERT_EQ(frameOf("puzz62/i1"), 3);
    // Input is on again here while the move still counts as running. This is the short time in
    // which the window's buttons work and the old move has an end still to come.
    ASSERT_TRUE(level->tokens().moving()) << "resting";
    if (reenter) {
      tapWithAFrame("level/downbtn");
      tapWithAFrame("level/zoom44");
      ASSERT_EQ(gameMc.currentLabel(), "zoom62");
    } else {
      tapWithAFrame("level/reset_btn");
    }
    // Node 1 held the moved token a moment ago and is empty in the start layout, so frame 4 shows
    // that the board was really dealt again.
    EXPECT_EQ(frameOf("puzz62/i1"), 4) << "the start layout";
    tapWithAFrame("level/puzz62/i4");
    // Outlasts the 100 ms that the old move had left. Had its end still acted on the new board, it
    // would have cleared the selection made just before.
    wait(250);
    EXPECT_EQ(level->tokens().selected(), 4) << "the old rest dropped nothing";
    // Node 4 holds a Bat, frame 1, and is linked to the empty node 5, so the new board accepts a
    // normal move.
    play("tap level/puzz62/i5\nexpect frame level/puzz62/i5 1\n");
  }
}

// The win returns to zoom view 44 half a second after the last move's rest,
// whatever shows by then, by the safe jump: an inner window opened in that
// time is closed with its slot and the HUD shown again.
TEST_F(Level4Saved, TheTokenSlideWinReturnsWhateverIsPressedMeanwhile) {
  // The goal but for one token: a Bat waits on node 7, a linking node, and its place on node 4 is
  // empty. The two are linked, so one move finishes row 1.
  const std::vector<int> oneMoveLeft{0, 1, 1, 1, 4, 1, 4, 1, 2, 2, 2, 2, 2, 4, 4, 3, 3, 3, 3, 3};
  for (const char* meanwhile : {"nothing", "back", "reset", "window"}) {
    SCOPED_TRACE(meanwhile);
    resume(progress({{"puzzle44", 1}}, "zoom62", {9}));
    lay("puzz62", oneMoveLeft);
    tapWithAFrame("level/puzz62/i7");
    tapWithAFrame("level/puzz62/i4");
    const std::int64_t took = waitUntil([&] { return field("puzzle62") == 1; });
    // 0.2 s of slide, 0.2 s of settling and 0.1 s of rest. The flag does not appear before the
    // rest is over.
    EXPECT_GE(took, 500) << "the win counts after the rest";
    ASSERT_TRUE(level->tokens().solved());
    // The flag is written well before the jump back, so a save made in between already counts the
    // board as solved.
    EXPECT_EQ(gameMc.currentLabel(), "zoom62") << "the flag is kept even if the app stops now";
    const std::string m = meanwhile;
    if (m == "back") tapWithAFrame("level/downbtn");
    if (m == "reset") tapWithAFrame("level/reset_btn");
    if (m == "window") {
      pressWithAFrame("inv/9");
      // Confirms that the inner window really opened; if it had not, the checks of the slot and
      // the bar below would pass without testing their case.
      ASSERT_EQ(gameMc.currentLabel(), "iner2");
    }
    wait(400);
    EXPECT_NE(gameMc.currentLabel(), "zoom44");
    // The waits add up to 550 ms, one side short of the half second and the other just past it,
    // which brackets the moment of the jump.
    wait(150);
    EXPECT_EQ(gameMc.currentLabel(), "zoom44");
    EXPECT_FALSE(level->inputLocked());
    EXPECT_EQ(field("puzzle53"), 1);
    EXPECT_TRUE(level->slot(1).visible()) << "the slot of the window's item";
    EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
    play("wait 1000\n" + take(44, 39) + "expect field puzzle44 2\n");
  }
}

TEST_F(Level4Saved, TheTokenSlideSkippedReturnsAtOnceWithInputOn) {
  resume(progress({{"puzzle44", 1}}, "main3"));
  play("expect frame level/zm44_mc 3\n" + zoom(44) + "expect label level zoom62\n");
  tapWithAFrame("level/skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom44");
  EXPECT_EQ(field("puzzle62"), 1);
  // The ring rotation's skip turns input off at this point, the token slide's does not.
  EXPECT_FALSE(level->inputLocked()) << "the view plays on with input on";
  play("wait 1000\n" + take(44, 39) + back + "expect hidden level/zoom44\n");
  // The scene's copy of a solved entry that has not played on yet does.
  resume(progress({{"puzzle44", 1}, {"puzzle62", 1}}, "main3"));
  // Here the board is solved but "puzzle53" is still 0, as after a save made between win and
  // return. The copy on the scene plays to its end and writes the flag itself, without the view
  // being entered.
  play("wait 1000\nexpect field puzzle53 1\n");
  EXPECT_EQ(frameOf("zm44_mc"), gameMc.find("zm44_mc").totalFrames());
}

// ---- The door

TEST_F(Level4Saved, TheKeyOpensTheDoorAndTheLevelEndsASecondLater) {
  resume(progress({}, "zoom45", {40}));
  play(drop(40, "zm45_mc") + "expect label level cong\n");
  // Counts how often the host was told of the end, so a second report for the same finish would
  // fail.
  EXPECT_EQ(host.completions, 1);
  // Saved between the drop and the congratulation screen: the view runs the
  // end again; so does its copy on main3.
  for (const char* at : {"zoom45", "main3"}) {
    SCOPED_TRACE(at);
    // Leaving writes a save of its own, so it has to come before the prepared one is written, or
    // that one would be lost.
    leave();
    writeSave(progress({{"i40_hit", 1}}, at));
    enter();
    // Tapped with one frame instead of through the script player, so that the one second of
    // waiting can be measured from its start.
    tapWithAFrame("level/btnContinue");
    EXPECT_TRUE(level->inputLocked());
    // Only the drop's flag was saved, so the end is started by the view or the copy finding
    // "i40_hit" set. The upper limit again leaves about one frame.
    const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "cong"; });
    EXPECT_GE(took, 1000);
    EXPECT_LE(took, 1050);
  }
}

TEST_F(Level4Saved, HintsAreFreeAndLeaveTheirKeysAtZero) {
  resume(progress({{"puzzlein7", 1}}, "zoom39"));
  // Shows and hides the hint in the view and then uses the hint button on the scene as well, so
  // both kinds of hint have been used before the save is read.
  play("tap level/hint_btn\nexpect frame level/hint_btn 2\ntap level/hint_btn\nexpect frame level/hint_btn 1\n" +
       back + "tap level/hint_btn\n");
  leave();
  auto file = saveFile();
  ASSERT_TRUE(file);
  for (const auto& [k, v] : *file) {
    // A search that may only match at position 0 tests for the start of the key, so the two
    // prefixes are checked apart: a key beginning with "mHintseen" does not begin with "Hintseen".
    const bool hintKey = k.rfind("Hintseen", 0) == 0 || k.rfind("mHintseen", 0) == 0;
    // A value that cannot be read as a number counts as zero here, and keys that are absent are
    // not looked for. The test therefore fails only on a hint key that holds a number other than
    // 0.
    EXPECT_TRUE(!hintKey || v.toInt().value_or(0) == 0) << k;
  }
}

}  // namespace
