// Virtual time: timers, delays, enter-frame callbacks, tweens and the order of
// one frame step.
#include <gtest/gtest.h>

#include "platform/core/main_queue.h"
#include "platform/time/frame_loop.h"
#include "tests/platform/core_fixture.h"

namespace {

using namespace platform;
using core_test::addAt;
using core_test::join;
using core_test::Trace;
using testing_support::LibraryBuilder;

// One pass of the clock at time t, in the frame step's order.
void passAt(Clock& c, std::int64_t t) {
  // The time is set first, so callbacks in this pass read t from now() however long ago they fell
  // due. Enter-frame callbacks come before timers, so a zero-delay timer they make can still run
  // in the same pass.
  c.setNow(t);
  c.runEnterFrame();
  c.runTimers();
  c.runTweens();
}

// One row of the clock table. The passes are absolute times rather than steps from the previous
// pass, and the expected trace is the log entries joined by spaces.
struct ClockCase {
  const char* what;
  // Sets things up at time 0; log(x) records "now:x".
  std::function<void(Clock&, const std::function<void(std::string)>&)> setup;
  std::vector<std::int64_t> passes;
  const char* trace;
};

// In the row that falls behind, a 10 ms timer is first seen at 35. It ticks there for due time 10,
// at 36 for 20 and at 37 for 30. The next due time is then 40, so 38 is silent and 100 gives a
// single tick.
const ClockCase kClockCases[] = {
    {"due timers run oldest due time first",
     [](Clock& c, auto log) {
       // At pass 80 both b (due 50) and r (due 80) are waiting, and b goes first although r has
       // the interval that matches the pass. At 120 the same holds for a (due 100) before r (due
       // 120), and 130 finds nothing due.
       c.after(100, [=] { log("a"); });
       c.after(50, [=] { log("b"); });
       c.every(40, [=] { log("r"); });
     },
     {40, 80, 120, 130},
     "40:r 80:b 80:r 120:a 120:r"},
    {"equal due times run in order of creation",
     [](Clock& c, auto log) {
       c.after(50, [=] { log("x"); });
       c.every(50, [=] { log("y"); });
       c.after(50, [=] { log("z"); });
     },
     {49, 50},
     "50:x 50:y 50:z"},
    {"a zero delay runs at the next pass",
     [](Clock& c, auto log) { c.after(0, [=] { log("z"); }); },
     {0, 10},
     "0:z"},
    {"a timer made during the timer pass first runs in the next pass",
     [](Clock& c, auto log) {
       // At pass 10 the inner timer is already due, having been made with no delay, yet it must
       // wait. Without that rule a callback that re-arms itself with zero delay would keep one
       // pass going forever. At 20 inner (due 10) precedes rep (due 11).
       c.after(10, [&c, log] {
         log("outer");
         c.after(0, [=] { log("inner"); });
         c.every(1, [=] { log("rep"); });
       });
     },
     {10, 20},
     "10:outer 20:inner 20:rep"},
    {"a repeating timer behind by several intervals ticks once per pass",
     [](Clock& c, auto log) { c.every(10, [=] { log("r"); }); },
     {35, 36, 37, 38, 100},
     "35:r 36:r 37:r 100:r"},
    {"enter-frame callbacks run every pass, before timers",
     [](Clock& c, auto log) {
       // The timer is registered before the enter-frame callback, so the trace at 20 shows that
       // the kind of callback decides the order, not the order of registration.
       c.after(20, [=] { log("t"); });
       c.onEnterFrame([=] { log("f"); });
     },
     {10, 20},
     "10:f 20:f 20:t"},
    {"a timer cancelled by an earlier one in the same pass does not run",
     [](Clock& c, auto log) {
       // The handle is shared and filled in later, because the cancelling callback has to be
       // created before its victim for the tie at 10 to put it first. Both are due when the pass
       // begins, so cancellation has to be noticed between callbacks, not just at the start of the
       // pass.
       auto victim = std::make_shared<TimerHandle>();
       c.after(10, [=] {
         log("a");
         victim->cancel();
       });
       *victim = c.after(10, [=] { log("b"); });
     },
     {10, 20},
     "10:a"},
    {"a repeating timer cancels itself",
     [](Clock& c, auto log) {
       // The callback needs its own handle, which exists once every() has returned, so both share
       // an empty one that is assigned afterwards. The counter is shared too, since values
       // captured by copy are const inside the lambda.
       auto self = std::make_shared<TimerHandle>();
       auto n = std::make_shared<int>(0);
       *self = c.every(10, [=] {
         log("r");
         if (++*n == 2) self->cancel();
       });
     },
     {10, 20, 30, 40},
     "10:r 20:r"},
    {"an enter-frame callback cancelled by another in the same pass",
     [](Clock& c, auto log) {
       auto second = std::make_shared<TimerHandle>();
       c.onEnterFrame([=] {
         log("first");
         second->cancel();
       });
       *second = c.onEnterFrame([=] { log("second"); });
     },
     {1, 2},
     "1:first 2:first"},
    {"tweens run after timers; completion in the pass that ends them",
     [](Clock& c, auto log) {
       c.after(100, [=] { log("t"); });
       c.onEnterFrame([=] { log("f"); });
       // The duration equals the pass time, so a tween with a live target would log "done" here.
       // Its absence from the trace comes from the empty Part.
       TweenSpec s;
       s.durationMs = 100;
       s.onComplete = [=] { log("done"); };
       // No target: a tween needs one; it ends at once without completing.
       c.tween(Part{}, s);
     },
     {100},
     "100:f 100:t"},
};

TEST(Clock, OrderOnTheVirtualClock) {
  for (const auto& tc : kClockCases) {
    SCOPED_TRACE(tc.what);
    Clock clock;
    Trace trace;
    auto log = [&](std::string s) { trace.push_back(std::to_string(clock.now()) + ":" + s); };
    // The std::function built from log for this call is a temporary. The rows take it by value and
    // capture it by copy, which a new row must do too, because its callbacks run after setup has
    // returned.
    tc.setup(clock, log);
    for (auto t : tc.passes) passAt(clock, t);
    EXPECT_EQ(join(trace), tc.trace);
  }
}

TEST(Clock, HandlesAndPendingWork) {
  Clock clock;
  // busy() reports one-shot work, while nextDue() takes the earliest of one-shot and repeating
  // timers and is empty when there are none.
  EXPECT_FALSE(clock.busy());
  EXPECT_FALSE(clock.nextDue());
  auto rep = clock.every(30, [] {});
  EXPECT_FALSE(clock.busy());  // a repeating timer is not something to wait out
  EXPECT_EQ(clock.nextDue(), 30);
  auto once = clock.after(20, [] {});
  EXPECT_TRUE(clock.busy());
  EXPECT_EQ(clock.nextDue(), 20);
  EXPECT_TRUE(once.active());
  passAt(clock, 20);
  EXPECT_FALSE(once.active());
  EXPECT_FALSE(clock.busy());
  rep.cancel();
  EXPECT_FALSE(rep.active());
  // Repeating timers do count here, so zero needs both the one-shot to have run and rep to be
  // cancelled.
  EXPECT_EQ(clock.pendingCount(), 0u);
  TimerHandle never;
  never.cancel();
  EXPECT_FALSE(never.active());
}

struct TweenScene {
  std::shared_ptr<SymbolLibrary> lib;
  Stage stage{800, 480};
  Clock clock;
  // A handle that does not keep the object alive: once removed from its parent the box is freed,
  // unless a test holds a shared_ptr to it.
  Part box;
  Trace trace;
  TweenScene() {
    LibraryBuilder b;
    b.box("Box", 10, 10);
    lib = b.build();
    box = addAt(stage.root(), lib, "Box", "box");
  }
};

TEST(Tween, EasesAndProperties) {
  struct Case {
    const char* what;
    Ease ease;
    std::int64_t at;
    // For t as the share of time passed, the default ease gives 1 - (1 - t)^2, so 0.75 at one
    // half. Expo out gives 1 - 2^(-10t), so 0.5 at one tenth. At t = 1 that formula yields about
    // 0.999, which is why the last row checks that the end value is reached in full.
    double k;  // expected share of the way
  };
  const Case cases[] = {
      {"linear, halfway", Ease::Linear, 50, 0.5},
      {"linear, a quarter", Ease::Linear, 25, 0.25},
      {"default ease, halfway", kDefaultEase, 50, 0.75},
      {"expo out, halfway", Ease::ExpoOut, 50, 1 - std::pow(2.0, -5)},
      {"expo out, a tenth", Ease::ExpoOut, 10, 0.5},
      {"past the end lands exactly", Ease::ExpoOut, 150, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TweenScene s;
    // Non-zero starting values show that a tween runs from where the target is. A quarter of the
    // way, x is 10 + 100 * 0.25 = 35.
    s.box.setTransform({10, 20, 1, 1, 0, 1});
    TweenSpec params;
    params.x = 110;
    params.y = 220;
    params.scaleX = 3;
    params.scaleY = 0;
    params.rotation = 90;
    params.alpha = 0;
    params.durationMs = 100;
    params.ease = c.ease;
    s.clock.tween(s.box, params);
    passAt(s.clock, c.at);
    EXPECT_NEAR(s.box.x(), 10 + 100 * c.k, 1e-9);
    EXPECT_NEAR(s.box.y(), 20 + 200 * c.k, 1e-9);
    EXPECT_NEAR(s.box.scaleX(), 1 + 2 * c.k, 1e-9);
    EXPECT_NEAR(s.box.scaleY(), 1 - c.k, 1e-9);
    EXPECT_NEAR(s.box.rotation(), 90 * c.k, 1e-9);
    EXPECT_NEAR(s.box.alpha(), 1 - c.k, 1e-9);
  }
  EXPECT_EQ(kDefaultEase, Ease::QuadOut);
}

TEST(Tween, TouchesOnlyWhatItNamesAndCompletesOnce) {
  TweenScene s;
  s.box.setPosition(5, 6);
  TweenSpec params;
  params.x = 50;
  params.durationMs = 100;
  params.ease = Ease::Linear;
  params.onComplete = [&] { s.trace.push_back("done@" + std::to_string(s.clock.now())); };
  auto h = s.clock.tween(s.box, params);
  passAt(s.clock, 40);
  s.box.setY(99);  // the game moves another property meanwhile
  passAt(s.clock, 100);
  // A pass after the end must neither move the box nor call onComplete a second time.
  passAt(s.clock, 200);
  EXPECT_EQ(s.box.x(), 50);
  EXPECT_EQ(s.box.y(), 99);
  EXPECT_EQ(join(s.trace), "done@100");
  EXPECT_FALSE(h.active());
  EXPECT_FALSE(s.clock.busy());
}

TEST(Tween, ChainedFromCompletionStartsNextPass) {
  TweenScene s;
  TweenSpec second;
  second.y = 100;
  second.durationMs = 100;
  second.ease = Ease::Linear;
  TweenSpec first;
  first.x = 100;
  first.durationMs = 0;  // done at the first pass
  first.onComplete = [&] { s.clock.tween(s.box, second); };
  s.clock.tween(s.box, first);
  passAt(s.clock, 10);
  EXPECT_EQ(s.box.x(), 100);
  EXPECT_EQ(s.box.y(), 0);  // made during the tween pass: not run in it
  // The second tween began at 10, the time of the pass that made it, so at 60 it has run 50 of its
  // 100 ms.
  passAt(s.clock, 60);
  EXPECT_NEAR(s.box.y(), 50, 1e-9);
}

TEST(Tween, EndsWithoutTouchingAGoneOrCancelledTarget) {
  struct Case {
    const char* what;
    std::function<void(TweenScene&, TimerHandle&, std::shared_ptr<DisplayObject>&)> midway;
    bool stillMoves;
  };
  const Case cases[] = {
      {"target freed", [](TweenScene& s, TimerHandle&, auto&) { s.box.removeFromParent(); }, false},
      {"cancelled", [](TweenScene&, TimerHandle& h, auto&) { h.cancel(); }, false},
      {"owner off the stage", [](TweenScene& s, TimerHandle&, auto& held) {
         // The shared_ptr must be taken before the removal, which would otherwise free the box and
         // turn this case into the first one.
         held = s.box.get();
         s.box.removeFromParent();
       }, false},
      {"target off the stage without an owner carries on", [](TweenScene& s, TimerHandle&, auto& held) {
         held = s.box.get();
         s.box.removeFromParent();
       }, true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    TweenScene s;
    TweenSpec params;
    params.x = 100;
    params.durationMs = 100;
    params.ease = Ease::Linear;
    params.onComplete = [&] { s.trace.push_back("done"); };
    // Tied to the position of the "owner off the stage" row, so adding or moving rows above it
    // means changing this index.
    bool withOwner = i == 2;
    TimerHandle h = s.clock.tween(s.box, params, withOwner ? s.box : Part{});
    passAt(s.clock, 50);
    std::shared_ptr<DisplayObject> held;
    c.midway(s, h, held);
    // The box stands at 50 here in the rows where it survives, so a tween that wrongly went on
    // would show as 100.
    double before = s.box.x();
    passAt(s.clock, 100);
    passAt(s.clock, 150);
    EXPECT_FALSE(h.active());
    EXPECT_FALSE(s.clock.busy());
    EXPECT_EQ(join(s.trace), c.stillMoves ? "done" : "");
    if (s.box.exists()) {
      EXPECT_EQ(s.box.x(), c.stillMoves ? 100 : before);
    }
  }
}

// Timers tied to a clip end with it: when it is freed, leaves the stage, or
// leaves its parent's span. The callbacks hold raw pointers on purpose: the
// ASan build shows they are never called on freed memory.
TEST(Clock, OwnerBoundCallbacksEndWithTheirClip) {
  struct Case {
    const char* what;
    std::function<void(Part& main, std::shared_ptr<DisplayObject>& held)> end;
  };
  const Case cases[] = {
      {"freed", [](Part& main, auto&) { main.part("b").removeFromParent(); }},
      {"off the stage but alive", [](Part& main, auto& held) {
         held = main.part("b").get();
         main.part("b").removeFromParent();
       }},
      {"its span left", [](Part& main, auto&) { main.gotoAndStop(1); }},
      {"its parent taken off the stage", [](Part& main, auto&) { main.removeFromParent(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LibraryBuilder b;
    b.clip("Main", 3);
    b.box("Kid", 10, 10);
    b.place("Main", "b", "Kid", 2, 3);
    auto lib = b.build();
    Stage stage(800, 480);
    Clock clock;
    Part main = addAt(stage.root(), lib, "Main", "main");
    // The part b spans frames 2 to 3, so it does not exist until the playhead gets here, and going
    // back to frame 1 removes it.
    main.gotoAndStop(2);
    Part kid = main.part("b");
    DisplayObject* raw = kid.raw();
    int ticks = 0;
    auto rep = clock.every(10, [&, raw] { raw->transform.x += 1; ++ticks; }, kid);
    auto once = clock.after(25, [&, raw] { raw->transform.y = 5; ++ticks; }, kid);
    auto frame = clock.onEnterFrame([&, raw] { raw->transform.rotation += 1; ++ticks; }, kid);
    passAt(clock, 10);
    EXPECT_EQ(ticks, 2);  // the enter-frame callback and the 10 ms timer
    std::shared_ptr<DisplayObject> held;
    c.end(main, held);
    // By 30 the repeating timer, the one-shot due at 25 and the enter-frame callback would each
    // have had a turn, so an unchanged count covers all three.
    passAt(clock, 20);
    passAt(clock, 30);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(rep.active());
    EXPECT_FALSE(once.active());
    EXPECT_FALSE(frame.active());
    EXPECT_EQ(clock.pendingCount(), 0u);
  }
}

TEST(Clock, OwnerOffTheStageFromTheStartNeverRuns) {
  LibraryBuilder b;
  b.box("Kid", 10, 10);
  auto lib = b.build();
  // The shared_ptr keeps the object alive, so what stops the callback is being off the stage, not
  // being freed.
  auto loose = lib->instantiate("Kid");
  Clock clock;
  bool ran = false;
  clock.after(0, [&] { ran = true; }, Part(loose));
  passAt(clock, 10);
  EXPECT_FALSE(ran);
}

// The frame step's order, all in one step.
TEST(FrameStep, RunsEachStageInItsDocumentedOrder) {
  LibraryBuilder b;
  b.clip("Anim", 3);
  b.box("Btn", 50, 50);
  auto lib = b.build();
  Clock clock;
  MainQueue queue;
  Stage stage(800, 480);
  FrameLoop loop(clock, stage, queue, 24);
  Trace t;
  Part anim = addAt(stage.root(), lib, "Anim", "anim");
  Part btn = addAt(stage.root(), lib, "Btn", "btn");
  // The clip starts on frame 1, so one step at the loop's own rate takes it to frame 2 and runs
  // this script.
  anim.bindFrame(2, [&] { t.push_back("playhead"); });
  anim.play();
  btn.on(EventType::Press, "p", [&](Event&) { t.push_back("input"); });
  clock.onEnterFrame([&] { t.push_back("enter"); });
  clock.after(0, [&] { t.push_back("timer"); });
  TweenSpec params;
  params.durationMs = 0;
  params.x = 1;
  params.onComplete = [&] { t.push_back("tween"); };
  clock.tween(btn, params);
  stage.post(Stage::PointerKind::Down, {10, 10});
  // Posted last but expected first, so the trace cannot come from the order of registration.
  queue.post([&] { t.push_back("worker"); });
  loop.step();
  EXPECT_EQ(join(t), "worker input playhead enter timer tween");
}

TEST(FrameStep, AdvanceRunsOneStepPerFrameOfVirtualTime) {
  Clock clock;
  MainQueue queue;
  Stage stage(800, 480);
  FrameLoop loop(clock, stage, queue, 24);
  std::vector<std::int64_t> fired;
  // Steps fall at 41.67, 83.33 and 125 ms, so a timer due at 100 waits for the third. The 250 ms
  // interval is exactly six steps and fires on time.
  clock.after(100, [&] { fired.push_back(clock.now()); });
  clock.every(250, [&] { fired.push_back(clock.now()); });
  loop.advance(1000);
  EXPECT_EQ(loop.frameCount(), 24);
  EXPECT_EQ(clock.now(), 1000);
  // Timers run at the first step at or after their time (steps every 41.67 ms).
  EXPECT_EQ(fired, (std::vector<std::int64_t>{125, 250, 500, 750, 1000}));

  // Small advances add up to the same steps as one big one.
  for (int i = 0; i < 100; ++i) loop.advance(10);
  // An advance of 10 ms is shorter than a step, so the remainder has to carry over between calls.
  // If it were dropped, the count would stay at 24.
  EXPECT_EQ(loop.frameCount(), 48);
  EXPECT_EQ(clock.now(), 2000);

  // At the new rate a step lasts 100 ms, so the next 1000 ms add ten steps to the 48.
  loop.setFrameRate(10);
  loop.advance(1000);
  EXPECT_EQ(loop.frameCount(), 58);
}

TEST(FrameStep, TimerMadeInTheTimerPassWaitsForTheNextStep) {
  Clock clock;
  MainQueue queue;
  Stage stage(800, 480);
  FrameLoop loop(clock, stage, queue, 24);
  Trace t;
  // The frame count is read when the callback runs, so the suffix tells which step it ran in, with
  // the first step counted as 1.
  auto note = [&](const char* what) { t.push_back(what + std::to_string(loop.frameCount())); };
  clock.after(0, [&] { clock.after(0, [&] { note("from-timer@"); }); });
  // Enter-frame callbacks run before the timer pass, so theirs is this step's.
  auto first = std::make_shared<bool>(true);
  clock.onEnterFrame([&, first] {
    if (*first) clock.after(0, [&] { note("from-enter-frame@"); });
    *first = false;
  });
  loop.step();
  loop.step();
  EXPECT_EQ(join(t), "from-enter-frame@1 from-timer@2");
}

}  // namespace
