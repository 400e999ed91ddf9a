// Level 12's scenes, views, drops and inner windows from saved states: what
// each shows and what a tap, press or drop there does. The boards and the
// level end are in level12_boards_test.cpp.
#include "levels/level12/tests/level12_fixture.h"

namespace {

using namespace level12_test;
using levels::Vgamecontainer12;

// Sequences and answers come from the level's own tables, so these tests follow a change there;
// the playthrough spells them out as literals and is what pins the values. at() throws for a view
// that has no sequence.
std::vector<int> order(int view) { return Vgamecontainer12::tables().sequences.at(view).order; }
std::vector<int> answer(int view) { return Vgamecontainer12::tables().locks.at(view).answers; }
// frame("lock1", 2) gives "expect frame level/lock1 2" and a line end. The line end matters,
// because script pieces are joined with a plain + and would otherwise run into each other.
std::string frame(const std::string& part, int f) {
  return "expect frame level/" + part + " " + std::to_string(f) + "\n";
}

// Gives these tests a suite name of their own and passes replacement art through to the base, for
// tests that need a scene's copy altered.
class Level12Saved : public Level12 {
 protected:
  // Has to be spelt out, because declaring the constructor below suppresses the implicit default
  // one that the plain tests use.
  Level12Saved() = default;
  explicit Level12Saved(std::shared_ptr<platform::SymbolLibrary> levelArt) : Level12(std::move(levelArt)) {}
};

// ---- Scenes

TEST_F(Level12Saved, ANewGameShowsEveryHotspotAndPictureWithMarkersHiddenAndCopiesShut) {
  startNewGame();
  struct Scene {
    int n;
    std::vector<int> zooms, objs, copies;
  };
  // The copies are a subset of the zooms. Those left out are the pick-ups, whose pictures are in
  // objs (zoom13 with 10 and zoom36 with 33 in main1), and the clue views 4, 12 and 39.
  const Scene scenes[] = {
      {1, {2, 3, 8, 13, 15, 18, 25, 26, 27, 31, 36, 40}, {10, 33}, {2, 3, 8, 15, 18, 25, 26, 27, 31, 40}},
      {2, {5, 6, 7, 11, 20, 22, 23, 29, 32, 38, 41}, {5, 19, 29, 35}, {5, 7, 11, 20, 23, 29, 41}},
      {3, {4, 9, 10, 12, 16, 19, 21, 24, 33, 34}, {7}, {10, 16, 19, 21, 24, 33, 34}},
      {4, {1, 14, 17, 28, 30, 35, 37, 39, 42, 43}, {1, 14, 25, 27, 38}, {14, 35, 37, 42}},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE("main" + std::to_string(s.n));
    expectScenesShow({{s.n, s.zooms, s.objs}});
    for (int c : s.copies) EXPECT_EQ(frameOf("zm" + std::to_string(c) + "_mc"), 1) << "copy of zm" << c;
  }
}

TEST_F(Level12Saved, ScenesHideWhatIsDone) {
  // Each row gives the saved fields, the scene, what must be hidden and what must still show. A
  // lock's field is 1 when open and 2 when its item is taken, and its hotspot goes at 2. zoom19
  // and zoom27 hand out two items and need a second field: puzzle27 at 2 with puzzle52 unset
  // leaves zoom27 showing, and so does puzzle27 at 1 with puzzle52 at 1.
  expectScenesHide({
      {"a lock open, its item left", {{"puzzle2", 1}, {"puzzle3", 1}}, 1, {}, {"zoom2", "zoom3"}},
      {"main1's items taken", {{"puzzle2", 2}, {"puzzle3", 2}, {"puzzle8", 2}, {"puzzle15", 2}, {"puzzle18", 1},
                               {"puzzle31", 2}, {"puzzle40", 2}}, 1,
       {"zoom2", "zoom3", "zoom8", "zoom15", "zoom18", "zoom31", "zoom40"}, {"zoom13"}},
      {"pictures go with their hotspots", {{"puzzle13", 1}, {"puzzle36", 1}}, 1,
       {"zoom13", "obj10", "zoom36", "obj33"}, {"zoom26"}},
      {"the Chisel used keeps the wall until zoom27's buttons", {{"i38_hit", 1}}, 1, {}, {"zoom26"}},
      {"zoom27 solved hides the wall, not itself", {{"puzzle27", 1}}, 1, {"zoom26"}, {"zoom27"}},
      {"zoom27 with its Feather only taken", {{"puzzle27", 2}}, 1, {}, {"zoom27"}},
      {"zoom27 with its Symbol only taken", {{"puzzle27", 1}, {"puzzle52", 1}}, 1, {}, {"zoom27"}},
      {"both of zoom27's", {{"puzzle27", 2}, {"puzzle52", 1}}, 1, {"zoom27"}, {}},
      {"the frame done", {{"puzzle25", 2}, {"puzzle61", 1}, {"puzzle51", 1}}, 1, {"zoom25"}, {}},
      {"the Knife used keeps the rope until zoom8 opens", {{"i5_hit", 1}}, 2, {}, {"zoom7"}},
      {"zoom8 open hides the rope", {{"puzzle8", 1}}, 2, {"zoom7"}, {}},
      {"the Eye ball used keeps the statue until zoom21's buttons", {{"i17_hit", 1}}, 2, {}, {"zoom20"}},
      {"zoom21 solved hides the statue", {{"puzzle21", 1}}, 2, {"zoom20"}, {}},
      {"main2's pictures", {{"puzzle6", 1}, {"puzzle22", 1}, {"puzzle32", 1}, {"puzzle38", 1}}, 2,
       {"zoom6", "obj5", "zoom22", "obj19", "zoom32", "obj29", "zoom38", "obj35"}, {"zoom11"}},
      {"main2's items taken", {{"puzzle5", 2}, {"puzzle11", 1}, {"puzzle23", 2}, {"puzzle29", 2}}, 2,
       {"zoom5", "zoom11", "zoom23", "zoom29"}, {"zoom41"}},
      {"the mural done", {{"puzzle41", 2}, {"puzzle62", 1}, {"puzzle54", 1}}, 2, {"zoom41"}, {}},
      {"zoom5 open hides its note", {{"puzzle5", 1}}, 3, {"zoom4"}, {"zoom9"}},
      {"zoom15 open hides its painting", {{"puzzle15", 1}}, 3, {"zoom12"}, {}},
      {"zoom19 with its Puzzle piece only taken", {{"puzzle19", 2}}, 3, {}, {"zoom19"}},
      {"zoom19 with its Eye ball only taken", {{"puzzle19", 1}, {"puzzle50", 1}}, 3, {}, {"zoom19"}},
      {"both of zoom19's", {{"puzzle19", 2}, {"puzzle50", 1}}, 3, {"zoom19"}, {}},
      {"main3's items taken", {{"puzzle9", 1}, {"puzzle10", 2}, {"puzzle16", 2}, {"puzzle21", 2}, {"puzzle24", 2},
                               {"puzzle33", 2}, {"puzzle34", 2}}, 3,
       {"zoom9", "obj7", "zoom10", "zoom16", "zoom21", "zoom24", "zoom33", "zoom34"}, {"zoom4"}},
      {"zoom40 solved hides its scroll", {{"puzzle40", 1}}, 4, {"zoom39"}, {"zoom35"}},
      {"main4's pictures", {{"puzzle1", 1}, {"puzzle17", 1}, {"puzzle28", 1}, {"puzzle30", 1}, {"puzzle43", 1}}, 4,
       {"zoom1", "obj1", "zoom17", "obj14", "zoom28", "obj25", "zoom30", "obj27", "zoom43", "obj38"}, {"zoom14"}},
      {"main4's items taken, the exit door stays", {{"puzzle14", 1}, {"puzzle35", 2}, {"puzzle37", 2}}, 4,
       {"zoom14", "zoom35", "zoom37"}, {"zoom42"}},
  });
}

TEST_F(Level12Saved, TheSceneHintMarksVisibleHotspotsForASecond) {
  // puzzle1 is set so that one hotspot is gone: its marker must stay hidden while that of zoom14,
  // which is still there, lights up.
  resume("main4", {{"puzzle1", 1}});
  tapWithAFrame("level/hint_btn");
  EXPECT_FALSE(gameMc.find("hzoom1/mc").visible()) << "zoom1 is done";
  EXPECT_TRUE(gameMc.find("hzoom14/mc").visible());
  wait(1100);
  EXPECT_FALSE(gameMc.find("hzoom14/mc").visible());
  EXPECT_FALSE(gameMc.find("hzoom1").mouseEnabled()) << "markers take no touches";
}

// A finished spot's copy on its scene runs the view's last-frame script: the
// clue item that served is used up and the gap closes.
TEST_F(Level12Saved, SceneCopiesUseUpTheClueItemsTheirSpotsHaveServed) {
  struct Case {
    int scene;
    const char* flag;
    std::vector<int> clues;
  };
  // The last row is the one with two clues. It holds 32, 33 and 5, and both pieces must go: were
  // one left, the Knife would be in slot 2 and not in slot 1.
  const Case cases[] = {{1, "puzzle2", {1}},   {1, "puzzle3", {2}},   {3, "puzzle10", {7}},
                        {1, "puzzle15", {11}}, {3, "puzzle19", {15}}, {3, "puzzle24", {20}},
                        {1, "puzzle31", {27}}, {4, "puzzle35", {31}}, {4, "puzzle37", {32, 33}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    std::vector<int> held = c.clues;
    held.push_back(5);  // the Knife, which nothing spends here
    resume("main" + std::to_string(c.scene), {{c.flag, 1}}, held);
    // A slot's frame number is the id of the item it shows, so 5 in slot 1 means the clues held
    // before the Knife are gone and the gap has closed.
    EXPECT_EQ(level->slot(1).currentFrame(), 5) << "the Knife moved up";
    EXPECT_FALSE(level->placed(2));
    EXPECT_TRUE(level->slot(1).visible());
  }
}

// Copies of view clips on one scene are armed together: each keeps its own
// item, flag and value.
TEST_F(Level12Saved, EachSceneCopyHandsOutItsOwnItem) {
  resume("main1", {{"puzzle2", 1}, {"puzzle3", 1}, {"puzzle8", 1}});
  for (const char* copy : {"zm2_mc", "zm3_mc", "zm8_mc"}) EXPECT_EQ(frameOf(copy), lastFrameOf(copy)) << copy;
  // If the copies shared one item and flag, a take would write the wrong field. So after each of
  // the first two takes the fields not yet due are read as well, and must still be 1.
  play(take(2, 2) + fieldIs("puzzle2", 2) + fieldIs("puzzle3", 1) + fieldIs("puzzle8", 1) + take(8, 6) +
       fieldIs("puzzle8", 2) + fieldIs("puzzle3", 1) + take(3, 3) + fieldIs("puzzle3", 2) +
       "expect visible inv/2\nexpect visible inv/6\nexpect visible inv/3\n");
  // Slots fill in the order of taking, not by id, so 6 comes before 3.
  EXPECT_EQ(level->slot(1).currentFrame(), 2);
  EXPECT_EQ(level->slot(2).currentFrame(), 6);
  // Two items of one copy: each its own flag and value.
  resume("main3", {{"puzzle19", 1}});
  // Item 17 writes 1 to puzzle50 and item 16 writes 2 to puzzle19. With both gone the hotspot
  // still shows, because taking an item here does not refresh the scene's hotspots; going into the
  // view and back does.
  play(take(19, 17) + fieldIs("puzzle50", 1) + fieldIs("puzzle19", 1) + take(19, 16) + fieldIs("puzzle19", 2) +
       "expect visible level/zoom19\n" + zoom(19) + back + "expect hidden level/zoom19\n");
}

TEST_F(Level12Saved, TheCoffinOpensOnItsSceneToo) {
  resume("main3");
  // The coffin needs no answer or sequence: one tap on the clip sets puzzle34 to 1. Entering the
  // view afterwards shows that both clips go by the same field, since item 31, taken on the scene,
  // is gone there too.
  play("tap level/zm34_mc\n" + fieldIs("puzzle34", 1) + take(34, 31) + fieldIs("puzzle34", 2) +
       "expect visible inv/31\n" + zoom(34) + "expect hidden level/zm34_mc/obj31\n");
}

// A scene has no check button and no progress clip: a lock's copy turns its
// dials and never opens, a sequence's copy presses its buttons and counts
// nothing; the views' own locks and buttons are not disturbed by them.
TEST_F(Level12Saved, LockAndSequenceCopiesMoveButNeverOpen) {
  // The clue is set so that a missing clue cannot be the reason why the copy stays shut.
  resume("main1", {{"puzzlein1", 1}});
  ASSERT_FALSE(gameMc.find("lock1"));
  // The copy's first dial stands at 7 while the view's is still at 1: dial positions belong to the
  // clip on show and are not carried over. The same answer then opens the lock in the view.
  play(turnDials("zm2_mc", answer(2)) + frame("zm2_mc/q1", 7) + fieldIs("puzzle2", 0) + zoom(2) +
       frame("zm2_mc/q1", 1) + openLock(2, answer(2)) + fieldIs("puzzle2", 1));
  resume("main3", {{"puzzlein3", 1}});
  ASSERT_FALSE(gameMc.find("loadMc1"));
  // In the view this run of presses would set puzzle10 and lock input for the opening. On the copy
  // neither happens, and the single 2 pressed afterwards in the view counts as its first step,
  // taking loadMc1 to frame 2.
  play(pressAll(10, order(10)) + fieldIs("puzzle10", 0) + "expect field inputLocked false\n" + zoom(10) +
       pressAll(10, {2}) + frame("loadMc1", 2));
}

// A button pressed in its view comes up 100 ms later; left at once, the
// view's return does nothing, and the scene copy's button of the same name
// keeps its own time.
TEST_F(Level12Saved, AButtonsReturnAfterItsViewIsLeftDoesNothing) {
  resume("zoom10", {{"puzzlein3", 1}});
  tapWithAFrame("level/zm10_mc/q1");
  ASSERT_EQ(frameOf("zm10_mc/q1"), 2);
  // Short of the 100 ms, so the button's return is still pending when the view is left.
  wait(50);
  tapWithAFrame("level/downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main3");
  tapWithAFrame("level/zm10_mc/q1");  // the copy's, before the view's return is due
  // With the 50 ms above this makes at least 130 ms since the view's press, but about 80 since the
  // copy's. A return that found its button again by name would have raised the copy's q1 by now.
  wait(80);                    // past the view's return, before the copy's
  EXPECT_EQ(frameOf("zm10_mc/q1"), 2) << "the view's return came and went without touching the copy";
  wait(50);
  EXPECT_EQ(frameOf("zm10_mc/q1"), 1);
  EXPECT_FALSE(level->inputLocked());
}

TEST_F(Level12Saved, EachButtonComesUpAHundredMsAfterItsOwnPress) {
  resume("zoom21", {{"i17_hit", 1}});
  // The clock runs a frame (1/24 s) at a time.
  tapWithAFrame("level/zm21_mc/q1");
  wait(60);
  // zoom21's order starts 1, 2, so both presses are right and neither restarts the sequence while
  // the times are measured.
  tapWithAFrame("level/zm21_mc/q2");
  EXPECT_EQ(frameOf("zm21_mc/q1"), 2);
  EXPECT_EQ(frameOf("zm21_mc/q2"), 2);
  // About 150 ms after q1's press and 90 after q2's. A single timer shared by the buttons could
  // not bring one up and leave the other down here.
  wait(90);
  EXPECT_EQ(frameOf("zm21_mc/q1"), 1);
  EXPECT_EQ(frameOf("zm21_mc/q2"), 2);
  wait(60);
  EXPECT_EQ(frameOf("zm21_mc/q2"), 1);
}

// Level 12's package with main3's copy of zoom19's clip lacking the Eye ball
// and main1's copy of zoom2's lacking its last dial.
std::shared_ptr<platform::SymbolLibrary> copiesLackingParts() {
  return testing_support::buildLevelLibrary(12, [](art::SourceDoc& doc) {
    auto& symbols = doc["symbols"];
    // The clip is duplicated under a new name before the part is erased. Erasing it from zm19_mc
    // itself would take the Eye ball out of the view too, where the test still needs it.
    symbols["zm19_copy"] = symbols["zm19_mc"];
    symbols["zm19_copy"]["parts"].erase("obj17");
    symbols["zm2_copy"] = symbols["zm2_mc"];
    symbols["zm2_copy"]["parts"].erase("q6");
    auto& screens = symbols["gameMc"]["screens"];  // after the inserts, which may move it
    // Changes just the symbol behind the part. The part keeps the name zm19_mc, so the paths used
    // in the tests still find it.
    screens["main3"]["parts"]["zm19_mc"]["symbol"] = "zm19_copy";
    screens["main1"]["parts"]["zm2_mc"]["symbol"] = "zm2_copy";
    // A copy of its own class is drawn with its name tag, taller than the
    // spot's own: the spots that name their items give up the width their
    // cues take, to leave the crowded room space for it.
    for (const char* spot : {"zoom18", "zoom25", "zoom26"}) screens["main1"]["parts"][spot]["size"] = {84, 40};
  });
}

class Level12CopiesLackingParts : public Level12Saved {
 protected:
  // GoogleTest makes a new fixture object for each test, so the altered art is built again for
  // each test of this suite.
  Level12CopiesLackingParts() : Level12Saved(copiesLackingParts()) {}
};

// A part the copy lacks is passed over; the rest of the copy works, and the
// view still has it all.
TEST_F(Level12CopiesLackingParts, ArePassedOver) {
  resume("main3", {{"puzzle19", 1}});
  ASSERT_FALSE(gameMc.find("zm19_mc/obj17"));
  // The copy can hand out 16 alone. puzzle50 stays 0, which keeps zoom19's hotspot on the scene
  // and so leaves a way into the view for the Eye ball.
  play(take(19, 16) + fieldIs("puzzle19", 2) + fieldIs("puzzle50", 0) + "expect visible level/zoom19\n" + zoom(19) +
       take(19, 17) + fieldIs("puzzle50", 1));
  resume("main1", {{"puzzlein1", 1}});
  ASSERT_FALSE(gameMc.find("zm2_mc/q6"));
  // Five values for the copy, which has no q6 to turn; the view's lock then takes all six.
  play(turnDials("zm2_mc", {7, 4, 3, 2, 6}) + frame("zm2_mc/q5", 6) + zoom(2) + openLock(2, answer(2)) +
       fieldIs("puzzle2", 1));
}

// ---- Locks, the joint clue and sequences

struct LockCase {
  int view;
  const char* scene;
  // The saved field without which the lock refuses even its right answer.
  Fields clue;
  int item;  // offered on the last frame
};

// zoom42's lock is not listed: opening it ends the level, so it has no item to take, no second
// showing and no way back to a scene.
const std::vector<LockCase> kLocks = {
    {2, "main1", {{"puzzlein1", 1}}, 2},   {3, "main1", {{"puzzlein2", 1}}, 3},
    {5, "main2", {{"puzzle4", 1}}, 4},     {8, "main1", {{"i5_hit", 1}}, 6},
    {15, "main1", {{"puzzle55", 1}}, 12},  {24, "main3", {{"puzzlein6", 1}}, 21},
    {31, "main1", {{"puzzlein10", 1}}, 28},
};

TEST_F(Level12Saved, EachLockOpensOnItsAnswerOnlyOnceItsClueIsSeen) {
  for (const LockCase& c : kLocks) {
    const std::string v = std::to_string(c.view), flag = "puzzle" + v;
    SCOPED_TRACE("zoom" + v);
    resume("zoom" + v);
    // The right answer is dialled with no clue seen, and the lock must stay on frame 1. Trying a
    // wrong answer would not show whether the clue is checked.
    play("expect hidden level/hint_btn\n" + openLock(c.view, answer(c.view)) + fieldIs(flag, 0) + frame("lock1", 1));
    resume("zoom" + v, c.clue);
    play("expect visible level/hint_btn\ntap level/hint_btn\n" + frame("hint_btn", 2) +
         openLock(c.view, answer(c.view)) +
         fieldIs(flag, 1) + frame("lock1", 2) + take(c.view, c.item) + fieldIs(flag, 2) + back + labelIs(c.scene));
    // Shown again (its hotspot is gone): open, at its end, nothing to take.
    show("zoom" + v);
    // Nothing is dialled this time: lock and clip take their end state from the saved field, which
    // is 2 by now.
    play(frame("lock1", 2) + "expect hidden level/zm" + v + "_mc/obj" + std::to_string(c.item) + "\n");
    EXPECT_EQ(frameOf("zm" + v + "_mc"), lastFrameOf("zm" + v + "_mc"));
  }
}

TEST_F(Level12Saved, EachDialHasOneFrameMoreThanItsLocksLargestAnswer) {
  startNewGame();
  for (const auto& [view, lock] : Vgamecontainer12::tables().locks) {
    SCOPED_TRACE("zoom" + std::to_string(view));
    show("zoom" + std::to_string(view));
    // The answer of lock 2 is 7, 4, 3, 2, 6, 8, with 8 as its largest, so all six of its dials
    // need 9 frames, including the one whose answer is 2.
    const int most = *std::max_element(lock.answers.begin(), lock.answers.end());
    for (size_t i = 1; i <= lock.answers.size(); ++i)
      EXPECT_EQ(lastFrameOf("zm" + std::to_string(view) + "_mc/q" + std::to_string(i)), most + 1) << "q" << i;
  }
}

TEST_F(Level12Saved, TheStrongboxsJointClueFormsOnTheShowingAndItsHintShowsOnTheNext) {
  const Fields both = {{"puzzle12", 1}, {"puzzlein4", 1}};
  // Entered from the hotspot: main1's copy has formed it on the way.
  resume("main1", both);
  play(fieldIs("puzzle55", 1) + zoom(15) + "expect visible level/hint_btn\n");
  // Resumed in the view: formed as the lock is armed, after the hint's test.
  resume("zoom15", both);
  play(fieldIs("puzzle55", 1) + "expect hidden level/hint_btn\n" + openLock(15, answer(15)) + fieldIs("puzzle15", 1));
  // Either half alone must leave puzzle55 at 0, and the right answer without effect.
  for (const Fields& one : {Fields{{"puzzle12", 1}}, Fields{{"puzzlein4", 1}}}) {
    resume("zoom15", one);
    play(fieldIs("puzzle55", 0) + openLock(15, answer(15)) + fieldIs("puzzle15", 0));
  }
}

struct SequenceCase {
  int view;
  Fields gate;
  // The clues are the inventory items that the solved sequence uses up, the items what it then
  // offers. There are no clues where the gate is a used item or a clue view, as in zoom21 and
  // zoom40.
  std::vector<int> clues, items;
};

const std::vector<SequenceCase> kSequences = {
    {10, {{"puzzlein3", 1}}, {7}, {8}},     {19, {{"puzzlein5", 1}}, {15}, {16, 17}},
    {21, {{"i17_hit", 1}}, {}, {18}},       {27, {{"i38_hit", 1}}, {}, {23, 24}},
    {35, {{"puzzlein7", 1}}, {31}, {32}},   {37, {{"puzzlein8", 1}}, {32, 33}, {34}},
    {40, {{"puzzle39", 1}}, {}, {36}},
};

TEST_F(Level12Saved, SequenceButtonsAndHintsWaitForTheirGates) {
  for (const SequenceCase& c : kSequences) {
    SCOPED_TRACE("zoom" + std::to_string(c.view));
    // The first button of the order, whose press would move loadMc1 to frame 2 if it counted.
    // Another button might be refused just for being the wrong one.
    const std::string button = "zm" + std::to_string(c.view) + "_mc/q" + std::to_string(order(c.view)[0]);
    resume("zoom" + std::to_string(c.view));
    play("expect hidden level/hint_btn\n");
    tapWithAFrame("level/" + button);
    EXPECT_EQ(frameOf(button), 1) << "a button before its clue ignores presses";
    EXPECT_EQ(frameOf("loadMc1"), 1);
  }
}

TEST_F(Level12Saved, ACompletedSequenceOpensAfterThreeHundredMsAndStaysSolved) {
  for (const SequenceCase& c : kSequences) {
    const std::string v = std::to_string(c.view), clip = "zm" + v + "_mc";
    SCOPED_TRACE("zoom" + v);
    resume("zoom" + v, c.gate, c.clues);
    const std::vector<int> all = order(c.view);
    // The last press is held back so that it can be sent by itself and the delay measured from it.
    play("expect visible level/hint_btn\n" + pressAll(c.view, std::vector<int>(all.begin(), all.end() - 1)));
    tapWithAFrame("level/" + clip + "/q" + std::to_string(all.back()));
    // Each right press brings the progress clip two frames further: zoom10's 14 presses end on
    // frame 28.
    const int full = 2 * static_cast<int>(all.size());
    EXPECT_EQ(frameOf("loadMc1"), full);
    // The field is written with the last press, not when the clip opens 300 ms later, and input is
    // locked in between.
    EXPECT_EQ(field("puzzle" + v), 1);
    EXPECT_TRUE(level->inputLocked());
    const std::int64_t took = waitUntil([&] { return frameOf(clip) != 1; });
    EXPECT_GE(took, 300);
    // The 50 ms of slack covers one frame of about 42 ms, because time moves in whole frames.
    EXPECT_LE(took, 350);
    play("wait 1000\n");
    // The clues were the whole inventory, so an empty slot 1 means that all of them went, both
    // pieces in zoom37's case.
    for (int k : c.clues) EXPECT_FALSE(level->placed(1)) << "clue " << k << " used up";
    // Left before its items are taken: the next entry shows the end at once.
    play(back + zoom(c.view) + frame("loadMc1", lastFrameOf("loadMc1")));
    EXPECT_GT(lastFrameOf("loadMc1"), full) << "a last frame for the solved state";
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    for (int k : c.items) play(take(c.view, k) + "expect visible inv/" + std::to_string(k) + "\n");
    // Holds for one item or two: in zoom19 and zoom27 one item writes the 2 here, and the other
    // has a field of its own.
    EXPECT_EQ(field("puzzle" + v), 2);
  }
}

TEST_F(Level12Saved, AWrongPressRestartsTheSequenceWithoutCountingAsItsFirst) {
  // zoom35 starts 1, 2: a second 1 is wrong. zoom19 starts with seven 1s.
  resume("zoom35", {{"puzzlein7", 1}});
  // The first 1 gives frame 2, the second is wrong and gives 1, and then 1, 2 gives 4. Had the
  // wrong press counted as a new first step, loadMc1 would show 2 after it.
  play(pressAll(35, {1}) + frame("loadMc1", 2) + pressAll(35, {1}) + frame("loadMc1", 1) + pressAll(35, {1, 2}) +
       frame("loadMc1", 4));
  resume("zoom19", {{"puzzlein5", 1}});
  // Seven presses reach frame 14. The eighth 1 is wrong and drops the clip to frame 1, although
  // the sequence starts with a 1; the ninth press is the one that counts as a new first step.
  play(pressAll(19, {1, 1, 1, 1, 1, 1, 1}) + frame("loadMc1", 14) + pressAll(19, {1}) + frame("loadMc1", 1) +
       pressAll(19, {1}) + frame("loadMc1", 2));
  // The nine stones once each, in their order only.
  resume("zoom27", {{"i38_hit", 1}});
  // Eight right presses give frame 16. The ninth stone should be 1, so pressing 5 a second time
  // starts the sequence over.
  play(pressAll(27, {2, 3, 4, 7, 9, 6, 8, 5}) + frame("loadMc1", 16) + pressAll(27, {5}) + frame("loadMc1", 1));
}

TEST_F(Level12Saved, SequenceProgressIsLostOnLeaving) {
  resume("zoom40", {{"puzzle39", 1}});
  // Five right presses are frame 10. After leaving and coming back the clip is on frame 1, and 2
  // is taken as the first press again.
  play(pressAll(40, {2, 1, 2, 2, 1}) + frame("loadMc1", 10) + back + zoom(40) + frame("loadMc1", 1) +
       pressAll(40, {2}) + frame("loadMc1", 2));
}

TEST_F(Level12Saved, ClueViewsSetTheirFlagsOnSight) {
  // The first pair is spelt in full so that the list's element type can be deduced; the bare
  // braces after it are converted to that type.
  for (auto [view, scene] : {std::pair{4, "main3"}, {12, "main3"}, {39, "main4"}}) {
    SCOPED_TRACE(view);
    resume(scene);
    play(zoom(view) + fieldIs("puzzle" + std::to_string(view), 1) + back + labelIs(scene));
  }
}

// ---- Drops

TEST_F(Level12Saved, ItemsOnlyWorkOnTheirOwnTargets) {
  struct Case {
    const char* name;
    const char* label;
    int item;
    const char* target;
  };
  const Case cases[] = {
      {"the Key on the rope", "zoom7", 8, "zm7_mc"},
      {"the Knife on the cupboard", "zoom11", 5, "zm11_mc"},
      {"a Puzzle piece of the frame on the altar", "zoom16", 13, "zm16_mc"},
      {"a Skull on the frame", "zoom25", 3, "zm25_mc"},
      {"a Symbol of the door on the tablet", "zoom23", 22, "zm23_mc"},
      {"a Symbol of the tablet on the door", "zoom33", 18, "zm33_mc"},
      {"a Puzzle piece of the mural on the frame", "zoom25", 30, "zm25_mc"},
      {"a Feather on the mural", "zoom41", 23, "zm41_mc"},
      {"the Knife on the rope's copy on its scene", "main2", 5, "zm7_mc"},
      {"a Skull on the token slide", "zoom61", 3, "puzz61"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // zoom61 is resumed with puzzle25 at 1, the state that play leaves behind once the frame is
    // full and the board's window has opened.
    resume(c.label, std::string(c.label) == "zoom61" ? Fields{{"puzzle25", 1}} : Fields{}, {c.item});
    play(refusedDrop(c.item, c.target));
    EXPECT_EQ(level->slot(1).x(), level->posXarray[1]) << "back home";
  }
  // Its own target, but let go away from it; its own view, already done.
  resume("zoom7", {}, {5});
  // The item is the right one for this view, so the place where it is let go must be what decides.
  play("drag inv/5 level/downbtn\nexpect visible inv/5\n" + fieldIs("i5_hit", 0));
  // puzzle23 at 1 marks the tablet as done, so it refuses even an item that belongs to it, and
  // i18_hit stays 0.
  resume("zoom23", {{"puzzle23", 1}}, {18});
  play(drop(18, "zm23_mc") + "expect visible inv/18\n" + fieldIs("i18_hit", 0));
}

TEST_F(Level12Saved, TheFifthSkullInAnyOrderStartsTheAltarTenMsLater) {
  resume("zoom16", {}, {12, 9, 6, 4, 3});
  // Each item has its own place: 3, 4, 6, 9 and 12 show i1 to i5 in turn. Dropping the others but
  // not the 6 leaves just i3 hidden.
  play(drop(12, "zm16_mc") + drop(3, "zm16_mc") + drop(9, "zm16_mc") + drop(4, "zm16_mc"));
  const std::vector<std::pair<const char*, bool>> shown = {
      {"i1", true}, {"i2", true}, {"i3", false}, {"i4", true}, {"i5", true}};
  for (auto [sub, on] : shown) EXPECT_EQ(gameMc.find(std::string("zm16_mc/") + sub).visible(), on) << sub;
  EXPECT_EQ(field("puzzle16"), 0);
  EXPECT_FALSE(level->inputLocked()) << "placed one by one with input on";
  // The last one without the runner's settling.
  platform::Part s = level->slot(1), target = gameMc.find("zm16_mc");
  ASSERT_EQ(s.currentFrame(), 6);
  // The pointer events are posted by hand to stop one frame after the release. At that moment the
  // field must be 1 and input locked while the altar's clip is still on frame 1; any settling time
  // would run past it.
  p.display().post(platform::Stage::PointerKind::Down, s.centreOnStage());
  p.frames().step();
  p.display().post(platform::Stage::PointerKind::Move, target.centreOnStage());
  p.display().post(platform::Stage::PointerKind::Up, target.centreOnStage());
  p.frames().step();
  EXPECT_EQ(field("puzzle16"), 1);
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(target.currentFrame(), 1);
  play("wait 1000\n" + take(16, 13) + fieldIs("puzzle16", 2));
}

TEST_F(Level12Saved, TheMuralsPiecesGoInTheOrderOfItsSlots) {
  resume("zoom41", {}, {34, 35});
  // 34 belongs in i4 and 35 in i2, whichever comes first. Filling the places by count would show
  // i1 after the first drop.
  play(drop(34, "zm41_mc") + "expect visible level/zm41_mc/i4\nexpect hidden level/zm41_mc/i1\n" +
       drop(35, "zm41_mc") + "expect visible level/zm41_mc/i2\n");
  // Shown again, the placed pieces are there.
  play(back + zoom(41) + "expect visible level/zm41_mc/i2\nexpect visible level/zm41_mc/i4\n"
                         "expect hidden level/zm41_mc/i1\nexpect hidden level/zm41_mc/i3\n");
}

TEST_F(Level12Saved, AUsedItemsSlotShowsTheItemThatMovedUp) {
  resume("zoom7", {}, {5, 10, 14});
  play(drop(5, "zm7_mc") + fieldIs("i5_hit", 1) + "wait 1000\n");
  // With 5 used, 10 and 14 move from slots 2 and 3 to 1 and 2. Slot 1's x is checked too: it was
  // the slot dragged away, and it must be back home to show item 10.
  EXPECT_EQ(level->slot(1).currentFrame(), 10);
  EXPECT_EQ(level->slot(1).x(), level->posXarray[1]);
  EXPECT_EQ(level->slot(2).currentFrame(), 14);
  EXPECT_FALSE(level->slot(3).visible());
  EXPECT_FALSE(level->placed(3));
}

// ---- Inner windows

TEST_F(Level12Saved, InspectItemsOpenTheirWindowsAndCloseBackWhereTheyWereOpened) {
  // Item ids and window numbers do not run together: 7 opens window 3 and 27 opens window 10,
  // while 32 and 33 both open window 8.
  const std::pair<int, int> windows[] = {{1, 1},  {2, 2},  {7, 3},  {11, 4}, {15, 5}, {20, 6},
                                         {31, 7}, {32, 8}, {33, 8}, {37, 9}, {27, 10}};
  for (auto [item, k] : windows) {
    SCOPED_TRACE(item);
    resume("zoom9", {}, {item});
    // The press alone opens the window. Letting go over closeBtn must not close it again, which
    // the label check after the release confirms.
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\n" + labelIs("iner" + std::to_string(k)) +
         "expect hidden inv/" + std::to_string(item) + "\n");
    // Counted once the window is open, so that the difference holds just the sounds made by the
    // closing tap.
    const size_t before = p.recordingAudio().played().size();
    play("tap level/closeBtn\n" + labelIs("zoom9") + "expect visible inv/" + std::to_string(item) + "\n");
    EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible()) << "the HUD parts shown in the view too";
    const auto& played = p.recordingAudio().played();
    ASSERT_EQ(played.size(), before + 2) << "the arrow sound twice";
    EXPECT_EQ(played.back().className, "arrowsnd");
  }
}

TEST_F(Level12Saved, TapWindowsOpenOnceTheirClipIsTappedAndStayOpen) {
  // Each row is the item, its window, the view whose hint the window's flag turns on, and the
  // scene of that view.
  for (auto [item, k, view, scene] : {std::tuple{1, 1, 2, 1}, {7, 3, 10, 3}, {27, 10, 31, 1}}) {
    SCOPED_TRACE(k);
    const std::string clip = "in" + std::to_string(k) + "_mc", flag = "puzzlein" + std::to_string(k);
    resume("main" + std::to_string(scene), {}, {item});
    // Closed before its tap: the flag stays 0, the view's hint hidden.
    play(window(item) + fieldIs(flag, 0) + zoom(view) + "expect hidden level/hint_btn\n" + back +
         window(item, "tap level/" + clip + "\n") + fieldIs(flag, 1) + zoom(view) + "expect visible level/hint_btn\n");
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\n");
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    // The listener is looked up by name, so if it is renamed in the level this check would pass
    // without proving anything; change both together.
    EXPECT_FALSE(gameMc.find(clip).hasListener(platform::EventType::Click, "Tapclip_clk_fun")) << "no second tap";
    play("expect field inputLocked false\ntap level/closeBtn\n");
  }
  // Window 4's paper tapped, the joint clue waits for the painting.
  resume("main1", {}, {11});
  play(window(11, "tap level/in4_mc\n") + fieldIs("puzzlein4", 1) + fieldIs("puzzle55", 0));
}

TEST_F(Level12Saved, ClueWindowsSetTheirFlagsOnSight) {
  for (auto [item, k] : {std::pair{2, 2}, {15, 5}, {20, 6}, {31, 7}, {37, 9}}) {
    SCOPED_TRACE(k);
    resume("main2", {}, {item});
    // No tap on the clip is passed here, unlike for windows 1, 3, 4 and 10: opening the window is
    // enough to set the flag.
    play(window(item) + fieldIs("puzzlein" + std::to_string(k), 1) + labelIs("main2"));
  }
}

TEST_F(Level12Saved, ThePiecesWindowNeedsBothCluePiecesAtItsOpening) {
  struct Case {
    Fields fields;
    std::vector<int> held;
    bool first, second;
  };
  // puzzle35 has to be 2 before item 32 counts as taken, while 1 is enough in puzzle36: zoom35
  // opens first and gives its piece afterwards, zoom36 is a plain pick-up. The last row opens the
  // window from item 33 and still shows both pieces.
  const Case cases[] = {
      {{{"puzzle35", 2}}, {32}, true, false},
      {{{"puzzle36", 1}}, {33}, false, true},
      {{{"puzzle35", 1}, {"puzzle36", 1}}, {33}, false, true},  // zoom35 open, its piece not taken
      {{{"puzzle35", 2}, {"puzzle36", 1}}, {33, 32}, true, true},
  };
  for (const Case& c : cases) {
    const bool both = c.first && c.second;
    SCOPED_TRACE(both ? "both" : c.first ? "the first" : "the second");
    resume("main1", c.fields, c.held);
    play("press inv/" + std::to_string(c.held[0]) + "\nrelease level/closeBtn\n" + labelIs("iner8"));
    EXPECT_EQ(gameMc.find("in8_mc/i1").visible(), c.first);
    EXPECT_EQ(gameMc.find("in8_mc/i2").visible(), c.second);
    EXPECT_EQ(field("puzzlein8"), both ? 1 : 0);
  }
}

TEST_F(Level12Saved, AGameLeftInAnInnerWindowResumesWhereTheWindowWasOpened) {
  resume("zoom35", {{"puzzlein7", 1}}, {31});
  play("press inv/31\nrelease level/closeBtn\n" + labelIs("iner7"));
  enter();
  // Play does not resume in iner7 but in the view below it. Item 31, hidden while its window was
  // open, is back in its slot, and the way back to main4 still works.
  play("tap level/btnContinue\n" + labelIs("zoom35") + "expect visible inv/31\n" + back + labelIs("main4"));
}

TEST_F(Level12Saved, InAnInnerWindowAnInspectItemOpensNothingAndOthersSnapBack) {
  resume("main1", {}, {1, 2, 5});
  play("press inv/1\nrelease level/closeBtn\n" + labelIs("iner1"));
  // Shown by hand so that the press on item 2 has something visible to hide.
  level->mcGamePlayUI.find("bar").setVisible(true);
  play("press inv/2\n" + labelIs("iner1"));
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible()) << "only the HUD parts go";
  EXPECT_FALSE(p.display().dragging());
  // Item 5 is not an inspect item, so it can be dragged even here. in1_mc does not take it, and it
  // has to return to its home in slot 3.
  play("release level/closeBtn\nexpect visible inv/2\n" + labelIs("iner1") + "drag inv/5 level/in1_mc\n" +
       "expect visible inv/5\n" + fieldIs("i5_hit", 0));
  EXPECT_EQ(level->slot(3).x(), level->posXarray[3]);
}

TEST_F(Level12Saved, AMoveIntoAViewIsReportedWithTheLevelNumber) {
  resume("main2");
  play(zoom(22) + back + scene(1));
  // Three moves, one report: the entry into zoom22 is sent, the way back and the change to main1
  // are not. The ASSERT also keeps back() below from reading an empty list.
  ASSERT_EQ(shell->reports.size(), 1u) << "moves between scenes report nothing";
  EXPECT_EQ(shell->reports.back(), "game12zoom22");
}

}  // namespace
