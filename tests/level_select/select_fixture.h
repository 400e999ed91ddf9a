#pragma once
// The level list on the real app movie, a stand-in shell and stand-in levels,
// with the maker's server on loopback serving copies of the sample package.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "app/runner.h"
#include "art/loader.h"
#include "art/validator.h"
#include "level_runtime/host.h"
#include "level_runtime/level_object.h"
#include "level_select/level_select_screen.h"
#include "level_select/selection_shell.h"
#include "platform/core/main_queue.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "server/server.h"
#include "tests/level_runtime/fakes.h"

namespace selecttest {

namespace fs = std::filesystem;
using platform::Part;
using platform::Value;

// The test binary is <build>/tests/level_select_tests.
inline fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

inline std::shared_ptr<platform::SymbolLibrary> appMovie() {
  // The movie is loaded once per process and shared by the tests. A failed load is kept too: it is
  // reported in the first test that asks, and later ones get the same result without a new
  // message.
  static std::shared_ptr<platform::SymbolLibrary> lib = [] {
    auto loaded = art::loadPackage(buildDir() / "Asset" / "appshell.bfart");
    EXPECT_TRUE(loaded.ok()) << "build the app movie first (target art_appshell)";
    return loaded.library;
  }();
  return lib;
}

inline std::string samplePackage() {
  std::ifstream in(buildDir() / "packages" / "velmora_sample.bfart", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  // A missing file leaves the stream empty, so this one check covers both a file that is not there
  // and one with nothing in it.
  EXPECT_FALSE(s.str().empty()) << "build the sample package first (target art_velmora_sample)";
  return s.str();
}

inline void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the caller goes on. An existing file is replaced, which the tests use to swap a package
  // between two attempts.
  std::ofstream(path, std::ios::binary) << bytes;
}

class StandInDriver : public level_runtime::SoundPanelDriver {
 public:
  void init(Part, level_runtime::LevelObject&) override {}
  // Of the driver's calls this is the one that is counted: the resume tests read it to see whether
  // music was restarted.
  void Soundinit() override { ++soundinits; }
  void toggle() override {}
  void dispose() override {}
  int soundinits = 0;
};

// A level that records what the screen asks of it; its "add" goes on to
// "start" as the real title screen does.
class StandInLevel : public level_runtime::LevelObject {
 public:
  static std::shared_ptr<StandInLevel> create(int n) {
    struct Made : StandInLevel {};
    auto l = std::make_shared<Made>();
    l->number = n;
    return l;
  }
  void init(Part gameMc, level_runtime::ShellServices& s, level_runtime::LevelHost& h) override {
    // The level keeps what it was given so that tests can compare it with the screen, the shell
    // and the clip. The shell and host pointers own nothing and stay null until init() runs.
    art = gameMc;
    shell = &s;
    host = &h;
    ++inits;
    gameMc.bindFrame("add", [gameMc] { gameMc.gotoAndStop("start"); });
    // As the real level does: the art may already stand on "add".
    s.platform().mainQueue().post([gameMc] {
      // The binding above may come too late for a clip that already stands on "add", so this
      // posted check moves it on. If the binding has done so by then, the label differs and
      // nothing happens.
      if (gameMc.currentLabel() == "add") gameMc.gotoAndStop("start");
    });
  }
  level_runtime::SoundPanelDriver* soundmc() override { return &driver; }
  void saveData() override { ++saves; }
  void stopClock() override { clockRunning = false; }
  void startClock() override { clockRunning = true; }
  Part artClip() const override { return art; }
  art::Contract artContract() const override { return contract; }

  // Starts as the plain level contract; the factory in start() lets demand add to it before the
  // screen gets the level.
  art::Contract contract = art::levelContract();
  int number = 0, inits = 0, saves = 0;
  // Starts as true so that a false later can come only from stopClock().
  bool clockRunning = true;
  Part art;
  level_runtime::ShellServices* shell = nullptr;
  level_runtime::LevelHost* host = nullptr;
  StandInDriver driver;
};

// The shell's side as its Parts describe it, on the real main clip's parts.
class StandInShell : public level_select::SelectionShell {
 public:
  StandInShell(platform::Platform& p, Part root, std::shared_ptr<const platform::SymbolLibrary> lib)
      : services_(p, lib), p_(p), root_(std::move(root)) {
    services_.sounds = lib;
    // The pop-up is made here but put on no parent, so it is off the stage until the screen adds
    // it above a level.
    popup_ = lib->instantiate("popupMc1");
    Part(popup_).setVisible(false);
    Part load = mcLoadMC();
    load.setVisible(false);
    for (const char* c : {"Stxt", "Homebtn", "reset_btn"}) load.find(c).setVisible(false);
    mcLevelSectionContainer().setVisible(false);
  }

  level_runtime::ShellServices& services() override { return services_; }
  platform::Object* sharedobj3() override { return &obj; }
  void storeData1() override {
    // The balance goes into obj before obj is assigned to file, so that each write carries the
    // current coins.
    obj["tcoin"] = Value(coins);
    file = obj;
    ++writes;
  }
  std::int64_t totalCoins() const override { return coins; }
  void updateCoins() override {
    ++coinUpdates;
    storeData1();
  }
  void levelUnlockFun(bool, std::function<void(bool)> callback) override {
    // The answer comes with a later press, so the callback is stored. The bool argument is
    // ignored.
    unlockCallback = std::move(callback);
    Part box = mcLevelSectionContainer();
    box.setVisible(true);
    box.gotoAndStop(1);
    Part panel = box.find("mcLevelSection");
    panel.setVisible(true);
    // Frame 1 is the offer to pay and frame 2 the one for too few coins: a balance of 100 gives
    // frame 1 and drops to 0 on confirm, while 99 gives frame 2.
    panel.gotoAndStop(coins >= 100 ? 1 : 2);
    panel.on(platform::EventType::Press, "mcLevelSectionAction", [this, panel, box](platform::Event& e) {
      // One handler on the panel serves its buttons, so the name of the pressed target tells them
      // apart; presses on other parts fall through.
      std::string name = platform::targetOf(e).name();
      if (name == "btnConfirm" && panel.currentFrame() == 1) {
        // Coins are taken and stored before the callback runs, so whatever it does next sees the
        // reduced balance.
        coins -= 100;
        storeData1();
        box.setVisible(false);
        if (unlockCallback) unlockCallback(true);
      } else if (name == "btnConfirm") {
        box.setVisible(false);
        // Confirming without enough coins leads to earnCoins() and leaves the callback uncalled:
        // the request is neither granted nor refused.
        earnCoins(2);
      } else if (name == "btnClose") {
        box.setVisible(false);
        if (unlockCallback) unlockCallback(false);
      }
    });
  }
  void earnCoins(int reason) override { earnReasons.push_back(reason); }
  void setGCount(int pack, std::int64_t count) override {
    // Counts for other packs are dropped.
    if (pack == 1) gCount1 = count;
  }
  void VelmoraFin() override { ++velmoraFins; }
  bool isRandomLevel() const override { return randomLevel; }
  void setIsRandomLevel(bool v) override { randomLevel = v; }
  bool bgsoundon() const override { return music; }
  void setBgsoundon(bool v) override { music = v; }
  void gettime3() override { ++giftChecks; }
  // The panel's controls as the shell shows them: none while connected, the
  // message, retry and home offline or after a failure.
  void gettime2() override {
    // Counted before the branch, so checks made offline are included as well.
    ++networkChecks;
    if (p_.reachability().connected()) Mcloadvis();
    else mcloadfun();
  }
  void Mcloadvis() override {
    for (const char* c : {"Stxt", "Homebtn", "reset_btn"}) mcLoadMC().find(c).setVisible(false);
  }
  void mcloadfun() override {
    Part load = mcLoadMC();
    for (const char* c : {"Stxt", "Homebtn", "reset_btn"}) load.find(c).setVisible(true);
    // The handlers are bound here and not in the constructor, as the buttons can be pressed only
    // after this method has shown them.
    load.find("reset_btn").on(platform::EventType::Press, "reloadfun", [this](platform::Event&) { reloadfun(); });
    load.find("Homebtn").on(platform::EventType::Press, "mchomefun", [this](platform::Event&) { mchomefun(); });
  }
  void mchomefun() {
    // mcHider is not one of the parts that chrome() switches, so it is hidden separately below.
    game1VisTrue();
    mcLoadMC().setVisible(false);
    game1().find("mcHider").setVisible(false);
    if (auto h = host.lock()) h->removeloader();
  }
  void reloadfun() {
    // game1 stands on frame 3 while the list is up; on another frame a retry does nothing.
    if (game1().currentFrame() != 3) return;
    // The old load is removed before loadHandler() starts the next, so that two loads do not run
    // side by side. The host is locked anew for each call, and nothing happens if the screen is
    // gone.
    if (auto h = host.lock()) h->removeloader();
    Mcloadvis();
    mcLoadMC().setVisible(false);
    if (auto h = host.lock()) h->loadHandler();
  }
  Part mcLoadMC() const override { return root_.find("mcLoadMC"); }
  Part mcLevelSectionContainer() const override { return root_.find("mcLevelSectionContainer"); }
  void game1VisFalse() override { chrome(false); }
  void game1VisTrue() override { chrome(true); }
  void VisFun() override {
    game1().setVisible(false);
    ++homes;
  }
  void Ratingfun1() override { ++ratings; }
  void androidfun() override { ++moreGames; }
  void popMcFun() override { ++pauses; }
  Part popupmc() const override { return Part(popup_); }
  Part currentGameMc() const override { return current; }
  void setCurrentGameMc(Part clip) override { current = std::move(clip); }
  void setCurrentGameMc1(int n) override { currentGameMc1 = n; }
  void setSndAD(std::shared_ptr<const platform::SymbolLibrary> lib) override { sndAD = std::move(lib); }

  Part game1() const { return root_.find("game1"); }
  // Tile 1 of the home screen.
  void tile1() {
    // Frame 2 is just the entry: openList() lets the runner settle afterwards, and the movie has
    // moved on to the list by then.
    game1().setVisible(true);
    game1().gotoAndStop(2);
  }

  // What a level sees as the shell; the coins are the same balance.
  testing_support::FakeShell services_;
  // A reference into services_, so it must be declared after it; a payment made here is seen at
  // once by a level through its own view of the shell.
  std::int64_t& coins = services_.coins;
  platform::Object obj{{"data", Value(platform::Object{})}};
  platform::Object file;  // what the last write put on file
  int writes = 0, coinUpdates = 0, giftChecks = 0, networkChecks = 0, homes = 0, ratings = 0, moreGames = 0,
      pauses = 0, velmoraFins = 0, currentGameMc1 = 0;
  std::int64_t gCount1 = 0;
  bool randomLevel = false, music = true;
  std::vector<int> earnReasons;
  std::function<void(bool)> unlockCallback;
  // Weak because the screen already works on this shell. It is empty until start() has created the
  // screen, and the panel's buttons do nothing in that time.
  std::weak_ptr<level_runtime::LevelHost> host;
  Part current;
  std::shared_ptr<const platform::SymbolLibrary> sndAD;

 private:
  void chrome(bool show) {
    // The level-one test checks these same nine names; a part added here should be added there as
    // well.
    for (const char* c : {"bpanel", "loadimg", "icon_clip2", "icon_clip1", "Homebtn", "L1", "L2", "earnbtn", "baseeMc"})
      game1().find(c).setVisible(show);
  }
  platform::Platform& p_;
  Part root_;
  // Owns the pop-up, which has no parent between levels and would otherwise be destroyed when it
  // leaves the stage.
  std::shared_ptr<platform::DisplayObject> popup_;
};

// Packages on the server: 2..5 and 8..31 good, 6 not a package, 7 missing.
class SelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test name and process id together keep apart tests that run at the same time in separate
    // processes.
    dir = fs::temp_directory_path() /
          ("bf_select_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    sample = samplePackage();
    writeFile(dir / "Asset" / "velmora1.bfart", sample);
    // Level 7 gets no file, so asking for it ends in "Error On Loading404"; level 6 gets its
    // broken one below.
    for (int n = 2; n <= 31; ++n)
      if (n != 6 && n != 7) writeFile(dir / "server" / ("velmora" + std::to_string(n) + ".bfart"), sample);
    writeFile(dir / "server" / "velmora6.bfart", "this is not a package");
    server::Config config;
    config.packageFolder = (dir / "server").string();
    // When GoogleTest calls SetUp() itself, a failure here skips the test body. In the tests that
    // call it from a loop it just leaves SetUp(), and the case goes on.
    ASSERT_TRUE(server.start(config)) << server.lastError();
    server.setClock(1'800'000'000);
  }
  void TearDown() override {
    // Taken down in reverse of start(): the runner uses the platform, the screen uses the shell,
    // and the shell uses the platform. The folder goes last because the server reads from it. http
    // and demand are left as they are, so a test that loops keeps its settings.
    runner.reset();
    made.clear();
    screen.reset();
    shell.reset();
    p.reset();
    server.stop();
    fs::remove_all(dir);
  }

  // The platform, the main clip on its home frame and the screen.
  void start(std::function<void(StandInShell&)> before = {}, std::string baseUrl = {}, std::string caFile = {}) {
    platform::HeadlessSettings hs;
    hs.http = http;
    hs.http.caFile = caFile.empty() ? server.caFile() : caFile;
    p = std::make_unique<platform::HeadlessPlatform>(hs);
    auto root = std::dynamic_pointer_cast<platform::Clip>(appMovie()->instantiate("AppShell"));
    p->display().setRoot(root);
    p->display().root().gotoAndStop(3);
    shell = std::make_unique<StandInShell>(*p, p->display().root(), appMovie());
    // Runs before the screen is created, so saved data set here is already in place when the
    // screen comes up.
    if (before) before(*shell);
    level_select::LevelSelectSettings s;
    s.serverBaseUrl = baseUrl.empty() ? server.baseUrl() : baseUrl;
    s.assetDir = dir / "Asset";
    // The extra byte keeps the count at four slices when the size does not divide by 4: for 12 002
    // bytes, slices of 3000 would leave 2 over, while 3001 covers everything in four.
    s.fileSliceBytes = sample.size() / 4 + 1;
    screen = level_select::LevelSelectScreen::create(shell->game1(), *shell, [this](int n) {
      auto l = StandInLevel::create(n);
      if (demand) demand(l->contract);
      // The list shares ownership, so tests can still read a level's counters after the screen has
      // let go of it.
      made.push_back(l);
      return l;
    }, s);
    shell->host = screen;
    runner = std::make_unique<app::Runner>(p->display(), p->frames(), p->clock());
    // The lock holds back script lines while a request is out, so a line after a tap is checked
    // against the finished load. Tests that want to watch a download on its way must press by
    // hand.
    runner->addInputLock([this] { return awaitOnce(); });
    for (bool online : {false, true})
      runner->addVerb(online ? "online" : "offline", -1, [this, online](const app::Runner::Args&) {
        // Both sides change together: the app learns that it is offline and the server stops
        // answering as usual. A test that wants one of them calls it directly.
        p->manualReachability().setConnected(online);
        server.setOnline(online);
        return std::optional<std::string>{};
      });
  }
  // While a request is out, wait (bounded, real time) for something to arrive.
  bool awaitOnce() {
    if (!screen || screen->requestsInFlight() == 0) return false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // An entry in the main queue means that there is something for the next frame to handle.
    // Sleeping until then keeps the runner from racing through frames while the bytes are on their
    // way.
    while (p->mainQueue().empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // True even when the five seconds ran out, because the request is still out; the runner then
    // asks again.
    return true;
  }
  // Steps frames until the screen has nothing out (bounded).
  void settleRequests() {
    // Running out of time is not reported here, so callers must check the outcome themselves.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (screen->requestsInFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      p->frames().step();
    }
    // One more frame lets the frame handlers act on what the last answer changed; it is stepped
    // even when nothing was in flight.
    p->frames().step();
  }
  void openList() {
    shell->tile1();
    runner->settle();
  }
  // Runs script lines; fails the test with the runner's report.
  void run(const std::string& script) {
    std::istringstream in(script);
    app::RunResult r = runner->run(in);
    // An EXPECT, so a failed script line is reported and the test goes on to its own checks.
    EXPECT_TRUE(r.ok) << r.report();
  }
  Part part(const std::string& path) { return p->display().root().find(path); }
  Part game1() { return part("game1"); }
  Part icon(int n) { return game1().find("icon_clip1/a" + std::to_string(n)); }
  std::string status() { return game1().find("txtInfo").text(); }
  std::string panelText() { return part("mcLoadMC/txtInfo").text(); }
  bool shown(const std::string& path) {
    Part x = part(path);
    // A part that does not exist counts as not shown, so a misspelt path also satisfies
    // EXPECT_FALSE. The order matters: raw() is used only once the handle is known to hold
    // something.
    return x && x.onStage() && x.raw()->visibleOnStage();
  }
  // Opens levels in the save object as an earlier run would have.
  static void openLevels(StandInShell& s, std::initializer_list<int> levels) {
    // Written straight into the save object without storeData1(), so writes and file stay
    // untouched. Passing {9} sets isSWaitingTimeRemove_level_9 to true.
    s.obj["SnumLevelPlaying"] = Value(1);
    for (int n : levels) s.obj["isSWaitingTimeRemove_level_" + std::to_string(n)] = Value(true);
  }
  StandInLevel* running() {
    auto* l = level_runtime::LevelObject::of(shell->currentGameMc());
    // Null once the clip has left the stage, so a level that was left or refused does not count as
    // running even if its object still exists.
    return shell->currentGameMc().onStage() ? dynamic_cast<StandInLevel*>(l) : nullptr;
  }

  fs::path dir;
  std::string sample;
  platform::CurlHttpSettings http;  // start() adds the certificate to trust
  server::MakerServer server;
  std::unique_ptr<platform::HeadlessPlatform> p;
  std::unique_ptr<StandInShell> shell;
  std::shared_ptr<level_select::LevelSelectScreen> screen;
  std::unique_ptr<app::Runner> runner;
  std::vector<std::shared_ptr<StandInLevel>> made;
  // What each level made asks of its art beyond the level contract.
  std::function<void(art::Contract&)> demand;
};

}  // namespace selecttest
