// The display tree: ownership, spaces, bounding-box hit tests and the null
// part.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/log.h"
#include "tests/platform/core_fixture.h"

namespace {

using namespace platform;
using core_test::addAt;
using testing_support::LibraryBuilder;

// The shared art: two plain boxes and a three-frame clip whose child "inner" is a 10x10 box at
// (5,5). Many numbers below rest on these sizes, so a change here shifts the expected bounds and
// hits.
std::shared_ptr<SymbolLibrary> boxes() {
  LibraryBuilder b;
  b.box("Box10", 10, 10);
  b.box("Box40", 40, 20);
  b.clip("Group", 3, {{2, "two"}});
  b.place("Group", "inner", "Box10", 1, 3, 5, 5);
  return b.build();
}

// Turning and scaling go through floating-point sines and cosines, so points are compared with a
// small tolerance.
void expectNear(Point got, Point want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST(DisplayTree, AddMoveRemove) {
  auto lib = boxes();
  Stage stage(800, 480);
  Part root = stage.root();
  Part a = addAt(root, lib, "Group", "a");
  Part b = addAt(root, lib, "Group", "b");
  Part inner = a.part("inner");
  EXPECT_TRUE(a.contains(inner));
  EXPECT_TRUE(inner.onStage());

  // Moving takes it from its old parent.
  b.addChild(inner);
  EXPECT_EQ(a.numChildren(), 0u);
  EXPECT_TRUE(inner.parent().is(b));
  // b came with an "inner" of its own at index 0, so the one moved in is added behind it at index
  // 1. Two children may share a name.
  EXPECT_EQ(b.childIndex(inner), 1);

  // No cycles.
  LogCapture log;
  // inner now sits in b, so this tries to put the root inside its own descendant. It and the
  // self-add below are refused with an empty part and one log line each, while asking the root for
  // its parent logs nothing.
  EXPECT_FALSE(inner.parent().addChild(root).exists());
  EXPECT_FALSE(b.addChild(b).exists());
  EXPECT_FALSE(root.parent().exists());
  EXPECT_EQ(log.count("inside itself"), 2);

  b.setChildIndex(inner, 0);
  EXPECT_EQ(b.childIndex(inner), 0);
  inner.bringToFront();
  // The last index is the front, so with two children bringing to front means index 1.
  EXPECT_EQ(b.childIndex(inner), 1);

  // Removed and not held: freed, the handle goes null.
  inner.removeFromParent();
  // A Part does not keep its object alive. The parent held the last owning reference, so removal
  // freed the object and the handle now reads as missing.
  EXPECT_FALSE(inner.exists());
  // Held by the caller: alive but off the stage.
  auto kept = a.get();
  a.removeFromParent();
  // The shared pointer in kept owns the object now, so the same handle still finds it after
  // removal.
  EXPECT_TRUE(a.exists());
  EXPECT_FALSE(a.onStage());
}

// A destroyed container leaves no dangling parent behind in children that
// live on elsewhere.
TEST(DisplayTree, ChildOutlivingItsParentHasNoParent) {
  auto lib = boxes();
  std::shared_ptr<DisplayObject> inner;
  {
    auto group = lib->instantiate("Group");
    // get() hands out an owning pointer, so inner survives the end of this block while the group,
    // owned by the local alone, is destroyed.
    inner = Part(group).part("inner").get();
    ASSERT_TRUE(inner);
  }
  EXPECT_EQ(inner->parent(), nullptr);
  // Without a parent an object counts as its own root, and its path shrinks to its own name.
  EXPECT_EQ(inner->root(), inner.get());
  EXPECT_FALSE(inner->onStage());
  EXPECT_EQ(inner->debugPath(), "inner");
}

TEST(DisplayTree, LookupByPath) {
  auto lib = boxes();
  Stage stage(800, 480);
  Part root = stage.root();
  Part a = addAt(root, lib, "Group", "a");
  // Paths are split at slashes and may climb with "..". A leading slash and doubled slashes are
  // ignored, so "/a//inner" means "a/inner". The path reported back leaves out the unnamed root.
  EXPECT_TRUE(root.part("a/inner").is(a.part("inner")));
  EXPECT_TRUE(a.part("inner/..").is(a));
  EXPECT_TRUE(root.part("/a//inner").exists());
  EXPECT_EQ(a.part("inner").path(), "a/inner");
}

// One stage-space frame: a parent at (100,100), scaled 2 and turned 90
// degrees, holding a 10x10 box at its origin, which lands on x 80-100,
// y 100-120 of the stage.
struct Turned {
  std::shared_ptr<SymbolLibrary> lib = boxes();
  Stage stage{800, 480};
  Part holder, box;
  Turned() {
    holder = addAt(stage.root(), lib, "Group", "holder", 100, 100);
    // With scale 2 and a quarter turn, a point (x, y) in the holder lands on the stage at (100 -
    // 2y, 100 + 2x). The box corner (10,10) therefore goes to (80,120).
    holder.setScale(2);
    holder.setRotation(90);
    // The clip's own child is taken out so that the box at the origin is all the holder contains.
    holder.part("inner").removeFromParent();
    box = addAt(holder, lib, "Box10", "box");
  }
};

TEST(DisplaySpaces, LocalToGlobalAndBackUnderRotationAndScale) {
  Turned t;
  expectNear(t.box.localToGlobal({0, 0}), {100, 100});
  // By the holder's mapping, (5,5) goes to 100 - 10 and 100 + 10, that is (90,110). This is also
  // the centre of the box.
  expectNear(t.box.localToGlobal({5, 5}), {90, 110});
  expectNear(t.box.localToGlobal({10, 0}), {100, 120});
  expectNear(t.box.globalToLocal({90, 110}), {5, 5});
  expectNear(t.holder.globalToLocal(t.holder.localToGlobal({3, -7})), {3, -7});
  Rect r = t.box.bounds();
  EXPECT_NEAR(r.x, 80, 1e-9);
  EXPECT_NEAR(r.y, 100, 1e-9);
  EXPECT_NEAR(r.width, 20, 1e-9);
  EXPECT_NEAR(r.height, 20, 1e-9);
  // In the holder's own space it is just the box.
  Rect inHolder = t.box.bounds(t.holder);
  // Measured in the holder's space, neither the turn nor the scale counts, so the width stays 10
  // and not 20.
  EXPECT_NEAR(inHolder.x, 0, 1e-9);
  EXPECT_NEAR(inHolder.width, 10, 1e-9);
  expectNear(t.box.centreOnStage(), {90, 110});
}

TEST(DisplaySpaces, PointHitTestUnderRotationAndScale) {
  Turned t;
  struct Case {
    Point p;
    bool hit;
  };
  const Case cases[] = {{{90, 110}, true},  {{81, 101}, true},   {{99, 119}, true}, {{105, 110}, false},
                        {{90, 125}, false}, {{75, 110}, false}, {{95, 95}, false}};
  // The hits include points one unit inside opposite corners, (81,101) and (99,119). The misses
  // lie beyond the right, bottom, left and top edges in turn.
  for (const auto& c : cases) EXPECT_EQ(t.box.hitTestPoint(c.p), c.hit) << c.p.x << "," << c.p.y;
  t.holder.setVisible(false);  // bounding boxes do not care about visibility
  EXPECT_TRUE(t.box.hitTestPoint({90, 110}));
}

TEST(DisplaySpaces, ObjectHitTestAcrossBranches) {
  Turned t;
  // The other part sits under a parent scaled by 0.5 at (60,90): its 40x20
  // box covers x 60 + 0.5*x0 .. , y 90 + 0.5*y0 .. on the stage.
  Part other = addAt(t.stage.root(), t.lib, "Group", "other", 60, 90);
  // Removing the clip's child leaves the probe alone under this parent, so nothing else affects
  // the layout.
  other.part("inner").removeFromParent();
  other.setScale(0.5);
  Part probe = addAt(other, t.lib, "Box40", "probe");
  struct Case {
    double x, y;
    bool hit;
  };
  // probe's stage box: (60 + x/2, 90 + y/2) size 20x10, against 80-100 x 100-120.
  const Case cases[] = {{0, 0, false},  {10, 10, true},  {10, 21, true}, {39, 21, true}, {70, 50, true},
                        {80, 60, false}, {20, 60, false}, {30, 59, true}, {0, 30, false}, {-50, 0, false}};
  // Boxes that only touch do not hit. At (0,30) the probe covers x 60-80 and y 105-115 and shares
  // just the edge x = 80, so it misses. At (39,21) it covers 79.5-99.5 by 100.5-110.5 and hits.
  // Either part may be the one asked.
  for (const auto& c : cases) {
    probe.setPosition(c.x, c.y);
    EXPECT_EQ(probe.hitTest(t.box), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(t.box.hitTest(probe), c.hit) << c.x << "," << c.y;
  }
  // A turned parent widens the bounding box to the turned shape's box.
  probe.setPosition(0, 0);
  other.setRotation(45);
  Rect r = probe.bounds();
  // At 45 degrees the width of the enclosing box is w * cos + h * sin. Here w is 20 and h is 10
  // after scaling, so it is 30 * 0.7071, about 21.2.
  EXPECT_NEAR(r.width, (40 + 20) * 0.5 * std::sqrt(0.5), 1e-9);
}

TEST(DisplaySpaces, ContainerBoundsUniteVisibleChildren) {
  auto lib = boxes();
  Stage stage(800, 480);
  Part g = addAt(stage.root(), lib, "Group", "g", 10, 10);
  addAt(g, lib, "Box40", "wide", 20, 0);
  Rect r = g.bounds();
  EXPECT_NEAR(r.x, 15, 1e-9);  // inner at (5,5)
  EXPECT_NEAR(r.y, 10, 1e-9);
  // On the stage inner covers x 15-25 and y 15-25, while the wide box covers x 30-70 and y 10-30.
  // The union is x 15-70 and y 10-30, hence 55 by 20, gap included.
  EXPECT_NEAR(r.width, 55, 1e-9);
  EXPECT_NEAR(r.height, 20, 1e-9);
  // A hidden child drops out of its container's bounds, although the point hit test on a part
  // itself ignores visibility.
  g.part("wide").setVisible(false);
  EXPECT_NEAR(g.bounds().width, 10, 1e-9);
}

// Every kind of call on a missing part, or on one that was freed, does
// nothing and gives a neutral answer.
TEST(NullPart, EveryOperationIsHarmless) {
  auto lib = boxes();
  Stage stage(800, 480);
  Part root = stage.root();
  Part freed = addAt(root, lib, "Group", "freed");
  // Nothing else owns this clip, so the handle is now expired. That is a different state from a
  // Part that never referred to anything, and both must behave alike.
  freed.removeFromParent();
  ASSERT_FALSE(freed.exists());
  Part live = addAt(root, lib, "Box10", "live");

  // The operations run one after another for several null parts on the same stage, so each must
  // leave live under the root for the next one.
  const std::pair<const char*, std::function<void(const Part&)>> ops[] = {
      {"transform", [](const Part& p) {
         p.setX(1); p.setY(2); p.setPosition(3, 4); p.setScaleX(2); p.setScaleY(2); p.setScale(3);
         p.setRotation(45); p.setAlpha(0.5); p.setVisible(true); p.setTransform({});
         // The neutral answers are those of an untransformed part, with position 0 and scale and
         // alpha 1, except that a missing part is not visible.
         EXPECT_EQ(p.x(), 0); EXPECT_EQ(p.scaleX(), 1); EXPECT_EQ(p.alpha(), 1); EXPECT_FALSE(p.visible());
       }},
      {"spaces", [&](const Part& p) {
         EXPECT_TRUE(p.bounds().empty());
         EXPECT_TRUE(p.bounds(live).empty());
         // Without a part there is no transform to apply, so points come back unchanged in both
         // directions.
         expectNear(p.localToGlobal({7, 8}), {7, 8});
         expectNear(p.globalToLocal({7, 8}), {7, 8});
         EXPECT_FALSE(p.hitTest(live));
         EXPECT_FALSE(live.hitTest(p));
         EXPECT_FALSE(p.hitTestPoint({0, 0}));
       }},
      {"children", [&](const Part& p) {
         EXPECT_EQ(p.numChildren(), 0u);
         EXPECT_FALSE(p.childAt(0).exists());
         EXPECT_FALSE(p.addChild(lib->instantiate("Box10")).exists());
         EXPECT_FALSE(p.addChildAt(lib->instantiate("Box10"), 0).exists());
         EXPECT_FALSE(p.addChild(live).exists());
         EXPECT_TRUE(live.parent().is(root));  // not taken away by the null part
         p.removeChild(live);
         EXPECT_TRUE(live.onStage());
         live.removeChild(p);
         p.removeFromParent(); p.setChildIndex(live, 0); p.bringToFront();
         EXPECT_EQ(p.childIndex(live), -1);
         EXPECT_FALSE(p.contains(live));
         EXPECT_FALSE(root.contains(p));
         EXPECT_FALSE(p.parent().exists());
         EXPECT_FALSE(p.onStage());
       }},
      {"timeline", [](const Part& p) {
         p.gotoAndStop(2); p.gotoAndPlay(2); p.gotoAndStop("two"); p.gotoAndPlay("two");
         p.play(); p.stop(); p.nextFrame(); p.prevFrame();
         // Registering a frame script on a null part drops it. The failure inside would show if it
         // were ever run.
         p.bindFrame(1, [] { ADD_FAILURE(); });
         p.bindFrame("two", [] { ADD_FAILURE(); });
         EXPECT_EQ(p.currentFrame(), 0); EXPECT_EQ(p.totalFrames(), 0);
         EXPECT_EQ(p.currentLabel(), ""); EXPECT_FALSE(p.hasLabel("two")); EXPECT_FALSE(p.playing());
       }},
      {"properties and text", [](const Part& p) {
         p.setProp("k", 1); p.clearProp("k");
         EXPECT_TRUE(p.prop("k").isNull()); EXPECT_FALSE(p.hasProp("k"));
         p.setText("x");
         EXPECT_EQ(p.text(), ""); EXPECT_FALSE(p.isText());
         EXPECT_EQ(p.name(), ""); EXPECT_EQ(p.path(), "<null part>");
       }},
      {"input and filters", [](const Part& p) {
         p.setMouseEnabled(true); p.setMouseChildren(true); p.setButtonMode(true); p.setInputEnabled(true);
         EXPECT_FALSE(p.mouseEnabled()); EXPECT_FALSE(p.mouseChildren()); EXPECT_FALSE(p.inputEnabled());
         p.setGlow({}); p.addFilter({}); p.clearFilters();
         EXPECT_EQ(p.filterCount(), 0u);
         EXPECT_FALSE(p.on(EventType::Click, "k", [](Event&) { ADD_FAILURE(); }));
         EXPECT_FALSE(p.hasListener(EventType::Click, "k"));
         EXPECT_FALSE(p.off(EventType::Click, "k"));
         p.clearListeners();
         Stage::dispatch(p, EventType::Click, {});
       }},
      {"identity and lookups", [](const Part& p) {
         // A null part is not even equal to itself or to another null part, so a comparison can
         // never be used to test for null. Use exists() or the bool conversion.
         EXPECT_FALSE(p.exists()); EXPECT_FALSE(bool(p)); EXPECT_FALSE(p.is(p)); EXPECT_FALSE(p == Part{});
         EXPECT_FALSE(p.find("a").exists());
         EXPECT_FALSE(p.part("a/b").exists());
         EXPECT_FALSE(p.child("a").exists());
         EXPECT_EQ(p.raw(), nullptr); EXPECT_EQ(p.clip(), nullptr); EXPECT_EQ(p.container(), nullptr);
         EXPECT_EQ(p.textField(), nullptr);
       }},
  };
  LogCapture log;
  // Three ways to have no part: never set, freed, and not found. The last is looked up while the
  // log is being captured, so the silence of find is checked as well.
  for (const Part& p : {Part{}, freed, root.find("nowhere")}) {
    for (const auto& [what, op] : ops) {
      SCOPED_TRACE(what);
      op(p);
    }
  }
  // Calls on a null part are silent; only failed lookups log.
  EXPECT_EQ(log.text(), "");
  // live must still be the root's only child, which shows that no operation added or removed
  // anything there.
  EXPECT_EQ(root.numChildren(), 1u);
}

TEST(NullPart, FailedLookupLogsOneLine) {
  auto lib = boxes();
  Stage stage(800, 480);
  Part root = stage.root();
  addAt(root, lib, "Group", "door");
  struct Case {
    const char* what;
    // The lookups take the root as an argument, so the same table row can run against the stage
    // while a fresh log is capturing.
    std::function<Part(const Part&)> look;
    int lines;
  };
  const Case cases[] = {
      {"missing first step", [](const Part& r) { return r.part("lock/inner"); }, 1},
      {"missing last step", [](const Part& r) { return r.part("door/handle"); }, 1},
      {"a chain after a miss", [](const Part& r) { return r.part("lock").part("inner").child("deeper"); }, 1},
      {"child of a box", [](const Part& r) { return r.part("door/inner/x"); }, 1},
      {"find never logs", [](const Part& r) { return r.find("lock/inner"); }, 0},
      {"found logs nothing", [](const Part& r) { return r.part("door/inner"); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    Part got = c.look(root);
    // These calls follow a lookup that mostly failed. They must add no further lines, so a miss
    // costs one line however long the chain after it grows.
    got.setX(5);
    got.gotoAndStop(2);
    int lines = 0;
    // The comparison adds 0 or 1 per character, which counts line ends. For the three-step chain
    // that gives 1, since just the first step logs.
    for (char ch : log.text()) lines += ch == '\n';
    EXPECT_EQ(lines, c.lines) << log.text();
  }
  LogCapture log;
  root.part("door/handle");
  EXPECT_NE(log.text().find("door/handle"), std::string::npos) << "the line names what was asked for";
}

}  // namespace
