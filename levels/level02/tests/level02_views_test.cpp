// Level 2's views one by one: each lock's answer and clue, the sequence
// presses' counting, the navigation rows that keep the HUD or skip the
// report, and what the used-item rule leaves alone.
#include "levels/level02/tests/level02_fixture.h"
#include "tests/support/level_moves.h"

namespace {

using namespace testing_support::level_moves;
using Level2 = level02_test::Level2Fixture;

TEST_F(Level2, EachLockOpensOnlyWithItsClueAndItsWholeAnswer) {
  expectLocksNeedClueAndAnswer({
      {2, {7, 6, 5, 5, 1, 2, 3, 4, 5, 6}, "puzzle1"}, {4, {2, 7, 6, 3, 4, 1}, "i1_hit"},
      {6, {4, 1, 2, 3}, "puzzlein1"},                {11, {4, 6, 3, 2, 5}, "puzzlein2"},
      {17, {3, 4, 5, 2}, "puzzlein4"},               {19, {4, 1, 2, 3}, "puzzle18"},
      {28, {2, 5, 3, 4, 6}, "puzzle27"},             {33, {2, 2, 1, 1, 2, 2, 2, 1, 1}, "puzzlein8"},
  });
}

// Zoom view 16 has no puzzle hint of its own: only its clue, the pieces
// window seen with both pieces, lets the answer open it.
TEST_F(Level2, ViewSixteenOpensOnThePiecesWindowsClue) {
  resume("zoom16");
  play(openLock(16, {4, 9, 6, 1}) + fieldIs("puzzle16", 0));
  resume("zoom16", {{"puzzle55", 1}});
  play(openLock(16, {4, 9, 6, 1}) + fieldIs("puzzle16", 1));
}

// A wrong press starts the try again and is not its first press.
TEST_F(Level2, SequencesCountOnlyAnUnbrokenRunOfRightPresses) {
  struct Case {
    const char* name;
    int view;
    const char* gate;
    std::vector<int> presses;
    std::int64_t solved;
  };
  const std::vector<Case> cases = {
      {"the order of view 23", 23, "puzzle22", {1, 4, 3, 2, 3, 4, 1}, 1},
      {"a wrong fourth press", 23, "puzzle22", {1, 4, 3, 3, 4, 3, 2, 3, 4, 1}, 0},
      {"the run again after the wrong press", 23, "puzzle22", {1, 4, 3, 3, 1, 4, 3, 2, 3, 4, 1}, 1},
      {"view 25's wrong press is no first press", 25, "i34_hit", {1, 2, 1, 1, 2, 1, 2, 2, 1, 1}, 0},
      {"view 25 once more from q1", 25, "i34_hit", {1, 2, 1, 1, 1, 2, 1, 2, 2, 1, 1}, 1},
      {"the order of view 32", 32, "puzzlein7", {1, 2, 1, 2, 1, 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resume("zoom" + std::to_string(c.view), {{c.gate, 1}});
    play(pressAll(c.view, c.presses) + fieldIs("puzzle" + std::to_string(c.view), c.solved));
  }
}

TEST_F(Level2, SequenceButtonsIgnorePressesBeforeTheirClue) {
  resume("zoom25");
  play("expect hidden level/hint_btn\n" + pressAll(25, {1, 2, 1, 2, 2, 1, 1}) + fieldIs("puzzle25", 0) +
       "expect frame level/loadMc1 1\n");
}

// Used, a close-up that hands out what it held asks for the take until it is
// taken, not "nothing more" beside the card.
TEST_F(Level2, AUsedCloseUpAsksForTheTakeUntilItsThingIsTaken) {
  auto band = [&] { return gameMc.find("screenTitle").text(); };
  resume("zoom5", {}, {3});
  play(drop(3, "zm5_mc") + "expect field inputLocked false\n" + fieldIs("i3_hit", 1));
  EXPECT_EQ(band(), "Tap a thing to take it");
  play(take(5, 4) + "expect field inputLocked false\n" + fieldIs("puzzle5", 1));
  EXPECT_EQ(band(), "Done here: nothing more to use");
}

TEST_F(Level2, TheSolvedSequenceGivesTheChisel) {
  resume("zoom23", {{"puzzle22", 1}});
  play(pressAll(23, {1, 4, 3, 2, 3, 4, 1}) + fieldIs("puzzle23", 1) + take(23, 34) + fieldIs("puzzle23", 2) +
       "expect visible inv/34\n");
  EXPECT_EQ(inventory(), std::vector<int>{34});
}

// The alias zoom21A leads to view 22 without the hotspot row's work; the
// hotspot of view 22 itself reports and hides the HUD.
TEST_F(Level2, TheAliasOfViewTwentyTwoKeepsTheHudAndReportsNothing) {
  resume("zoom21");
  const size_t reports = shell->reports.size();
  play("tap level/zoom21A\n" + labelIs("zoom22") + fieldIs("puzzle22", 1));
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
  EXPECT_EQ(shell->reports.size(), reports);
  play(back + labelIs("main3") + zoom(22));
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  ASSERT_FALSE(shell->reports.empty());
  EXPECT_EQ(shell->reports.back(), "game2zoom22");
}

TEST_F(Level2, AWindowOpenedFromAViewClosesBackIntoItWithTheHud) {
  resume("main1", {}, {4});
  play(zoom(3) + labelIs("zoom3"));
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  play("press inv/4\n" + labelIs("iner1") + "release level/closeBtn\ntap level/closeBtn\n" + labelIs("zoom3"));
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
  EXPECT_EQ(inventory(), std::vector<int>{4});
}

// Items 14 and 16 share a window; an inspect item pressed inside a window
// only shows its name.
TEST_F(Level2, TwoItemsShareThePiecesWindowAndAWindowOpensNoOther) {
  resume("main2", {}, {14, 16, 4});
  play("press inv/16\n" + labelIs("iner3") + "release level/closeBtn\n" + "press inv/4\n" + labelIs("iner3") +
       "release level/closeBtn\nexpect visible inv/4\n");
  play("tap level/closeBtn\n" + labelIs("main2") + "press inv/14\n" + labelIs("iner3") +
       "release level/closeBtn\ntap level/closeBtn\n");
  EXPECT_EQ(inventory(), (std::vector<int>{14, 16, 4}));
}

// The rule run again after its items are gone leaves the rest as it is.
TEST_F(Level2, TheUsedItemRuleRunAgainChangesNothing) {
  resume("zoom5", {{"puzzlein5", 1}, {"puzzle56", 2}}, {3, 33, 28});
  EXPECT_EQ(inventory(), (std::vector<int>{3, 33, 28}));
  play(back + zoom(5) + back);
  EXPECT_EQ(inventory(), (std::vector<int>{3, 33, 28}));
}

// No view gives item 31, so the table's "Clue" never reaches a slot.
TEST(Level2Items, ItemThirtyOneIsGivenByNoView) {
  const level_runtime::LevelData d = levels::Vgamecontainer2::tables();
  EXPECT_EQ(d.strInventoryObject.at(31), "Clue");
  for (const auto& [n, v] : d.views)
    for (const level_runtime::ItemInside& it : v.items) EXPECT_NE(it.item, 31) << "zoom" << n;
  for (const auto& [k, w] : d.combineWindows) EXPECT_NE(w.item.item, 31) << "iner" << k;
}

}  // namespace
