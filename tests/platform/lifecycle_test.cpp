// Life cycle and keys: user idle after a threshold of clock time without
// input (once, re-armed by input), background and exit events, the back key
// whose default is the exit, and the processor architecture.
#include <gtest/gtest.h>

#include "platform/core/main_queue.h"
#include "platform/display/stage.h"
#include "platform/input/lifecycle.h"
#include "platform/time/frame_loop.h"

using namespace platform;

namespace {

// Timers run in frame steps, so a deadline is seen at the first step on or
// after it: within one frame at 24 fps.
constexpr std::int64_t kFrame = 42;

struct World {
  Clock clock;
  Stage stage{800, 600};
  MainQueue queue;
  FrameLoop loop{clock, stage, queue, 24};
  Lifecycle life{clock};
  int idles = 0, presents = 0;
  World() {
    life.onUserIdle([this] { ++idles; });
    life.onUserPresent([this] { ++presents; });
  }
  void to(std::int64_t ms) { loop.advance(ms - clock.now()); }
};

}  // namespace

TEST(UserIdle, FiresOnceAfterSixtySecondsWithoutInput) {
  World w;
  EXPECT_EQ(w.life.idleThresholdMs(), 60'000);
  w.to(59'999);
  EXPECT_EQ(w.idles, 0);
  w.to(60'000 + kFrame);
  EXPECT_EQ(w.idles, 1);
  EXPECT_TRUE(w.life.idle());
  w.to(300'000);
  EXPECT_EQ(w.idles, 1);  // no second report without new input
}

TEST(UserIdle, InputMovesTheDeadlineOn) {
  World w;
  w.to(59'000);
  w.life.notifyInput();
  w.to(61'000);
  EXPECT_EQ(w.idles, 0);
  w.to(118'999);
  EXPECT_EQ(w.idles, 0);
  w.to(119'000 + kFrame);
  EXPECT_EQ(w.idles, 1);
}

TEST(UserIdle, InputAfterIdleReportsPresenceAndRearms) {
  World w;
  w.to(60'000 + kFrame);
  ASSERT_EQ(w.idles, 1);
  w.to(70'000);
  w.life.notifyInput();
  EXPECT_EQ(w.presents, 1);
  EXPECT_FALSE(w.life.idle());
  w.life.notifyInput();
  EXPECT_EQ(w.presents, 1);  // only the first input after idle
  w.to(129'999);
  EXPECT_EQ(w.idles, 1);
  w.to(130'000 + kFrame);
  EXPECT_EQ(w.idles, 2);
}

TEST(UserIdle, KeysCountAsInput) {
  World w;
  w.to(50'000);
  w.life.keyDown(Key::VolumeUp);
  w.to(100'000);
  EXPECT_EQ(w.idles, 0);
  w.to(110'000 + kFrame);
  EXPECT_EQ(w.idles, 1);
}

TEST(UserIdle, ThresholdCanChangeAndZeroTurnsItOff) {
  World w;
  w.to(5'000);
  w.life.setIdleThresholdMs(10'000);  // counted from the last input (start)
  w.to(9'999);
  EXPECT_EQ(w.idles, 0);
  w.to(10'000 + kFrame);
  EXPECT_EQ(w.idles, 1);
  w.life.notifyInput();
  w.life.setIdleThresholdMs(0);
  w.to(500'000);
  EXPECT_EQ(w.idles, 1);
}

TEST(UserIdle, IdleTimerIsNotAPendingDelayForTheRunner) {
  // The headless runner waits while one-shot delays are pending; it must
  // never wait a minute for the idle timer.
  World w;
  EXPECT_FALSE(w.clock.busy());
  w.life.notifyInput();
  EXPECT_FALSE(w.clock.busy());
  w.to(1'000);
  w.life.notifyInput();
  EXPECT_FALSE(w.clock.busy());
}

TEST(UserIdle, EndsWithTheLifecycle) {
  Clock clock;
  Stage stage(100, 100);
  MainQueue queue;
  FrameLoop loop(clock, stage, queue, 24);
  {
    Lifecycle life(clock);
    life.onUserIdle([] { FAIL() << "idle after the lifecycle ended"; });
  }
  loop.advance(120'000);
}

TEST(AppEvents, DeactivateActivateAndExitingReachTheirListeners) {
  Clock clock;
  Lifecycle life(clock);
  std::vector<std::string> trace;
  life.onDeactivate([&] { trace.push_back("deactivate"); });
  life.onActivate([&] { trace.push_back("activate"); });
  auto exitingId = life.onExiting([&] { trace.push_back("exiting"); });
  life.deactivate();
  life.deactivate();
  life.activate();
  life.exiting();
  EXPECT_TRUE(life.removeListener(exitingId));
  EXPECT_FALSE(life.removeListener(exitingId));
  life.exiting();
  EXPECT_EQ(trace, (std::vector<std::string>{"deactivate", "deactivate", "activate", "exiting"}));
  EXPECT_FALSE(life.exitRequested());  // being closed is not the game's exit call
}

TEST(AppEvents, ListenerRemovedDuringACallIsNotCalledLater) {
  Clock clock;
  Lifecycle life(clock);
  std::vector<int> calls;
  ListenerId second = 0;
  life.onDeactivate([&] {
    calls.push_back(1);
    life.removeListener(second);
    life.onDeactivate([&] { calls.push_back(3); });  // waits for the next call
  });
  second = life.onDeactivate([&] { calls.push_back(2); });
  life.deactivate();
  EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(Keys, BackKeyDefaultExitsUnlessCancelled) {
  struct Case {
    Key key;
    bool listenerCancels;
    bool exits;
  } cases[] = {
      {Key::Back, false, true},   {Key::Escape, false, true}, {Key::Back, true, false},
      {Key::Escape, true, false}, {Key::Other, false, false}, {Key::VolumeDown, false, false},
  };
  for (const auto& c : cases) {
    Clock clock;
    Lifecycle life(clock);
    int exitReports = 0;
    life.onExitRequested([&] { ++exitReports; });
    Key seen = Key::Other;
    life.onKeyDown([&](KeyEvent& e) {
      seen = e.key();
      if (c.listenerCancels) e.cancelDefault();
    });
    KeyEvent e = life.keyDown(c.key, 4);
    EXPECT_EQ(seen, c.key);
    EXPECT_EQ(e.rawCode(), 4);
    EXPECT_EQ(life.exitRequested(), c.exits) << keyName(c.key);
    EXPECT_EQ(exitReports, c.exits ? 1 : 0) << keyName(c.key);
  }
}

TEST(Keys, StopPropagationHidesTheKeyFromLaterListenersOnly) {
  Clock clock;
  Lifecycle life(clock);
  std::vector<std::string> trace;
  life.onKeyDown([&](KeyEvent& e) {
    trace.push_back("first");
    e.stopPropagation();
  });
  life.onKeyDown([&](KeyEvent&) { trace.push_back("second"); });
  life.keyDown(Key::Back);
  EXPECT_EQ(trace, std::vector<std::string>{"first"});
  // Stopping is not cancelling: the default still runs.
  EXPECT_TRUE(life.exitRequested());
}

TEST(Keys, ExitIsReportedOnceHoweverOftenAskedFor) {
  Clock clock;
  Lifecycle life(clock);
  int reports = 0;
  life.onExitRequested([&] { ++reports; });
  life.requestExit();
  life.keyDown(Key::Back);
  life.requestExit();
  EXPECT_EQ(reports, 1);
}

TEST(Architecture, HostByDefaultAndSettableForRunsAndTests) {
  Clock clock;
  Lifecycle life(clock);
  EXPECT_EQ(life.processorArchitecture(), Lifecycle::hostArchitecture());
  struct Case {
    const char* arch;
    bool arm;
  } cases[] = {{"arm", true}, {"arm64", true}, {"aarch64", true}, {"x86_64", false}, {"x86", false}, {"", false}};
  for (const auto& c : cases) {
    life.setArchitecture(c.arch);
    EXPECT_EQ(life.processorArchitecture(), c.arch);
    EXPECT_EQ(life.onArm(), c.arm) << c.arch;
  }
}

TEST(ReclaimMemory, RequestsReachServicesAndAreCounted) {
  Clock clock;
  Lifecycle life(clock);
  int freed = 0;
  life.onReclaimMemory([&] { ++freed; });
  life.reclaimMemory();
  life.reclaimMemory();
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(life.reclaimRequests(), 2);
}
