// One game per data folder: a second start on a folder another game holds
// says so, exits with its own code and touches nothing there; the real game
// binary is the second process, and every run is bounded in time.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/headless.h"
#include "platform/core/log.h"
#include "tests/support/game_process.h"

namespace fs = std::filesystem;
using test_support::Ran;
using test_support::runGame;

namespace {

std::map<std::string, std::string> folderContent(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.is_symlink()) {
      out[e.path().filename()] = "-> " + fs::read_symlink(e.path()).string();
      continue;
    }
    if (e.is_directory()) {
      out[e.path().filename()] = "(a folder)";
      continue;
    }
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().filename()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

void plant(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "bf-folder-XXXXXX").string();
    root_ = ::mkdtemp(tmpl.data());
    dir = root_ / "data";
    fs::create_directories(dir);
    script = root_ / "visit.script";
    plant(script, "wait 5000\ntap Titlecontinue\nexpect label root Levels\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_, dir, script;
};

TEST_F(DataFolder, ASecondStartSaysTheGameIsRunningAndTouchesNothing) {
  // The first game holds the folder, in the middle of a write, with a
  // completion on file and a level save the second would set aside.
  app::FolderClaim first = app::claimDataFolder(dir);
  ASSERT_TRUE(first.lock);
  plant(dir / "Morrowbeck_0_0.conf",
        R"({"format":1,"data":{"tcoin":140,"data":{},"isSAllreadyEnter_level_1":true,"gCount1":1}})");
  plant(dir / ".Morrowbeck_0_0.conf.tmp-Q1w2E3", "the first game's payment, half written");
  plant(dir / "g23velmora5.conf", "not a save");
  const auto before = folderContent(dir);

  Ran second = runGame({"--headless", "--script", script.string(), "--data-dir", dir.string()});
  EXPECT_EQ(second.code, app::kExitFolderInUse) << second.output;
  EXPECT_NE(second.output.find("already running on the data folder " + dir.string()), std::string::npos)
      << second.output;
  EXPECT_EQ(folderContent(dir), before) << "nothing read, set aside, cleaned or written";

  // Once the first game is gone, the folder is the next game's, and what an
  // interrupted write left is cleared.
  first.lock.reset();
  Ran next = runGame({"--headless", "--script", script.string(), "--data-dir", dir.string()});
  EXPECT_EQ(next.code, 0) << next.output;
  EXPECT_FALSE(fs::exists(dir / ".Morrowbeck_0_0.conf.tmp-Q1w2E3"));
}

// Nothing planted in the folder while the first game runs lets a second
// one in: the lock is the folder's own, not a file in it.
TEST_F(DataFolder, NothingPlantedInTheFolderLetsASecondGameIn) {
  const fs::path lockFile = dir / ".brackenfold.lock";
  const fs::path elsewhere = root_ / "elsewhere.lock";
  struct Case {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"nothing changed", [] {}},
      {"the old lock file deleted", [&] { fs::remove_all(lockFile); }},
      {"a folder under the old lock's name",
       [&] {
         fs::remove_all(lockFile);
         fs::create_directory(lockFile);
       }},
      {"a symlink under the old lock's name",
       [&] {
         fs::remove_all(lockFile);
         plant(elsewhere, "");
         fs::create_symlink(elsewhere, lockFile);
       }},
      {"an unreadable file under the old lock's name",
       [&] {
         fs::remove_all(lockFile);
         plant(lockFile, "");
         fs::permissions(lockFile, fs::perms::none);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::FolderClaim first = app::claimDataFolder(dir);
    ASSERT_TRUE(first.lock) << first.message;
    c.plant();
    plant(dir / "Morrowbeck_0_0.conf", R"({"format":1,"data":{"tcoin":140,"data":{}}})");
    const auto before = folderContent(dir);
    Ran second = runGame({"--headless", "--script", script.string(), "--data-dir", dir.string()});
    EXPECT_EQ(second.code, app::kExitFolderInUse) << second.output;
    EXPECT_NE(second.output.find("already running on the data folder"), std::string::npos) << second.output;
    EXPECT_EQ(folderContent(dir), before);
    first.lock.reset();
    fs::remove_all(lockFile);
  }
}

// The data path re-pointed while a game runs: a second game started on it
// takes the new folder, and the first goes on in the folder it locked. Each
// game's coins are in its own folder only.
TEST_F(DataFolder, AGameKeepsToTheFolderItLockedWhenThePathIsPointedElsewhere) {
  const fs::path link = root_ / "link", first = root_ / "first", second = root_ / "second";
  fs::create_directories(first);
  fs::create_directories(second);
  fs::create_directory_symlink(first, link);
  auto tcoinIn = [](const fs::path& folder) {
    std::ifstream in(folder / "Morrowbeck_0_0.conf", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const auto at = text.find("\"tcoin\":");
    return at == std::string::npos ? std::string("none") : text.substr(at + 8, text.find_first_of(",}", at) - at - 8);
  };

  platform::LogCapture quiet;
  app::Options options;
  options.dataDir = link.string();
  app::HeadlessSession game(options);
  ASSERT_FALSE(game.folderRefused()) << game.folderClaim().message;
  ASSERT_TRUE(game.started());
  auto play = [&game](const std::string& line) {
    app::RunResult r = game.runner().runLine(line);
    ASSERT_TRUE(r.ok) << r.report();
  };
  for (const char* line : {"wait 5000", "tap Titlecontinue", "tap gift_Mc/closebtn", "expect coins 0"}) play(line);

  fs::create_directory_symlink(second, root_ / "link.new");
  fs::rename(root_ / "link.new", link);  // as `ln -sfn` does
  plant(script, "wait 5000\ntap Titlecontinue\ntap gift_Mc/closebtn\ntap earnbtn\n"
                "tap mcEarnCoinsContainer/mcEarnCoins/mcTwitterShare/btnTwitterShare\nexpect coins 50\n");
  Ran other = runGame({"--headless", "--script", script.string(), "--data-dir", link.string()});
  EXPECT_EQ(other.code, 0) << "the new folder is free\n" << other.output;
  EXPECT_EQ(tcoinIn(second), "50");

  // The first game earns 20 from a video and writes.
  for (const char* line : {"tap earnbtn", "wait 1000", "tap mcEarnCoinsContainer/mcEarnCoins/mcWatchVideo", "wait 6000",
                           "expect coins 20"})
    play(line);
  EXPECT_EQ(tcoinIn(first), "20");
  EXPECT_EQ(tcoinIn(second), "50") << "the second game's coins are its own";
}

// A folder that cannot be locked at all: the game says why and does not run.
TEST_F(DataFolder, AFolderThatCannotBeLockedIsNotPlayedWithoutALock) {
  plant(root_ / "a file", "x");
  const fs::path under = root_ / "a file" / "data";
  app::FolderClaim claim = app::claimDataFolder(under);
  EXPECT_TRUE(claim.refused);
  EXPECT_FALSE(claim.lock);
  EXPECT_EQ(claim.exitCode, app::kExitFolderNotLocked);
  Ran run = runGame({"--headless", "--script", script.string(), "--data-dir", under.string()});
  EXPECT_EQ(run.code, app::kExitFolderNotLocked) << run.output;
  EXPECT_NE(run.output.find("cannot lock its data folder"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("script passed"), std::string::npos) << run.output;
}

// A file-size limit (ulimit -f) makes every write fail, and the game says
// so and plays on: no write kills it, the certificate of its server least
// of all, which is never written at all.
TEST_F(DataFolder, AFileSizeLimitKillsNothing) {
  const fs::path tmp = root_ / "tmp";
  fs::create_directories(tmp);
  // A save without a balance is written back at start.
  plant(dir / "Morrowbeck_0_0.conf", R"({"format":1,"data":{"data":{}}})");
  Ran run = runGame({"--headless", "--script", script.string(), "--data-dir", dir.string()}, std::chrono::seconds(60),
                    [&tmp] {
                      rlimit tiny{16, 16};
                      ::setrlimit(RLIMIT_FSIZE, &tiny);
                      ::setenv("TMPDIR", tmp.c_str(), 1);
                    });
  EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal << "\n" << run.output;
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("File too large"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::is_empty(tmp)) << "no certificate file";
}

// The window says it too, before any window of the game opens.
TEST_F(DataFolder, TheWindowedStartStopsTheSameWay) {
  app::FolderClaim first = app::claimDataFolder(dir);
  ASSERT_TRUE(first.lock);
  const auto before = folderContent(dir);
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // a real message box would wait for a click
  Ran second = runGame({"--data-dir", dir.string()});
  EXPECT_EQ(second.code, app::kExitFolderInUse) << second.output;
  EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
  EXPECT_EQ(folderContent(dir), before);
}

}  // namespace
