// Level 16's rules from saved states: what each scene, view and window
// shows, what a tap, press or drop there does, the door, and the delayed
// steps that must leave alone a clip the art no longer shows.
#include <algorithm>

#include "levels/level16/tests/level16_fixture.h"

namespace {

using namespace level16_test;
using levels::Vgamecontainer16;
using platform::EventType;

// Adds nothing to Level16. The second name makes these tests a suite of their own, so a filter
// such as Level16Saved.* runs them apart from the Level16 and Level16Boards tests.
class Level16Saved : public Level16 {};

// clip(5) gives "zm5_mc", the bare path that gameMc.find takes. Script lines address the same clip
// with "level/" in front, so a caller that builds a script adds that prefix itself.
std::string clip(int view) { return "zm" + std::to_string(view) + "_mc"; }

// ---- Scenes

TEST_F(Level16, ANewGameShowsEveryHotspotAndPictureWithCopiesOnFrameOne) {
  startNewGame();
  // Each row is a scene, the numbers of its zoom hotspots, then the numbers of its obj pictures.
  // In scene 1, picture obj10 belongs to hotspot zoom12 and obj16 to zoom18, so the two numbers of
  // a pair differ.
  expectScenesShow({{1, {1, 4, 5, 12, 18, 23, 30, 32, 40}, {10, 16, 20}},
                    {2, {2, 6, 11, 13, 19, 20, 22, 24, 27, 28, 33, 36}, {4, 9, 17, 35}},
                    {3, {3, 7, 10, 14, 17, 25, 26, 29, 37, 38}, {2, 12, 23, 26}},
                    {4, {8, 9, 15, 16, 21, 31, 34, 35, 39}, {7, 14, 32}}});
  const auto d = Vgamecontainer16::tables();
  // The copies to look at come from the level's own table, and the view's number is printed on
  // failure because the loop gives no other trace.
  for (int n = 1; n <= 4; ++n) {
    play(scene(n));
    for (int v : d.sceneCopies.at(n)) EXPECT_EQ(gameMc.find("zm" + std::to_string(v) + "_mc").currentFrame(), 1) << v;
  }
}

// One row: progress, the scene shown, what it hides and what it keeps.
struct HideCase {
  // Shown through SCOPED_TRACE when a row fails. A name such as "on scene 2" continues the row
  // above it, so keep the rows in order.
  const char* name;
  Fields fields;
  int scene;
  // Child names of gameMc, checked as soon as the scene is resumed. What a row leaves out of both
  // lists is not checked.
  std::vector<const char*> hidden, shown;
};

// The values carry the rule. A clue view such as zoom 1 goes when its puzzle field reaches 1,
// while the lock or sequence itself goes at 2, once its item is taken. A view with two items needs
// both fields: with puzzle30 at 2 and puzzle44 unset zoom 30 stays, and with puzzle44 at 1 as well
// it goes.
TEST_F(Level16Saved, ScenesHideWhatIsDone) {
  const std::vector<HideCase> cases = {
      {"a pick-up's picture goes with its hotspot", {{"puzzle12", 1}}, 1, {"obj10", "zoom12"}, {"obj16", "zoom18"}},
      {"scene 2's pictures", {{"puzzle6", 1}, {"puzzle11", 1}, {"puzzle19", 1}, {"puzzle36", 1}}, 2,
       {"obj4", "zoom6", "obj9", "zoom11", "obj17", "zoom19", "obj35", "zoom36"}, {"zoom2"}},
      {"scene 3's pictures", {{"puzzle3", 1}, {"puzzle14", 1}, {"puzzle26", 1}, {"puzzle29", 1}}, 3,
       {"obj2", "zoom3", "obj12", "zoom14", "obj23", "zoom26", "obj26", "zoom29"}, {"zoom7"}},
      {"scene 4's pictures", {{"puzzle8", 1}, {"puzzle16", 1}, {"puzzle34", 1}}, 4,
       {"obj7", "zoom8", "obj14", "zoom16", "obj32", "zoom34"}, {"zoom9"}},
      {"zoom 30 keeps its hotspot with one of its two left", {{"puzzle30", 2}}, 1, {}, {"zoom30"}},
      {"and the other one", {{"puzzle30", 1}, {"puzzle44", 1}}, 1, {}, {"zoom30"}},
      {"and goes with both", {{"puzzle30", 2}, {"puzzle44", 1}}, 1, {"zoom30"}, {}},
      {"zoom 28's Bone left", {{"puzzle28", 2}}, 2, {"zoom27"}, {"zoom28"}},
      {"zoom 28's both", {{"puzzle28", 2}, {"puzzle43", 1}}, 2, {"zoom28"}, {}},
      {"zoom 33's Button left", {{"puzzle33", 2}}, 2, {}, {"zoom33"}},
      {"zoom 33's both", {{"puzzle33", 2}, {"puzzle45", 1}}, 2, {"zoom33"}, {}},
      {"zoom 7's Hat left", {{"puzzle7", 2}}, 3, {}, {"zoom7"}},
      {"zoom 7's both", {{"puzzle7", 2}, {"puzzle42", 1}}, 3, {"zoom7"}, {}},
      {"zoom 38's Button left", {{"puzzle38", 2}}, 3, {"zoom37"}, {"zoom38"}},
      {"zoom 38's both", {{"puzzle38", 2}, {"puzzle47", 1}}, 3, {"zoom38"}, {}},
      {"zoom 35's Cluepaper left", {{"puzzle35", 2}}, 4, {}, {"zoom35"}},
      {"zoom 35's both", {{"puzzle35", 2}, {"puzzle46", 1}}, 4, {"zoom35"}, {}},
      {"clue views go once their puzzle is solved", {{"puzzle2", 1}, {"puzzle5", 1}}, 1, {"zoom1", "zoom4"},
       {"zoom5"}},
      {"on scene 2", {{"puzzle21", 1}, {"puzzle28", 1}}, 2, {"zoom20", "zoom27"}, {"zoom28"}},
      {"on scene 3", {{"puzzle38", 1}}, 3, {"zoom37"}, {"zoom38"}},
      {"on scene 4", {{"puzzle10", 1}, {"puzzle32", 1}}, 4, {"zoom9", "zoom31"}, {}},
      {"locks and sequences once their item is taken", {{"puzzle5", 2}, {"puzzle32", 2}}, 1, {"zoom5", "zoom32"}, {}},
      {"on scene 2", {{"puzzle2", 2}, {"puzzle13", 2}, {"puzzle24", 1}}, 2, {"zoom2", "zoom13", "zoom24"}, {}},
      {"on scene 3", {{"puzzle10", 2}, {"puzzle17", 2}, {"puzzle25", 2}}, 3, {"zoom10", "zoom17", "zoom25"}, {}},
      {"on scene 4", {{"puzzle15", 2}, {"puzzle21", 2}}, 4, {"zoom15", "zoom21"}, {}},
      {"the entries once their item is taken", {{"puzzle22", 1}}, 2, {}, {"zoom22"}},
      {"zoom 22 done", {{"puzzle22", 2}, {"puzzle61", 1}, {"puzzle51", 1}}, 2, {"zoom22"}, {}},
      {"zoom 39 done", {{"puzzle39", 2}, {"puzzle62", 1}, {"puzzle52", 1}}, 4, {"zoom39"}, {}},
      {"the door always shows", {{"puzzle40", 1}, {"puzzle5", 2}, {"puzzle32", 2}}, 1, {}, {"zoom40"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh resume for each row keeps one row's progress out of the next. The row's scene is the
    // first label shown, so the visibility checked is what resuming there sets up.
    resumeWith(c.fields, ("main" + std::to_string(c.scene)).c_str());
    for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
    for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
  }
}

// Scene 1 arms pick-up slot 1 from three copies at once: each object gives
// its own item, once, and sets only its own step field.
TEST_F(Level16Saved, ScenesCopiesEachGiveTheirOwnItemOnce) {
  // The three solved views have copies on this scene. Item 39 is gone after the resume itself,
  // before any tap, while 14 stays as a bystander that shows the order of the inventory.
  resumeWith({{"puzzle5", 1}, {"puzzle30", 1}, {"puzzle32", 1}}, "main1", {39, 14});
  EXPECT_EQ(inventory(), (std::vector<int>{14})) << "the chest's copy uses up its Cluepaper";
  for (const char* c : {"zm5_mc", "zm30_mc", "zm32_mc"})
    EXPECT_EQ(gameMc.find(c).currentFrame(), lastFrameOf(c)) << c;
  struct Take {
    int view, item;
    const char* field;
    std::int64_t value;
  };
  // The two items of view 30 are taken first and last, with the other two views between them. A
  // slot that remembered the wrong copy would then write the wrong field or give the wrong item.
  const Take takes[] = {{30, 28, "puzzle44", 1}, {5, 3, "puzzle5", 2}, {32, 29, "puzzle32", 2}, {30, 27, "puzzle30", 2}};
  // The running state of the four fields. It is compared in full after every take, so a take that
  // also changes another copy's field fails at that step. For example, after item 28 puzzle44 is 1
  // while puzzle30 must still be 1, not 2.
  std::map<std::string, std::int64_t> expected = {{"puzzle5", 1}, {"puzzle30", 1}, {"puzzle32", 1}, {"puzzle44", 0}};
  std::vector<int> held = {14};
  for (const Take& t : takes) {
    SCOPED_TRACE(t.item);
    play(take(t.view, t.item) + "expect hidden " + zm(t.view) + "/obj" + std::to_string(t.item) + "\n");
    expected[t.field] = t.value;
    held.push_back(t.item);
    for (const auto& [f, v] : expected) EXPECT_EQ(field(f), v) << f;
    EXPECT_EQ(inventory(), held);
  }
  // Shown again, the scene offers none of them, and the cabinet's copy uses
  // up the Clue that its open lock has had.
  play(scene(2) + scene(1));
  for (const Take& t : takes) EXPECT_FALSE(gameMc.find(clip(t.view) + "/obj" + std::to_string(t.item)).visible());
  // Of the held 14, 28, 3, 29, 27 only item 28 has gone: showing scene 1 again with the lock of
  // view 32 open removes it, and the others keep their order.
  EXPECT_EQ(inventory(), (std::vector<int>{14, 3, 29, 27}));
}

// Scene 1 arms the locks of both joint-clue views on their copies: the dials
// turn, but without a check button on the scene neither opens; in its view
// each opens on its own answer and prerequisite only.
TEST_F(Level16Saved, LocksOnSceneCopiesOpenNothingAndViewsOnlyTheirOwn) {
  resumeWith({{"puzzle4", 1}, {"puzzlein2", 1}, {"puzzle31", 1}, {"puzzlein9", 1}}, "main1");
  // Showing scene 1 has formed both joint clues, so the locks' prerequisites hold. The refusal
  // that follows can then come only from the scene and not from a missing clue.
  play(fieldIs("puzzle53", 1) + fieldIs("puzzle54", 1));
  // Both copies get their right answers. Their third dials are then read as 10 and 7, which shows
  // that the taps reached each copy and that neither copy's dials moved the other's.
  play(turnDials("zm5_mc", {6, 4, 10, 8, 2, 5}) + turnDials("zm32_mc", {5, 6, 7, 3, 4, 2}) +
       "expect frame level/zm5_mc/q3 10\nexpect frame level/zm32_mc/q3 7\nexpect hidden level/lock1\n");
  play(fieldIs("puzzle5", 0) + fieldIs("puzzle32", 0));
  // Zoom 32 with the chest's first dials: shut. Its own answer opens only it.
  play(zoom(32) + openLock(32, {6, 4, 7, 3, 4, 2}) + fieldIs("puzzle32", 0) + "expect frame level/lock1 1\n" + back +
       zoom(32) + openLock(32, {5, 6, 7, 3, 4, 2}) + fieldIs("puzzle32", 1) + fieldIs("puzzle5", 0) +
       "expect frame level/lock1 2\n");
  // The chest's answer without its joint clue does nothing.
  resumeWith({{"puzzle4", 1}}, "zoom5");
  // The dial q1 is checked as well as the field: it stands at 6, so the taps did arrive and the
  // lock stayed shut for want of puzzlein2.
  play(openLock(5, {6, 4, 10, 8, 2, 5}) + fieldIs("puzzle5", 0) + fieldIs("puzzle53", 0) +
       "expect frame level/lock1 1\nexpect frame level/zm5_mc/q1 6\n");
}

TEST_F(Level16Saved, JointCluesFormOnTheirScenes) {
  struct Case {
    Fields fields;
    int scene;
    const char* flag;
    std::int64_t expected;
  };
  // The flag needs both halves, as the rows with one half show. The third row has both but also
  // puzzle5 at 1: once the lock is open, the joint clue is no longer formed.
  const Case cases[] = {
      {{{"puzzle4", 1}, {"puzzlein2", 1}}, 1, "puzzle53", 1},
      {{{"puzzle4", 1}}, 1, "puzzle53", 0},
      {{{"puzzle4", 1}, {"puzzlein2", 1}, {"puzzle5", 1}}, 1, "puzzle53", 0},
      {{{"puzzle31", 1}, {"puzzlein9", 1}}, 1, "puzzle54", 1},
      {{{"puzzlein9", 1}}, 1, "puzzle54", 0},
      {{{"puzzle37", 1}, {"puzzlein10", 1}}, 3, "puzzle55", 1},
      {{{"puzzle37", 1}}, 3, "puzzle55", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    // Play starts on a scene other than the one tested, main2 before scene 1 and main4 before
    // scene 3, so that the script really enters the tested scene.
    resumeWith(c.fields, c.scene == 1 ? "main2" : "main4");
    play(scene(c.scene) + fieldIs(c.flag, c.expected));
  }
}

// ---- Locks and sequences

TEST_F(Level16Saved, ZoomFivesHintShowsFromTheEntryAfterItsJointClue) {
  // Resumed straight into the view, puzzle53 forms during this very showing and the hint button is
  // still hidden. Leaving and entering again makes it visible, because the flag is now set when
  // the view is entered.
  resumeWith({{"puzzle4", 1}, {"puzzlein2", 1}}, "zoom5");
  play("expect hidden level/hint_btn\n" + fieldIs("puzzle53", 1) + back + zoom(5) +
       "expect visible level/hint_btn\n" + openLock(5, {6, 4, 10, 8, 2, 5}) + fieldIs("puzzle5", 1));
  // Left before the Hat: the clip shows its last frame and offers it again.
  play(back + zoom(5) + "expect frame level/lock1 2\n" + take(5, 3) + fieldIs("puzzle5", 2));
}

// A lock's view, the frame each dial must show, counted from q1, and the fields that must be set
// before the right dials count.
struct LockCase {
  int view;
  std::vector<int> answer;
  Fields prerequisite;
};

TEST_F(Level16Saved, LocksOpenOnlyWithTheirPrerequisites) {
  const std::vector<LockCase> cases = {
      {5, {6, 4, 10, 8, 2, 5}, {{"puzzle4", 1}, {"puzzlein2", 1}}},
      {7, {4, 5, 6, 3, 2}, {{"puzzlein3", 1}}},
      {17, {3, 7, 4, 2, 5}, {{"puzzlein6", 1}}},
      {25, {5, 2, 3, 4}, {{"puzzlein8", 1}}},
      {32, {5, 6, 7, 3, 4, 2}, {{"puzzle31", 1}, {"puzzlein9", 1}}},
      {35, {7, 6, 8, 8}, {{"puzzlein11", 1}}},
      {38, {5, 6, 7, 8, 9, 6, 7, 10, 8, 11}, {{"puzzle37", 1}, {"puzzlein10", 1}}},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string flag = "puzzle" + std::to_string(c.view);
    const std::string dial = "level/" + clip(c.view) + "/q1";
    // Half the prerequisite (or none): the right dials open nothing.
    Fields half(c.prerequisite.begin(), c.prerequisite.end() - 1);
    // half is the prerequisite without its last field: for view 5 that leaves puzzle4 alone, and
    // for a row with one field it leaves nothing. A row therefore needs at least one prerequisite
    // field, or end() - 1 would lie before begin().
    resumeWith(half, ("zoom" + std::to_string(c.view)).c_str());
    // Reading q1 proves that the dials were turned to the answer, so the shut lock is due to the
    // prerequisite and not to taps that were ignored.
    play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + fieldIs(flag, 0) +
         "expect frame level/lock1 1\nexpect frame " + dial + " " + std::to_string(c.answer[0]) + "\n");
    // All of it: the lock opens with its own answer.
    resumeWith(c.prerequisite, ("zoom" + std::to_string(c.view)).c_str());
    // The view is left and entered once more before the hint is checked, because a joint clue
    // formed during the first showing brings the hint only at the next one.
    play(back + zoom(c.view) + "expect visible level/hint_btn\n" + openLock(c.view, c.answer) + fieldIs(flag, 1) +
         "expect frame level/lock1 2\n");
  }
}

struct SequenceCase {
  const char* name;
  int view;
  // The fields that let presses count. An incomplete gate means that presses leave loadMc1 at
  // frame 1.
  Fields gate;
  std::vector<int> presses;
  // The frame of loadMc1 after the presses, two for each right press in a row, and the value of
  // the view's puzzle field at that point.
  std::int64_t loadFrame, solved;
};

TEST_F(Level16Saved, SequencesCountRightPressesAndRestartOnAWrongOne) {
  // The order comes from the level's table rather than being typed again. Without its last press
  // it must leave the puzzle unsolved at frame 28, which is 14 presses times two, and with a wrong
  // last press it must fall back to frame 1.
  std::vector<int> fourteen = Vgamecontainer16::tables().sequences.at(10).order;
  fourteen.pop_back();
  std::vector<int> wrongLast = fourteen;
  wrongLast.push_back(1);
  // In the first row the third press is wrong and clears the count, and that press does not itself
  // begin a new run. The remaining eight presses are the whole order, so loadMc1 ends at 16 and
  // the puzzle is solved.
  const std::vector<SequenceCase> cases = {
      {"zoom 2 after a wrong third press", 2, {{"puzzle1", 1}}, {2, 1, 1, 2, 1, 2, 2, 1, 2, 2, 1}, 16, 1},
      {"zoom 2 without its note", 2, {}, {2, 1}, 1, 0},
      {"zoom 10 fourteen right", 10, {{"puzzle9", 1}, {"puzzlein5", 1}}, fourteen, 28, 0},
      {"zoom 10 a wrong fifteenth", 10, {{"puzzle9", 1}, {"puzzlein5", 1}}, wrongLast, 1, 0},
      {"zoom 10 with its note alone", 10, {{"puzzle9", 1}}, {1, 2}, 1, 0},
      {"zoom 10 with its paper alone", 10, {{"puzzlein5", 1}}, {1, 2}, 1, 0},
      {"zoom 21", 21, {{"puzzle20", 1}}, {3, 4, 2, 3, 1, 2}, 12, 1},
      {"zoom 28, its twelfth button counted as 12", 28, {{"i23_hit", 1}}, {1, 3, 5, 6, 8, 12, 9}, 14, 1},
      {"zoom 28 before the Brush", 28, {}, {1, 3}, 1, 0},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    resumeWith(c.gate, ("zoom" + std::to_string(c.view)).c_str());
    // Zoom 10 needs two fields and the other views here need one. The size of the gate therefore
    // tells whether the row is complete, and the hint button must show in exactly those rows.
    const bool gated = c.gate.size() == (c.view == 10 ? 2u : 1u);
    // The choice is wrapped in std::string because a plain character pointer cannot be joined to
    // the literal after it with +.
    play(std::string(gated ? "expect visible" : "expect hidden") + " level/hint_btn\n" + pressAll(c.view, c.presses) +
         "expect frame level/loadMc1 " + std::to_string(c.loadFrame) + "\n" +
         fieldIs("puzzle" + std::to_string(c.view), c.solved));
    if (!c.solved) continue;
    // Shown again: the progress stands at its last frame.
    play(back + zoom(c.view) + "expect frame level/loadMc1 " + std::to_string(lastFrameOf("loadMc1")) + "\n");
  }
  // Left half way and entered again: the order starts from its first press.
  resumeWith({{"puzzle20", 1}}, "zoom21");
  // If the three presses made before leaving were kept, the 3 pressed next would count as the
  // fourth and the 4 after it would be wrong, since the order is 3, 4, 2, 3, 1, 2. Solving with
  // all six shows that the count began anew.
  play(pressAll(21, {3, 4, 2}) + back + zoom(21) + "expect frame level/loadMc1 1\n" + pressAll(21, {3, 4, 2, 3, 1, 2}) +
       fieldIs("puzzle21", 1) + take(21, 18) + fieldIs("puzzle21", 2));
}

// Counted from the first tap: q1 is pressed at 0 and q2 at 60. At 90 both are still down, at 145
// q1 is back while q2 has had 85 ms, and at 205 q2 is back too. One timer shared by the buttons
// would fail at 145, by returning both or neither.
TEST_F(Level16Saved, EachButtonReturnsAHundredMillisecondsAfterItsOwnPress) {
  resumeWith({{"puzzle1", 1}}, "zoom2");
  tapNow("zm2_mc/q1");
  wait(60);
  tapNow("zm2_mc/q2");
  wait(30);
  EXPECT_EQ(gameMc.find("zm2_mc/q1").currentFrame(), 2);
  EXPECT_EQ(gameMc.find("zm2_mc/q2").currentFrame(), 2);
  wait(55);
  EXPECT_EQ(gameMc.find("zm2_mc/q1").currentFrame(), 1);
  EXPECT_EQ(gameMc.find("zm2_mc/q2").currentFrame(), 2);
  wait(60);
  EXPECT_EQ(gameMc.find("zm2_mc/q2").currentFrame(), 1);
}

// ---- Drops

TEST_F(Level16Saved, TheFiveHatsFillTheRackInAnyOrder) {
  // Each order ends with a different Hat, 12, 3 and 11, so a different place on the rack is the
  // empty one before the last drop.
  const std::vector<std::vector<int>> orders = {{3, 6, 8, 11, 12}, {12, 11, 8, 6, 3}, {8, 3, 12, 6, 11}};
  // The Hats in the order of their places: hats[k] shows as i(k+1), so Hat 3 is i1 and Hat 12 is
  // i5, whatever order they are dropped in.
  const std::vector<int> hats = {3, 6, 8, 11, 12};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front());
    resumeWith({}, "zoom15", order);
    for (size_t i = 0; i + 1 < order.size(); ++i) play(drop(order[i], "zm15_mc"));
    play(fieldIs("puzzle15", 0) + "expect frame level/zm15_mc 1\n");
    for (size_t k = 0; k < hats.size(); ++k) {
      // Four Hats have been dropped, so just the place of the last one in this order must be
      // hidden. In the third order that is Hat 11, at i4.
      const bool placed = hats[k] != order.back();
      EXPECT_EQ(gameMc.find("zm15_mc/i" + std::to_string(k + 1)).visible(), placed) << hats[k];
    }
    // The fifth Hat, whichever it is, starts the rack 10 ms later.
    dropNow(order.back(), "zm15_mc");
    // The field is set and input is locked at the drop itself, while the clip still stands at
    // frame 1. The lock covers the gap before the delayed start, when a tap could otherwise reach
    // the view.
    EXPECT_EQ(field("puzzle15"), 1);
    EXPECT_TRUE(level->inputLocked());
    EXPECT_EQ(gameMc.find("zm15_mc").currentFrame(), 1);
    wait(50);
    EXPECT_GT(gameMc.find("zm15_mc").currentFrame(), 1);
    untilInputOn();
    play(take(15, 13) + fieldIs("puzzle15", 2));
    EXPECT_EQ(inventory(), (std::vector<int>{13}));
  }
  // Left half way: the placed ones still show.
  resumeWith({{"i10_hit", 1}}, "zoom13", {9});
  // Item 9 belongs to place i1 and item 10 to i2. The saved i10_hit shows again after a resume, so
  // a single drop completes the fill.
  play("expect hidden level/zm13_mc/i1\nexpect visible level/zm13_mc/i2\n" + drop(9, "zm13_mc") + take(13, 11) +
       fieldIs("puzzle13", 2));
}

TEST_F(Level16Saved, ItemsWorkOnlyOnTheirOwnTargetsAtFrameOne) {
  resumeWith({}, "zoom27", {20, 23, 3});
  // Two wrong items are tried around the right one. Each leaves its own hit field at 0 and stays
  // in the inventory, and the first wrong drop does not stop the right item from being taken
  // later.
  play(drop(20, "zm27_mc") + fieldIs("i20_hit", 0) + "expect visible inv/20\n" + drop(3, "zm27_mc") +
       fieldIs("i3_hit", 0) + drop(23, "zm27_mc") + fieldIs("i23_hit", 1));
  EXPECT_EQ(inventory(), (std::vector<int>{20, 3})) << "the Brush is used up";
  // The Coin's slot takes it only while it stands at frame 1.
  play(back + zoom(24));
  // The clip is moved off frame 1 by hand. The Coin is the right item here, so the frame is the
  // one reason left for handing it back.
  gameMc.find("zm24_mc").gotoAndStop(2);
  play(drop(20, "zm24_mc") + fieldIs("i20_hit", 0) + "expect visible inv/20\n");
  // A Hat on the Symbol slots, a Symbol of another fill: handed back.
  resumeWith({}, "zoom13", {3, 22, 9});
  // After two refused drops the same target still takes item 9, and only that item leaves the
  // inventory.
  play(drop(3, "zm13_mc") + drop(22, "zm13_mc") + fieldIs("i3_hit", 0) + fieldIs("i22_hit", 0) +
       drop(9, "zm13_mc") + fieldIs("i9_hit", 1));
  EXPECT_EQ(inventory(), (std::vector<int>{3, 22}));
}

TEST_F(Level16Saved, InspectItemsNeverMoveAndNamesAreTheirOwn) {
  resumeWith({}, "zoom15", {3, 6, 8, 5, 17});
  // The three Hats share one name, which shows while the item is held and is cleared on release.
  for (int hat : {3, 6, 8})
    play("press inv/" + std::to_string(hat) + "\nexpect text level/txtObject Hat\nrelease level/downbtn\n");
  EXPECT_EQ(level->hud("txtObject").text(), "");
  // Either Box opens its own window; pressed while a window shows, the other
  // opens nothing, and released over the window it drops nothing there.
  play("press inv/17\nexpect text level/txtObject Box\nexpect label level iner7\nrelease level/closeBtn\n");
  // Box 5 is the fourth item of the resumed inventory, hence slot 4. Its position is kept here
  // because a press normally picks an item up, and this one must stay where it is.
  const double x = level->slot(4).x(), y = level->slot(4).y();
  play("press inv/5\nexpect text level/txtObject Box\nexpect label level iner7\n");
  EXPECT_EQ(level->slot(4).x(), x);
  EXPECT_EQ(level->slot(4).y(), y);
  // in7_mc still at frame 1 shows that the release over it counted as no drop. With the window
  // closed and zoom15 back, the same Box opens iner4, so it was the open window that held it back
  // before.
  play("release level/in7_mc\nexpect frame level/in7_mc 1\ntap level/closeBtn\nexpect label level zoom15\n"
       "press inv/5\nexpect label level iner4\nrelease level/closeBtn\ntap level/closeBtn\n");
  EXPECT_EQ(inventory(), (std::vector<int>{3, 6, 8, 5, 17}));
}

// ---- Inner windows

TEST_F(Level16Saved, ContainersYieldTheirContentAndGoOnceItIsTaken) {
  // A container item, the tool that opens it, the number of the window it is opened in, the item
  // found inside, and the field set when that item is taken.
  struct Case {
    int container, tool, window, inside;
    const char* flag;
  };
  const Case cases[] = {{2, 1, 1, 39, "puzzlein1"}, {5, 7, 4, 40, "puzzlein4"}, {17, 16, 7, 41, "puzzlein7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.container);
    const std::string windowClip = "in" + std::to_string(c.window) + "_mc";
    // Item 9 takes no part. It shows that using up the tool and the container leaves the rest of
    // the inventory in its order.
    resumeWith({}, "main2", {c.tool, c.container, 9});
    // Closed after the drop but before the pick-up: the container stays.
    play(window(c.container, drop(c.tool, windowClip) + "expect visible level/" + windowClip + "/obj" + std::to_string(c.inside) +
                                 "\n"));
    // The tool is used up by the drop, but the container is still needed: it is the way back to
    // the content that was not taken.
    EXPECT_EQ(inventory(), (std::vector<int>{c.container, 9}));
    // Opened again: the last frame, the content offered again.
    play(window(c.container, "tap level/" + windowClip + "/obj" + std::to_string(c.inside) + "\n") + fieldIs(c.flag, 1));
    EXPECT_EQ(inventory(), (std::vector<int>{9, c.inside})) << "the container went at the close";
    // A save that still holds the container loses it at the start of play.
    resumeWith({{c.flag, 1}}, "main2", {c.container, 9, c.inside});
    // Here the flag is already set before play, so the container is removed at the resume without
    // its window being opened at all.
    EXPECT_EQ(inventory(), (std::vector<int>{9, c.inside}));
  }
}

TEST_F(Level16Saved, TapWindowsOpenOnceAndClueWindowsSetTheirFlags) {
  // Pairs of an item and the number of its window, which is also the number in the window's clip
  // and field: item 4 opens window 3 and sets puzzlein3 when in3_mc is tapped.
  for (auto [item, k] : {std::pair{4, 3}, std::pair{14, 6}, std::pair{28, 9}, std::pair{32, 11}}) {
    SCOPED_TRACE(k);
    const std::string windowClip = "in" + std::to_string(k) + "_mc";
    resumeWith({}, "main1", {item});
    play(window(item, "tap level/" + windowClip + "\n") + fieldIs("puzzlein" + std::to_string(k), 1));
    // The window is opened by a press whose release falls on the close button. That release is not
    // a tap, so the window stays open for the two checks that follow.
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\n");
    EXPECT_EQ(gameMc.find(windowClip).currentFrame(), lastFrameOf(windowClip));
    EXPECT_FALSE(gameMc.find(windowClip).hasListener(EventType::Click, "Tapclip_clk_fun")) << "no further tap";
    play("tap level/closeBtn\nexpect label level main1\n");
  }
  resumeWith({}, "main1", {39, 40, 21, 34});
  // No tap is scripted inside these four windows: showing them is enough to set their fields.
  play(window(39) + window(40) + window(21) + window(34) + fieldIs("puzzlein2", 1) + fieldIs("puzzlein5", 1) +
       fieldIs("puzzlein8", 1) + fieldIs("puzzlein10", 1));
}

TEST_F(Level16Saved, ThePiecesWindowNeedsBothCluePieces) {
  struct Case {
    Fields fields;
    bool first, second;
  };
  // A piece shows once its view's field is 2. The last row has puzzle39 at 1, the entry filled but
  // its piece not taken, so i2 stays hidden just as if the field were unset.
  const Case cases[] = {{{{"puzzle22", 2}}, true, false}, {{{"puzzle39", 2}}, false, true},
                        {{{"puzzle22", 2}, {"puzzle39", 1}}, true, false}};
  for (const Case& c : cases) {
    // Item 19 comes from view 22 and item 38 from view 39. Either one opens the same window 12, so
    // the row holds whichever piece it has.
    resumeWith(c.fields, "main1", {c.first ? 19 : 38});
    play(window(c.first ? 19 : 38, std::string(c.first ? "expect visible" : "expect hidden") + " level/in12_mc/i1\n" +
                                       (c.second ? "expect visible" : "expect hidden") + " level/in12_mc/i2\n") +
         fieldIs("puzzle49", 0));
  }
  // The other piece taken while the window is shut counts at its next showing.
  resumeWith({{"puzzle22", 2}}, "main1", {19});
  // The first showing has one piece and leaves puzzle49 at 0. Setting puzzle39 by hand changes
  // nothing until the window is shown again, which is when both pieces are counted.
  play(window(19) + fieldIs("puzzle49", 0));
  set("puzzle39", 2);
  play(window(19, "expect visible level/in12_mc/i2\n") + fieldIs("puzzle49", 1));
}

// ---- Mini-game entries and boards

TEST_F(Level16Saved, EntriesLeadIntoTheirBoardsOnlyFromTheirViews) {
  // The view with the entry, its scene, the number shared by the board's window and field, the
  // field set when the view's clip has played on after the win, and the item it then gives.
  struct Case {
    int view, scene, game;
    const char* follow;
    int item;
  };
  const Case cases[] = {{22, 2, 61, "puzzle51", 19}, {39, 4, 62, "puzzle52", 38}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string filled = "puzzle" + std::to_string(c.view), solved = "puzzle" + std::to_string(c.game);
    const std::string sceneLabel = "main" + std::to_string(c.scene), window = "zoom" + std::to_string(c.game);
    // Filled, unsolved: the scene's copy rests on frame 3, the view opens the board.
    resumeWith({{filled.c_str(), 1}}, sceneLabel.c_str());
    // The scene's label is checked after its copy reaches frame 3: the same frame that opens the
    // board from the view must not open it from the scene. Leaving the board goes to the scene,
    // not to the view, and a second visit opens the board again.
    play("expect visible level/zoom" + std::to_string(c.view) + "\nexpect frame " + zm(c.view) + " 3\n" +
         "expect label level " + sceneLabel + "\n" + zoom(c.view) + "expect label level " + window + "\n" + back +
         "expect label level " + sceneLabel + "\n" + zoom(c.view) + "expect label level " + window + "\n");
    // Solved while away: the scene plays its copy on from frame 4, once.
    resumeWith({{filled.c_str(), 1}, {solved.c_str(), 1}}, sceneLabel.c_str());
    play("wait 500\n" + fieldIs(c.follow, 1));
    EXPECT_EQ(gameMc.find(clip(c.view)).currentFrame(), lastFrameOf(clip(c.view)));
    // With the board solved, entering the view stays on the view, where the item can be taken.
    play(zoom(c.view) + "expect label level zoom" + std::to_string(c.view) + "\n" + take(c.view, c.item) +
         fieldIs(filled, 2));
  }
  // The fourth piece: 10 ms later the clip plays, and at frame 3 the board opens.
  resumeWith({{"i13_hit", 1}, {"i15_hit", 1}, {"i18_hit", 1}}, "zoom22", {41});
  play(drop(41, "zm22_mc") + "expect label level zoom61\nexpect field inputLocked false\n");
}

// Tiles by their number as the runner taps them.
std::string tiles(const std::vector<int>& taps) {
  std::string s;
  for (int k : taps) s += "tap level/puzz61/i" + std::to_string(k) + "\n";
  return s;
}

TEST_F(Level16Saved, OnlyNeighboursAlongTheChainSwap) {
  const auto start = Vgamecontainer16::puzz61Tables().start;
  struct Case {
    int a, b;
    bool swaps;
  };
  // Tiles are neighbours by their place on the chain 5, 6, 7, 4, 3, 2, 1, 8, 9, 10, 11 and not by
  // number. So 4 and 7 swap though their numbers are apart, 5 and 7 do not, and tapping 3 twice
  // just drops the pick.
  const Case cases[] = {{5, 6, true}, {5, 7, false}, {4, 7, true}, {7, 4, true}, {3, 3, false}, {1, 8, true}, {2, 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " then " + std::to_string(c.b));
    resumeWith({{"puzzle22", 1}}, "zoom61");
    play(tiles({c.a, c.b}));
    auto expected = start;
    if (c.swaps) std::swap(expected[c.a], expected[c.b]);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(gameMc.find("puzz61/i" + std::to_string(k)).currentFrame(), expected[k]) << k;
    // 0 means that no tile is picked. A refused second tap clears the first pick as well, instead
    // of becoming the new first pick, and takes the glow off the first tile.
    EXPECT_EQ(level->puzz61game()->selected(), 0);
    EXPECT_EQ(gameMc.find("puzz61/i" + std::to_string(c.a)).filterCount(), 0u);
  }
}

TEST_F(Level16Saved, TilesWaitOutASwapAndResetOrLeavingDropsAPick) {
  resumeWith({{"puzzle22", 1}}, "zoom61");
  tapNow("puzz61/i5");
  tapNow("puzz61/i6");
  EXPECT_TRUE(level->inputLocked());
  // Input is locked during the swap, so neither this tap nor the reset may count. The frames 11
  // and 8 read further down show that the reset did not undo the swap.
  tapNow("puzz61/i1");
  tapNow("reset_btn");
  untilInputOn();
  // Input comes back before the board is ready. A tap in that gap must be ignored too, so
  // selected() is still 0 after the wait.
  EXPECT_TRUE(level->puzz61game()->busy()) << "the 100 ms after the swap";
  tapNow("puzz61/i1");
  wait(150);
  EXPECT_EQ(level->puzz61game()->selected(), 0);
  play("expect frame level/puzz61/i5 11\nexpect frame level/puzz61/i6 8\n");
  // Reset with a first pick waiting: the glow goes, the start frames return,
  // and the next tap is a first pick.
  play(tiles({7}) + "tap level/reset_btn\nexpect frame level/puzz61/i5 8\n");
  EXPECT_EQ(level->puzz61game()->selected(), 0);
  EXPECT_EQ(gameMc.find("puzz61/i7").filterCount(), 0u);
  // Tile 4 is a neighbour of tile 7. Had the pick of 7 outlived the reset, this tap would swap
  // them and leave nothing picked, so selected() being 4 proves a first pick.
  play(tiles({4}));
  EXPECT_EQ(level->puzz61game()->selected(), 4);
  // Left with a pick waiting and entered again: nothing picked.
  play(back + "expect label level main2\n" + zoom(22) + "expect label level zoom61\n");
  EXPECT_EQ(level->puzz61game()->selected(), 0);
  // Tile 3 is a neighbour of the 4 that was picked before leaving, so a pick that was kept would
  // show up here as a swap.
  play(tiles({3}));
  EXPECT_EQ(level->puzz61game()->selected(), 3);
}

TEST(Level16Boards, TheAdjacentSwapNeedsFortyOneSwaps) {
  const auto t = Vgamecontainer16::puzz61Tables();
  // The tiles along their chain, from its end with one neighbour.
  std::vector<int> chain = {5};
  // Each pass adds one tile not yet on the chain that is next to the last one. The break matters
  // because chain.back() has changed by then. The loop ends only if every tile before the eleventh
  // has such a neighbour.
  while (chain.size() < 11)
    for (int n : t.neighbours[chain.back()])
      if (std::find(chain.begin(), chain.end(), n) == chain.end()) {
        chain.push_back(n);
        break;
      }
  ASSERT_EQ(chain, (std::vector<int>{5, 6, 7, 4, 3, 2, 1, 8, 9, 10, 11}));
  // Each swap of neighbours changes the pictures' disorder along the chain
  // by one, so no way is shorter than that disorder.
  std::vector<int> place(12);
  // place[p] is where picture p belongs, as a position along the chain and not as a tile number.
  // Pictures count from 1, so entry 0 is unused.
  for (int i = 0; i < 11; ++i) place[t.goal[chain[i]]] = i;
  int disorder = 0;
  // Counts the pairs in the wrong order: the tile earlier on the chain holds the picture that
  // belongs later.
  for (int i = 0; i < 11; ++i)
    for (int j = i + 1; j < 11; ++j) disorder += place[t.start[chain[i]]] > place[t.start[chain[j]]];
  EXPECT_EQ(disorder, 41);
  // The count is a lower bound and the solver's way has the same length, so that way is among the
  // shortest.
  EXPECT_EQ(puzzles::FreeSwap::solve(t).size(), 41u);
}

TEST_F(Level16Saved, TheAdjacentSwapsWinCountsWhenItsWindowIsLeftMeanwhile) {
  const auto swaps = puzzles::FreeSwap::solve(Vgamecontainer16::puzz61Tables());
  for (bool inTheSettle : {true, false}) {
    SCOPED_TRACE(inTheSettle ? "left in the 100 ms" : "left in the 500 ms");
    resumeWith({{"puzzle22", 1}}, "zoom61");
    // Everything but the last swap is played by script. The last one is tapped by hand so that the
    // test can leave at a chosen moment after it.
    const std::vector<std::pair<int, int>> allButLast(swaps.begin(), swaps.end() - 1);
    play(swapTaps(allButLast) + fieldIs("puzzle61", 0));
    tapNow("puzz61/i" + std::to_string(swaps.back().first));
    tapNow("puzz61/i" + std::to_string(swaps.back().second));
    // Input is back but the 100 ms settle still runs. Leaving now tests that delay, while 150 ms
    // more puts the leaving inside the 500 ms that follow it.
    untilInputOn();
    if (!inTheSettle) wait(150);
    tapNow("downbtn");
    EXPECT_EQ(gameMc.currentLabel(), "main2");
    // Longer than the 100 and 500 ms together, so both delayed steps have had their turn by the
    // time the win and the label are checked.
    wait(700);
    EXPECT_EQ(field("puzzle61"), 1);
    EXPECT_EQ(gameMc.currentLabel(), "main2") << "no move to zoom 22 from elsewhere";
    EXPECT_FALSE(level->inputLocked());
  }
  // Won where it stands: the window goes back to zoom 22, which plays on.
  resumeWith({{"puzzle22", 1}}, "zoom61");
  play(swapTaps(swaps) + "expect label level zoom22\n" + fieldIs("puzzle51", 1) + take(22, 19));
}

TEST(Level16Boards, RingTurnsMovePicturesForwardAlongTheirRings) {
  const auto t = Vgamecontainer16::puzz62Tables();
  using puzzles::RingRotation;
  const std::vector<int> start = t.startByCell();
  // Applies the turns one after another to a copy of the cells. Inside this test it hides the
  // helper of the same name that writes taps for a board.
  auto turns = [&](std::vector<int> f, std::initializer_list<int> ks) {
    for (int k : ks) f = RingRotation::turned(t, f, k);
    return f;
  };
  // Ring 1 has four cells and ring 4 has two, so four turns and two turns bring the pictures back
  // to the start.
  EXPECT_EQ(turns(start, {1, 1, 1, 1}), start);
  EXPECT_EQ(turns(start, {4, 4}), start);
  const auto one = turns(start, {1});
  // Cells 1 to 4 start as 8, 7, 6, 1. One turn moves each picture to the next cell and the last
  // one round to the first, giving 1, 8, 7, 6. Entry 0 of the list is padding, hence begin() + 1.
  EXPECT_EQ(std::vector<int>(one.begin() + 1, one.begin() + 5), (std::vector<int>{1, 8, 7, 6}));
  const auto pair = turns(start, {4});
  EXPECT_EQ(pair[2], 12);
  EXPECT_EQ(pair[5], 7);
  EXPECT_FALSE(t.reached(start));
  // Within cells 1 to 4, 5 to 8 or 9 to 12 the pictures may stand in reverse and the board still
  // counts as reached. Exchanging 4 and 5 across two of these groups does not count.
  EXPECT_TRUE(t.reached({0, 4, 3, 2, 1, 5, 6, 7, 8, 12, 11, 10, 9}));
  EXPECT_TRUE(t.reached({0, 1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12}));
  EXPECT_FALSE(t.reached({0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12}));
  // The whole search takes minutes; its fewest is 18, as short as this way.
  const auto way = RingRotation::solveShort(t);
  // Stops the test here if there is no way, since the lines below read it through *way.
  ASSERT_TRUE(way);
  EXPECT_EQ(way->size(), 18u);
  std::vector<int> f = start;
  for (int k : *way) f = RingRotation::turned(t, f, k);
  EXPECT_TRUE(t.reached(f));
}

TEST_F(Level16Saved, TheRingBoardTurnsResetsAndSkipsBackToZoomThirtyNine) {
  resumeWith({{"puzzle39", 1}}, "zoom62");
  auto cells = [&](int from, int to) {
    std::vector<int> v;
    for (int c = from; c <= to; ++c) v.push_back(gameMc.find("puzz62/i" + std::to_string(c)).currentFrame());
    return v;
  };
  play(turns(62, {1}));
  EXPECT_EQ(cells(1, 4), (std::vector<int>{1, 8, 7, 6}));
  play(turns(62, {5}));
  // Ring 5 joins cells 7 and 9, so their 11 and 5 change places while cell 8 keeps its 10.
  EXPECT_EQ(cells(7, 9), (std::vector<int>{5, 10, 11}));
  play("tap level/reset_btn\n");
  EXPECT_EQ(cells(1, 12), (std::vector<int>{8, 7, 6, 1, 12, 9, 11, 10, 5, 4, 3, 2}));
  play(turns(62, {4}) + "tap level/hint_btn\nexpect frame level/hint_btn 2\ntap level/skip_btn\n"
       "expect label level zoom39\n" + fieldIs("puzzle62", 1) + "expect field inputLocked false\nwait 500\n" + fieldIs("puzzle52", 1) + take(39, 38));
}

TEST_F(Level16Saved, SolvedBoardsShowNoButtonsAndTakeNoTaps) {
  resumeWith({{"puzzle22", 1}, {"puzzle61", 1}, {"puzzle51", 1}}, "zoom61");
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  // There is no board object in a solved window, so code that reads puzz61game() must first be
  // sure that the board is unsolved.
  EXPECT_EQ(level->puzz61game(), nullptr) << "the board was not dealt";
  EXPECT_FALSE(gameMc.find("puzz61/i1").hasListener(EventType::Click, "freeSwap"));
  resumeWith({{"puzzle39", 1}, {"puzzle62", 1}, {"puzzle52", 1}}, "zoom62");
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  for (int k = 1; k <= 5; ++k)
    EXPECT_FALSE(gameMc.find("puzz62/n" + std::to_string(k)).hasListener(EventType::Click, "ringTurn")) << k;
}

// ---- The door

TEST_F(Level16Saved, TheSecondButtonStopsTheDoorOnItsLockAtOnce) {
  resumeWith({{"i31_hit", 1}}, "zoom40", {37});
  play("expect visible level/zm40_mc/i1\nexpect hidden level/zm40_mc/i2\nexpect hidden level/hint_btn\n");
  dropNow(37, "zm40_mc");
  EXPECT_EQ(field("puzzle40"), 1);
  // Unlike the rack, which starts after a delay with input locked, the door stands on its lock
  // frame within the drop itself, and its dials can be tapped straight away.
  EXPECT_EQ(gameMc.find("zm40_mc").currentFrame(), Vgamecontainer16::kDoorLockFrame);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_FALSE(gameMc.find("zm40_mc").playing());
  EXPECT_TRUE(gameMc.find("zm40_mc/q1").hasListener(EventType::Click, "clk_fun"));
  // The code without both clue pieces seen, or a wrong code: shut.
  play(openLock(40, {1, 2, 1, 2, 2, 1}) + fieldIs("puzzle48", 0) + "expect frame level/lock1 1\n");
  set("puzzle49", 1);
  // The view is entered again because puzzle49 was set by hand while it was showing. The code then
  // tried differs from the right one in its fifth dial alone, 1 instead of 2, so the refusal is
  // due to the code and not to the clue.
  play(back + zoom(40) + "expect visible level/hint_btn\nexpect frame level/zm40_mc 2\n" +
       openLock(40, {1, 2, 1, 2, 1, 1}) + fieldIs("puzzle48", 0));
}

TEST_F(Level16Saved, TheOpenDoorEndsTheLevelWithInputOff) {
  resumeWith({{"puzzle40", 1}, {"puzzle49", 1}}, "zoom40");
  play(turnDials("zm40_mc", {1, 2, 1, 2, 2, 1}));
  int framesOn = 0, framesOpen = 0;
  // Looks at the frames between puzzle48 being set and the label "cong", and counts those on which
  // input was on. Sampling every frame catches a short gap in the lock that a check at the end
  // would miss.
  p.clock().onEnterFrame([&] {
    if (!level || field("puzzle48") == 0 || gameMc.currentLabel() == "cong") return;
    ++framesOpen;
    if (!level->inputLocked()) ++framesOn;
  });
  play("tap level/lock1\nexpect label level cong\n");
  // At 24 frames a second the final second alone takes about 24 frames, so a larger count means
  // the door's own frames were seen too. It also keeps the zero below from passing because nothing
  // was counted.
  EXPECT_GT(framesOpen, 24) << "the door plays, then a second passes";
  EXPECT_EQ(framesOn, 0);
  EXPECT_EQ(host.completions, 1);
}

TEST_F(Level16Saved, ALevelLeftAsTheDoorOpenedEndsOnResume) {
  for (const char* label : {"zoom40", "main1"}) {
    SCOPED_TRACE(label);
    // The host outlives a resume and its count goes on growing, so the second label is compared
    // with the count before it and not with 1.
    const int before = host.completions;
    resumeWith({{"puzzle40", 1}, {"puzzle48", 1}}, label);
    play("expect label level cong\n");
    EXPECT_EQ(host.completions, before + 1);
  }
}

// ---- Delayed steps

// A delay started in a view does nothing to the scene's copy of the clip
// it was for once the art has moved on; the level end goes to "cong" from
// wherever the art stands.
TEST_F(Level16Saved, DelayedStepsLeaveAClipTheArtNoLongerShows) {
  // 10 ms: the rack's start after its fifth Hat.
  resumeWith({{"i3_hit", 1}, {"i6_hit", 1}, {"i8_hit", 1}, {"i11_hit", 1}}, "zoom15", {12});
  // The drop starts the delay and the art is then moved straight to scene 4, which shows its own
  // copy of the rack under the same name. That copy already rests on its last frame, so a late
  // start would be seen as playing.
  dropNow(12, "zm15_mc");
  gameMc.gotoAndStop("main4");
  wait(60);
  EXPECT_EQ(gameMc.find("zm15_mc").currentFrame(), lastFrameOf("zm15_mc"));
  EXPECT_FALSE(gameMc.find("zm15_mc").playing());
  // 300 ms: the buttons' clip after the last right press.
  resumeWith({{"puzzle20", 1}}, "zoom21");
  play(pressAll(21, {3, 4, 2, 3, 1}));
  // The last of the six presses is made with tapNow so that the art can be moved while the 300 ms
  // are still running.
  tapNow("zm21_mc/q2");
  EXPECT_EQ(field("puzzle21"), 1);
  gameMc.gotoAndStop("main4");
  wait(400);
  EXPECT_EQ(gameMc.find("zm21_mc").currentFrame(), lastFrameOf("zm21_mc"));
  EXPECT_FALSE(gameMc.find("zm21_mc").playing());
  // 100 ms: a button's return.
  resumeWith({{"puzzle20", 1}}, "zoom21");
  tapNow("zm21_mc/q1");
  gameMc.gotoAndStop("main4");
  // The scene's copy of the button is put on frame 2 by hand. A return that came too late would
  // set it to 1, which could not be told apart if it stood at 1 already.
  gameMc.find("zm21_mc/q1").gotoAndStop(2);
  wait(150);
  EXPECT_EQ(gameMc.find("zm21_mc/q1").currentFrame(), 2);
  // 1000 ms: the level end, with the art sent elsewhere meanwhile.
  resumeWith({{"puzzle40", 1}, {"puzzle49", 1}}, "zoom40");
  play(turnDials("zm40_mc", {1, 2, 1, 2, 2, 1}));
  tapNow("lock1");
  // Steps about one frame at a time, for at most 48 steps or some two seconds, until the door's
  // clip is at its end. The art can then be moved while the last 1000 ms run.
  for (int i = 0; i < 48 && gameMc.find("zm40_mc").currentFrame() != lastFrameOf("zm40_mc"); ++i) wait(1000 / 24);
  ASSERT_EQ(field("puzzle48"), 1);
  gameMc.gotoAndStop("main2");
  wait(1100);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 1);
  EXPECT_FALSE(level->slot(1).hasListener(EventType::Press, "downFun")) << "taken down before cong";
  EXPECT_FALSE(gameMc.hasListener(EventType::Click, "zoomFun"));
}

TEST_F(Level16Saved, QuietViewsOnlyKeepTheirLabel) {
  // Each view with the scene that its back button must lead to. Resuming straight into the view
  // has to restore that scene as well, since no scene was shown before it.
  const std::map<int, const char*> backs = {{41, "main1"}, {42, "main3"}, {43, "main4"}, {44, "main3"},
                                            {45, "main1"}, {46, "main2"}, {47, "main4"}, {48, "main4"}};
  for (const auto& [n, s] : backs) {
    const std::string label = "zoom" + std::to_string(n);
    resumeWith({}, label.c_str());
    play("expect field currentlabel " + label + "\nexpect field backFrame " + s + "\n" + back +
         "expect label level " + s + "\n");
  }
}

}  // namespace
