// Loading a level's package with the download panel, and the level's life
// on the screen.
#include "select_fixture.h"

#include "art/package.h"
#include "art/source.h"
#include "platform/core/log.h"

#include "tests/support/loopback_server.h"

namespace selecttest {

namespace {
// Every text the download panel showed, one entry per change.
struct PanelLog {
  // A new entry goes in only when the text differs from the last one, so ten frames at "25%" leave
  // one "25%". A text that comes back after another is logged again.
  std::vector<std::string> texts;
  // The clock's callback holds this log by pointer, so the log has to outlive the frames stepped
  // after the call. Tests declare it in the test body and step no frames once the body ends.
  void watch(platform::Platform& p, Part text) {
    p.clock().onEnterFrame([this, text] {
      // The text is sampled once per frame: two changes within one frame leave just the later one
      // in the log.
      std::string t = text.text();
      if (texts.empty() || texts.back() != t) texts.push_back(t);
    });
  }
};
}  // namespace

// The package is read from the test's own Asset folder in the slices that start() sizes, so the
// run needs no throttling to give a fixed list of percentages.
TEST_F(SelectTest, LevelOneLoadsFromTheAppFolderWithPercentages) {
  start();
  openList();
  PanelLog log;
  log.watch(*p, part("mcLoadMC/txtInfo"));
  run("tap game1/icon_clip1/a1\n"
      "expect hidden mcLoadMC\n"
      "expect label game1/gameMc start\n");
  EXPECT_EQ(status(), "load game");
  // Four slices give the four steps after the opening "0%". The exact list also proves that the
  // slices are spread over frames, since the log would miss steps taken within one frame.
  EXPECT_EQ(log.texts, (std::vector<std::string>{"0%", "25%", "50%", "75%", "100%"}));
  EXPECT_EQ(shell->networkChecks, 0);  // level 1 never asks the network
  ASSERT_NE(running(), nullptr);
  StandInLevel& level = *running();
  EXPECT_EQ(level.number, 1);
  EXPECT_EQ(level.inits, 1);
  EXPECT_EQ(level.host, screen.get());
  EXPECT_EQ(level.shell, &shell->services());
  EXPECT_EQ(level.art.prop("pausevar"), Value(false));
  EXPECT_EQ(shell->currentGameMc1, 1);
  EXPECT_TRUE(shell->sndAD && shell->sndAD->has("gameMc"));
  EXPECT_EQ(screen->selectedLevel(), 1);
  EXPECT_EQ(screen->str(), "1");
  // This reads the shell's file, which storeData1() assigns, and not the live save object: the
  // flag must have been written out, not just set.
  EXPECT_TRUE(shell->file.at("isSWaitingTimeRemove_level_1").asBool());
  // The screen above its own parts: level object, art clip, then the pop-up.
  Part popup = shell->popupmc();
  // The comparisons build one chain, txtInfo below the level object below the art below the
  // pop-up, without pinning absolute indexes, so more children in game1 do not break the test.
  int obj = game1().childIndex(Part(screen->levelObject(1)));
  int art = game1().childIndex(level.art);
  EXPECT_GT(obj, game1().childIndex(game1().find("txtInfo")));
  EXPECT_GT(art, obj);
  EXPECT_GT(game1().childIndex(popup), art);
  EXPECT_DOUBLE_EQ(popup.x(), 395.35);
  EXPECT_DOUBLE_EQ(popup.y(), 246.85);
  for (const char* c : {"bpanel", "loadimg", "icon_clip2", "icon_clip1", "Homebtn", "L1", "L2", "earnbtn", "baseeMc"})
    EXPECT_FALSE(game1().find(c).visible()) << c;
  EXPECT_TRUE(shown("game1/mcHider"));
  // Nothing was completed, so the level's start time came from the clock.
  settleRequests();
  // The expected figure is the one SetUp() hands to server.setClock(), so the start time is held
  // against the server's clock. The tolerance accepts 1'799'999'940 to 1'800'000'060.
  EXPECT_NEAR(screen->SnumStartWaitingTime(), 1'800'000'000, 60);
}

TEST_F(SelectTest, LevelOverTheServerShowsProgressAndChecksTheNetwork) {
  start([](StandInShell& s) { openLevels(s, {9}); });
  // The throttle must be set before the tap. Without it the whole package could arrive between two
  // frames, and the log would then jump from "0%" to "100%".
  server.setThrottle({2048, std::chrono::milliseconds(30)});
  openList();
  PanelLog log;
  log.watch(*p, part("mcLoadMC/txtInfo"));
  // Level 9 has its icon on the second page, so L2 is tapped first; the failure test below does
  // the same for levels above 7.
  run("tap game1/L2\n"
      "tap game1/icon_clip1/a9\n");
  settleRequests();
  ASSERT_NE(running(), nullptr);
  EXPECT_EQ(running()->number, 9);
  EXPECT_EQ(running()->art.currentLabel(), "start");
  EXPECT_EQ(server.hits("/games/velmora/velmora9.bfart"), 1);
  // A 12 KB package in 2 KB pieces: the bar moves with each of them.
  ASSERT_GE(log.texts.size(), 5u);
  EXPECT_EQ(log.texts.front(), "0%");
  EXPECT_EQ(log.texts.back(), "100%");
  // std::stoi stops at the percent sign, so "17%" compares as 17. The comparison can be strict
  // because PanelLog has already folded repeated texts into one entry.
  for (std::size_t i = 1; i < log.texts.size(); ++i)
    EXPECT_LT(std::stoi(log.texts[i - 1]), std::stoi(log.texts[i])) << log.texts[i];
  EXPECT_GE(shell->networkChecks, 2);  // at the start and on each report
  EXPECT_FALSE(shown("mcLoadMC"));
  EXPECT_FALSE(shown("mcLoadMC/reset_btn"));
}

TEST_F(SelectTest, OfflineAtTheStartOffersRetryAndHome) {
  start([](StandInShell& s) { openLevels(s, {5}); });
  openList();
  // The "offline" verb turns off both the platform's reachability and the server, so the check
  // made at the start of the load ends in mcloadfun(), which shows the three controls and binds
  // them.
  run("offline\n"
      "tap game1/icon_clip1/a5\n"
      "expect visible mcLoadMC/Stxt\n"
      "expect visible mcLoadMC/Homebtn\n"
      "expect visible mcLoadMC/reset_btn\n"
      "expect visible game1/mcHider\n");
  EXPECT_EQ(panelText(), "Error On Loading503");
  EXPECT_TRUE(made.empty());
  // Retry with the network back: the same level loads.
  run("online\n"
      "tap mcLoadMC/reset_btn\n");
  // The tap on reset_btn runs the shell's reloadfun(), which drops the old load and calls
  // loadHandler() with no level number. The 5 checked below therefore comes from what the screen
  // itself remembered.
  settleRequests();
  ASSERT_NE(running(), nullptr);
  EXPECT_EQ(running()->number, 5);
  EXPECT_FALSE(shown("mcLoadMC"));
}

// Home runs the shell's mchomefun(): the list's parts come back, panel and hider go, and
// removeloader() drops the load. The wait after "online" gives a load that survived this time to
// show itself by making a level.
TEST_F(SelectTest, HomeOnTheDownloadPanelAbandonsTheLoad) {
  start([](StandInShell& s) { openLevels(s, {5}); });
  openList();
  run("offline\n"
      "tap game1/icon_clip1/a5\n"
      "tap mcLoadMC/Homebtn\n"
      "expect hidden mcLoadMC\n"
      "expect hidden game1/mcHider\n"
      "expect visible game1/icon_clip1\n"
      "online\n"
      "wait 500\n");
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(screen->requestsInFlight(), 0);
}

TEST_F(SelectTest, GoingOfflineMidDownloadShowsTheControlsUntilItIsBack) {
  start([](StandInShell& s) { openLevels(s, {4}); });
  // At 1 KB per 40 ms a 12 KB package takes about half a second, which leaves room to cut the
  // connection between two progress reports.
  server.setThrottle({1024, std::chrono::milliseconds(40)});
  openList();
  // Press and release by hand so the download can be watched on its way.
  p->display().post(platform::Stage::PointerKind::Down, icon(4).centreOnStage());
  p->display().post(platform::Stage::PointerKind::Up, icon(4).centreOnStage());
  p->frames().step();
  // Frames move only when stepped, while the bytes arrive in real time, so the loop sleeps 1 ms
  // and steps once per turn. After ten seconds it gives up, and the final done() turns that into
  // false for the ASSERT around it.
  auto stepUntil = [&](std::function<bool()> done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      p->frames().step();
    }
    return done();
  };
  // Waiting for a first change from "0%" makes sure that the download is under way before the
  // connection is cut.
  ASSERT_TRUE(stepUntil([&] { return panelText() != "0%"; }));
  EXPECT_FALSE(shown("mcLoadMC/reset_btn"));
  // Just the reachability changes here; the server stays online and keeps sending. The next
  // progress report then calls gettime2(), which finds the platform disconnected and shows the
  // controls.
  p->manualReachability().setConnected(false);
  std::string seen = panelText();
  // The controls change on a report, not at the moment of the cut, so the test waits for the next
  // text. The second condition ends the wait if the rest arrived first and the level was made.
  ASSERT_TRUE(stepUntil([&] { return panelText() != seen || !made.empty(); }));
  // Once a level has been made the panel is on its way out, so the controls are checked only while
  // the download is still going.
  if (made.empty()) {
    EXPECT_TRUE(shown("mcLoadMC/reset_btn")) << panelText();
  }
  p->manualReachability().setConnected(true);
  settleRequests();
  ASSERT_NE(running(), nullptr);
  EXPECT_FALSE(shown("mcLoadMC/reset_btn"));
  EXPECT_FALSE(shown("mcLoadMC"));
}

// A load that fails shows its number with the message, retry and home
// controls, network up or not, and creates nothing.
TEST_F(SelectTest, FailedDownloadsShowTheirNumber) {
  // This server is declared outside the loop so that it outlives the case that uses it. The
  // fixture's own server is stopped and started again for each case.
  tests::LoopbackServer failing(tests::LoopbackServer::Scheme::kHttps);
  failing.text("/games/velmora/velmora4.bfart", "the server fell over", 500);
  // An empty text means that the number is not fixed and only the message before it is checked.
  // failingServer has a default, so the first three cases can leave it out.
  struct Case {
    int level;
    bool truncate;
    std::string text;
    bool failingServer = false;
  };
  for (const Case& c : {Case{7, false, "Error On Loading404"}, Case{6, false, "Error On Loading1"},
                        Case{8, true, ""}, Case{4, false, "Error On Loading500", true}}) {
    SCOPED_TRACE(c.level);
    // GoogleTest has already run SetUp() once and will run TearDown() after the body, so taking
    // down first keeps the pairs balanced. On the first pass nothing was started but the server,
    // and resetting the empty pointers does nothing.
    TearDown();
    SetUp();
    auto open = [&](StandInShell& s) { openLevels(s, {c.level}); };
    // The other server has its own certificate, so its caFile() must go in together with its
    // address; the address alone would leave the client trusting the fixture's server instead.
    if (c.failingServer) start(open, failing.url(""), failing.caFile());
    else start(open);
    // This is armed before the tap because it applies to the next package the server sends, and to
    // that one alone.
    if (c.truncate) server.truncateNextPackage();
    openList();
    // Level 8 gives "tap game1/L2" and then "tap game1/icon_clip1/a8"; level 7 is on the first
    // page and gives just the icon tap.
    run(std::string(c.level > 7 ? "tap game1/L2\n" : "") + "tap game1/icon_clip1/a" + std::to_string(c.level) + "\n");
    settleRequests();
    EXPECT_TRUE(shown("mcLoadMC"));
    if (c.text.empty()) {
      // rfind() with position 0 can match only at the start, so this is a prefix test. The text is
      // printed on failure because the number is left open.
      EXPECT_EQ(panelText().rfind("Error On Loading", 0), 0u) << panelText();
    } else {
      EXPECT_EQ(panelText(), c.text);
    }
    // The bare message would pass the prefix test above, so this line is what insists on a number
    // after it.
    EXPECT_NE(panelText(), "Error On Loading");
    EXPECT_TRUE(shown("mcLoadMC/Stxt"));
    EXPECT_TRUE(shown("mcLoadMC/reset_btn"));
    EXPECT_TRUE(shown("mcLoadMC/Homebtn"));
    EXPECT_TRUE(shown("game1/mcHider"));
    // loadimg is one of the parts hidden when a level is entered, so its being visible shows that
    // the screen stayed on the list.
    EXPECT_TRUE(game1().find("loadimg").visible());
    EXPECT_TRUE(made.empty());
    if (c.truncate) {
      // The next answer is whole: retry enters the level.
      run("tap mcLoadMC/reset_btn\n");
      settleRequests();
      ASSERT_NE(running(), nullptr);
      EXPECT_EQ(running()->number, 8);
    }
  }
}

// A server that trickles (2 bytes a second) never finishes a package: the
// deadline makes it a load error with its number, and a retry starts afresh.
TEST_F(SelectTest, TricklingDownloadEndsAtItsDeadline) {
  tests::LoopbackServer slow(tests::LoopbackServer::Scheme::kHttps);
  // At 2 bytes a second a 12 KB package would need well over an hour, so the download cannot
  // complete before the deadline set next.
  slow.paced("/games/velmora/velmora3.bfart", sample, 2, std::chrono::milliseconds(1000));
  // This must be set before start(), which copies http into the platform's settings. It also has
  // to stay below the ten seconds that settleRequests() waits, or the error would not be there to
  // check.
  http.downloadTimeout = std::chrono::milliseconds(1500);
  start([](StandInShell& s) { openLevels(s, {3}); }, slow.url(""), slow.caFile());
  openList();
  run("tap game1/icon_clip1/a3\n");
  settleRequests();
  EXPECT_EQ(panelText(), "Error On Loading28");
  EXPECT_TRUE(shown("mcLoadMC/reset_btn"));
  EXPECT_TRUE(shown("mcLoadMC/Homebtn"));
  EXPECT_TRUE(shown("mcLoadMC/Stxt"));
  EXPECT_TRUE(made.empty());
  // The server is whole again: retry enters the level.
  slow.text("/games/velmora/velmora3.bfart", sample);
  run("tap mcLoadMC/reset_btn\n");
  settleRequests();
  ASSERT_NE(running(), nullptr);
  EXPECT_EQ(running()->number, 3);
  // One hit for the download that ran out of time and one for the retry: the second attempt asks
  // for the package again.
  EXPECT_EQ(slow.hits("/games/velmora/velmora3.bfart"), 2);
}

// Connected, a slow download shows none of the controls; its deadline ends
// it as a load error, and then Home gives it up.
TEST_F(SelectTest, SlowConnectedDownloadOffersHomeOnlyAtItsDeadline) {
  tests::LoopbackServer slow(tests::LoopbackServer::Scheme::kHttps);
  slow.paced("/games/velmora/velmora3.bfart", sample, 2, std::chrono::milliseconds(1000));
  // The deadline is long enough for the checks right after the press, which need the download
  // still in flight, and short enough for settleRequests() to see it end.
  http.downloadTimeout = std::chrono::milliseconds(1500);
  start([](StandInShell& s) { openLevels(s, {3}); }, slow.url(""), slow.caFile());
  openList();
  // By hand: the runner would wait on the download.
  auto press = [&](Part x) {
    p->display().post(platform::Stage::PointerKind::Down, x.centreOnStage());
    p->display().post(platform::Stage::PointerKind::Up, x.centreOnStage());
    p->frames().step();
  };
  press(icon(3));
  ASSERT_TRUE(shown("mcLoadMC"));
  EXPECT_EQ(panelText(), "0%");
  // The platform is connected, so the shell's gettime2() goes to Mcloadvis(), which hides these
  // three; slowness alone does not bring them up.
  for (const char* c : {"Stxt", "Homebtn", "reset_btn"}) EXPECT_FALSE(shown(std::string("mcLoadMC/") + c)) << c;
  EXPECT_EQ(screen->requestsInFlight(), 1);
  settleRequests();
  EXPECT_EQ(panelText(), "Error On Loading28");
  press(part("mcLoadMC/Homebtn"));
  EXPECT_FALSE(shown("mcLoadMC"));
  EXPECT_TRUE(shown("game1/icon_clip1"));
  EXPECT_EQ(screen->requestsInFlight(), 0);
  EXPECT_TRUE(made.empty());
}

// The sample level built from its source, with something taken out.
std::string sampleWithout(const std::function<void(art::PackageContents&)>& cut) {
  // Three steps up from this source file reach the project root: loading_test.cpp to level_select,
  // to tests, to the root. The path comes from __FILE__, so the sources must be present where the
  // test runs.
  auto built = art::compileSourceDir(fs::path(__FILE__).parent_path().parent_path().parent_path() /
                                     "assets" / "sample_level");
  EXPECT_TRUE(built.contents);
  // The failure is already recorded, so an empty string is enough here; it saves the code below
  // from using contents that do not exist.
  if (!built.contents) return {};
  // An empty cut is allowed and gives the whole sample, which the hotspot case below relies on.
  if (cut) cut(*built.contents);
  auto bytes = art::writePackage(*built.contents);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{};
}

platform::Symbol& symbolOf(art::PackageContents& c, const std::string& cls) {
  // The loop variable must be a reference: callers erase labels and parts through the result, and
  // with a copy the package would stay whole.
  for (auto& s : c.manifest.symbols)
    if (s.className == cls) return s;
  ADD_FAILURE() << "no symbol " << cls;
  // A reference has to be returned even when the class is not found, so the first symbol stands in
  // after the failure is recorded. The manifest must hold at least one symbol.
  return c.manifest.symbols.front();
}

// A package that loads but lacks what its level drives is refused before the
// level starts: the player gets the number, retry and Home, not a level
// stuck on "add".
TEST_F(SelectTest, PackageWithoutWhatItsLevelDrivesIsRefused) {
  struct Case {
    const char* what;
    std::function<void(art::PackageContents&)> cut;
    int hotspots;         // the level asks for hotspot1..N on "main1"
    const char* logged;   // a line of what is missing
  };
  const Case cases[] = {
      {"no main1 label", [](art::PackageContents& c) {
         auto& labels = symbolOf(c, "gameMc").labels;
         std::erase_if(labels, [](const platform::FrameLabel& l) { return l.name == "main1"; });
       }, 0, "missing label \"main1\""},
      {"no start label", [](art::PackageContents& c) {
         auto& labels = symbolOf(c, "gameMc").labels;
         std::erase_if(labels, [](const platform::FrameLabel& l) { return l.name == "start"; });
       }, 0, "missing label \"start\""},
      {"no btnPlay", [](art::PackageContents& c) {
         auto& parts = symbolOf(c, "gameMc").placements;
         std::erase_if(parts, [](const platform::Placement& pl) { return pl.name == "btnPlay"; });
       }, 0, "missing part btnPlay"},
      {"a hotspot the level asks for", {}, 1, "missing part hotspot1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // This has to come after SetUp(), which empties the folder and writes the whole sample under
    // the same name.
    writeFile(dir / "Asset" / "velmora1.bfart", sampleWithout(c.cut));
    // The lambda refers to an element of cases, which lives as long as the test body. TearDown()
    // does not clear demand, but the next pass replaces it before start().
    demand = [&c](art::Contract& contract) {
      // With hotspots at 1 this adds one demand, hotspot1 on "main1" of gameMc; at 0 it adds
      // nothing, and the level contract alone decides.
      for (int i = 1; i <= c.hotspots; ++i) contract.frames.push_back({"gameMc", "main1", {{"hotspot" + std::to_string(i)}}});
    };
    start();
    openList();
    // Capturing starts after the list is open, so the counts below cover just the attempts to
    // enter the level.
    platform::LogCapture log;
    run("tap game1/icon_clip1/a1\n"
        "expect visible mcLoadMC/reset_btn\n"
        "expect visible mcLoadMC/Homebtn\n"
        "expect visible game1/mcHider\n");
    EXPECT_EQ(panelText(), "Error On Loading10");
    EXPECT_EQ(log.count(c.logged), 1) << log.text();
    EXPECT_EQ(running(), nullptr);
    // A level object may exist by now, since the contract is asked of it, but its init() must not
    // have run.
    for (const auto& l : made) EXPECT_EQ(l->inits, 0);
    EXPECT_FALSE(game1().find("gameMc"));
    // Retry fails the same way; Home leads back to the list.
    run("tap mcLoadMC/reset_btn\n");
    EXPECT_EQ(panelText(), "Error On Loading10");
    // The capture runs on through the retry, so the count goes from 1 to 2: the second attempt
    // checks the package again and logs the fault anew.
    EXPECT_EQ(log.count(c.logged), 2) << log.text();
    run("tap mcLoadMC/Homebtn\n"
        "expect hidden mcLoadMC\n"
        "expect hidden game1/mcHider\n"
        "expect visible game1/icon_clip1\n");
    EXPECT_EQ(running(), nullptr);
  }
}

TEST_F(SelectTest, ContractFaultsAreLoggedOneLineEachUpToACap) {
  demand = [](art::Contract& contract) {
    // The sample has none of these hotspots, so each of the 40 demands is a fault of its own.
    for (int i = 1; i <= 40; ++i) contract.frames.push_back({"gameMc", "main1", {{"hotspot" + std::to_string(i)}}});
  };
  start();
  openList();
  platform::LogCapture log;
  run("tap game1/icon_clip1/a1\n");
  EXPECT_EQ(panelText(), "Error On Loading10");
  EXPECT_EQ(log.count("lacks 40 things"), 1) << log.text();
  // The 40 faults come out as one headline, twelve lines of detail and a closing line for the
  // rest: 12 + 28 = 40.
  EXPECT_EQ(log.count("missing part hotspot"), 12) << log.text();
  EXPECT_EQ(log.count("and 28 more"), 1) << log.text();
}

TEST_F(SelectTest, RetryAfterTheArtIsMendedEntersTheLevel) {
  writeFile(dir / "Asset" / "velmora1.bfart", sampleWithout([](art::PackageContents& c) {
    std::erase_if(symbolOf(c, "gameMc").labels, [](const platform::FrameLabel& l) { return l.name == "main1"; });
  }));
  start();
  openList();
  run("tap game1/icon_clip1/a1\n");
  EXPECT_EQ(panelText(), "Error On Loading10");
  // The whole sample replaces the cut one under the same name. The retry can succeed only if it
  // reads the file again and keeps nothing of the refused package.
  writeFile(dir / "Asset" / "velmora1.bfart", sample);
  run("tap mcLoadMC/reset_btn\n"
      "expect hidden mcLoadMC\n"
      "expect label game1/gameMc start\n");
  ASSERT_NE(running(), nullptr);
  EXPECT_EQ(running()->inits, 1);
}

TEST_F(SelectTest, LevelOneMissingFromTheAppFolder) {
  start();
  std::filesystem::remove(dir / "Asset" / "velmora1.bfart");
  openList();
  run("tap game1/icon_clip1/a1\n"
      "expect visible mcLoadMC/reset_btn\n");
  EXPECT_EQ(panelText(), "Error On Loading9");
  // Unlike a package refused by the contract check, one that cannot be read does not get as far as
  // the level factory.
  EXPECT_TRUE(made.empty());
}

TEST_F(SelectTest, DownloadWithoutALengthStillTakesThePanelAway) {
  tests::LoopbackServer other(tests::LoopbackServer::Scheme::kHttps);
  std::vector<std::string> chunks;
  // substr() cuts the last piece short by itself: 12 000 bytes would give four chunks of 3000, and
  // 12 001 a fifth with one byte.
  for (size_t at = 0; at < sample.size(); at += 3000) chunks.push_back(sample.substr(at, 3000));
  other.chunked("/games/velmora/velmora3.bfart", chunks);
  start([](StandInShell& s) { openLevels(s, {3}); }, other.url(""), other.caFile());
  openList();
  PanelLog log;
  log.watch(*p, part("mcLoadMC/txtInfo"));
  run("tap game1/icon_clip1/a3\n");
  settleRequests();
  ASSERT_NE(running(), nullptr);
  EXPECT_FALSE(shown("mcLoadMC"));
  EXPECT_FALSE(shown("mcLoadMC/reset_btn"));
  // Without a length there is no total to take a percentage of, so after the opening "0%" the
  // panel counts kilobytes.
  for (const std::string& t : log.texts) EXPECT_TRUE(t == "0%" || t.find(" KB") != std::string::npos) << t;
}

TEST_F(SelectTest, EachEntryDownloadsAndCreatesTheLevelAnew) {
  start([](StandInShell& s) { openLevels(s, {2}); });
  openList();
  run("tap game1/icon_clip1/a2\n");
  settleRequests();
  ASSERT_NE(running(), nullptr);
  Part first = running()->art;
  // Setting removegame on the art and calling rootcallfunction() is how these tests leave a level;
  // the frame stepped afterwards lets the removal finish.
  first.setProp("removegame", Value(true));
  screen->rootcallfunction();
  p->frames().step();
  run("tap game1/icon_clip1/a2\n");
  settleRequests();
  EXPECT_EQ(server.hits("/games/velmora/velmora2.bfart"), 2);
  ASSERT_EQ(made.size(), 2u);
  // The made list still owns the first object, so its pointer stays valid for the next check
  // although the screen now holds the second.
  EXPECT_EQ(screen->levelObject(2), made[1].get());
  EXPECT_FALSE(game1().contains(Part(made[0].get())));  // the first object left the screen
  // A Part does not keep its clip alive: the handle taken from the first entry turns false once
  // that art is gone.
  EXPECT_FALSE(first);
  EXPECT_EQ(running(), made[1].get());
}

TEST_F(SelectTest, LeavingALevelSavesRemovesAndRebuildsTheList) {
  start();
  openList();
  run("tap game1/icon_clip1/a1\n");
  settleRequests();
  StandInLevel* level = running();
  ASSERT_NE(level, nullptr);
  std::shared_ptr<StandInLevel> keep = made[0];
  Part clip = level->art;
  // The count is already above zero from opening the list, so the check below compares with this
  // starting value.
  int shows = shell->giftChecks;
  // Home from the title screen: the status keeps its text.
  clip.setProp("removegame", Value(true));
  clip.setProp("sount", Value(true));
  screen->rootcallfunction();
  p->frames().step();
  EXPECT_EQ(keep->saves, 1);
  // StandInLevel starts with its clock running, so false here proves that the screen called
  // stopClock().
  EXPECT_FALSE(keep->clockRunning);
  EXPECT_FALSE(clip);  // the art is gone
  EXPECT_EQ(screen->str(), "");
  EXPECT_FALSE(shell->currentGameMc().onStage());
  EXPECT_EQ(shell->popupmc().parent().raw(), nullptr);
  EXPECT_EQ(game1().currentFrame(), 3);
  EXPECT_EQ(shell->giftChecks, shows + 1);  // the list was shown again
  EXPECT_EQ(status(), "load game");
  EXPECT_TRUE(shown("game1/icon_clip1"));
  EXPECT_FALSE(shown("game1/mcHider"));
  EXPECT_EQ(screen->levelObject(1), keep.get());  // kept until level 1 is made again
  // Pausing then finds no level to touch.
  screen->soundreset();
  EXPECT_EQ(keep->driver.soundinits, 0);
}

TEST_F(SelectTest, LeavingFromTheCompletionScreenSaysLevelComplete) {
  start();
  openList();
  run("tap game1/icon_clip1/a1\n");
  settleRequests();
  ASSERT_NE(running(), nullptr);
  Part clip = running()->art;
  // The label the art stands on when the level is left picks the status text: from "cong" it
  // becomes "levelComplete", while the test above leaves from the title screen and keeps "load
  // game".
  clip.gotoAndStop("cong");
  clip.setProp("removegame", Value(true));
  screen->rootcallfunction();
  p->frames().step();
  EXPECT_EQ(status(), "levelComplete");
  EXPECT_FALSE(shown("game1/mcHider"));
}

TEST_F(SelectTest, ResumeRestartsMusicOnlyWhileTheLevelMayPlayIt) {
  start();
  openList();
  run("tap game1/icon_clip1/a1\n");
  settleRequests();
  StandInLevel* level = running();
  ASSERT_NE(level, nullptr);
  Part clip = level->art;
  clip.setProp("pausevar", Value(true));
  screen->soundreset();  // title screen: sount not set
  EXPECT_EQ(level->driver.soundinits, 0);
  clip.gotoAndStop("game");
  clip.setProp("sount", Value(true));
  clip.find("pauseMc").gotoAndStop(1);
  screen->soundreset();
  // The count is cumulative: 0 while sount is unset, 1 after the resume with pauseMc on frame 1,
  // and still 1 after the one with pauseMc on frame 2. The resume that restarts the music also
  // clears pausevar.
  EXPECT_EQ(level->driver.soundinits, 1);
  EXPECT_EQ(clip.prop("pausevar"), Value(false));
  clip.find("pauseMc").gotoAndStop(2);
  screen->soundreset();
  EXPECT_EQ(level->driver.soundinits, 1);
  screen->popMcFun();
  EXPECT_EQ(shell->pauses, 1);
}

}  // namespace selecttest
