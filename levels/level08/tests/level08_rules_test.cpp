// Level 8's scenes, views, windows and mini-game windows from saved states:
// what each shows and what a tap, press or drop there does.
#include "levels/level08/tests/level08_fixture.h"

namespace {

using namespace level08_test;
using levels::Vgamecontainer8;

std::vector<int> order(int view) { return Vgamecontainer8::tables().sequences.at(view).order; }
// ---- Scenes

TEST_F(Level8, ANewGameShowsEveryHotspotAndSceneObjectWithMarkersHidden) {
  startNewGame();
  expectScenesShow({{1, {2, 5, 7, 8, 12, 15, 21, 37, 38}, {}},
                    {2, {1, 3, 9, 10, 11, 14, 16, 17, 18, 19, 22, 31, 39}, {3, 26}},
                    {3, {6, 20, 23, 25, 26, 27, 32}, {6}},
                    {4, {4, 13, 24, 28, 29, 30, 33, 34, 35, 36}, {4, 24, 32}}});
}

// One row: saved progress, the scene shown, what it hides and what it keeps.
struct HideCase {
  const char* name;
  std::initializer_list<std::pair<const char*, std::int64_t>> fields;
  int scene;
  std::vector<const char*> hidden, shown;
};

TEST_F(Level8, ScenesHideWhatIsDone) {
  const HideCase cases[] = {
      {"view 18 keeps its hotspot while the Key is left", {{"puzzle18", 2}}, 2, {"zoom39"}, {"zoom18"}},
      {"both of view 18's objects taken", {{"puzzle18", 2}, {"puzzle44", 1}}, 2, {"zoom18"}, {}},
      {"view 2 keeps its hotspot while the Net Piece is left", {{"puzzle2", 2}}, 1, {}, {"zoom2"}},
      {"view 2's lock open hides its clue view on main2", {{"puzzle2", 1}}, 2, {"zoom1"}, {}},
      {"view 9's lock open hides view 8 on main1", {{"puzzle9", 1}}, 1, {"zoom8"}, {"zoom7"}},
      {"view 14's lock open hides view 11, not 14", {{"puzzle14", 1}}, 2, {"zoom11"}, {"zoom14"}},
      {"the objects on main2 go with their hotspots", {{"puzzle3", 1}, {"puzzle17", 1}}, 2,
       {"obj3", "zoom3", "obj26", "zoom17"}, {}},
      {"view 21 needs both its objects taken", {{"puzzle21", 2}, {"puzzle61", 1}, {"puzzle51", 1}}, 1, {},
       {"zoom21"}},
      {"view 21 done", {{"puzzle21", 2}, {"puzzle45", 1}, {"puzzle61", 1}, {"puzzle51", 1}}, 1, {"zoom21"}, {}},
      {"view 27's sequence solved hides its clue view", {{"puzzle27", 1}}, 3, {"zoom26"}, {"zoom27"}},
      {"view 33's sequence solved hides its clue view on main3", {{"puzzle33", 1}}, 3, {"zoom32"}, {}},
      {"view 33 keeps its hotspot while the Pumpkin is left", {{"puzzle33", 2}}, 4, {}, {"zoom33"}},
      {"view 29's lock open hides view 28", {{"puzzle29", 1}}, 4, {"zoom28"}, {"zoom29"}},
      {"main4's objects", {{"puzzle4", 1}, {"puzzle24", 1}, {"puzzle34", 1}}, 4,
       {"obj4", "zoom4", "obj24", "zoom24", "obj32", "zoom34"}, {}},
      {"view 36 done", {{"puzzle36", 2}, {"puzzle48", 1}, {"puzzle62", 1}, {"puzzle52", 1}}, 4, {"zoom36"}, {}},
      {"the door stays until the end", {{"puzzle37", 1}, {"puzzle38", 1}}, 1, {"zoom38"}, {"zoom37"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    resume(c.fields, ("main" + std::to_string(c.scene)).c_str());
    play(labelIs("main" + std::to_string(c.scene)));
    for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
    for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
  }
}

// Both tap-to-opens on main1 are armed on their copies at once; each tap
// opens its own copy and sets its own flag.
TEST_F(Level8, TheTwoTapCopiesOnMain1EachOpenTheirOwn) {
  startNewGame();
  play("tap level/zm15_mc\nexpect field puzzle15 1\nexpect field puzzle12 0\n");
  EXPECT_EQ(gameMc.find("zm15_mc").currentFrame(), gameMc.find("zm15_mc").totalFrames());
  EXPECT_EQ(gameMc.find("zm12_mc").currentFrame(), 1);
  play("tap level/zm12_mc\nexpect field puzzle12 1\nexpect field puzzle15 1\n" + take(12, 37) +
       "expect field puzzle12 2\nexpect visible inv/37\nexpect field puzzle15 1\n");
  // The views show the copies' work.
  play(zoom(15) + take(15, 14) + "expect field puzzle15 2\n" + back + "expect hidden level/zm12_mc/obj37\n"
       "expect hidden level/zoom12\nexpect hidden level/zoom15\n");
}

// The lock copies on main1 stand on a frame without `lock1`: their dials
// turn, nothing fails and nothing opens; the view's own lock then opens.
TEST_F(Level8, ALockCopyWithoutCheckButtonTurnsButNeverOpens) {
  resume({{"puzzle1", 1}}, "main1");
  EXPECT_FALSE(gameMc.find("lock1"));
  play(turnDials("zm2_mc", {9, 7, 3, 8, 5}) + "expect frame level/zm2_mc/q1 9\nexpect field puzzle2 0\n"
       "expect field inputLocked false\n" + zoom(2) + "expect frame level/zm2_mc/q1 1\n" +
       openLock(2, {9, 7, 3, 8, 5}) + "expect field puzzle2 1\n");
}

// ---- Zoom views 1 to 19 and 29: locks

struct LockCase {
  int view, scene;
  std::vector<int> answer;
  const char* prerequisite;
  bool hinted;
};

TEST_F(Level8, LocksNeedTheirPrerequisites) {
  const LockCase cases[] = {
      {2, 1, {9, 7, 3, 8, 5}, "puzzle1", false},   {5, 1, {6, 8, 1, 7, 3}, "puzzlein2", true},
      {9, 2, {3, 5, 1, 2, 4}, "i7_hit", true},     {18, 2, {8, 1, 3, 5, 7, 2}, "i36_hit", true},
      {29, 4, {2, 3, 4, 5}, "puzzle28", true},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    resume({}, v.c_str());
    if (c.hinted) play("expect hidden level/hint_btn\n");
    play(openLock(c.view, c.answer) + "expect field " + flag + " 0\nexpect frame level/lock1 1\n");
    resume({{c.prerequisite, 1}}, v.c_str());
    if (c.hinted) play("expect visible level/hint_btn\ntap level/hint_btn\nexpect frame level/hint_btn 2\n");
    play(openLock(c.view, c.answer) + "expect field " + flag + " 1\nexpect frame level/lock1 2\n");
    // Opened and shown again: the last frame with its objects offered.
    resume({{c.prerequisite, 1}, {flag.c_str(), 1}}, v.c_str());
    play("expect frame level/lock1 2\n");
    EXPECT_EQ(gameMc.find("zm" + std::to_string(c.view) + "_mc").currentFrame(),
              gameMc.find("zm" + std::to_string(c.view) + "_mc").totalFrames());
  }
}

TEST_F(Level8, EachDialHasOneFrameMoreThanItsLocksLargestAnswer) {
  for (auto [view, frames] : {std::pair{2, 10}, std::pair{5, 9}, std::pair{18, 9}, std::pair{29, 6}}) {
    resume({}, ("zoom" + std::to_string(view)).c_str());
    EXPECT_EQ(gameMc.find("zm" + std::to_string(view) + "_mc/q1").totalFrames(), frames) << view;
  }
}

// The joint clue of view 14 forms in its clip's start script, after the
// handler has tested the hint's gate.
TEST_F(Level8, ViewFourteensJointClueFormsAsItsLockIsArmed) {
  resume({{"puzzle11", 1}}, "zoom14", {12});
  play(openLock(14, {1, 3, 2, 4, 5}) + "expect field puzzle54 0\nexpect field puzzle14 0\n");
  resume({{"puzzle11", 1}, {"puzzlein3", 1}}, "zoom14", {12});
  play("expect hidden level/hint_btn\nexpect field puzzle54 1\n" + openLock(14, {1, 3, 2, 4, 5}) +
       "expect field puzzle14 1\n");
  EXPECT_FALSE(level->placed(1)) << "the Clue Piece is used up";
  play(back + zoom(14) + "expect visible level/hint_btn\n");
  // Scene main2's copy of the clip forms it too.
  resume({{"puzzle11", 1}, {"puzzlein3", 1}}, "main2");
  play("expect field puzzle54 1\n");
}

// ---- Zoom views 20 to 33: sequences

struct GateCase {
  int view, scene;
  std::initializer_list<std::pair<const char*, std::int64_t>> partial, full;
  int progressEnd, usedUp;
};

TEST_F(Level8, SequencesWaitForTheirGatesAndEndOnTheirLastProgressFrame) {
  const GateCase cases[] = {
      {20, 3, {}, {{"puzzlein5", 1}}, 58, 18},
      {23, 3, {}, {{"puzzlein6", 1}}, 26, 22},
      {27, 3, {{"puzzle26", 1}}, {{"puzzle26", 1}, {"puzzlein7", 1}}, 20, 25},
      {27, 3, {{"puzzlein7", 1}}, {{"puzzle26", 1}, {"puzzlein7", 1}}, 20, 25},
      {33, 4, {{"puzzlein8", 1}}, {{"puzzle32", 1}, {"puzzlein8", 1}}, 42, 39},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    resume(c.partial, v.c_str(), {c.usedUp});
    play("expect hidden level/hint_btn\n" + presses(c.view, order(c.view)) + "expect field " + flag +
         " 0\nexpect frame level/loadMc1 1\n");
    resume(c.full, v.c_str(), {c.usedUp});
    play("expect visible level/hint_btn\n" + presses(c.view, order(c.view)) + "expect field " + flag +
         " 1\nexpect frame level/loadMc1 " + std::to_string(c.progressEnd) + "\n");
    EXPECT_FALSE(level->placed(1)) << "item " << c.usedUp << " used up";
  }
}

TEST_F(Level8, AWrongPressStartsTheSequenceAgain) {
  resume({{"puzzlein5", 1}}, "zoom20");
  std::vector<int> o = order(20);
  o.pop_back();
  play(presses(20, o) + "expect frame level/loadMc1 56\n" + presses(20, {1}) + "expect frame level/loadMc1 1\n" +
       presses(20, {6}) + "expect frame level/loadMc1 2\n");
  // A wrong first press does not count as the first press.
  resume({{"puzzlein6", 1}}, "zoom23");
  play(presses(23, {2}) + "expect frame level/loadMc1 1\n" + presses(23, {1}) + "expect frame level/loadMc1 2\n");
}

// ---- Drops

struct DropCase {
  const char* name;
  const char* view;
  std::initializer_list<std::pair<const char*, std::int64_t>> fields;
  int item;
  const char* target;
};

TEST_F(Level8, NamesakesAndEarlyItemsSnapBack) {
  const DropCase cases[] = {
      {"Stick 3 is not view 25's", "zoom25", {}, 3, "zm25_mc"},
      {"Stick 24 is not the Net's", "iner1", {}, 24, "in1_mc"},
      {"Bowl With Liquid 9 is not view 8's", "zoom8", {}, 9, "zm8_mc"},
      {"Bowl With Liquid 7 is not the door's", "zoom37", {{"puzzlein9", 1}}, 7, "zm37_mc"},
      {"Symbol 31 is not view 21's", "zoom21", {}, 31, "zm21_mc"},
      {"Symbol 10 is not view 36's", "zoom36", {}, 10, "zm36_mc"},
      {"the second bowl before the first", "zoom37", {{"puzzlein9", 1}}, 29, "zm37_mc"},
      {"the third bowl on the second stage", "zoom37", {{"puzzlein9", 1}, {"i35_hit", 1}}, 9, "zm37_mc"},
      {"the first bowl before both pieces were seen", "zoom37", {}, 35, "zm37_mc"},
      {"the Rope before the Stick", "iner1", {}, 4, "in1_mc"},
      {"the Bowl on view 7's copy on main1", "main1", {}, 6, "zm7_mc"},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool inner = std::string(c.view).rfind("iner", 0) == 0;
    resume(c.fields, inner ? "main1" : c.view, {c.item, 2});
    if (inner) play("press inv/2\nrelease level/closeBtn\n" + labelIs(c.view));
    const int frame = gameMc.find(c.target).currentFrame();
    play(refusedDrop(c.item, c.target));
    EXPECT_EQ(gameMc.find(c.target).currentFrame(), frame);
    EXPECT_EQ(level->slot(1).currentFrame(), c.item) << "back in its slot";
  }
}

TEST_F(Level8, SlotFillsTakeTheirItemsInAnyOrderAcrossVisits) {
  resume({}, "zoom21", {19, 10, 16, 15});
  play(drop(19, "zm21_mc") + drop(15, "zm21_mc") + back + zoom(21) + "expect visible level/zm21_mc/i4\n"
       "expect visible level/zm21_mc/i2\nexpect hidden level/zm21_mc/i1\nexpect frame level/zm21_mc 1\n" +
       drop(10, "zm21_mc") + "expect frame level/zm21_mc 1\nexpect field puzzle21 0\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 16) << "the items behind move up";
  // The last one completes the group; the clip plays 10 ms later and enters
  // the mini-game from its frame 3, input off until the window turns it on.
  dropNow(16, "zm21_mc");
  EXPECT_EQ(field("puzzle21"), 1);
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(gameMc.find("zm21_mc").currentFrame(), 1);
  wait(50);
  EXPECT_GE(gameMc.find("zm21_mc").currentFrame(), 2);
  untilInputOn();
  play(labelIs("zoom61"));
}

// ---- The door of zoom view 37 and the level's end

TEST_F(Level8, TheDoorTakesItsThreeBowlsInTurnAndEndsTheLevel) {
  resume({{"puzzlein9", 1}}, "zoom37", {35, 29, 9});
  play(drop(35, "zm37_mc") + "expect frame level/zm37_mc 12\nexpect field inputLocked false\n" +
       drop(29, "zm37_mc") + "expect frame level/zm37_mc 22\n");
  // Left and shown again: the door goes at once to the stage it reached.
  play(back + zoom(37) + "expect frame level/zm37_mc 22\nexpect field inputLocked false\n");
  EXPECT_EQ(field("puzzle37"), 0);
  // The last bowl: input stays off for the second before the end.
  dropNow(9, "zm37_mc");
  wait(500);
  EXPECT_EQ(gameMc.find("zm37_mc").currentFrame(), 30);
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(gameMc.currentLabel(), "zoom37");
  wait(1100);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 1);
}

TEST_F(Level8, ADoorWithTwoBowlsInWaitsOnItsThirdStage) {
  resume({{"puzzlein9", 1}, {"i35_hit", 1}, {"i29_hit", 1}}, "main1");
  EXPECT_EQ(gameMc.find("zm37_mc").currentFrame(), 22) << "the scene's copy too";
  play(zoom(37) + "expect frame level/zm37_mc 22\nexpect field inputLocked false\n");
  // With all three poured, a saved game shown again ends at once.
  resume({{"puzzlein9", 1}, {"i35_hit", 1}, {"i29_hit", 1}, {"i9_hit", 1}}, "zoom37");
  play(labelIs("cong"));
  EXPECT_EQ(host.completions, 1);
}

// ---- Inner windows

TEST_F(Level8, TheNetIsMadeInTheNetPiecesWindow) {
  // The Net Piece behind the Stick: its hidden slot moves up when the Stick goes.
  resume({}, "main4", {3, 2, 4});
  play("press inv/2\nrelease level/closeBtn\n" + labelIs("iner1") + "expect hidden inv/2\n" +
       drop(3, "in1_mc") + "expect frame level/in1_mc 7\nexpect field inputLocked false\n" +
       "expect hidden inv/2\n" + drop(4, "in1_mc") + "tap level/in1_mc/obj40\nexpect field puzzlein1 1\n"
       "tap level/closeBtn\n" + labelIs("main4") + "expect visible inv/40\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 40) << "the Net Piece is used up";
  EXPECT_FALSE(level->placed(2));
  // Shown again from a save: as far as the hits go.
  resume({{"i3_hit", 1}}, "main1", {2});
  play(window(2, "expect frame level/in1_mc 7\n"));
  resume({{"i3_hit", 1}, {"i4_hit", 1}}, "main1", {2});
  play(window(2, "expect visible level/in1_mc/obj40\n") + "expect visible inv/2\n");
}

TEST_F(Level8, TheMatchBoxGivesItsStickAndGoes) {
  resume({{"puzzlein4", 1}}, "main2", {26});
  play("press inv/26\nrelease level/closeBtn\n" + labelIs("iner4") + "expect frame level/in4_mc 4\n"
       "tap level/in4_mc/obj36\nexpect field puzzlein4 2\ntap level/closeBtn\n");
  EXPECT_EQ(level->slot(1).currentFrame(), 36);
  // A save with the stick taken but the box still held: gone at the start.
  resume({{"puzzlein4", 2}}, "main2", {26, 36});
  EXPECT_EQ(level->slot(1).currentFrame(), 36);
  EXPECT_FALSE(level->placed(2));
}

TEST_F(Level8, TheUsedItemRuleRunsAtTheStartOfPlay) {
  resume({{"puzzle37", 1}, {"puzzlein1", 1}}, "main1", {20, 2, 40, 34, 26});
  EXPECT_EQ(level->slot(1).currentFrame(), 40);
  EXPECT_EQ(level->slot(2).currentFrame(), 26) << "the Match Box stays while its stick is in it";
  EXPECT_FALSE(level->placed(3));
}

TEST_F(Level8, ThePiecesWindowNeedsBothCluePieces) {
  resume({{"puzzle21", 2}}, "main1", {20});
  play(window(20, "expect visible level/in9_mc/i1\nexpect hidden level/in9_mc/i2\n") + "expect field puzzlein9 0\n");
  resume({{"puzzle21", 2}, {"puzzle36", 2}}, "main4", {20, 34});
  play(window(34, "expect visible level/in9_mc/i1\nexpect visible level/in9_mc/i2\n") +
       "expect field puzzlein9 1\n" + labelIs("main4"));
}

TEST_F(Level8, ClueWindowsSetTheirFlagOnOpeningAndTapWindowsOnTheTap) {
  for (auto [item, k] : {std::pair{12, 3}, std::pair{18, 5}, std::pair{39, 8}}) {
    resume({}, "main1", {item});
    play(window(item) + "expect field puzzlein" + std::to_string(k) + " 1\n");
  }
  for (auto [item, k] : {std::pair{41, 2}, std::pair{22, 6}, std::pair{25, 7}}) {
    const std::string flag = "puzzlein" + std::to_string(k);
    resume({}, "main1", {item});
    play(window(item) + "expect field " + flag + " 0\n" +
         window(item, "tap level/in" + std::to_string(k) + "_mc\n") + "expect field " + flag + " 1\n");
  }
}

TEST_F(Level8, InspectItemsOpenTheirWindowsAndCloseBackWhereTheyWereOpened) {
  const char* hudParts[] = {"bar", "mcNewGameInfo", "mcNewGameInfotxt"};
  resume({}, "main1", {12, 2});
  play("press inv/2\nrelease level/closeBtn\n" + labelIs("iner1") + "expect hidden inv/2\n");
  for (const char* h : hudParts) EXPECT_FALSE(level->mcGamePlayUI.find(h).visible()) << h;
  // Pressed inside a window an inspect item opens nothing and is not dragged.
  play("press inv/12\n" + labelIs("iner1"));
  EXPECT_FALSE(p.display().dragging());
  play("release level/closeBtn\ntap level/closeBtn\n" + labelIs("main1") + "expect visible inv/2\n");
  for (const char* h : hudParts) EXPECT_TRUE(level->mcGamePlayUI.find(h).visible()) << h;
  // Both CluePieces open the pieces window, from a mini-game window too.
  resume({{"puzzle21", 1}}, "zoom61", {20, 34});
  play("press inv/20\nrelease level/closeBtn\n" + labelIs("iner9") + "tap level/closeBtn\n" + labelIs("zoom61") +
       "press inv/34\nrelease level/closeBtn\n" + labelIs("iner9") + "tap level/closeBtn\n" + labelIs("zoom61"));
  EXPECT_TRUE(level->adjacentSwap()) << "the window's handler ran again";
}

TEST_F(Level8, AMoveIntoAViewIsReportedWithTheLevelNumber) {
  resume({}, "main2");
  play(zoom(14) + back + scene(1) + "tap level/main2\n");
  ASSERT_FALSE(shell->reports.empty());
  EXPECT_EQ(shell->reports.back(), "game8zoom14");
  EXPECT_EQ(shell->reports.size(), 1u) << "moves between scenes report nothing";
}

// ---- Mini-game entries and windows

TEST_F(Level8, ViewTwentyOneLeadsIntoTheAdjacentSwapUntilItIsSolved) {
  resume({{"puzzle21", 1}}, "main1");
  EXPECT_EQ(gameMc.find("zm21_mc").currentFrame(), 3) << "the scene's copy waits";
  play(labelIs("main1") + zoom(21) + labelIs("zoom61") + back + zoom(21) + labelIs("zoom61") +
       "expect visible level/skip_btn\nexpect visible level/reset_btn\n");
  // Solved: the follow-up plays once, then the view stands on its last frame.
  resume({{"puzzle21", 1}, {"puzzle61", 1}}, "zoom21");
  play("expect field puzzle51 1\nwait 500\n");
  EXPECT_EQ(gameMc.find("zm21_mc").currentFrame(), gameMc.find("zm21_mc").totalFrames());
  play(take(21, 21) + "expect field puzzle45 1\n" + back + zoom(21) + "expect visible level/zm21_mc/obj20\n");
}

TEST_F(Level8, TheAdjacentSwapIsSolvedInNineteenSwaps) {
  resume({{"puzzle21", 1}}, "zoom61");
  auto first = kShortestSwaps;
  first.pop_back();
  play(swaps(first) + "expect field puzzle61 0\n" + swaps({kShortestSwaps.back()}) + "expect field puzzle61 1\n" +
       labelIs("zoom21") + "expect field puzzle51 1\n");
  for (int k = 1; k <= 17; ++k) EXPECT_EQ(level->adjacentSwap()->frameOf(k), Vgamecontainer8::adjacentSwapTables().goal[k]);
}

TEST_F(Level8, AnUnlistedPairDropsThePickAndAResetKeepsIt) {
  resume({{"puzzle21", 1}}, "zoom61");
  tapNow("puzz61/i1");
  tapNow("puzz61/i2");
  EXPECT_TRUE(level->inputLocked());
  untilInputOn();
  EXPECT_EQ(level->adjacentSwap()->selected(), 0);
  play("expect frame level/puzz61/i1 2\nexpect frame level/puzz61/i2 1\n");
  // No touch reaches the level while a swap runs; tiles wait 100 ms after it.
  tapNow("puzz61/i8");
  tapNow("puzz61/i12");
  tapNow("downbtn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  untilInputOn();
  tapNow("puzz61/i1");
  wait(150);
  EXPECT_EQ(level->adjacentSwap()->selected(), 0);
  play("tap level/reset_btn\n");
  // A pick kept over a reset swaps with a neighbour of it.
  play("tap level/puzz61/i8\ntap level/reset_btn\ntap level/puzz61/i12\n");
  play("expect frame level/puzz61/i8 3\nexpect frame level/puzz61/i12 1\n");
  // A pick is dropped with the window.
  play("tap level/puzz61/i8\n" + back + zoom(21) + labelIs("zoom61") + "tap level/puzz61/i1\n");
  EXPECT_EQ(level->adjacentSwap()->selected(), 1);
}

// The point of the 100 ms and 500 ms after the winning swap: the win counts
// when the window is left meanwhile, and only the jump to zoom21 is left out.
TEST_F(Level8, AWinningSwapCountsWhenTheWindowIsLeftDuringItsDelays) {
  for (bool inTheSettle : {true, false}) {
    SCOPED_TRACE(inTheSettle ? "left in the 100 ms" : "left in the 500 ms");
    resume({{"puzzle21", 1}}, "zoom61");
    lastSwapNow();
    ASSERT_TRUE(level->adjacentSwap()->busy()) << "in the 100 ms after the swap";
    if (!inTheSettle) {
      wait(150);
      ASSERT_FALSE(level->adjacentSwap()->busy());
    }
    tapNow("downbtn");
    EXPECT_EQ(gameMc.currentLabel(), "main1");
    wait(700);
    EXPECT_EQ(field("puzzle61"), 1);
    EXPECT_EQ(gameMc.currentLabel(), "main1") << "no jump from elsewhere";
    EXPECT_FALSE(level->inputLocked());
    play(zoom(21) + "expect field puzzle51 1\n");
  }
}

TEST_F(Level8, AResetOrSkipDuringTheWinsDelayKeepsTheWin) {
  for (const char* button : {"reset_btn", "skip_btn"}) {
    SCOPED_TRACE(button);
    resume({{"puzzle21", 1}}, "zoom61");
    lastSwapNow();
    wait(150);
    play(std::string("tap level/") + button + "\n" + labelIs("zoom21") + "expect field puzzle61 1\n");
  }
}

TEST_F(Level8, SkipsReturnToTheirViewsAtOnce) {
  resume({{"puzzle21", 1}}, "zoom61");
  play("tap level/skip_btn\n" + labelIs("zoom21") + "expect field puzzle61 1\nexpect field puzzle51 1\n");
  resume({{"puzzle36", 1}}, "zoom62");
  play("tap level/skip_btn\n" + labelIs("zoom36") + "expect field puzzle62 1\nexpect field puzzle52 1\n");
  // Solved windows arm nothing.
  resume({{"puzzle36", 1}, {"puzzle62", 1}, {"puzzle52", 1}}, "zoom62");
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  EXPECT_EQ(level->gapSlide(), nullptr) << "the game was not dealt";
}

TEST_F(Level8, TheGapSlidesLinkFromCellSixToElevenWorksOneWay) {
  resume({{"puzzle36", 1}}, "zoom62");
  // The gap starts on cell 2: only its own neighbours move.
  for (int n : {6, 7}) {
    play("tap level/puzz62/i" + std::to_string(n) + "\nexpect frame level/puzz62/i2 3\n");
    EXPECT_EQ(gameMc.find("puzz62/i" + std::to_string(n)).filterCount(), 0u) << "no glow on " << n;
  }
  // The gap put on cell 11: cell 6, which lists 11, moves into it...
  gameMc.find("puzz62/i2").gotoAndStop(1);
  gameMc.find("puzz62/i11").gotoAndStop(3);
  play("tap level/puzz62/i6\nexpect frame level/puzz62/i11 1\nexpect frame level/puzz62/i6 3\n");
  // ...but cell 11 does not list 6, so its picture never goes back.
  play("tap level/puzz62/i11\nexpect frame level/puzz62/i6 3\n");
  play("tap level/reset_btn\nexpect frame level/puzz62/i2 3\nexpect frame level/puzz62/i6 1\n");
  // No touch reaches the level during a move; a new showing deals afresh.
  tapNow("puzz62/i1");
  tapNow("downbtn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom62");
  untilInputOn();
  play("expect frame level/puzz62/i1 3\n" + back + zoom(36) + labelIs("zoom62") + "expect frame level/puzz62/i2 3\n");
}

TEST_F(Level8, TheGapSlideIsSolvedInSixteenMovesAndReturnsAtOnce) {
  auto clicks = puzzles::GapSlide::solve(Vgamecontainer8::gapSlideTables());
  ASSERT_TRUE(clicks);
  ASSERT_EQ(clicks->size(), 16u);
  resume({{"puzzle36", 1}}, "zoom62");
  std::string s;
  for (size_t i = 0; i + 1 < clicks->size(); ++i) s += "tap level/puzz62/i" + std::to_string((*clicks)[i]) + "\n";
  play(s + "expect field puzzle62 0\n");
  tapNow("puzz62/i" + std::to_string(clicks->back()));
  untilInputOn();
  EXPECT_EQ(gameMc.currentLabel(), "zoom36") << "no pause after the winning move";
  EXPECT_EQ(field("puzzle62"), 1);
}

// ---- Resume

TEST_F(Level8, ALevelLeftInAnInnerWindowResumesWhereTheWindowWasOpened) {
  resume({}, "main3", {25});
  play("press inv/25\nrelease level/closeBtn\n" + labelIs("iner7"));
  enter();
  play("tap level/btnContinue\n" + labelIs("main3") + "expect visible inv/25\n");
}

}  // namespace
