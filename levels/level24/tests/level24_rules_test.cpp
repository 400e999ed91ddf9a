// Level 24's rules from saved states: what the scenes hide, the locks with
// their gates and joint clues, the sequences, the slot fills, the inner
// windows and the used-item rule, the level end, and the two boards: their
// moves, a reset that keeps the pick, and a win that outlives its window.
#include <map>
#include <set>

#include "levels/level24/tests/level24_fixture.h"

namespace {

using namespace level24_test;
using levels::Vgamecontainer24;
using Fields = std::map<std::string, std::int64_t>;

class Level24Saved : public Level24 {
 protected:
  bool glows(const std::string& path) { return gameMc.find(path).filterCount() > 0; }
  // The free swap's window with the four pieces placed.
  void inSwapWindow() {
    resume("zoom29", {{"puzzle29", 1}});
    play(labelIs("zoom61"));
  }
  void inTokenWindow() {
    resume("zoom39", {{"puzzle39", 1}});
    play(labelIs("zoom62"));
  }
  // The token slide's moves by play, all but the last; the last one.
  std::pair<int, int> allButTheLastMove() {
    const auto moves = *puzzles::TokenSlide::solve(Vgamecontainer24::tokenTables());
    std::string s;
    for (size_t i = 0; i + 1 < moves.size(); ++i) s += node62(moves[i].first) + node62(moves[i].second) + "wait 520\n";
    play(s);
    return moves.back();
  }
  std::pair<int, int> allButTheLastSwap() {
    const auto swaps = puzzles::FreeSwap::fewest(Vgamecontainer24::adjacentSwapTables());
    std::string s;
    for (size_t i = 0; i + 1 < swaps.size(); ++i) s += tile61(swaps[i].first) + tile61(swaps[i].second);
    play(s);
    return swaps.back();
  }
  // The winning exchange by frames, so that the win's return is still due.
  void lastSwapByFrames() {
    auto [a, b] = allButTheLastSwap();
    tapNow("puzz61/i" + std::to_string(a));
    tapNow("puzz61/i" + std::to_string(b));
    waitUntil([&] { return field("puzzle61") == 1; });
    ASSERT_EQ(gameMc.currentLabel(), "zoom61");
  }
};

// ---- Tables

// Every item is handed out by exactly one part and leaves the inventory by
// exactly one rule, so nothing is left behind at the end.
TEST(Level24Tables, EachItemIsTakenOnceAndLeavesOnce) {
  const auto d = Vgamecontainer24::tables();
  ASSERT_EQ(d.strInventoryObject.size(), 38u);
  std::map<int, int> given, gone;
  for (const auto& [n, v] : d.views) {
    for (const auto& it : v.items) ++given[it.item];
    for (int id : v.clueItems) ++gone[id];
  }
  for (const auto& [k, it] : d.windowItems) ++given[it.item];
  for (const auto& [k, c] : d.combineWindows)
    if (c.item.item) ++given[c.item.item];
  for (const auto& r : d.dropRules) ++gone[r.item];
  for (const auto& u : d.usedItemRule)
    for (int id : u.items) ++gone[id];
  for (int id = 1; id <= 37; ++id) {
    EXPECT_EQ(given[id], 1) << "item " << id;
    EXPECT_EQ(gone[id], 1) << "item " << id;
  }
  std::map<std::string, int> perScene;
  for (const auto& [view, scene] : d.backScene) ++perScene[scene];
  EXPECT_EQ(perScene, (std::map<std::string, int>{{"main1", 8}, {"main2", 10}, {"main3", 11}, {"main4", 11}}));
}

TEST(Level24Tables, TheBoardsTakeTheirKnownFewestMoves) {
  // 1-3, 1-4, 5-8, 2-5, 7-8, 5-8 is one of the shortest ways.
  EXPECT_EQ(puzzles::FreeSwap::fewest(Vgamecontainer24::adjacentSwapTables()).size(), 6u);
  const auto moves = puzzles::TokenSlide::solve(Vgamecontainer24::tokenTables());
  ASSERT_TRUE(moves);
  EXPECT_GE(moves->size(), 50u);
}

// ---- Scenes

TEST_F(Level24Saved, ScenesHideWhatIsDone) {
  expectScenesHide({
      {"a new game hides nothing", {}, 1, {}, {"zoom1", "obj35", "zoom23", "zoom24", "zoom29", "zoom34"}},
      {"zoom23 and zoom24 go with the lock of zoom25", {{"puzzle25", 1}}, 1, {"zoom23", "zoom24"}, {"zoom21"}},
      {"zoom7 goes once zoom9's lock opens", {{"puzzle9", 1}}, 3, {"zoom7"}, {"zoom8", "zoom25"}},
      {"main3 shows the CluePaper in its copy of zoom8's clip", {}, 3, {}, {"zoom8", "zm8_mc", "zm8_mc/obj4"}},
      {"the CluePaper on main3 goes with zoom8", {{"puzzle8", 1}}, 3, {"zoom8", "zm8_mc/obj4"}, {"zm8_mc"}},
      {"zoom9 stays until the Crowbar is taken", {{"puzzle9", 1}}, 2, {}, {"zoom9"}},
      {"zoom36 with two of its three", {{"puzzle36", 2}, {"puzzle51", 1}}, 2, {}, {"zoom36"}},
      {"zoom36 with all three", {{"puzzle36", 2}, {"puzzle51", 1}, {"puzzle52", 1}}, 2, {"zoom36"}, {"zoom19"}},
      {"zoom31 with one Spider", {{"i37_hit", 1}, {"puzzle31", 1}}, 3, {}, {"zoom31"}},
      {"zoom31 with both", {{"puzzle31", 1}, {"puzzle50", 1}}, 3, {"zoom31"}, {}},
      {"zoom38 with both pieces", {{"puzzle38", 2}, {"puzzle53", 1}}, 3, {"zoom38"}, {}},
      {"items lying on main4 go with their hotspot", {{"puzzle14", 1}, {"puzzle37", 1}}, 4,
       {"zoom14", "obj9", "zoom37", "obj31"}, {"zoom40", "zoom26"}},
  });
}

// ---- Locks, joint clues and sequences

struct LockCase {
  int view;
  std::vector<int> answer;
  Fields gate;  // each alone is not enough where there are two
  std::vector<int> items;
};
const std::vector<LockCase> kLocks = {
    {3, {1, 4, 6, 2, 5, 2, 3}, {{"puzzlein10", 1}}, {1}},
    {6, {5, 3, 4, 1, 2}, {{"puzzlein1", 1}}, {3}},
    {9, {5, 3, 2, 4}, {{"puzzle7", 1}, {"puzzlein2", 1}}, {5}},
    {12, {3, 4, 5, 2}, {{"puzzle11", 1}}, {7}},
    {15, {1, 3, 6, 4}, {{"puzzlein3", 1}}, {10}},
    {17, {5, 4, 3, 2, 1}, {{"puzzle16", 1}}, {11}},
    {25, {2, 3, 4, 4}, {{"puzzle23", 1}, {"puzzle24", 1}}, {17}},
    {27, {1, 1, 2, 4, 4, 2, 4, 4, 3}, {{"puzzle26", 1}}, {18}},
    {33, {4, 1, 2, 6, 5, 3}, {{"puzzlein5", 1}}, {25}},
    {38, {3, 6}, {{"puzzlein7", 1}}, {32, 33}},
};

TEST_F(Level24Saved, EachLockOpensOnItsAnswerOnlyOnceItsGateHolds) {
  for (const LockCase& c : kLocks) {
    const std::string v = std::to_string(c.view), flag = "puzzle" + v;
    SCOPED_TRACE("zoom" + v);
    for (const auto& part : c.gate) {
      resume("zoom" + v, c.gate.size() > 1 ? Fields{part} : Fields{});
      play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + fieldIs(flag, 0));
    }
    resume("zoom" + v, c.gate);
    std::vector<int> wrong = c.answer;
    *std::find_if(wrong.begin(), wrong.end(), [](int a) { return a > 1; }) -= 1;
    play(openLock(c.view, wrong) + fieldIs(flag, 0));
    resume("zoom" + v, c.gate);
    play(openLock(c.view, c.answer) + fieldIs(flag, 1) + "expect frame level/lock1 2\n");
    for (int item : c.items) play(take(c.view, item));
    play(fieldIs(flag, 2));
  }
}

// The hint of view 9 waits for its joint flag as the view is entered, so
// the showing that forms the flag opens on the answer with the hint still
// hidden; view 25's hint asks for the two clue views and shows at once.
TEST_F(Level24Saved, JointCluesFormAsTheLockIsArmed) {
  resume("zoom9", {{"puzzle7", 1}, {"puzzlein2", 1}});
  EXPECT_EQ(field("puzzle56"), 1);
  EXPECT_FALSE(shown("hint_btn"));
  play(openLock(9, {5, 3, 2, 4}) + fieldIs("puzzle9", 1));
  resume("zoom25", {{"puzzle23", 1}, {"puzzle24", 1}});
  EXPECT_EQ(field("puzzle57"), 1);
  EXPECT_TRUE(shown("hint_btn"));
  play("tap level/hint_btn\nexpect frame level/hint_btn 2\n");
}

struct SequenceCase {
  int view;
  const char* gate;
  std::vector<int> items;
};
const std::vector<SequenceCase> kSequences = {
    {5, "puzzle4", {2}}, {30, "puzzlein4", {21}}, {36, "i26_hit", {28, 29, 30}}};

TEST_F(Level24Saved, EachSequenceSolvesOnItsOrderOnceItsGateHolds) {
  const auto d = Vgamecontainer24::tables();
  for (const SequenceCase& c : kSequences) {
    const std::string v = std::to_string(c.view), flag = "puzzle" + v;
    const std::vector<int>& order = d.sequences.at(c.view).order;
    SCOPED_TRACE("zoom" + v);
    resume("zoom" + v);
    play("expect hidden level/hint_btn\n" + pressAll(c.view, order) + "expect frame level/loadMc1 1\n" +
         fieldIs(flag, 0));
    resume("zoom" + v, {{c.gate, 1}});
    EXPECT_EQ(gameMc.find("loadMc1").totalFrames(), 2 * static_cast<int>(order.size()));
    // A wrong press sets the progress back and does not start a new try.
    std::vector<int> wrong(order.begin(), order.begin() + 2);
    wrong.push_back(order[2] == 1 ? 2 : 1);
    play("expect visible level/hint_btn\n" + pressAll(c.view, wrong) + "expect frame level/loadMc1 1\n" +
         pressAll(c.view, order) + fieldIs(flag, 1) + "wait 1000\n");
    for (int item : c.items) play(take(c.view, item));
    play(fieldIs(flag, 2));
  }
}

// ---- Drops

// The two Stones open view 20 from frame 3, never through frame 2; the
// other fills play from frame 2.
TEST_F(Level24Saved, TheSecondStonePlaysItsViewFromFrameThree) {
  for (auto [view, items, from] : std::vector<std::tuple<int, std::vector<int>, int>>{
           {20, {13, 11}, 3}, {32, {23, 22}, 2}}) {
    const std::string v = std::to_string(view), clip = "zm" + v + "_mc";
    SCOPED_TRACE(clip);
    resume("zoom" + v, {}, items);
    play(drop(items[0], clip));
    EXPECT_TRUE(shown(clip + "/i" + (items[0] == 13 || items[0] == 23 ? "2" : "1")));
    EXPECT_EQ(field("puzzle" + v), 0);
    dropNow(items[1], clip);
    EXPECT_EQ(field("puzzle" + v), 1);
    EXPECT_TRUE(level->inputLocked());
    int first = 1;
    for (int i = 0; i < 20 && first == 1; ++i) {
      wait(5);
      first = frameOf(clip);
    }
    EXPECT_EQ(first, from);
  }
}

TEST_F(Level24Saved, ItemsWorkOnlyOnTheirOwnTargets) {
  struct Case {
    const char* name;
    const char* label;
    int item;
    const char* target;
    bool used;
  };
  const std::vector<Case> cases = {
      {"the Crowbar on the crate", "zoom10", 5, "zm10_mc", true},
      {"the Crowbar on the locked box", "zoom13", 5, "zm13_mc", false},
      {"the Crowbar on main2's copy of the crate", "main2", 5, "zm10_mc", false},
      {"the Key on the locked box", "zoom13", 7, "zm13_mc", true},
      {"the second Lighter on the cobweb", "zoom31", 37, "zm31_mc", true},
      {"the first Lighter on the cobweb", "zoom31", 21, "zm31_mc", false},
      {"the Hammer on the wall", "zoom34", 25, "zm34_mc", true},
      {"the first Key on the exit door", "zoom40", 7, "zm40_mc", false},
      {"a Bone in the stone slots", "zoom20", 1, "zm20_mc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resume(c.label, {}, {c.item, 27});
    play(drop(c.item, c.target) + fieldIs("i" + std::to_string(c.item) + "_hit", c.used ? 1 : 0));
    EXPECT_EQ(inventory(), c.used ? std::vector<int>{27} : std::vector<int>({c.item, 27}));
  }
}

// ---- Inner windows and the used-item rule

// The first Lighter goes when its window closes after the second was taken
// out of it, not before; the Skull likewise with its Stone.
TEST_F(Level24Saved, AWindowsItemGoesOnceWhatItHeldIsTaken) {
  resume("main3", {}, {21, 12, 10});
  play(window(21, "tap level/in8_mc\n") + fieldIs("puzzlein8", 1));
  EXPECT_EQ(inventory(), (std::vector<int>{21, 12, 10}));
  play(window(21, "tap level/in8_mc/obj37\n") + fieldIs("puzzlein8", 2) + labelIs("main3"));
  EXPECT_EQ(inventory(), (std::vector<int>{12, 10, 37}));
  play(window(10, drop(12, "in9_mc")) + fieldIs("i12_hit", 1));
  EXPECT_EQ(inventory(), (std::vector<int>{10, 37}));
  play(window(10, "tap level/in9_mc/obj13\n") + fieldIs("puzzlein9", 1));
  EXPECT_EQ(inventory(), (std::vector<int>{37, 13}));
}

// A game left with both windows' items taken but their windows not closed
// starts again without the two, the Lighter going first.
TEST_F(Level24Saved, TheUsedItemRuleRunsAtTheStartOfPlay) {
  resume("zoom30", {{"puzzlein8", 2}, {"puzzlein9", 1}}, {10, 6, 21, 37, 13});
  EXPECT_EQ(inventory(), (std::vector<int>{6, 37, 13}));
  resume("main1", {{"puzzlein8", 1}}, {21});
  EXPECT_EQ(inventory(), (std::vector<int>{21}));
}

TEST_F(Level24Saved, PiecesWindowsCountOnlyOnceBothPiecesWereTaken) {
  resume("main1", {{"puzzle1", 1}}, {35});
  play("press inv/35\nrelease level/closeBtn\n");
  EXPECT_TRUE(shown("in10_mc/i1"));
  EXPECT_FALSE(shown("in10_mc/i2"));
  play("tap level/closeBtn\n" + fieldIs("puzzlein10", 0));
  resume("main4", {{"puzzle52", 1}, {"puzzle37", 1}}, {30, 31});
  play(window(31) + fieldIs("puzzlein7", 1));
}

// The blade cuts the Wood piece in its window and is used up; the Wood
// piece stays until the switches of view 36 are solved.
TEST_F(Level24Saved, TheBladeOnTheWoodPieceOpensTheSwitches) {
  resume("main2", {}, {27, 26});
  play(window(27, drop(26, "in6_mc")) + fieldIs("i26_hit", 1) + labelIs("main2"));
  EXPECT_EQ(inventory(), (std::vector<int>{27}));
  play(zoom(36) + "expect visible level/hint_btn\n" + pressAll(36, {2, 1, 2, 2, 1, 2, 1}) + "wait 1000\n");
  EXPECT_TRUE(inventory().empty());
}

// ---- The level end

TEST_F(Level24Saved, TheKeyOnTheExitDoorEndsTheLevelOnce) {
  resume("zoom40", {}, {34});
  dropNow(34, "zm40_mc");
  EXPECT_TRUE(level->inputLocked());
  play("wait 3000\n" + labelIs("cong"));
  expectEndedOnceAndCleared();
}

// Saved between the Key's drop and the end: the view, or its scene's copy,
// ends the level again.
TEST_F(Level24Saved, ASaveTakenBeforeTheEndContinuesIntoIt) {
  for (const char* label : {"zoom40", "main4"}) {
    SCOPED_TRACE(label);
    resume(label, {{"i34_hit", 1}});
    play("wait 2000\n" + labelIs("cong"));
  }
}

// ---- The adjacent swap

TEST_F(Level24Saved, TheAdjacentSwapTradesOnlyNeighbours) {
  inSwapWindow();
  // 3 then 1: a triangle pair.
  play(tile61(3) + tile61(1) + "expect frame level/puzz61/i1 4\nexpect frame level/puzz61/i3 3\n");
  // 1 then 2: no neighbours; the pick goes, input is off 100 ms.
  tapNow("puzz61/i1");
  EXPECT_TRUE(glows("puzz61/i1"));
  tapNow("puzz61/i2");
  EXPECT_FALSE(glows("puzz61/i1"));
  EXPECT_FALSE(glows("puzz61/i2"));
  EXPECT_TRUE(level->inputLocked());
  wait(150);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(frameOf("puzz61/i1"), 4);
  EXPECT_EQ(frameOf("puzz61/i2"), 8);
  // The next tap picks afresh.
  tapNow("puzz61/i2");
  EXPECT_EQ(level->adjacentSwap()->selected(), 2);
}

// A reset deals the start pictures and keeps the pick: the next exchange
// trades what the two tiles show after the reset.
TEST_F(Level24Saved, AResetKeepsTheAdjacentSwapsPick) {
  inSwapWindow();
  play(tile61(3) + tile61(1) + "expect frame level/puzz61/i3 3\n");
  tapNow("puzz61/i3");
  play("tap level/reset_btn\nexpect frame level/puzz61/i3 4\nexpect frame level/puzz61/i1 3\n");
  EXPECT_TRUE(glows("puzz61/i3"));
  play(tile61(4) + "expect frame level/puzz61/i3 1\nexpect frame level/puzz61/i4 4\n");
}

// Won, the window returns to zoom view 29 500 ms later, only while it
// shows; left in the settle after the winning exchange, the win still
// counts and the level stays where the player went.
TEST_F(Level24Saved, TheAdjacentSwapsWinReturnsOnlyWhileItsWindowShows) {
  inSwapWindow();
  lastSwapByFrames();
  wait(300);
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  play("wait 600\n" + labelIs("zoom29") + fieldIs("puzzle54", 1));

  inSwapWindow();
  auto [a, b] = allButTheLastSwap();
  tapNow("puzz61/i" + std::to_string(a));
  tapNow("puzz61/i" + std::to_string(b));
  untilInputOn();
  ASSERT_EQ(field("puzzle61"), 0) << "the test waits 100 ms";
  tapNow("downbtn");
  EXPECT_EQ(gameMc.currentLabel(), "main1");
  play("wait 1000\n" + fieldIs("puzzle61", 1) + labelIs("main1"));
}

TEST_F(Level24Saved, ASkipInTheAdjacentSwapsWinDelayReturnsAtOnce) {
  inSwapWindow();
  lastSwapByFrames();
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom29");
}

// ---- The token slide

TEST_F(Level24Saved, TheTokenSlideMovesOneStepIntoAFreeNeighbour) {
  inTokenWindow();
  // A free node with nothing picked does nothing.
  tapNow("puzz62/i9");
  EXPECT_EQ(level->tokens().selected(), 0);
  play(node62(2) + node62(9) + "wait 520\nexpect frame level/puzz62/i9 2\nexpect frame level/puzz62/i2 5\n");
  // Node 1 to the free hub is no step: refused, input off 100 ms, nothing moves.
  tapNow("puzz62/i1");
  tapNow("puzz62/i11");
  EXPECT_TRUE(level->inputLocked());
  EXPECT_FALSE(glows("puzz62/i1"));
  wait(150);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(frameOf("puzz62/i1"), 4);
  // Another token pressed while one is picked only drops the pick.
  tapNow("puzz62/i1");
  tapNow("puzz62/i3");
  EXPECT_EQ(level->tokens().selected(), 0);
  EXPECT_FALSE(level->inputLocked());
  tapNow("puzz62/i3");
  EXPECT_EQ(level->tokens().selected(), 3);
}

// A reset keeps the pick on a node it leaves empty: pressed again it drops
// at once; a free neighbour trades its empty frame with it.
TEST_F(Level24Saved, AResetKeepsTheTokenSlidesPickOnWhatTheNodeShowsThen) {
  inTokenWindow();
  play(node62(2) + node62(9) + "wait 520\n" + node62(9) + "tap level/reset_btn\n" +
       "expect frame level/puzz62/i9 5\nexpect frame level/puzz62/i2 2\n");
  EXPECT_EQ(level->tokens().selected(), 9);
  EXPECT_TRUE(glows("puzz62/i9"));
  tapNow("puzz62/i9");
  EXPECT_EQ(level->tokens().selected(), 0);
  EXPECT_FALSE(level->inputLocked());
  // Again, then an empty neighbour: a move of two empty nodes.
  play(node62(2) + node62(9) + "wait 520\n" + node62(9) + "tap level/reset_btn\n");
  tapNow("puzz62/i11");
  EXPECT_TRUE(level->tokens().moving());
  play("wait 700\nexpect frame level/puzz62/i9 5\nexpect frame level/puzz62/i11 5\n");
  EXPECT_EQ(level->tokens().selected(), 0);
  // The token on node 2 still moves on as the start has it.
  play(node62(2) + node62(9) + "wait 520\nexpect frame level/puzz62/i9 2\n");
}

// The winning move counts when the window is left in the rest after it, and
// the level goes to zoom view 39 500 ms after the win whatever it shows.
TEST_F(Level24Saved, TheTokenSlidesWinOutlivesItsWindow) {
  inTokenWindow();
  auto [from, to] = allButTheLastMove();
  tapNow("puzz62/i" + std::to_string(from));
  tapNow("puzz62/i" + std::to_string(to));
  untilInputOn();
  ASSERT_EQ(field("puzzle62"), 0) << "the test waits for the rest";
  tapNow("downbtn");
  EXPECT_EQ(gameMc.currentLabel(), "main2");
  wait(150);
  EXPECT_EQ(field("puzzle62"), 1);
  EXPECT_EQ(gameMc.currentLabel(), "main2");
  play("wait 600\n" + labelIs("zoom39") + fieldIs("puzzle55", 1));
}

// A skip in the 500 ms goes to zoom view 39 at once, and only once: the
// player who walks on from there is not brought back.
TEST_F(Level24Saved, ASkipInTheTokenSlidesWinDelayReturnsOnce) {
  inTokenWindow();
  auto [from, to] = allButTheLastMove();
  tapNow("puzz62/i" + std::to_string(from));
  tapNow("puzz62/i" + std::to_string(to));
  waitUntil([&] { return field("puzzle62") == 1; });
  ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom39");
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main2");
  play("wait 600\n" + labelIs("main2"));
}

}  // namespace
