// Level 17's two boards in their windows: the ring rotation's turns, the path
// walk's moves and the one move at a time it keeps whatever is pressed, reset
// or left meanwhile, the skips, and the entries of zoom views 24 and 41.
#include "levels/level17/tests/level17_fixture.h"

namespace {

using namespace level17_test;
using levels::Vgamecontainer17;
using platform::EventType;
using Fields = std::map<std::string, std::int64_t>;

class Level17Boards : public Level17 {
 protected:
  std::vector<int> cells(const char* board, int n) const {
    std::vector<int> v;
    for (int k = 1; k <= n; ++k) v.push_back(frameOf(std::string(board) + std::to_string(k)));
    return v;
  }
  std::vector<int> ring() const { return cells("puzz61/i", 5); }
  std::vector<int> walkBoard() const { return cells("puzz62/q", 16); }
  // A tap through the real input queue, with one frame of the clock: what
  // a player's tap does while something runs.
  void tapNow(const std::string& path) {
    const platform::Point at = runner.resolve(path).centreOnStage();
    p.display().post(platform::Stage::PointerKind::Down, at);
    p.display().post(platform::Stage::PointerKind::Up, at);
    p.frames().step();
  }
  // A move's two presses, the clock left alone.
  void pressMove(int cell, int dir) {
    touch("puzz62/q" + std::to_string(cell), EventType::Press);
    touch("puzz62/h" + std::to_string(dir), EventType::Press);
  }
  // The path walk's moves, solved on the board the art lays out.
  std::vector<puzzles::PathMove> solution() const {
    const auto t = Vgamecontainer17::pathTables();
    return puzzles::PathWalk::solve(t, puzzles::PathWalk::reach(gameMc.find("puzz62"), t)).value_or(
        std::vector<puzzles::PathMove>{});
  }
  const std::vector<int> kRingStart{5, 4, 2, 1, 3};
  const std::vector<int> kWalkStart{5, 2, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 4, 1, 1};
};

TEST_F(Level17Boards, TheRingsTurnTheirThreeCellsAndReset) {
  resume("zoom24", {{"puzzle24", 1}});
  play("expect label level zoom61\nexpect visible level/skip_btn\nexpect visible level/reset_btn\n");
  EXPECT_EQ(ring(), kRingStart);
  EXPECT_FALSE(level->ring().solved());
  play(ringTurns({3}, 61));
  EXPECT_EQ(ring(), (std::vector<int>{5, 1, 2, 3, 4}));
  play(ringTurns({3, 3}, 61));
  EXPECT_EQ(ring(), kRingStart) << "three turns of one ring come back";
  play(ringTurns({1, 2}, 61) + "tap level/reset_btn\n");
  EXPECT_EQ(ring(), kRingStart);
  // A turn keeps input off for its half second, and the buttons still work after a reset.
  touch("puzz61/n2");
  EXPECT_TRUE(level->inputLocked());
  wait(450);
  EXPECT_TRUE(level->inputLocked());
  wait(150);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(ring(), (std::vector<int>{5, 3, 4, 1, 2}));
  // Left and entered again: the start layout.
  play(back + "expect label level main4\nexpect frame level/zm24_mc 3\n" + zoom(24) + "expect label level zoom61\n");
  EXPECT_EQ(ring(), kRingStart);
  // Solved by play: the view at once, input off until its clip has played.
  play(ringTurns({1, 2, 2}, 61) + "expect label level zoom24\nexpect field puzzle61 1\nexpect field puzzle44 1\n" +
       take(24, 19) + take(24, 20) + "expect field puzzle24 2\nexpect field puzzle45 1\n");
}

TEST_F(Level17Boards, SkipsSolveTheBoardsAsPlayDoes) {
  struct Case {
    int view, game;
    const char* follow;
    std::vector<int> rewards;
  } cases[] = {{24, 61, "puzzle44", {19, 20}}, {41, 62, "puzzle47", {37}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    const std::string solved = "puzzle" + std::to_string(c.game);
    resume("zoom" + std::to_string(c.view), {{"puzzle" + std::to_string(c.view), 1}});
    play("expect label level zoom" + std::to_string(c.game) +
         "\ntap level/hint_btn\nexpect frame level/hint_btn 2\ntap level/skip_btn\nexpect field " + solved +
         " 1\nexpect label level zoom" + std::to_string(c.view) + "\nexpect field " + c.follow + " 1\nwait 1000\n");
    for (int item : c.rewards) play(take(c.view, item));
    // The window of a solved board offers nothing.
    resume("zoom" + std::to_string(c.game), {{solved, 1}});
    play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  }
}

// The entries: while the board is unsolved a scene's copy rests on frame 3
// and only the view opens the window; once it is solved the view plays on
// once, and every later entry shows its end.
TEST_F(Level17Boards, EntriesWaitOnTheirScenesAndSendTheViewIntoTheWindow) {
  struct Case {
    int view, scene, game;
    const char* follow;
  } cases[] = {{24, 4, 61, "puzzle44"}, {41, 1, 62, "puzzle47"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = std::to_string(c.view), scene = "main" + std::to_string(c.scene);
    resume(scene, {{"puzzle" + v, 1}});
    play("expect label level " + scene + "\nexpect frame level/zm" + v + "_mc 3\n" + zoom(c.view) +
         "expect label level zoom" + std::to_string(c.game) + "\n" + back + "expect label level " + scene + "\n");
    EXPECT_EQ(field(c.follow), 0);
    // Solved and left before the view was shown: the scene's copy plays on.
    resume(scene, {{"puzzle" + v, 1}, {"puzzle" + std::to_string(c.game), 1}});
    play("wait 1000\nexpect field " + std::string(c.follow) + " 1\n");
    const std::string clip = "zm" + v + "_mc";
    EXPECT_EQ(frameOf(clip), gameMc.find(clip).totalFrames());
    resume("zoom" + v, {{"puzzle" + v, 2}, {"puzzle" + std::to_string(c.game), 1}, {c.follow, 1}, {"puzzle45", 1}});
    EXPECT_EQ(frameOf(clip), gameMc.find(clip).totalFrames());
    EXPECT_EQ(gameMc.currentLabel(), "zoom" + v);
  }
}

TEST_F(Level17Boards, APieceWalksUntilBlockedAndStaysSelected) {
  resume("zoom62", {{"puzzle41", 1}});
  ASSERT_TRUE(level->pathWalk());
  EXPECT_EQ(walkBoard(), kWalkStart);
  // A direction before any piece was pressed does nothing at all.
  play("tap level/puzz62/h2\n");
  EXPECT_EQ(gameMc.find("puzz62/h2").filterCount(), 0u);
  // An empty cell selects nothing; the controls then only glow.
  play("tap level/puzz62/q3\ntap level/puzz62/h2\n");
  EXPECT_EQ(level->pathWalk()->selected(), 0);
  EXPECT_EQ(walkBoard(), kWalkStart);
  // Gold walks down the first column to the edge and stays selected there.
  play(walks({{1, 2}}) + "expect frame level/puzz62/q13 5\nexpect frame level/puzz62/q1 1\n");
  EXPECT_EQ(level->pathWalk()->selected(), 13);
  EXPECT_FALSE(level->inputLocked());
  play("tap level/puzz62/h1\nexpect frame level/puzz62/q13 1\n");
  EXPECT_EQ(frameOf("puzz62/q1"), 5) << "and back up, the way now free";
  // Blocked at once: nothing moves, the win is tested and fails.
  play(walks({{2, 1}}));
  EXPECT_EQ(frameOf("puzz62/q2"), 2);
  EXPECT_EQ(field("puzzle62"), 0);
  EXPECT_EQ(gameMc.find("puzz62/q2").filterCount(), 1u) << "the selected piece glows";
  EXPECT_EQ(gameMc.find("puzz62/q1").filterCount(), 0u) << "a new selection takes the old glows";
  play("tap level/reset_btn\n");
  EXPECT_EQ(walkBoard(), kWalkStart);
  EXPECT_EQ(level->pathWalk()->selected(), 0);
}

// One chain of steps at a time, tied to the window's showing: a second
// direction, a reset or the back button in the wait, or a tap while the
// piece walks, starts nothing and moves no piece of a board reset or left.
TEST_F(Level17Boards, OneMoveAtATimeAndNoneAfterAResetOrALeave) {
  resume("zoom62", {{"puzzle41", 1}});
  // A second direction in the wait: Gold goes down only.
  pressMove(1, 2);
  wait(100);
  touch("puzz62/h4", EventType::Press);
  wait(3000);
  EXPECT_EQ(frameOf("puzz62/q13"), 5);
  EXPECT_EQ(frameOf("puzz62/q14"), 4) << "Green still where it was";
  // The reset in the wait: nothing walks on the new board.
  play("tap level/reset_btn\n");
  pressMove(1, 2);
  wait(100);
  touch("reset_btn");
  wait(3000);
  EXPECT_EQ(walkBoard(), kWalkStart);
  EXPECT_FALSE(level->inputLocked());
  // A tap on Back while the piece walks reaches nothing: input is off.
  pressMove(1, 2);
  wait(340);
  EXPECT_TRUE(level->inputLocked());
  tapNow("level/downbtn");
  wait(3000);
  EXPECT_EQ(gameMc.currentLabel(), "zoom62");
  EXPECT_EQ(frameOf("puzz62/q13"), 5);
  // Back in the wait: the level leaves the window and nothing walks later.
  play("tap level/reset_btn\n");
  pressMove(1, 2);
  wait(100);
  touch("downbtn");
  wait(3000);
  EXPECT_EQ(gameMc.currentLabel(), "main1");
  EXPECT_FALSE(level->inputLocked());
  play(zoom(41) + "expect label level zoom62\n");
  wait(3000);
  EXPECT_EQ(walkBoard(), kWalkStart);
}

TEST_F(Level17Boards, TheWinComesAtOnceAndOnlyWhileTheWindowShows) {
  resume("zoom62", {{"puzzle41", 1}});
  const auto moves = solution();
  ASSERT_EQ(moves.size(), 10u);
  const std::vector<puzzles::PathMove> first(moves.begin(), moves.end() - 1);
  play(walks(first) + "expect field puzzle62 0\nexpect label level zoom62\n");
  // The winning move pressed, then Back before its first step: no win.
  pressMove(moves.back().cell, moves.back().dir);
  wait(100);
  touch("downbtn");
  wait(3000);
  EXPECT_EQ(field("puzzle62"), 0);
  EXPECT_EQ(gameMc.currentLabel(), "main1");
  // Played again to the end: the view shows as the last step stops, input on.
  play(zoom(41) + "expect label level zoom62\n" + walks(first));
  pressMove(moves.back().cell, moves.back().dir);
  for (int i = 0; i < 60 && gameMc.currentLabel() == "zoom62"; ++i) wait(42);
  EXPECT_EQ(gameMc.currentLabel(), "zoom41");
  EXPECT_EQ(field("puzzle62"), 1);
  EXPECT_FALSE(level->inputLocked());
  play("wait 1000\nexpect field puzzle47 1\n" + take(41, 37) + "expect field puzzle41 2\n");
}

}  // namespace
