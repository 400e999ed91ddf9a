// Level 23's rules from saved states: what each scene, view, window and board
// shows, and what a tap, press or drop there does; the two boards' timing and
// what they do with picks, exchanges and tests pending when they are reset,
// left or solved.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "levels/level23/tests/level23_fixture.h"
#include "platform/display/stage.h"

namespace {

using namespace level23_test;
using levels::Vgamecontainer23;
using platform::Object;
using platform::Value;
using Fields = std::map<std::string, std::int64_t>;

class Level23Saved : public Level23 {
 protected:
  std::vector<int> glowing() {
    std::vector<int> g;
    for (int k = 1; k <= 36; ++k)
      if (gameMc.find("puzz61/i" + std::to_string(k)).filterCount()) g.push_back(k);
    return g;
  }
  // The free swap's exchanges by play, all but the last.
  void allButTheLastExchange() {
    const auto swaps = puzzles::FreeSwap::solve(Vgamecontainer23::freeSwapTables());
    std::string s;
    for (size_t i = 0; i + 1 < swaps.size(); ++i) s += tile61(swaps[i].first) + tile61(swaps[i].second);
    play(s);
  }
  std::pair<int, int> lastExchange() {
    return puzzles::FreeSwap::solve(Vgamecontainer23::freeSwapTables()).back();
  }
  // Seven pairs found by play, the eighth picked without waiting for its test.
  void eighthPairPicked() {
    const auto sets = puzzles::SetMatch::solve(Vgamecontainer23::matchTables());
    std::string s;
    for (size_t i = 0; i + 1 < sets.size(); ++i) s += tile62(sets[i][0]) + tile62(sets[i][1]);
    play(s);
    tapNow("puzz62/" + sets.back()[0]);
    tapNow("puzz62/" + sets.back()[1]);
  }
};

// ---- Tables

// Every item is handed out by exactly one part and leaves the inventory by
// exactly one rule, so the 34 slots never fill and nothing is left behind.
TEST(Level23Tables, EachItemIsTakenOnceAndLeavesOnce) {
  const auto d = Vgamecontainer23::tables();
  ASSERT_EQ(d.strInventoryObject.size(), 34u);
  EXPECT_EQ(d.strInventoryObject[28], " Key");
  EXPECT_EQ(d.strInventoryObject[11], "Key");
  std::map<int, int> given, gone;
  for (const auto& [n, v] : d.views) {
    for (const auto& it : v.items) ++given[it.item];
    for (int id : v.clueItems) ++gone[id];
  }
  ++given[32];  // the Witch Cap in the Box's window
  for (const auto& r : d.dropRules) ++gone[r.item];
  for (const auto& u : d.usedItemRule)
    for (int id : u.items) ++gone[id];
  for (int id = 1; id <= 33; ++id) {
    EXPECT_EQ(given[id], 1) << "item " << id;
    EXPECT_EQ(gone[id], 1) << "item " << id;
  }
  // Every view has its hotspot on one scene: nine, thirteen, thirteen.
  std::map<std::string, int> perScene;
  for (const auto& [view, scene] : d.backScene) ++perScene[scene];
  EXPECT_EQ(perScene, (std::map<std::string, int>{{"main1", 9}, {"main2", 13}, {"main3", 13}}));
}

TEST(Level23Tables, TheBoardsStartScrambledAndSolveInTheirFewestMoves) {
  const auto t = Vgamecontainer23::freeSwapTables();
  ASSERT_EQ(t.start.size(), 37u);
  for (int k = 1; k <= 36; ++k) EXPECT_NE(t.start[k], k) << "cell " << k;
  EXPECT_TRUE(puzzles::samePieces(t.start, t.goal));
  // Cycles of 23, 5, 5 and 3 cells: 22 + 4 + 4 + 2 exchanges.
  EXPECT_EQ(puzzles::FreeSwap::solve(t).size(), 32u);
  EXPECT_EQ(puzzles::SetMatch::solve(Vgamecontainer23::matchTables()).size(), 8u);
}

// ---- Scenes

TEST_F(Level23Saved, ANewGameShowsEveryHotspotAndItsPictures) {
  startNewGame();
  expectScenesShow({{1, {2, 3, 4, 6, 8, 12, 13, 28, 31}, {3}},
                    {2, {5, 7, 9, 10, 14, 15, 16, 17, 18, 19, 25, 30, 34}, {33}},
                    {3, {1, 11, 20, 21, 22, 23, 24, 26, 27, 29, 32, 33, 35}, {1}}});
}

TEST_F(Level23Saved, ScenesHideWhatIsDone) {
  expectScenesHide({
      {"zoom4 open with item 4 taken", {{"puzzle4", 2}}, 1, {}, {"zoom4"}},
      {"and item 5", {{"puzzle4", 2}, {"puzzle40", 1}}, 1, {"zoom4"}, {}},
      {"zoom28 with one of its two", {{"puzzle28", 2}}, 1, {}, {"zoom28"}},
      {"zoom28 with both", {{"puzzle28", 2}, {"puzzle52", 1}}, 1, {"zoom28"}, {}},
      {"zoom31 with the Fruit taken", {{"i28_hit", 1}, {"puzzle31", 1}}, 1, {}, {"zoom31"}},
      {"and its clue paper", {{"puzzle31", 1}, {"puzzle54", 1}}, 1, {"zoom31"}, {}},
      {"the Cloth with its hotspot", {{"puzzle3", 1}, {"puzzle2", 2}, {"puzzle13", 1}}, 1,
       {"obj3", "zoom3", "zoom2", "zoom13"}, {"zoom6", "zoom8", "zoom12"}},
      {"zoom9 goes once zoom10's lock opens", {{"puzzle10", 1}}, 2, {"zoom9"}, {"zoom10"}},
      {"zoom10 with both its items", {{"puzzle10", 2}, {"puzzle41", 1}}, 2, {"zoom9", "zoom10"}, {}},
      {"zoom19 with one of its two", {{"puzzle19", 2}}, 2, {"zoom18"}, {"zoom19"}},
      {"zoom19 with both", {{"puzzle19", 2}, {"puzzle55", 1}}, 2, {"zoom19"}, {}},
      {"zoom25 stays after its tap", {{"puzzle25", 1}}, 2, {}, {"zoom25"}},
      {"until zoom26 is solved", {{"puzzle26", 1}}, 2, {"zoom25"}, {}},
      {"the clue paper with its hotspot", {{"puzzle34", 1}, {"puzzle16", 1}}, 2, {"obj33", "zoom34", "zoom15"},
       {"zoom16", "zoom14"}},
      {"zoom14 goes once item 15 is taken", {{"puzzle14", 2}}, 2, {"zoom14"}, {}},
      {"the Clue with its hotspot", {{"puzzle1", 1}, {"puzzle21", 1}, {"puzzle28", 1}}, 3,
       {"obj1", "zoom1", "zoom20", "zoom27"}, {"zoom21", "zoom33"}},
      {"zoom35 goes with the set match, zoom33 never", {{"puzzle62", 1}, {"puzzle29", 2}, {"puzzle32", 2}}, 3,
       {"zoom35", "zoom29", "zoom32"}, {"zoom33"}},
  });
}

// ---- Locks and sequences

// One row: a lock view, its answer, the gate it waits for and the items it offers.
struct LockCase {
  int view;
  std::vector<int> answer;
  const char* gate;
  std::vector<int> items;
};
const std::vector<LockCase> kLocks = {
    {2, {2, 1, 6, 3, 5, 4}, "puzzlein1", {2}},     {4, {4, 3, 2, 5, 1}, "i2_hit", {4, 5}},
    {8, {1, 8, 7, 3, 4, 5}, "puzzlein4", {9}},     {10, {2, 3, 2, 3, 3, 2, 2, 3}, "puzzle9", {10, 11}},
    {28, {4, 5, 3, 2, 1}, "puzzle27", {25, 26}},   {32, {4, 10}, "puzzlein9", {31}},
};

TEST_F(Level23Saved, EachLockOpensOnItsAnswerOnlyOnceItsGateHolds) {
  for (const LockCase& c : kLocks) {
    const std::string v = std::to_string(c.view), flag = "puzzle" + v;
    SCOPED_TRACE("zoom" + v);
    resume("zoom" + v);
    play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + fieldIs(flag, 0) +
         "expect frame level/lock1 1\n");
    resume("zoom" + v, {{c.gate, 1}});
    // One dial a frame short (a dial whose answer is 1 cannot turn).
    std::vector<int> wrong = c.answer;
    *std::find_if(wrong.begin(), wrong.end(), [](int a) { return a > 1; }) -= 1;
    play("expect visible level/hint_btn\n" + openLock(c.view, wrong) + fieldIs(flag, 0));
    resume("zoom" + v, {{c.gate, 1}});
    play(openLock(c.view, c.answer) + fieldIs(flag, 1) + "expect frame level/lock1 2\n");
    for (int item : c.items) play(take(c.view, item));
    play(fieldIs(flag, 2));
  }
}

// Each dial can rest on its own answer, all of a lock's dials alike, so their
// range gives nothing away; the second dial of view 32 rests on 10 and wraps past it.
TEST_F(Level23Saved, EachDialRestsOnItsAnswerAndWrapsPastItsLastFace) {
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.view);
    resume("zoom" + std::to_string(c.view));
    const int frames = gameMc.find("zm" + std::to_string(c.view) + "_mc/q1").totalFrames();
    for (size_t i = 0; i < c.answer.size(); ++i) {
      const std::string q = "zm" + std::to_string(c.view) + "_mc/q" + std::to_string(i + 1);
      EXPECT_GT(gameMc.find(q).totalFrames(), c.answer[i]) << q;
      EXPECT_EQ(gameMc.find(q).totalFrames(), frames) << q;
    }
  }
  resume("zoom32");
  play("tap level/zm32_mc/q2 x9\nexpect frame level/zm32_mc/q2 10\ntap level/zm32_mc/q2\n"
       "expect frame level/zm32_mc/q2 1\n");
}

struct SequenceCase {
  int view;
  Fields gate;
  std::vector<int> items;
};
const std::vector<SequenceCase> kSequences = {
    {6, {{"puzzlein3", 1}}, {7}},    {12, {{"puzzlein5", 1}}, {13}},
    {16, {{"puzzle15", 1}}, {16}},   {19, {{"puzzle18", 1}, {"puzzlein6", 1}}, {18, 19}},
    {21, {{"i19_hit", 1}}, {20}},    {24, {{"puzzlein8", 1}}, {23}},
    {26, {{"puzzle25", 1}}, {24}},
};

// Two frames of progress a press; the order complete sets the flag with
// input off and the opening starts 300 ms later. View 19 waits for both its
// clues: either alone leaves its buttons dead and its hint hidden.
TEST_F(Level23Saved, EachSequenceSolvesOnItsOrderOnceItsGateHolds) {
  const auto d = Vgamecontainer23::tables();
  for (const SequenceCase& c : kSequences) {
    const std::string v = std::to_string(c.view), flag = "puzzle" + v;
    const std::vector<int>& order = d.sequences.at(c.view).order;
    SCOPED_TRACE("zoom" + v);
    for (const auto& part : c.gate) {
      resume("zoom" + v, c.gate.size() > 1 ? Fields{part} : Fields{});
      play("expect hidden level/hint_btn\n" + pressAll(c.view, order) + "expect frame level/loadMc1 1\n" +
           fieldIs(flag, 0));
    }
    resume("zoom" + v, c.gate);
    EXPECT_EQ(gameMc.find("loadMc1").totalFrames(), 2 * static_cast<int>(order.size()));
    play("expect visible level/hint_btn\n" + pressAll(c.view, {order.begin(), order.end() - 1}));
    tapNow("zm" + v + "_mc/q" + std::to_string(order.back()));
    EXPECT_EQ(field(flag), 1);
    EXPECT_EQ(frameOf("loadMc1"), 2 * static_cast<int>(order.size()));
    EXPECT_TRUE(level->inputLocked());
    wait(250);
    EXPECT_LE(frameOf("zm" + v + "_mc"), 2) << "the opening waits 300 ms";
    play("wait 1000\n");
    for (int item : c.items) play(take(c.view, item));
    play(fieldIs(flag, 2));
  }
}

// View 19: a wrong 28th press starts the order again; view 16 left half
// way starts again from its first press.
TEST_F(Level23Saved, AWrongPressOrALeaveStartsTheOrderAgain) {
  resume("zoom19", {{"puzzle18", 1}, {"puzzlein6", 1}});
  std::vector<int> order = order19();
  order.back() = 4;
  play(pressAll(19, order) + "expect frame level/loadMc1 1\n" + fieldIs("puzzle19", 0) + pressAll(19, order19()) +
       fieldIs("puzzle19", 1));
  resume("zoom16", {{"puzzle15", 1}});
  play(pressAll(16, {1, 2, 3}) + "expect frame level/loadMc1 6\n" + back + zoom(16) +
       "expect frame level/loadMc1 1\n" + pressAll(16, {4}) + "expect frame level/loadMc1 1\n" +
       pressAll(16, {1, 2, 3, 4}) + fieldIs("puzzle16", 1));
}

// The clue items the locks and sequences spend at the end of their opening.
TEST_F(Level23Saved, AnOpeningUsesUpTheItemWhoseClueItNeeded) {
  const std::vector<std::tuple<int, int, const char*>> spent = {
      {2, 1, "puzzlein1"}, {4, 3, "i2_hit"},     {6, 6, "puzzlein3"},  {8, 8, "puzzlein4"},
      {12, 12, "puzzlein5"}, {19, 33, "puzzlein6"}, {24, 22, "puzzlein8"}, {32, 30, "puzzlein9"}};
  for (auto [view, item, gate] : spent) {
    SCOPED_TRACE("zoom" + std::to_string(view));
    resume("zoom" + std::to_string(view), {{gate, 1}, {"puzzle" + std::to_string(view), 1}},
       {item, 26});
    EXPECT_FALSE(level->placed(2)) << "item " << item << " used up";
    EXPECT_EQ(level->slot(1).currentFrame(), 26) << "the Fruit moved up";
  }
  resume("zoom10", {{"puzzle9", 1}, {"puzzle10", 1}}, {6, 26});
  EXPECT_TRUE(level->placed(2)) << "view 10 spends nothing";
}

// ---- Drops

TEST_F(Level23Saved, ItemsWorkOnlyOnTheirOwnTargets) {
  struct Case {
    const char* name;
    const char* label;
    int item;
    const char* target;
    const char* flag;
    bool used;
  };
  const std::vector<Case> cases = {
      {"the Screw driver on the panel", "zoom5", 5, "zm5_mc", "i5_hit", true},
      {"the Screw driver on the locker", "zoom11", 5, "zm11_mc", "i5_hit", false},
      {"the Screw driver on main2's copy of the panel", "main2", 5, "zm5_mc", "i5_hit", false},
      {"the Key on the locker", "zoom11", 11, "zm11_mc", "i11_hit", true},
      {"the Star on its box", "zoom13", 13, "zm13_mc", "i13_hit", true},
      {"the second Key on the trunk", "zoom17", 16, "zm17_mc", "i16_hit", true},
      {"the first Key on the trunk", "zoom17", 11, "zm17_mc", "i11_hit", false},
      {"the Brush on the mirror", "zoom20", 19, "zm20_mc", "i19_hit", true},
      {"the blank Key on the door", "zoom31", 28, "zm31_mc", "i28_hit", true},
      {"a Witch Cap on the puzzle frame", "zoom14", 15, "zm14_mc", "i15_hit", false},
      {"a Fruit on the hat stand", "zoom22", 26, "zm22_mc", "i26_hit", false},
      {"the Magnifier on the door", "zoom31", 2, "zm31_mc", "i2_hit", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resume(c.label, {}, {c.item, 27});
    play(drop(c.item, c.target) + fieldIs(c.flag, c.used ? 1 : 0));
    EXPECT_EQ(level->placed(2), !c.used) << "the Fruit behind it moves up when the item is used";
    EXPECT_EQ(level->slot(1).currentFrame(), c.used ? 27 : c.item);
  }
}

// Each piece shows its own sub-clip whatever the order; the placed ones
// show again on the next entry; the last sets the flag, locks input and
// plays the clip 10 ms later.
TEST_F(Level23Saved, SlotFillsShowEachItemInItsOwnPlaceAndOpenWithTheLast) {
  struct Case {
    int view;
    std::vector<int> items;  // sub-clips i1.. in this order
    std::vector<int> dropped;
  };
  const std::vector<Case> cases = {{14, {4, 7, 9, 10, 14}, {14, 4, 10, 7, 9}},
                                   {22, {15, 17, 18, 32}, {32, 18, 15, 17}},
                                   {29, {21, 23, 24, 25}, {25, 21, 24, 23}},
                                   {33, {26, 27, 29, 31}, {31, 29, 27, 26}}};
  for (const Case& c : cases) {
    const std::string v = std::to_string(c.view), clip = "zm" + v + "_mc";
    SCOPED_TRACE(clip);
    resume("zoom" + v, {}, c.dropped);
    play(drop(c.dropped[0], clip) + drop(c.dropped[1], clip));
    for (size_t k = 0; k < c.items.size(); ++k) {
      const bool in = c.items[k] == c.dropped[0] || c.items[k] == c.dropped[1];
      EXPECT_EQ(shown(clip + "/i" + std::to_string(k + 1)), in) << "item " << c.items[k];
    }
    play(back + zoom(c.view));
    for (size_t i = 2; i + 1 < c.dropped.size(); ++i) play(drop(c.dropped[i], clip));
    EXPECT_EQ(field("puzzle" + v), 0);
    dropNow(c.dropped.back(), clip);
    EXPECT_EQ(field("puzzle" + v), 1);
    EXPECT_TRUE(level->inputLocked());
    for (size_t k = 1; k <= c.items.size(); ++k) EXPECT_TRUE(shown(clip + "/i" + std::to_string(k)));
    EXPECT_EQ(frameOf(clip), 1) << "the clip starts 10 ms later";
    wait(50);
    EXPECT_GE(frameOf(clip), 2);
  }
}

// ---- Inner windows

TEST_F(Level23Saved, ClueWindowsSetTheirFlagAndTapWindowsOpenOnATap) {
  for (auto [item, k] : std::vector<std::pair<int, int>>{{1, 1}, {6, 3}, {8, 4}, {33, 6}, {22, 8}}) {
    SCOPED_TRACE(k);
    resume("main1", {}, {item});
    play(window(item) + fieldIs("puzzlein" + std::to_string(k), 1) + labelIs("main1"));
    EXPECT_TRUE(level->placed(1)) << "reading a clue uses nothing up";
  }
  for (auto [item, k] : std::vector<std::pair<int, int>>{{12, 5}, {30, 9}}) {
    const std::string flag = "puzzlein" + std::to_string(k), clip = "in" + std::to_string(k) + "_mc";
    SCOPED_TRACE(clip);
    resume("main2", {}, {item});
    play(window(item) + fieldIs(flag, 0));
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\nexpect frame level/" + clip + " 1\n");
    tapNow(clip);
    EXPECT_EQ(field(flag), 1);
    EXPECT_TRUE(level->inputLocked()) << "until the clip's last frame";
    play("wait 1000\ntap level/closeBtn\n");
    EXPECT_TRUE(level->placed(1)) << "the window keeps its item";
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\n");
    EXPECT_EQ(frameOf(clip), gameMc.find(clip).totalFrames());
  }
}

// The Cloth opens only under the Magnifier: a tap on it does nothing, the
// drop spends the Magnifier and plays it open, and it stays open.
TEST_F(Level23Saved, TheMagnifierOpensTheClothsWindow) {
  resume("main1", {}, {3, 2});
  play("press inv/3\nrelease level/closeBtn\n" + labelIs("iner2"));
  tapNow("in2_mc");
  EXPECT_EQ(frameOf("in2_mc"), 1);
  EXPECT_FALSE(level->inputLocked());
  play(drop(2, "in2_mc") + fieldIs("i2_hit", 1) + "expect hidden inv/2\ntap level/closeBtn\n" + labelIs("main1"));
  EXPECT_FALSE(level->placed(2));
  play("press inv/3\nrelease level/closeBtn\n");
  EXPECT_EQ(frameOf("in2_mc"), gameMc.find("in2_mc").totalFrames());
}

// The Box: a tap opens it, its Witch Cap is taken, and the Box goes when the
// window closes, on the next Back, or at the next start of play.
TEST_F(Level23Saved, TheBoxGoesOnceItsWitchCapIsTakenOut) {
  resume("zoom21", {{"puzzle21", 2}}, {20, 26});
  play(window(20, "tap level/in7_mc\n") + fieldIs("puzzlein7", 1));
  EXPECT_TRUE(level->placed(2)) << "the cap still inside";
  play(back + "press inv/20\nrelease level/closeBtn\nexpect visible level/in7_mc/obj32\n"
       "tap level/in7_mc/obj32\n" + fieldIs("puzzlein7", 2));
  EXPECT_FALSE(level->slot(1).visible()) << "the Box's slot hidden while its window shows";
  play("tap level/closeBtn\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 26);
  EXPECT_EQ(level->slot(2).currentFrame(), 32);
  EXPECT_FALSE(level->placed(3));
  // Saved with the cap taken and the window not closed: gone at the start
  // of play, the later items moved up and their records rewritten.
  resume("main3", {{"puzzlein7", 2}}, {26, 20, 32, 27});
  EXPECT_EQ(level->slot(2).currentFrame(), 32);
  EXPECT_FALSE(level->placed(4));
  level->saveData();
  const auto file = saveFile();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->at("inven2"), Value(platform::List{true, true, 32, "i32"}));
  EXPECT_EQ(file->at("inven4"), Value(platform::List{}));
  // Opened but still holding the cap: the Box stays.
  resume("zoom21", {{"puzzlein7", 1}}, {20});
  play(back);
  EXPECT_TRUE(level->placed(1));
}

// ---- Mini-game entries

TEST_F(Level23Saved, ViewFourteenLeadsIntoTheFreeSwapUntilItIsSolved) {
  resume("zoom14", {{"i4_hit", 1}, {"i7_hit", 1}, {"i9_hit", 1}, {"i10_hit", 1}}, {14});
  play(drop(14, "zm14_mc") + fieldIs("puzzle14", 1) + labelIs("zoom61"));
  EXPECT_FALSE(level->inputLocked()) << "the board turns input on";
  play(back + labelIs("main2") + "expect frame level/zm14_mc 3\n" + zoom(14) + labelIs("zoom61"));
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom14");
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(field("puzzle50"), 1);
  EXPECT_TRUE(level->inputLocked()) << "until the follow-up ends";
  waitUntil([&] { return !level->inputLocked(); });
  play(take(14, 15) + fieldIs("puzzle14", 2) + back + "expect hidden level/zoom14\n");
}

TEST_F(Level23Saved, ViewTwentyNineLeadsIntoTheSetMatchUntilItIsSolved) {
  resume("zoom29", {{"i21_hit", 1}, {"i23_hit", 1}, {"i24_hit", 1}}, {25});
  play(drop(25, "zm29_mc") + fieldIs("puzzle29", 1) + labelIs("zoom62"));
  play(back + labelIs("main3") + "expect frame level/zm29_mc 3\n" + zoom(29) + labelIs("zoom62"));
  // No clue seen yet: no skip, reset or hint, yet the board plays.
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(shown(b)) << b;
  play(tile62("N1") + tile62("S1") + "expect hidden level/puzz62/N1\n");
  play(back + zoom(35) + fieldIs("puzzle35", 1) + back + zoom(29) + labelIs("zoom62"));
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_TRUE(shown(b)) << b;
  EXPECT_TRUE(shown("puzz62/N1")) << "every showing starts with all sixteen";
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom29");
  EXPECT_EQ(field("puzzle62"), 1);
  EXPECT_EQ(field("puzzle53"), 1);
  play("wait 1000\n" + take(29, 27) + fieldIs("puzzle29", 2));
}

// A window shown with its game already solved (only by a resume) arms nothing.
TEST_F(Level23Saved, ASolvedWindowShowsNoButtonsAndArmsNoTile) {
  resume("zoom61", {{"puzzle14", 1}, {"puzzle61", 1}});
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(shown(b)) << b;
  tapNow("puzz61/i1");
  EXPECT_TRUE(glowing().empty());
  resume("zoom62", {{"puzzle29", 1}, {"puzzle62", 1}, {"puzzle35", 1}});
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(shown(b)) << b;
  tapNow("puzz62/N1");
  EXPECT_EQ(frameOf("puzz62/N1"), 1);
}

// ---- The free swap

// Any two tiles exchange: they glide for 0.5 s, rest glowing red for 0.5 s
// and stand exchanged, presses counting again 100 ms later. The picked
// tile again unpicks with input off for 100 ms.
TEST_F(Level23Saved, AnyTwoTilesExchangeInASecondAndThePickedTileAgainUnpicks) {
  resume("zoom61", {{"puzzle14", 1}});
  tapNow("puzz61/i1");
  ASSERT_EQ(gameMc.find("puzz61/i1").filterCount(), 1u);
  const platform::GlowFilter g = gameMc.find("puzz61/i1").raw()->filters.front();
  EXPECT_EQ(g.color & 0xFFFFFF, 0xFF0000u);
  EXPECT_FALSE(g.inner);
  tapNow("puzz61/i36");
  EXPECT_TRUE(level->inputLocked());
  wait(700);
  EXPECT_EQ(glowing(), (std::vector<int>{1, 36})) << "resting with their glow";
  const std::int64_t took = waitUntil([&] { return !level->inputLocked(); });
  EXPECT_LE(took, 400);
  const std::int64_t settledFrom = p.clock().now();
  EXPECT_EQ(frameOf("puzz61/i1"), 34);
  EXPECT_EQ(frameOf("puzz61/i36"), 14);
  EXPECT_TRUE(glowing().empty());
  tapNow("puzz61/i2");
  EXPECT_TRUE(glowing().empty()) << "ignored while settling";
  waitUntil([&] { return !level->freeSwap()->busy(); });
  EXPECT_LE(p.clock().now() - settledFrom, 150);
  EXPECT_EQ(level->freeSwap()->selected(), 0);
  tapNow("puzz61/i2");
  EXPECT_EQ(glowing(), std::vector<int>{2});
  tapNow("puzz61/i2");
  EXPECT_TRUE(level->inputLocked());
  EXPECT_TRUE(glowing().empty());
  EXPECT_LE(waitUntil([&] { return !level->inputLocked(); }), 150);
  EXPECT_EQ(level->freeSwap()->selected(), 0);
  EXPECT_EQ(frameOf("puzz61/i2"), 24);
}

// A reset lays the start order but keeps a held pick, glow and all; a new
// showing drops it.
TEST_F(Level23Saved, AResetKeepsAHeldPickAndANewShowingDropsIt) {
  resume("zoom61", {{"puzzle14", 1}});
  play(tile61(4) + tile61(5) + tile61(7));
  ASSERT_EQ(frameOf("puzz61/i4"), 2);
  play("tap level/reset_btn\n");
  EXPECT_EQ(frameOf("puzz61/i4"), 1);
  EXPECT_EQ(level->freeSwap()->selected(), 7);
  EXPECT_EQ(glowing(), std::vector<int>{7});
  play(tile61(8));
  EXPECT_EQ(frameOf("puzz61/i7"), 15);
  EXPECT_EQ(frameOf("puzz61/i8"), 11);
  play(tile61(9) + back + zoom(14) + labelIs("zoom61"));
  EXPECT_EQ(level->freeSwap()->selected(), 0);
  EXPECT_TRUE(glowing().empty());
}

// The win: the tiles stop at once, "zoom14" shows 500 ms later with input
// off; a reset in the 100 ms after the solving exchange wins nothing.
TEST_F(Level23Saved, TheSolvingExchangeReturnsToViewFourteenHalfASecondLater) {
  resume("zoom61", {{"puzzle14", 1}});
  allButTheLastExchange();
  auto [a, b] = lastExchange();
  tapNow("puzz61/i" + std::to_string(a));
  tapNow("puzz61/i" + std::to_string(b));
  waitUntil([&] { return !level->inputLocked(); });
  tapNow("reset_btn");
  wait(700);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  resume("zoom61", {{"puzzle14", 1}});
  allButTheLastExchange();
  tapNow("puzz61/i" + std::to_string(a));
  tapNow("puzz61/i" + std::to_string(b));
  waitUntil([&] { return level->freeSwap()->solved(); });
  EXPECT_EQ(field("puzzle61"), 1);
  tapNow("puzz61/i1");
  EXPECT_TRUE(glowing().empty()) << "the tiles no longer take presses";
  const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "zoom14"; });
  EXPECT_GE(took, 450);
  EXPECT_TRUE(level->inputLocked()) << "until the follow-up ends";
  play("wait 1500\n" + fieldIs("puzzle50", 1) + take(14, 15));
}

// The point settled for the free swap: the board left in the 100 ms after
// its solving exchange keeps its state until its win test has run, so the
// game counts as solved; the level stays where the player went.
TEST_F(Level23Saved, ASolvingExchangeJustBeforeLeavingStillSolvesTheGame) {
  for (const char* leaveBy : {"back", "window"}) {
    SCOPED_TRACE(leaveBy);
    resume("zoom61", {{"puzzle14", 1}}, {12});
    allButTheLastExchange();
    auto [a, b] = lastExchange();
    tapNow("puzz61/i" + std::to_string(a));
    tapNow("puzz61/i" + std::to_string(b));
    waitUntil([&] { return !level->inputLocked(); });
    ASSERT_FALSE(level->freeSwap()->solved());
    if (std::string(leaveBy) == "back") {
      tapNow("downbtn");
      ASSERT_EQ(gameMc.currentLabel(), "main2");
    } else {
      pressNow("inv/12");
      ASSERT_EQ(gameMc.currentLabel(), "iner5");
    }
    wait(150);
    EXPECT_EQ(field("puzzle61"), 1);
    wait(1000);
    EXPECT_NE(gameMc.currentLabel(), "zoom14") << "no jump from where the player went";
  }
}

// ---- The set match

TEST_F(Level23Saved, APairVanishes100MsAfterItsPickAndAnythingElseTurnsBack) {
  resume("zoom62", {{"puzzle29", 1}});
  tapNow("puzz62/N3");
  tapNow("puzz62/S3");
  tapNow("puzz62/N4");
  EXPECT_EQ(frameOf("puzz62/N4"), 1) << "a third tile during the check does nothing";
  wait(50);
  EXPECT_TRUE(shown("puzz62/N3"));
  wait(100);
  EXPECT_FALSE(shown("puzz62/N3"));
  EXPECT_FALSE(shown("puzz62/S3"));
  EXPECT_EQ(level->match().found(), 1);
  play(tile62("N1") + "expect frame level/puzz62/N1 2\n" + tile62("N2") +
       "wait 200\nexpect frame level/puzz62/N1 1\nexpect frame level/puzz62/N2 1\n");
  play(tile62("S5") + tile62("S5") + "expect frame level/puzz62/S5 1\n" + tile62("S6") + tile62("N6") +
       "wait 200\nexpect hidden level/puzz62/N6\n");
  EXPECT_EQ(level->match().found(), 2);
  EXPECT_FALSE(level->inputLocked()) << "the game never switches input off";
}

// The point settled for a reset: held picks are dropped and a pending check
// is cancelled, so no two emptied numbers count as a pair and the board
// still reaches eight.
TEST_F(Level23Saved, AResetDropsPicksAndCancelsAPendingCheck) {
  struct Case {
    const char* name;
    std::vector<std::string> picks;
  };
  const std::vector<Case> cases = {
      {"one pick held", {"N1"}}, {"a wrong pair pending", {"N1", "S2"}}, {"a pair pending", {"N1", "S1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resume("zoom62", {{"puzzle29", 1}, {"puzzle35", 1}});
    for (const std::string& t : c.picks) tapNow("puzz62/" + t);
    tapNow("reset_btn");
    EXPECT_EQ(level->match().picked(), 0);
    for (const char* t : {"N1", "S1", "S2"}) EXPECT_EQ(frameOf(std::string("puzz62/") + t), 1) << t;
    wait(200);
    EXPECT_EQ(level->match().found(), 0);
    for (const char* t : {"N1", "S1", "S2"}) EXPECT_TRUE(shown(std::string("puzz62/") + t)) << t;
    // The next press is a first pick: with N2 it is no pair.
    play(tile62("N2") + tile62("S1") + "wait 200\n");
    EXPECT_EQ(level->match().found(), 0);
    play(pairsByPlay() + fieldIs("puzzle62", 1) + labelIs("zoom29"));
  }
}

// A check pending when the window is left still runs on the board that was
// left: the eighth pair stores the win and shows "zoom29"; a wrong pair
// counts nothing. The window shown again starts with all sixteen tiles.
TEST_F(Level23Saved, LeavingTheWindowLetsAPendingCheckRun) {
  resume("zoom62", {{"puzzle29", 1}});
  eighthPairPicked();
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main3");
  const std::int64_t took = waitUntil([&] { return field("puzzle62") == 1; });
  EXPECT_LE(took, 150);
  EXPECT_EQ(gameMc.currentLabel(), "zoom29");

  resume("zoom62", {{"puzzle29", 1}});
  play(tile62("N1") + tile62("S2"));
  tapNow("downbtn");
  wait(300);
  EXPECT_EQ(field("puzzle62"), 0);
  EXPECT_EQ(gameMc.currentLabel(), "main3");
  play(zoom(29) + labelIs("zoom62"));
  EXPECT_EQ(level->match().found(), 0);
  EXPECT_EQ(level->match().picked(), 0);
  EXPECT_TRUE(shown("puzz62/N1"));
}

// The eighth pair's check goes to "zoom29" at once, as its own step; due
// while an inner window opened from the board shows, it closes the window
// on the way (the slot and the HUD shown again). A skip in the 100 ms
// before the check goes there too, and the check then moves nothing.
TEST_F(Level23Saved, TheEighthPairGoesToViewTwentyNineOnceFromTheWindowOrAnInnerWindowOverIt) {
  for (const char* meanwhile : {"nothing", "window"}) {
    SCOPED_TRACE(meanwhile);
    resume("zoom62", {{"puzzle29", 1}}, {12});
    eighthPairPicked();
    if (std::string(meanwhile) == "window") {
      pressNow("inv/12");
      ASSERT_EQ(gameMc.currentLabel(), "iner5");
    }
    const std::int64_t took = waitUntil([&] { return field("puzzle62") == 1; });
    EXPECT_GE(took, 80) << "100 ms after the second pick";
    EXPECT_LE(took, 150);
    EXPECT_EQ(gameMc.currentLabel(), "zoom29");
    EXPECT_FALSE(level->inputLocked());
    EXPECT_TRUE(level->slot(1).visible()) << "the window's item";
    EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
    play("wait 1000\n" + fieldIs("puzzle53", 1) + take(29, 27));
  }
  // Skipped with the eighth check pending: one move to "zoom29"; a Back
  // taken before the check is due stays where it went.
  resume("zoom62", {{"puzzle29", 1}, {"puzzle35", 1}});
  eighthPairPicked();
  tapNow("skip_btn");
  ASSERT_EQ(gameMc.currentLabel(), "zoom29");
  EXPECT_EQ(field("puzzle62"), 1);
  play("wait 1000\n");
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main3");
  resume("zoom62", {{"puzzle29", 1}, {"puzzle35", 1}});
  eighthPairPicked();
  tapNow("skip_btn");
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main3");
  wait(300);
  EXPECT_EQ(gameMc.currentLabel(), "main3") << "the check moves nothing after the skip";
}

// ---- The escape

TEST_F(Level23Saved, TheFourthFruitEndsTheLevelASecondAfterItsAnimation) {
  resume("zoom33", {{"i26_hit", 1}, {"i27_hit", 1}, {"i29_hit", 1}}, {31});
  dropNow(31, "zm33_mc");
  EXPECT_TRUE(level->inputLocked());
  waitUntil([&] { return gameMc.currentLabel() == "cong"; }, 5000);
  EXPECT_EQ(host.completions, 1);
  // Saved between the fourth Fruit and the congratulation screen: the view
  // runs the end again, and so does main3's copy of the bowl.
  for (const char* where : {"zoom33", "main3"}) {
    SCOPED_TRACE(where);
    leave();
    Object o = savedProgress({{"puzzle33", 1}, {"i26_hit", 1}, {"i27_hit", 1}, {"i29_hit", 1}, {"i31_hit", 1}},
                             where);
    o["saved"] = Value(std::string("saved"));
    writeSave(o);
    enter();
    tapNow("btnContinue");
    EXPECT_TRUE(level->inputLocked());
    const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "cong"; });
    EXPECT_GE(took, 1000);
    EXPECT_LE(took, 1100);
  }
}

}  // namespace
