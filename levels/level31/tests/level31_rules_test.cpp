// Level 31's rules beyond the base's forms: the Scissor's two cuts, the
// one-way links of the twenty-node board, the tree board's gate and its win
// and skip, the used-item rule's two places, the clue-piece window, the
// sequences and the level end from the last room.
#include <algorithm>

#include "levels/level31/tests/level31_fixture.h"

namespace {

using namespace level31_test;
using Fields = std::vector<std::pair<const char*, std::int64_t>>;
using levels::Vgamecontainer31;

// ---- The Scissor: held hidden while it cuts, back after one cut, gone after both.

class Scissor : public Level31 {
 protected:
  void SetUp() override { startNewGame(); }
  // The Scissor between two items, slot 2 of three.
  void heldAt(const std::string& label, const Fields& fields) { resumeWith(fields, label, {7, 24, 9}); }
};

TEST_F(Scissor, CutsInEitherOrderAndIsGoneAfterBoth) {
  struct Case {
    const char* name;
    int first, second;
  };
  for (const Case& c : {Case{"zoom27 first", 27, 26}, Case{"zoom26 first", 26, 27}}) {
    SCOPED_TRACE(c.name);
    heldAt("zoom" + std::to_string(c.first), {});
    dropNow(24, "zm" + std::to_string(c.first) + "_mc");
    // Mid-cut: hidden in its slot, which stays held, so nothing moves up.
    EXPECT_FALSE(level->slot(2).visible());
    EXPECT_TRUE(level->placed(2));
    EXPECT_EQ(inventory(), (std::vector<int>{7, 24, 9}));
    EXPECT_TRUE(level->inputLocked());
    untilInputOn();
    // Back in the same slot after the first cut.
    EXPECT_TRUE(level->slot(2).visible());
    EXPECT_EQ(inventory(), (std::vector<int>{7, 24, 9}));
    show("zoom" + std::to_string(c.second));
    play(drop(24, "zm" + std::to_string(c.second) + "_mc"));
    EXPECT_EQ(field("i24_hit"), 1);
    EXPECT_EQ(field("i24_hit1"), 1);
    EXPECT_EQ(inventory(), (std::vector<int>{7, 9}));
    // Either view entered again runs the same test: it stays gone.
    show("zoom" + std::to_string(c.first));
    show("zoom" + std::to_string(c.second));
    EXPECT_EQ(inventory(), (std::vector<int>{7, 9}));
  }
}

TEST_F(Scissor, ASecondDropOnTheSameTargetGoesBack) {
  heldAt("zoom26", {{"i24_hit", 1}});
  EXPECT_EQ(gameMc.find("zm26_mc").currentFrame(), gameMc.find("zm26_mc").totalFrames());
  play(drop(24, "zm26_mc"));
  EXPECT_EQ(field("i24_hit1"), 0);
  EXPECT_EQ(inventory(), (std::vector<int>{7, 24, 9}));
  EXPECT_TRUE(level->slot(2).visible());
}

TEST_F(Scissor, TheScenesCopiesSettleItAsTheViewsDo) {
  struct Case {
    const char* name;
    Fields fields;
    const char* scene;
    std::vector<int> held;
  };
  const Case cases[] = {
      {"one cut, its room", {{"i24_hit", 1}}, "main2", {7, 24, 9}},
      {"one cut, the other room", {{"i24_hit1", 1}}, "main4", {7, 24, 9}},
      {"both cuts", {{"i24_hit", 1}, {"i24_hit1", 1}}, "main2", {7, 9}},
      {"both cuts, the other room", {{"i24_hit", 1}, {"i24_hit1", 1}}, "main4", {7, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heldAt(c.scene, c.fields);
    EXPECT_EQ(inventory(), c.held);
    if (c.held.size() == 3) {
      EXPECT_TRUE(level->slot(2).visible());
    }
  }
}

TEST_F(Scissor, ItsSecondCutsFlagIsSavedRestoredAndClearedByANewGame) {
  heldAt("zoom27", {{"i24_hit", 1}});
  play(drop(24, "zm27_mc"));
  level->saveData();
  auto file = saveFile();
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->count("i24_hit1"));
  EXPECT_EQ(file->at("i24_hit1").toInt(), 1);
  enter();
  play("tap level/btnContinue\n");
  EXPECT_EQ(field("i24_hit1"), 1);
  // A new game zeroes it with the rest.
  level->resets();
  EXPECT_EQ(field("i24_hit1"), 0);
}

// ---- Mini-game 61: the stored table, one-way links and double entries.

TEST(Level31Tables, TheTwentyNodeBoardKeepsItsOneWayLinks) {
  const auto t = Vgamecontainer31::kindsTables();
  EXPECT_TRUE(t.problem().empty()) << t.problem();
  EXPECT_FALSE(puzzles::symmetric(t.neighbours));
  // Node 19 names neither 4 nor 8; 12 and 16 name it twice.
  for (int n : {4, 8}) EXPECT_EQ(std::count(t.neighbours[19].begin(), t.neighbours[19].end(), n), 0);
  for (int n : {12, 16}) EXPECT_EQ(std::count(t.neighbours[n].begin(), t.neighbours[n].end(), 19), 2);
}

class Kinds : public Level31 {
 protected:
  void SetUp() override {
    startNewGame();
    resumeWith({{"puzzle13", 1}}, "zoom61");
    ASSERT_EQ(gameMc.currentLabel(), "zoom61");
  }
  int frameOf(int n) { return gameMc.find("puzz61/i" + std::to_string(n)).currentFrame(); }
};

TEST_F(Kinds, ALinkListedOnOneSideOnlyLeadsOneWay) {
  // 4 names 19: its token goes there.
  play(node(61, 4) + node(61, 19) + "wait 520\n");
  EXPECT_EQ(frameOf(19), 3);
  EXPECT_EQ(frameOf(4), 5);
  // 19 does not name 4: the way back is refused, the board unchanged.
  play(node(61, 19) + node(61, 4) + "wait 520\n");
  EXPECT_EQ(frameOf(19), 3);
  EXPECT_EQ(frameOf(4), 5);
  EXPECT_EQ(level->kinds().selected(), 0);
  EXPECT_FALSE(level->inputLocked());
  // 19's own list (12, 15, 16, 9) leads on: 12 was emptied first.
  play(node(61, 12) + node(61, 18) + "wait 520\n" + node(61, 19) + node(61, 12) + "wait 520\n");
  EXPECT_EQ(frameOf(12), 3);
  EXPECT_EQ(frameOf(19), 5);
}

TEST_F(Kinds, TheWinReturnsToTheSymbolsOnlyFromItsOwnShowing) {
  const auto& moves = kindsMoves();
  ASSERT_FALSE(moves.empty());
  std::string s;
  for (size_t j = 0; j + 1 < moves.size(); ++j) s += node(61, moves[j].first) + node(61, moves[j].second);
  play(s);
  tapNow("puzz61/i" + std::to_string(moves.back().first));
  tapNow("puzz61/i" + std::to_string(moves.back().second));
  waitUntil([&] { return field("puzzle61") == 1; });
  // Gone back to the room in the delay: solved, and the player stays.
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main1");
  play("wait 600\nexpect label level main1\n");
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(field("puzzle42"), 0);
  // The symbols' view then plays on once and hands out the Key.
  play(zoom(13) + fieldIs("puzzle42", 1) + "wait 500\n" + take(13, 13));
  EXPECT_EQ(inventory(), (std::vector<int>{13}));
}

// ---- Mini-game 62: gated by zoom view 39; its win and its skip go to zoom view 37 once.

class Tree : public Level31 {
 protected:
  void SetUp() override { startNewGame(); }
  void solveToWin() {
    const auto& moves = kTreeMoves;
    std::string s;
    for (size_t j = 0; j + 1 < moves.size(); ++j) s += node(62, moves[j].first) + node(62, moves[j].second);
    play(s);
    tapNow("puzz62/i" + std::to_string(moves.back().first));
    tapNow("puzz62/i" + std::to_string(moves.back().second));
    waitUntil([&] { return field("puzzle62") == 1; });
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  }
};

TEST_F(Tree, TheBoardWaitsForTheCluesView) {
  resumeWith({{"puzzle37", 1}}, "zoom62");
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(gameMc.find(b).visible()) << b;
  play(node(62, 8) + node(62, 7) + node(62, 12) + "wait 520\n");
  EXPECT_EQ(level->tree().selected(), 0);
  EXPECT_EQ(gameMc.find("puzz62/i8").currentFrame(), 1);
  EXPECT_EQ(gameMc.find("puzz62/i12").currentFrame(), 9);
  // Seen: the next entry deals a board that plays.
  play(back + scene(4) + zoom(39) + back + scene(3) + zoom(37) + labelIs("zoom62"));
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_TRUE(gameMc.find(b).visible()) << b;
  play(node(62, 7) + node(62, 12) + "wait 520\n");
  EXPECT_EQ(gameMc.find("puzz62/i12").currentFrame(), 2);
}

TEST_F(Tree, TheWinGoesToTheSymbolsWhateverShows) {
  resumeWith({{"puzzle37", 1}, {"puzzle48", 1}}, "zoom62", {35});
  solveToWin();
  // The Scale's window opened in the delay: it is closed on the way.
  pressNow("inv/35");
  ASSERT_EQ(gameMc.currentLabel(), "iner5");
  waitUntil([&] { return gameMc.currentLabel() == "zoom37"; });
  EXPECT_EQ(field("puzzle46"), 1);
  EXPECT_TRUE(level->slot(1).visible());
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
}

TEST_F(Tree, ASkipInTheWinsDelayGoesAtOnceAndOnlyOnce) {
  resumeWith({{"puzzle37", 1}, {"puzzle48", 1}}, "zoom62");
  solveToWin();
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom37");
  // Back to the room at once: the dropped return does not come.
  untilInputOn();
  play(back + "wait 600\n" + labelIs("main3"));
  EXPECT_EQ(field("puzzle46"), 1);
}

TEST_F(Tree, ASolvedBoardIsInert) {
  resumeWith({{"puzzle37", 1}, {"puzzle48", 1}, {"puzzle62", 1}}, "zoom62");
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(gameMc.find(b).visible()) << b;
  play(back + labelIs("main3"));
}

// ---- The rest of the level's own rules.

TEST_F(Level31, TheUsedItemRuleRunsAtStartAndOnClosingAWindowNotOnTheBackButton) {
  startNewGame();
  // Saved while the lock of zoom view 6 still played: the Scroll goes at the start of play.
  resumeWith({{"puzzle6", 1}}, "main2", {3, 8});
  EXPECT_EQ(inventory(), (std::vector<int>{8}));
  // The back button keeps a clue spent meanwhile (to a room without the
  // lock's copy); the next closed window drops it.
  resumeWith({}, "zoom1", {3, 18});
  set("puzzle6", 1);
  play(back);
  EXPECT_EQ(inventory(), (std::vector<int>{3, 18}));
  markSounds();
  play("press inv/18\nrelease level/closeBtn\ntap level/closeBtn\n");
  EXPECT_EQ(playedSince("arrowsnd"), 2);
  EXPECT_EQ(inventory(), (std::vector<int>{18}));
}

TEST_F(Level31, TheCluePiecesWindowCountsPickUps) {
  struct Case {
    const char* name;
    Fields fields;
    bool first, second;
    std::int64_t flag;
  };
  const Case cases[] = {
      {"one piece", {{"puzzle18", 1}}, true, false, 0},
      {"both pieces", {{"puzzle18", 1}, {"puzzle19", 1}}, true, true, 1},
  };
  startNewGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resumeWith(c.fields, "main3", {18});
    play("press inv/18\nrelease level/closeBtn\n" + labelIs("iner3"));
    EXPECT_EQ(gameMc.find("i1").visible(), c.first);
    EXPECT_EQ(gameMc.find("i2").visible(), c.second);
    EXPECT_EQ(field("puzzle51"), c.flag);
    EXPECT_EQ(level->currentlabel, "main3");  // a window records no label
  }
}

TEST_F(Level31, ASequenceRestartsOnAWrongPressAndPlaysOnFromFrameTwo) {
  startNewGame();
  resumeWith({{"puzzle50", 1}}, "zoom15");
  play(pressAll(15, {6, 6}) + "expect frame level/loadMc1 1\n" + pressAll(15, {6, 15}) +
       "expect frame level/loadMc1 4\n");
  play(pressAll(15, {5, 10, 4, 13, 6, 11, 4}));
  tapNow("zm15_mc/q11");
  EXPECT_EQ(field("puzzle15"), 1);
  EXPECT_EQ(gameMc.find("loadMc1").currentFrame(), 20);
  waitUntil([&] { return gameMc.find("zm15_mc").currentFrame() == 2; });
}

// Every sequence button shows pressed for 300 ms after its own press, also
// when a second button is pressed meanwhile.
TEST_F(Level31, EachSequenceButtonShowsPressedFor300MsAfterItsOwnPress) {
  struct Case {
    int view;
    const char* gate;
    int first, second;
  } cases[] = {{15, "puzzle50", 1, 2}, {29, "puzzle41", 1, 2}, {32, "puzzle52", 1, 2}, {35, "puzzle53", 1, 2}};
  startNewGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    resumeWith({{c.gate, 1}}, "zoom" + std::to_string(c.view));
    const std::string clip = "zm" + std::to_string(c.view) + "_mc/q";
    const std::string a = clip + std::to_string(c.first), b = clip + std::to_string(c.second);
    tapNow(a);
    wait(100);
    tapNow(b);
    EXPECT_EQ(frameOf(a), 2);
    EXPECT_EQ(frameOf(b), 2);
    wait(150);
    EXPECT_EQ(frameOf(a), 2) << "still within its 300 ms";
    wait(100);
    EXPECT_EQ(frameOf(a), 1);
    EXPECT_EQ(frameOf(b), 2);
    wait(100);
    EXPECT_EQ(frameOf(b), 1);
  }
}

TEST_F(Level31, TheScenesHideWhatIsDone) {
  startNewGame();
  expectScenesHide({
      {"a view with two items keeps its hotspot", {{"puzzle30", 2}}, 2, {}, {"zoom31"}},
      {"both taken", {{"puzzle30", 2}, {"puzzle31", 1}}, 2, {"zoom31"}, {}},
      {"the fifth Hammer's picture goes, its hotspot stays", {{"puzzle5", 1}}, 4, {"obj5"}, {"zoom5"}},
      {"a clue view stays until its lock opens", {{"puzzle44", 1}}, 4, {}, {"zoom24"}},
      {"its lock open", {{"puzzle24", 1}}, 4, {"zoom24"}, {}},
      {"the tree board solved", {{"puzzle62", 1}}, 4, {"zoom39"}, {"zoom38"}},
      {"the fruits in, the stones' sequence solved", {{"puzzle29", 1}}, 2, {"zoom28"}, {"zoom26"}},
  });
}

TEST_F(Level31, TheLastRoomEndsALevelWhoseLastLockIsOpen) {
  startNewGame();
  resumeWith({{"puzzle47", 1}}, "main4", {37});
  play(labelIs("cong"));
  expectEndedOnceAndCleared();
}

TEST_F(Level31, TheSymbolsCopyOnTheFirstRoomNeverOpensTheWindow) {
  startNewGame();
  resumeWith({{"puzzle13", 1}}, "main1");
  EXPECT_EQ(gameMc.currentLabel(), "main1");
  EXPECT_EQ(gameMc.find("zm13_mc").currentFrame(), 3);
  EXPECT_EQ(field("puzzle42"), 0);
  play(zoom(13) + labelIs("zoom61"));
}

// The Hammer's hotspot stays once the Hammer is taken: its line stops
// offering it.
TEST_F(Level31, TheHammersSpotStopsOfferingItOnceTaken) {
  startNewGame();
  resumeWith({}, "main4");
  EXPECT_EQ(gameMc.find("zoom5").currentFrame(), 1) << "the Hammer still to take";
  resumeWith({{"puzzle5", 1}}, "main4");
  EXPECT_TRUE(gameMc.find("zoom5").visible());
  EXPECT_EQ(gameMc.find("zoom5").totalFrames(), 2);
  EXPECT_EQ(gameMc.find("zoom5").currentFrame(), 2) << "taken";
}

}  // namespace
