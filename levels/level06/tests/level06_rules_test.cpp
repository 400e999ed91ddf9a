// Level 6's rules from saved states: what each scene, view and window shows,
// and what a tap, press or drop there does; the dial locks and the Skull
// shelf; the sequences' timing; the inspect items and containers.
#include "levels/level06/tests/level06_fixture.h"

namespace {

using namespace level06_test;
using Fields = std::map<std::string, std::int64_t>;
using platform::EventType;

// Adds a way to set dials without their buttons. View 8's buttons do nothing before its clue is
// seen, so the shut check could not otherwise be tried with the right frames showing.
class Level6Dials : public Level6 {
 protected:
  // A dial lock's dials set by hand, as the art might hold them on a frame.
  void setDials(int view, const std::vector<int>& frames) {
    // Dials are numbered from 1 and the vector from 0: {8, 7} puts a1 on frame 8 and a2 on frame
    // 7.
    for (size_t i = 0; i < frames.size(); ++i)
      gameMc.find(mc(view) + "/a" + str(static_cast<int>(i) + 1)).gotoAndStop(frames[i]);
  }
};

// ---- Scenes

TEST_F(Level6, ANewGameShowsEveryHotspotAndPictureWithTheCopiesShut) {
  startNewGame();
  // Each row holds a scene, the views whose hotspots it shows and the items whose pictures it
  // shows. The two numberings differ: in main1, item 5 is the picture that belongs to view 6.
  expectScenesShow({{1, {2, 3, 4, 5, 6, 9, 10, 12, 20, 23}, {2, 5}},
                    {2, {8, 11, 14, 15, 16, 17, 18, 19, 21, 24}, {13, 18}},
                    {3, {7, 13, 22, 25, 27, 28, 29, 31, 37}, {}},
                    {4, {1, 26, 30, 32, 33, 34, 35, 36, 38}, {1, 30}}});
  // The views whose clips each scene holds a copy of. This is a shorter list than the hotspots
  // above, as view 2, for one, has a hotspot on main1 but no entry here.
  const std::vector<std::pair<int, std::vector<int>>> copies = {
      {1, {3, 5, 10, 12, 20, 23}}, {2, {8, 11, 15, 16, 17, 18, 21, 24}}, {3, {7, 13, 22, 25, 27, 28, 31}},
      {4, {30, 32, 34, 36, 38}}};
  for (const auto& [s, views] : copies) {
    play(scene(s));
    // Frame 1 is the shut state. A copy on a later frame in a new game would show something as
    // already opened.
    for (int v : views) EXPECT_EQ(frameOf(mc(v)), 1) << "main" << s << "'s copy of " << mc(v);
  }
}

TEST_F(Level6, ScenesHideWhatIsDone) {
  // Each row reads: name, saved flags, scene, what must be hidden, what must still show.
  // Neighbouring rows walk one hotspot past its threshold: with puzzle5 at 1 both zoom4 and zoom5
  // show, at 2 both are gone. Flags a row leaves out keep their new-game value.
  expectScenesHide({
      {"view 5 solved, its Skull still there", {{"puzzle5", 1}}, 1, {}, {"zoom4", "zoom5"}},
      {"its Skull taken hides its note too", {{"puzzle5", 2}}, 1, {"zoom4", "zoom5"}, {}},
      {"view 10 open hides its note, not itself", {{"puzzle10", 1}}, 1, {"zoom9"}, {"zoom10"}},
      {"view 10 emptied", {{"puzzle10", 2}}, 1, {"zoom9", "zoom10"}, {}},
      {"pictures go with their hotspots", {{"puzzle2", 1}, {"puzzle6", 1}}, 1, {"obj2", "zoom2", "obj5", "zoom6"},
       {"zoom3"}},
      {"the wall stays once wiped", {{"i18_hit", 1}}, 1, {}, {"zoom20"}},
      {"until the four buttons are solved", {{"puzzle21", 1}}, 1, {"zoom20"}, {}},
      {"view 8 with its Skull taken", {{"puzzle8", 2}}, 2, {}, {"zoom8"}},
      {"view 8 with its CluePaper taken", {{"puzzle8", 1}, {"puzzle55", 1}}, 2, {}, {"zoom8"}},
      {"view 8 emptied", {{"puzzle8", 2}, {"puzzle55", 1}}, 2, {"zoom8"}, {}},
      {"the Skull shelf stays while the cabinet is shut", {{"puzzle11", 1}}, 2, {}, {"zoom11"}},
      {"and goes once it opens", {{"puzzle12", 1}}, 2, {"zoom11"}, {}},
      {"main2's pictures", {{"puzzle14", 1}, {"puzzle19", 1}}, 2, {"obj13", "zoom14", "obj18", "zoom19"}, {"zoom15"}},
      {"the basin stays after the Cup", {{"i15_hit", 1}}, 2, {}, {"zoom17"}},
      {"until its paper is taken", {{"puzzle17", 1}}, 2, {"zoom17"}, {}},
      {"a box stays until its item is taken", {{"puzzle7", 0}, {"i5_hit", 1}}, 3, {}, {"zoom7"}},
      {"view 29's note stays until its buttons are solved", {{"puzzle29", 1}}, 3, {}, {"zoom29"}},
      {"then goes", {{"puzzle30", 1}}, 3, {"zoom29"}, {}},
      {"main4's pictures", {{"puzzle1", 1}, {"puzzle35", 1}}, 4, {"obj1", "zoom1", "obj30", "zoom35"}, {"zoom36"}},
      {"view 34 open hides its note, not itself", {{"puzzle34", 1}}, 4, {"zoom33"}, {"zoom34"}},
      {"view 34 with its piece taken", {{"puzzle34", 2}}, 4, {"zoom33"}, {"zoom34"}},
      {"view 34 emptied", {{"puzzle34", 2}, {"puzzle56", 1}}, 4, {"zoom34"}, {}},
  });
}

// Every flag at its end but the door's: the painting, the window and the
// door are what is left.
TEST_F(Level6, ThePaintingTheWindowAndTheDoorNeverVanish) {
  Fields all;
  // 2 is the highest value these flags reach in the tests, solved and item taken, so every hotspot
  // that can go has its reason to go.
  for (int k = 1; k <= 62; ++k) all["puzzle" + str(k)] = 2;
  // The door's three flags go back to 0 together. A save with its pieces in and the shapes won
  // would start the ending on main4 and leave the scene before the checks are done.
  all["puzzle38"] = all["puzzle52"] = all["puzzle62"] = 0;
  resume("main4", all);
  play("expect visible level/zoom26\nexpect visible level/zoom38\nexpect hidden level/zoom36\n" + scene(3) +
       "expect visible level/zoom37\nexpect hidden level/zoom31\n");
}

// ---- Navigation and inspection

TEST_F(Level6, InspectItemsOpenTheirWindowsAtThePressAndCloseWithOneSound) {
  // Pairs of an item and the number of its window; the two numberings are unrelated, as item 10
  // opens iner2 and item 6 opens iner3.
  const std::vector<std::pair<int, int>> windows = {{1, 1}, {10, 2}, {6, 3},  {8, 4}, {16, 5},
                                                    {22, 6}, {24, 7}, {27, 8}, {31, 9}};
  for (auto [item, k] : windows) {
    SCOPED_TRACE("item " + str(item));
    // Item 5 fills slot 1, so the inspected item sits in slot 2, the slot checked below.
    resume("zoom12", {}, {5, item});
    // Only a press is sent. The window must already show before any release, which is what tells
    // an inspect item from one that is dragged.
    pressWithAFrame("inv/" + str(item));
    EXPECT_EQ(gameMc.currentLabel(), "iner" + str(k));
    EXPECT_FALSE(level->slot(2).visible());
    EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
    // Marked after the window has opened, so that a sound of the opening isn't counted with the
    // one of the closing.
    markSounds();
    // The release ends the press begun on the inventory slot; the tap that follows is the one that
    // closes.
    play("release level/closeBtn\ntap level/closeBtn\nexpect label level zoom12\n");
    EXPECT_TRUE(level->slot(2).visible());
    EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
    EXPECT_EQ(playedSince("arrowsnd"), 1);
  }
}

TEST_F(Level6, InAWindowAnotherInspectItemOpensNothing) {
  // Two inspect items and a plain one: item 1 opens its window from slot 1, and item 10 in slot 2
  // is the one pressed while that window shows.
  resume("main1", {}, {1, 10, 5});
  play("press inv/1\nrelease level/closeBtn\nexpect label level iner1\n"
       "press inv/10\nrelease level/closeBtn\nexpect label level iner1\nexpect visible inv/10\n");
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  // An item that opens nothing might still be picked up as a drag, so its slot must stand at its
  // resting x after the press and release.
  EXPECT_EQ(level->slot(2).x(), level->posXarray[2]) << "nothing dragged";
  play("tap level/closeBtn\nexpect label level main1\nexpect visible inv/1\n");
}

TEST_F(Level6, AHotspotReportsItsViewAndTheBackButtonShowsTheHud) {
  resume("main1");
  play(zoom(12));
  // An ASSERT, because reading the last report of an empty list is undefined.
  ASSERT_FALSE(shell->reports.empty());
  EXPECT_EQ(shell->reports.back(), "game6zoom12");
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  play(back + "expect label level main1\n");
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
}

// The Pumpkin and the Box leave the inventory once their item is out: when
// their window closes, and at the start of play from an older save.
TEST_F(Level6, EmptiedContainersLeaveOnClosingAndAtTheStartOfPlay) {
  // The flag says the container's item was already taken. Item 31 goes from the middle and the
  // other two keep their order.
  resume("main4", {{"puzzlein9", 1}}, {5, 31, 4});
  EXPECT_EQ(inventory(), (std::vector<int>{5, 4}));
  // Two containers leave in one pass, one of them from the first slot, so removing the first must
  // not make the second be skipped.
  resume("main4", {{"puzzlein1", 1}, {"puzzlein9", 1}}, {1, 31, 4});
  EXPECT_EQ(inventory(), (std::vector<int>{4}));
}

// ---- Symbol locks

struct LockCase {
  int view;
  std::vector<int> answer;
  // Flags saved before the view is entered; without them even the right answer must leave the lock
  // shut.
  Fields prerequisite;
  // Whether a hint button shows once the prerequisite holds. Views 12 and 32 show none even then.
  bool hint;
  int item;
  const char* scene;
};

TEST_F(Level6, EachSymbolLockOpensOnItsAnswerOnlyOnceItsPrerequisiteHolds) {
  const LockCase cases[] = {
      {3, {1, 2, 3, 5, 4}, {{"puzzlein2", 1}}, true, 3, "main1"},
      {10, {4, 1, 7, 4, 1}, {{"puzzle50", 1}}, true, 9, "main1"},
      {12, {1, 5, 6, 2}, {{"puzzle11", 1}}, false, 11, "main1"},
      {25, {1, 5, 3, 2, 4}, {{"puzzlein6", 1}}, true, 23, "main3"},
      {28, {2, 8, 4, 5, 9, 1}, {{"puzzlein7", 1}}, true, 25, "main3"},
      {32, {3, 1, 6, 5, 4, 8}, {{"puzzlein8", 1}}, false, 28, "main4"},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE("zoom" + str(c.view));
    const std::string flag = "puzzle" + str(c.view);
    resume("zoom" + str(c.view));
    // The prerequisite is missing here: the full answer is entered, yet the flag stays 0 and the
    // lock picture stays on frame 1.
    play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + "expect field " + flag +
         " 0\nexpect frame level/lock1 1\n");
    resume("zoom" + str(c.view), c.prerequisite);
    // The flag takes two steps: 1 when the lock opens, 2 when its item is taken. Only at 2 does
    // the hotspot leave the scene, so the last expectation depends on the take before it.
    play(std::string("expect ") + (c.hint ? "visible" : "hidden") + " level/hint_btn\n" + openLock(c.view, c.answer) +
         "expect field " + flag + " 1\nexpect frame level/lock1 2\n" + take(c.view, c.item) + "expect field " + flag +
         " 2\n" + back + "expect label level " + c.scene + "\nexpect hidden level/zoom" + str(c.view) + "\n");
  }
}

// Each clue item goes at the end of the opening of the puzzle it opens; the
// view shown again leaves the inventory as it is.
TEST_F(Level6, AnOpenedPuzzleUsesUpItsClueItemOnce) {
  // Pairs of a view and the clue item its opening uses up. Views 12 and 34 have no entry here.
  const std::vector<std::pair<int, int>> spent = {{3, 10}, {8, 6}, {10, 8}, {18, 16}, {25, 22}, {28, 24}, {32, 27}};
  for (auto [view, item] : spent) {
    SCOPED_TRACE("zoom" + str(view));
    // The clue item stands in slot 1 with two others behind it, so the list checks both that it
    // went and that the rest closed up in order.
    resume("zoom" + str(view), {{"puzzle" + str(view), 1}}, {item, 5, 4});
    EXPECT_EQ(inventory(), (std::vector<int>{5, 4}));
    // A second entry shows the opened view again. If the removal ran on each showing and took a
    // slot without looking at what it held, 5 or 4 would now be missing.
    play(back + zoom(view));
    EXPECT_EQ(inventory(), (std::vector<int>{5, 4}));
  }
}

// The safe of view 10 needs its note and the CluePaper of window 4. The
// scene's copy of its clip forms the clue when main1 shows, so a visit from
// the scene offers the hint at once; resumed in the view, the clue forms
// after the hint was looked at, and the hint comes on the next visit.
TEST_F(Level6, TheSafesJointClueFormsOnTheSceneOrLateInTheView) {
  struct Case {
    const char* name;
    const char* from;
    Fields clues;
    // formed is whether both clues are in, so that puzzle50 is set and the lock can open;
    // hintAtOnce is whether the hint already shows on the first visit. The last case is the one
    // where they differ.
    bool formed, hintAtOnce;
  };
  const Case cases[] = {
      {"its note only", "main1", {{"puzzle9", 1}}, false, false},
      {"the CluePaper only", "main1", {{"puzzlein4", 1}}, false, false},
      {"both, from main1's hotspot", "main1", {{"puzzle9", 1}, {"puzzlein4", 1}}, true, true},
      {"both, resumed in the view", "zoom10", {{"puzzle9", 1}, {"puzzlein4", 1}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resume(c.from, c.clues);
    // Resumed in the view there is no hotspot to tap, and passing through main1 would form the
    // clue there and spoil the case.
    if (std::string(c.from) != "zoom10") play(zoom(10));
    // The bool turns into 1 or 0 as text and serves twice: as the expected puzzle50, and as the
    // expected puzzle10 after the right answer, since the lock opens exactly when the clue has
    // formed.
    play("expect field puzzle50 " + str(c.formed) + "\nexpect " + (c.hintAtOnce ? "visible" : "hidden") +
         " level/hint_btn\n" + openLock(10, {4, 1, 7, 4, 1}) + "expect field puzzle10 " + str(c.formed) + "\n");
    if (!c.formed) continue;
    // Leaving goes through main1, so by this second visit the clue is there from the start and the
    // hint shows in both remaining cases.
    play(back + zoom(10) + "expect visible level/hint_btn\n");
  }
}

// ---- The Skull shelf

TEST_F(Level6, EachSkullFillsItsOwnSlotAndLightsItsLetter) {
  // Rising, falling and mixed orders. The slot has to follow from which Skull is dropped and not
  // from how many came before.
  const std::vector<std::vector<int>> orders = {{3, 4, 7, 9}, {9, 7, 4, 3}, {7, 3, 9, 4}};
  // Item to its slot on the shelf and its letter: item 7 shows i3 and lights Ansn, whether it is
  // dropped first, second or third.
  const std::map<int, std::pair<const char*, const char*>> parts = {
      {3, {"i1", "Ansb"}}, {4, {"i2", "Anso"}}, {7, {"i3", "Ansn"}}, {9, {"i4", "Anse"}}};
  for (const auto& order : orders) {
    SCOPED_TRACE(testing::PrintToString(order));
    resume("zoom11", {}, order);
    for (size_t j = 0; j < order.size(); ++j) {
      // Checked before every drop, so the flag is seen to be 0 with none, one, two and three
      // Skulls in.
      EXPECT_EQ(field("puzzle11"), 0);
      play(drop(order[j], mc(11)));
      const auto [sub, letter] = parts.at(order[j]);
      EXPECT_EQ(field(std::string("i").append(str(order[j])) + "_hit"), 1);
      EXPECT_TRUE(shown(mc(11) + "/" + sub)) << sub;
      EXPECT_EQ(frameOf(mc(11) + "/zm11_mc2/" + letter), 2) << letter;
    }
    // The fourth only sets the flag: no animation, input on.
    EXPECT_EQ(field("puzzle11"), 1);
    // Other slot fills, such as the broom rack, lock input and play their clip when the last piece
    // goes in. The shelf does neither, so its clip also stays on frame 1.
    EXPECT_FALSE(level->inputLocked());
    EXPECT_EQ(frameOf(mc(11)), 1);
  }
}

TEST_F(Level6, ThreeSkullsShowButLeaveTheCabinetShut) {
  // Item 7 is the one left out, so the third slot and its letter Ansn are the ones expected dark.
  const Fields three = {{"i3_hit", 1}, {"i4_hit", 1}, {"i9_hit", 1}};
  resume("zoom11", three);
  const std::vector<std::tuple<const char*, const char*, bool>> slots = {
      {"i1", "Ansb", true}, {"i2", "Anso", true}, {"i3", "Ansn", false}, {"i4", "Anse", true}};
  for (auto [sub, letter, placed] : slots) {
    EXPECT_EQ(shown(mc(11) + "/" + sub), placed) << sub;
    EXPECT_EQ(frameOf(mc(11) + "/zm11_mc2/" + letter), placed ? 2 : 1) << letter;
  }
  EXPECT_EQ(field("puzzle11"), 0);
  Fields atTheCabinet = three;
  resume("zoom12", atTheCabinet);
  // The cabinet needs puzzle11 at 1. Its right code is entered with three Skulls placed, and
  // puzzle12 must stay 0.
  play(openLock(12, {1, 5, 6, 2}) + "expect field puzzle12 0\n");
}

// The shelf's letters are the Cabinet's code: its band keeps saying so as
// it counts the Skulls down and once they are all in.
TEST_F(Level6, TheShelfsBandKeepsSayingWhoseCodeItsLettersAre) {
  // Looks the text up at each call, so each check reads the band as it is at that moment.
  auto band = [&] { return gameMc.find("screenTitle").text(); };
  resume("zoom11", {}, {3, 4, 7, 9});
  EXPECT_EQ(band(), "Drag into the slots: Skull x4, for the Cabinet in Room 1");
  play(drop(3, mc(11)));
  EXPECT_EQ(band(), "Drag into the slots: Skull x3, for the Cabinet in Room 1");
  play(drop(4, mc(11)) + drop(7, mc(11)) + drop(9, mc(11)));
  EXPECT_EQ(band(), "Every slot is filled, for the Cabinet in Room 1");
  // Entered with all four flags saved and nothing dropped in this visit, so the text must come
  // from the saved state and not from the last drop.
  resume("zoom11", {{"i3_hit", 1}, {"i4_hit", 1}, {"i7_hit", 1}, {"i9_hit", 1}});
  EXPECT_EQ(band(), "Every slot is filled, for the Cabinet in Room 1") << "seen again";
}

// A save with the four Skulls placed but the flag not yet set (an older
// save): the shelf, in its view or on its scene, sets it when shown.
TEST_F(Level6, TheShelfSetsItsFlagFromTheSkullsPlaced) {
  const Fields four = {{"i3_hit", 1}, {"i4_hit", 1}, {"i7_hit", 1}, {"i9_hit", 1}};
  // Either place has to do it alone: a player resumed on main2 may go to the cabinet without
  // opening the shelf again.
  for (const char* at : {"zoom11", "main2"}) {
    SCOPED_TRACE(at);
    resume(at, four);
    EXPECT_EQ(field("puzzle11"), 1);
  }
}

// ---- The dial locks of views 8 and 34

TEST_F(Level6, ViewEightsButtonsWaitForTheClueWindowAndTurnTheirDialsRound) {
  resume("zoom8");
  // With the clue unseen, a tap on q2 leaves dial a2 on frame 1.
  play("expect hidden level/hint_btn\ntap level/zm8_mc/q2\nexpect frame level/zm8_mc/a2 1\n");
  EXPECT_FALSE(gameMc.find("zm8_mc/q2").raw()->buttonMode) << "no hand cursor";
  resume("zoom8", {{"puzzlein3", 1}});
  // The dial starts on frame 1, so three taps put it on frame 4.
  play("expect visible level/hint_btn\ntap level/zm8_mc/q2 x3\nexpect frame level/zm8_mc/a2 4\n");
  EXPECT_TRUE(gameMc.find("zm8_mc/q2").raw()->buttonMode);
  // The count is read from the art rather than written here. From frame 1, last - 1 taps reach the
  // last frame, and one more must wrap round to 1.
  const int last = lastFrameOf("zm8_mc/a1");
  play("tap level/zm8_mc/q1 x" + str(last - 1) + "\nexpect frame level/zm8_mc/a1 " + str(last) +
       "\ntap level/zm8_mc/q1\nexpect frame level/zm8_mc/a1 1\n");
  // View 34's turn before its note is seen.
  resume("zoom34");
  // No flag is saved, yet seven taps take the dial from frame 1 to 8. In this view the note gates
  // the check and not the buttons.
  play("tap level/zm34_mc/q1 x7\nexpect frame level/zm34_mc/a1 8\n");
}

struct DialCase {
  int view;
  Fields gate;  // what the check needs
  // Dial frames that must not open the lock, given in the order a1, a2 and so on.
  std::vector<int> wrong;
  // Taking the first moves the view's own flag to 2; taking the second is kept in a flag of its
  // own, puzzle55 for view 8 and puzzle56 for view 34.
  int first, second;  // its two items
};
const DialCase kDialLocks[] = {
    {8, {{"puzzlein3", 1}}, {1, 4, 2, 3}, 7, 8},
    {34, {{"puzzle33", 1}}, {8, 7}, 29, 32},
};

// Both locks go through three entries: right dials without the clue, wrong dials with it, right
// dials with it. Each starts from a fresh resume, so no dial position carries over.
TEST_F(Level6Dials, ADialLockOpensOnItsFramesOnceItsClueIsSeenWithoutASound) {
  for (const DialCase& c : kDialLocks) {
    SCOPED_TRACE("zoom" + str(c.view));
    // Read from the level's own table, so the test follows a changed opening. The wrong frames in
    // kDialLocks must then still differ from it.
    const std::vector<int> opening = Vgamecontainer6::dialLocks().at(c.view).opening;
    const std::string flag = "puzzle" + str(c.view);
    // Without the clue: the dials set by hand, the check stays shut.
    resume("zoom" + str(c.view));
    // Set directly so that the clue is the one thing missing; turned by its buttons, view 8 would
    // not reach these frames without it.
    setDials(c.view, opening);
    play("tap level/lock1\nexpect field " + flag + " 0\nexpect frame level/lock1 1\n");
    // With it: wrong dials do nothing, the right ones open it.
    resume("zoom" + str(c.view), c.gate);
    markSounds();
    play(openLock(c.view, c.wrong) + "expect field " + flag + " 0\nexpect frame level/lock1 1\n");
    EXPECT_EQ(soundsSince(), 0) << "no sound";
    resume("zoom" + str(c.view), c.gate);
    markSounds();
    // The dials are turned first and the check tapped apart, one frame at a time, because the
    // checks below look at the moment just after the press, with the clip still playing and input
    // off.
    play(turnDials(mc(c.view), opening));
    tapWithAFrame("level/lock1");
    EXPECT_EQ(field(flag), 1);
    EXPECT_EQ(frameOf("lock1"), 2);
    EXPECT_TRUE(level->inputLocked());
    EXPECT_TRUE(gameMc.find(mc(c.view)).playing());
    EXPECT_EQ(soundsSince(), 0) << "no sound";
    // The wait lets the clip reach its end, where the items are offered. The first take makes the
    // flag 2, and the second must still work after that.
    play("wait 1000\n" + take(c.view, c.first) + "expect field " + flag + " 2\n" + take(c.view, c.second));
    // Its band no longer asks for the dials.
    Fields open = c.gate;
    open[flag] = 2;
    resume("zoom" + str(c.view), open);
    EXPECT_EQ(gameMc.find("screenTitle").text(), "Dial lock: open");
  }
}

// An open lock's check button still takes presses at every entry: with its
// dials showing the opening frames on the clip's last frame, a press there
// must not play the clip again, set the flag back or offer what was taken.
TEST_F(Level6Dials, APressOnAnOpenDialLockChangesNothing) {
  for (const DialCase& c : kDialLocks) {
    SCOPED_TRACE("zoom" + str(c.view));
    const std::vector<int> opening = Vgamecontainer6::dialLocks().at(c.view).opening;
    Fields f = c.gate;
    // At 2 the first item has been taken. The flag for the second isn't saved, so that one is
    // still on offer.
    f["puzzle" + str(c.view)] = 2;
    resume("zoom" + str(c.view), f);
    ASSERT_EQ(frameOf(mc(c.view)), lastFrameOf(mc(c.view)));
    // The press must reach a live listener; with none attached, every check below would hold
    // without testing anything.
    ASSERT_TRUE(gameMc.find("lock1").hasListener(EventType::Press, "Chckans"));
    setDials(c.view, opening);
    tapWithAFrame("level/lock1");
    EXPECT_EQ(field("puzzle" + str(c.view)), 2);
    EXPECT_FALSE(level->inputLocked());
    // The three ways the clip could have been disturbed: started again, moved off its last frame,
    // or made to show its first item once more.
    EXPECT_FALSE(gameMc.find(mc(c.view)).playing());
    EXPECT_EQ(frameOf(mc(c.view)), lastFrameOf(mc(c.view)));
    EXPECT_FALSE(shown(mc(c.view) + "/obj" + str(c.first))) << "taken, not offered again";
    EXPECT_TRUE(shown(mc(c.view) + "/obj" + str(c.second)));
  }
}

TEST_F(Level6, TheTwoItemsOfADialLockAreTakenApart) {
  for (const DialCase& c : kDialLocks) {
    SCOPED_TRACE("zoom" + str(c.view));
    // The flag that records the second item as taken, one for each view.
    const std::string flag = "puzzle" + str(c.view), other = c.view == 8 ? "puzzle55" : "puzzle56";
    Fields f = c.gate;
    f[flag] = 1;
    resume("zoom" + str(c.view), f);
    // The items are taken in both orders. Here the second goes first and must not come back after
    // leaving, while the first is still offered.
    play(take(c.view, c.second) + back + zoom(c.view) + "expect visible level/" + mc(c.view) + "/obj" + str(c.first) +
         "\nexpect hidden level/" + mc(c.view) + "/obj" + str(c.second) + "\n");
    f[other] = 0;
    resume("zoom" + str(c.view), f);
    // The other order: taking the first sets the view's flag to 2, which must not hide the second.
    play(take(c.view, c.first) + back + zoom(c.view) + "expect hidden level/" + mc(c.view) + "/obj" + str(c.first) +
         "\nexpect visible level/" + mc(c.view) + "/obj" + str(c.second) + "\n");
  }
}

// ---- Sequences

TEST_F(Level6, AWrongPressRestartsTheTryWithoutCountingAsItsFirst) {
  // The order is 4, 3, 2, 1. The first 4 is right (frame 2); the second is wrong and resets to
  // frame 1. If it counted as a new first press, the 3, 2, 1 after it would complete the sequence,
  // but puzzle5 stays 0 until all four are pressed again.
  resume("zoom5", {{"puzzle4", 1}});
  play(pressAll(5, {4}) + "expect frame level/loadMc1 2\n" + pressAll(5, {4}) + "expect frame level/loadMc1 1\n" +
       pressAll(5, {3, 2, 1}) + "expect frame level/loadMc1 1\nexpect field puzzle5 0\n" + pressAll(5, {4, 3, 2, 1}) +
       "expect field puzzle5 1\n");
  resume("zoom18", {{"puzzlein5", 1}});
  // Each right press moves loadMc1 on two frames, the first one from 1 to 2, so five presses show
  // frame 10. The sixth should be 2, so another 1 sends it back to frame 1.
  play(pressAll(18, {1, 1, 1, 1, 1}) + "expect frame level/loadMc1 10\n" + pressAll(18, {1}) +
       "expect frame level/loadMc1 1\n");
}

struct SequenceCase {
  int view;
  Fields gate;
  // The buttons q<i> by number, in the order they must be pressed; repeats count as separate
  // presses.
  std::vector<int> order;
  int item;
};
const SequenceCase kSequences[] = {
    {5, {{"puzzle4", 1}}, {4, 3, 2, 1}, 4},
    {18, {{"puzzlein5", 1}}, {1, 1, 1, 1, 1, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2, 2}, 17},
    {21, {{"i18_hit", 1}}, {3, 3, 2, 2, 2, 1, 1, 1, 1, 4, 4, 4, 4, 4}, 19},
    {30, {{"puzzle29", 1}}, {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 26},
};

TEST_F(Level6, SequenceButtonsAndHintsWaitForTheirGates) {
  for (const SequenceCase& c : kSequences) {
    SCOPED_TRACE("zoom" + str(c.view));
    resume("zoom" + str(c.view));
    // The press is the right first one, so a meter still on frame 1 shows the gate at work and not
    // a wrong button.
    play("expect hidden level/hint_btn\n" + pressAll(c.view, {c.order[0]}) + "expect frame level/loadMc1 1\n");
    resume("zoom" + str(c.view), c.gate);
    play("expect visible level/hint_btn\n" + pressAll(c.view, {c.order[0]}) + "expect frame level/loadMc1 2\n");
  }
}

TEST_F(Level6, ACompletedSequenceOpensAfterThreeHundredMsAndStaysSolved) {
  for (const SequenceCase& c : kSequences) {
    SCOPED_TRACE("zoom" + str(c.view));
    resume("zoom" + str(c.view), c.gate);
    // All but the last press go through the runner. The last is tapped with a single frame after
    // it, so the checks see the view before its 300 ms are over.
    play(pressAll(c.view, std::vector<int>(c.order.begin(), c.order.end() - 1)));
    tapWithAFrame("level/" + mc(c.view) + "/q" + str(c.order.back()));
    // Two frames for each press: the four presses of view 5 end on frame 8, the seventeen of view
    // 18 on frame 34.
    const int full = 2 * static_cast<int>(c.order.size());
    EXPECT_EQ(frameOf("loadMc1"), full);
    // The flag is set at the last press and not at the end of the clip, so leaving early doesn't
    // lose the solution.
    EXPECT_EQ(field("puzzle" + str(c.view)), 1);
    EXPECT_TRUE(level->inputLocked());
    // The clip rests on frame 1 through the delay, so its first other frame marks the end. The
    // upper bound leaves 50 ms for whole frames.
    const std::int64_t took = waitUntil([&] { return frameOf(mc(c.view)) != 1; });
    EXPECT_GE(took, 300);
    EXPECT_LE(took, 350);
    // Left before the item is taken: the next entry shows the end at once.
    play("wait 1000\n" + back + zoom(c.view) + "expect frame level/loadMc1 " + str(lastFrameOf("loadMc1")) + "\n");
    EXPECT_EQ(frameOf(mc(c.view)), lastFrameOf(mc(c.view)));
    play(take(c.view, c.item) + "expect field puzzle" + str(c.view) + " 2\n");
  }
}

TEST_F(Level6, ATryIsLostOnLeaving) {
  resume("zoom21", {{"i18_hit", 1}});
  // Five right presses show frame 10. After leaving, a single 3 gives frame 2, so it counted as
  // the first press of a new try.
  play(pressAll(21, {3, 3, 2, 2, 2}) + "expect frame level/loadMc1 10\n" + back + zoom(21) +
       "expect frame level/loadMc1 1\n" + pressAll(21, {3}) + "expect frame level/loadMc1 2\n");
}

// ---- Item uses and slot fills

TEST_F(Level6, EachTargetTakesOnlyItsOwnItems) {
  struct Case {
    const char* name;
    const char* label;
    int item;
  };
  const Case cases[] = {
      {"a piece of the puzzle box on the door", "zoom38", 14},
      {"a piece of the door on the puzzle box", "zoom23", 28},
      {"the Shovel on the screwed box", "zoom7", 30},
      {"the Cup on the dusty wall", "zoom20", 15},
      {"a Broom Stick on the bat roost", "zoom31", 11},
      {"a Bat on the broom rack", "zoom15", 21},
      {"a Skull on the puzzle box", "zoom23", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Adding 4 steps past "zoom" and leaves the number: "zoom38" becomes "38", and the target
    // "zm38_mc".
    const std::string target = "zm" + std::string(c.label + 4) + "_mc";
    resume(c.label, {}, {c.item});
    // Three signs of a refused drop: the item is still in the inventory, its flag is still 0 and
    // the target hasn't started to play.
    play(drop(c.item, target) + "expect visible inv/" + str(c.item) + "\nexpect field i" + str(c.item) +
         "_hit 0\nexpect frame level/" + target + " 1\n");
  }
  // Released away from the target: back to its slot.
  resume("zoom7", {}, {5});
  play("drag inv/5 level/downbtn\nexpect visible inv/5\nexpect field i5_hit 0\n");
  // Being visible isn't enough, as an item left where it was dropped is visible too; the slot must
  // be back at its resting x.
  EXPECT_EQ(level->slot(1).x(), level->posXarray[1]);
}

TEST_F(Level6, AnItemUsePlaysItsTargetWhoseEndOffersTheNextItem) {
  struct Case {
    int view, item, offered;
    const char* flag;
  };
  // View 20 gives nothing when wiped, which the 0 and the empty flag name stand for; the take
  // below is skipped for it.
  const Case cases[] = {{7, 5, 6, "puzzle7"}, {17, 15, 16, "puzzle17"}, {36, 30, 31, "puzzle36"}, {20, 18, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE("zoom" + str(c.view));
    // Item 4 stands behind the one used, so the closing of the gap can be seen: it must end up in
    // slot 1.
    resume("zoom" + str(c.view), {}, {c.item, 4});
    const platform::Point from = level->slot(1).centreOnStage(), to = gameMc.find(mc(c.view)).centreOnStage();
    // The drag is posted by hand and followed by one frame, so that the checks find input still
    // off and the clip under way.
    p.display().post(platform::Stage::PointerKind::Down, from);
    p.display().post(platform::Stage::PointerKind::Move, to);
    p.display().post(platform::Stage::PointerKind::Up, to);
    p.frames().step();
    EXPECT_EQ(field("i" + str(c.item) + "_hit"), 1);
    EXPECT_TRUE(level->inputLocked());
    EXPECT_EQ(inventory(), (std::vector<int>{4})) << "used up, the next item moved down";
    EXPECT_EQ(level->slot(1).x(), level->posXarray[1]);
    play("wait 1000\n");
    EXPECT_FALSE(level->inputLocked());
    EXPECT_EQ(frameOf(mc(c.view)), lastFrameOf(mc(c.view)));
    // These flags become 1 when the offered item is taken. That the target was opened is kept in
    // the used item's own i<n>_hit flag.
    if (c.offered) play(take(c.view, c.offered) + "expect field " + c.flag + " 1\n");
  }
  // The wiped wall gates the four buttons' hint from their next showing on.
  resume("zoom21", {{"i18_hit", 1}});
  play("expect visible level/hint_btn\n");
}

TEST_F(Level6, TheLastBroomStickTurnsInputOffAtOnceAndPlaysTheRackTenMsLater) {
  resume("zoom15", {}, {11, 12, 13});
  play(drop(11, mc(15)) + drop(12, mc(15)));
  EXPECT_FALSE(level->inputLocked()) << "placed one by one with input on";
  EXPECT_EQ(field("puzzle15"), 0);
  // The first two sticks are used up, so item 13 has moved down to slot 1.
  const platform::Point from = level->slot(1).centreOnStage(), to = gameMc.find(mc(15)).centreOnStage();
  p.display().post(platform::Stage::PointerKind::Down, from);
  p.display().post(platform::Stage::PointerKind::Move, to);
  p.display().post(platform::Stage::PointerKind::Up, to);
  p.frames().step();
  EXPECT_EQ(field("puzzle15"), 1);
  EXPECT_TRUE(level->inputLocked());
  // After one frame the flag is set and input is off, but the clip hasn't moved. This is the gap
  // in which input would be open if it were locked only when the clip starts.
  EXPECT_EQ(frameOf(mc(15)), 1);
  wait(50);
  EXPECT_GE(frameOf(mc(15)), 2);
  // puzzle15 counts differently from puzzle7: it is 1 once the last stick is in, and 2 once the
  // item is taken.
  play("wait 1000\n" + take(15, 14) + "expect field puzzle15 2\n");
}

TEST_F(Level6, PiecesPlacedOnAnEarlierVisitShowOnTheNext) {
  // Two of the four pieces are saved as placed, and neither slot is the second or the fourth; a
  // display that filled slots from the left by count would show i1 and i2 instead.
  resume("zoom31", {{"i21_hit", 1}, {"i25_hit", 1}});
  const std::vector<std::pair<const char*, bool>> slots = {{"i1", true}, {"i2", false}, {"i3", true}, {"i4", false}};
  for (auto [sub, on] : slots) EXPECT_EQ(shown(mc(31) + "/" + sub), on) << sub;
}

// ---- Inner windows

// The Blade opens the Pumpkin, the Key the Box. The container's slot stays
// hidden while its window shows, also when the drop moves it down a slot;
// its item stays offered until taken; the container goes once it is.
TEST_F(Level6, TheBladeOpensThePumpkinAndTheKeyTheBox) {
  struct Case {
    int container, window, tool, inside;
    const char* flag;
  };
  const Case cases[] = {{1, 1, 2, 10, "puzzlein1"}, {31, 9, 32, 33, "puzzlein9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("iner" + str(c.window));
    const std::string clip = "in" + str(c.window) + "_mc";
    // The container is third and its tool second. When the tool is used up the container moves
    // from slot 3 to slot 2, and the hiding has to move with it.
    resume("main4", {}, {5, c.tool, c.container, 4});
    play("press inv/" + str(c.container) + "\nrelease level/closeBtn\n" + drop(c.tool, clip));
    // A slot's frame is the id of the item it holds, which proves that the hidden slot checked
    // next is really the container's.
    EXPECT_EQ(level->slot(2).currentFrame(), c.container) << "moved down";
    EXPECT_FALSE(level->slot(2).visible()) << "and still hidden";
    play("wait 1000\n");
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    // Closed with the item still inside: the container must stay in the inventory, and its window
    // opened again must show the end without the tool.
    play("tap level/closeBtn\nexpect visible inv/" + str(c.container) + "\n" + "press inv/" + str(c.container) +
         "\nrelease level/closeBtn\n");
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip)) << "open at once";
    play("tap level/" + clip + "/obj" + str(c.inside) + "\nexpect field " + c.flag + " 1\ntap level/closeBtn\n");
    // The item taken out joins at the end, and the container leaves when the window closes, so 4
    // moves up to second place.
    EXPECT_EQ(inventory(), (std::vector<int>{5, 4, c.inside}));
  }
}

TEST_F(Level6, ClueWindowsSetTheirFlagOnEveryEntryTapWindowsOpenOnce) {
  for (auto [item, k] : {std::pair{6, 3}, std::pair{8, 4}, std::pair{16, 5}, std::pair{22, 6}, std::pair{27, 8}}) {
    SCOPED_TRACE("iner" + str(k));
    resume("main2", {}, {item});
    // For these windows opening alone sets the flag. The second visit checks that it stays 1 and
    // doesn't count up.
    play(window(item) + "expect field puzzlein" + str(k) + " 1\nexpect label level main2\n" + window(item) +
         "expect field puzzlein" + str(k) + " 1\n");
  }
  for (auto [item, k] : {std::pair{10, 2}, std::pair{24, 7}}) {
    SCOPED_TRACE("iner" + str(k));
    const std::string clip = "in" + str(k) + "_mc";
    resume("main2", {}, {item});
    // Opened and closed without a tap, the flag stays 0; the tap on the clip sets it. The window
    // is then opened a third time for the checks below.
    play(window(item) + "expect field puzzlein" + str(k) + " 0\n" + window(item, "tap level/" + clip + "\n") +
         "expect field puzzlein" + str(k) + " 1\npress inv/" + str(item) + "\nrelease level/closeBtn\n");
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    // On the last frame the clip must no longer listen for taps, or another tap could play the
    // opening again.
    EXPECT_FALSE(gameMc.find(clip).hasListener(EventType::Click, "Tapclip_clk_fun")) << "no further tap";
  }
}

TEST_F(Level6, AGameLeftInAWindowResumesWhereTheWindowWasOpened) {
  resume("zoom12", {}, {27});
  play("press inv/27\nrelease level/closeBtn\nexpect label level iner8\nexpect field puzzlein8 1\n");
  leave();
  auto file = saveFile();
  ASSERT_TRUE(file);
  // The save holds the label the window was opened from, zoom12, and not iner8. The flag set by
  // the window is kept all the same, as the resume shows.
  EXPECT_EQ((*file)["labelname"].asText(), "zoom12");
  enter();
  play("tap level/btnContinue\nexpect label level zoom12\nexpect field puzzlein8 1\n");
}

// Level 6 keeps its progress in its own file only.
TEST_F(Level6, OnlyItsOwnSaveFileIsTouched) {
  // The other level's progress uses puzzle3, a flag name that level 6 has as well, with a value
  // other than 0, so mixing the two files would show.
  const platform::Object other{{"saved", platform::Value(std::string("saved"))},
                               {"puzzle3", platform::Value(std::int64_t{2})}};
  p.storage().write("g23velmora5.conf", other);
  startNewGame();
  // Some progress is made so that leaving has something of level 6's own to save.
  play(zoom(2) + pick(2));
  leave();
  EXPECT_TRUE(saveFile());
  auto five = p.storage().read("g23velmora5.conf");
  ASSERT_TRUE(five);
  // The whole object is compared, so an added key fails as surely as a changed value.
  EXPECT_EQ(*five, other);
}

}  // namespace
