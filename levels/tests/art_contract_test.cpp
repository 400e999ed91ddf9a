// A level entry checks its package against the contract walked from the
// level's tables; every level's package, as the build makes it and read
// back, must hold all it asks for.
#include <gtest/gtest.h>

#include "art/validator.h"
#include "level_runtime/level_art_contract.h"
#include "levels/registry.h"
#include "tests/support/contract_text.h"
#include "tests/support/level_art.h"

namespace {

TEST(LevelContract, EveryLevelsPackageHoldsWhatItsEntryChecks) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_NE(level, nullptr) << "level " << n;
    EXPECT_EQ(testing_support::contractLines(level->artContract()),
              testing_support::contractLines(level_runtime::levelArtContract(level->data)))
        << "level " << n << ", as its class says";
    auto library = testing_support::levelLibrary(n);
    ASSERT_TRUE(library) << "level " << n;
    EXPECT_EQ(art::validate(*library, level->artContract()), std::vector<std::string>{}) << "level " << n;
  }
}

}  // namespace
