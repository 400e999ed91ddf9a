#pragma once
// The real app movie on a headless platform, with a stand-in running level.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "art/loader.h"
#include "art/package.h"
#include "art/source.h"
#include "level_runtime/level_object.h"
#include "platform/headless/headless_platform.h"
#include "shell/app_shell.h"

namespace shelltest {

inline std::shared_ptr<platform::SymbolLibrary> appMovie() {
  // A function-local static, so the movie is compiled once per process and shared. The path climbs
  // from tests/shell to the root that holds assets/app.
  static std::shared_ptr<platform::SymbolLibrary> lib = [] {
    auto dir = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets" / "app";
    auto built = art::compileSourceDir(dir);
    EXPECT_TRUE(built.contents) << (built.errors.empty() ? "" : built.errors[0]);
    auto bytes = art::writePackage(*built.contents);
    return art::loadPackage(*bytes).library;
  }();
  return lib;
}

class StandInLevel : public level_runtime::LevelObject {
 public:
  static std::shared_ptr<StandInLevel> create() {
    struct Made : StandInLevel {};
    return std::make_shared<Made>();
  }
  void saveData() override { ++saves; }
  void stopClock() override {}
  void startClock() override {}
  platform::Part artClip() const override { return art; }
  int saves = 0;
  platform::Part art;
};

// The queries give fixed answers: nothing played yet, no coins.
class StandInHost : public level_runtime::LevelHost {
 public:
  void rootcallfunction() override {}
  bool checkThisLevelAlreadyPlayed() override { return false; }
  void getCoinsFromTime(std::int64_t, std::int64_t, bool) override {}
  std::int64_t thiscoinlevel() const override { return 0; }
  std::int64_t nAlreadyPlayedCoins() const override { return 0; }
  void soundreset() override { ++soundresets; }
  void popMcFun() override {}
  void loadHandler() override { ++loads; }
  void removeloader() override { ++removes; }
  void randomLevelFun() override { ++randoms; }
  int soundresets = 0, loads = 0, removes = 0, randoms = 0;
};

class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(platform::HeadlessSettings s = {}) : p(std::move(s)) {}
  // A platform whose HTTP trusts that certificate (a loopback server's).
  static platform::HeadlessSettings trusting(const std::string& caFile) {
    // Static, so a derived fixture can call it while building the constructor's argument, before
    // any member here exists.
    platform::HeadlessSettings h;
    h.http.caFile = caFile;
    return h;
  }

  // A second call in one test acts as a restart: p keeps its storage, while the root and the shell
  // are replaced.
  void start(shell::ShellSettings settings = {}) {
    auto root = std::dynamic_pointer_cast<platform::Clip>(appMovie()->instantiate("AppShell"));
    p.display().setRoot(root);
    shell = std::make_unique<shell::AppShell>(p, p.display().root(), appMovie(), std::move(settings));
    // Reads draw at each call, so a test may change it after start(). With 50, a range of 1 to 10
    // yields 10.
    shell->setRandom([this](int lo, int hi) { return std::clamp(draw, lo, hi); });
    shell->setPackScreen(host);
  }
  // Through the intro and the title screen to the home screen.
  void toHome() {
    // At 24 fps, 4300 ms is about 103 frames, enough to pass the intro's hand-over at frame 101.
    p.frames().advance(4300);
    ASSERT_EQ(root().currentFrame(), 4);
    shell->Titlecontinuefun();
    p.frames().step();
    awaitRequests();
  }
  // Server answers come over a real socket: bounded real waits.
  void awaitRequests() {
    // Past the deadline the loop ends and the assertion fails, so a silent server cannot hang the
    // run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (shell->requestsInFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      p.frames().step();
    }
    ASSERT_EQ(shell->requestsInFlight(), 0);
  }
  // A level running on the level list: its art clip names the level object.
  void runLevel() {
    platform::Part game1 = root().find("game1");
    game1.setVisible(true);
    level = StandInLevel::create();
    game1.addChild(level);
    auto clip = platform::Clip::create();
    // Keeping the handle lets tests read properties such as pausevar from the clip, or take it off
    // the screen.
    level->art = game1.addChild(clip);
    level->art.setProp("classInstance", platform::Value(platform::PartRef(level)));
    shell->setCurrentGameMc(level->art);
  }
  platform::Part root() { return p.display().root(); }
  platform::Part part(const std::string& path) { return root().find(path); }
  bool shown(const std::string& path) {
    platform::Part x = part(path);
    // A path that finds nothing counts as not shown.
    return x && x.raw()->visibleOnStage();
  }
  void tap(const std::string& path) {
    ASSERT_TRUE(part(path)) << path;
    tapPart(part(path));
  }
  void tapPart(const platform::Part& x) {
    ASSERT_TRUE(x);
    p.display().pointerDown(x.centreOnStage());
    p.display().pointerUp(x.centreOnStage());
  }

  // Declared before shell, so it outlives the shell built on it.
  platform::HeadlessPlatform p;
  std::unique_ptr<shell::AppShell> shell;
  // Made once per test, so its counts carry on across repeated start() calls.
  std::shared_ptr<StandInHost> host = std::make_shared<StandInHost>();
  std::shared_ptr<StandInLevel> level;
  int draw = 50;
};

}  // namespace shelltest
