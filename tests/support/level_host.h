#pragma once
// A level object hosted the way the level-selection screen hosts it, but with
// the stand-in shell and host (tests/level_runtime/fakes.h): a headless
// platform, the level on its art's gameMc clip, and a script runner on it.
// A level's fixture names its class, its art source folder and its save
// number, and adds only its own helpers.
//
// Header-only: bf_test_support must not link the level libraries.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/level_verbs.h"
#include "app/runner.h"
#include "art/loader.h"
#include "art/source.h"
#include "level_runtime/level_save.h"
#include "level_runtime/vgamecontainer.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "platform/storage/storage.h"
#include "tests/level_runtime/fakes.h"
#include "tests/support/level_moves.h"

namespace testing_support {

inline std::filesystem::path sourceRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

// Art source compiled and loaded as a shipped package would be.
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

// buildLibrary once per folder (below the source root) and test binary:
// compiling the art is the slow part of every fixture.
inline std::shared_ptr<platform::SymbolLibrary> sourceLibrary(const std::string& folder) {
  static std::map<std::string, std::shared_ptr<platform::SymbolLibrary>> built;
  auto it = built.find(folder);
  if (it == built.end()) it = built.emplace(folder, buildLibrary(sourceRoot() / folder)).first;
  return it->second;
}

// Saved progress: fields, the label to resume at, and the items held, slot 1 first.
inline platform::Object savedProgress(std::initializer_list<std::pair<const char*, std::int64_t>> fields,
                                      const char* label, std::vector<int> items = {}) {
  platform::Object o{{"labelname", platform::Value(std::string(label))}};
  for (auto [k, v] : fields) o[k] = platform::Value(v);
  for (size_t i = 0; i < items.size(); ++i)
    o[std::string("inven").append(std::to_string(i + 1))] = platform::List{true, true, items[i], std::string("i").append(std::to_string(items[i]))};
  return o;
}

template <class Level>
class LevelHostFixture : public ::testing::Test {
 protected:
  LevelHostFixture(const std::string& artFolder, int saveNumber)
      : LevelHostFixture(sourceLibrary(artFolder), saveNumber) {}
  LevelHostFixture(std::shared_ptr<platform::SymbolLibrary> levelArt, int saveNumber)
      : runner(p.display(), p.frames(), p.clock()),
        saveName_(level_runtime::LevelSave::fileNameFor(saveNumber)) {
    auto appLib = sourceLibrary("assets/app");
    art = std::move(levelArt);
    shell = std::make_unique<FakeShell>(p, appLib);
    shell->sounds = art;
    auto screen = platform::Container::create();
    screen->name = "game1";
    game1 = p.display().root().addChild(screen);
    app::addLevelVerbs(runner, [this] { return level.get(); });
  }
  ~LevelHostFixture() override { leave(); }

  // A new level object on fresh art, as every entry into a level makes; the
  // storage stays, so leave + enter is a restart of the app.
  void enter() {
    leave();
    ASSERT_TRUE(art);
    art_ = game1.addChild(art->instantiate("gamecontainer"));
    gameMc = art_.find("gameMc");
    level = std::make_shared<Level>();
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
  // Started again on a saved game standing at `label`, with these fields
  // and these items held (slot 1 first), and continued from its title.
  void resume(const std::string& label, const std::map<std::string, std::int64_t>& fields = {},
              const std::vector<int>& items = {}) {
    platform::Object o = savedProgress({}, label.c_str(), items);
    for (const auto& [k, v] : fields) o[k] = platform::Value(v);
    resume(std::move(o));
  }
  // The same with the fields as a table's row of pairs, which may repeat.
  void resumeWith(const std::vector<std::pair<const char*, std::int64_t>>& fields, const std::string& label,
                  const std::vector<int>& items = {}) {
    std::map<std::string, std::int64_t> saved;
    for (const auto& [k, v] : fields) saved[k] = v;
    resume(label, saved, items);
  }
  // The items held, slot 1 first.
  std::vector<int> inventory() const {
    std::vector<int> held;
    for (int k = 1; k <= level_runtime::Vgamecontainer::kSlots && level->placed(k); ++k)
      held.push_back(level->slot(k).currentFrame());
    return held;
  }
  // Jumps straight to a label, as a resumed game or a level's own move does.
  void show(const std::string& label) {
    gameMc.gotoAndStop(label);
    runner.settle();
  }

  // Runs script lines; fails the test with the runner's report.
  void play(const std::string& script) {
    std::istringstream in(script);
    auto r = runner.run(in);
    ASSERT_TRUE(r.ok) << r.report();
  }
  int frameOf(const std::string& path) const { return gameMc.find(path).currentFrame(); }
  int lastFrameOf(const std::string& path) const { return gameMc.find(path).totalFrames(); }
  bool shown(const std::string& path) const { return gameMc.find(path).visible(); }
  // A lock view that opens only with its clue seen and its whole answer:
  // shut without the clue (its hint button hidden), shut on a wrong last
  // dial, open with both, the lock on frame 2.
  void expectLockNeedsClueAndAnswer(int view, const std::vector<int>& answer, const std::string& clue) {
    const std::string v = "zoom" + std::to_string(view), flag = "puzzle" + std::to_string(view);
    SCOPED_TRACE(v);
    resume(v);
    play(level_moves::openLock(view, answer));
    EXPECT_EQ(field(flag), 0) << "shut without its clue";
    EXPECT_FALSE(shown("hint_btn"));
    resume(v, {{clue, 1}});
    EXPECT_TRUE(shown("hint_btn"));
    std::vector<int> wrong = answer;
    wrong.back() = wrong.back() == 1 ? 2 : 1;
    play(level_moves::openLock(view, wrong));
    EXPECT_EQ(field(flag), 0) << "shut on a wrong dial";
    resume(v, {{clue, 1}});
    play(level_moves::openLock(view, answer));
    EXPECT_EQ(field(flag), 1);
    EXPECT_EQ(frameOf("lock1"), 2);
  }
  // Several lock views, each as expectLockNeedsClueAndAnswer.
  struct LockClue {
    int view;
    std::vector<int> answer;
    const char* clue;
  };
  void expectLocksNeedClueAndAnswer(const std::vector<LockClue>& cases) {
    for (const LockClue& c : cases) expectLockNeedsClueAndAnswer(c.view, c.answer, c.clue);
  }
  // Moves played in turn from where the level stands, each with the number
  // of "arrowsnd" plays it makes.
  struct SoundedMove {
    const char* move;
    std::string script;
    int sounds;
  };
  void expectArrowSounds(const std::vector<SoundedMove>& moves) {
    for (const SoundedMove& m : moves) {
      SCOPED_TRACE(m.move);
      markSounds();
      play(m.script);
      EXPECT_EQ(playedSince("arrowsnd"), m.sounds);
    }
  }
  // What scene n shows, for each scene: the hotspots `zoomK` and the scene's
  // pictures `objK` are shown, the hotspots' markers hidden.
  struct SceneShows {
    int scene;
    std::vector<int> hotspots, objects;
  };
  void expectScenesShow(const std::vector<SceneShows>& scenes) {
    for (const SceneShows& s : scenes) {
      const std::string label = "main" + std::to_string(s.scene);
      if (gameMc.currentLabel() != label) play("tap level/" + label + "\n");
      play("expect label level " + label + "\n");
      for (int z : s.hotspots) {
        EXPECT_TRUE(gameMc.find("zoom" + std::to_string(z)).visible()) << label << " zoom" << z;
        EXPECT_FALSE(gameMc.find("hzoom" + std::to_string(z) + "/mc").visible()) << label << " marker " << z;
      }
      for (int k : s.objects) EXPECT_TRUE(gameMc.find("obj" + std::to_string(k)).visible()) << label << " obj" << k;
    }
  }
  // One row of what the scenes hide: saved progress, the scene shown, what
  // it hides and what it keeps.
  struct SceneHides {
    const char* name;
    std::vector<std::pair<const char*, std::int64_t>> fields;
    int scene;
    std::vector<const char*> hidden, shown;
  };
  // Each row as a game continued on its scene.
  void expectScenesHide(const std::vector<SceneHides>& cases) {
    for (const SceneHides& c : cases) {
      SCOPED_TRACE(c.name);
      const std::string label = "main" + std::to_string(c.scene);
      platform::Object o{{"labelname", platform::Value(label)}};
      for (const auto& [k, v] : c.fields) o[k] = platform::Value(v);
      resume(std::move(o));
      play("expect label level " + label + "\n");
      for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
      for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
    }
  }
  // Runs script lines that must fail; the runner's message.
  std::string fail(const std::string& script) {
    std::istringstream in(script);
    auto r = runner.run(in);
    EXPECT_FALSE(r.ok);
    return r.message;
  }
  void wait(std::int64_t ms) { p.frames().advance(ms); }
  // The clock moved on a frame at a time until the condition holds; the
  // time it took.
  std::int64_t waitUntil(const std::function<bool()>& done, std::int64_t maxMs = 3000) {
    const std::int64_t start = p.clock().now();
    while (!done() && p.clock().now() - start < maxMs) wait(10);
    EXPECT_TRUE(done()) << "not within " << maxMs << " ms";
    return p.clock().now() - start;
  }
  // A press and release at a part's centre through the real input queue and
  // hit test, with one frame of the clock: what a tap does while something
  // runs. pressWithAFrame is the press alone. Paths as the runner's
  // ("level/...", "inv/<item>").
  void tapWithAFrame(const std::string& path) {
    platform::Part part = runner.resolve(path);
    ASSERT_TRUE(part) << path;
    p.display().post(platform::Stage::PointerKind::Down, part.centreOnStage());
    p.display().post(platform::Stage::PointerKind::Up, part.centreOnStage());
    p.frames().step();
  }
  void pressWithAFrame(const std::string& path) {
    platform::Part part = runner.resolve(path);
    ASSERT_TRUE(part) << path;
    p.display().post(platform::Stage::PointerKind::Down, part.centreOnStage());
    p.frames().step();
  }
  // An event straight on a part, the clock left alone: what happens before
  // a delay or a tween has run.
  void touch(const std::string& path, platform::EventType type = platform::EventType::Click) {
    platform::Part t = gameMc.find(path);
    ASSERT_TRUE(t) << path;
    platform::Stage::dispatch(t, type, t.centreOnStage());
  }
  // The sounds played since the mark, all of them or of one name.
  void markSounds() { soundsBefore_ = p.recordingAudio().played().size(); }
  int soundsSince() { return static_cast<int>(p.recordingAudio().played().size() - soundsBefore_); }
  int playedSince(const std::string& sound) {
    const auto& all = p.recordingAudio().played();
    int n = 0;
    for (size_t i = soundsBefore_; i < all.size(); ++i) n += all[i].className == sound;
    return n;
  }
  // A tap on a part of the art (a path below gameMc) handled at once,
  // through the hit test and the input lock, without the runner's wait for
  // the clock.
  void tapNow(const std::string& path) {
    platform::Part part = gameMc.find(path);
    ASSERT_TRUE(part) << path;
    const platform::Point c = part.centreOnStage();
    p.display().pointerDown(c);
    p.display().pointerUp(c);
  }
  // An item pressed through the runner and let go over the target at once,
  // without the runner's wait for the clock after the drop.
  void dropNow(int item, const std::string& target) {
    play("press inv/" + std::to_string(item) + "\n");
    const platform::Point c = gameMc.find(target).centreOnStage();
    p.display().pointerMove(c);
    p.display().pointerUp(c);
  }
  // A pointer press on the part handled at once, left down.
  void pressNow(const std::string& path) {
    platform::Part part = runner.resolve(path);
    ASSERT_TRUE(part) << path;
    p.display().pointerDown(part.centreOnStage());
  }
  // The clock run on in frame steps until input is on again (at most 2 s).
  void untilInputOn() {
    for (int i = 0; i < 48 && level->inputLocked(); ++i) wait(1000 / 24);
  }

  void set(const std::string& name, std::int64_t v) { level->setField(name, v); }
  std::int64_t field(const std::string& name) const { return level->field(name); }
  // A save file as an earlier run left it.
  void writeSave(platform::Object o) { p.storage().write(saveName_, o); }
  // The app started again on a save that holds this progress, and Continue.
  void resume(platform::Object o) {
    leave();  // its own save would overwrite the one written here
    o["saved"] = platform::Value(std::string("saved"));
    writeSave(std::move(o));
    enter();
    std::istringstream in("tap level/btnContinue\n");
    auto r = runner.run(in);
    ASSERT_TRUE(r.ok) << r.report();
  }
  std::optional<platform::Object> saveFile() { return p.storage().read(saveName_); }
  // The level's end ran once: paid once, and its save file left empty.
  void expectEndedOnceAndCleared() {
    EXPECT_EQ(host.completions, 1);
    auto file = saveFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->empty());
  }

  platform::HeadlessPlatform p;
  app::Runner runner;
  std::shared_ptr<platform::SymbolLibrary> art;
  std::unique_ptr<FakeShell> shell;
  FakeHost host;
  platform::Part game1, art_, gameMc;
  std::shared_ptr<Level> level;

 private:
  std::string saveName_;
  size_t soundsBefore_ = 0;
};

}  // namespace testing_support
