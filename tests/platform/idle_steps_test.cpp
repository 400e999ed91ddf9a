// Idle frame steps and awaited answers: the frame loop passes steps that can
// change nothing without running them, and an answer a worker owes lands in
// the first step after its request, however the worker splits and delays it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>

#include "platform/core/main_queue.h"
#include "platform/time/frame_loop.h"
#include "tests/platform/core_fixture.h"

namespace {

using namespace platform;
using core_test::addAt;
using core_test::join;
using core_test::Trace;
using testing_support::LibraryBuilder;

// A stage with a box, a button, a clip and a hidden loader that loops all
// the time (as the app's does), its clock and frame loop, and a trace of
// "time:what".
struct World {
  std::shared_ptr<SymbolLibrary> lib;
  Clock clock;
  MainQueue queue;
  Stage stage{800, 480};
  FrameLoop loop{clock, stage, queue, 24};
  Part box, btn, anim, loader;
  Trace trace;
  std::vector<std::int64_t> mirrored;

  World() {
    LibraryBuilder b;
    b.box("Box", 10, 10);
    b.clip("Anim", 10);
    b.clip("Room", 2);
    b.place("Room", "door", "Box", 2, 2);
    platform::Symbol& spin = b.clip("Spin", 8);
    spin.autoPlay = spin.loops = true;
    spin.frameRate = 18;
    lib = b.build();
    box = addAt(stage.root(), lib, "Box", "box");
    btn = addAt(stage.root(), lib, "Box", "btn", 100, 100);
    anim = addAt(stage.root(), lib, "Anim", "anim", 300, 0);
    anim.stop();
    loader = addAt(stage.root(), lib, "Spin", "loader", 400, 0);
    loader.setVisible(false);
    loop.onFrameTime([this](std::int64_t now) { mirrored.push_back(now); });
  }
  void log(const std::string& what) { trace.push_back(std::to_string(clock.now()) + ":" + what); }
};

// The loop as it was before it passed idle steps: every frame step run, at
// the times advance() gives them (anchored at 0, 24 fps).
struct EveryStep {
  World& w;
  std::int64_t frame = 0;
  void advanceTo(std::int64_t ms) {
    for (;;) {
      const std::int64_t us = std::llround(double(frame + 1) * 1e6 / 24);
      if (us > ms * 1000) break;
      ++frame;
      w.clock.setNow(us / 1000);
      w.loop.step();
    }
    w.clock.setNow(ms);
  }
};

struct IdleCase {
  const char* what;
  std::function<void(World&)> setup;  // at time 0
  std::vector<std::int64_t> advanceTo;
};

const IdleCase kIdleCases[] = {
    {"delays, one made by another",
     [](World& w) {
       w.clock.after(1000, [&w] {
         w.log("a");
         w.clock.after(0, [&w] { w.log("b"); });
       });
       w.clock.after(2500, [&w] { w.log("c"); });
     },
     {5000}},
    {"a repeating timer that ends itself, over many small advances",
     [](World& w) {
       auto self = std::make_shared<TimerHandle>();
       auto n = std::make_shared<int>(0);
       *self = w.clock.every(700, [&w, self, n] {
         w.log("tick");
         if (++*n == 3) self->cancel();
       });
     },
     {10, 20, 650, 1400, 1401, 4000}},
    {"a clip played by a timer that stops itself",
     [](World& w) {
       w.anim.bindFrame(4, [&w] { w.log("frame4"); });
       w.anim.bindFrame(6, [&w] {
         w.log("frame6");
         w.anim.stop();
       });
       w.clock.after(500, [&w] { w.anim.gotoAndPlay(1); });
       w.clock.after(3000, [&w] { w.log("x=" + std::to_string(w.box.x())); });
     },
     {4000}},
    {"a clip whose frame script sets another playing",
     [](World& w) {
       Part other = addAt(w.stage.root(), w.lib, "Anim", "other", 500, 0);
       other.stop();
       other.bindFrame(8, [&w] { w.log("other8"); });
       w.anim.bindFrame(3, [other]() mutable { other.play(); });
       w.anim.play();
     },
     {3000}},
    {"a tween sampled half-way and at its end",
     [](World& w) {
       w.clock.after(200, [&w] {
         TweenSpec t;
         t.x = 90;
         t.durationMs = 300;
         t.onComplete = [&w] { w.log("done x=" + std::to_string(w.box.x())); };
         w.clock.tween(w.box, t);
       });
       w.clock.after(350, [&w] { w.log("mid x=" + std::to_string(w.box.x())); });
     },
     {2000}},
    {"a watch sees what a timer changed in the next step, and only then",
     [](World& w) {
       auto seen = std::make_shared<double>(0);
       w.clock.watchSteps([&w, seen] {
         if (w.box.x() == *seen) return;
         *seen = w.box.x();
         w.log("saw " + std::to_string(*seen));
       });
       w.clock.after(1000, [&w] { w.box.setX(5); });
       w.clock.after(3000, [&w] { w.box.setX(7); });
     },
     {6000}},
    {"an enter-frame callback that ends itself, then a delay",
     [](World& w) {
       auto self = std::make_shared<TimerHandle>();
       auto n = std::make_shared<int>(0);
       *self = w.clock.onEnterFrame([&w, self, n] {
         w.log("frame");
         if (++*n == 3) self->cancel();
       });
       w.clock.after(2000, [&w] { w.log("later"); });
     },
     {3000}},
    {"work a worker posted and a touch, both before the advance",
     [](World& w) {
       w.queue.post([&w] { w.log("worker"); });
       w.btn.on(EventType::Press, "p", [&w](Event&) { w.log("press"); });
       w.stage.post(Stage::PointerKind::Down, w.btn.centreOnStage());
       w.clock.after(1500, [&w] { w.log("after"); });
     },
     {2000}},
};

TEST(IdleSteps, AdvanceRunsWhatEveryStepWouldAtTheSameTimes) {
  for (const auto& c : kIdleCases) {
    SCOPED_TRACE(c.what);
    World passed, reference;
    c.setup(passed);
    c.setup(reference);
    EveryStep every{reference};
    for (std::int64_t t : c.advanceTo) {
      passed.loop.advance(t - passed.clock.now());
      every.advanceTo(t);
      EXPECT_EQ(passed.clock.now(), t);
    }
    EXPECT_FALSE(passed.trace.empty());
    EXPECT_EQ(join(passed.trace), join(reference.trace));
    EXPECT_EQ(passed.box.x(), reference.box.x());
    EXPECT_EQ(passed.anim.currentFrame(), reference.anim.currentFrame());
    EXPECT_EQ(passed.loader.currentFrame(), reference.loader.currentFrame());
    EXPECT_EQ(passed.loader.raw()->asClip()->playAccumUs, reference.loader.raw()->asClip()->playAccumUs);
    // Idle steps still count, and the clock's mirrors see every one of them.
    EXPECT_EQ(passed.loop.frameCount(), every.frame);
    EXPECT_EQ(passed.mirrored, reference.mirrored);
  }
}

// The loader's playhead moves in every step; the steps themselves do not run.
TEST(IdleSteps, AreNotRun) {
  World w;
  int watchRuns = 0, ticks = 0;
  w.clock.watchSteps([&] { ++watchRuns; });
  w.clock.every(1000, [&] { ++ticks; });
  w.loop.advance(10'000);
  EXPECT_EQ(w.loop.frameCount(), 240);
  EXPECT_EQ(ticks, 10);
  // The watch runs in the ten steps with a tick and in the step after each
  // (none follows the last), and in the first step: the loop cannot know
  // what ran before it was called.
  EXPECT_EQ(watchRuns, 1 + 10 + 9);
  // 240 steps of 41.7 ms at 18 frames a second: 180 frames of the loader.
  EXPECT_EQ(w.loader.currentFrame(), 180 % 8 + 1);
}

TEST(IdleSteps, UntilTheNextBusyStep) {
  struct Case {
    const char* what;
    std::function<void(World&)> setup;
    std::optional<std::int64_t> until;
  };
  // Steps fall at 41.67, 83.33, ... ms; the clock must reach the time just
  // past a step for it to run.
  const Case cases[] = {
      {"nothing to do", [](World&) {}, std::nullopt},
      {"a repeating timer due at a step", [](World& w) { w.clock.every(1000, [] {}); }, 1000},
      {"a delay between steps", [](World& w) { w.clock.after(1010, [] {}); }, 1042},
      {"a delay due now", [](World& w) { w.clock.after(0, [] {}); }, 42},
      {"a tween", [](World& w) { w.clock.tween(w.box, TweenSpec{}); }, 42},
      {"an enter-frame callback", [](World& w) { w.clock.onEnterFrame([] {}); }, 42},
      {"a playing clip with frame scripts", [](World& w) {
         w.anim.bindFrame(3, [] {});
         w.anim.play();
       },
       42},
      {"a playing clip that places parts", [](World& w) {
         w.stage.root().addChild(w.lib->instantiate("Room")).play();
       },
       42},
      {"work queued", [](World& w) { w.queue.post([] {}); }, 42},
      {"a touch queued", [](World& w) { w.stage.post(Stage::PointerKind::Down, {1, 1}); }, 42},
      {"a watch not yet run", [](World& w) { w.clock.watchSteps([] {}); }, 42},
      {"an answer awaited", [](World& w) { w.loop.awaitAnswers([] { return true; }); }, 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    c.setup(w);
    EXPECT_EQ(w.loop.untilBusyFrame(), c.until);
  }
  // From a clock that stands between steps, after steps were passed.
  World w;
  w.loop.advance(1500);
  w.clock.after(500, [] {});
  EXPECT_EQ(w.loop.untilBusyFrame(), 2000 - 1500);
}

// ---- Answers owed by workers

TEST(MainQueue, WaitsUntilEveryOwedAnswerIsQueued) {
  MainQueue queue;
  EXPECT_TRUE(queue.waitForAnswers(std::chrono::seconds(0)));
  queue.owe();
  queue.owe();
  Trace t;
  std::thread worker([&] {
    queue.post([&] { t.push_back("progress"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    queue.postAnswer([&] { t.push_back("first"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    queue.postAnswer([&] { t.push_back("second"); });
  });
  EXPECT_TRUE(queue.waitForAnswers(std::chrono::seconds(10)));
  worker.join();
  queue.drain();
  EXPECT_EQ(join(t), "progress first second");
  // An answer that never comes: the wait ends at its limit.
  queue.owe();
  EXPECT_FALSE(queue.waitForAnswers(std::chrono::milliseconds(1)));
}

// A request made at time 0 whose worker answers after a few milliseconds of
// real time, in two posts: both land in the first step, and a request made by
// the answer lands in the step after.
TEST(AwaitedAnswers, LandInTheFirstStepAfterTheirRequest) {
  World w;
  int pending = 0;
  w.loop.awaitAnswers([&] { return pending > 0; });
  std::vector<std::thread> workers;
  std::function<void(std::string, std::function<void()>)> ask = [&](std::string name, std::function<void()> then) {
    ++pending;
    w.queue.owe();
    workers.emplace_back([&w, &pending, name, then] {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      w.queue.post([&w, name] { w.log(name + " progress"); });
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      w.queue.postAnswer([&w, &pending, name, then] {
        --pending;
        w.log(name + " done");
        if (then) then();
      });
    });
  };
  ask("a", [&] { ask("b", nullptr); });
  EXPECT_TRUE(w.loop.awaitingAnswers());
  w.loop.advance(1000);
  for (auto& t : workers) t.join();
  EXPECT_EQ(join(w.trace), "41:a progress 41:a done 83:b progress 83:b done");
  EXPECT_FALSE(w.loop.awaitingAnswers());
}

TEST(AwaitedAnswers, AnAnswerThatNeverComesHoldsEachStepOnlyForTheWait) {
  World w;
  w.loop.awaitAnswers([] { return true; });
  w.loop.answerWait = std::chrono::milliseconds(1);
  w.queue.owe();
  int ticks = 0;
  w.clock.after(100, [&] { ++ticks; });
  w.loop.advance(200);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(w.loop.frameCount(), 4);
}

}  // namespace
