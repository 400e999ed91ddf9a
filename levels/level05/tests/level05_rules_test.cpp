// Level 5's own rules at their edges, each from a saved game that shows the
// one state it is about: what the scenes hide, the locks and their clues,
// the sequences, item uses and slot fills, the inner windows, the used-item
// rule and the staged door with its copy on "main1".
#include <map>
#include <set>

#include "levels/level05/tests/level05_fixture.h"

namespace {

using namespace level05_test;
using levels::Vgamecontainer5;
using platform::EventType;
using Fields = std::map<std::string, std::int64_t>;

std::string str(int n) { return std::to_string(n); }
// Gives a view's clip name, such as "zm41_mc" for 41. The tests use it both for the view's own
// clip and for the copy a scene shows, and add "/q1" or "/obj5" to reach a part inside it.
std::string mc(int view) { return "zm" + str(view) + "_mc"; }

// ---- The tables

TEST(Level5Tables, EveryItemButThirtyThreeComesFromOnePlaceAndGoesInOne) {
  const auto d = Vgamecontainer5::tables();
  // Index 0 is a place holder, so 40 entries make room for items 1 to 39.
  ASSERT_EQ(d.strInventoryObject.size(), 40u);
  // Reading a missing key of these maps gives 0, so an item that no table names fails the
  // comparison below as a plain count of 0.
  std::map<int, int> sources, uses;
  for (const auto& [n, v] : d.views) {
    for (const auto& it : v.items) ++sources[it.item];
    for (int id : v.clueItems) ++uses[id];
  }
  // A use may sit in any of three tables: a view's clue items, a drop rule or the used-item rule.
  // An item named in two of them would count 2 and fail, as one named in none would count 0.
  for (const auto& r : d.dropRules) ++uses[r.item];
  for (const auto& e : d.usedItemRule)
    for (int id : e.items) ++uses[id];
  for (int id = 1; id <= 39; ++id) {
    SCOPED_TRACE("item " + str(id));
    // Number 33 is a gap in the numbering: it has no name, no source and no use, and the other 38
    // items need exactly one of each.
    const int want = id == 33 ? 0 : 1;
    EXPECT_EQ(sources[id], want);
    EXPECT_EQ(uses[id], want);
    EXPECT_EQ(d.strInventoryObject[id].empty(), id == 33);
  }
}

// ---- Scenes

TEST_F(Level5, ANewGameShowsEveryHotspotAndTheHintLightsTheirMarkersForASecond) {
  startNewGame();
  // The four lists hold each zoom view from 1 to 41 once, so a hotspot moved to another scene has
  // to be moved here too.
  const std::vector<std::pair<int, std::vector<int>>> scenes = {
      {1, {1, 2, 3, 5, 15, 16, 27, 41}},
      {2, {6, 7, 13, 17, 19, 20, 21, 26, 28, 31}},
      {3, {4, 8, 9, 10, 11, 12, 18, 22, 23, 24, 25, 29}},
      {4, {14, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40}}};
  for (const auto& [n, zooms] : scenes) {
    // The new game is expected to be on main1 already, so only the later scenes are walked to.
    play((n == 1 ? "" : scene(n)) + "expect label level main" + str(n) + "\n");
    for (int z : zooms) {
      EXPECT_TRUE(shown("zoom" + str(z))) << "main" << n << " zoom" << z;
      EXPECT_FALSE(shown("hzoom" + str(z) + "/mc")) << "marker " << z;
    }
  }
  play(scene(1));
  EXPECT_EQ(frameOf(mc(41)), 1) << "the door's copy is shut";
  touch("hint_btn");
  for (int z : scenes[0].second) EXPECT_TRUE(shown("hzoom" + str(z) + "/mc")) << "marker " << z;
  // The extra 100 ms puts the check just past the second for which the markers stay lit.
  wait(1100);
  for (int z : scenes[0].second) EXPECT_FALSE(shown("hzoom" + str(z) + "/mc")) << "marker " << z;
}

// One saved game and what its scene should then show. The kept names matter as much as the hidden
// ones: they catch a rule that fires on too little.
struct HideCase {
  const char* name;
  Fields fields;
  int scene;
  std::vector<const char*> hidden, kept;
};

// For a view that opens first, such as a box, flag value 1 means opened and 2 means its item is
// taken. For a loose object 1 already means taken. A view with two items keeps the second one in a
// flag of its own, so view 25 goes only with puzzle25 at 2 and puzzle52 at 1.
TEST_F(Level5, ScenesHideWhatIsDone) {
  const std::vector<HideCase> cases = {
      {"a view that only feeds a lock stays while the lock is shut", {{"puzzle5", 1}}, 1, {}, {"zoom5"}},
      {"and goes when view 6's lock opens", {{"puzzle6", 1}}, 1, {"zoom5"}, {}},
      {"the Nest used keeps view 8", {{"i5_hit", 1}}, 3, {}, {"zoom8", "zoom9"}},
      {"view 9's lock open takes view 8", {{"puzzle9", 1}}, 3, {"zoom8"}, {"zoom9"}},
      {"the Chisel used keeps view 21", {{"i19_hit", 1}}, 2, {}, {"zoom21"}},
      {"view 22's lock open takes view 21", {{"puzzle22", 1}}, 2, {"zoom21"}, {}},
      {"view 39 seen stays", {{"puzzle39", 1}}, 4, {}, {"zoom39"}},
      {"view 40's lock open takes view 39", {{"puzzle40", 1}}, 4, {"zoom39"}, {"zoom40"}},
      {"view 10 with one of its two items taken", {{"puzzle10", 1}}, 3, {}, {"zoom10"}},
      {"view 10 with the other", {{"puzzle50", 1}}, 3, {}, {"zoom10"}},
      {"view 10 with both", {{"puzzle10", 1}, {"puzzle50", 1}}, 3, {"zoom10"}, {}},
      {"view 25 with item 23 only", {{"puzzle25", 2}}, 3, {}, {"zoom25"}},
      {"view 25 with both", {{"puzzle25", 2}, {"puzzle52", 1}}, 3, {"zoom25"}, {}},
      {"view 40 with item 34 only", {{"puzzle40", 2}}, 4, {}, {"zoom40"}},
      {"view 40 with both", {{"puzzle40", 2}, {"puzzle51", 1}}, 4, {"zoom40"}, {}},
      {"an opened box keeps its hotspot until its item is taken", {{"puzzle1", 1}}, 1, {}, {"zoom1"}},
      {"and loses it then", {{"puzzle1", 2}, {"puzzle3", 2}}, 1, {"zoom1", "zoom3"}, {"zoom2"}},
      {"loose objects go with their hotspots",
       {{"puzzle7", 1}, {"puzzle28", 1}},
       2,
       {"obj5", "zoom7", "obj37", "zoom28"},
       {"zoom6"}},
      {"and on main4", {{"puzzle14", 1}, {"puzzle32", 1}}, 4, {"obj13", "zoom14", "obj27", "zoom32"},
       {"obj29", "zoom34", "obj39", "zoom30"}},
      {"the door and the mirror stay for good",
       {{"puzzle41", 1}, {"i34_hit", 1}, {"puzzle27", 1}, {"puzzle16", 2}},
       1,
       {"obj36", "zoom27", "zoom16"},
       {"zoom41"}},
      {"the mirror", {{"puzzle37", 2}, {"puzzle36", 1}, {"puzzle35", 2}}, 4, {"zoom37", "zoom36", "zoom35"},
       {"zoom38"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins from its own saved fields, so flags set by one case cannot hide a missing
    // rule in the next.
    resume("main" + str(c.scene), c.fields);
    play("expect label level main" + str(c.scene) + "\n");
    for (const char* h : c.hidden) EXPECT_FALSE(shown(h)) << h;
    for (const char* k : c.kept) EXPECT_TRUE(shown(k)) << k;
  }
}

TEST_F(Level5, AViewIsReportedAsLevelFivesAndHidesTheHudParts) {
  resume("main3");
  play(zoom(12) + "expect label level zoom12\n");
  // This has to stop the test, since back() on an empty list of reports is undefined.
  ASSERT_FALSE(shell->reports.empty());
  EXPECT_EQ(shell->reports.back(), "game5zoom12");
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  play(back);
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
}

// ---- Inner windows

TEST_F(Level5, EveryInspectItemOpensItsWindowAndTheWindowGivesBackItsSlot) {
  // Pairs of item and window. The four Symbols, 36 to 39, share window 7, so the window number
  // cannot be derived from the item.
  const std::vector<std::pair<int, int>> inspect = {{1, 1},  {3, 2},  {11, 3}, {17, 4}, {20, 5}, {24, 6},
                                                    {36, 7}, {37, 7}, {38, 7}, {39, 7}, {32, 8}, {35, 9}};
  std::vector<int> all;
  for (auto [item, k] : inspect) all.push_back(item);
  resume("main2", {}, all);
  for (auto [item, k] : inspect) {
    SCOPED_TRACE("item " + str(item));
    // While the window is open its item is missing from the bag, and closing must bring back both
    // the item and the scene it was opened from.
    play("press inv/" + str(item) + "\nrelease level/closeBtn\nexpect label level iner" + str(k) +
         "\nexpect hidden inv/" + str(item) + "\ntap level/closeBtn\nexpect label level main2\nexpect visible inv/" +
         str(item) + "\n");
  }
}

TEST_F(Level5, InsideAWindowAnInspectItemOpensNothingAndADragComesBack) {
  // Item 35 opens window 9 and stays the open one. Item 36 is also an inspect item but only shows
  // its caption there, and item 30 is one to drag, which finds no target and returns.
  resume("main4", {}, {35, 36, 30});
  markSounds();
  play("press inv/35\nrelease level/closeBtn\nexpect label level iner9\n"
       "press inv/36\nexpect text level/txtObject Symbol\nrelease level/closeBtn\nexpect label level iner9\n"
       "drag inv/30 level/closeBtn\nexpect label level iner9\nexpect visible inv/30\n");
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  play("tap level/closeBtn\nexpect label level main4\n");
  // The order is compared too: the inspected item and the dragged one both have to return to their
  // old places.
  EXPECT_EQ(inventory(), (std::vector<int>{35, 36, 30}));
  EXPECT_EQ(playedSince("arrowsnd"), 2) << "the close button sounds twice";
}

TEST_F(Level5, ClueWindowsSetTheirFlagOnTheFirstShowing) {
  // Windows 4, 5 and 7 are left to the tests below, because showing them is not enough to set
  // their flags.
  const std::vector<std::pair<int, int>> clues = {{1, 1}, {3, 2}, {11, 3}, {24, 6}, {32, 8}, {35, 9}};
  for (auto [item, k] : clues) {
    SCOPED_TRACE("iner" + str(k));
    resume("main1", {}, {item});
    // The window is shown twice, and the flag must still read 1 afterwards, so a showing sets it
    // and does not add to it.
    play(window(item) + "expect field puzzlein" + str(k) + " 1\n" + window(item) + "expect field puzzlein" +
         str(k) + " 1\n");
  }
}

TEST_F(Level5, TapWindowsOpenOnceAndStayOpen) {
  // The pairs are spelled out because the element type of a braced list in a range-for has to be
  // deduced from them.
  for (auto [item, k] : {std::pair{17, 4}, std::pair{20, 5}}) {
    SCOPED_TRACE("iner" + str(k));
    const std::string clip = "in" + str(k) + "_mc";
    resume("main3", {}, {item});
    play("press inv/" + str(item) + "\nrelease level/closeBtn\n");
    EXPECT_EQ(frameOf(clip), 1);
    markSounds();
    touch(clip);
    // Flag and lock are both checked straight after the tap, before any time is let pass: the clue
    // counts from the tap, not from the end of the animation.
    EXPECT_TRUE(level->inputLocked());
    EXPECT_EQ(field("puzzlein" + str(k)), 1);
    tapWithAFrame("level/" + clip);  // during the animation
    runner.settle();
    // One sound for two taps shows that the second, made while input was locked, did not start the
    // clip again.
    EXPECT_EQ(playedSince("slide"), 1);
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    EXPECT_FALSE(level->inputLocked());
    // Opened again, the window has to show its clip at the end at once and leave input free, with
    // no second tap.
    play("tap level/closeBtn\npress inv/" + str(item) + "\nrelease level/closeBtn\n");
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    EXPECT_FALSE(level->inputLocked());
  }
}

TEST_F(Level5, ThePiecesWindowCountsTheSymbolsAtItsOpening) {
  // Three Symbols are held, so parts i1 to i3 show, i4 does not, and the flag stays 0 even after
  // the window closes.
  resume("main4", {{"puzzle27", 1}, {"puzzle28", 1}, {"puzzle29", 1}}, {36, 37, 38});
  play("press inv/36\nrelease level/closeBtn\nexpect visible level/in7_mc/i1\nexpect visible level/in7_mc/i3\n"
       "expect hidden level/in7_mc/i4\ntap level/closeBtn\nexpect field puzzlein7 0\n");
  // Taking the fourth Symbol does not set the flag by itself. The count is made when the window
  // opens, so only the next opening, here through item 39, turns it to 1.
  play(zoom(30) + "tap level/obj39\n" + back + "expect field puzzlein7 0\n" + window(39) +
       "expect field puzzlein7 1\n");
}

TEST_F(Level5, AGameSavedInAWindowResumesWhereTheWindowWasOpened) {
  // The game is left while window 8 is open. Continue must lead to view 36 and put item 32 back in
  // the bag, not reopen the window or lose the item.
  resume("zoom36", {}, {32});
  play("press inv/32\nrelease level/closeBtn\nexpect label level iner8\n");
  enter();
  play("tap level/btnContinue\nexpect label level zoom36\nexpect visible inv/32\n");
}

// ---- Symbol locks and the joint clue of view 6

struct LockCase {
  // A lock with the saved fields that arm it, its answer from the first dial on, and the items
  // inside. The first entry of gives must be the item whose taking sets the view's own flag to 2.
  int view, scene;
  Fields clues;  // what makes the prerequisite
  std::vector<int> answer;
  std::vector<int> gives;
  int clueItem;  // used up at the opening, 0 for none
};

const std::vector<LockCase>& lockCases() {
  static const std::vector<LockCase> c = {
      {6, 2, {{"puzzle56", 1}}, {4, 6, 9, 7, 8, 1}, {4}, 3},
      {9, 3, {{"i5_hit", 1}}, {5, 3, 1, 6, 2, 4}, {6}, 0},
      {13, 2, {{"puzzlein3", 1}}, {8, 3, 5, 1, 7, 2}, {12}, 11},
      {22, 3, {{"i19_hit", 1}}, {3, 6, 1}, {20}, 0},
      {26, 2, {{"puzzlein6", 1}}, {2, 2, 2, 2, 3, 2}, {25}, 24},
      {37, 4, {{"puzzlein8", 1}}, {2, 2, 1, 1, 2, 2, 3, 1, 2, 3, 3, 3}, {31}, 32},
      {40, 4, {{"puzzle39", 1}}, {6, 7, 4, 6, 3, 2, 5}, {34, 35}, 0},
  };
  return c;
}

TEST_F(Level5, LocksOpenOnlyOnTheirAnswerWithTheirClueAndGiveTheirItems) {
  for (const LockCase& c : lockCases()) {
    SCOPED_TRACE("zoom" + str(c.view));
    const std::string flag = "puzzle" + str(c.view);
    // Item 2 has no part in any of these locks. It stays in the bag throughout, so the later
    // comparison shows that the clue item went and nothing else did.
    std::vector<int> items{2};
    if (c.clueItem) items.push_back(c.clueItem);
    // First pass, without the clue: even the right answer leaves the flag at 0 and the lock on
    // frame 1, and no hint button shows.
    resume("zoom" + str(c.view), {}, items);
    play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + "expect field " + flag +
         " 0\nexpect frame level/lock1 1\n");
    resume("zoom" + str(c.view), c.clues, items);
    std::vector<int> wrong = c.answer;
    // Only the last dial is changed, to a position that surely differs: view 6's final 1 becomes
    // 2, view 9's final 4 becomes 1. A check that skipped the last dial would open here.
    wrong.back() = wrong.back() == 1 ? 2 : 1;
    play("expect visible level/hint_btn\n" + openLock(c.view, wrong) + "expect field " + flag + " 0\n");
    // Resumed once more so that the answer is dialled from the saved state and not on top of the
    // wrong one.
    resume("zoom" + str(c.view), c.clues, items);
    play(openLock(c.view, c.answer) + "expect field " + flag + " 1\nexpect frame level/lock1 2\n");
    EXPECT_EQ(frameOf(mc(c.view)), lastFrameOf(mc(c.view)));
    EXPECT_EQ(inventory(), std::vector<int>{2}) << "the clue item is used up";
    for (int g : c.gives) play(take(c.view, g));
    // Opening sets the flag to 1 and taking the item to 2.
    EXPECT_EQ(field(flag), 2);
    // Entered again: open, nothing armed, nothing more to take.
    Fields done = c.clues;
    done[flag] = 2;
    resume("zoom" + str(c.view), done);
    play("expect frame level/lock1 2\n");
    EXPECT_EQ(frameOf(mc(c.view)), lastFrameOf(mc(c.view)));
    // Only the first item is looked for. View 40's second item has its own flag, puzzle51, which
    // this saved game leaves unset, so that item may still be there.
    EXPECT_FALSE(shown(mc(c.view) + "/obj" + str(c.gives[0])));
    EXPECT_FALSE(gameMc.find(mc(c.view) + "/q1").hasListener(EventType::Click, "clk_fun"));
  }
}

TEST_F(Level5, ViewSixsJointClueFormsFromBothCluesAndShowsItsHintFromTheNextEntry) {
  // Half of the clue: view 5 has been seen, but the window of item 3 has not. The right answer
  // must not open the lock yet.
  resume("zoom6", {{"puzzle5", 1}}, {3});
  play(openLock(6, {4, 6, 9, 7, 8, 1}) + "expect field puzzle56 0\nexpect field puzzle6 0\n");
  // The paper's window opened from the view: the return forms the clue, the
  // hint still hidden on that entry.
  play(window(3) + "expect label level zoom6\nexpect field puzzle56 1\nexpect hidden level/hint_btn\n" + back +
       zoom(6) + "expect visible level/hint_btn\n" + openLock(6, {4, 6, 9, 7, 8, 1}) + "expect field puzzle6 1\n");
  // Formed by the scene's copy alone.
  resume("main1", {{"puzzle5", 1}, {"puzzlein2", 1}});
  play(scene(2) + "expect field puzzle56 1\n");
}

// ---- Sequences

struct SequenceCase {
  // The gate is the field that makes the buttons live. View 31 has clueItem 0 because its clue is
  // four Symbols, which the used-item rule removes instead.
  int view, scene;
  const char* gate;
  std::vector<int> order;
  int gives, clueItem;
};

const std::vector<SequenceCase>& sequenceCases() {
  static const std::vector<SequenceCase> c = {
      {2, 1, "puzzlein1", {2, 1, 2, 1, 1, 2, 2, 1, 2, 1}, 10, 1},
      {19, 2, "puzzlein4", {2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 1, 2}, 18, 17},
      {23, 3, "puzzlein5", {3, 7, 3, 2, 1, 5, 4, 8}, 21, 20},
      {31, 2, "puzzlein7", {3, 2, 4, 1}, 26, 0},
  };
  return c;
}

TEST_F(Level5, SequencesReactOnlyOnceTheirClueIsKnown) {
  for (const SequenceCase& c : sequenceCases()) {
    SCOPED_TRACE("zoom" + str(c.view));
    resume("zoom" + str(c.view));
    touch(mc(c.view) + "/q1", EventType::Press);
    EXPECT_EQ(frameOf(mc(c.view) + "/q1"), 1) << "a dead button does not even go down";
    play(presses(c.view, c.order) + "expect field puzzle" + str(c.view) + " 0\nexpect hidden level/hint_btn\n");
  }
}

TEST_F(Level5, SequencesRestartOnAWrongPressWhichIsNotCountedAsTheFirst) {
  for (const SequenceCase& c : sequenceCases()) {
    SCOPED_TRACE("zoom" + str(c.view));
    // The first press after the first that differs from the first: press
    // the first button there instead.
    size_t k = 1;
    while (c.order[k] == c.order[0]) ++k;
    // In all four orders the second button differs from the first, so k is 1 and one right press
    // is made. The search above relies on an order having at least two different buttons.
    resume("zoom" + str(c.view), {{c.gate, 1}});
    const std::vector<int> right(c.order.begin(), c.order.begin() + static_cast<long>(k));
    // Each counted press moves loadMc1 on by two frames. In view 23 button 3 brings it to frame 2.
    // Button 3 again, where 7 is due, sends it back to 1 and does not count as a new start, so one
    // more 3 is needed to reach 2.
    play(presses(c.view, right) + "expect frame level/loadMc1 " + str(2 * static_cast<int>(k)) + "\n" +
         presses(c.view, {c.order[0]}) + "expect frame level/loadMc1 1\n" + presses(c.view, {c.order[0]}) +
         "expect frame level/loadMc1 2\n");
    // Leaving the view forgets the progress.
    play(back + zoom(c.view) + "expect frame level/loadMc1 1\n" + presses(c.view, c.order) + "expect field puzzle" +
         str(c.view) + " 1\n");
  }
}

TEST_F(Level5, ASolvedSequencePlaysAfterAPauseUsesItsClueAndGivesItsItem) {
  for (const SequenceCase& c : sequenceCases()) {
    SCOPED_TRACE("zoom" + str(c.view));
    std::vector<int> items{2};
    if (c.clueItem) items.insert(items.begin(), c.clueItem);
    resume("zoom" + str(c.view), {{c.gate, 1}}, items);
    play(presses(c.view, {c.order.begin(), c.order.end() - 1}));
    // The last press is sent on its own so that the state right after it can be seen: the flag is
    // set and the input locked before the view's clip has moved.
    touch(mc(c.view) + "/q" + str(c.order.back()), EventType::Press);
    EXPECT_EQ(frameOf("loadMc1"), lastFrameOf("loadMc1"));
    EXPECT_EQ(field("puzzle" + str(c.view)), 1);
    EXPECT_TRUE(level->inputLocked());
    wait(250);
    EXPECT_EQ(frameOf(mc(c.view)), 1) << "the solved clip waits 300 ms";
    runner.settle();
    EXPECT_EQ(frameOf(mc(c.view)), lastFrameOf(mc(c.view)));
    EXPECT_FALSE(level->inputLocked());
    EXPECT_EQ(inventory(), std::vector<int>{2});
    play(take(c.view, c.gives) + "expect field puzzle" + str(c.view) + " 2\n");
    // With the flag at 2, both clips must stand at their ends on entry, without playing or waiting
    // for a press.
    resume("zoom" + str(c.view), {{c.gate, 1}, {"puzzle" + str(c.view), 2}});
    EXPECT_EQ(frameOf("loadMc1"), lastFrameOf("loadMc1"));
    EXPECT_EQ(frameOf(mc(c.view)), lastFrameOf(mc(c.view)));
    EXPECT_FALSE(shown(mc(c.view) + "/obj" + str(c.gives)));
  }
}

// A pressed button goes up 100 ms after its press only while its view shows:
// the return of a press made before the view was left touches nothing of
// the view shown again.
TEST_F(Level5, APressedButtonsReturnEndsWithItsView) {
  resume("zoom2", {{"puzzlein1", 1}});
  touch("zm2_mc/q2", EventType::Press);
  // Counting the waits alone, the first press is at 0 ms and due up at 100, the second at 60 ms
  // and due up at 160. The checks fall at 130, when only the old return could have acted, and at
  // 210, when both times are past.
  wait(50);
  touch("downbtn");
  touch("zoom2");
  wait(10);
  // The rest means something only if the view has been shown again with its button up, so the test
  // stops here if not.
  ASSERT_EQ(gameMc.currentLabel(), "zoom2");
  ASSERT_EQ(frameOf("zm2_mc/q2"), 1);
  touch("zm2_mc/q2", EventType::Press);
  wait(70);  // past the first press's 100 ms, short of this one's
  EXPECT_EQ(frameOf("zm2_mc/q2"), 2);
  EXPECT_EQ(frameOf("loadMc1"), 2) << "the press before leaving is not counted";
  wait(80);
  EXPECT_EQ(frameOf("zm2_mc/q2"), 1);
  // The copy on main1 is armed too; left at once, its return does nothing.
  play(back);
  touch("zm2_mc/q1", EventType::Press);
  touch("main2");
  wait(200);
  play("expect label level main2\n");
}

// ---- Item uses and slot fills

struct UseCase {
  // The list of gives is empty for views 8 and 21, where the item's use yields nothing to take and
  // only its flag matters.
  int view, scene, item;
  std::vector<int> gives;
};

TEST_F(Level5, ItemUsesTakeOnlyTheirItemAndOpenTheirView) {
  const std::vector<UseCase> cases = {{4, 3, 2, {3}},    {8, 3, 5, {}},     {10, 3, 6, {7, 8}}, {15, 1, 13, {14}},
                                      {18, 3, 16, {17}}, {21, 2, 19, {}},   {36, 4, 30, {32}}};
  for (const UseCase& c : cases) {
    SCOPED_TRACE("zoom" + str(c.view));
    // The stray item is 5, except in view 8, which takes 5 itself and so gets 6. It is dropped
    // first and must come back before the right one is tried.
    const int other = c.item == 5 ? 6 : 5;
    resume("zoom" + str(c.view), {}, {c.item, other});
    play(drop(other, mc(c.view)) + "expect visible inv/" + str(other) + "\n" + drop(c.item, mc(c.view)) + "expect field i" +
         str(c.item) + "_hit 1\nexpect field inputLocked false\n");
    EXPECT_EQ(inventory(), std::vector<int>{other}) << "the row closes up";
    EXPECT_EQ(frameOf(mc(c.view)), lastFrameOf(mc(c.view)));
    for (int g : c.gives) play(take(c.view, g) + "expect visible inv/" + str(g) + "\n");
  }
  // Half taken: the other item alone is still there.
  resume("zoom10", {{"i6_hit", 1}, {"puzzle10", 1}});
  play("expect hidden level/zm10_mc/obj7\n" + take(10, 8) + "expect field puzzle50 1\n");
}

struct FillCase {
  int view, scene;
  std::vector<int> items;  // in sub-clip order
  const char* next;        // the label after the last, "" to stay
  std::vector<int> gives;
};

TEST_F(Level5, SlotFillsShowEachPlacedItemAndCompleteInAnyOrder) {
  const std::vector<FillCase> cases = {
      {16, 1, {7, 10, 12, 14, 4}, "zoom61", {}},
      {35, 4, {23, 25, 28, 29}, "zoom62", {}},
      {33, 4, {26, 27}, "", {28}},
      {25, 3, {15, 18, 21, 22}, "", {23, 24}},
      {12, 3, {8, 9}, "", {11}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE("zoom" + str(c.view));
    const std::string view = "zoom" + str(c.view), done = "puzzle" + str(c.view);
    resume(view, {}, c.items);
    // Last first; a Horn is not one of the pieces of view 16.
    for (size_t i = c.items.size() - 1; i >= 1; --i) play(drop(c.items[i], mc(c.view)));
    EXPECT_EQ(field(done), 0);
    // Leaving and returning makes the view draw itself from the saved flags, so the sub-clips seen
    // next are not just left over from the drops. For view 16 that means i2 to i5 shown and i1
    // hidden.
    play(back + zoom(c.view));
    for (size_t i = 1; i <= c.items.size(); ++i)
      EXPECT_EQ(shown(mc(c.view) + "/i" + str(static_cast<int>(i))), i >= 2) << "sub-clip " << i;
    touch("downbtn");  // the last drop starts its clip 10 ms later
    play(zoom(c.view) + drop(c.items[0], mc(c.view)) + "expect field " + done + " 1\n");
    // Views 16 and 35 lead on to their boards, so the view's clip is no longer on show and has no
    // items to give.
    if (*c.next) {
      play(std::string("expect label level ") + c.next + "\n");
      continue;
    }
    EXPECT_EQ(frameOf(mc(c.view)), lastFrameOf(mc(c.view)));
    for (int g : c.gives) play(take(c.view, g) + "expect visible inv/" + str(g) + "\n");
  }
  // Item 8 belongs in view 12. Dropped here it has to return to the bag without setting its flag
  // or filling a slot.
  resume("zoom16", {}, {8});
  play(drop(8, "zm16_mc") + "expect visible inv/8\nexpect field i8_hit 0\nexpect hidden level/zm16_mc/i1\n");
}

// ---- The used-item rule

TEST_F(Level5, UsedItemsGoAtTheStartAndOnLeavingAViewOrAWindow) {
  // Saved before zoom view 31 was left: the Symbols are gone on Continue.
  resume("zoom31", {{"puzzle31", 1}}, {2, 36, 37, 38, 39});
  EXPECT_EQ(inventory(), std::vector<int>{2});
  play(back + zoom(31) + back);
  EXPECT_EQ(inventory(), std::vector<int>{2}) << "nothing more to take";
  // The paper of window 9 goes once both Liquids are in the door, not before.
  resume("zoom40", {{"i34_hit", 1}}, {35, 31});
  play(back);
  EXPECT_EQ(inventory(), (std::vector<int>{35, 31}));
  resume("zoom40", {{"i34_hit", 1}, {"i31_hit", 1}}, {35, 2});
  EXPECT_EQ(inventory(), std::vector<int>{2});
}

// ---- The door

// The door's band asks for the tap first; once open, only for the Liquid.
TEST_F(Level5, TheDoorsBandAsksForTheLiquidOnceTheDoorIsOpen) {
  // The text is looked up anew at each call, so the same helper serves before and after the tap
  // and the second resume.
  auto band = [&] { return gameMc.find("screenTitle").text(); };
  resume("zoom41");
  EXPECT_EQ(band(), "Tap it to open it, then use the Liquid");
  play("tap level/zm41_mc\nexpect field inputLocked false\n" + fieldIs("puzzle41", 1));
  EXPECT_EQ(band(), "Use the Liquid here: drag it from your bag");
  // This takes another path than the tap: on entry the script on frame 1 finds puzzle41 set, jumps
  // to the open frame and changes the band itself.
  resume("zoom41", {{"puzzle41", 1}});
  EXPECT_EQ(band(), "Use the Liquid here: drag it from your bag") << "seen again";
}

TEST_F(Level5, TheDoorAndItsCopyShowTheStageReached) {
  struct Case {
    Fields fields;
    int frame;
  };
  // Each resting frame checks its own flag and goes straight on. With puzzle41 and i34_hit set the
  // door passes from frame 1 to 8 and then to 15, where i31_hit is missing and it rests.
  const std::vector<Case> cases = {{{}, 1},
                                   {{{"puzzle41", 1}}, Vgamecontainer5::kDoorOpen},
                                   {{{"puzzle41", 1}, {"i34_hit", 1}}, Vgamecontainer5::kDoorOneLiquid}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    resume("zoom41", c.fields);
    EXPECT_EQ(frameOf(mc(41)), c.frame);
    EXPECT_FALSE(level->inputLocked());
    play(back + "expect label level main1\n");
    EXPECT_EQ(frameOf(mc(41)), c.frame);
  }
  // The copy never ends the level; the view does at once, without a tap.
  resume("main1", {{"puzzle41", 1}, {"i34_hit", 1}, {"i31_hit", 1}});
  wait(2000);
  play("expect label level main1\n");
  EXPECT_EQ(frameOf(mc(41)), Vgamecontainer5::kDoorOneLiquid);
  // The same flags in the view run through 1, 8 and 15 to the last frame, whose script ends the
  // level.
  resume("zoom41", {{"puzzle41", 1}, {"i34_hit", 1}, {"i31_hit", 1}});
  play("expect label level cong\n");
  EXPECT_EQ(host.completions, 1);
}

TEST_F(Level5, TheDoorsCopyOnTheSceneOpensItselfButTakesNoLiquid) {
  // The paper's window counts as read here, so when the Liquid is refused below, the reason can
  // only be that this is the copy and not a missing clue.
  resume("main1", {{"puzzlein9", 1}}, {34});
  markSounds();
  play("tap level/zm41_mc\nexpect label level main1\nexpect field puzzle41 1\nexpect field inputLocked false\n");
  EXPECT_EQ(frameOf(mc(41)), Vgamecontainer5::kDoorOpen);
  EXPECT_EQ(playedSince("slide"), 1);
  play(drop(34, "zm41_mc") + "expect field i34_hit 0\nexpect visible inv/34\n");
  EXPECT_EQ(frameOf(mc(41)), Vgamecontainer5::kDoorOpen);
  // The copy and the view share puzzle41, so a door opened on the scene is found open in the view.
  play(zoom(41) + "expect frame level/zm41_mc " + str(Vgamecontainer5::kDoorOpen) + "\n");
}

TEST_F(Level5, TheDoorTakesEachLiquidOnlyAtItsStage) {
  resume("zoom41", {}, {34, 31, 35});
  // Item 34 is tried on the shut door, then on the open door with the paper unread, and fails both
  // times. Once the paper is read, item 31 is still refused because item 34 has to go first.
  play(drop(34, mc(41)) + "expect field i34_hit 0\ntap level/zm41_mc\n" + drop(34, mc(41)) +
       "expect field i34_hit 0\n" + drop(31, mc(41)) + "expect field i31_hit 0\n" + window(35) +
       "expect label level zoom41\n" + drop(31, mc(41)) + "expect field i31_hit 0\n" + drop(34, mc(41)) +
       "expect field i34_hit 1\n");
  EXPECT_EQ(frameOf(mc(41)), Vgamecontainer5::kDoorOneLiquid);
  EXPECT_EQ(inventory(), (std::vector<int>{31, 35}));
  // The last Liquid: the door plays to its end, then a second passes with no
  // input before "cong".
  dragNow("inv/31", "level/zm41_mc");
  EXPECT_EQ(field("i31_hit"), 1);
  wait(400);
  EXPECT_EQ(frameOf(mc(41)), lastFrameOf(mc(41)));
  EXPECT_TRUE(level->inputLocked());
  // Both Liquids are used by now, but the used-item rule acts at the start and on leaving, and the
  // view has not been left.
  EXPECT_EQ(inventory(), std::vector<int>{35}) << "the paper stays to the end";
  EXPECT_EQ(gameMc.currentLabel(), "zoom41");
  wait(700);
  play("expect label level cong\n");
}

}  // namespace
