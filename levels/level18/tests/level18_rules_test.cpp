// Level 18's rules from saved states: what each scene, view and window
// shows, and what a tap, press or drop there does; the two boards, with the
// free swap's steps still due after a reset or after its window was left;
// the level end.
#include "levels/level18/tests/level18_fixture.h"

#include "platform/display/stage.h"

namespace {

using namespace level18_test;
using levels::Vgamecontainer18;
using platform::Part;

std::vector<int> order(int view) { return Vgamecontainer18::tables().sequences.at(view).order; }
std::vector<int> answer(int view) { return Vgamecontainer18::tables().locks.at(view).answers; }

// Steps handled at once, without the runner's wait for the clock.
class Level18Now : public Level18 {
 protected:
  // The inspect item's window opened and closed again, all at once.
  void windowNow(int item) {
    Part slot;
    for (int k = 1; k <= levels::Vgamecontainer18::kSlots; ++k)
      if (level->placed(k) && level->slot(k).currentFrame() == item) slot = level->slot(k);
    ASSERT_TRUE(slot) << item;
    const platform::Point c = slot.centreOnStage();
    p.display().pointerDown(c);
    p.display().pointerUp(gameMc.find("closeBtn").centreOnStage());
    ASSERT_EQ(gameMc.currentLabel().rfind("iner", 0), 0u);
    tapNow("closeBtn");
  }
  // Every exchange of the free swap's solution but the last, through the
  // runner; the last tapped at once and run on until input is back: its win
  // test is 100 ms away.
  void allButTheWinTest() {
    auto pairs = puzzles::FreeSwap::solve(Vgamecontainer18::freeSwapTables());
    const auto last = pairs.back();
    pairs.pop_back();
    play(exchanges(pairs));
    tapNow(tile(last.first).substr(6));
    tapNow(tile(last.second).substr(6));
    untilInputOn();
    ASSERT_TRUE(level->freeSwap()->busy());
    ASSERT_FALSE(level->freeSwap()->solved());
  }
};

// ---- Scenes

TEST_F(Level18, ANewGameShowsEveryHotspotAndSceneObjectWithMarkersHidden) {
  startNewGame();
  expectScenesShow({{1, {1, 4, 5, 24, 27, 34, 39, 42}, {32}},
                    {2, {2, 6, 7, 11, 12, 13, 16, 21, 23, 30, 35, 43}, {38}},
                    {3, {3, 10, 15, 19, 22, 25, 28, 33, 40}, {3, 13, 19, 28}},
                    {4, {8, 9, 14, 17, 18, 20, 26, 29, 31, 32, 36, 37, 38, 41}, {8, 17}}});
  EXPECT_FALSE(level->placed(1)) << "an empty inventory";
  EXPECT_TRUE(level->sharedobj().data.find("puzzle1") == level->sharedobj().data.end()) << "no flag saved yet";
}

TEST_F(Level18, ScenesHideWhatIsDone) {
  expectScenesHide({
      {"the lock box open hides its note, the tablet stays", {{"puzzle2", 1}, {"puzzle4", 1}}, 1, {"zoom1"},
       {"zoom4"}},
      {"the tablet goes with its Clue paper", {{"puzzle4", 2}}, 1, {"zoom4"}, {}},
      {"the chest stays while its Clue is left", {{"puzzle5", 2}}, 1, {}, {"zoom5"}},
      {"the chest with both taken", {{"puzzle5", 2}, {"puzzle44", 1}}, 1, {"zoom5"}, {}},
      {"the cabinet with one item left", {{"puzzle24", 2}}, 1, {}, {"zoom24"}},
      {"the coffer open hides the trapdoor and the scroll, not itself",
       {{"puzzle29", 1}}, 1, {"zoom27"}, {}},
      {"and on main3", {{"puzzle29", 1}}, 3, {"zoom28"}, {}},
      {"the coffer stays until its Skull is taken", {{"puzzle29", 1}}, 4, {}, {"zoom29"}},
      {"and goes with it", {{"puzzle29", 2}}, 4, {"zoom29"}, {}},
      {"the buttons solved hide the sign and the panel, not themselves", {{"puzzle12", 1}}, 2, {"zoom11"},
       {"zoom12"}},
      {"and the panel on main3", {{"puzzle12", 1}}, 3, {"zoom10"}, {}},
      {"the buttons with one item left", {{"puzzle12", 2}}, 2, {}, {"zoom12"}},
      {"the buttons done", {{"puzzle12", 2}, {"puzzle45", 1}}, 2, {"zoom12"}, {}},
      {"the frame stays while its Clue piece is left", {{"puzzle23", 2}, {"puzzle61", 1}}, 2, {}, {"zoom23"}},
      {"the frame done", {{"puzzle23", 2}, {"puzzle47", 1}, {"puzzle61", 1}}, 2, {"zoom23"}, {}},
      {"loose items go with their hotspots on main3",
       {{"puzzle3", 1}, {"puzzle15", 1}, {"puzzle22", 1}, {"puzzle33", 1}}, 3,
       {"obj3", "zoom3", "obj13", "zoom15", "obj19", "zoom22", "obj28", "zoom33"}, {"zoom19", "zoom40"}},
      {"and on main1, main2 and main4", {{"puzzle39", 1}}, 1, {"obj32", "zoom39"}, {}},
      {"the Rope", {{"puzzle43", 1}}, 2, {"obj38", "zoom43"}, {}},
      {"the paper and the Stone", {{"puzzle8", 1}, {"puzzle20", 1}}, 4, {"obj8", "zoom8", "obj17", "zoom20"}, {}},
      {"the pedals solved hide the chalk marks, not themselves", {{"puzzle38", 1}}, 4, {"zoom37"}, {"zoom38"}},
      {"the keypad solved hides the picture", {{"puzzle19", 1}}, 4, {"zoom18"}, {}},
      {"the levers solved hide the hollow", {{"puzzle14", 1}}, 2, {"zoom13"}, {}},
      {"the bells solved hide the poster", {{"puzzle31", 1}}, 2, {"zoom30"}, {}},
      {"the strongbox open hides the coin slot", {{"puzzle36", 1}}, 2, {"zoom35"}, {}},
      {"the switches solved hide the dusty board", {{"puzzle26", 1}}, 3, {"zoom25"}, {}},
      {"main4's finished views", {{"puzzle9", 2}, {"puzzle14", 2}, {"puzzle17", 2}, {"puzzle26", 2},
                                  {"puzzle31", 2}, {"puzzle32", 2}, {"puzzle36", 2}, {"puzzle38", 2},
                                  {"puzzle41", 2}, {"puzzle62", 1}}, 4,
       {"zoom9", "zoom14", "zoom17", "zoom26", "zoom31", "zoom32", "zoom36", "zoom38", "zoom41"}, {}},
      {"the gate never goes", {{"puzzlein8", 1}, {"puzzle47", 1}, {"puzzle41", 2}, {"puzzle2", 1}}, 1, {"zoom1"},
       {"zoom42"}},
  });
}

TEST_F(Level18Now, TheSceneHintMarksOnlyTheHotspotsStillShown) {
  resume({{"puzzle2", 1}}, "main1");
  tapNow("hint_btn");
  EXPECT_FALSE(gameMc.find("hzoom1/mc").visible()) << "zoom1 is hidden";
  EXPECT_TRUE(gameMc.find("hzoom4/mc").visible());
  wait(1100);
  EXPECT_FALSE(gameMc.find("hzoom4/mc").visible());
}

// ---- Locks and sequences

// Each lock: the right dials do nothing without its prerequisite, whose
// absence also hides the hint, and open it with; what it holds is handed out.
struct LockCase {
  int view;
  const char* prerequisite;
  std::vector<int> items;
};

TEST_F(Level18, LocksOpenOnlyWithTheirPrerequisites) {
  const LockCase cases[] = {{2, "puzzle1", {1, 2}},    {5, "puzzlein1", {5, 6}}, {6, "puzzlein2", {7}},
                            {9, "puzzlein3", {9}},     {24, "puzzlein5", {21, 22}}, {29, "puzzle55", {24}},
                            {36, "i29_hit", {30}},     {40, "puzzlein7", {33}}};
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    resume({}, v.c_str());
    play("expect hidden level/hint_btn\n" + openLock(c.view, answer(c.view)) + "expect field " + flag +
         " 0\nexpect frame level/lock1 1\nexpect field inputLocked false\n");
    resume({{c.prerequisite, 1}}, v.c_str());
    play("expect visible level/hint_btn\n" + openLock(c.view, answer(c.view)) + "expect field " + flag +
         " 1\nexpect frame level/lock1 2\n");
    for (int item : c.items) play(take(c.view, item) + "expect visible inv/" + std::to_string(item) + "\n");
    play("expect field " + flag + " 2\n");
  }
}

TEST_F(Level18, EachDialHasOneFrameMoreThanItsLocksLargestAnswer) {
  for (const auto& [view, lock] : Vgamecontainer18::tables().locks) {
    SCOPED_TRACE(view);
    resume({}, ("zoom" + std::to_string(view)).c_str());
    const int most = *std::max_element(lock.answers.begin(), lock.answers.end());
    for (size_t i = 1; i <= lock.answers.size(); ++i)
      EXPECT_EQ(gameMc.find("zm" + std::to_string(view) + "_mc/q" + std::to_string(i)).totalFrames(), most + 1);
  }
  // The coffer's and the safe's dials reach 9, and past it show 1 again.
  resume({}, "zoom29");
  play("tap level/zm29_mc/q6 x8\nexpect frame level/zm29_mc/q6 9\ntap level/zm29_mc/q6\n"
       "expect frame level/zm29_mc/q6 1\n");
}

// The coffer's lock waits for the trapdoor tapped open and the scroll seen:
// the first arming that finds both sets the joint clue, the hint shows from
// the next showing on.
TEST_F(Level18, TheCoffersJointClueFormsWhenItsLockIsArmed) {
  resume({{"puzzle27", 1}}, "zoom29");
  play(openLock(29, answer(29)) + "expect field puzzle55 0\nexpect field puzzle29 0\n" + back + scene(3) + zoom(28) +
       back + scene(4) + "expect field puzzle55 1\n" + zoom(29) + "expect visible level/hint_btn\n");
  resume({{"puzzle27", 1}, {"puzzle28", 1}}, "zoom29");
  play("expect field puzzle55 1\nexpect hidden level/hint_btn\n" + openLock(29, answer(29)) +
       "expect field puzzle29 1\n");
  // The trapdoor opens at a tap, once.
  resume({}, "zoom27");
  play("tap level/zm27_mc\nexpect field puzzle27 1\nexpect field inputLocked false\n");
  Part trapdoor = gameMc.find("zm27_mc");
  EXPECT_EQ(trapdoor.currentFrame(), trapdoor.totalFrames());
}

struct SequenceCase {
  int view;
  std::initializer_list<std::pair<const char*, std::int64_t>> gate;
  std::vector<int> items;
};

TEST_F(Level18, SequencesCountRightPressesAfterTheirGatesAndStartAgainWhenLeft) {
  const SequenceCase cases[] = {{12, {{"i9_hit", 1}, {"puzzle11", 1}}, {10, 11}},
                                {14, {{"i10_hit", 1}}, {12}},
                                {19, {{"puzzle18", 1}}, {16}},
                                {26, {{"i21_hit", 1}}, {23}},
                                {31, {{"puzzle30", 1}}, {26}},
                                {38, {{"puzzle37", 1}}, {31}}};
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    const std::vector<int> o = order(c.view);
    const int n = static_cast<int>(o.size());
    resume({}, v.c_str());
    play("expect hidden level/hint_btn\n" + pressAll(c.view, o) + "expect field " + flag +
         " 0\nexpect frame level/loadMc1 1\n");
    resume(c.gate, v.c_str());
    std::vector<int> half(o.begin(), o.begin() + n / 2);
    play("expect visible level/hint_btn\n" + pressAll(c.view, half) + "expect frame level/loadMc1 " +
         std::to_string(2 * (n / 2)) + "\n" + back + zoom(c.view) + "expect frame level/loadMc1 1\n" +
         pressAll(c.view, o) + "expect field " + flag + " 1\n");
    EXPECT_EQ(gameMc.find("loadMc1").currentFrame(), 2 * n);
    for (int item : c.items) play(take(c.view, item));
    play("expect field " + flag + " 2\n");
  }
}

// The buttons of view 12 wait for both the Screw driver used and the sign
// read; with one of them nothing counts and no hint shows.
TEST_F(Level18, TheSixButtonsNeedBothTheirClues) {
  for (auto [screw, sign] : {std::pair{1, 0}, std::pair{0, 1}}) {
    SCOPED_TRACE(std::to_string(screw) + std::to_string(sign));
    resume({{"i9_hit", screw}, {"puzzle11", sign}}, "zoom12");
    play("expect hidden level/hint_btn\n" + pressAll(12, order(12)) + "expect field puzzle12 0\n");
  }
  // Seven presses of 1, then an eighth: wrong, and it does not count as the
  // first of the next try.
  resume({{"i9_hit", 1}, {"puzzle11", 1}}, "zoom12");
  play(pressAll(12, {1, 1, 1, 1, 1, 1, 1}) + "expect frame level/loadMc1 14\n" + pressAll(12, {1}) +
       "expect frame level/loadMc1 1\n" + pressAll(12, {1}) + "expect frame level/loadMc1 2\n");
}

// ---- Drops

struct DropCase {
  const char* name;
  const char* label;
  std::vector<int> held;
  int item;
  const char* target;
  const char* flag;
  bool acts;
};

TEST_F(Level18, DropsActOnlyOnTheirTargetsInTheirViews) {
  const DropCase cases[] = {
      {"the Screw driver on the panel", "zoom10", {9}, 9, "zm10_mc", "i9_hit", true},
      {"the Screw driver beside it", "zoom10", {9}, 9, "downbtn", "i9_hit", false},
      {"the joined Sickle on the vines", "zoom16", {37}, 37, "zm16_mc", "i37_hit", true},
      {"the Sickle from the levers on the vines", "zoom16", {12}, 12, "zm16_mc", "i12_hit", false},
      {"the joined Sickle on the rack", "zoom17", {37}, 37, "zm17_mc", "i37_hit", false},
      {"the Coin in its slot", "zoom35", {29}, 29, "zm35_mc", "i29_hit", true},
      {"a Pumpkin on the tablet", "zoom4", {1}, 1, "zm4_mc", "i1_hit", false},
      {"the Crowbar in a scene, over the crate's copy", "main1", {28}, 28, "zm34_mc", "i28_hit", false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    resume({}, c.label, c.held);
    play(drop(c.item, c.target) + "expect field " + c.flag + (c.acts ? " 1\n" : " 0\n"));
    EXPECT_EQ(level->placed(1), !c.acts);
    EXPECT_EQ(level->slot(1).x(), level->posXarray[1]) << "the slot is home";
  }
}

TEST_F(Level18, TheSkullsFillTheirShelfInAnyOrderOverSeveralVisits) {
  resume({}, "zoom32", {26, 22, 24, 23, 7});
  play(drop(26, "zm32_mc") + "expect visible level/zm32_mc/i4\nexpect hidden level/zm32_mc/i1\n" +
       drop(24, "zm32_mc") + back + zoom(32) + "expect visible level/zm32_mc/i3\nexpect visible level/zm32_mc/i4\n"
       "expect hidden level/zm32_mc/i2\n" + drop(23, "zm32_mc") + "expect field puzzle32 0\n" +
       drop(22, "zm32_mc") + "expect field puzzle32 1\n" + take(32, 27) + "expect field puzzle32 2\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 7) << "the Skulls gone, the later items moved down";
  EXPECT_EQ(level->slot(2).currentFrame(), 27);
  EXPECT_FALSE(level->placed(3));
}

// ---- Inner windows

TEST_F(Level18, TheStickTakesTheSickleThenTheRopeAndGoesOnceTheJoinedSickleIsTaken) {
  resume({}, "main4", {38, 13, 12, 5});
  play("press inv/13\nrelease level/closeBtn\n" + labelIs("iner4") + "expect frame level/in4_mc 1\n" +
       drop(38, "in4_mc") + "expect field i38_hit 0\nexpect visible inv/38\n" + drop(12, "in4_mc") +
       "expect frame level/in4_mc 16\nexpect field inputLocked false\nexpect field i12_hit 1\n"
       // Its words then ask only for the Rope: the Sickle is on.
       "expect visible level/in4_mc/captionLine16\nexpect hidden level/in4_mc/captionLine1\n");
  EXPECT_EQ(level->fieldText("lastobj").value_or(""), "i2") << "the Stick's hidden slot";
  // Closed half way: the Stick comes back, the stage stays.
  play("tap level/closeBtn\nexpect visible inv/13\n" + window(13, "expect frame level/in4_mc 16\n" +
       drop(38, "in4_mc")) + "expect visible inv/13\n");
  play("press inv/13\nrelease level/closeBtn\n");
  Part stick = gameMc.find("in4_mc");
  EXPECT_EQ(stick.currentFrame(), stick.totalFrames()) << "both items on, the joined Sickle waits";
  play("tap level/in4_mc/obj37\nexpect field puzzlein4 1\ntap level/closeBtn\n" + labelIs("main4") +
       "expect hidden inv/13\nexpect visible inv/37\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 5) << "the Stick used up, the rest moved down";
  EXPECT_EQ(level->slot(2).currentFrame(), 37);
  // A game continued with the joined Sickle taken never shows the Stick.
  resume({{"puzzlein4", 1}, {"i12_hit", 1}, {"i38_hit", 1}}, "zoom16", {13, 37});
  EXPECT_EQ(level->slot(1).currentFrame(), 37);
  EXPECT_FALSE(level->placed(2));
}

TEST_F(Level18, TapWindowsUnfoldOnceAndTheClueWindowCountsAtItsOpening) {
  const std::pair<int, int> windows[] = {{4, 1}, {6, 2}, {8, 3}, {32, 7}};
  for (auto [item, k] : windows) {
    SCOPED_TRACE(k);
    const std::string clip = "level/in" + std::to_string(k) + "_mc", flag = "puzzlein" + std::to_string(k);
    resume({}, "main1", {item});
    play(window(item, "expect frame " + clip + " 1\ntap " + clip + "\nexpect field " + flag + " 1\n"));
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\nexpect field inputLocked false\n");
    Part c = gameMc.find(clip.substr(6));
    EXPECT_EQ(c.currentFrame(), c.totalFrames());
    play("tap level/closeBtn\n" + labelIs("main1") + "expect visible inv/" + std::to_string(item) + "\n");
  }
  resume({}, "zoom24", {20});
  play(window(20) + "expect field puzzlein5 1\n" + labelIs("zoom24") + "expect visible level/hint_btn\n");
}

TEST_F(Level18, ThePiecesWindowCountsOnlyAnOpeningWithBothPieces) {
  resume({{"puzzle47", 1}}, "main2", {35});
  play(window(35, "expect visible level/in8_mc/i1\nexpect hidden level/in8_mc/i2\n") + "expect field puzzlein8 0\n");
  resume({{"puzzle41", 2}}, "main2", {34});
  play(window(34, "expect hidden level/in8_mc/i1\nexpect visible level/in8_mc/i2\n") + "expect field puzzlein8 0\n");
  resume({{"puzzle47", 1}, {"puzzle41", 2}}, "zoom42", {34, 35});
  play(openLock(42, answer(42)) + "expect field puzzle42 0\n" + window(35) + "expect field puzzlein8 1\n" +
       labelIs("zoom42") + "expect visible level/hint_btn\n");
}

// Inspect items open their windows from scenes, views and mini-game
// windows, never from a window; the Sickles are dragged.
TEST_F(Level18, InspectItemsOpenTheirWindowsFromWhereverTheyArePressed) {
  resume({{"i9_hit", 1}}, "zoom12", {34, 35, 12, 37});
  play("press inv/34\nrelease level/closeBtn\n" + labelIs("iner8") + "tap level/closeBtn\n" + labelIs("zoom12") +
       "press inv/35\nrelease level/closeBtn\n" + labelIs("iner8") + "press inv/34\nrelease level/closeBtn\n" +
       labelIs("iner8") + "expect visible inv/34\ntap level/closeBtn\n" + labelIs("zoom12") + "expect visible inv/35\n");
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible()) << "the HUD parts shown again on closing";
  for (int sickle : {12, 37}) play("press inv/" + std::to_string(sickle) + "\nrelease level/downbtn\n" + labelIs("zoom12"));
  // From the free swap's window, and back to it with its board dealt again.
  resume({{"puzzle23", 1}}, "zoom23", {4});
  play(labelIs("zoom61") + "tap level/puzz61/i1\n" + window(4) + labelIs("zoom61") + "expect visible level/skip_btn\n");
  EXPECT_EQ(level->freeSwap()->selected(), 0);
  // A game left in a window continues where the window was opened.
  resume({}, "zoom40", {32});
  play("press inv/32\nrelease level/closeBtn\n" + labelIs("iner7"));
  enter();
  play("tap level/btnContinue\n" + labelIs("zoom40") + "expect visible inv/32\n");
}

// ---- The free swap

TEST_F(Level18, TheFrameLeadsIntoTheFreeSwapUntilItIsSolved) {
  resume({}, "zoom23", {15, 16, 18, 19});
  play(drop(19, "zm23_mc") + drop(15, "zm23_mc") + drop(18, "zm23_mc") + labelIs("zoom23") + drop(16, "zm23_mc") +
       labelIs("zoom61") + "expect field puzzle23 1\nexpect field inputLocked false\n");
  play(back + labelIs("main2") + "expect frame level/zm23_mc 3\n" + zoom(23) + labelIs("zoom61") +
       "tap level/skip_btn\n" + labelIs("zoom23") + "expect field puzzle61 1\nexpect field puzzle46 1\n" +
       take(23, 20) + take(23, 35) + "expect field puzzle23 2\nexpect field puzzle47 1\n");
  // Solved: its window shows no help and takes no tap.
  resume({{"puzzle23", 2}, {"puzzle61", 1}, {"puzzle46", 1}}, "zoom61");
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  EXPECT_EQ(level->freeSwap(), nullptr) << "a solved board is not dealt";
}

TEST_F(Level18Now, FreeSwapTilesTurnWithinTheirRingAndExchangePictures) {
  resume({{"puzzle23", 1}}, "zoom61");
  Part i2 = gameMc.find("puzz61/i2"), i7 = gameMc.find("puzz61/i7");
  const double r2 = i2.rotation(), r7 = i7.rotation();
  ASSERT_NE(r2, r7) << "tiles rest at rotations of their own";
  // Another ring's tile only drops the pick.
  play("tap level/puzz61/i2\ntap level/puzz61/n7\nexpect frame level/puzz61/n7 2\n");
  EXPECT_EQ(level->freeSwap()->selected(), 0);
  tapNow("puzz61/i2");
  tapNow("puzz61/i7");
  EXPECT_TRUE(level->inputLocked());
  wait(100);
  EXPECT_NE(i2.rotation(), r2) << "turning towards i7's rotation";
  untilInputOn();
  EXPECT_EQ(i2.rotation(), r2);
  EXPECT_EQ(i7.rotation(), r7);
  EXPECT_EQ(i2.currentFrame(), 2);
  EXPECT_EQ(i7.currentFrame(), 7);
  // The picked tile tapped again: input off for 100 ms, then nothing picked.
  wait(200);
  tapNow("puzz61/n4");
  tapNow("puzz61/n4");
  EXPECT_TRUE(level->inputLocked());
  wait(150);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(level->freeSwap()->selected(), 0);
}

// A reset in the 100 ms after an exchange: the step still due clears no pick
// made on the board dealt afresh.
TEST_F(Level18Now, AResetBeforeTheWinTestLeavesTheNextPickAlone) {
  resume({{"puzzle23", 1}}, "zoom61");
  tapNow("puzz61/i1");
  tapNow("puzz61/i8");
  untilInputOn();
  ASSERT_TRUE(level->freeSwap()->busy());
  tapNow("reset_btn");
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 8) << "the start layout";
  tapNow("puzz61/n2");
  wait(300);
  EXPECT_EQ(level->freeSwap()->selected(), 10);
  EXPECT_GT(gameMc.find("puzz61/n2").filterCount(), 0u);
  EXPECT_EQ(field("puzzle61"), 0);
}

// The winning exchange, then the window left through an inspect item before
// its win test: the board shown next keeps its pick, the win is kept and
// nothing moves; zoom 23 plays on at its next showing.
TEST_F(Level18Now, AWinLeftBeforeItsTestIsKeptAndMovesNothing) {
  resume({{"puzzle23", 1}}, "zoom23", {4});
  allButTheWinTest();
  windowNow(4);
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  EXPECT_EQ(field("puzzle61"), 1);
  tapNow("puzz61/i3");
  wait(700);
  EXPECT_EQ(gameMc.currentLabel(), "zoom61") << "no move for a win found on a board gone";
  EXPECT_EQ(level->freeSwap()->selected(), 3);
  play(back + zoom(23) + labelIs("zoom23") + "expect field puzzle46 1\n");
}

// Found, then the window left within the 500 ms: the win stands, no move.
// Left and shown again in that time: "zoom61" shows when the delay ends, so
// the return comes.
TEST_F(Level18Now, AWinFoundBeforeLeavingSetsTheFlagAndTheLabelDecidesTheReturn) {
  for (bool shownAgain : {false, true}) {
    SCOPED_TRACE(shownAgain);
    resume({{"puzzle23", 1}}, "zoom23", {4});
    allButTheWinTest();
    wait(150);
    ASSERT_TRUE(level->freeSwap()->solved());
    EXPECT_EQ(field("puzzle61"), 1) << "the win's flag at once";
    if (shownAgain) {
      windowNow(4);
      ASSERT_EQ(gameMc.currentLabel(), "zoom61");
    } else {
      tapNow("downbtn");
    }
    wait(600);
    if (shownAgain) {
      play(labelIs("zoom23") + "expect field puzzle46 1\n");
    } else {
      EXPECT_EQ(gameMc.currentLabel(), "main2");
      EXPECT_FALSE(level->inputLocked());
    }
  }
}

// Reset or skip within the 500 ms after a win undoes nothing. The reset
// deals the start layout again and the return still comes; the skip
// returns at once, and only once.
TEST_F(Level18Now, AResetOrSkipDuringTheWinsDelayKeepsTheWin) {
  for (const char* button : {"reset_btn", "skip_btn"}) {
    SCOPED_TRACE(button);
    const bool skip = std::string(button) == "skip_btn";
    resume({{"puzzle23", 1}}, "zoom61");
    allButTheWinTest();
    wait(150);
    tapNow(button);
    if (skip) {
      EXPECT_EQ(gameMc.currentLabel(), "zoom23") << "at once";
    } else {
      EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 8) << "the start layout";
      EXPECT_EQ(gameMc.currentLabel(), "zoom61");
    }
    wait(500);
    play(labelIs("zoom23") + "expect field puzzle46 1\nexpect field puzzle61 1\n");
  }
}

// ---- The wheels

TEST_F(Level18Now, TheWheelsTurnTheirOwnCellsAndShareTwo) {
  resume({{"puzzle41", 1}}, "zoom41");
  play(labelIs("zoom62") + "expect visible level/skip_btn\n");
  auto frames = [this] {
    std::vector<int> v{0};
    for (int c = 1; c <= 34; ++c) v.push_back(gameMc.find("puzz62/i" + std::to_string(c)).currentFrame());
    return v;
  };
  const std::vector<int> start = frames();
  EXPECT_EQ(start, Vgamecontainer18::ringTables().startByCell());
  for (int k : {1, 2}) {
    play("tap level/reset_btn\n");
    tapNow("puzz62/n" + std::to_string(k));
    EXPECT_TRUE(level->inputLocked()) << "no tap during a turn";
    untilInputOn();
    // Each picture of the wheel one cell on along its list, the last into
    // the first; every other cell as it was.
    const std::vector<int> after = frames(), ring = Vgamecontainer18::ringTables().rings[k - 1];
    std::vector<int> want = start;
    for (size_t j = 0; j < ring.size(); ++j) want[ring[(j + 1) % ring.size()]] = start[ring[j]];
    EXPECT_EQ(after, want);
    EXPECT_EQ(ring.size(), k == 1 ? 20u : 16u);
  }
  // Wheel 1 carries cell 5's picture on into cell 31.
  EXPECT_EQ(frames()[31], start[5]);
  play("tap level/reset_btn\n");
  EXPECT_EQ(frames(), start);
  play("tap level/skip_btn\n" + labelIs("zoom41") + "expect field puzzle62 1\nexpect field puzzle50 1\nwait 1000\n" +
       take(41, 34) + "expect field puzzle41 2\n");
}

TEST_F(Level18, TheWheelsWinAtTheirLastTurnAndReturnAtOnce) {
  resume({{"puzzle41", 1}}, "zoom62");
  auto clicks = *puzzles::RingRotation::solve(Vgamecontainer18::ringTables());
  const int last = clicks.back();
  clicks.pop_back();
  play(ringTurns(clicks) + labelIs("zoom62") + "expect field puzzle62 0\n" + ringTurns({last}) + labelIs("zoom41") +
       "expect field puzzle62 1\nexpect field inputLocked false\n");
  resume({{"puzzle41", 2}, {"puzzle62", 1}, {"puzzle50", 1}}, "zoom62");
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  EXPECT_FALSE(gameMc.find("puzz62/n1").hasListener(platform::EventType::Click, "ringTurn"));
}

// ---- The end

TEST_F(Level18Now, TheGateOpensWithBothCluePiecesAndEndsTheLevelASecondLater) {
  resume({{"puzzlein8", 1}, {"puzzle47", 1}, {"puzzle41", 2}}, "zoom42", {34, 7, 35});
  play(turnDials("zm42_mc", answer(42)));
  tapNow("lock1");
  EXPECT_EQ(field("puzzle42"), 1);
  for (int i = 0; i < 24 && gameMc.find("zm42_mc").currentFrame() != gameMc.find("zm42_mc").totalFrames(); ++i)
    wait(1000 / 24);
  EXPECT_FALSE(level->placed(2)) << "both clue pieces used up";
  EXPECT_EQ(level->slot(1).currentFrame(), 7);
  EXPECT_TRUE(level->inputLocked());
  wait(900);
  EXPECT_EQ(gameMc.currentLabel(), "zoom42");
  wait(200);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 1);
  // Continued from a save made in that second: the gate ends the level again.
  resume({{"puzzle42", 1}, {"puzzlein8", 1}}, "zoom42");
  play(labelIs("cong"));
  EXPECT_EQ(host.completions, 2);
}

}  // namespace
