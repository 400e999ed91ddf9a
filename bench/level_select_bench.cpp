// Entering a level from the tap on its icon to its "start" frame: level 1
// from the app's folder, and a level over the loopback server.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "level_runtime/host.h"
#include "level_runtime/level_object.h"
#include "level_select/level_select_screen.h"
#include "platform/audio/audio.h"
#include "platform/core/main_queue.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "server/server.h"
#include "art/loader.h"
#include "tests/level_runtime/fakes.h"

namespace {

namespace fs = std::filesystem;
using platform::Part;

fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

class BenchLevel : public level_runtime::LevelObject {
 public:
  static std::shared_ptr<BenchLevel> create() {
    struct Made : BenchLevel {};
    return std::make_shared<Made>();
  }
  void init(Part gameMc, level_runtime::ShellServices& s, level_runtime::LevelHost&) override {
    art = gameMc;
    gameMc.bindFrame("add", [gameMc] { gameMc.gotoAndStop("start"); });
    s.platform().mainQueue().post([gameMc] {
      if (gameMc.currentLabel() == "add") gameMc.gotoAndStop("start");
    });
  }
  void saveData() override {}
  void stopClock() override {}
  void startClock() override {}
  Part artClip() const override { return art; }
  Part art;
};

class BenchShell : public level_select::SelectionShell {
 public:
  BenchShell(platform::Platform& p, Part root, const std::shared_ptr<platform::SymbolLibrary>& lib)
      : root_(std::move(root)), services_(p, lib), popup_(lib->instantiate("popupMc1")) {}
  level_runtime::ShellServices& services() override { return services_; }
  platform::Object* sharedobj3() override { return &obj; }
  void storeData1() override {}
  std::int64_t totalCoins() const override { return 0; }
  void updateCoins() override {}
  void levelUnlockFun(bool, std::function<void(bool)>) override {}
  void earnCoins(int) override {}
  void setGCount(int, std::int64_t) override {}
  void VelmoraFin() override {}
  bool isRandomLevel() const override { return true; }
  void setIsRandomLevel(bool) override {}
  bool bgsoundon() const override { return false; }
  void setBgsoundon(bool) override {}
  void gettime3() override {}
  void gettime2() override {}
  void Mcloadvis() override {}
  void mcloadfun() override {}
  Part mcLoadMC() const override { return root_.find("mcLoadMC"); }
  Part mcLevelSectionContainer() const override { return root_.find("mcLevelSectionContainer"); }
  void game1VisFalse() override {}
  void game1VisTrue() override {}
  void VisFun() override {}
  void Ratingfun1() override {}
  void androidfun() override {}
  void popMcFun() override {}
  Part popupmc() const override { return Part(popup_); }
  Part currentGameMc() const override { return current; }
  void setCurrentGameMc(Part clip) override { current = std::move(clip); }
  void setCurrentGameMc1(int) override {}
  void setSndAD(std::shared_ptr<const platform::SymbolLibrary>) override {}

  platform::Object obj;
  Part current;

 private:
  Part root_;
  testing_support::FakeShell services_;
  std::shared_ptr<platform::DisplayObject> popup_;
};

struct World {
  fs::path dir = fs::temp_directory_path() / ("bf_select_bench_" + std::to_string(::getpid()));
  server::MakerServer server;
  std::unique_ptr<platform::HeadlessPlatform> p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  std::unique_ptr<BenchShell> shell;
  std::shared_ptr<level_select::LevelSelectScreen> screen;
  bool ok = false;

  World() {
    std::ifstream in(buildDir() / "packages" / "velmora_sample.bfart", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    fs::create_directories(dir / "Asset");
    fs::create_directories(dir / "server");
    std::ofstream(dir / "Asset" / "velmora1.bfart", std::ios::binary) << bytes.str();
    std::ofstream(dir / "server" / "velmora2.bfart", std::ios::binary) << bytes.str();
    server::Config config;
    config.packageFolder = (dir / "server").string();
    if (!server.start(config)) return;
    platform::HeadlessSettings hs;
    hs.http.caFile = server.caFile();
    p = std::make_unique<platform::HeadlessPlatform>(hs);
    auto loaded = art::loadPackage(buildDir() / "Asset" / "appshell.bfart");
    if (!loaded.ok()) return;
    lib = loaded.library;
    p->display().setRoot(std::dynamic_pointer_cast<platform::Clip>(lib->instantiate("AppShell")));
    p->display().root().gotoAndStop(3);
    shell = std::make_unique<BenchShell>(*p, p->display().root(), lib);
    shell->obj["SnumLevelPlaying"] = platform::Value(1);
    shell->obj["isSWaitingTimeRemove_level_2"] = platform::Value(true);
    level_select::LevelSelectSettings s;
    s.serverBaseUrl = server.baseUrl();
    s.assetDir = dir / "Asset";
    screen = level_select::LevelSelectScreen::create(p->display().root().find("game1"), *shell,
                                                     [](int) { return BenchLevel::create(); }, s);
    Part game1 = p->display().root().find("game1");
    game1.setVisible(true);
    game1.gotoAndStop(2);
    p->frames().step();
    ok = true;
  }
  ~World() {
    screen.reset();
    shell.reset();
    p.reset();
    server.stop();
    fs::remove_all(dir);
  }

  // Tap on the icon, then frames (at the art's rate, in virtual time) until
  // the level stands on "start".
  bool enter(int level) {
    Part icon = p->display().root().find("game1/icon_clip1/a" + std::to_string(level));
    p->display().post(platform::Stage::PointerKind::Down, icon.centreOnStage());
    p->display().post(platform::Stage::PointerKind::Up, icon.centreOnStage());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      p->frames().advance(42);
      Part clip = shell->current;
      if (clip.onStage() && clip.currentLabel() == "start") return true;
      if (screen->requestsInFlight() > 0 && p->mainQueue().empty()) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
  }
  void leave() {
    shell->current.setProp("removegame", platform::Value(true));
    screen->rootcallfunction();
    p->frames().step();
  }
};

void enterLevel(benchmark::State& state, int level) {
  World w;
  if (!w.ok) {
    state.SkipWithError("build the app movie and the sample package first");
    return;
  }
  for (auto _ : state) {
    if (!w.enter(level)) {
      state.SkipWithError("the level did not reach its start frame");
      break;
    }
    state.PauseTiming();
    w.leave();
    state.ResumeTiming();
  }
}

void BM_EnterLevel1FromAssets(benchmark::State& state) { enterLevel(state, 1); }
void BM_EnterLevel2OverLoopback(benchmark::State& state) { enterLevel(state, 2); }

}  // namespace

BENCHMARK(BM_EnterLevel1FromAssets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterLevel2OverLoopback)->Unit(benchmark::kMillisecond);
