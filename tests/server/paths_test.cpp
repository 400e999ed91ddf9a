/*
 * Checks the mapping between package file names and levels in both directions: a table of
 * near-miss names, a round trip over the whole range of levels, then full paths.
 */
#include <gtest/gtest.h>

#include "server/paths.h"

namespace tests {
namespace {

TEST(PackageNames, OnlyTheExactFormInRange) {
  struct Case {
    const char* name;
    // Empty when the name must be refused; velmora01 is, though its number would read as 1.
    std::optional<int> level;
  };
  const Case cases[] = {
      {"velmora1.bfart", 1},     {"velmora31.bfart", 31},   {"velmora17.bfart", 17},
      {"velmora0.bfart", {}},    {"velmora32.bfart", {}},   {"velmora01.bfart", {}},
      {"velmora.bfart", {}},     {"velmora-1.bfart", {}},   {"velmora+1.bfart", {}},
      {"velmora 1.bfart", {}},   {"velmora1.bfartx", {}},   {"xvelmora1.bfart", {}},
      {"Velmora1.bfart", {}},    {"velmora1.BFART", {}},    {"velmora1", {}},
      {"velmora100.bfart", {}},  {"velmora99999999999999999999.bfart", {}},
      {"../velmora1.bfart", {}}, {"velmora1.bfart/", {}},   {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(server::packageLevel(c.name), c.level) << c.name;
  for (int n = server::kFirstPackage; n <= server::kLastPackage; ++n) {
    EXPECT_EQ(server::packageLevel(server::packageFileName(n)), n);
  }
  EXPECT_EQ(server::packageLevelOfPath("/games/velmora/velmora2.bfart"), 2);
  // The path must be the package folder plus a bare name: one folder deeper or higher gives no
  // level.
  EXPECT_EQ(server::packageLevelOfPath("/games/velmora/sub/velmora2.bfart"), std::nullopt);
  EXPECT_EQ(server::packageLevelOfPath("/games/velmora2.bfart"), std::nullopt);
}

}  // namespace
}  // namespace tests
