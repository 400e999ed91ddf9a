// Level 5's two mini-games in their windows: the entries of zoom views 16
// and 35 and their scene copies, the gap slide and the ring rotation played,
// reset, left, skipped and won, and windows whose art lacks the second coin
// display.
#include "art/loader.h"
#include "art/package.h"
#include "art/validator.h"
#include "level_art/level_art.h"
#include "level_runtime/level_art_contract.h"
#include "levels/level05/tests/level05_fixture.h"
#include "level_art/package.h"

namespace {

using namespace level05_test;
using levels::Vgamecontainer5;
using platform::EventType;

std::string str(int n) { return std::to_string(n); }

// The solutions the game's design gives, by node and by button.
const std::vector<int> kGapSolution{6,  12, 9,  8,  10, 13, 12, 15, 9,  7,  4,  6, 5,  8, 10, 11,
                                    9,  6,  12, 14, 11, 9,  7,  8,  10, 16, 15, 17, 11, 9, 3,  2,
                                    8,  10, 9,  3,  1,  4,  6,  12, 15, 9,  3,  6,  12, 9};
// Button numbers in pressing order, 27 turns. Blocks of different buttons share cells, so the
// order matters: the list has to be replayed from the start exactly as written.
const std::vector<int> kRingSolution{3, 8, 3, 12, 8, 12, 16, 12, 13, 10, 15, 15, 3, 7,
                                     6, 5, 5, 1,  9, 13, 9,  9,  5,  1,  5,  9,  13};

// One row drives both entry tests. The numbers are pasted into names: view 16 gives clip "zm16_mc"
// and label "zoom16", scene 1 gives "main1", game 61 gives "zoom61" and the flag "puzzle61".
// `gives` is the item the follow-up leaves to be taken.
struct EntryCase {
  int view, scene, game;
  const char* filled;  // the view's fill flag
  const char* follow;  // its follow-up flag
  int gives;
};
const EntryCase kEntries[] = {{16, 1, 61, "puzzle16", "puzzle55", 15}, {35, 4, 62, "puzzle35", "puzzle54", 30}};

// With the fill flag at 1 and the game unsolved, the scene's copy rests on frame 3 and the label
// stays on the scene. Only zooming in leads on to the window.
TEST_F(Level5, AFilledEntryLeadsIntoItsWindowOnEveryEntryButNotFromItsScene) {
  for (const EntryCase& c : kEntries) {
    SCOPED_TRACE("zoom" + str(c.view));
    const std::string clip = "zm" + str(c.view) + "_mc";
    resume("main" + str(c.scene), {{c.filled, 1}});
    play("expect frame level/" + clip + " 3\nexpect label level main" + str(c.scene) + "\n");
    // The second round shows that the entry still works after the player has backed out, not just
    // the first time.
    for (int entry = 0; entry < 2; ++entry)
      play(zoom(c.view) + "expect label level zoom" + str(c.game) + "\nexpect field inputLocked false\n" + back +
           "expect label level main" + str(c.scene) + "\n");
  }
}

TEST_F(Level5, ASolvedGamesFollowUpPlaysOnceFromItsViewOrItsScene) {
  for (const EntryCase& c : kEntries) {
    SCOPED_TRACE("zoom" + str(c.view));
    const std::string clip = "zm" + str(c.view) + "_mc";
    const std::string solved = "puzzle" + str(c.game);
    // From the view: frame 4 on, once.
    resume("zoom" + str(c.view), {{c.filled, 1}, {solved, 1}});
    // The follow-up flag is already expected at 1 before the wait. The 500 is for the animation,
    // after which the item can be taken.
    play("expect field " + std::string(c.follow) + " 1\nwait 500\n" + take(c.view, c.gives));
    // Fill flag at 2 and follow-up flag at 1: the clip must rest on its last frame at once, with
    // the item no longer on offer.
    resume("zoom" + str(c.view), {{c.filled, 2}, {solved, 1}, {c.follow, 1}});
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
    EXPECT_FALSE(shown(clip + "/obj" + str(c.gives)));
    // From the scene's copy, which plays the follow-up as well.
    resume("main" + str(c.scene), {{c.filled, 1}, {solved, 1}});
    play("expect field " + std::string(c.follow) + " 1\nwait 500\n");
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
  }
}

TEST_F(Level5, ASolvedWindowShowsNoButtonsAndArmsNothing) {
  resume("zoom61", {{"puzzle16", 2}, {"puzzle61", 1}, {"puzzle55", 1}});
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  EXPECT_FALSE(gameMc.find("puzz61/i6").hasListener(EventType::Click, "puzz62fun2"));
  resume("zoom62", {{"puzzle35", 2}, {"puzzle62", 1}, {"puzzle54", 1}});
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  EXPECT_FALSE(gameMc.find("puzz62/n1").hasListener(EventType::Click, "ringTurn"));
}

// ---- The gap slide

// The frames of a board's cells i1..iN, entry 0 unused, as the tables write them.
std::vector<int> cellFrames(const platform::Part& board, int cells) {
  // Callers compare the whole vector with the rules' tables, so entry 0 must hold the same 0 and
  // f[n] must be cell n.
  std::vector<int> f{0};
  for (int n = 1; n <= cells; ++n) f.push_back(board.find(std::string("i").append(str(n))).currentFrame());
  return f;
}
// Frame 3 marks the gap, frames 1 and 2 are pieces. The gap starts on node 9, and a move exchanges
// the frames of two nodes.
std::vector<int> gapFrames(const platform::Part& gameMc) { return cellFrames(gameMc.find("puzz61"), 17); }

// Checks the tables and the solver without a window. Only the lengths are compared, so the solver
// may find a different route of 46 moves.
TEST(Level5Boards, TheGapSlidesShortestSolutionIsFortySixMoves) {
  const auto t = Vgamecontainer5::gapSlideTables();
  ASSERT_TRUE(t.problem().empty());
  auto fewest = puzzles::GapSlide::solve(t);
  ASSERT_TRUE(fewest);
  EXPECT_EQ(fewest->size(), 46u);
  EXPECT_EQ(kGapSolution.size(), 46u);
}

TEST_F(Level5, GapSlideMovesAPieceLinkedToTheGapWithAWhiteOuterGlow) {
  resume("zoom61", {{"puzzle16", 1}});
  const std::vector<int> start = Vgamecontainer5::gapSlideTables().start;
  // Node 9 is the gap itself and node 1 has no link to it, so both taps must leave the board and
  // the filters alone.
  play("tap level/puzz61/i9\ntap level/puzz61/i1\n");
  EXPECT_EQ(gapFrames(gameMc), start) << "neither the gap nor a piece away from it moves";
  EXPECT_EQ(gameMc.find("puzz61/i1").get()->filters.size(), 0u);
  platform::Part six = gameMc.find("puzz61/i6"), nine = gameMc.find("puzz61/i9");
  const double x6 = six.x(), x9 = nine.x();
  touch("puzz61/i6");
  // Stops partway through the slide, while the glow is on and the input is locked. Both are gone
  // again once the move has settled.
  wait(250);
  ASSERT_EQ(six.get()->filters.size(), 1u);
  const platform::GlowFilter g = six.get()->filters[0];
  // The mask drops whatever lies above the 24 colour bits; opacity is checked separately through
  // `alpha`.
  EXPECT_EQ(g.color & 0xffffff, 0xffffffu);
  EXPECT_EQ(g.alpha, 1);
  EXPECT_EQ(g.blurX, 10);
  EXPECT_EQ(g.blurY, 10);
  EXPECT_FALSE(g.inner);
  EXPECT_TRUE(level->inputLocked());
  tapWithAFrame("level/puzz61/i12");  // linked to the gap too, but a move is under way
  runner.settle();
  // Node 6 now shows the gap (3) and node 9 the piece that stood on 6 (2). Node 12 keeps frame 1,
  // so the tap during the move was dropped and not queued.
  EXPECT_EQ(six.currentFrame(), 3);
  EXPECT_EQ(nine.currentFrame(), 2);
  EXPECT_EQ(gameMc.find("puzz61/i12").currentFrame(), 1);
  // The clips end where they began: a piece changes place by its frame, not by its clip staying at
  // the new position.
  EXPECT_DOUBLE_EQ(six.x(), x6);
  EXPECT_DOUBLE_EQ(nine.x(), x9);
  EXPECT_EQ(six.get()->filters.size(), 0u);
  EXPECT_FALSE(level->inputLocked());
}

TEST_F(Level5, GapSlideStartsAfreshOnResetAndOnEveryEntry) {
  resume("zoom61", {{"puzzle16", 1}});
  const std::vector<int> start = Vgamecontainer5::gapSlideTables().start;
  play(gapMoves({6, 12}) + "tap level/reset_btn\n");
  EXPECT_EQ(gapFrames(gameMc), start);
  // Leaves with the gap on node 6 and comes back through view 16, whose fill flag still leads into
  // the window. The half-played board must not be kept.
  play(gapMoves({6}) + "expect frame level/puzz61/i6 3\n" + back + zoom(16) + "expect label level zoom61\n");
  EXPECT_EQ(gapFrames(gameMc), start);
  // The fresh board also has to be playable: the gap is back on 9, so the piece on 8 can slide and
  // 8 becomes the gap.
  play(gapMoves({8}) + "expect frame level/puzz61/i8 3\n");
}

TEST_F(Level5, GapSlideWonByPlayOrSkippedReturnsToViewSixteenWithInputOff) {
  resume("zoom61", {{"puzzle16", 1}});
  // All moves but the last, to show that the win flag is still 0 one move before the goal.
  play(gapMoves({kGapSolution.begin(), kGapSolution.end() - 1}) + "expect field puzzle61 0\n");
  touch("puzz61/i" + str(kGapSolution.back()));
  // Long enough for the last slide to end and the win to register, yet short enough to find the
  // input still locked for the follow-up.
  wait(520);
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(gameMc.currentLabel(), "zoom16");
  EXPECT_TRUE(level->inputLocked()) << "until the follow-up has played";
  play("wait 500\nexpect field puzzle55 1\nexpect field inputLocked false\n" + take(16, 15));

  // Skipping involves no slide, so flag, label and lock are checked straight after the touch, with
  // no wait between.
  resume("zoom61", {{"puzzle16", 1}});
  touch("skip_btn");
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(gameMc.currentLabel(), "zoom16");
  EXPECT_TRUE(level->inputLocked());
  play("wait 500\nexpect field inputLocked false\n" + take(16, 15));
}

// ---- The ring rotation

std::vector<int> ringFrames(const platform::Part& gameMc) { return cellFrames(gameMc.find("puzz62"), 25); }

TEST(Level5Boards, TheRingsSolutionsReachTheGoal) {
  const auto t = Vgamecontainer5::ringTables();
  ASSERT_TRUE(t.problem().empty());
  // Folds a list of turns over the starting cells using the rules alone. The solver's list may
  // therefore differ from kRingSolution, as long as it too ends on the goal.
  auto solvedBy = [&t](const std::vector<int>& turns) {
    auto f = t.startByCell();
    for (int k : turns) f = puzzles::RingRotation::turned(t, f, k);
    return f == t.goal;
  };
  EXPECT_TRUE(solvedBy(kRingSolution));
  auto found = puzzles::RingRotation::solveInGroups(t);
  ASSERT_TRUE(found);
  EXPECT_TRUE(solvedBy(*found));
  // Cells 5, 7, 12 and 17 start on their goal.
  const auto start = t.startByCell();
  std::vector<int> matching;
  for (int c = 1; c <= 25; ++c)
    if (start[c] == t.goal[c]) matching.push_back(c);
  EXPECT_EQ(matching, (std::vector<int>{5, 7, 12, 17}));
}

TEST_F(Level5, RingButtonsTurnTheirBlockClockwiseAndOnlyThey) {
  resume("zoom62", {{"puzzle35", 1}});
  const std::vector<int> start = Vgamecontainer5::ringTables().startByCell();
  play("tap level/puzz62/i1\n");
  EXPECT_EQ(ringFrames(gameMc), start) << "a cell is no button";
  play(ringTurns({1}));
  auto f = ringFrames(gameMc);
  // The four cells are read clockwise round button 1's block, on a board five cells wide. They
  // start as 5, 3, 2, 5; one turn moves each value on a place and the last comes round to cell 1,
  // giving 5, 5, 3, 2.
  EXPECT_EQ((std::vector<int>{f[1], f[2], f[7], f[6]}), (std::vector<int>{5, 5, 3, 2}));
  play(ringTurns({1, 1, 1}));
  EXPECT_EQ(ringFrames(gameMc), start) << "four turns come back";
  play(ringTurns({16}));
  // Comparing all 25 cells with the rules' result also proves that nothing outside the button's
  // block changed.
  EXPECT_EQ(ringFrames(gameMc), puzzles::RingRotation::turned(Vgamecontainer5::ringTables(), start, 16));
  play(ringTurns({16, 16, 16}));
  EXPECT_EQ(ringFrames(gameMc), start) << "three more undo one";
}

TEST_F(Level5, DuringATurnNothingElseReactsAndTheCellsComeHome) {
  resume("zoom62", {{"puzzle35", 1}});
  const std::vector<int> start = Vgamecontainer5::ringTables().startByCell();
  // Cell 7 belongs to button 1's block, so its clip takes part in the turn and its return to the
  // same place can be checked.
  platform::Part seven = gameMc.find("puzz62/i7");
  const double x7 = seven.x(), y7 = seven.y();
  touch("puzz62/n1");
  wait(250);
  EXPECT_TRUE(level->inputLocked());
  // Each of these would leave a trace if it got through: n2 a second turn, skip_btn the solved
  // flag, reset_btn the starting cells, downbtn another label. The checks after settling rule them
  // out one by one.
  for (const char* other : {"level/puzz62/n2", "level/skip_btn", "level/reset_btn", "level/downbtn"}) tapWithAFrame(other);
  runner.settle();
  EXPECT_EQ(gameMc.currentLabel(), "zoom62");
  EXPECT_EQ(field("puzzle62"), 0);
  EXPECT_EQ(ringFrames(gameMc), puzzles::RingRotation::turned(Vgamecontainer5::ringTables(), start, 1));
  EXPECT_DOUBLE_EQ(seven.x(), x7);
  EXPECT_DOUBLE_EQ(seven.y(), y7);
  play("tap level/reset_btn\n");
  EXPECT_EQ(ringFrames(gameMc), start);
  play(ringTurns({2}) + back + zoom(35) + "expect label level zoom62\n");
  EXPECT_EQ(ringFrames(gameMc), start) << "a new entry deals the start again";
}

TEST_F(Level5, RingWonByPlayOrSkippedReturnsToViewThirtyFiveWithInputOn) {
  resume("zoom62", {{"puzzle35", 1}});
  play(ringTurns(kRingSolution) +
       "expect field puzzle62 1\nexpect label level zoom35\nexpect field inputLocked false\n"
       "expect field puzzle54 1\nwait 500\n" +
       take(35, 30));
  resume("zoom62", {{"puzzle35", 1}});
  touch("skip_btn");
  // Unlike the gap slide, the input is already on while the follow-up plays, so the wait before
  // taking the item is the test's own job.
  EXPECT_FALSE(level->inputLocked());
  play("expect field puzzle62 1\nexpect label level zoom35\nwait 500\n" + take(35, 30));
}

// ---- Windows without the second coin display

// Level 5's package with "txtCoins1" taken out of both mini-game windows.
std::shared_ptr<platform::SymbolLibrary> withoutWindowCoins() {
  // Builds the real package, edits a copy of its source document, then compiles, writes and loads
  // it again, so the changed art passes through the same steps as a package read from bytes.
  auto pkg = level_art::buildLevelPackage(5, testing_support::sourceRoot() / "assets/level05");
  EXPECT_TRUE(pkg.contents);
  art::SourceDoc doc = pkg.source;
  for (const char* w : {"zoom61", "zoom62"}) doc["symbols"]["gameMc"]["screens"][w]["parts"].erase("txtCoins1");
  auto out = art::compileSourceDoc(doc, {});
  // EXPECT and an explicit return, because the ASSERT macros return without a value and cannot be
  // used in a function that returns one.
  EXPECT_TRUE(out.contents) << (out.errors.empty() ? "" : out.errors.front());
  if (!out.contents) return nullptr;
  auto bytes = art::writePackage(*out.contents);
  return bytes ? art::loadPackage(std::span<const std::uint8_t>(*bytes)).library : nullptr;
}

class Level5WithoutWindowCoins : public Level5 {
 protected:
  Level5WithoutWindowCoins() : Level5(withoutWindowCoins()) {}
};

// The counterpart to the tests without the display: it shows that the ordinary art has "txtCoins1"
// in both windows, so erasing it takes away something real.
TEST_F(Level5, BothWindowsShowTheCoinsTwice) {
  shell->coins = 40;
  resume("zoom61", {{"puzzle16", 1}});
  play("expect text level/txtCoins1 40\n");
  resume("zoom62", {{"puzzle35", 1}});
  play("expect text level/txtCoins1 40\n");
}

TEST_F(Level5WithoutWindowCoins, WindowsPlayAndEndWithoutTheSecondCoinDisplay) {
  ASSERT_TRUE(art);
  // The contract is derived from the level's own tables; an empty list means that it does not
  // demand the second display.
  EXPECT_EQ(art::validate(*art, level_runtime::levelArtContract(Vgamecontainer5::tables())),
            std::vector<std::string>{})
      << "such art is not refused at loading";
  shell->coins = 40;
  resume("zoom61", {{"puzzle16", 1}});
  // Confirms that the part is really gone, as otherwise the rest would pass without testing
  // anything.
  ASSERT_FALSE(gameMc.find("txtCoins1"));
  play(gapMoves({6}) + "expect frame level/puzz61/i6 3\ntap level/skip_btn\nexpect label level zoom16\n"
                       "expect field puzzle61 1\n");
  resume("zoom62", {{"puzzle35", 1}});
  // The first display must still show the 40 coins after the window has been played in and
  // skipped.
  play(ringTurns({1}) + "tap level/skip_btn\nexpect label level zoom35\nexpect field puzzle62 1\n"
                        "expect text level/txtCoins 40\n");
}

}  // namespace
