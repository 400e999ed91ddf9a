// Level 1's own rules at their edges: locks and their prerequisites, button
// sequences that restart, scene copies of view clips that hand out only
// their own items, drops on the wrong target, slot fills over several
// visits, the clue windows, the two boards skipped or solved, the level end
// and a resumed game. Most cases start from a saved game written by the
// test, so each shows the one state it is about.
#include <algorithm>
#include <map>

#include "levels/level01/tests/level01_fixture.h"
#include "levels/tests/screen_texts.h"

namespace {

using level01_test::Level01Fixture;
using platform::EventType;
using platform::Part;

using Fields = std::map<std::string, std::int64_t>;

std::string str(int n) { return std::to_string(n); }

// Base of the test groups below. A case calls resume() to put the level into one state, acts
// through scripts, touch() or tapNow(), then reads parts, fields and inventory(). resume() may be
// called many times in one test, and each call leaves the level and enters it again.
struct Rules : Level01Fixture {
  // A saved game standing at `label`, with these fields and these items in
  // the inventory (slot order), continued from the title screen.
  void resume(const std::string& label, const Fields& fields = {}, const std::vector<int>& items = {},
              const std::string& landsOn = "") {
    leave();  // its save would overwrite this one
    platform::Object o;
    o["saved"] = "saved";
    o["labelname"] = label;
    // Fields not named by the test are absent from the save, and the cases read them as 0, so a
    // test lists only what differs from a new game.
    for (const auto& [k, v] : fields) o[k] = v;
    // All 34 slots are written, the unused ones as empty lists. With items {36, 28, 2}, inven1 to
    // inven3 hold them and inven4 to inven34 are empty; an item past the 34th would be dropped
    // silently.
    for (int k = 1; k <= 34; ++k) {
      const size_t i = static_cast<size_t>(k - 1);
      o[std::string("inven").append(str(k))] = i < items.size() ? platform::List{true, true, items[i], std::string("i").append(str(items[i]))}
                                             : platform::List{};
    }
    // A failed ASSERT here returns from resume() alone. The test that called it carries on, so its
    // later failures may only be the result of this one.
    ASSERT_TRUE(p.storage().write("g23velmora1.conf", o));
    enter();
    play("tap level/btnContinue\n");
    // Some saves do not stay where they were made: one at zoom25 with all its pieces placed goes
    // straight on to zoom61. Such a case passes the label it expects in landsOn.
    ASSERT_EQ(gameMc.currentLabel(), landsOn.empty() ? label : landsOn);
    // Taken last, so that the sounds of the title screen and of the Continue tap are not counted
    // by played().
    soundsBefore = p.recordingAudio().played().size();
  }
  // The items the inventory holds, in slot order.
  std::vector<int> inventory() {
    // A slot's current frame is the number of the item in it. Empty slots are skipped, so the
    // result shows the order of the items but not which slots they occupy.
    std::vector<int> v;
    for (int k = 1; k <= 34; ++k)
      if (level->placed(k)) v.push_back(level->slot(k).currentFrame());
    return v;
  }
  // The result tests false when the path names nothing, which lets callers probe for parts that
  // only some scenes have.
  Part part(const std::string& path) { return gameMc.find(path); }
  // A touch straight on a part, for parts the art keeps under a hotspot.
  void touch(const std::string& path, EventType type = EventType::Click, bool settle = true) {
    Part t = part(path);
    ASSERT_TRUE(t) << path;
    // Dispatching to the part itself passes over whatever is drawn above it. With settle off, time
    // stands still after the touch, and the test moves it with advance().
    platform::Stage::dispatch(t, type, t.centreOnStage());
    if (settle) runner.settle();
  }
  // A touch at a part's centre through the real hit test, clock left alone.
  void tapNow(const std::string& path) {
    // The point is read once, so press and release land on the same spot even if the press moves
    // or hides the part. Whatever lies on top there gets the touch.
    const platform::Point at = part(path).centreOnStage();
    p.display().pointerDown(at);
    p.display().pointerUp(at);
  }
  void taps(const std::string& path, int times) {
    // A count of 0 plays nothing, which is how a dial whose answer is 1 stays where it starts.
    for (int i = 0; i < times; ++i) play("tap level/" + path + "\n");
  }
  // Played since the game was resumed.
  bool played(const std::string& sound) {
    const auto& all = p.recordingAudio().played();
    for (size_t i = soundsBefore; i < all.size(); ++i)
      if (all[i].className == sound) return true;
    return false;
  }
  // The sound log keeps growing over all resumes of a test, so an index into it, not a cleared
  // log, marks where the current case begins.
  size_t soundsBefore = 0;
};

// ---- Symbol locks

struct LockCase {
  // The view number gives both names used below: 3 stands for the label zoom3 and the clip zm3_mc.
  // The field named by stateVar is 0 while shut, 1 once open and 2 when the item inside has been
  // taken.
  int view;
  std::string stateVar, prerequisite;
  std::vector<int> answer;  // dial 1 first
};

// As the game's design has them, written out again so a slip in the level's
// table shows.
const std::vector<LockCase>& lockCases() {
  // The vector is static because callers keep references to its rows and take begin() and end()
  // from separate calls. Some tests also pick rows by position: 0 is zoom3 and 1 is zoom10.
  static const std::vector<LockCase> c = {
      {3, "puzzle3", "puzzle2", {3, 9, 8, 6, 5, 4}},     {10, "puzzle10", "puzzle56", {6, 2, 8, 3}},
      {19, "puzzle19", "puzzlein3", {6, 7, 2, 5}},       {22, "puzzle22", "i17_hit", {3, 4, 5, 2}},
      {24, "puzzle24", "puzzle23", {8, 2, 4, 5, 6}},     {28, "puzzle28", "puzzlein7", {4, 7, 8, 2, 5, 6}},
      {31, "puzzle31", "puzzle44", {6, 4, 7, 9}},        {33, "puzzle33", "puzzlein4", {5, 1, 4, 2, 3}},
      {36, "puzzle36", "puzzlein5", {10, 6, 2, 8, 4}},
  };
  return c;
}

struct LockRules : Rules {
  void setDials(const LockCase& c, const std::vector<int>& frames) {
    // Dials start on frame 1 and a tap moves them on by one, so frame 9 takes eight taps. The
    // count is right only for untouched dials, after a resume or a new showing of the view; on
    // dials already set it would turn them further.
    for (size_t i = 0; i < frames.size(); ++i)
      taps("zm" + str(c.view) + "_mc/q" + str(static_cast<int>(i + 1)), frames[i] - 1);
  }
};

// The dials are set once and the lock is touched twice. Only the prerequisite changes in between,
// so the second result can come from nothing but that flag being read at the moment of the touch.
TEST_F(LockRules, TheRightCodeOpensOnlyWithThePrerequisite) {
  for (const LockCase& c : lockCases()) {
    SCOPED_TRACE("zoom" + str(c.view));
    resume("zoom" + str(c.view));
    setDials(c, c.answer);
    play("tap level/lock1\n");
    EXPECT_EQ(field(c.stateVar), 0) << "no prerequisite, no opening";
    EXPECT_EQ(part("lock1").currentFrame(), 1);
    EXPECT_FALSE(played("slide")) << "a shut lock is silent";
    // The prerequisite counts when the lock is touched, the dials stay set.
    level->setField(c.prerequisite, 1);
    play("tap level/lock1\n");
    EXPECT_EQ(field(c.stateVar), 1);
    EXPECT_EQ(part("lock1").currentFrame(), 2);
    EXPECT_TRUE(played("slide"));
    const Part clip = part("zm" + str(c.view) + "_mc");
    EXPECT_EQ(clip.currentFrame(), clip.totalFrames()) << "the opening played to its end";
    EXPECT_FALSE(level->inputLocked());
  }
}

TEST_F(LockRules, AWrongCodeDoesNotOpenAndTheDialsCanBeTurnedOn) {
  for (const LockCase& c : lockCases()) {
    // The step of size - 1 visits just the first and the last dial: 0 and 5 for a code of six. A
    // lock with a single dial would make the step 0 and the loop endless.
    for (size_t wrongDial = 0; wrongDial < c.answer.size(); wrongDial += c.answer.size() - 1) {
      SCOPED_TRACE("zoom" + str(c.view) + " dial " + str(static_cast<int>(wrongDial + 1)));
      resume("zoom" + str(c.view), {{c.prerequisite, 1}});
      std::vector<int> code = c.answer;
      code[wrongDial] += 1;
      setDials(c, code);
      play("tap level/lock1\n");
      EXPECT_EQ(field(c.stateVar), 0);
      EXPECT_EQ(part("lock1").currentFrame(), 1);
      // One more full turn of the wrong dial brings it round to the answer.
      const std::string dial = "zm" + str(c.view) + "_mc/q" + str(static_cast<int>(wrongDial + 1));
      const Part d = part(dial);
      // The dial stands one step past the answer. totalFrames() - 2 more taps bring it back only
      // if its cycle is one frame shorter than the clip: with 11 frames and 10 positions, an
      // answer of 3 has the dial on 4, and nine taps lead through 10 and 1 round to 3. The ASSERT
      // below holds this count to the art.
      taps(dial, d.totalFrames() - 2);
      ASSERT_EQ(d.currentFrame(), c.answer[wrongDial]);
      play("tap level/lock1\n");
      EXPECT_EQ(field(c.stateVar), 1);
    }
  }
}

TEST_F(LockRules, LeavingAViewForgetsTheDials) {
  const LockCase& c = lockCases()[0];  // zoom3, waiting for zoom2's tap
  resume("zoom3");
  setDials(c, c.answer);
  // In one trip the lock refuses, the tap on zm2_mc raises puzzle2, and zoom3 is shown again. As
  // the prerequisite then holds, the next refusal can only be due to the dials having gone back to
  // frame 1.
  play("tap level/lock1\ntap level/downbtn\ntap level/zoom2\ntap level/zm2_mc\ntap level/downbtn\ntap level/zoom3\n");
  EXPECT_EQ(field("puzzle2"), 1);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(part("zm3_mc/q" + str(i)).currentFrame(), 1) << "dial " << i;
  play("tap level/lock1\n");
  EXPECT_EQ(field("puzzle3"), 0) << "the answer must be set anew";
  setDials(c, c.answer);
  play("tap level/lock1\n");
  EXPECT_EQ(field("puzzle3"), 1);
}

TEST_F(LockRules, ASolvedLockViewShowsItsOpenStateAndNoDialTurns) {
  resume("zoom3", {{"puzzle2", 1}, {"puzzle3", 2}});
  EXPECT_EQ(part("lock1").currentFrame(), 2);
  const Part clip = part("zm3_mc");
  EXPECT_EQ(clip.currentFrame(), clip.totalFrames());
  EXPECT_FALSE(part("zm3_mc/obj2").visible());
  // The save says the item was taken but puts none in the inventory. Showing the solved view must
  // not hand it out a second time.
  EXPECT_TRUE(inventory().empty());
}

// Views 10 and 31 derive their lock's prerequisite when their clip starts,
// after the hint was decided: the hint follows one showing later, unless the
// scene, which shows a copy of the clip, derived it first.
TEST_F(LockRules, AJointClueOpensTheLockAtOnceAndShowsTheHintNextTime) {
  struct Case {
    int view;
    const char* scene;
    Fields clues;
    const char* derived;
    int clueItem, window;
  };
  // View 10's puzzle56 needs puzzle9 and puzzlein1. The row leaves out puzzlein1, but its puzzle7
  // = 2 and puzzle8 = 1 let window 1 find both pieces and raise it. View 31's puzzle44 needs
  // puzzle29 and puzzlein8, and the latter comes from window 8.
  const Case cases[] = {
      {10, "main2", {{"puzzle9", 1}, {"puzzle7", 2}, {"puzzle8", 1}}, "puzzle56", 5, 1},
      {31, "main3", {{"puzzle29", 1}, {"puzzle30", 1}}, "puzzle44", 26, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.derived);
    const LockCase& lock = *std::find_if(lockCases().begin(), lockCases().end(),
                                         [&](const LockCase& l) { return l.view == c.view; });
    const std::string view = "zoom" + str(c.view);
    // Opened from the view itself: the window sets its flag, the view shows again.
    resume(view, c.clues, {c.clueItem});
    EXPECT_FALSE(part("hint_btn").visible());
    play("tap inv/" + str(c.clueItem) + "\n");
    ASSERT_EQ(gameMc.currentLabel(), "iner" + str(c.window));
    // Window 1 raises its flag on opening, as both its pieces are found. Window 8 shows a folded
    // clue and raises its flag only when that is tapped.
    if (c.window == 8) play("tap level/in8_mc\n");
    play("tap level/closeBtn\n");
    ASSERT_EQ(gameMc.currentLabel(), view);
    EXPECT_EQ(field(c.derived), 1);
    EXPECT_FALSE(part("hint_btn").visible()) << "decided before the clue was derived";
    play("tap level/downbtn\ntap level/" + view + "\n");
    EXPECT_TRUE(part("hint_btn").visible()) << "the next showing has the hint";
    setDials(lock, lock.answer);
    play("tap level/lock1\n");
    EXPECT_EQ(field(lock.stateVar), 1);

    // With both clues already set, the scene derives it and the hint shows at once.
    Fields both = c.clues;
    // Here the window's flag comes from the save, so both halves of the joint clue hold before
    // anything is drawn. The scene's copy of the clip can then derive the result before the view
    // decides about its hint.
    both[c.window == 1 ? "puzzlein1" : "puzzlein8"] = 1;
    resume(c.scene, both);
    EXPECT_EQ(field(c.derived), 1) << "the scene's copy derived it";
    play("tap level/" + view + "\n");
    EXPECT_TRUE(part("hint_btn").visible());
  }
}

// The code is right and both clue items are held, yet window 1 was not opened. puzzlein1 therefore
// stays 0, puzzle56 is not derived, and the lock has no prerequisite.
TEST_F(LockRules, HoldingBothCluesWithoutOpeningTheirWindowKeepsZoom10Shut) {
  resume("zoom10", {{"puzzle9", 1}, {"puzzle7", 2}, {"puzzle8", 1}}, {4, 5});
  setDials(lockCases()[1], lockCases()[1].answer);
  play("tap level/lock1\n");
  EXPECT_EQ(field("puzzlein1"), 0);
  EXPECT_EQ(field("puzzle10"), 0);
  EXPECT_EQ(inventory(), (std::vector<int>{4, 5})) << "the clues are used up only by the opened view";
}

// ---- Button sequences

std::vector<int> runs(std::initializer_list<std::pair<int, int>> r) {
  // Expands the runs itself, so the expected orders do not pass through the level's own tables.
  // View 12 comes to 5 + 9 + 3 + 2 = 19 presses.
  std::vector<int> v;
  for (auto [button, times] : r) v.insert(v.end(), static_cast<size_t>(times), button);
  return v;
}

// The prerequisite comes before stateVar here, the other way round from LockCase. Both are
// strings, so a row with the two swapped would still compile.
struct SequenceCase {
  int view;
  std::string prerequisite, stateVar;
  std::vector<int> order;
};

const std::vector<SequenceCase>& sequenceCases() {
  static const std::vector<SequenceCase> c = {
      {5, "puzzle4", "puzzle5", {3, 2, 1, 4, 5, 6, 9, 8, 7, 12, 11, 10}},
      {7, "puzzle6", "puzzle7", runs({{1, 7}, {2, 8}, {3, 9}})},
      {12, "puzzlein2", "puzzle12", runs({{4, 5}, {1, 9}, {2, 3}, {3, 2}})},
      {41, "puzzlein6", "puzzle41", {14, 12, 10, 8, 6, 4, 2}},
  };
  return c;
}

struct SequenceRules : Rules {
  void press(const SequenceCase& c, const std::vector<int>& buttons) {
    // All presses go into one script. An empty list gives an empty script, which the cases with
    // nothing to press afterwards rely on.
    std::string s;
    for (int b : buttons) s += "tap level/zm" + str(c.view) + "_mc/q" + str(b) + "\n";
    play(s);
  }
  // The frame of loadMc1 stands for the count of right presses so far: 1 for none, otherwise twice
  // the count, so 2 after one press and 4 after two.
  int progress() { return part("loadMc1").currentFrame(); }
};

TEST_F(SequenceRules, AWrongPressStartsOverAndDoesNotCountAsTheFirst) {
  struct Case {
    int view;
    const char* what;
    size_t rightFirst;       // presses of the order made first
    int wrong;               // then this button
    std::vector<int> after;  // then these
    int progressAfter;       // loadMc1's frame at the end
  };
  // View 7 wants seven 1s, eight 2s and nine 3s. After 23 right presses one 3 is due; q2 instead
  // sends progress back to frame 1, a further q2 leaves it there, and q1 brings it to 2. In view
  // 12 the first 18 presses end on the first of the two 3s, so button 1 is wrong as the 19th.
  const Case cases[] = {
      {7, "an eighth q1 where the first q2 is due", 7, 1, {}, 1},
      {7, "23 right and then q2: the next must be q1", 23, 2, {2}, 1},
      {7, "23 right and then q2, then q1 counts", 23, 2, {1}, 2},
      {5, "3, 2, 1 and 3 again: that 3 is not a first press", 3, 3, {2}, 1},
      {5, "3, 2, 1 and 3 again, then 3 starts anew", 3, 3, {3}, 2},
      {12, "a wrong 19th press", 18, 1, {}, 1},
      {12, "a wrong 19th press, then button 4 starts anew", 18, 1, {4}, 2},
      {41, "14, 12, 10 and 14: that 14 does not count", 3, 14, {12}, 1},
      {41, "14, 12, 10 and 14, then 14 starts anew", 3, 14, {14}, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const SequenceCase& c = *std::find_if(sequenceCases().begin(), sequenceCases().end(),
                                          [&](const SequenceCase& s) { return s.view == k.view; });
    resume("zoom" + str(c.view), {{c.prerequisite, 1}});
    press(c, std::vector<int>(c.order.begin(), c.order.begin() + static_cast<long>(k.rightFirst)));
    EXPECT_EQ(progress(), static_cast<int>(2 * k.rightFirst));
    press(c, {k.wrong});
    EXPECT_EQ(progress(), 1);
    press(c, k.after);
    EXPECT_EQ(progress(), k.progressAfter);
    EXPECT_EQ(field(c.stateVar), 0);
  }
}

TEST_F(SequenceRules, OnlyTheWholeOrderInARowSolves) {
  for (const SequenceCase& c : sequenceCases()) {
    SCOPED_TRACE("zoom" + str(c.view));
    resume("zoom" + str(c.view), {{c.prerequisite, 1}});
    press(c, std::vector<int>(c.order.begin(), c.order.end() - 1));
    EXPECT_EQ(field(c.stateVar), 0) << "one press short";
    // The last press is a script of its own, so the progress made by the earlier presses has to
    // survive between two play() calls while the view stays open.
    press(c, {c.order.back()});
    EXPECT_EQ(field(c.stateVar), 1);
    const Part clip = part("zm" + str(c.view) + "_mc");
    EXPECT_EQ(clip.currentFrame(), clip.totalFrames());
    EXPECT_FALSE(level->inputLocked());
  }
}

// Unlike a lock, which reads its prerequisite when touched, a sequence reads it when the view
// starts. Raising the flag while the view is open changes nothing until the view is left and shown
// again.
TEST_F(SequenceRules, ButtonsReactOnlyOnceThePrerequisiteHeldAtTheStart) {
  for (const SequenceCase& c : sequenceCases()) {
    SCOPED_TRACE("zoom" + str(c.view));
    resume("zoom" + str(c.view));
    EXPECT_FALSE(part("hint_btn").visible());
    press(c, {c.order[0]});
    EXPECT_EQ(progress(), 1) << "no prerequisite: presses do nothing";
    // Set while the view shows: the buttons were armed without it.
    level->setField(c.prerequisite, 1);
    press(c, {c.order[0]});
    EXPECT_EQ(progress(), 1);
    // Shown again, the view arms them and shows its hint.
    play("tap level/downbtn\ntap level/zoom" + str(c.view) + "\n");
    EXPECT_TRUE(part("hint_btn").visible());
    press(c, {c.order[0]});
    EXPECT_EQ(progress(), 2);
  }
}

// The presses are sent without settling, so that time moves only through advance(). q3 goes down
// at 0 ms and q2 at 70. At 150 ms q3 is up again, while q2, down for 80 ms, is not; at 250 ms q2
// is up too. A single timer shared by the buttons would fail one of these checks.
TEST_F(SequenceRules, EachPressedButtonComesBackUpOnItsOwnTime) {
  resume("zoom5", {{"puzzle4", 1}});
  touch("zm5_mc/q3", EventType::Press, false);
  p.frames().advance(70);
  touch("zm5_mc/q2", EventType::Press, false);
  EXPECT_EQ(part("zm5_mc/q3").currentFrame(), 2);
  EXPECT_EQ(part("zm5_mc/q2").currentFrame(), 2);
  p.frames().advance(80);  // 150 ms after the first press, 80 after the second
  EXPECT_EQ(part("zm5_mc/q3").currentFrame(), 1);
  EXPECT_EQ(part("zm5_mc/q2").currentFrame(), 2);
  p.frames().advance(100);
  EXPECT_EQ(part("zm5_mc/q2").currentFrame(), 1);
  EXPECT_EQ(progress(), 4) << "both presses counted";
}

// ---- Scenes and their copies of view clips

TEST_F(Rules, SceneHotspotsFollowTheirViewsStepByStep) {
  struct Case {
    const char* scene;
    Fields fields;
    std::vector<const char*> shown, hidden;
  };
  // A hide rule holds from its value upwards: zoom2 goes at puzzle3 = 1 and stays away at 2. A
  // spot with two items needs both taken, so puzzle10 = 2 alone keeps zoom10 for the sake of obj6.
  // zoom21 stays after its item is used and goes only when puzzle22 is raised, that is, when the
  // lock it serves is open.
  const Case cases[] = {
      {"main1", {{"puzzle2", 1}, {"puzzle3", 1}}, {"zoom3"}, {"zoom2"}},
      {"main1", {{"puzzle2", 1}, {"puzzle3", 2}}, {}, {"zoom2", "zoom3"}},
      {"main2", {{"puzzle10", 2}}, {"zoom10"}, {}},
      {"main2", {{"puzzle10", 1}, {"puzzle50", 1}}, {"zoom10"}, {}},
      {"main2", {{"puzzle10", 2}, {"puzzle50", 1}}, {}, {"zoom10"}},
      {"main4", {{"puzzle13", 2}}, {"zoom13"}, {}},
      {"main4", {{"puzzle13", 1}, {"puzzle51", 1}}, {"zoom13"}, {}},
      {"main4", {{"puzzle36", 2}}, {"zoom36"}, {}},
      {"main4", {{"puzzle36", 1}, {"puzzle55", 1}}, {"zoom36"}, {}},
      {"main4", {{"puzzle36", 2}, {"puzzle55", 1}}, {}, {"zoom36"}},
      {"main4", {{"i17_hit", 1}}, {"zoom21"}, {}},
      {"main4", {{"i17_hit", 1}, {"puzzle22", 1}}, {}, {"zoom21"}},
  };
  for (const Case& c : cases) {
    resume(c.scene, c.fields);
    for (const char* s : c.shown) EXPECT_TRUE(part(s).visible()) << c.scene << " " << s;
    for (const char* h : c.hidden) EXPECT_FALSE(part(h).visible()) << c.scene << " " << h;
  }
  resume("main1", {{"puzzle2", 1}, {"puzzle3", 1}});
  EXPECT_EQ(part("zm3_mc").currentFrame(), part("zm3_mc").totalFrames()) << "the copy shows the open lock";
}

TEST_F(Rules, ANewGameShowsEverySceneAsDrawn) {
  // These are the hotspots a player can see, not the level's full list of views. Views 26 and 42
  // and the board windows 61 and 62 have a back scene in the tables but are left out here.
  const std::map<std::string, std::vector<int>> hotspots = {
      {"main1", {1, 2, 3, 6, 7, 18, 38, 39}},
      {"main2", {5, 8, 10, 11, 14, 20, 22, 27, 33, 34, 37, 40, 41}},
      {"main3", {4, 12, 16, 24, 25, 28, 29, 31}},
      {"main4", {9, 13, 15, 17, 19, 21, 23, 30, 32, 35, 36}}};
  startNewGame();
  for (const auto& [scene, views] : hotspots) {
    show(scene);
    for (int v : views) {
      EXPECT_TRUE(part("zoom" + str(v)).visible()) << scene << " zoom" << v;
      if (Part copy = part("zm" + str(v) + "_mc")) {
        EXPECT_EQ(copy.currentFrame(), 1) << scene << " zm" << v;
      }
    }
  }
}

// Each armed copy keeps its own item and flag: touching one never hands out
// another's, and nothing is handed out twice.
TEST_F(Rules, SceneCopiesHandOutOnlyTheirOwnItemsOnce) {
  resume("main1", {{"puzzle2", 1}, {"puzzle3", 1}, {"puzzle6", 1}, {"puzzle7", 1}});
  touch("zm7_mc/obj4");
  EXPECT_EQ(inventory(), (std::vector<int>{4}));
  EXPECT_EQ(field("puzzle7"), 2);
  EXPECT_EQ(field("puzzle3"), 1) << "the other copy's flag is untouched";
  touch("zm7_mc/obj4");
  touch("zm3_mc/obj2");
  EXPECT_EQ(inventory(), (std::vector<int>{4, 2}));
  EXPECT_EQ(field("puzzle3"), 2);
  touch("zm3_mc/obj2");
  EXPECT_EQ(inventory(), (std::vector<int>{4, 2})) << "taken once";
  play("tap level/zoom3\n");
  EXPECT_FALSE(part("zm3_mc/obj2").visible()) << "the view knows it was taken on the scene";
}

TEST_F(Rules, ACopyWithTwoItemsGivesEachOnceInEitherOrder) {
  struct Case {
    const char* scene;
    Fields fields;
    const char* first;
    const char* second;
    std::vector<int> items;  // first's then second's
    // The first pair is the flag of the first item, the second pair that of the second. Between
    // the two touches the second flag must still be 1, which means opened but not taken.
    std::vector<std::pair<const char*, int>> after;
  };
  const Case cases[] = {
      {"main2", {{"puzzle10", 1}}, "zm10_mc/obj6", "zm10_mc/obj7", {6, 7}, {{"puzzle50", 1}, {"puzzle10", 2}}},
      {"main4", {{"puzzle13", 1}}, "zm13_mc/obj11", "zm13_mc/obj10", {11, 10}, {{"puzzle51", 1}, {"puzzle13", 2}}},
      {"main4", {{"puzzle36", 1}}, "zm36_mc/obj34", "zm36_mc/obj33", {34, 33}, {{"puzzle55", 1}, {"puzzle36", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    resume(c.scene, c.fields);
    touch(c.first);
    EXPECT_EQ(inventory(), std::vector<int>{c.items[0]});
    EXPECT_EQ(field(c.after[0].first), c.after[0].second);
    EXPECT_EQ(field(c.after[1].first), 1) << "the other item is still to take";
    touch(c.first);
    touch(c.second);
    EXPECT_EQ(inventory(), c.items);
    EXPECT_EQ(field(c.after[1].first), c.after[1].second);
  }
}

TEST_F(Rules, AnOpenedViewUsesUpItsCluesEvenFromTheSceneCopy) {
  struct Case {
    const char* where;
    Fields fields;
    std::vector<int> before, after;
  };
  // Only the items in the opened view's own clue list leave: view 10 uses up 4 and 5, so {1, 4,
  // 36, 5} becomes {1, 36} with the order kept. In the zoom36 row the clue, 32, is already gone,
  // and the items still held must not be taken in its place.
  const Case cases[] = {
      {"main2", {{"puzzle10", 1}}, {1, 4, 36, 5}, {1, 36}},
      {"main4", {{"puzzle19", 1}}, {11, 2, 12, 14, 16}, {2}},
      {"main4", {{"puzzle36", 1}}, {1, 32}, {1}},
      // Shown again after the clue is gone: nothing else leaves.
      {"zoom36", {{"puzzle36", 1}}, {1, 2}, {1, 2}},
      {"zoom41", {{"puzzle41", 1}}, {37, 24}, {24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    resume(c.where, c.fields, c.before);
    EXPECT_EQ(inventory(), c.after);
  }
}

TEST_F(Rules, ASceneNeverEntersAMiniGame) {
  // puzzle25 = 1 without a finished board is the state that sends zoom25 on to zoom61. main3 shows
  // a copy of the same clip, which has to rest on frame 3 and leave the label alone.
  resume("main3", {{"puzzle25", 1}});
  EXPECT_EQ(gameMc.currentLabel(), "main3");
  EXPECT_EQ(part("zm25_mc").currentFrame(), 3);
  resume("main1", {{"puzzle42", 1}});
  EXPECT_EQ(gameMc.currentLabel(), "main1");
  EXPECT_EQ(part("zm42_mc").currentFrame(), 3);
}

// ---- Drops

TEST_F(Rules, AnItemDroppedWhereNoRuleTakesItGoesHomeAndStays) {
  struct Case {
    const char* view;
    int item;
    const char* target;
  };
  const Case cases[] = {
      {"zoom42", 10, "zm42_mc"},  // a piece of zoom25's set
      {"zoom25", 31, "zm25_mc"},  // a piece of zoom42's set
      {"zoom39", 21, "zm39_mc"},  // a hat where brooms go
      {"zoom34", 33, "zm34_mc"},  // a broom where hats go
      {"zoom16", 28, "zm16_mc"},  // the cake where the eye goes
      {"zoom18", 13, "zm18_mc"},
      {"zoom21", 15, "zm21_mc"},
      // The scene's copy is no drop target, though its close-up takes the item.
      {"main4", 1, "zm13_mc"},
      {"main4", 21, "zm13_mc"},
      {"zoom13", 1, "downbtn"},  // the right view, off the target
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " item " + str(c.item));
    // The item sits in the middle of three, so an item removed or put back in another slot would
    // show as a changed order. Its slot's position is compared as well, since a refused drag has
    // to bring it home.
    resume(c.view, {}, {36, c.item, 2});
    const Part s = level->slot(2);
    const double x = s.x(), y = s.y();
    play("drag inv/" + str(c.item) + " level/" + c.target + "\n");
    EXPECT_EQ(inventory(), (std::vector<int>{36, c.item, 2}));
    EXPECT_TRUE(s.visible());
    EXPECT_EQ(s.x(), x);
    EXPECT_EQ(s.y(), y);
    EXPECT_EQ(field(std::string("i").append(str(c.item)) + "_hit"), 0);
    EXPECT_EQ(part(c.target).currentFrame(), 1);
    EXPECT_FALSE(level->inputLocked());
    // Nothing is said: the side panel's hint line stays as it was.
    const bool room = std::string(c.view).rfind("main", 0) == 0;
    EXPECT_TRUE((room ? level->hud("mcNewGameInfotxt") : part("viewInfo")).visible());
  }
}

// An item only pressed in the bag, or let go over it, was dropped nowhere.
TEST_F(Rules, AnItemLetGoOverTheBagSaysNothing) {
  resume("zoom16", {}, {36, 28, 2});
  play("press inv/28\nrelease inv/28\ndrag inv/28 inv/2\n");
  EXPECT_TRUE(part("viewInfo").visible());
  EXPECT_EQ(inventory(), (std::vector<int>{36, 28, 2}));
}

TEST_F(Rules, AnItemUseTakesTheItemAndPlaysTheTarget) {
  struct Case {
    const char* view;
    int item;
    const char* target;
    const char* found;  // item part offered at the end, or none
  };
  // zoom21 offers no item. What its use brings is i17_hit itself, which lock 22 waits for.
  const Case cases[] = {
      {"zoom16", 13, "zm16_mc", "zm16_mc/obj14"},
      {"zoom18", 15, "zm18_mc", "zm18_mc/obj16"},
      {"zoom21", 17, "zm21_mc", nullptr},
      {"zoom32", 28, "zm32_mc", "zm32_mc/obj29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    resume(c.view, {}, {36, c.item, 2});
    play("drag inv/" + str(c.item) + " level/" + c.target + "\n");
    EXPECT_EQ(inventory(), (std::vector<int>{36, 2}));
    EXPECT_EQ(field("i" + str(c.item) + "_hit"), 1);
    const Part t = part(c.target);
    EXPECT_EQ(t.currentFrame(), t.totalFrames());
    EXPECT_FALSE(level->inputLocked());
    if (c.found) {
      EXPECT_TRUE(part(c.found).visible());
    }
    // Entered again: the last frame at once, nothing more to use.
    play(std::string("tap level/downbtn\ntap level/") + c.view + "\n");
    EXPECT_EQ(t.currentFrame(), t.totalFrames());
  }
}

TEST_F(Rules, FiveDistinctPumpkinsFillTheirOwnPlacesOverTwoVisits) {
  resume("zoom13", {}, {9, 6, 3, 2, 1});
  // The place is the item's position in the view's list 1, 2, 3, 6, 9 and not its number, so 6
  // goes to i4 and 9 to i5. The inventory starts in the reverse order, so filling by slot order
  // would show up at once.
  const std::map<int, const char*> placeOf = {{1, "i1"}, {2, "i2"}, {3, "i3"}, {6, "i4"}, {9, "i5"}};
  std::vector<int> placed;
  // Looks at all five places on each call, so a piece that appears too early or in the wrong place
  // fails as well as one that is missing. It reads placed by reference and must be called after
  // the new item is added.
  auto check = [&](const char* when) {
    for (const auto& [item, sub] : placeOf) {
      const bool in = std::find(placed.begin(), placed.end(), item) != placed.end();
      EXPECT_EQ(part(std::string("zm13_mc/") + sub).visible(), in) << when << ": " << sub;
    }
  };
  for (int item : {9, 3}) {
    play("drag inv/" + str(item) + " level/zm13_mc\n");
    placed.push_back(item);
    check("placing");
    EXPECT_EQ(part("zm13_mc").currentFrame(), 1);
  }
  play("tap level/downbtn\ntap level/zoom13\n");
  check("on return");
  EXPECT_EQ(inventory(), (std::vector<int>{6, 2, 1}));
  play("drag inv/6 level/zm13_mc\ndrag inv/2 level/zm13_mc\n");
  EXPECT_EQ(field("puzzle13"), 0) << "four of five";
  play("drag inv/1 level/zm13_mc\n");
  EXPECT_EQ(field("puzzle13"), 1);
  EXPECT_TRUE(inventory().empty());
  EXPECT_TRUE(part("zm13_mc/obj10").visible());
  EXPECT_TRUE(part("zm13_mc/obj11").visible());
}

TEST_F(Rules, AnInspectItemOpensItsWindowAndNeverDrags) {
  resume("main2", {{"puzzle8", 1}}, {1, 5});
  play("tap inv/5\n");
  EXPECT_EQ(gameMc.currentLabel(), "iner1");
  EXPECT_FALSE(level->slot(2).visible()) << "its slot hides while the window shows";
  // A press on another inspect item inside a window opens nothing.
  play("press inv/1\nrelease inv/1\n");
  EXPECT_EQ(gameMc.currentLabel(), "iner1");
  play("tap level/closeBtn\n");
  EXPECT_EQ(gameMc.currentLabel(), "main2");
  EXPECT_TRUE(level->slot(2).visible());
  EXPECT_EQ(inventory(), (std::vector<int>{1, 5}));
}

// ---- Clue windows

TEST_F(Rules, APiecesWindowCompletesOnlyWithEveryPieceFound) {
  struct Case {
    int item;
    Fields found;
    int window;
    std::vector<bool> pieces;  // i1.. shown
    bool complete;
  };
  // A piece counts as found once its item is taken, not when its hiding place is opened: puzzle7 =
  // 1 leaves i1 of window 1 hidden, and 2 shows it. The last row lists no pieces, because the
  // completed window 3 has moved on to its clip's last frame.
  const Case cases[] = {
      {5, {{"puzzle8", 1}}, 1, {false, true}, false},
      {4, {{"puzzle7", 2}}, 1, {true, false}, false},
      {4, {{"puzzle7", 1}, {"puzzle8", 1}}, 1, {false, true}, false},
      {4, {{"puzzle7", 2}, {"puzzle8", 1}}, 1, {true, true}, true},
      {8, {{"puzzle11", 2}}, 2, {false, true}, false},
      {8, {{"puzzle10", 1}, {"puzzle11", 2}}, 2, {false, true}, false},
      {7, {{"puzzle10", 2}, {"puzzle11", 2}}, 2, {true, true}, true},
      {12, {{"puzzle14", 1}, {"puzzle16", 1}, {"puzzle18", 1}}, 3, {false, true, true, true}, false},
      {11, {{"puzzle51", 1}, {"puzzle14", 1}, {"puzzle16", 1}}, 3, {true, true, true, false}, false},
      {11, {{"puzzle51", 1}, {"puzzle14", 1}, {"puzzle16", 1}, {"puzzle18", 1}}, 3, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("iner" + str(c.window) + " opened by " + str(c.item) + " case " + str(static_cast<int>(&c - cases)));
    resume("main2", c.found, {c.item});
    play("tap inv/" + str(c.item) + "\n");
    ASSERT_EQ(gameMc.currentLabel(), "iner" + str(c.window));
    const std::string clip = "in" + str(c.window) + "_mc";
    for (size_t j = 0; j < c.pieces.size(); ++j)
      EXPECT_EQ(part(clip + "/i" + str(static_cast<int>(j + 1))).visible(), c.pieces[j]) << "piece " << j + 1;
    EXPECT_EQ(field("puzzlein" + str(c.window)), c.complete ? 1 : 0);
    if (c.window == 3) {
      EXPECT_EQ(part(clip).currentFrame(), c.complete ? part(clip).totalFrames() : 1) << "the completed clue";
    }
    play("tap level/closeBtn\n");
    EXPECT_EQ(gameMc.currentLabel(), "main2");
    EXPECT_EQ(inventory(), std::vector<int>{c.item});
  }
}

TEST_F(Rules, TapToOpenCluesUnfoldOnceAndArmWhatTheyServe) {
  struct Case {
    int item, window;
    const char* view;  // shown after, with the puzzle the flag arms
  };
  const Case cases[] = {{32, 5, "zoom36"}, {37, 6, "zoom41"}, {24, 7, "zoom28"}, {26, 8, "zoom31"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("iner" + str(c.window));
    const std::string clip = "in" + str(c.window) + "_mc", flag = "puzzlein" + str(c.window);
    resume("main2", {}, {c.item});
    play("tap inv/" + str(c.item) + "\n");
    EXPECT_EQ(part(clip).currentFrame(), 1) << "folded until tapped";
    EXPECT_EQ(field(flag), 0);
    play("tap level/" + clip + "\n");
    EXPECT_EQ(field(flag), 1);
    EXPECT_EQ(part(clip).currentFrame(), part(clip).totalFrames());
    play("tap level/closeBtn\n");
    // Opened again: the open clue at once, with input on.
    gameMc.gotoAndStop("main2");
    runner.settle();
    // The part i1 is the first inventory slot, not item 1; the case's clue lies there because it
    // is the only item held. The press alone opens the window.
    touch("mcContent/mcContainer/i1", EventType::Press);
    EXPECT_EQ(gameMc.currentLabel(), "iner" + str(c.window));
    EXPECT_EQ(part(clip).currentFrame(), part(clip).totalFrames());
    EXPECT_FALSE(level->inputLocked());
    touch("closeBtn");
    show(c.view);
    // Window 8 is excused because its flag is only half of what view 31 needs. puzzle44 also waits
    // for puzzle29, which this save lacks, so no hint is due there.
    EXPECT_TRUE(part("hint_btn").visible() || c.window == 8) << "the view it serves is ready";
  }
}

// Window 4 collects no pieces: opening it is enough, even with nothing else found. Its flag is the
// prerequisite of lock 33.
TEST_F(Rules, AClueViewWindowSetsItsFlagWhateverElseIsHeld) {
  resume("main4", {}, {29});
  play("tap inv/29\n");
  EXPECT_EQ(gameMc.currentLabel(), "iner4");
  EXPECT_EQ(field("puzzlein4"), 1);
}

// The window's own label must not be the place the game comes back to. The slot, hidden while the
// window shows, also has to be visible again, or the clue would be held but out of reach.
TEST_F(Rules, AGameSavedInAWindowResumesOnTheViewItWasOpenedFrom) {
  resume("zoom10", {{"puzzle8", 1}}, {5});
  play("tap inv/5\n");
  ASSERT_EQ(gameMc.currentLabel(), "iner1");
  leave();
  enter();
  play("tap level/btnContinue\n");
  EXPECT_EQ(gameMc.currentLabel(), "zoom10");
  EXPECT_EQ(inventory(), (std::vector<int>{5}));
  EXPECT_TRUE(level->slot(1).visible());
}

// ---- Mini-game windows

// The first level's boards solved by play: recorded shortest solutions.
const std::vector<std::pair<int, int>> kPuzz61Solution = {
    {5, 2},  {6, 3},   {3, 8},   {7, 10}, {15, 11}, {11, 9}, {9, 6},  {6, 3},   {4, 6},  {6, 9},
    {9, 11}, {11, 15}, {14, 11}, {8, 14}, {11, 9},  {9, 6},  {6, 4},  {13, 8},  {10, 13}, {12, 10},
    {10, 7}, {7, 5},   {5, 1},   {2, 5},  {5, 7},   {7, 10}, {8, 2},  {10, 12}};
// Each number is the cell tapped, whose tile moves into the gap beside it. The gap starts in cell
// 8: tapping 9 sends tile 7 from the middle to cell 8, then tapping 4 sends tile 8 to the middle.
// After the 20th tap each tile is home and the gap is in cell 9. The list fits this start layout
// only.
const std::vector<int> kPuzz62Solution = {9, 4, 3, 2, 1, 9, 5, 6, 7, 8, 1, 9, 4, 5, 6, 9, 3, 4, 5, 9};

struct MiniGameRules : Rules {
  // Each pair is one move: the first tap selects the token and the second names the empty node it
  // goes to. {5, 2} takes the token on node 5 to node 2, a neighbour that starts empty.
  void solve61() {
    std::string s;
    for (auto [a, b] : kPuzz61Solution) s += "tap level/puzz61/i" + str(a) + "\ntap level/puzz61/i" + str(b) + "\n";
    play(s);
  }
  void solve62() {
    std::string s;
    for (int c : kPuzz62Solution) s += "tap level/puzz62/i" + str(c) + "\n";
    play(s);
  }
};

// All four pieces placed and the fill recorded, but neither puzzle61 nor puzzle52 raised. Resuming
// on zoom25 with these fields therefore lands on zoom61, and the set for zoom42 leads to zoom62 in
// the same way.
const Fields kZoom25Filled = {{"i10_hit", 1}, {"i19_hit", 1}, {"i18_hit", 1}, {"i20_hit", 1}, {"puzzle25", 1}};
const Fields kZoom42Filled = {{"i31_hit", 1}, {"i38_hit", 1}, {"i34_hit", 1}, {"i35_hit", 1}, {"puzzle42", 1}};

TEST_F(MiniGameRules, TheFourthPieceLeadsIntoTheTokenSlideAndThreeDoNot) {
  resume("zoom25", {}, {10, 19, 18, 20});
  for (int item : {10, 19, 18}) play("drag inv/" + str(item) + " level/zm25_mc\n");
  EXPECT_EQ(gameMc.currentLabel(), "zoom25");
  EXPECT_EQ(part("zm25_mc").currentFrame(), 1);
  EXPECT_EQ(field("puzzle25"), 0);
  play("drag inv/20 level/zm25_mc\n");
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  EXPECT_FALSE(level->inputLocked()) << "the board turned input on";
}

TEST_F(MiniGameRules, SkippedOrSolvedTheTokenSlideEndsOnZoom25Once) {
  for (bool bySkip : {true, false}) {
    SCOPED_TRACE(bySkip ? "skipped" : "solved");
    resume("zoom25", kZoom25Filled, {}, "zoom61");
    bySkip ? play("tap level/skip_btn\n") : solve61();
    EXPECT_EQ(gameMc.currentLabel(), "zoom25");
    EXPECT_EQ(field("puzzle61"), 1);
    EXPECT_EQ(field("puzzle52"), 1);
    const Part clip = part("zm25_mc");
    EXPECT_EQ(clip.currentFrame(), clip.totalFrames());
    EXPECT_FALSE(level->inputLocked());
    EXPECT_TRUE(part("zm25_mc/obj21").visible());
    // Entered again before taking the hat: the last frame at once, no replay.
    play("tap level/downbtn\n");
    gameMc.gotoAndStop("zoom25");
    // Checked before settle(): the clip must stand on its last frame at once, while a replay would
    // reach it only after some time. The label is checked after settle(), when a late jump back to
    // the board would have happened.
    EXPECT_EQ(part("zm25_mc").currentFrame(), part("zm25_mc").totalFrames());
    runner.settle();
    EXPECT_EQ(gameMc.currentLabel(), "zoom25");
    play("tap level/zm25_mc/obj21\n");
    EXPECT_EQ(inventory(), (std::vector<int>{21}));
    EXPECT_EQ(field("puzzle25"), 2);
  }
}

TEST_F(MiniGameRules, LeavingTheTokenSlideForgetsTheBoard) {
  resume("zoom25", kZoom25Filled, {}, "zoom61");
  play("tap level/puzz61/i5\n");
  EXPECT_EQ(level->tokenSlide().selected(), 5);
  play("tap level/downbtn\n");
  EXPECT_EQ(gameMc.currentLabel(), "main3");
  EXPECT_EQ(field("puzzle61"), 0);
  play("tap level/zoom25\n");
  ASSERT_EQ(gameMc.currentLabel(), "zoom61") << "the view sends the player back until it is solved";
  EXPECT_EQ(level->tokenSlide().selected(), 0);
  const auto start = levels::Vgamecontainer1::puzz61Tables().start;
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(part("puzz61/i" + str(n)).currentFrame(), start[n]) << n;
  // Node 1 starts on frame 3, the empty frame, so there is nothing to select. The next script
  // moves the token from 5 to 1, and reset_btn must bring node 1 back to 3.
  play("tap level/puzz61/i1\n");
  EXPECT_EQ(level->tokenSlide().selected(), 0) << "an empty node with nothing selected";
  play("tap level/puzz61/i5\ntap level/puzz61/i1\ntap level/reset_btn\n");
  EXPECT_EQ(part("puzz61/i1").currentFrame(), start[1]);
  EXPECT_EQ(field("puzzle61"), 0);
}

// The hint's solved board lies over the board: a tap where a token is
// lands on the picture and puts it away, and selects nothing.
TEST_F(MiniGameRules, TheHintPictureTakesTheTapsOverTheBoard) {
  resume("zoom25", kZoom25Filled, {}, "zoom61");
  play("tap level/hint_btn\nexpect frame level/hint_btn 2\n");
  // This has to be tapNow(): touch() would hand the event straight to the token under the picture
  // and select it.
  tapNow("puzz61/i5");
  EXPECT_EQ(part("hint_btn").currentFrame(), 1);
  EXPECT_EQ(level->tokenSlide().selected(), 0);
  tapNow("puzz61/i5");
  EXPECT_EQ(level->tokenSlide().selected(), 5) << "with the picture away the board plays";
}

TEST_F(MiniGameRules, SkippedOrSolvedTheGapSlideEndsTheLevel) {
  for (bool bySkip : {true, false}) {
    SCOPED_TRACE(bySkip ? "skipped" : "solved");
    // The host outlives both passes of the loop, so its count starts again for each; otherwise the
    // second pass would read 2.
    host.completions = 0;
    resume("zoom42", kZoom42Filled, {}, "zoom62");
    bySkip ? play("tap level/skip_btn\n") : solve62();
    EXPECT_EQ(gameMc.currentLabel(), "zoom42");
    EXPECT_EQ(field("puzzle62"), 1);
    EXPECT_EQ(field("puzzle53"), 1);
    EXPECT_FALSE(level->inputLocked()) << "the final animation runs with input on";
    play("wait 3000\n");
    EXPECT_EQ(gameMc.currentLabel(), "cong");
    EXPECT_EQ(host.completions, 1);
  }
}

TEST_F(MiniGameRules, TheGapSlideWindowLeftByItsBackButton) {
  resume("zoom42", kZoom42Filled, {}, "zoom62");
  // Cell 9 touches the gap in cell 8, so this tap really moves a tile before the window is left.
  // Without it, the comparison with the start layout below would prove nothing.
  play("tap level/puzz62/i9\ntap level/downbtn\n");
  EXPECT_EQ(gameMc.currentLabel(), "main1");
  EXPECT_EQ(part("zm42_mc").currentFrame(), 3);
  play("tap level/zoom39\ntap level/downbtn\n");  // any view; main1 has no hotspot for zoom42
  show("zoom42");
  EXPECT_EQ(gameMc.currentLabel(), "zoom62");
  const auto start = levels::Vgamecontainer1::puzz62Tables().start;
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(part("puzz62/i" + str(n)).currentFrame(), start[n]) << n;
}

// The flags are set by hand and the label is changed directly, so that the clock starts at the
// entry into zoom42. At 500 ms input is locked, a tap then has brought nothing by 600 ms, and by
// 1100 ms the congratulation screen is up. Settling anywhere in between could run past the very
// span being tested.
TEST_F(MiniGameRules, TheLevelEndTakesNoInputForItsSecond) {
  resume("main1", kZoom42Filled);
  level->setField("puzzle62", 1);
  level->setField("puzzle53", 1);
  gameMc.gotoAndStop("zoom42");
  p.frames().advance(500);
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(gameMc.currentLabel(), "zoom42");
  tapNow("downbtn");
  p.frames().advance(100);
  EXPECT_EQ(gameMc.currentLabel(), "zoom42") << "the touch is not taken";
  p.frames().advance(500);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 1);
}

// ---- Resume and the play screen

TEST_F(Rules, AResumedGameRestoresItsLabelInventoryAndItemNames) {
  startNewGame();
  play(
      "tap level/zoom1\ntap level/obj1\ntap level/downbtn\n"
      "tap level/zoom38\ntap level/obj36\ntap level/downbtn\n"
      "tap level/main2\ntap level/zoom8\ntap level/obj5\ntap level/downbtn\n");
  ASSERT_EQ(inventory(), (std::vector<int>{1, 36, 5}));
  leave();
  enter();
  play("tap level/btnContinue\n");
  EXPECT_EQ(gameMc.currentLabel(), "main2");
  EXPECT_EQ(inventory(), (std::vector<int>{1, 36, 5}));
  EXPECT_FALSE(part("zoom8").visible());
  EXPECT_FALSE(part("obj5").visible());
  struct Name {
    int item;
    const char* name;
  };
  // The name shows while an item is held down and goes when it is released. Item 5 opens its
  // window on the press, so its window is closed and the release part is skipped.
  for (Name n : {Name{1, "Pumpkin"}, Name{36, "Broom Stick"}, Name{5, "Clue"}}) {
    play("press inv/" + str(n.item) + "\n");
    EXPECT_EQ(level->hud("txtObject").text(), n.name);
    if (n.item == 5) {  // a clue: its window opened instead
      EXPECT_EQ(gameMc.currentLabel(), "iner1");
      play("tap level/closeBtn\n");
      continue;
    }
    play("release inv/" + str(n.item) + "\n");
    EXPECT_EQ(level->hud("txtObject").text(), "");
  }
  EXPECT_EQ(inventory(), (std::vector<int>{1, 36, 5}));
}

TEST_F(Rules, EffectsFollowTheMusicSwitchAtTheStartOfPlay) {
  for (bool music : {false, true}) {
    SCOPED_TRACE(music ? "music on" : "music off");
    // The switch has to be set before resume(), because it is read at the start of play. The count
    // is also taken before it, so the Continue tap is included: with music off, that must make no
    // effect sound either.
    shell->music = music;
    const size_t before = p.recordingAudio().played().size();
    resume("main1");
    play("tap level/zoom3\ntap level/zm3_mc/q1\ntap level/downbtn\n");
    const auto& all = p.recordingAudio().played();
    size_t effects = 0;
    for (size_t i = before; i < all.size(); ++i)
      effects += all[i].className == "click" || all[i].className == "arrowsnd";
    EXPECT_EQ(effects > 0, music);
  }
}

TEST_F(Rules, TheVideoHelpPanelOpensTheWalkthroughAndClosesForGood) {
  startNewGame();
  ASSERT_TRUE(part("vhelp"));
  play("press level/vhelp/backbtn\nrelease level/vhelp/backbtn\n");
  ASSERT_FALSE(p.recordingLinks().opened().empty());
  EXPECT_EQ(p.recordingLinks().opened().back(), levels::Vgamecontainer1::tables().WalkThrough_url);
  EXPECT_TRUE(part("vhelp").visible()) << "the page may be opened again";
  play("press level/vhelp/closebtn\n");
  EXPECT_FALSE(part("vhelp").visible());
  play("tap level/zoom1\ntap level/downbtn\n");
  EXPECT_FALSE(part("vhelp").visible());
}

// Watch on the video-help panel and Help both go through the one opener: an
// address no browser takes is handed over all the same, and nothing is said.
TEST_F(Rules, ALinkThatCannotOpenSaysNothing) {
  startNewGame();
  level->data.WalkThrough_url = "ftp://example.org/walkthrough";
  level->links.helpPage = "ftp://example.org/help";
  for (const char* button : {"level/vhelp/backbtn", "level/helpbtn"}) {
    SCOPED_TRACE(button);
    // Settling before each reading lets pending changes finish, so the two lists of texts can
    // differ only by what the press itself put on the screen.
    runner.settle();
    const auto before = levels_test::screenTexts(*p.display().root().raw());
    const size_t refused = p.recordingLinks().refused().size();
    pressWithAFrame(button);
    runner.settle();
    EXPECT_EQ(p.recordingLinks().refused().size(), refused + 1) << "handed over, and not taken";
    EXPECT_EQ(levels_test::screenTexts(*p.display().root().raw()), before);
  }
}

// The Cupboard's band asks for a tap only while a tap can open it: once open
// (in its close-up, from the room's copy, or on a saved game) it says so.
TEST_F(Rules, TheCupboardStopsAskingForATapOnceOpen) {
  // A lambda, so that the text is read afresh at each check. The checks below reach puzzle2 = 1 by
  // three routes: a tap in the close-up, a tap on the scene's copy, and a save.
  auto band = [&] { return part("screenTitle").text(); };
  resume("main1");
  play("tap level/zoom2\n");
  EXPECT_EQ(band(), "Tap it to open it");
  play("tap level/zm2_mc\nexpect field puzzle2 1\n");
  EXPECT_EQ(band(), "It is open");
  play("tap level/downbtn\ntap level/zoom2\n");
  EXPECT_EQ(band(), "It is open");

  resume("main1");
  play("tap level/zm2_mc\nexpect field puzzle2 1\ntap level/zoom2\n");
  EXPECT_EQ(band(), "It is open") << "opened from the room";

  resume("zoom2", {{"puzzle2", 1}});
  EXPECT_EQ(band(), "It is open") << "a saved game";
}

// A close-up emptied of its things or a lock opened no longer asks for
// what cannot be done there any more, at once and when seen again.
TEST_F(Rules, BandsStopAskingForWhatIsDone) {
  auto band = [&] { return part("screenTitle").text(); };
  struct Row {
    const char* what;
    const char* open;
    const char* play;
    const char* before;
    const char* after;
    bool seenAgain;  // an emptied spot leaves the room
  };
  // The tap counts for the Safe are its answer less one for each dial: 3, 9, 8, 6, 5, 4 becomes 2,
  // 8, 7, 5, 4, 3. A new code in the level's table has to be carried over here as well.
  const Row rows[] = {
      {"the Pumpkin taken", "tap level/zoom1\n", "tap level/obj1\nexpect visible inv/1\n", "Tap a thing to take it",
       "Nothing more to take here", false},
      {"the Safe opened", "tap level/zoom3\n",
       "tap level/zm3_mc/q1 x2\ntap level/zm3_mc/q2 x8\ntap level/zm3_mc/q3 x7\ntap level/zm3_mc/q4 x5\n"
       "tap level/zm3_mc/q5 x4\ntap level/zm3_mc/q6 x3\ntap level/lock1\nexpect field puzzle3 1\n",
       "Safe: set the dials", "Safe: open", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    resume("main1", {{"puzzle2", 1}});
    play(r.open);
    // Only the beginning is compared, since the band may go on after these words. The text
    // afterwards must match in full.
    EXPECT_EQ(band().rfind(r.before, 0), 0u) << band();
    play(r.play);
    EXPECT_EQ(band(), r.after);
    // The Pumpkin row ends here, because zoom1 is hidden once puzzle1 is raised and could not be
    // tapped again. The Safe keeps its hotspot until the item inside is taken.
    if (!r.seenAgain) continue;
    play(std::string("tap level/downbtn\n") + r.open);
    EXPECT_EQ(band(), r.after) << "seen again";
  }
}

}  // namespace
