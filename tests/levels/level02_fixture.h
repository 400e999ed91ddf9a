/*
 * Builds a whole playable level in memory and lets a test drive it with short scripts. The
 * constructor prepares the platform, the art and the shell, but no level exists until enter() or
 * startNewGame() is called. From then on play(), show(), set() and field() act on that one level,
 * so they need it to be there. leave() saves and takes the level down, after which enter() can
 * start again on the same storage.
 */
#pragma once
// Level 2 on a headless platform with the stand-in shell and host, entered
// the way the level-selection screen enters a level, and a runner on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/level_verbs.h"
#include "app/runner.h"
#include "art/loader.h"
#include "art/source.h"
#include "levels/level02/vgamecontainer2.h"
#include "platform/headless/headless_platform.h"
#include "platform/storage/storage.h"
#include "tests/level_runtime/fakes.h"

namespace level02_test {

inline std::filesystem::path sourceRoot() {
  // Each parent_path() drops one part: /src/tests/levels/level02_fixture.h becomes
  // /src/tests/levels, then /src/tests, then /src.
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

inline std::shared_ptr<platform::SymbolLibrary> buildLibrary(const std::filesystem::path& dir) {
  auto out = art::compileSourceDir(dir);
  // A failed compile is recorded but doesn't end the test here; the null result is caught by the
  // ASSERT in enter().
  EXPECT_TRUE(out.contents) << (out.errors.empty() ? "" : out.errors.front());
  if (!out.contents) return nullptr;
  auto bytes = art::writePackage(*out.contents);
  if (!bytes) return nullptr;
  auto loaded = art::loadPackage(std::span<const std::uint8_t>(*bytes));
  EXPECT_TRUE(loaded.library);
  return loaded.library;
}

class Level2Fixture : public ::testing::Test {
 protected:
  Level2Fixture() : runner(p.display(), p.frames(), p.clock()) {
    // Function-local statics compile the art once per test process, and later fixtures share the
    // same libraries.
    static auto appLib = buildLibrary(sourceRoot() / "assets/app");
    static auto levelLib = buildLibrary(sourceRoot() / "assets/level02");
    art = levelLib;
    shell = std::make_unique<testing_support::FakeShell>(p, appLib);
    shell->sounds = levelLib;
    auto screen = platform::Container::create();
    screen->name = "game1";
    game1 = p.display().root().addChild(screen);
    // The level is looked up when a verb runs, because it is still null here and each enter()
    // replaces it.
    app::addLevelVerbs(runner, [this] { return level.get(); });
  }
  ~Level2Fixture() override { leave(); }

  void enter() {
    leave();
    ASSERT_TRUE(art);
    art_ = game1.addChild(art->instantiate("gamecontainer"));
    gameMc = art_.find("gameMc");
    level = std::make_shared<levels::Vgamecontainer2>();
    game1.addChild(std::static_pointer_cast<platform::DisplayObject>(level));
    level->init(gameMc, *shell, host);
    gameMc.setProp("classInstance", platform::PartRef(level));
    gameMc.gotoAndStop("add");
    runner.settle();
  }
  void leave() {
    if (!level) return;
    // Saving comes before the reset, so saveFile() can still be read after the level has gone.
    level->saveData();
    level->stopClock();
    art_.removeFromParent();
    game1.removeChild(platform::Part(std::static_pointer_cast<platform::DisplayObject>(level)));
    level.reset();
  }
  void startNewGame() {
    enter();
    play("tap level/btnPlay\n");
  }
  // Jumps straight to a label, as a resumed game or a level's own move does.
  void show(const std::string& label) {
    gameMc.gotoAndStop(label);
    runner.settle();
  }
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
  void set(const std::string& field, std::int64_t v) { level->setField(field, v); }
  std::int64_t field(const std::string& f) { return level->field(f); }
  void wait(std::int64_t ms) { p.frames().advance(ms); }
  std::optional<platform::Object> saveFile() { return p.storage().read("g23velmora2.conf"); }

  // Must stay declared before runner, which is built from its display, frames and clock.
  platform::HeadlessPlatform p;
  app::Runner runner;
  std::shared_ptr<platform::SymbolLibrary> art;
  std::unique_ptr<testing_support::FakeShell> shell;
  testing_support::FakeHost host;
  platform::Part game1, art_, gameMc;
  std::shared_ptr<levels::Vgamecontainer2> level;
};

}  // namespace level02_test
