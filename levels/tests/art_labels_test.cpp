// Every level's package carries the frame labels its level names: its
// scenes and the fifth scene's label, its zoom views, its mini-game windows,
// its inner windows, and the base's own screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/symbol.h"
#include "tests/support/level_art.h"

namespace {

// The labels a level names: "main1".."main<scenes>" and "main5",
// "zoom1".."zoom<views>", "iner1".."iner<windows>", beside the fixed ones.
struct Row {
  int level, scenes, views, windows;
};
const std::vector<Row> kRows = {
    {1, 4, 42, 8},   {2, 4, 34, 8},   {3, 4, 40, 8},   {4, 4, 45, 9},   {5, 4, 41, 9},   {6, 4, 38, 9},
    {7, 4, 41, 8},   {8, 4, 39, 9},   {9, 4, 43, 8},   {10, 4, 42, 9},  {11, 4, 41, 8},  {12, 4, 43, 10},
    {13, 4, 41, 9},  {14, 4, 44, 12}, {15, 4, 48, 12}, {16, 4, 48, 12}, {17, 4, 42, 13}, {18, 4, 43, 8},
    {19, 4, 45, 11}, {20, 4, 39, 8},  {21, 4, 46, 8},  {22, 4, 37, 11}, {23, 3, 35, 9},  {24, 4, 40, 10},
    {25, 4, 43, 9},  {26, 4, 40, 5},  {27, 4, 42, 7},  {28, 4, 48, 16}, {29, 4, 48, 16}, {30, 4, 48, 16},
    {31, 4, 48, 16},
};

std::vector<std::string> labelsOf(const Row& r) {
  std::vector<std::string> out = {"add", "start", "game", "zoom61", "zoom62", "cong", "main5"};
  auto family = [&](const char* stem, int n) {
    for (int k = 1; k <= n; ++k) out.push_back(stem + std::to_string(k));
  };
  family("main", r.scenes);
  family("zoom", r.views);
  family("iner", r.windows);
  return out;
}

TEST(ArtLabels, EveryLevelsPackageCarriesTheLabelsItsLevelNames) {
  ASSERT_EQ(kRows.size(), 31u);
  for (const Row& r : kRows) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    auto lib = testing_support::levelLibrary(r.level);
    ASSERT_TRUE(lib);
    const platform::Symbol* game = lib->find("gameMc");
    ASSERT_TRUE(game);
    for (const std::string& label : labelsOf(r)) EXPECT_NE(game->frameOfLabel(label), 0) << label;
    // The fifth scene stands with the scenes, before the first zoom view.
    EXPECT_LT(game->frameOfLabel("main5"), game->frameOfLabel("zoom1"));
    EXPECT_GT(game->frameOfLabel("main5"), game->frameOfLabel("main" + std::to_string(r.scenes)));
  }
}

}  // namespace
