// Levels are found by their folders, and a level's package is its tables
// with its art source laid over them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "level_art/package.h"
#include "levels/registry.h"
#include "tests/support/level_art.h"

namespace {

namespace fs = std::filesystem;

// The folder on disk is the reference, and hasLevel and makeLevel must each agree with it for 1 to
// 31. Folder names pad to two digits, so 7 looks for levels/level07 and 12 for levels/level12.
TEST(Levels, EveryFolderIsALevelAndNoOtherNumberIs) {
  for (int n = 1; n <= 31; ++n) {
    const bool folder = fs::exists(testing_support::sourceRoot() / ("levels/level" + std::string(n < 10 ? "0" : "") +
                                                                    std::to_string(n)));
    EXPECT_EQ(levels::hasLevel(n), folder) << n;
    EXPECT_EQ(levels::makeLevel(n) != nullptr, folder) << n;
  }
  // The numbers just outside the loop's range, one for each function.
  EXPECT_FALSE(levels::hasLevel(0));
  EXPECT_FALSE(levels::makeLevel(32));
}

// The process id in the path keeps test processes running side by side out of each other's files.
// Tests within one process share the path, so TearDown must empty it for the next.
class LevelPackageTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("bf-level-package-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a build
  // reads it.
  void write(const std::string& text) { std::ofstream(dir / "level.json") << text; }
};

TEST_F(LevelPackageTest, BuildsFromTheTablesAndTheLevelsOwnSource) {
  // The source adds only `door`; finding `zoom1` in the result as well shows that the tables'
  // parts survive the overlay.
  write(R"({"symbols": {"gameMc": {"screens": {"main1": {"parts": {"door": {"new": true, "size": [40, 60]}}}}}}})");
  auto built = level_art::buildLevelPackage(1, dir);
  // The message is evaluated only on failure, so front() is not called on the empty list of a good
  // build.
  ASSERT_TRUE(built.contents) << built.errors.front();
  EXPECT_TRUE(built.source["symbols"]["gameMc"]["screens"]["main1"]["parts"].contains("door"));
  EXPECT_TRUE(built.source["symbols"]["gameMc"]["screens"]["main1"]["parts"].contains("zoom1"));
}

// The loader checks a level's package against what the level's tables drive:
// the built packages meet it, and one that lost a hotspot does not.
TEST(Levels, PackagesMeetTheContractTheirClassAsksFor) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    if (!level) continue;
    auto lib = testing_support::levelLibrary(n);
    ASSERT_TRUE(lib) << n;
    auto missing = art::validate(*lib, level->artContract());
    EXPECT_TRUE(missing.empty()) << "level " << n << ": " << missing.front();
  }
  auto level = levels::makeLevel(1);
  auto lib = testing_support::levelLibrary(1);
  platform::SymbolLibrary broken;
  // Binding by value copies each symbol, so the erase and the move below leave `lib` itself whole.
  for (auto [cls, s] : lib->symbols()) {
    // Every placement of that name goes, whichever screen it is on; the other symbols pass through
    // unchanged.
    if (cls == "gameMc") std::erase_if(s.placements, [](const platform::Placement& p) { return p.name == "zoom1"; });
    broken.add(std::move(s));
  }
  auto missing = art::validate(broken, level->artContract());
  ASSERT_FALSE(missing.empty());
  EXPECT_NE(missing.front().find("missing part zoom1"), std::string::npos) << missing.front();
}

TEST_F(LevelPackageTest, BadSourcesAreErrors) {
  struct Case {
    int level;
    const char* source;  // null: no level.json
    const char* error;
  };
  for (const Case& c : std::vector<Case>{
           {1, nullptr, "cannot read"},
           {1, "[1, 2]", "is not a JSON object"},
           {1, R"({"symbols": {"gameMc": {"parts": {"x": {"label": "Left", "label": "dials 1 and 2"}}}}})",
            "gives the key \"label\" twice"},
           {1, R"({"contract": {"frames": 3}})", "contract"},
           {1, R"({"symbols": {"gameMc": {"parts": {"x": {"new": true, "on": "nolabel"}}}}})", "nolabel"},
           // A misspelt part would be added silently, not change the one meant.
           {1, R"({"symbols": {"gameMc": {"screens": {"main1": {"parts": {"zoom01": {"label": "Door"}}}}}}})",
            "level.json: symbols/gameMc/screens/main1/parts/zoom01: no such part in the derived art"},
           {32, "{}", "there is no level 32"},
       }) {
    // The cases share one folder, so the last case's file must go or the null case would read it.
    // Removing a file that is not there is no error, which covers the first pass.
    fs::remove(dir / "level.json");
    if (c.source) write(c.source);
    auto built = level_art::buildLevelPackage(c.level, dir);
    EXPECT_FALSE(built.contents) << c.error;
    ASSERT_FALSE(built.errors.empty()) << c.error;
    // Only the first error is searched, for a fragment of its text, so a case fails if another
    // error is reported ahead of the expected one.
    EXPECT_NE(built.errors.front().find(c.error), std::string::npos) << built.errors.front();
  }
}

}  // namespace
