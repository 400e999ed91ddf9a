// Level 9's scenes, views, windows and mini-game windows from saved states:
// what each shows and what a tap, press or drop there does.
#include "levels/level09/tests/level09_fixture.h"

namespace {

using namespace level09_test;

std::string label(const std::string& l) { return "expect label level " + l + "\n"; }

// The art lays the twin rings out so that every crossing zone lies over a
// picture of its ring at each angle, the start counts nothing, and the goal
// can be reached.
TEST_F(Level9, TheTwinRingsBoardOfTheArtCanBeWon) {
  resume({{"puzzle23", 1}, {"puzzle50", 1}}, "zoom61");
  play(label("zoom61"));
  auto layout = puzzles::TwinRings::layoutOf(gameMc.find("puzz61"), Vgamecontainer9::ringTables());
  ASSERT_TRUE(layout);
  EXPECT_EQ(puzzles::TwinRings::emptyCrossing(*layout), "");
  EXPECT_EQ(level->rings().matches(), 0);
  const auto presses = ringPresses();
  for (int n : presses) std::printf("%d ", n);
  std::printf("\n");
}

}  // namespace
