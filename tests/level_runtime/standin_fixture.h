#pragma once
// The stand-in level on a headless platform, entered the way the
// level-selection screen enters a level, with a script runner on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/level_verbs.h"
#include "app/runner.h"
#include "art/loader.h"
#include "art/source.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "platform/storage/storage.h"
#include "tests/level_runtime/fakes.h"
#include "tests/level_runtime/standin_level.h"

namespace testing_support {

inline std::filesystem::path sourceRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

inline std::shared_ptr<platform::SymbolLibrary> buildLibrary(const std::filesystem::path& dir) {
  auto out = art::compileSourceDir(dir);
  EXPECT_TRUE(out.contents) << (out.errors.empty() ? "" : out.errors.front());
  if (!out.contents) return nullptr;
  auto bytes = art::writePackage(*out.contents);
  if (!bytes) return nullptr;
  auto loaded = art::loadPackage(std::span<const std::uint8_t>(*bytes));
  EXPECT_TRUE(loaded.library);
  return loaded.library;
}

class StandinFixture : public ::testing::Test {
 protected:
  StandinFixture() : runner(p.display(), p.frames(), p.clock()) {
    static auto appLib = buildLibrary(sourceRoot() / "assets/app");
    static auto levelLib = buildLibrary(sourceRoot() / "tests/level_runtime/standin");
    art = levelLib;
    shell = std::make_unique<FakeShell>(p, appLib);
    shell->sounds = levelLib;
    auto screen = platform::Container::create();
    screen->name = "game1";
    game1 = p.display().root().addChild(screen);
    app::addLevelVerbs(runner, [this] { return level.get(); });
  }
  ~StandinFixture() override { leave(); }

  // A new level object on fresh art, as every entry into a level makes.
  void enter() {
    leave();
    art_ = game1.addChild(art->instantiate("gamecontainer"));
    gameMc = art_.find("gameMc");
    level = std::make_shared<standin::StandinLevel>();
    game1.addChild(std::static_pointer_cast<platform::DisplayObject>(level));
    level->init(gameMc, *shell, host);
    gameMc.setProp("classInstance", platform::PartRef(level));
    gameMc.gotoAndStop("add");
    runner.settle();
  }
  // Home as the screen does it: save, stop the clock, take the art away.
  void leave() {
    if (!level) return;
    level->saveData();
    level->stopClock();
    art_.removeFromParent();
    game1.removeChild(platform::Part(std::static_pointer_cast<platform::DisplayObject>(level)));
    level.reset();
  }

  // Entered and past the title with a new game.
  void startNewGame() {
    enter();
    play("tap level/btnPlay\n");
  }
  void show(const std::string& label) {
    gameMc.gotoAndStop(label);
    runner.settle();
  }
  // A save file as an earlier run left it.
  void writeSave(platform::Object o) { p.storage().write("g23velmora90.conf", o); }

  // Runs script lines; fails the test with the runner's report.
  void play(const std::string& script) {
    std::istringstream in(script);
    auto r = runner.run(in);
    ASSERT_TRUE(r.ok) << r.report();
  }
  std::string fail(const std::string& script) {
    std::istringstream in(script);
    auto r = runner.run(in);
    EXPECT_FALSE(r.ok);
    return r.message;
  }
  void wait(std::int64_t ms) { p.frames().advance(ms); }
  std::optional<platform::Object> saveFile() { return p.storage().read("g23velmora90.conf"); }
  platform::Part slot(int k) { return level->slot(k); }

  platform::HeadlessPlatform p;
  app::Runner runner;
  std::shared_ptr<platform::SymbolLibrary> art;
  std::unique_ptr<FakeShell> shell;
  FakeHost host;
  platform::Part game1, art_, gameMc;
  std::shared_ptr<standin::StandinLevel> level;
};

}  // namespace testing_support
