// What a level entry checks its package against is walked from the level's
// tables without drawing its art; it must ask for exactly what the art
// build gathers while drawing, for every level.
#include <gtest/gtest.h>

#include "level_art/level_art.h"
#include "level_runtime/level_art_contract.h"
#include "level_runtime/vgamecontainer.h"
#include "levels/registry.h"
#include "tests/support/contract_text.h"

namespace {

TEST(LevelContract, TheWalkAsksForWhatTheArtBuildGathersOnEveryLevel) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_NE(level, nullptr) << "level " << n;
    const auto built = testing_support::contractLines(level_art::builtArtContract(level->data));
    EXPECT_EQ(testing_support::contractLines(level_runtime::levelArtContract(level->data)), built) << "level " << n;
    EXPECT_EQ(testing_support::contractLines(level->artContract()), built) << "level " << n << ", as its class says";
  }
}

}  // namespace
