// Level 6's two boards from saved states: the totals board entered from the
// puzzle box, its picks, its win and skip; the shapes board entered from the
// door, its drops, its win's jump, reset and skip; and the level's end.
#include "levels/level06/tests/level06_fixture.h"

namespace {

using namespace level06_test;
using Fields = std::map<std::string, std::int64_t>;
using platform::EventType;

const Fields kBoxFilled = {{"puzzle23", 1}};
const Fields kDoorFilled = {{"puzzle38", 1}};

// The bats of the example arrangement (cells 2, 7, 10, 11, 13, 17, 22, 23,
// 24, 26 to 30, 33, 39, 40 and 42 to 48), but the one in cell 48 still in
// cell 1: one move from a win.
std::vector<int> oneMoveFromTheExample() {
  std::vector<int> f(49, 2);
  f[0] = 0;
  for (int n : {1, 2, 7, 10, 11, 13, 17, 22, 23, 24, 26, 27, 28, 29, 30, 33, 39, 40, 42, 43, 44, 45, 46, 47}) f[n] = 1;
  return f;
}

bool lit(const platform::Part& cell) { return cell.filterCount() > 0; }

// ---- The totals board

TEST_F(Level6, OnlyThePuzzleBoxItselfOpensTheTotalsBoard) {
  resume("main1", kBoxFilled);
  play("expect label level main1\nexpect frame level/zm23_mc 3\n" + zoom(23) + "expect label level zoom61\n");
  EXPECT_FALSE(level->inputLocked()) << "the board's start turns input on";
  // At the start the rows hold 8, 8, 8, 0, 0, 0 bats: never won on entry.
  for (int n = 1; n <= 48; ++n) EXPECT_EQ(frameOf("puzz61/i" + str(n)), n <= 24 ? 1 : 2) << n;
  EXPECT_FALSE(level->totals().solved());
  play(back + "expect label level main1\n" + zoom(23) + "expect label level zoom61\n");
}

TEST_F(Level6, TheFewestMovesAreFifteen) {
  const auto moves = puzzles::TokenSlide::solve(Vgamecontainer6::totalsTables());
  ASSERT_TRUE(moves);
  EXPECT_EQ(moves->size(), 15u) << "rows 1 to 3 keep 9 of their 24 bats";
}

// The hint pictures the tables' layout, which wins and is where the fewest
// moves lead: the one nearest the start, with no search when the level is made.
TEST_F(Level6, TheHintsLayoutIsTheNearestWinningOne) {
  const auto t = Vgamecontainer6::totalsTables();
  EXPECT_TRUE(t.meetsTotals(t.hintLayout));
  const auto moves = puzzles::TokenSlide::solve(t);
  ASSERT_TRUE(moves);
  std::vector<int> reached = t.start;
  for (const auto& [from, to] : *moves) std::swap(reached[static_cast<size_t>(from)], reached[static_cast<size_t>(to)]);
  EXPECT_EQ(t.hintLayout, reached);
  const auto look = t.look();
  ASSERT_EQ(look.example.size(), reached.size() - 1);
  for (size_t n = 1; n < reached.size(); ++n) EXPECT_EQ(look.example[n - 1].frame, reached[n]) << "node " << n;
}

// Any arrangement meeting the fourteen totals wins; the return to the
// puzzle box comes half a second later, with input off until the box has
// played on and offers its Bat.
TEST_F(Level6, TheExampleArrangementWinsAndTheBoxPlaysOn) {
  resume("zoom61", kBoxFilled);
  lay("puzz61", oneMoveFromTheExample());
  play(totalsMoves({{1, 48}}));
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(gameMc.currentLabel(), "zoom23") << "after the 500 ms";
  play("expect field puzzle51 1\nexpect field inputLocked false\n" + take(23, 21) + "expect field puzzle23 2\n");
  play(back + "expect hidden level/zoom23\n");
  // From then on the box shows its end at once, emptied.
  resume("zoom23", {{"puzzle23", 2}, {"puzzle61", 1}, {"puzzle51", 1}});
  EXPECT_EQ(frameOf(mc(23)), lastFrameOf(mc(23)));
  EXPECT_FALSE(shown(mc(23) + "/obj21"));
}

TEST_F(Level6, TheWinWaitsHalfASecondWithInputOn) {
  resume("zoom61", kBoxFilled);
  lay("puzz61", oneMoveFromTheExample());
  tapWithAFrame("level/puzz61/i1");
  tapWithAFrame("level/puzz61/i48");
  waitUntil([&] { return field("puzzle61") == 1; });
  EXPECT_FALSE(level->inputLocked()) << "reset, skip, hint and back still react";
  wait(400);
  EXPECT_EQ(gameMc.currentLabel(), "zoom61");
  wait(150);
  EXPECT_EQ(gameMc.currentLabel(), "zoom23");
}

// Left by its back button, or reset, in the half second after the win: the
// win stands; left, the box plays on at its next showing instead.
TEST_F(Level6, AWinStandsThroughABackOrAResetInItsHalfSecond) {
  for (const char* meanwhile : {"back", "reset"}) {
    SCOPED_TRACE(meanwhile);
    resume("zoom61", kBoxFilled);
    lay("puzz61", oneMoveFromTheExample());
    tapWithAFrame("level/puzz61/i1");
    tapWithAFrame("level/puzz61/i48");
    waitUntil([&] { return field("puzzle61") == 1; });
    tapWithAFrame(std::string(meanwhile) == "back" ? "level/downbtn" : "level/reset_btn");
    wait(600);
    if (std::string(meanwhile) == "back") {
      EXPECT_EQ(gameMc.currentLabel(), "main1");
      play(zoom(23));
    }
    play("expect label level zoom23\nexpect field puzzle51 1\n");
  }
}

// A reset deals the start again but keeps a pick; a pick still pending when
// the window is left belongs to the board left, and the next showing drops it.
TEST_F(Level6, APickStaysThroughAResetAndGoesWithTheWindow) {
  resume("zoom61", kBoxFilled);
  play(totalsMoves({{1, 30}}) + "tap level/puzz61/i30\ntap level/reset_btn\n");
  EXPECT_EQ(level->totals().selected(), 30);
  EXPECT_TRUE(lit(gameMc.find("puzz61/i30")));
  EXPECT_EQ(frameOf("puzz61/i30"), 2) << "emptied by the reset";
  EXPECT_EQ(frameOf("puzz61/i1"), 1);
  // A tap on a bat drops the kept pick; the next picks it.
  play("tap level/puzz61/i5\n");
  EXPECT_EQ(level->totals().selected(), 0);
  play("tap level/puzz61/i5\n" + back + zoom(23) + "expect label level zoom61\n");
  EXPECT_EQ(level->totals().selected(), 0);
  for (int n = 1; n <= 48; ++n) EXPECT_FALSE(lit(gameMc.find("puzz61/i" + str(n)))) << n;
  play(totalsMoves({{5, 40}}) + "expect frame level/puzz61/i40 1\n");
}

// The kept pick emptied by the reset, tapped again: input off for a tenth,
// then the pick is gone and nothing has moved.
TEST_F(Level6, AnEmptiedPickTappedAgainDropsAfterATenth) {
  resume("zoom61", kBoxFilled);
  play(totalsMoves({{1, 30}}) + "tap level/puzz61/i30\ntap level/reset_btn\n");
  ASSERT_EQ(level->totals().selected(), 30);
  tapNow("puzz61/i30");
  EXPECT_TRUE(level->inputLocked());
  EXPECT_FALSE(lit(gameMc.find("puzz61/i30"))) << "the glow goes at the tap";
  const std::int64_t took = waitUntil([&] { return !level->inputLocked(); });
  EXPECT_GE(took, 100);
  EXPECT_LT(took, 200) << "a tenth and a frame at most, not a move's 0.3 s";
  EXPECT_EQ(level->totals().selected(), 0);
  EXPECT_EQ(frameOf("puzz61/i30"), 2);
  EXPECT_EQ(frameOf("puzz61/i1"), 1);
}

// A bat goes to any empty cell: no cell is too far.
TEST_F(Level6, ABatGoesToAnyEmptyCellAndABatTappedOnlyDropsThePick) {
  resume("zoom61", kBoxFilled);
  play(totalsMoves({{1, 48}, {24, 25}}) +
       "expect frame level/puzz61/i48 1\nexpect frame level/puzz61/i1 2\n"
       "expect frame level/puzz61/i25 1\n");
  play("tap level/puzz61/i2\ntap level/puzz61/i3\n");
  EXPECT_EQ(level->totals().selected(), 0);
  EXPECT_FALSE(lit(gameMc.find("puzz61/i3")));
  play("tap level/puzz61/i26\n");
  EXPECT_EQ(level->totals().selected(), 0) << "an empty cell picks nothing";
}

TEST_F(Level6, TheTotalsSkippedReturnToTheBoxWithInputOff) {
  resume("zoom61", kBoxFilled);
  play("expect visible level/hint_btn\ntap level/hint_btn\nexpect frame level/hint_btn 2\n");
  tapWithAFrame("level/skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom23");
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_TRUE(level->inputLocked());
  play("wait 1000\nexpect field puzzle51 1\nexpect field inputLocked false\n");
  // A solved window shows no buttons.
  resume("zoom61", {{"puzzle23", 2}, {"puzzle61", 1}, {"puzzle51", 1}});
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
}

// ---- The shapes board

TEST_F(Level6, TheDoorOpensTheShapesBoardWhereEachShapeFitsOnlyItsPlace) {
  resume("main4", kDoorFilled);
  play("expect label level main4\n" + zoom(38) + "expect label level zoom62\n");
  for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(gameMc.find("puzz62/h" + str(k)).alpha(), 0) << k;
  const double homeX = gameMc.find("puzz62/i1").x();
  play("drag level/puzz62/i1 level/puzz62/h2\nexpect visible level/puzz62/i1\n");
  EXPECT_DOUBLE_EQ(gameMc.find("puzz62/i1").x(), homeX) << "home again";
  EXPECT_DOUBLE_EQ(gameMc.find("puzz62/h2").alpha(), 0);
  play("drag level/puzz62/i1 level/puzz62/h1\nexpect hidden level/puzz62/i1\n");
  EXPECT_DOUBLE_EQ(gameMc.find("puzz62/h1").alpha(), 1);
  EXPECT_TRUE(level->silhouettes().placed(1));
}

// The shapes' homes lie clear of every place, so a shape is placed only
// where it is dropped.
TEST_F(Level6, NoShapeRestsOnAPlace) {
  resume("zoom62", kDoorFilled);
  for (int k = 1; k <= 8; ++k)
    for (int j = 1; j <= 8; ++j)
      EXPECT_FALSE(gameMc.find("puzz62/i" + str(k)).hitTest(gameMc.find("puzz62/h" + str(j) + "/hit")))
          << k << " " << j;
}

// A release away from the level's art (here on the level-selection screen
// that holds it) ends the drag: the shape goes home and no longer follows.
TEST_F(Level6, AReleaseAwayFromTheLevelEndsTheDrag) {
  resume("zoom62", kDoorFilled);
  platform::Part piece = gameMc.find("puzz62/i2");
  const double homeX = piece.x();
  pressWithAFrame("level/puzz62/i2");
  ASSERT_EQ(level->silhouettes().held(), 2);
  p.display().post(platform::Stage::PointerKind::Move, {300, 300});
  p.frames().step();
  EXPECT_NE(piece.x(), homeX);
  platform::Stage::dispatch(game1, EventType::Release, {300, 300});
  EXPECT_EQ(level->silhouettes().held(), 0);
  EXPECT_DOUBLE_EQ(piece.x(), homeX);
  p.display().post(platform::Stage::PointerKind::Move, {200, 200});
  p.frames().step();
  EXPECT_DOUBLE_EQ(piece.x(), homeX);
}

// The eighth shape placed: the shapes hide and take no press, and 300 ms
// later the door shows, whatever shows then: the window, the scene its back
// button leads to, the board reset, or an inner window opened meanwhile
// (closed on the way, its slot and the HUD shown again).
TEST_F(Level6, TheShapesWinGoesToTheDoorThreeHundredMsLaterWhateverShows) {
  for (const char* meanwhile : {"nothing", "back", "reset", "window"}) {
    SCOPED_TRACE(meanwhile);
    resume("zoom62", kDoorFilled, {27});
    play(silhouettesByPlay({1, 2, 3, 4, 5, 6, 7}));
    using K = platform::Stage::PointerKind;
    const platform::Point from = gameMc.find("puzz62/i8").centreOnStage(),
                          to = gameMc.find("puzz62/h8").centreOnStage();
    for (auto [kind, at] : {std::pair{K::Down, from}, std::pair{K::Move, to}, std::pair{K::Up, to}}) {
      p.display().post(kind, at);
      p.frames().step();
    }
    ASSERT_TRUE(level->silhouettes().solved());
    EXPECT_EQ(field("puzzle62"), 1);
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(shown("puzz62/i" + str(k))) << k;
    const std::string m = meanwhile;
    if (m == "back") tapWithAFrame("level/downbtn");
    if (m == "reset") tapWithAFrame("level/reset_btn");
    if (m == "window") pressWithAFrame("inv/27");
    wait(250);
    EXPECT_NE(gameMc.currentLabel(), "zoom38");
    wait(100);
    EXPECT_EQ(gameMc.currentLabel(), "zoom38");
    EXPECT_TRUE(level->slot(1).visible()) << "the slot of the window's item";
    EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
    EXPECT_EQ(field("puzzle52"), 1) << "the door plays its last animation";
    EXPECT_FALSE(level->inputLocked()) << "with input on";
  }
}

TEST_F(Level6, AResetOrANewShowingStartsTheShapesAfresh) {
  resume("zoom62", kDoorFilled);
  std::vector<double> homes;
  for (int k = 1; k <= 8; ++k) homes.push_back(gameMc.find("puzz62/i" + str(k)).x());
  play(silhouettesByPlay({3, 5}) + "tap level/reset_btn\n");
  for (int k = 1; k <= 8; ++k) {
    EXPECT_TRUE(shown("puzz62/i" + str(k))) << k;
    EXPECT_DOUBLE_EQ(gameMc.find("puzz62/i" + str(k)).x(), homes[k - 1]) << k;
    EXPECT_DOUBLE_EQ(gameMc.find("puzz62/h" + str(k)).alpha(), 0) << k;
    EXPECT_FALSE(level->silhouettes().placed(k)) << k;
  }
  play(silhouettesByPlay({2}) + back + "expect label level main4\n" + zoom(38) + "expect label level zoom62\n" +
       "expect visible level/puzz62/i2\n");
  EXPECT_FALSE(level->silhouettes().placed(2));
  play(silhouettesByPlay() + "expect field puzzle62 1\n");
}

TEST_F(Level6, TheShapesSkippedReturnToTheDoorWithInputOnAndTheLevelEnds) {
  resume("zoom62", kDoorFilled);
  tapWithAFrame("level/skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom38");
  EXPECT_EQ(field("puzzle62"), 1);
  EXPECT_FALSE(level->inputLocked()) << "the last animation plays with input on";
  play("wait 2000\nexpect label level cong\n");
  EXPECT_EQ(host.completions, 1);
}

// ---- The level's end

// Saved once the last animation has started: the door, in its view or on
// main4, ends the level a second after it shows.
TEST_F(Level6, ASaveAfterTheShapesEndsTheLevelASecondAfterTheDoorShows) {
  for (const char* at : {"zoom38", "main4"}) {
    SCOPED_TRACE(at);
    leave();
    platform::Object o = testing_support::savedProgress({{"puzzle38", 1}, {"puzzle62", 1}, {"puzzle52", 1}}, at);
    o["saved"] = platform::Value(std::string("saved"));
    writeSave(o);
    enter();
    tapWithAFrame("level/btnContinue");
    EXPECT_TRUE(level->inputLocked());
    const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "cong"; });
    EXPECT_GE(took, 1000);
    EXPECT_LE(took, 1050);
    EXPECT_EQ(host.completions, 1);
    host.completions = 0;
  }
}

// Left by the back button while the door plays its last animation: the
// scene's copy of the door plays to its end and ends the level there.
TEST_F(Level6, LeavingTheDoorDuringItsLastAnimationEndsTheLevelOnMainFour) {
  resume("zoom62", kDoorFilled);
  tapWithAFrame("level/skip_btn");
  ASSERT_TRUE(gameMc.find(mc(38)).playing());
  tapWithAFrame("level/downbtn");
  ASSERT_EQ(gameMc.currentLabel(), "main4");
  play("wait 2000\nexpect label level cong\n");
  EXPECT_EQ(host.completions, 1);
}

}  // namespace
