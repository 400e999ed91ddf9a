// Level 3's locks one by one, the sounds of its navigation rows, and the
// free swap's exchange of two equal pictures.
#include "levels/level03/tests/level03_fixture.h"

namespace {

using level03_test::Level3;
using namespace testing_support::level_moves;

TEST_F(Level3, EachLockOpensOnlyWithItsClueAndItsWholeAnswer) {
  expectLocksNeedClueAndAnswer({
      {9, {5, 2, 4, 3}, "puzzlein1"},  {12, {4, 1, 2, 3}, "i8_hit"},    {19, {1, 2, 3, 4, 5}, "puzzlein3"},
      {26, {3, 4, 5, 2}, "puzzle55"},  {28, {6, 7, 2}, "puzzlein5"},    {31, {4, 1, 3, 2}, "puzzlein6"},
      {36, {4, 3, 2}, "puzzle56"},     {39, {3, 4, 5, 2}, "puzzlein8"},
  });
}

// "arrowsnd" once for the back button, a scene arrow and a hotspot; twice,
// overlapping, for the close button of an inner window.
TEST_F(Level3, TheCloseButtonSoundsTwiceAndEveryOtherMoveOnce) {
  resume("main1", {}, {3});
  expectArrowSounds({
      {"hotspot", zoom(9), 1},
      {"back button", back, 1},
      {"scene arrow", scene(2), 1},
      {"inner window opened", "press inv/3\nrelease level/closeBtn\n", 0},
      {"close button", "tap level/closeBtn\n", 2},
  });
}

// Tiles 4 and 17 both start on picture 6: their swap plays through and
// changes no picture, and the game goes on.
TEST_F(Level3, SwappingTwoEqualPicturesChangesNothing) {
  resume("zoom61", {{"puzzle20", 1}});
  play("tap level/puzz61/i4\ntap level/puzz61/i17\nwait 1200\n"
       "expect frame level/puzz61/i4 6\nexpect frame level/puzz61/i17 6\n"
       "expect frame level/puzz61/i1 14\n");
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_FALSE(level->inputLocked());
}

}  // namespace
