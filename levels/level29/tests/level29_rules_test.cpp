// Level 29's rules beyond the base's forms: locks and sequences behind their
// clues, the pieces windows, the slot fills, the scenes' hides, the two token
// slides (a reset leaves no glow, the wins' returns) and the one level end,
// from the view or from scene 3's copy of its clip.
#include "levels/level29/tests/level29_fixture.h"

namespace {

using namespace level29_test;

// Every lock opens on its answer once its clue is seen, and hands out its item.
TEST_F(Level29, EachLockOpensOnItsAnswerBehindItsClue) {
  struct Case {
    int view;
    const char* clue;
    std::vector<int> answer;
    int item;
  };
  const std::vector<Case> cases = {
      {2, "puzzlein1", {2, 3, 4, 5, 6}, 2},
      {3, "puzzlein2", {8, 7, 6, 5, 4, 3, 2, 1}, 3},
      {5, "puzzlein3", {1, 2, 3, 4, 5}, 5},
      {7, "puzzle6", {5, 2, 4, 1, 3}, 7},
      {11, "puzzle10", {3, 2, 4, 1}, 10},
      {15, "puzzlein4", {2, 3, 4}, 14},
      {18, "puzzle17", {4, 5, 6, 2}, 16},
      {21, "puzzlein5", {6, 3, 5, 7, 1, 8}, 19},
      {26, "puzzle25", {2, 5, 3, 1}, 23},
      {31, "puzzle30", {4, 4, 4, 5, 5, 5, 3, 3, 3, 2, 2, 2}, 28},
  };
  startNewGame();
  for (const Case& c : cases) {
    const std::string view = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    // Without its clue the right answer does nothing.
    resumeWith({}, view.c_str());
    play(openLock(c.view, c.answer));
    EXPECT_EQ(field(flag), 0) << view;
    EXPECT_FALSE(gameMc.find("hint_btn").visible()) << view;
    resumeWith({{c.clue, 1}}, view.c_str());
    EXPECT_TRUE(gameMc.find("hint_btn").visible()) << view;
    play(openLock(c.view, c.answer) + take(c.view, c.item));
    EXPECT_EQ(field(flag), 2) << view;
    EXPECT_EQ(inventory(), std::vector<int>{c.item}) << view;
  }
}

// Zoom view 22's order: a wrong press starts the order again, and is not
// its first step; the progress shows two frames a press.
TEST_F(Level29, AWrongPressStartsTheOrderAgain) {
  startNewGame();
  resumeWith({{"puzzlein6", 1}}, "zoom22", {19});
  play(pressAll(22, {2, 2, 1, 3, 4}) + "wait 500\n");
  EXPECT_EQ(field("puzzle22"), 0);
  std::vector<int> progress;
  for (int b : {2, 1, 3, 4}) {
    play(pressAll(22, {b}));
    progress.push_back(gameMc.find("loadMc1").currentFrame());
  }
  EXPECT_EQ(progress, (std::vector<int>{2, 4, 6, 8}));
  play("wait 500\n");
  EXPECT_EQ(field("puzzle22"), 1);
  EXPECT_EQ(inventory(), std::vector<int>{}) << "the Clue paper goes with the order solved";
  // Behind its clue only: without it the presses count nothing.
  resumeWith({}, "zoom22");
  play(pressAll(22, {2, 1, 3, 4}) + "wait 500\n");
  EXPECT_EQ(field("puzzle22"), 0);
  EXPECT_EQ(gameMc.find("loadMc1").currentFrame(), 1);
}

// A pieces window shows the pieces picked up so far, used up or not, and
// gives its flag only when it is opened with all of them.
TEST_F(Level29, APiecesWindowGivesItsFlagOnceOpenedWithEveryPiece) {
  struct Case {
    Fields fields;
    int item, window;
    std::vector<bool> shown;
    int flag;
  };
  const std::vector<Case> cases = {
      {{{"puzzle12", 1}, {"puzzle14", 1}}, 11, 4, {true, false, true}, 0},
      {{{"puzzle12", 1}, {"puzzle13", 1}, {"puzzle14", 1}}, 11, 4, {true, true, true}, 1},
      {{{"puzzle20", 2}}, 17, 5, {true, false}, 0},
      {{{"puzzle20", 2}, {"puzzle43", 1}}, 18, 5, {true, true}, 1},
  };
  startNewGame();
  for (const Case& c : cases) {
    const std::string clip = "in" + std::to_string(c.window) + "_mc/i", flag = "puzzlein" + std::to_string(c.window);
    resumeWith(c.fields, "main1", {c.item});
    play("press inv/" + std::to_string(c.item) + "\nrelease level/closeBtn\n");
    ASSERT_EQ(gameMc.currentLabel(), "iner" + std::to_string(c.window));
    for (size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(gameMc.find(clip + std::to_string(i + 1)).visible(), c.shown[i]) << clip << i + 1;
    EXPECT_EQ(field(flag), c.flag) << flag;
    play("tap level/closeBtn\n");
    EXPECT_EQ(gameMc.currentLabel(), "main1");
  }
}

// The crowns fill their stand in any order; the last one completes it.
TEST_F(Level29, TheLastCrownWhicheverItIsCompletesTheStand) {
  startNewGame();
  for (const std::vector<int>& order : {std::vector<int>{8, 6, 7}, std::vector<int>{7, 8, 6}}) {
    resumeWith({}, "zoom9", {6, 7, 8});
    play(drop(order[0], "zm9_mc") + drop(order[1], "zm9_mc"));
    EXPECT_EQ(field("puzzle9"), 0);
    // Left and entered again: the placed crowns show.
    play(back + zoom(9));
    for (int k = 0; k < 3; ++k) {
      const bool placed = field("i" + std::to_string(6 + k) + "_hit") == 1;
      EXPECT_EQ(gameMc.find("zm9_mc/i" + std::to_string(k + 1)).visible(), placed);
    }
    play(drop(order[2], "zm9_mc"));
    EXPECT_EQ(field("puzzle9"), 1);
    EXPECT_TRUE(inventory().empty());
    play(take(9, 9));
    EXPECT_EQ(inventory(), std::vector<int>{9});
  }
  // The key only works on its own cupboard.
  resumeWith({}, "zoom9", {3});
  play(drop(3, "zm9_mc"));
  EXPECT_EQ(inventory(), std::vector<int>{3});
  EXPECT_EQ(field("i3_hit"), 0);
}

TEST_F(Level29, ScenesHideWhatIsDone) {
  startNewGame();
  expectScenesHide({
      {"a lock open, its item not taken", {{"puzzle3", 1}}, 1, {}, {"zoom3"}},
      {"both items of the cabinet needed", {{"puzzle5", 2}}, 4, {}, {"zoom5"}},
      {"both items of the cabinet taken", {{"puzzle5", 2}, {"puzzle40", 1}}, 4, {"zoom5"}, {}},
      {"a clue seen stays", {{"puzzle30", 1}}, 1, {}, {"zoom30"}},
      {"a clue goes with its lock", {{"puzzle30", 1}, {"puzzle31", 1}}, 1, {"zoom30"}, {}},
      {"the bowl keeps its second item", {{"puzzle28", 2}}, 2, {}, {"zoom28"}},
      {"items taken from the room", {{"puzzle1", 1}, {"puzzle27", 1}}, 1, {"obj1", "zoom1", "obj24", "zoom27"}, {}},
      {"the drum goes with its pads solved", {{"puzzle19", 1}, {"puzzle20", 1}}, 3, {"zoom19"}, {"zoom20", "zoom34"}},
  });
}

// Zoom view 16, filled and its board unsolved, goes on into the board;
// scene 2's copy of its clip leaves the player on the scene.
TEST_F(Level29, OnlyTheViewOpensTheFirstBoard) {
  startNewGame();
  resumeWith(kAtKinds, "main2");
  EXPECT_EQ(gameMc.currentLabel(), "main2");
  EXPECT_EQ(gameMc.find("zm16_mc").currentFrame(), 3);
  play(zoom(16) + "expect label level zoom61\n");
  EXPECT_FALSE(level->inputLocked());
}

class Level29Kinds : public Level29 {
 protected:
  void SetUp() override {
    startNewGame();
    resumeWith(kAtKinds, "zoom61");
    ASSERT_EQ(gameMc.currentLabel(), "zoom61");
  }
};

size_t glowing(platform::Part board, int nodes) {
  size_t n = 0;
  for (int k = 1; k <= nodes; ++k) n += board.find(std::string("i").append(std::to_string(k))).filterCount() > 0;
  return n;
}

// A reset while a token is selected drops the selection and its glow, on
// both boards.
TEST_F(Level29Kinds, AResetLeavesNoTokenLooksSelected) {
  for (int w : {61, 62}) {
    if (w == 62) resumeWith(kAtTree, "zoom62");
    platform::Part board = gameMc.find("puzz" + std::to_string(w));
    const int from = solution(w).front().first, nodes = w == 61 ? 12 : 14;
    play(node(w, from));
    ASSERT_EQ(glowing(board, nodes), 1u) << w;
    play("tap level/reset_btn\n");
    EXPECT_EQ(glowing(board, nodes), 0u) << w;
    EXPECT_EQ((w == 61 ? level->kinds() : level->tree()).selected(), 0) << w;
  }
}

TEST_F(Level29Kinds, TheWinReturnsToTheFrameHalfASecondLaterAndPlaysItOn) {
  playToWin(61);
  wait(400);
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  play("wait 200\nexpect label level zoom16\n");
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(field("puzzle50"), 1);
  EXPECT_FALSE(level->inputLocked());
  play(take(16, 15));
  EXPECT_EQ(field("puzzle16"), 2);
}

TEST_F(Level29Kinds, AWinLeftBeforeItsReturnStaysWhereThePlayerWent) {
  playToWin(61);
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main2");
  play("wait 600\nexpect label level main2\n");
  EXPECT_EQ(field("puzzle61"), 1);
  // Scene 2's copy of the frame plays on once, as the view would.
  EXPECT_EQ(field("puzzle50"), 1);
}

TEST_F(Level29Kinds, ASolvedBoardShowsOnlyItsWayBack) {
  resumeWith({{"puzzle16", 1}, {"puzzle61", 1}}, "zoom61");
  for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(gameMc.find(b).visible()) << b;
  // The board takes no move.
  std::vector<int> before, after;
  for (int k = 1; k <= 12; ++k) before.push_back(gameMc.find("puzz61/i" + std::to_string(k)).currentFrame());
  const auto first = solution(61).front();
  play(node(61, first.first) + node(61, first.second) + "wait 600\n");
  for (int k = 1; k <= 12; ++k) after.push_back(gameMc.find("puzz61/i" + std::to_string(k)).currentFrame());
  EXPECT_EQ(after, before);
  EXPECT_EQ(glowing(gameMc.find("puzz61"), 12), 0u);
  play(back + "expect label level main2\n");
}

class Level29Tree : public Level29 {
 protected:
  void SetUp() override {
    startNewGame();
    resumeWith(kAtTree, "zoom62");
    ASSERT_EQ(gameMc.currentLabel(), "zoom62");
  }
};

// Gone back to the scene in the win's delay: the jump to the door still
// comes, its last animation plays with input on and the level ends once.
TEST_F(Level29Tree, TheWinGoesToTheDoorWhateverShows) {
  playToWin(62);
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main3");
  wait(600);
  EXPECT_EQ(gameMc.currentLabel(), "zoom34");
  EXPECT_EQ(field("puzzle51"), 1);
  // Scene 3's copy of the door has begun the level end, which keeps input
  // off until the congratulation screen, the door's own end too.
  EXPECT_TRUE(level->inputLocked());
  play("wait 3000\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

TEST_F(Level29Tree, TheWinGoesToTheDoorFromAnOpenInnerWindow) {
  resumeWith(kAtTree, "zoom62", {1});
  playToWin(62);
  // The Clue pressed and still held when the jump comes.
  pressNow("inv/1");
  ASSERT_EQ(gameMc.currentLabel(), "iner1");
  wait(600);
  EXPECT_EQ(gameMc.currentLabel(), "zoom34");
  EXPECT_FALSE(level->clicked);
  EXPECT_TRUE(level->slot(1).visible());
  play("wait 3000\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

// The skip goes to the door, whose last animation plays with input on;
// left half way, scene 3's copy of the door ends the level, once.
TEST_F(Level29Tree, TheSceneCopyEndsTheLevelOnceWhenTheDoorIsLeftMidWay) {
  tapNow("skip_btn");
  ASSERT_EQ(gameMc.currentLabel(), "zoom34");
  EXPECT_EQ(field("puzzle51"), 1);
  EXPECT_FALSE(level->inputLocked());
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main3");
  play("wait 3000\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

// Scene 3 shown with the last board solved ends the level by its copy of
// the door, as a game continued at the door does once it has played on.
TEST_F(Level29, SceneThreeOrTheDoorEndTheLevelOnceTheLastBoardIsSolved) {
  const std::vector<std::pair<Fields, const char*>> cases = {
      {{{"puzzle34", 1}, {"puzzle62", 1}}, "main3"},
      {{{"puzzle34", 1}, {"puzzle62", 1}, {"puzzle51", 1}}, "main3"},
      {{{"puzzle34", 1}, {"puzzle62", 1}, {"puzzle51", 1}}, "zoom34"},
  };
  for (const auto& [fields, label] : cases) {
    host.completions = 0;
    resumeWith(fields, label);
    play("wait 3000\nexpect label level cong\n");
    EXPECT_EQ(field("puzzle51"), 0) << label << ": reset by the end";
    expectEndedOnceAndCleared();
  }
  // Unsolved, the scene stays and no window opens.
  resumeWith(kAtTree, "main3");
  play("wait 3000\nexpect label level main3\n");
}

}  // namespace
