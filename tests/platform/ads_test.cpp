// Rewarded videos through every branch the game handles: no adverts, no
// AdMob, initialisation, loads that succeed or fail, a video watched to the
// end (countdown on the stage, reward, dismissal) and one closed early.
#include <gtest/gtest.h>

#include "platform/ads/local_ads.h"
#include "platform/core/log.h"
#include "platform/core/main_queue.h"
#include "platform/time/frame_loop.h"

using namespace platform;

namespace {

// Members are built in this order and destroyed in reverse. The clock, stage and queue therefore
// exist before the loop and ads built from them, and the video handle is released before the trace
// its callbacks append to. Those callbacks capture this, so a World must stay where it is once
// readyVideo has run.
struct World {
  Clock clock;
  Stage stage{800, 600};
  MainQueue queue;
  FrameLoop loop{clock, stage, queue, 24};
  LocalAds ads;
  std::vector<std::string> trace;
  std::shared_ptr<RewardedVideo> video;

  explicit World(AdsSettings s = {}) : ads(clock, stage, std::move(s)) {}
  void advance(std::int64_t ms) { loop.advance(ms); }
  // A find that misses gives a null part without logging, so tests can ask whether the overlay is
  // up without disturbing a log count.
  Part overlay() const { return stage.root().find(kAdOverlayName); }
  std::string countdown() const { return overlay().part(kAdCountdownName).text(); }

  // What the shell does: set up, initialise, make the video and load it.
  void readyVideo(std::string unitId = "ca-app-pub-test/rewarded") {
    // The network has to be set up before initialising, and initialising has to finish before the
    // load, or the load answers with error 0. The 50 ms added to both waits carries the clock past
    // the due time.
    ads.setup(kAdMobNetwork);
    ads.initialise([this] { trace.push_back("initialised"); });
    advance(ads.settings().initialiseMs + 50);
    video = ads.createRewardedVideo();
    video->setUnitId(std::move(unitId));
    video->onLoaded = [this] { trace.push_back("loaded"); };
    video->onLoadError = [this](int code) { trace.push_back("error " + std::to_string(code)); };
    video->onShown = [this] { trace.push_back("shown"); };
    video->onReward = [this](const AdReward& r) {
      trace.push_back("reward " + r.type + " " + std::to_string(r.amount));
    };
    video->onDismissed = [this] { trace.push_back("dismissed"); };
    // All handlers are in place before this call, so no report can be missed.
    video->load();
    advance(ads.settings().loadMs + 50);
  }
};

using Trace = std::vector<std::string>;

}  // namespace

TEST(Ads, UnavailableServiceAnswersNoAndNeverInitialises) {
  LogCapture log;
  AdsSettings s;
  s.available = false;
  World w(s);
  EXPECT_FALSE(w.ads.isSupported());
  EXPECT_FALSE(w.ads.isNetworkSupported(kAdMobNetwork));
  w.ads.setup(kAdMobNetwork);
  w.ads.initialise([&] { w.trace.push_back("initialised"); });
  w.advance(10'000);
  EXPECT_TRUE(w.trace.empty());
  EXPECT_FALSE(w.ads.initialised());
  // A video made anyway only fails; it never shows.
  auto v = w.ads.createRewardedVideo();
  ASSERT_TRUE(v);
  v->setUnitId("x");
  v->onLoadError = [&](int code) { w.trace.push_back("error " + std::to_string(code)); };
  v->load();
  w.advance(1000);
  v->show();
  w.advance(10'000);
  // The single entry comes from the load. The show that follows adds neither an event nor an
  // overlay, even after ten simulated seconds.
  EXPECT_EQ(w.trace, Trace{"error 0"});
  EXPECT_FALSE(w.overlay());
}

TEST(Ads, UnsupportedNetworkIsNotSetUp) {
  LogCapture log;
  AdsSettings s;
  // This replaces the list of networks, so the service as a whole is supported while AdMob is not.
  // The refused setup leaves the network name empty, and the later initialise never calls back.
  s.networks = {"OtherNet"};
  World w(s);
  EXPECT_TRUE(w.ads.isSupported());
  EXPECT_FALSE(w.ads.isNetworkSupported(kAdMobNetwork));
  EXPECT_TRUE(w.ads.isNetworkSupported("OtherNet"));
  w.ads.setup(kAdMobNetwork);
  EXPECT_EQ(w.ads.network(), "");
  w.ads.initialise([&] { w.trace.push_back("initialised"); });
  w.advance(10'000);
  EXPECT_TRUE(w.trace.empty());
  EXPECT_EQ(log.count("not available"), 1);
}

TEST(Ads, InitialisationReportsOnceAndLater) {
  World w;
  w.ads.setup(kAdMobNetwork);
  int reports = 0;
  w.ads.initialise([&] { ++reports; });
  EXPECT_EQ(reports, 0);  // never within the call
  // The clock stops 50 ms short of the due time, where nothing may have been reported. The next
  // 100 ms puts it 50 ms past, where exactly one report must have arrived.
  w.advance(w.ads.settings().initialiseMs - 50);
  EXPECT_EQ(reports, 0);
  w.advance(100);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(w.ads.initialised());
  LogCapture log;
  // Initialising again after success does not call the new callback, so code that waits for a
  // second report would wait for ever.
  w.ads.initialise([&] { ++reports; });
  w.advance(5000);
  EXPECT_EQ(reports, 1);
}

TEST(Ads, LoadReportsLoadedOrTheErrorCode) {
  struct Case {
    const char* name;
    bool failLoad;
    std::string unitId;
    std::string expected;
  } cases[] = {
      {"ok", false, "unit", "loaded"},
      {"no fill", true, "unit", "error 3"},
      {"no unit id", false, "", "error 1"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    AdsSettings s;
    s.failLoad = c.failLoad;
    World w(s);
    w.readyVideo(c.unitId);
    // The inner parentheses stop the preprocessor from splitting the braced list at its comma. A
    // failed load still follows a successful initialisation, so both entries are expected in all
    // three cases.
    EXPECT_EQ(w.trace, (Trace{"initialised", c.expected})) << c.name;
    EXPECT_EQ(w.video->isLoaded(), !c.failLoad && !c.unitId.empty()) << c.name;
  }
}

TEST(Ads, LoadBeforeInitialisationFails) {
  LogCapture log;
  World w;
  w.ads.setup(kAdMobNetwork);
  auto v = w.ads.createRewardedVideo();
  v->setUnitId("unit");
  v->onLoadError = [&](int code) { w.trace.push_back("error " + std::to_string(code)); };
  v->load();
  // Setup alone is not enough: without initialise the load fails with code 0, the same code an
  // unavailable service gives.
  w.advance(2000);
  EXPECT_EQ(w.trace, Trace{"error 0"});
}

TEST(Ads, WatchedVideoCountsDownOnStageThenRewardsThenCloses) {
  World w;
  w.readyVideo();
  // The game's own screen under the video.
  auto game = w.stage.root().addChild(Clip::create());
  // The game clip joins the root after the video was loaded but before it is shown, so the overlay
  // must be placed on top when show is called, not when the video is made.
  w.trace.clear();
  w.video->show();
  ASSERT_TRUE(w.overlay());
  EXPECT_EQ(w.stage.root().childAt(w.stage.root().numChildren() - 1), w.overlay());  // on top
  EXPECT_EQ(w.countdown(), "Reward in 5");
  EXPECT_FALSE(w.video->isLoaded());  // showing used the video up
  // At 24 frames a second a frame lasts about 41.7 ms, so the extra 42 ms lets a step fall after
  // the full second. The later checks keep that lead: 4042 ms shows 1, 5042 ms has paid the reward
  // and 5642 ms has closed the video.
  w.advance(1000 + 42);
  EXPECT_EQ(w.countdown(), "Reward in 4");
  EXPECT_EQ(w.trace, Trace{"shown"});
  // The video takes every touch while it plays.
  EXPECT_TRUE(w.overlay().contains(w.stage.hitTest({400, 300}).target));
  w.advance(3000);
  EXPECT_EQ(w.countdown(), "Reward in 1");
  w.advance(1000);
  EXPECT_EQ(w.trace, (Trace{"shown", "reward coins 20"}));
  EXPECT_EQ(w.countdown(), "Reward earned");
  w.advance(600);
  EXPECT_EQ(w.trace, (Trace{"shown", "reward coins 20", "dismissed"}));
  EXPECT_FALSE(w.overlay());
  EXPECT_FALSE(w.video->isShowing());
  // A long quiet stretch shows that no timer is left to reward or dismiss a second time.
  w.advance(20'000);
  EXPECT_EQ(w.trace.size(), 3u);
}

TEST(Ads, NextVideoLoadsWhileTheRewardedOneIsStillOnScreen) {
  // The shell asks for the next video in its reward handler and again when
  // the video closes. A load asked for while one is under way is answered
  // by that one.
  struct Case {
    // The two delays fall on either side of the load time. At 500 ms the load begun by the reward
    // ends before the video closes, so the dismissal starts another and "loaded" appears twice. At
    // 200 ms that load is still running at the close, so one "loaded" answers both requests.
    std::int64_t closeAfterRewardMs;
    Trace expected;
  } cases[] = {
      {500, {"shown", "reward", "loaded", "dismissed", "loaded"}},
      {200, {"shown", "reward", "dismissed", "loaded"}},
  };
  for (const auto& c : cases) {
    AdsSettings s;
    s.closeAfterRewardMs = c.closeAfterRewardMs;
    World w(s);
    w.readyVideo();
    // These two handlers replace the ones from readyVideo, while its shown, loaded and error
    // handlers stay in place.
    w.video->onReward = [&](const AdReward&) {
      w.trace.push_back("reward");
      w.video->load();
    };
    w.video->onDismissed = [&] {
      w.trace.push_back("dismissed");
      w.video->load();
    };
    // The second round shows that a video reloaded during its own showing can be shown again. Both
    // rounds must start with it loaded.
    for (int round = 0; round < 2; ++round) {
      w.trace.clear();
      ASSERT_TRUE(w.video->isLoaded());
      w.video->show();
      w.advance(8000);
      EXPECT_EQ(w.trace, c.expected) << c.closeAfterRewardMs << " round " << round;
    }
  }
}

TEST(Ads, ClosedEarlyMeansNoReward) {
  AdsSettings s;
  s.dismissEarlyAtMs = 2000;
  World w(s);
  w.readyVideo();
  w.trace.clear();
  w.video->show();
  // 1900 ms is still before the early close at 2000 ms, and 200 ms more takes the clock to 2100.
  // The reward, due at about five seconds, is never reached.
  w.advance(1900);
  EXPECT_TRUE(w.overlay());
  w.advance(200);
  EXPECT_EQ(w.trace, (Trace{"shown", "dismissed"}));
  EXPECT_FALSE(w.overlay());
  w.advance(10'000);
  EXPECT_EQ(w.trace, (Trace{"shown", "dismissed"}));
}

TEST(Ads, CloseButtonTappedEarlyDismissesWithoutReward) {
  World w;
  w.readyVideo();
  w.trace.clear();
  w.video->show();
  w.advance(1500);
  // The point is worked out while the overlay is up and reused for both calls, since press and
  // release must hit the same part to make a click. The trace is checked without advancing the
  // clock, so the dismissal has to be reported within the release itself.
  Point p = w.overlay().part(kAdCloseName).centreOnStage();
  w.stage.pointerDown(p);
  w.stage.pointerUp(p);
  EXPECT_EQ(w.trace, (Trace{"shown", "dismissed"}));
  EXPECT_FALSE(w.overlay());
  w.advance(10'000);
  EXPECT_EQ(w.trace.size(), 2u);
}

TEST(Ads, WithoutAutoCloseTheVideoWaitsForItsCloseButton) {
  AdsSettings s;
  // A negative delay turns the automatic close off. After a minute the reward has been paid once
  // and the overlay still stands.
  s.closeAfterRewardMs = -1;
  World w(s);
  w.readyVideo();
  w.trace.clear();
  w.video->show();
  w.advance(60'000);
  EXPECT_EQ(w.trace, (Trace{"shown", "reward coins 20"}));
  ASSERT_TRUE(w.overlay());
  Point p = w.overlay().part(kAdCloseName).centreOnStage();
  w.stage.pointerDown(p);
  w.stage.pointerUp(p);
  EXPECT_EQ(w.trace, (Trace{"shown", "reward coins 20", "dismissed"}));
}

TEST(Ads, ShowWithoutALoadedVideoDoesNothing) {
  LogCapture log;
  AdsSettings s;
  s.failLoad = true;
  World w(s);
  w.readyVideo();
  // Clearing here drops the load error from the trace, so an empty trace speaks for the show
  // alone.
  w.trace.clear();
  w.video->show();
  w.advance(10'000);
  EXPECT_TRUE(w.trace.empty());
  EXPECT_FALSE(w.overlay());
  EXPECT_EQ(log.count("show without a loaded video"), 1);
}

TEST(Ads, DroppingTheVideoTakesItOffTheStage) {
  World w;
  w.readyVideo();
  w.video->show();
  ASSERT_TRUE(w.overlay());
  // Dropping this handle destroys the video, and the overlay goes with it at once, with no frame
  // step in between.
  w.video.reset();
  EXPECT_FALSE(w.overlay());
  w.advance(10'000);  // its timers find nothing to report to
  // "shown" is missing although show was called: that report comes on a later step, and by then
  // the video no longer exists.
  EXPECT_EQ(w.trace, (Trace{"initialised", "loaded"}));
}
