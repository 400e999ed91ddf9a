// Level 9's two mini-game windows and their entries: the twin rings behind
// the clue of zoom view 43, the token slide won with the gold token on node
// 3, their wins, resets and skips, and the jumps back to zoom views 25 and 35.
#include "levels/level09/tests/level09_fixture.h"

namespace {

using namespace level09_test;

// Ring 1's kinds, picture 1 first.
std::vector<int> outerKinds(Vgamecontainer9& level) {
  std::vector<int> v;
  for (int k = 1; k <= 16; ++k) v.push_back(level.rings().picture(1, k).currentFrame());
  return v;
}
const std::vector<int> kOuterStart = {5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8};

// ---- The entry of zoom view 25

TEST_F(Level9, ViewTwentyFiveLeadsIntoTheTwinRingsUntilTheyAreSolved) {
  resume({}, "zoom25", {12, 15, 19, 21, 22});
  play(drop(12, "zm25_mc") + drop(15, "zm25_mc") + drop(19, "zm25_mc") + drop(21, "zm25_mc") +
       "expect frame level/zm25_mc 1\nexpect field puzzle23 0\n");
  dropNow(22, "zm25_mc");
  EXPECT_EQ(field("puzzle23"), 1);
  EXPECT_TRUE(level->inputLocked());
  untilInputOn();
  play(labelIs("zoom61"));
  // Left and entered again while unsolved: straight back into the window.
  play(back + labelIs("main4") + zoom(25) + labelIs("zoom61"));
  // Solved: the follow-up plays once and offers the CluePiece; from then on
  // the view stands on its last frame at once.
  resume({{"puzzle23", 1}, {"puzzle61", 1}}, "zoom25");
  play("expect field puzzle42 1\nwait 500\n" + take(25, 23) + "expect field puzzle23 2\n" + back);
  show("zoom25");
  EXPECT_EQ(gameMc.find("zm25_mc").currentFrame(), gameMc.find("zm25_mc").totalFrames());
  EXPECT_EQ(gameMc.currentLabel(), "zoom25");
}

// ---- The twin rings

// The art lays the rings out so that every crossing zone lies over a picture
// of its ring at each of the four angles, the start counts nothing, and the
// fewest presses (12) win.
TEST_F(Level9, TheTwinRingsAreWonByPlayOnTheBoardTheArtLaysOut) {
  resume({{"puzzle23", 1}, {"puzzle50", 1}}, "zoom61");
  auto layout = puzzles::TwinRings::layoutOf(gameMc.find("puzz61"), Vgamecontainer9::ringTables());
  ASSERT_TRUE(layout);
  EXPECT_EQ(puzzles::TwinRings::emptyCrossing(*layout), "");
  EXPECT_EQ(level->rings().matches(), 0);
  const std::vector<int> presses = ringPresses();
  EXPECT_EQ(presses.size(), 12u);
  EXPECT_FALSE(puzzles::TwinRings::solve(Vgamecontainer9::ringTables(), *layout, 11)) << "none shorter";
  std::vector<int> first(presses.begin(), presses.end() - 1);
  play(ringsByPlay(first) + "expect field puzzle61 0\n");
  tapNow("puzz61/n" + std::to_string(presses.back()));
  EXPECT_EQ(level->rings().matches(), 32);
  EXPECT_FALSE(level->rings().live()) << "the buttons are off once won";
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  wait(350);
  EXPECT_EQ(gameMc.currentLabel(), "zoom25") << "300 ms after the win";
  untilInputOn();
  play("expect field puzzle61 1\nexpect field puzzle42 1\n" + take(25, 23));
}

// Until zoom view 43 was seen the board shows its pictures but nothing of it
// reacts; the next showing after it is playable.
TEST_F(Level9, TheTwinRingsWaitForTheClueOfZoomViewFortyThree) {
  resume({{"puzzle23", 1}}, "zoom61");
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n"
       "tap level/puzz61/n1\ntap level/puzz61/n3\n");
  EXPECT_EQ(outerKinds(*level), kOuterStart);
  EXPECT_EQ(gameMc.find("puzz61/r1").rotation(), 0);
  EXPECT_FALSE(level->rings().live());
  play(back + labelIs("main4") + scene(1) + zoom(43) + back + scene(4) + zoom(25) + labelIs("zoom61") +
       "expect visible level/skip_btn\nexpect visible level/reset_btn\nexpect visible level/hint_btn\n"
       "tap level/hint_btn\nexpect frame level/hint_btn 2\n");
  EXPECT_TRUE(level->rings().live());
}

// A turn holds input for the whole level for its half second; four bring a
// ring back to where it was.
TEST_F(Level9, ATurnHoldsTheLevelsInput) {
  resume({{"puzzle23", 1}, {"puzzle50", 1}}, "zoom61");
  const platform::Rect first = level->rings().picture(2, 1).bounds();
  tapNow("puzz61/n2");
  EXPECT_TRUE(level->inputLocked());
  wait(250);
  tapNow("puzz61/n3");
  tapNow("downbtn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  untilInputOn();
  EXPECT_DOUBLE_EQ(gameMc.find("puzz61/r2").rotation(), -90);
  EXPECT_EQ(outerKinds(*level), kOuterStart) << "the swap during the turn did nothing";
  play("tap level/puzz61/n2 x3\n");
  EXPECT_DOUBLE_EQ(gameMc.find("puzz61/r2").rotation(), 0);
  EXPECT_NEAR(level->rings().picture(2, 1).bounds().x, first.x, 1e-6);
}

// A reset gives back the start kinds and keeps the angles and the buttons;
// a new showing (here after an inner window) starts from the art's angles.
TEST_F(Level9, AResetKeepsTheAnglesAndANewShowingDoesNot) {
  resume({{"puzzle23", 1}, {"puzzle50", 1}}, "zoom61", {16});
  play("tap level/puzz61/n1\ntap level/puzz61/n3\n");
  ASSERT_NE(outerKinds(*level), kOuterStart);
  play("tap level/reset_btn\n");
  EXPECT_EQ(outerKinds(*level), kOuterStart);
  EXPECT_DOUBLE_EQ(gameMc.find("puzz61/r1").rotation(), 90);
  EXPECT_TRUE(level->rings().live());
  play("press inv/16\nrelease level/closeBtn\n" + labelIs("iner4") + "tap level/closeBtn\n" + labelIs("zoom61"));
  EXPECT_DOUBLE_EQ(gameMc.find("puzz61/r1").rotation(), 0);
  EXPECT_EQ(level->rings().quarterTurns(1), 0);
  EXPECT_EQ(outerKinds(*level), kOuterStart);
}

// The win counts when the window is left during its 300 ms; only the jump to
// zoom view 25 is left out, and the view plays its follow-up when shown.
TEST_F(Level9, ARingsWinCountsWhenTheWindowIsLeftDuringItsDelay) {
  resume({{"puzzle23", 1}, {"puzzle50", 1}}, "zoom61");
  const std::vector<int> presses = ringPresses();
  play(ringsByPlay(std::vector<int>(presses.begin(), presses.end() - 1)));
  tapNow("puzz61/n" + std::to_string(presses.back()));
  tapNow("downbtn");
  EXPECT_EQ(gameMc.currentLabel(), "main4");
  wait(400);
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(gameMc.currentLabel(), "main4") << "no jump from elsewhere";
  EXPECT_FALSE(level->inputLocked());
  play(zoom(25) + "expect field puzzle42 1\n");
}

TEST_F(Level9, SkipsReturnToTheirViewsAtOnce) {
  resume({{"puzzle23", 1}, {"puzzle50", 1}}, "zoom61");
  play("tap level/skip_btn\n" + labelIs("zoom25") + "expect field puzzle61 1\nexpect field puzzle42 1\n");
  resume({{"puzzle33", 1}}, "zoom62");
  play("tap level/skip_btn\n" + labelIs("zoom35") + "expect field puzzle62 1\nwait 500\nexpect field puzzle45 1\n" +
       take(35, 33));
  // Solved windows arm nothing.
  for (const char* w : {"zoom61", "zoom62"}) {
    resume({{"puzzle23", 2}, {"puzzle33", 2}, {"puzzle50", 1}, {"puzzle61", 1}, {"puzzle62", 1}}, w);
    play(labelIs(w) + "expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  }
  EXPECT_FALSE(level->rings().live());
}

// ---- The token slide

TEST_F(Level9, TheTokenSlideIsWonInSeventeenMovesWithTheGoldTokenOnNodeThree) {
  auto moves = puzzles::TokenSlide::solve(Vgamecontainer9::tokenTables());
  ASSERT_TRUE(moves);
  EXPECT_EQ(moves->size(), 17u);
  resume({{"puzzle33", 1}}, "zoom62");
  play(tokensByPlay() + labelIs("zoom35") + "expect field puzzle62 1\n");
}

// The selection: a click on an empty node with nothing selected does
// nothing; the selected token again, or another token, drops it; an empty
// node that is no neighbour is refused with input off for 100 ms.
TEST_F(Level9, TokenSlideSelectionRules) {
  resume({{"puzzle33", 1}}, "zoom62");
  play("tap level/puzz62/i5\n");
  EXPECT_EQ(level->tokens().selected(), 0);
  play("tap level/puzz62/i1\n");
  EXPECT_EQ(level->tokens().selected(), 1);
  play("tap level/puzz62/i1\n");
  EXPECT_EQ(level->tokens().selected(), 0);
  play("tap level/puzz62/i1\ntap level/puzz62/i2\n");
  EXPECT_EQ(level->tokens().selected(), 0) << "another token only drops the selection";
  play("tap level/puzz62/i2\n");
  tapNow("puzz62/i8");
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(gameMc.find("puzz62/i2").filterCount(), 0u) << "the glow goes at once";
  untilInputOn();
  EXPECT_EQ(level->tokens().selected(), 0);
  play("expect frame level/puzz62/i8 3\nexpect frame level/puzz62/i2 2\n");
  // A move along a link, then a reset: the start frames and no selection.
  play("tap level/puzz62/i1\ntap level/puzz62/i5\nexpect frame level/puzz62/i5 2\nexpect frame level/puzz62/i1 3\n"
       "tap level/puzz62/i4\ntap level/reset_btn\nexpect frame level/puzz62/i1 2\nexpect frame level/puzz62/i5 3\n");
  EXPECT_EQ(level->tokens().selected(), 0);
}

// The token slide's win jumps to zoom view 35 500 ms later whatever shows
// then: after the back button, or with an inner window open, which is
// closed on the way.
TEST_F(Level9, TheTokenWinJumpsToZoomViewThirtyFiveWhateverShows) {
  auto moves = puzzles::TokenSlide::solve(Vgamecontainer9::tokenTables());
  ASSERT_TRUE(moves);
  for (bool window : {false, true}) {
    SCOPED_TRACE(window ? "an inner window open" : "back on main4");
    resume({{"puzzle33", 1}}, "zoom62", {18});
    std::string s;
    for (size_t i = 0; i + 1 < moves->size(); ++i)
      s += "tap level/puzz62/i" + std::to_string((*moves)[i].first) + "\ntap level/puzz62/i" +
           std::to_string((*moves)[i].second) + "\n";
    play(s);
    tapNow("puzz62/i" + std::to_string(moves->back().first));
    tapNow("puzz62/i" + std::to_string(moves->back().second));
    wait(350);
    ASSERT_EQ(field("puzzle62"), 1) << "won after the slide and its rest";
    if (window)
      p.display().pointerDown(level->slot(1).centreOnStage());
    else
      tapNow("downbtn");
    EXPECT_EQ(gameMc.currentLabel(), window ? "iner5" : "main4");
    wait(600);
    EXPECT_EQ(gameMc.currentLabel(), "zoom35");
    EXPECT_TRUE(level->placed(1));
    EXPECT_TRUE(level->slot(1).visible()) << "the window's slot shows again";
    EXPECT_FALSE(level->clicked) << "the press is dropped";
    EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
    play("wait 500\nexpect field puzzle45 1\n" + take(35, 33));
  }
}

}  // namespace
