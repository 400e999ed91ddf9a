// Level 8's scenes, views, windows and mini-game windows from saved states:
// what each shows and what a tap, press or drop there does.
#include "levels/level08/tests/level08_fixture.h"

namespace {

using namespace level08_test;

TEST_F(Level8, ANewGameShowsEveryHotspotAndSceneObjectWithMarkersHidden) {
  startNewGame();
  const std::vector<std::pair<int, std::vector<int>>> scenes = {
      {1, {2, 5, 7, 8, 12, 15, 21, 37, 38}},
      {2, {1, 3, 9, 10, 11, 14, 16, 17, 18, 19, 22, 31, 39}},
      {3, {6, 20, 23, 25, 26, 27, 32}},
      {4, {4, 13, 24, 28, 29, 30, 33, 34, 35, 36}}};
  const std::map<int, std::vector<int>> objs = {{2, {3, 26}}, {3, {6}}, {4, {4, 24, 32}}};
  for (const auto& [n, zooms] : scenes) {
    play((n == 1 ? "" : scene(n)) + "expect label level main" + std::to_string(n) + "\n");
    for (int z : zooms) {
      EXPECT_TRUE(gameMc.find("zoom" + std::to_string(z)).visible()) << "main" << n << " zoom" << z;
      EXPECT_FALSE(gameMc.find("hzoom" + std::to_string(z) + "/mc").visible()) << "marker " << z;
    }
    if (objs.count(n))
      for (int k : objs.at(n)) EXPECT_TRUE(gameMc.find("obj" + std::to_string(k)).visible()) << "obj" << k;
  }
}

}  // namespace
