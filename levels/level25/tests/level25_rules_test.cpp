// Level 25's rules beyond the base's forms: the token slides' exchange and
// returns (the first only from its own showing, the second whatever shows,
// a skip in the delay at once and once), the mini-game entries, the paper
// pieces, the Box and Bag used up on closing, item 13's own flag in view 24
// and the level end.
#include "levels/level25/tests/level25_fixture.h"

namespace {

using namespace level25_test;

// Resume states with the five pieces placed, the same ones the playthrough drops in views 14 and
// 35. puzzle61 and puzzle62 are not set here; the test of a solved board adds them.
const Fields kAtRings = {{"puzzle14", 1}, {"i39_hit", 1}, {"i38_hit", 1}, {"i11_hit", 1}, {"i9_hit", 1}, {"i12_hit", 1}};
const Fields kAtSides = {{"puzzle35", 1}, {"i23_hit", 1}, {"i27_hit", 1}, {"i25_hit", 1}, {"i24_hit", 1}, {"i30_hit", 1}};

// The helpers take the board's number: 61 is the rings and any other value falls through to the
// sides, so pass 61 or 62.
class Level25Boards : public Level25 {
 protected:
  void SetUp() override { startNewGame(); }
  puzzles::TokenSlide& game(int w) { return w == 61 ? level->rings() : level->sides(); }
  static puzzles::TokenSlideTables tablesOf(int w) {
    return w == 61 ? levels::Vgamecontainer25::ringTables() : levels::Vgamecontainer25::sideTables();
  }
  void open(int w) {
    resumeWith(w == 61 ? kAtRings : kAtSides, "zoom" + std::to_string(w));
    ASSERT_EQ(gameMc.currentLabel(), "zoom" + std::to_string(w));
  }
  // Relative to gameMc, so without the level/ prefix that script lines use.
  std::string nodePath(int w, int n) { return "puzz" + std::to_string(w) + "/i" + std::to_string(n); }
  // The frame a node shows is its token's kind; an empty node shows 5 on the rings and 3 on the
  // sides.
  int frameOf(int w, int n) { return gameMc.find(nodePath(w, n)).currentFrame(); }
  // Solved by play, the last move by frames so that the win's return is
  // still pending.
  void solveToWin(int w) {
    const auto moves = puzzles::TokenSlide::solve(tablesOf(w));
    ASSERT_TRUE(moves);
    std::string s;
    for (size_t j = 0; j + 1 < moves->size(); ++j) s += node(w, (*moves)[j].first) + node(w, (*moves)[j].second);
    play(s);
    tapNow(nodePath(w, moves->back().first));
    tapNow(nodePath(w, moves->back().second));
    // The win flag comes before the return, so stopping at it leaves the 500 ms delay still
    // running; the label check confirms that the board still shows.
    waitUntil([&] { return field("puzzle" + std::to_string(w)) == 1; });
    ASSERT_EQ(gameMc.currentLabel(), "zoom" + std::to_string(w));
  }
};

// The target node takes the moved token's own kind at the exchange.
TEST_F(Level25Boards, AMoveCarriesTheTokensKindAndKeepsTheCounts) {
  // kind is the frame the token brings, empty the board's frame for a free node. In the first case
  // node 4 holds a 4 and node 17 a 5; after the slide 17 shows 4 and 4 shows 5.
  struct Case {
    int w, from, to, kind, empty;
  };
  for (const Case& c : {Case{61, 4, 17, 4, 5}, Case{61, 13, 18, 1, 5}, Case{62, 3, 15, 2, 3}, Case{62, 9, 16, 1, 3}}) {
    SCOPED_TRACE(c.w * 100 + c.from);
    open(c.w);
    tapNow(nodePath(c.w, c.from));
    tapNow(nodePath(c.w, c.to));
    // 350 ms is inside the 400 ms slide; the further 100 ms below brings the clock to 450, past
    // the exchange but before the rest ends at 500.
    wait(350);
    // Still sliding and holding: both glow, the frames not yet traded.
    EXPECT_EQ(frameOf(c.w, c.to), c.empty);
    EXPECT_TRUE(level->inputLocked());
    wait(100);
    EXPECT_EQ(frameOf(c.w, c.to), c.kind);
    EXPECT_EQ(frameOf(c.w, c.from), c.empty);
    EXPECT_FALSE(level->inputLocked());
    EXPECT_TRUE(game(c.w).moving());  // the settle's 100 ms
    EXPECT_LE(waitUntil([&] { return !game(c.w).moving(); }), 150);
    // Indexed by frame number, 1 to 5, with slot 0 unused. A move swaps two frames, so the tally
    // must equal the start's; a lost or doubled token would change it.
    std::vector<int> count(6, 0);
    for (int n = 1; n <= tablesOf(c.w).nodes(); ++n) ++count[static_cast<size_t>(frameOf(c.w, n))];
    std::vector<int> start(6, 0);
    for (int n = 1; n <= tablesOf(c.w).nodes(); ++n) ++start[static_cast<size_t>(tablesOf(c.w).start[n])];
    EXPECT_EQ(count, start);
  }
}

TEST_F(Level25Boards, ClicksThatFitNoMoveSelectNothing) {
  open(61);
  // An empty node with nothing selected.
  tapNow(nodePath(61, 17));
  EXPECT_EQ(level->rings().selected(), 0);
  // Another token cancels and is not selected by that click.
  tapNow(nodePath(61, 1));
  tapNow(nodePath(61, 5));
  EXPECT_EQ(level->rings().selected(), 0);
  // An empty node out of reach: refused, input off for 100 ms, nothing moved.
  tapNow(nodePath(61, 1));
  // Node 17 accepts the token of node 4 in the move test, so it is the reach from node 1 that
  // refuses this move, not the target.
  tapNow(nodePath(61, 17));
  EXPECT_TRUE(level->inputLocked());
  EXPECT_LE(waitUntil([&] { return !level->inputLocked(); }), 150);
  EXPECT_EQ(frameOf(61, 1), 4);
  EXPECT_EQ(frameOf(61, 17), 5);
  // A reset drops a selection.
  tapNow(nodePath(61, 4));
  play("tap level/reset_btn\n");
  EXPECT_EQ(level->rings().selected(), 0);
}

TEST_F(Level25Boards, TheRingsReturnOnlyFromTheShowingTheyWereWonIn) {
  open(61);
  solveToWin(61);
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main2");
  // 600 ms outlasts the 500 ms delay, so a return that ignored the change of view would have shown
  // zoom14 by now.
  play("wait 600\nexpect label level main2\n");
  EXPECT_EQ(field("puzzle61"), 1);
}

TEST_F(Level25Boards, TheRingsWinReturnsWithInputOffUntilTheViewPlaysOn) {
  open(61);
  solveToWin(61);
  wait(520);
  EXPECT_EQ(gameMc.currentLabel(), "zoom14");
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(field("puzzle51"), 1);
  untilInputOn();
  EXPECT_FALSE(level->inputLocked());
}

TEST_F(Level25Boards, TheSidesWinGoesToItsViewWhateverShowsWithInputOn) {
  open(62);
  solveToWin(62);
  tapNow("downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main4");
  wait(520);
  EXPECT_EQ(gameMc.currentLabel(), "zoom35");
  EXPECT_FALSE(level->inputLocked());
}

TEST_F(Level25Boards, ASkipInAWinsDelayReturnsAtOnceAndOnce) {
  for (int w : {61, 62}) {
    SCOPED_TRACE(w);
    open(w);
    solveToWin(w);
    tapNow("skip_btn");
    const std::string view = w == 61 ? "zoom14" : "zoom35";
    EXPECT_EQ(gameMc.currentLabel(), view);
    EXPECT_EQ(field(w == 61 ? "puzzle51" : "puzzle52"), 1);
    // Gone on to the scene: the dropped return does not come back for it.
    untilInputOn();
    play(back);
    // Longer than the delay the skip cut short. This matters most for the sides, whose return
    // would fire from the scene too if it were still pending.
    play("wait 600\nexpect label level main" + std::string(w == 61 ? "2" : "4") + "\n");
  }
}

TEST_F(Level25Boards, ASolvedWindowShowsNoButtonsAndNoPlayableNode) {
  for (int w : {61, 62}) {
    SCOPED_TRACE(w);
    Fields f = w == 61 ? kAtRings : kAtSides;
    f.emplace_back(w == 61 ? "puzzle61" : "puzzle62", 1);
    resumeWith(f, "zoom" + std::to_string(w));
    for (const char* b : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(gameMc.find(b).visible()) << b;
    // Nodes 4 and 3 hold tokens that the move test can pick up on an unsolved board, so a
    // selection of 0 comes from the solved state.
    tapNow(nodePath(w, w == 61 ? 4 : 3));
    EXPECT_EQ(game(w).selected(), 0);
    play(back + "expect label level main" + std::string(w == 61 ? "2" : "4") + "\n");
  }
}

using Level25Entries = Level25;

TEST_F(Level25Entries, TheFifthPieceOpensTheWindowAndTheScenesCopyWaits) {
  startNewGame();
  resumeWith({{"i39_hit", 1}, {"i38_hit", 1}, {"i11_hit", 1}, {"i9_hit", 1}}, "zoom14", {12});
  play(drop(12, "zm14_mc") + "expect label level zoom61\n" + back + "expect label level main2\n");
  EXPECT_EQ(gameMc.find("zm14_mc").currentFrame(), 3);
  EXPECT_EQ(field("puzzle14"), 1);
  play(zoom(14) + "expect label level zoom61\n");
}

// The Frame's spot asks for its pieces until its board is solved and the
// view has played on: full, it still leads to the board.
TEST_F(Level25Entries, TheFramesLineGoesOnceItsBoardIsDone) {
  startNewGame();
  const std::vector<std::pair<const char*, std::int64_t>> full = {{"puzzle14", 1}};
  resumeWith(full, "main2");
  EXPECT_EQ(gameMc.find("zoom14").currentFrame(), 1) << "full, its board to solve";
  resumeWith({{"puzzle14", 1}, {"puzzle61", 1}, {"puzzle51", 1}}, "main2");
  EXPECT_EQ(gameMc.find("zoom14").currentFrame(), gameMc.find("zoom14").totalFrames());
  // Guards the check above: in a clip of one frame, the first and the last frame would be the
  // same.
  EXPECT_EQ(gameMc.find("zoom14").totalFrames(), 2);
}

using Level25Rules = Level25;

TEST_F(Level25Rules, ItemOneRestsOnTheSlotWithInputOnAcrossARestart) {
  startNewGame();
  resumeWith({{"puzzle2", 2}}, "zoom3", {1});
  dropNow(1, "zm3_mc");
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(gameMc.find("zm3_mc").currentFrame(), 2);
  EXPECT_EQ(field("i1_hit"), 1);
  enter();
  play("tap level/btnContinue\nexpect label level zoom3\nexpect frame level/zm3_mc 2\nexpect field i1_hit 1\n");
}

TEST_F(Level25Rules, ItemThirteenSetsItsOwnFlagInViewTwentyFour) {
  startNewGame();
  resumeWith({}, "zoom24", {13});
  play(drop(13, "zm24_mc"));
  EXPECT_EQ(field("i13_hit1"), 1);
  EXPECT_EQ(field("i13_hit"), 0);
  EXPECT_TRUE(gameMc.find("zm24_mc/i1").visible());
  EXPECT_FALSE(gameMc.find("zm24_mc/i2").visible());
}

TEST_F(Level25Rules, TheScissorOpensTheBagOnlyInItsWindow) {
  startNewGame();
  resumeWith({{"puzzle33", 1}, {"puzzle41", 1}}, "zoom33", {29, 40});
  play(drop(29, "zm33_mc"));
  EXPECT_EQ(field("i29_hit"), 0);
  EXPECT_EQ(inventory(), (std::vector<int>{29, 40}));
  play(window(40, drop(29, "in6_mc") + "tap level/in6_mc/obj41\n"));
  EXPECT_EQ(field("i29_hit"), 1);
  EXPECT_EQ(field("puzzlein6"), 1);
  // The Bag goes as its window closes.
  EXPECT_EQ(inventory(), (std::vector<int>{41}));
}

TEST_F(Level25Rules, EmptiedBoxesAndBagLeaveAtTheStartOfPlay) {
  startNewGame();
  // Item 8 goes because puzzlein2 is 2, and item 40 because puzzlein6 is 1. Item 10 stays since
  // puzzlein4 is still 1, and 38 is not a container.
  resumeWith({{"puzzlein2", 2}, {"puzzlein4", 1}, {"puzzlein6", 1}}, "main1", {8, 10, 40, 38});
  EXPECT_EQ(inventory(), (std::vector<int>{10, 38}));
}

TEST_F(Level25Rules, ThePiecesWindowSetsItsFlagOnlyWithBothPieces) {
  startNewGame();
  // puzzle44 goes with item 14 and puzzle47 with item 32; with the first alone the window can be
  // opened and closed, but puzzlein8 stays 0.
  resumeWith({{"puzzle44", 1}}, "main1", {14});
  play(window(14));
  EXPECT_EQ(field("puzzlein8"), 0);
  resumeWith({{"puzzle44", 1}, {"puzzle47", 1}}, "main1", {14, 32});
  play("press inv/32\nrelease level/closeBtn\n");
  EXPECT_TRUE(gameMc.find("in8_mc/i1").visible());
  EXPECT_TRUE(gameMc.find("in8_mc/i2").visible());
  EXPECT_EQ(field("puzzlein8"), 1);
}

TEST_F(Level25Rules, ScenesHideWhatIsDone) {
  startNewGame();
  // Each row gives a label, the fields to set, the scene number, the parts that must be hidden and
  // those that must still show. Rows two and three differ by puzzle44 alone: with puzzle14 at 2
  // one reward is gone, and view 14's hotspot stays until the other is taken too.
  expectScenesHide({
      {"lock open, item still there", {{"puzzle2", 1}}, 1, {"zoom1"}, {"zoom3"}},
      {"one of two rewards", {{"puzzle14", 2}}, 2, {}, {"zoom14"}},
      {"both rewards", {{"puzzle14", 2}, {"puzzle44", 1}}, 2, {"zoom14"}, {}},
      {"clues on other scenes", {{"puzzle9", 1}, {"puzzle11", 1}}, 3, {"zoom42"}, {"zoom17"}},
      {"clue of view 11", {{"puzzle11", 1}}, 1, {"zoom43"}, {}},
      {"loose objects", {{"puzzle41", 1}}, 4, {"zoom41", "obj40"}, {"zoom39"}},
      {"the last view never", {{"puzzle39", 0}, {"puzzle38", 2}, {"puzzle37", 2}}, 4, {"zoom38", "zoom37"}, {"zoom39"}},
  });
}

TEST_F(Level25Rules, TheFourthSymbolEndsTheLevelASecondAfterTheAnimation) {
  startNewGame();
  resumeWith({{"i31_hit", 1}, {"i33_hit", 1}, {"i35_hit", 1}}, "zoom39", {36});
  EXPECT_TRUE(gameMc.find("zm39_mc/i1").visible());
  EXPECT_FALSE(gameMc.find("zm39_mc/i4").visible());
  dropNow(36, "zm39_mc");
  // The flag is set at the drop, before the animation ends, so a save made in between already
  // holds it; the resume test below starts from that state.
  EXPECT_EQ(field("puzzle39"), 1);
  platform::Part clip = gameMc.find("zm39_mc");
  waitUntil([&] { return clip.currentFrame() == clip.totalFrames(); });
  // Measured from the clip's last frame: 900 ms is short of the 1000 ms given to levelEnd, and the
  // 200 below make 1100, past it.
  wait(900);
  EXPECT_EQ(gameMc.currentLabel(), "zoom39");
  play("wait 200\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

TEST_F(Level25Rules, AGameSavedAfterTheLastSymbolEndsOnResume) {
  startNewGame();
  // The flag is set and no symbol is dropped, so the end has to come from the resumed view itself.
  // Without that, a level saved at this point would have no step left to finish it.
  resumeWith({{"puzzle39", 1}}, "zoom39");
  play("wait 1000\nexpect label level cong\n");
  expectEndedOnceAndCleared();
}

}  // namespace
