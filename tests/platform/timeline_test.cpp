// Timelines: go-to order, spans, frame scripts, playing, and scripts that
// reshape the tree under their own feet.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/log.h"
#include "platform/core/main_queue.h"
#include "platform/time/frame_loop.h"
#include "tests/platform/core_fixture.h"

namespace {

using namespace platform;
using core_test::addAt;
using core_test::join;
using core_test::Trace;
using testing_support::LibraryBuilder;

// Main: six frames, labels intro/mid/end; parts a (1-6), b (2-3), c (3-4),
// d (5-6), all of the three-frame clip Kid.
std::shared_ptr<SymbolLibrary> mainArt(double rate = 24, bool loops = false) {
  LibraryBuilder b;
  auto& m = b.clip("Main", 6, {{1, "intro"}, {3, "mid"}, {5, "end"}});
  m.frameRate = rate;
  m.loops = loops;
  b.box("Kid", 10, 10);
  b.clip("Kid", 3);
  b.place("Main", "a", "Kid", 1, 6, 0, 0);
  b.place("Main", "b", "Kid", 2, 3, 20, 0);
  b.place("Main", "c", "Kid", 3, 4, 30, 0);
  b.place("Main", "d", "Kid", 5, 6, 40, 0);
  return b.build();
}

struct TimelineCase {
  const char* what;
  double rate;
  bool loops;
  std::vector<std::string> ops;
  // Per op: the scripts that ran ("-" for none), then "@frame[+ if playing]"
  // and the children as name#serial (a new serial means a new instance).
  std::vector<std::string> expect;
};

// Every frame script of Main logs itself and binds a frame-1 script to each
// part present, so a part's frame-1 script shows when it is new.
std::vector<std::string> runTimeline(const TimelineCase& tc) {
  Trace now;
  std::vector<std::string> out;
  auto lib = mainArt(tc.rate, tc.loops);
  Clock clock;
  MainQueue queue;
  Stage stage(800, 480);
  FrameLoop loop(clock, stage, queue, 24);
  Part main = addAt(stage.root(), lib, "Main", "main");
  for (int f = 1; f <= 6; ++f) {
    main.bindFrame(f, [&, f] {
      now.push_back("main:" + std::to_string(f));
      for (size_t i = 0; i < main.numChildren(); ++i) {
        Part ch = main.childAt(i);
        std::string n = ch.name();
        ch.bindFrame(1, [&now, n] { now.push_back(n + ":1"); });
      }
    });
  }
  int serial = 0;
  auto snap = [&] {
    std::string s = std::string("@").append(std::to_string(main.currentFrame())) + (main.playing() ? "+" : "");
    for (size_t i = 0; i < main.numChildren(); ++i) {
      Part ch = main.childAt(i);
      if (!ch.hasProp("serial")) ch.setProp("serial", ++serial);
      s += std::string(" ").append(ch.name()) + "#" + std::to_string(ch.prop("serial").asInt());
    }
    return s;
  };
  snap();
  LogCapture log;  // unknown labels are logged, not thrown
  for (const auto& op : tc.ops) {
    now.clear();
    std::istringstream in(op);
    std::string verb, arg;
    in >> verb >> arg;
    if (verb == "goto") main.gotoAndStop(std::stoi(arg));
    else if (verb == "play") main.gotoAndPlay(std::stoi(arg));
    else if (verb == "label") main.gotoAndStop(std::string_view(arg));
    else if (verb == "playlabel") main.gotoAndPlay(std::string_view(arg));
    else if (verb == "next") main.nextFrame();
    else if (verb == "prev") main.prevFrame();
    else if (verb == "stop") main.stop();
    else if (verb == "resume") main.play();
    else if (verb == "tick") loop.step();
    else ADD_FAILURE() << "bad op " << op;
    out.push_back((now.empty() ? std::string("-") : join(now)) + " / " + snap());
  }
  return out;
}

const TimelineCase kTimelines[] = {
    {"a go-to creates the new parts, runs the frame script, then their frame-1 scripts in depth order", 24, false,
     {"goto 3"},
     {"main:3 b:1 c:1 / @3 a#1 b#2 c#3"}},
    {"a span covering both frames keeps the instance; leaving the span removes it", 24, false,
     {"goto 3", "goto 4"},
     {"main:3 b:1 c:1 / @3 a#1 b#2 c#3", "main:4 / @4 a#1 c#3"}},
    {"coming back into a span makes new instances", 24, false,
     {"goto 3", "goto 5", "goto 3"},
     {"main:3 b:1 c:1 / @3 a#1 b#2 c#3", "main:5 d:1 / @5 a#1 d#4", "main:3 b:1 c:1 / @3 a#1 b#5 c#6"}},
    {"go-to by label", 24, false,
     {"label mid", "label end", "label intro"},
     {"main:3 b:1 c:1 / @3 a#1 b#2 c#3", "main:5 d:1 / @5 a#1 d#4", "main:1 / @1 a#1"}},
    {"next and previous frame stop at the ends", 24, false,
     {"next", "next", "prev", "prev", "prev"},
     {"main:2 b:1 / @2 a#1 b#2", "main:3 c:1 / @3 a#1 b#2 c#3", "main:2 / @2 a#1 b#2", "main:1 / @1 a#1",
      "- / @1 a#1"}},
    {"a go-to onto the frame shown does nothing", 24, false,
     {"goto 3", "goto 3"},
     {"main:3 b:1 c:1 / @3 a#1 b#2 c#3", "- / @3 a#1 b#2 c#3"}},
    {"frame numbers are clamped", 24, false,
     {"goto 99", "goto -4"},
     {"main:6 d:1 / @6 a#1 d#2", "main:1 / @1 a#1"}},
    {"an unknown label is ignored", 24, false,
     {"label nowhere", "playlabel nowhere"},
     {"- / @1 a#1", "- / @1 a#1"}},
    {"a playing clip advances one frame per tick and stops at its last frame", 24, false,
     {"play 2", "tick", "tick", "tick", "tick", "tick"},
     {"main:2 b:1 / @2+ a#1 b#2", "main:3 c:1 / @3+ a#1 b#2 c#3", "main:4 / @4+ a#1 c#3",
      "main:5 d:1 / @5+ a#1 d#4", "main:6 / @6 a#1 d#4", "- / @6 a#1 d#4"}},
    {"a looping clip wraps to frame 1, its script and parts included", 24, true,
     {"play 5", "tick", "tick", "tick"},
     {"main:5 d:1 / @5+ a#1 d#2", "main:6 / @6+ a#1 d#2", "main:1 / @1+ a#1", "main:2 b:1 / @2+ a#1 b#3"}},
    {"a clip at half the loop's rate advances every second tick", 12, false,
     {"resume", "tick", "tick", "tick"},
     {"- / @1+ a#1", "- / @1+ a#1", "main:2 b:1 / @2+ a#1 b#2", "- / @2+ a#1 b#2"}},
    {"a clip at twice the loop's rate advances two frames per tick", 48, false,
     {"resume", "tick"},
     {"- / @1+ a#1", "main:2 b:1 main:3 c:1 / @3+ a#1 b#2 c#3"}},
    {"stop halts the playhead; go-to-and-stop stops a playing clip", 24, false,
     {"play 2", "tick", "stop", "tick", "resume", "goto 5", "tick"},
     {"main:2 b:1 / @2+ a#1 b#2", "main:3 c:1 / @3+ a#1 b#2 c#3", "- / @3 a#1 b#2 c#3", "- / @3 a#1 b#2 c#3",
      "- / @3+ a#1 b#2 c#3", "main:5 d:1 / @5 a#1 d#4", "- / @5 a#1 d#4"}},
};

TEST(Timeline, GotoTable) {
  for (const auto& tc : kTimelines) {
    SCOPED_TRACE(tc.what);
    auto got = runTimeline(tc);
    ASSERT_EQ(got.size(), tc.expect.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], tc.expect[i]) << "after op " << tc.ops[i];
  }
}

TEST(Timeline, LabelsAndCounts) {
  auto lib = mainArt();
  Stage stage(800, 480);
  Part main = addAt(stage.root(), lib, "Main", "main");
  EXPECT_EQ(main.totalFrames(), 6);
  EXPECT_EQ(main.currentLabel(), "intro");
  main.gotoAndStop(2);
  EXPECT_EQ(main.currentLabel(), "intro");  // nearest label before
  EXPECT_EQ(main.clip()->currentFrameLabel(), "");
  main.gotoAndStop(std::string_view("end"));
  EXPECT_EQ(main.currentFrame(), 5);
  EXPECT_EQ(main.clip()->currentFrameLabel(), "end");
  EXPECT_TRUE(main.hasLabel("mid"));
  EXPECT_FALSE(main.hasLabel("nowhere"));
}

// A part created in a showing keeps its state while its span lasts and starts
// afresh, as the art places it, when it comes back.
TEST(Timeline, SpanKeepsStateAndResetsOnReturn) {
  auto lib = mainArt();
  Stage stage(800, 480);
  Part main = addAt(stage.root(), lib, "Main", "main");
  main.gotoAndStop(3);
  Part c = main.part("c");
  c.setX(77);
  c.setAlpha(0.5);
  c.setProp("opened", true);
  c.gotoAndStop(2);
  c.on(EventType::Click, "k", [](Event&) {});
  main.gotoAndStop(4);
  ASSERT_TRUE(c.is(main.part("c")));
  EXPECT_EQ(c.x(), 77);
  EXPECT_EQ(c.alpha(), 0.5);
  EXPECT_EQ(c.currentFrame(), 2);
  EXPECT_TRUE(c.prop("opened").asBool());
  EXPECT_TRUE(c.hasListener(EventType::Click, "k"));

  main.gotoAndStop(5);
  EXPECT_FALSE(c.exists());  // freed: the old handle is now a null part
  main.gotoAndStop(3);
  Part again = main.part("c");
  EXPECT_FALSE(again.is(c));
  EXPECT_EQ(again.x(), 30);
  EXPECT_EQ(again.alpha(), 1);
  EXPECT_EQ(again.currentFrame(), 1);
  EXPECT_FALSE(again.hasProp("opened"));
  EXPECT_FALSE(again.hasListener(EventType::Click, "k"));
}

TEST(Timeline, NewPartsTakeTheirDepthAndCodePartsStay) {
  auto lib = mainArt();
  Stage stage(800, 480);
  Part main = addAt(stage.root(), lib, "Main", "main");
  auto names = [&] {
    std::string s;
    for (size_t i = 0; i < main.numChildren(); ++i) s += main.childAt(i).name();
    return s;
  };
  addAt(main, lib, "Kid", "z");  // added by code, on top
  main.gotoAndStop(3);
  EXPECT_EQ(names(), "abcz");
  main.gotoAndStop(5);
  EXPECT_EQ(names(), "adz");
  main.setChildIndex(main.part("z"), 0);
  main.gotoAndStop(3);
  EXPECT_EQ(names(), "zabc");
  EXPECT_EQ(main.part("z").clip()->placementIndex(), -1);
}

// A placed part moved into another clip belongs to code there: the new
// parent's spans must not apply to it.
TEST(Timeline, PartMovedToAnotherClipIsKeptByItsGotos) {
  LibraryBuilder b;
  b.clip("Room", 2);
  b.box("Kid", 10, 10);
  b.clip("Kid", 3);
  b.clip("Shelf", 2);
  b.place("Room", "slot", "Kid", 1, 1);
  b.place("Shelf", "item", "Kid", 1, 2);
  auto lib = b.build();
  Stage stage(800, 480);
  Part room = addAt(stage.root(), lib, "Room", "room");
  Part shelf = addAt(stage.root(), lib, "Shelf", "shelf");
  Part item = shelf.part("item");
  room.addChild(item);
  EXPECT_EQ(item.raw()->placementIndex(), -1);
  room.gotoAndStop(2);
  EXPECT_TRUE(item.exists());
  EXPECT_TRUE(item.parent().is(room));
  EXPECT_FALSE(room.find("slot").exists());
  // Moving it back does not make it the shelf's placed part again.
  shelf.addChild(item);
  shelf.gotoAndStop(2);
  shelf.gotoAndStop(1);
  EXPECT_TRUE(item.parent().is(shelf));
}

TEST(Timeline, BindingReplacesAndEmptyClears) {
  auto lib = mainArt();
  Stage stage(800, 480);
  Part main = addAt(stage.root(), lib, "Main", "main");
  Trace t;
  main.bindFrame(2, [&] { t.push_back("first"); });
  main.bindFrame(2, [&] { t.push_back("second"); });
  main.bindFrame(std::string_view("mid"), [&] { t.push_back("mid"); });
  main.gotoAndStop(2);
  main.gotoAndStop(3);
  EXPECT_EQ(join(t), "second mid");

  main.bindFrame(2, {});
  EXPECT_FALSE(main.clip()->hasFrameScript(2));
  t.clear();
  main.gotoAndStop(2);
  EXPECT_TRUE(t.empty());

  // Scripts belong to the instance, not the symbol.
  Part other = addAt(stage.root(), lib, "Main", "other");
  other.gotoAndStop(3);
  EXPECT_TRUE(t.empty());

  LogCapture log;
  main.bindFrame(std::string_view("nowhere"), [&] { t.push_back("x"); });
  main.bindFrame(7, [&] { t.push_back("x"); });
  EXPECT_EQ(log.count("nowhere"), 1);
  EXPECT_EQ(log.count("no frame 7"), 1);
}

TEST(Timeline, ScriptMayRebindItsOwnFrame) {
  auto lib = mainArt();
  Stage stage(800, 480);
  Part main = addAt(stage.root(), lib, "Main", "main");
  Trace t;
  main.bindFrame(2, [&] {
    t.push_back("old");
    main.bindFrame(2, [&] { t.push_back("new"); });
    t.push_back("old-end");  // the running script survives its replacement
  });
  main.gotoAndStop(2);
  main.gotoAndStop(1);
  main.gotoAndStop(2);
  EXPECT_EQ(join(t), "old old-end new");
}

TEST(Timeline, GotoInsideOwnScriptIsHeldUntilItReturns) {
  struct Case {
    const char* what;
    std::function<void(Part&)> inScript;
    std::string trace;
    int frame;
    bool playing;
  };
  const Case cases[] = {
      {"go-to-and-stop", [](Part& m) { m.gotoAndStop(4); }, "main:2 still:2 main:4", 4, false},
      {"go-to-and-play by label", [](Part& m) { m.gotoAndPlay(std::string_view("end")); }, "main:2 still:2 main:5",
       5, true},
      {"next frame", [](Part& m) { m.nextFrame(); }, "main:2 still:2 main:3", 3, false},
      {"the last one asked for wins", [](Part& m) { m.gotoAndStop(4); m.gotoAndStop(6); },
       "main:2 still:2 main:6", 6, false},
      {"a go-to back onto the frame itself", [](Part& m) { m.gotoAndStop(2); }, "main:2 still:2", 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lib = mainArt();
    Stage stage(800, 480);
    Part main = addAt(stage.root(), lib, "Main", "main");
    Trace t;
    for (int f = 2; f <= 6; ++f)
      main.bindFrame(f, [&, f] { t.push_back("main:" + std::to_string(f)); });
    main.bindFrame(2, [&] {
      t.push_back("main:2");
      c.inScript(main);
      t.push_back("still:" + std::to_string(main.currentFrame()));
    });
    main.gotoAndStop(2);
    EXPECT_EQ(join(t), c.trace);
    EXPECT_EQ(main.currentFrame(), c.frame);
    EXPECT_EQ(main.playing(), c.playing);
    // The parts match the final frame.
    EXPECT_EQ(main.find("b").exists(), c.frame >= 2 && c.frame <= 3);
  }
}

TEST(Timeline, GotoOnAnotherClipInsideAScriptRunsAtOnce) {
  auto lib = mainArt();
  Stage stage(800, 480);
  Part main = addAt(stage.root(), lib, "Main", "main");
  Part a = main.part("a");
  Trace t;
  a.bindFrame(3, [&] { t.push_back("a:3"); });
  main.bindFrame(2, [&] {
    t.push_back("main:2");
    a.gotoAndStop(3);
    t.push_back("a@" + std::to_string(a.currentFrame()));
  });
  main.gotoAndStop(2);
  EXPECT_EQ(join(t), "main:2 a:3 a@3");
}

// Parents' frame-1 scripts before their children's, scripts bound by the frame
// script included; a part the frame script removed is skipped.
TEST(Timeline, FrameOneScriptsOfNewPartsParentsFirst) {
  LibraryBuilder b;
  b.clip("Scene", 3);
  b.clip("Holder", 2);
  b.box("Kid", 10, 10);
  b.clip("Kid", 2);
  b.place("Scene", "holder", "Holder", 2, 3);
  b.place("Scene", "gone", "Kid", 2, 3);
  b.place("Holder", "inner", "Kid", 1, 2);
  auto lib = b.build();
  Stage stage(800, 480);
  Part scene = addAt(stage.root(), lib, "Scene", "scene");
  Trace t;
  scene.bindFrame(2, [&] {
    t.push_back("scene:2");
    scene.part("holder/inner").bindFrame(1, [&] { t.push_back("inner:1"); });
    scene.part("holder").bindFrame(1, [&] { t.push_back("holder:1"); });
    Part gone = scene.part("gone");
    gone.bindFrame(1, [&] { t.push_back("gone:1"); });
    gone.removeFromParent();
  });
  scene.gotoAndStop(2);
  EXPECT_EQ(join(t), "scene:2 holder:1 inner:1");
}

// Scripts that remove their own clip or its parent while the playhead runs
// them; run under AddressSanitizer to see nothing dangles.
struct Playground {
  Clock clock;
  MainQueue queue;
  Stage stage{800, 480};
  FrameLoop loop{clock, stage, queue, 24};
};

TEST(Timeline, ScriptRemovesItsOwnClipMidFrame) {
  auto lib = mainArt();
  Playground p;
  Part main = addAt(p.stage.root(), lib, "Main", "main");
  Trace t;
  main.bindFrame(2, [&] { t.push_back("main:2"); });
  main.bindFrame(3, [&] {
    t.push_back("main:3");
    main.removeFromParent();
    t.push_back(main.onStage() ? "on" : "off");
    main.gotoAndStop(5);  // still alive through its own script: takes effect after it
  });
  main.bindFrame(4, [&] { t.push_back("main:4"); });
  main.bindFrame(5, [&] { t.push_back("main:5"); });
  main.play();
  for (int i = 0; i < 6; ++i) p.loop.step();
  EXPECT_EQ(join(t), "main:2 main:3 off main:5");
  EXPECT_FALSE(main.exists());
}

TEST(Timeline, ScriptRemovesItsOwnParent) {
  LibraryBuilder b;
  b.clip("Holder", 1);
  b.box("Walker", 10, 10);
  auto& w = b.clip("Walker", 4);
  w.autoPlay = true;
  b.place("Holder", "walker", "Walker", 1, 1);
  auto lib = b.build();
  Playground p;
  Part holder = addAt(p.stage.root(), lib, "Holder", "holder");
  Part walker = holder.part("walker");
  Trace t;
  walker.bindFrame(2, [&] {
    t.push_back("walker:2");
    holder.removeFromParent();  // frees the holder: nothing else owns it
    t.push_back(holder.exists() ? "holder-alive" : "holder-freed");
    t.push_back(walker.onStage() ? "on" : "off");
    t.push_back(walker.parent().exists() ? "has-parent" : "no-parent");
  });
  walker.bindFrame(3, [&] { t.push_back("walker:3"); });
  for (int i = 0; i < 5; ++i) p.loop.step();
  EXPECT_EQ(join(t), "walker:2 holder-freed off no-parent");
  EXPECT_FALSE(walker.exists());
}

TEST(Timeline, ClipRemovedByAnotherInTheSameStepGetsNoTick) {
  auto lib = mainArt();
  Playground p;
  Part first = addAt(p.stage.root(), lib, "Main", "first");
  Part second = addAt(p.stage.root(), lib, "Main", "second");
  auto keep = second.get();  // alive but off the stage
  Trace t;
  first.bindFrame(2, [&] { second.removeFromParent(); });
  second.bindFrame(2, [&] { t.push_back("second:2"); });
  first.play();
  second.play();
  p.loop.step();
  p.loop.step();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(second.currentFrame(), 1);
  // Put back, it carries on.
  p.stage.root().addChild(second);
  p.loop.step();
  EXPECT_EQ(join(t), "second:2");
}

// Between steps the tree is reshaped by code, not by scripts: a clip put on
// the stage plays from the next step, one taken off or freed is left alone,
// one moved keeps playing, a go-to that drops a playing part stops it, and a
// new stage root brings its own clips.
TEST(Timeline, StepsFollowTheTreeAsCodeReshapesIt) {
  LibraryBuilder b;
  auto& spin = b.clip("Spin", 50);
  spin.loops = true;
  b.clip("Holder", 2);
  b.place("Holder", "inner", "Spin", 1, 1);
  auto lib = b.build();
  Playground p;
  Part a = addAt(p.stage.root(), lib, "Spin", "a");
  Part holder = addAt(p.stage.root(), lib, "Holder", "holder");
  Part inner = holder.part("inner");
  a.play();
  inner.play();
  p.loop.step();
  EXPECT_EQ(a.currentFrame(), 2);
  EXPECT_EQ(inner.currentFrame(), 2);

  // Added after a step that saw the tree as it was.
  Part late = addAt(p.stage.root(), lib, "Spin", "late");
  late.play();
  p.loop.step();
  EXPECT_EQ(late.currentFrame(), 2);
  EXPECT_EQ(a.currentFrame(), 3);

  // Off the stage, and freed: neither is stepped again.
  auto offStage = a.get();
  a.removeFromParent();
  late.removeFromParent();
  EXPECT_FALSE(late.exists());
  p.loop.step();
  EXPECT_EQ(offStage->asClip()->currentFrame(), 3);

  // Moved under another part, it still plays.
  holder.addChild(offStage);
  p.loop.step();
  EXPECT_EQ(Part(offStage).currentFrame(), 4);

  // A go-to that drops the playing part: gone, and nothing steps it.
  holder.gotoAndStop(2);
  EXPECT_FALSE(inner.exists());
  p.loop.step();
  EXPECT_EQ(Part(offStage).currentFrame(), 5);

  // A new root: the old tree's clips no longer play, the new one's do.
  auto fresh = Clip::create();
  Part next = Part(std::static_pointer_cast<DisplayObject>(fresh)).addChild(lib->instantiate("Spin"));
  next.play();
  p.stage.setRoot(fresh);
  p.loop.step();
  EXPECT_EQ(next.currentFrame(), 2);
  EXPECT_EQ(Part(offStage).currentFrame(), 5);
}

TEST(Timeline, PartCreatedThisStepWaitsForTheNextTick) {
  LibraryBuilder b;
  b.clip("Scene", 2);
  b.box("Spinner", 10, 10);
  auto& s = b.clip("Spinner", 5);
  s.autoPlay = true;
  b.place("Scene", "spinner", "Spinner", 2, 2);
  auto lib = b.build();
  Playground p;
  Part scene = addAt(p.stage.root(), lib, "Scene", "scene");
  scene.play();
  p.loop.step();  // scene reaches frame 2 and makes the spinner
  Part spinner = scene.part("spinner");
  EXPECT_EQ(spinner.currentFrame(), 1);
  EXPECT_TRUE(spinner.playing());
  p.loop.step();
  EXPECT_EQ(spinner.currentFrame(), 2);
}

}  // namespace
