/*
 * Runs short scripts against a hand-built room and checks what the runner reports, where the clock
 * stands afterwards and which handlers ran. The fixture ties a stage, a clock, a queue and a frame
 * loop to one runner; run feeds it a whole script, whose lines reach the room's parts by path. The
 * clock is moved by the runner and not by real time; only the worker test sleeps for real. Tests
 * that need other verbs, path roots or checks register them on the runner before they call run.
 */
#include "app/runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "platform/core/main_queue.h"
#include "platform/time/frame_loop.h"
#include "tests/support/art_fixture.h"

namespace {

using platform::EventType;
using platform::Part;

// A room with a door and a button, a cover over part of it and a hidden key.
class RunnerTest : public ::testing::Test {
 protected:
  RunnerTest() : stage(800, 480), frames(clock, stage, queue), runner(stage, frames, clock) {
    testing_support::LibraryBuilder b;
    b.clip("Room", 2, {{1, "main1"}, {2, "zoom1"}});
    b.box("Button", 60, 40);
    b.box("Sheet", 200, 200);
    b.text("Label", "closed", 100, 20);
    // The last four numbers are the first and last frame, then x and y: btn is there on frame 1
    // only, which is why it counts as hidden once the room stands on frame 2.
    b.place("Room", "btn", "Button", 1, 1, 100, 100);
    b.place("Room", "door", "Button", 1, 2, 300, 100);
    b.place("Room", "key", "Button", 1, 2, 500, 100).visible = false;
    b.place("Room", "under", "Button", 1, 1, 100, 300);
    // Placed after under and over its whole area, so a tap aimed at under lands here instead.
    b.place("Room", "cover", "Sheet", 1, 1, 50, 250);
    b.place("Room", "status", "Label", 1, 2, 600, 400);
    lib = b.build();
    room = stage.root().addChild(lib->instantiate("Room"));
    room.raw()->name = "room";
    room.part("btn").on(EventType::Click, "go", [this](platform::Event&) { room.gotoAndStop("zoom1"); });
    room.part("door").on(EventType::Click, "open", [this](platform::Event&) {
      // An animation that takes time: the runner must wait it out.
      clock.after(700, [this] { room.part("status").setText("open"); });
    });
  }

  app::RunResult run(const std::string& script) {
    std::istringstream in(script);
    return runner.run(in);
  }

  // The order matters: members are built from the top down, and frames takes the stage, clock and
  // queue, while runner takes frames. room comes last, so it is released first.
  platform::Stage stage;
  platform::Clock clock;
  platform::MainQueue queue;
  platform::FrameLoop frames;
  app::Runner runner;
  std::shared_ptr<platform::SymbolLibrary> lib;
  Part room;
};

// The text check right after the tap passes only because a tap returns once the 700 ms delay has
// run; checked at once, the status would still read closed.
TEST_F(RunnerTest, PassingScriptWaitsOutDelays) {
  auto r = run(
      "# a comment\n"
      "expect label room main1\n"
      "tap room/door\n"
      "expect text room/status open\n"
      "tap room/btn\n"
      "expect label room zoom1\n"
      "expect frame room 2\n"
      "expect hidden room/btn\n"
      "expect visible room/door\n");
  EXPECT_TRUE(r.ok) << r.report();
}

struct FailCase {
  const char* script;
  int line;
  const char* message;
  friend void PrintTo(const FailCase& c, std::ostream* os) { *os << c.message; }
};

class RunnerFailures : public RunnerTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(RunnerFailures, ReportLineAndWhatItSaw) {
  const FailCase& c = GetParam();
  auto r = run(c.script);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.line, c.line);
  EXPECT_NE(r.report().find(c.message), std::string::npos) << r.report();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerFailures,
    ::testing::Values(FailCase{"expect label room main1\ntap room/under\n", 2, "room/under is covered by room/cover"},
                      FailCase{"tap room/key\n", 1, "room/key is hidden"},
                      FailCase{"tap room/nothing\n", 1, "no part room/nothing"},
                      FailCase{"expect label room zoom1\n", 1, "label is \"main1\""},
                      FailCase{"expect text room/status open\n", 1, "text is \"closed\""},
                      FailCase{"expect visible room/key\n", 1, "room/key is hidden"},
                      FailCase{"frobnicate\n", 1, "unknown verb frobnicate"}));

TEST_F(RunnerTest, InputLockedSubtreeFailsTheTap) {
  room.setInputEnabled(false);
  auto r = run("tap room/btn\n");
  ASSERT_FALSE(r.ok);
  EXPECT_NE(r.message.find("input is locked"), std::string::npos) << r.report();
}

TEST_F(RunnerTest, PartTransparentToTouchIsNotHitTestable) {
  room.part("btn").setMouseEnabled(false);
  auto r = run("tap room/btn\n");
  ASSERT_FALSE(r.ok);
  EXPECT_NE(r.message.find("not hit-testable"), std::string::npos) << r.report();
}

TEST_F(RunnerTest, TapRepeatsAndTextTakesRestOfLine) {
  int taps = 0;
  room.part("door").on(EventType::Click, "count", [&](platform::Event&) { ++taps; });
  // Overwritten by the door's handler before the check reads it, which shows that the taps are
  // settled before the next line runs.
  room.part("status").setText("two words");
  auto r = run("tap room/door x3\nexpect text room/status two words\n");
  // The door's delay sets "open" after each tap, so the text check fails there.
  EXPECT_EQ(taps, 3);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "text is \"open\"");
}

TEST_F(RunnerTest, RegisteredVerbsAndPathRoots) {
  std::string seen;
  // With 0 no word is split off, so the whole rest of the line, hello world, arrives as a[0].
  runner.addVerb("say", 0, [&](const app::Runner::Args& a) -> std::optional<std::string> {
    seen = a.empty() ? "" : a[0];
    return std::nullopt;
  });
  runner.addExpectation("coins", 1, [](const app::Runner::Args& a) -> std::optional<std::string> {
    if (a.size() == 1 && a[0] == "100") return std::nullopt;
    return "coins are 100";
  });
  // rest is what follows the root's name: door for level/door, and empty for level alone, which
  // then means the room itself.
  runner.addPathRoot("level", [this](const std::string& rest) { return rest.empty() ? room : room.find(rest); });
  auto r = run("say hello world\nexpect coins 100\ntap level/door\nexpect label level main1\n");
  EXPECT_TRUE(r.ok) << r.report();
  EXPECT_EQ(seen, "hello world");
  r = run("expect coins 5\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "coins are 100");
}

TEST_F(RunnerTest, DragMovesThePartThroughTheRealInput) {
  Part key = room.part("key");
  key.setVisible(true);
  room.part("key").on(EventType::Press, "grab", [this, key](platform::Event&) { stage.startDrag(key, true); });
  room.part("key").on(EventType::Release, "drop", [this](platform::Event&) { stage.stopDrag(); });
  auto r = run("drag room/key room/door\n");
  EXPECT_TRUE(r.ok) << r.report();
  EXPECT_TRUE(key.hitTest(room.part("door")));
}

// After an input the runner moves on in strides of 41 ms (one frame period,
// rounded down) and passes strides that only hold idle steps at once; it stops
// after the stride whose step ran the delay, as stepping stride by stride did.
TEST_F(RunnerTest, SettleStopsAfterTheStrideThatRanTheDelay) {
  struct Case {
    std::int64_t delay, settledAt;
  };
  const Case cases[] = {
      {0, 0},        // run in the step that took the tap
      {700, 738},    // the step at 708.3 ms, in the stride (697, 738]
      {1000, 1025},  // the step at exactly 1000 ms, in (984, 1025]
      {9000, 5002},  // past the limit: 122 strides, the first to reach 5 s
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delay);
    platform::Clock fresh;
    platform::MainQueue q;
    platform::Stage s(800, 480);
    platform::FrameLoop f(fresh, s, q);
    app::Runner r(s, f, fresh);
    Part r1 = s.root().addChild(lib->instantiate("Room"));
    r1.raw()->name = "room";
    bool ran = false;
    r1.part("btn").on(EventType::Click, "later", [&](platform::Event&) { fresh.after(c.delay, [&] { ran = true; }); });
    EXPECT_TRUE(r.runLine("tap room/btn").ok);
    // At 9000 the runner gives up after 5 s with the delay still to come, and the tap still counts
    // as ok.
    EXPECT_EQ(ran, c.delay < 5000);
    EXPECT_EQ(fresh.now(), c.settledAt);
  }
}

// An answer from a worker (a socket that takes 20 ms of real time) lands in
// the first step after the tap, and the clock moves no further for it.
TEST_F(RunnerTest, AnAwaitedAnswerLandsInTheStepAfterItsRequest) {
  int pending = 0;
  std::thread worker;
  runner.addAwaitedAnswers([&] { return pending > 0; });
  // The fixture's handler would start its 700 ms delay and move the clock past the value checked
  // below.
  room.part("door").off(EventType::Click, "open");
  room.part("door").on(EventType::Click, "ask", [&](platform::Event&) {
    ++pending;
    // The answer is announced to the queue before the worker starts, so the worker cannot post one
    // that is not yet owed.
    queue.owe();
    worker = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      queue.postAnswer([&] {
        // Counted down inside the posted answer and not on the worker, so pending is touched only
        // where the steps run and needs no lock.
        --pending;
        room.part("status").setText("answered at " + std::to_string(clock.now()));
      });
    });
  });
  auto r = run("tap room/door\n");
  // Joined before the checks, since destroying a thread that is still joinable ends the program.
  worker.join();
  EXPECT_TRUE(r.ok) << r.report();
  // The step at 41.7 ms, in the second stride.
  EXPECT_EQ(room.part("status").text(), "answered at 41");
  // Two strides of 41 ms: the first ends at 41, just short of the step at 41.7 ms, and the second
  // at 82.
  EXPECT_EQ(clock.now(), 82);
}

TEST_F(RunnerTest, WaitMovesTheClock) {
  auto before = clock.now();
  auto r = run("wait 1500\n");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(clock.now() - before, 1500);
}

}  // namespace

namespace {

TEST_F(RunnerTest, ExpectTextComparesTheWholeRestOfTheLine) {
  room.part("status").setText("Error On Loading 503");
  EXPECT_TRUE(run("expect text room/status Error On Loading 503\n").ok);
  auto r = run("expect text room/status Error On\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "text is \"Error On Loading 503\"");
}

TEST_F(RunnerTest, AFrameCheckHoldsEveryStepButExpectations) {
  int checked = 0;
  runner.addFrameCheck([&]() -> std::optional<std::string> {
    ++checked;
    if (room.currentLabel() == "zoom1") return "look: the view is wrong";
    return std::nullopt;
  });
  auto ok = run("# a comment\nexpect label room main1\nwait 10\n");
  EXPECT_TRUE(ok.ok) << ok.report();
  EXPECT_EQ(checked, 1) << "the wait only";
  auto r = run("tap room/btn\nexpect label room zoom1\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 1);
  EXPECT_EQ(r.message, "look: the view is wrong");
}

TEST_F(RunnerTest, RootNamesTheStageRoot) {
  // Renamed to show that root in a path stands for the stage root whatever its clip is called.
  stage.rootClip().name = "AppShell";
  auto r = run("expect frame root 1\nexpect label root/room main1\n");
  EXPECT_TRUE(r.ok) << r.report();
}

}  // namespace
