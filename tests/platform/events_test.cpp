// Pointer events: hit test, press/release/click, bubbling, listener rules,
// the input lock and dragging.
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

// Events hold weak references, so the object may be gone by now and then reads as "null". The
// stage root is the one part of the scene without a name, which is why an empty name prints as
// "root".
std::string nameOf(const std::weak_ptr<DisplayObject>& w) {
  auto o = w.lock();
  if (!o) return "null";
  return o->name.empty() ? "root" : o->name;
}

// panel (200x200 at 100,100) > button (50x50 at 10,10) > icon (20x20 at 5,5);
// the icon's centre is (125,125) on the stage, the button's own area around
// (150,150), the panel's alone around (250,250).
struct Scene {
  std::shared_ptr<SymbolLibrary> lib;
  Stage stage{800, 480};
  Part root, panel, button, icon;
  Trace trace;
  // The icon's centre is 100 + 10 + 5 + 10 = 125 on both axes. The button covers 110-160 and the
  // icon 115-135, so 150 hits the button alone.
  static constexpr Point kIcon{125, 125}, kButton{150, 150}, kPanel{250, 250}, kEmpty{700, 400};

  Scene() {
    LibraryBuilder b;
    b.box("Box200", 200, 200);
    b.box("Box50", 50, 50);
    b.box("Box20", 20, 20);
    lib = b.build();
    root = stage.root();
    // Positions are relative to the parent, so each part has to be added to the one before it for
    // the stage points above to hold.
    panel = addAt(root, lib, "Box200", "panel", 100, 100);
    button = addAt(panel, lib, "Box50", "button", 10, 10);
    icon = addAt(button, lib, "Box20", "icon", 5, 5);
  }
  // Logs "type:current@target" for the type on the part.
  void listen(const Part& p, EventType type, const std::string& key = "log") {
    // A part accepts a key once per event type. Listening for the same type twice on one part
    // needs a second key, or the later listener is dropped.
    p.on(type, key, [this](Event& e) {
      trace.push_back(std::string(eventTypeName(e.type)) + ":" + nameOf(e.currentTarget) + "@" + nameOf(e.target));
    });
  }
  // The default key can serve all four types because listeners are stored by type and key
  // together.
  void listenAll(const Part& p) {
    for (auto t : {EventType::Press, EventType::Release, EventType::Click, EventType::PointerMove}) listen(p, t);
  }
  void tap(Point p) {
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  // "none" stands for a hit test that gives no target, which differs from "root", the answer over
  // empty stage.
  std::string target(Point p) { return stage.hitTest(p).target.exists() ? nameOf(stage.hitTest(p).target.ref()) : "none"; }
};

TEST(Events, PressBubblesToTheRootWithTargetAndCurrentTarget) {
  Scene s;
  for (const Part& p : {s.icon, s.button, s.panel, s.root}) s.listen(p, EventType::Press);
  s.stage.pointerDown(Scene::kIcon);
  // The bubble runs from the innermost part outwards. The current part changes at each stop while
  // the target stays the icon, so a listener on the root can tell what was touched.
  EXPECT_EQ(join(s.trace), "press:icon@icon press:button@icon press:panel@icon press:root@icon");
  s.trace.clear();
  s.stage.pointerDown(Scene::kPanel);
  EXPECT_EQ(join(s.trace), "press:panel@panel press:root@panel");
  s.trace.clear();
  s.stage.pointerDown(Scene::kEmpty);  // nothing drawn there: the root takes it
  EXPECT_EQ(join(s.trace), "press:root@root");
}

TEST(Events, StopPropagationEndsTheBubbleAfterTheCurrentPart) {
  Scene s;
  s.listen(s.icon, EventType::Press);
  s.button.on(EventType::Press, "stop", [](Event& e) { e.stopPropagation(); });
  // Added after the stopping listener, so it runs once propagation has already been stopped. Its
  // entry shows that the stop takes effect between parts, not between the listeners of one part.
  s.listen(s.button, EventType::Press, "after-stop");  // same part: still runs
  s.listen(s.panel, EventType::Press);
  s.listen(s.root, EventType::Press);
  s.stage.pointerDown(Scene::kIcon);
  EXPECT_EQ(join(s.trace), "press:icon@icon press:button@icon");
}

TEST(Events, ListenersAreKeyedAndRunInOrderOfAdding) {
  Scene s;
  // Passes on the answer of on(), which is true when the listener was stored and false when its
  // key was taken.
  auto add = [&](const std::string& key, const std::string& tag) {
    return s.icon.on(EventType::Click, key, [&s, tag](Event&) { s.trace.push_back(tag); });
  };
  EXPECT_TRUE(add("b", "b1"));
  EXPECT_TRUE(add("a", "a1"));
  EXPECT_FALSE(add("b", "b2"));  // the same (type,key) again: no effect
  EXPECT_TRUE(s.icon.on(EventType::Press, "b", [&](Event&) { s.trace.push_back("press-b"); }));
  // An empty function is refused when it is registered, so a dispatch never has to call one.
  EXPECT_FALSE(s.icon.on(EventType::Release, "empty", Listener{}));
  s.tap(Scene::kIcon);
  // press-b comes first because the press is sent on pointer down and the click on pointer up. b1
  // is there and not b2, since the first listener under a key is kept.
  EXPECT_EQ(join(s.trace), "press-b b1 a1");
  s.trace.clear();
  EXPECT_TRUE(s.icon.off(EventType::Click, "b"));
  // Removing twice is harmless, and the answer tells whether there was anything to remove.
  EXPECT_FALSE(s.icon.off(EventType::Click, "b"));
  EXPECT_TRUE(add("b", "b3"));  // re-added: now last
  s.tap(Scene::kIcon);
  EXPECT_EQ(join(s.trace), "press-b a1 b3");
}

TEST(Events, ChangesDuringADispatchApplyToTheNextOne) {
  Scene s;
  s.icon.on(EventType::Press, "adder", [&](Event&) {
    s.trace.push_back("adder");
    // Neither new listener runs during this press, not even the one on the panel, which the bubble
    // has yet to reach.
    s.listen(s.icon, EventType::Press, "late-icon");
    s.listen(s.panel, EventType::Press, "late-panel");
  });
  s.icon.on(EventType::Press, "remover", [&](Event&) {
    s.trace.push_back("remover");
    s.icon.off(EventType::Press, "victim");
    s.button.off(EventType::Press, "victim");
    s.icon.off(EventType::Press, "remover");  // itself
  });
  s.icon.on(EventType::Press, "victim", [&](Event&) { s.trace.push_back("victim-icon"); });
  s.button.on(EventType::Press, "victim", [&](Event&) { s.trace.push_back("victim-button"); });
  s.stage.pointerDown(Scene::kIcon);
  // Removals work at once, unlike additions. Both victims were registered when the press began,
  // one of them on a part further up the path, yet neither runs after the remover took them off.
  EXPECT_EQ(join(s.trace), "adder remover");
  s.trace.clear();
  s.stage.pointerDown(Scene::kIcon);
  // On the second press the late listeners run. The adder tries to add them again, which has no
  // effect because their keys are taken, so each appears once.
  EXPECT_EQ(join(s.trace), "adder press:icon@icon press:panel@icon");
}

// A listener that frees its own part, or the part's parent, mid-bubble: the
// rest of the path still runs and nothing dangles (see the ASan build).
TEST(Events, ListenerRemovingItsPartOrParentMidDispatch) {
  for (bool parentToo : {false, true}) {
    SCOPED_TRACE(parentToo ? "removes the button" : "removes the icon");
    Scene s;
    // Removing the button takes the icon along, since the icon is owned by it. Both cases must
    // give the same trace.
    Part gone = parentToo ? s.button : s.icon;
    s.icon.on(EventType::Press, "remove", [&](Event& e) {
      gone.removeFromParent();
      // The target still exists here although it has just left the tree, so the dispatch itself
      // keeps it alive while the listeners run.
      s.trace.push_back(targetOf(e).exists() ? "target-alive" : "target-freed");
    });
    s.listen(s.button, EventType::Press);
    s.listen(s.root, EventType::Press);
    s.stage.pointerDown(Scene::kIcon);
    s.stage.pointerUp(Scene::kIcon);  // the pressed part is gone: no click
    // The button's listener runs even when the button was the part removed, so the path is settled
    // before the first listener is called.
    EXPECT_EQ(join(s.trace), "target-alive press:button@icon press:root@icon");
    // Once the dispatch is over nothing owns the icon any more, so it is freed.
    EXPECT_FALSE(s.icon.exists());
  }
}

TEST(Events, ClickNeedsPressAndReleaseOnTheSamePart) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> gesture;
    const char* trace;
  };
  const Case cases[] = {
      {"tap on the icon", [](Scene& s) { s.tap(Scene::kIcon); }, "press:root@icon release:root@icon click:root@icon"},
      {"release on another part",
       [](Scene& s) {
         s.stage.pointerDown(Scene::kIcon);
         s.stage.pointerUp(Scene::kButton);
       },
       "press:root@icon release:root@button"},
      {"release on its parent is not a click on the parent",
       [](Scene& s) {
         // The release lands on the button's child and would bubble through the button, but a
         // click compares the two targets themselves, so there is none.
         s.stage.pointerDown(Scene::kButton);
         s.stage.pointerUp(Scene::kIcon);
       },
       "press:root@button release:root@icon"},
      {"out and back before the release",
       [](Scene& s) {
         s.stage.pointerDown(Scene::kIcon);
         // The moves are reported with whatever lies under the pointer, but they do not cancel the
         // press. Just the targets at press and release decide the click.
         s.stage.pointerMove(Scene::kPanel);
         s.stage.pointerMove(Scene::kIcon);
         s.stage.pointerUp(Scene::kIcon);
       },
       "press:root@icon move:root@panel move:root@icon release:root@icon click:root@icon"},
      {"tap on empty stage", [](Scene& s) { s.tap(Scene::kEmpty); }, "press:root@root release:root@root click:root@root"},
      {"part disabled between press and release",
       [](Scene& s) {
         s.stage.pointerDown(Scene::kIcon);
         // With the icon switched off, the same point now hits the button, so the release has
         // another target than the press and no click follows.
         s.icon.setMouseEnabled(false);
         s.stage.pointerUp(Scene::kIcon);
       },
       "press:root@icon release:root@button"},
      {"a second release without a press",
       [](Scene& s) {
         s.tap(Scene::kIcon);
         // The tap has used up the press, so a further release is reported without a second click.
         s.stage.pointerUp(Scene::kIcon);
       },
       "press:root@icon release:root@icon click:root@icon release:root@icon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    // Listening at the root alone gives one entry per event, and the name after the @ shows which
    // part was hit.
    s.listenAll(s.root);
    c.gesture(s);
    EXPECT_EQ(join(s.trace), c.trace);
  }
}

TEST(Events, HitTestHonoursMouseFlagsAndVisibility) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> setup;
    Point at;
    const char* target;
  };
  auto cover = [](Scene& s, bool enabled) {
    // Spans 110-160 on both axes, so it lies over the icon's centre. Being added to the root last,
    // it is in front of the panel.
    Part c = addAt(s.root, s.lib, "Box50", "cover", 110, 110);
    c.setMouseEnabled(enabled);
  };
  const Case cases[] = {
      {"innermost", [](Scene&) {}, Scene::kIcon, "icon"},
      {"icon not mouse-enabled: its parent's own shape", [](Scene& s) { s.icon.setMouseEnabled(false); },
       Scene::kIcon, "button"},
      {"button not mouse-enabled: its children still count", [](Scene& s) { s.button.setMouseEnabled(false); },
       Scene::kIcon, "icon"},
      {"button not mouse-enabled: its own shape lets through", [](Scene& s) { s.button.setMouseEnabled(false); },
       Scene::kButton, "panel"},
      {"button without mouse children takes their hits", [](Scene& s) { s.button.setMouseChildren(false); },
       Scene::kIcon, "button"},
      {"panel without mouse children", [](Scene& s) { s.panel.setMouseChildren(false); }, Scene::kIcon, "panel"},
      {"button neither enabled nor with children: through to the panel",
       [](Scene& s) {
         // Without mouse children the button would take their hits itself. With its own flag off
         // too, the whole subtree lets the touch through to the panel.
         s.button.setMouseChildren(false);
         s.button.setMouseEnabled(false);
       },
       Scene::kIcon, "panel"},
      {"hidden icon", [](Scene& s) { s.icon.setVisible(false); }, Scene::kIcon, "button"},
      {"hidden button hides the icon too", [](Scene& s) { s.button.setVisible(false); }, Scene::kIcon, "panel"},
      {"nothing enabled: the root", [](Scene& s) {
         // With no part left to take the touch the root is the target, so the hit test still has
         // an answer.
         for (const Part& p : {s.icon, s.button, s.panel}) p.setMouseEnabled(false);
       }, Scene::kIcon, "root"},
      {"a cover on top takes the touch", [&](Scene& s) { cover(s, true); }, Scene::kIcon, "cover"},
      {"a cover that is not mouse-enabled lets it through", [&](Scene& s) { cover(s, false); }, Scene::kIcon,
       "icon"},
      {"turned and scaled parent", [](Scene& s) {
         // Turned by 180 and halved, the panel maps x to 100 - x/2. The icon spans 15-35 in the
         // panel, which gives 92.5 down to 82.5, so 85 is inside.
         s.panel.setRotation(180);
         s.panel.setScale(0.5);  // the icon now covers 82.5-92.5 on both axes
       }, Point{85, 85}, "icon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    c.setup(s);
    EXPECT_EQ(s.target(c.at), c.target);
    s.listen(s.root, EventType::Click);
    s.tap(c.at);
    // A real tap must reach the same part that the hit test named, so the query and the event path
    // cannot drift apart.
    EXPECT_EQ(join(s.trace), std::string("click:root@") + c.target);
  }
}

TEST(Events, InputLockSwallowsTouchesOnItsSubtree) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> setup;
    Point at;
    const char* trace;
  };
  const Case cases[] = {
      {"locked panel swallows a tap on its icon", [](Scene& s) { s.panel.setInputEnabled(false); }, Scene::kIcon,
       ""},
      {"locked panel swallows a tap on its own area", [](Scene& s) { s.panel.setInputEnabled(false); },
       Scene::kPanel, ""},
      {"locked button, tap on the panel beside it", [](Scene& s) { s.button.setInputEnabled(false); }, Scene::kPanel,
       "press:root@panel release:root@panel click:root@panel"},
      {"swallows even where its parts are not mouse-enabled",
       [](Scene& s) {
         // By the mouse flags alone this touch would fall through to the panel. The lock still
         // claims the area of its subtree, so no event is sent at all.
         s.button.setInputEnabled(false);
         s.icon.setMouseEnabled(false);
         s.button.setMouseEnabled(false);
       },
       Scene::kIcon, ""},
      {"a locked shield on top blocks what lies under it",
       [](Scene& s) {
         // The shield covers 0-200 on both axes and lies in front of the panel, so it contains the
         // icon's centre. It has no listener and swallows the touch purely by being locked.
         Part shield = addAt(s.root, s.lib, "Box200", "shield", 0, 0);
         shield.setInputEnabled(false);
       },
       Scene::kIcon, ""},
      {"a hidden locked shield blocks nothing",
       [](Scene& s) {
         Part shield = addAt(s.root, s.lib, "Box200", "shield", 0, 0);
         shield.setInputEnabled(false);
         // Hidden parts are left out of the hit test, so the lock on this one has nothing to act
         // on.
         shield.setVisible(false);
       },
       Scene::kIcon, "press:root@icon release:root@icon click:root@icon"},
      {"outside the locked subtree", [](Scene& s) { s.panel.setInputEnabled(false); }, Scene::kEmpty,
       "press:root@root release:root@root click:root@root"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    c.setup(s);
    s.listenAll(s.root);
    // The icon listens too, and its entries go into the same trace. The filter below keeps what
    // reached the root, which is what the table describes.
    s.listenAll(s.icon);
    s.tap(c.at);
    std::string rootOnly;
    for (const auto& line : s.trace)
      if (line.find(":root@") != std::string::npos) rootOnly += (rootOnly.empty() ? "" : " ") + line;
    EXPECT_EQ(rootOnly, c.trace);
  }
}

TEST(Events, LockBetweenPressAndReleaseSwallowsTheRelease) {
  Scene s;
  s.listenAll(s.root);
  s.stage.pointerDown(Scene::kIcon);
  // The press has already been reported when the lock comes on. The release under the lock sends
  // nothing but still ends the press.
  s.panel.setInputEnabled(false);
  s.stage.pointerUp(Scene::kIcon);
  s.panel.setInputEnabled(true);
  s.stage.pointerUp(Scene::kIcon);  // the press was spent: no late click
  // The release in this trace is the second one. It reaches the icon again, but with no press left
  // to pair with it makes no click.
  EXPECT_EQ(join(s.trace), "press:root@icon release:root@icon");
}

TEST(Events, QueuedInputIsHandledAtTheFrameStep) {
  Scene s;
  Clock clock;
  MainQueue queue;
  FrameLoop loop(clock, s.stage, queue, 24);
  s.listen(s.root, EventType::Click);
  // Posting only queues the input. Both entries are handled in order in one frame step, so a press
  // and release posted together still make a click.
  s.stage.post(Stage::PointerKind::Down, Scene::kIcon);
  s.stage.post(Stage::PointerKind::Up, Scene::kIcon);
  EXPECT_TRUE(s.stage.inputPending());
  EXPECT_TRUE(s.trace.empty());
  loop.step();
  EXPECT_FALSE(s.stage.inputPending());
  EXPECT_EQ(join(s.trace), "click:root@icon");
}

// Checks the part's position in its parent's space. For the panel this equals the stage position,
// because its parent is the untransformed root.
void expectAt(const Part& p, double x, double y) {
  EXPECT_NEAR(p.x(), x, 1e-9);
  EXPECT_NEAR(p.y(), y, 1e-9);
}

TEST(Drag, KeepsTheGrabOffset) {
  Scene s;
  // The drag starts inside the press, and the offset between pointer and part is taken there, so
  // the panel does not jump.
  s.panel.on(EventType::Press, "drag", [&](Event&) { s.stage.startDrag(s.panel); });
  s.stage.pointerDown({110, 105});  // 10,5 into the panel
  EXPECT_TRUE(s.stage.dragging().is(s.panel));
  expectAt(s.panel, 100, 100);
  s.stage.pointerMove({210, 305});
  // The grab was 10 right of and 5 below the panel's origin, so the pointer at (210,305) puts it
  // at (200,300).
  expectAt(s.panel, 200, 300);
  // A release carries the dragged part to its own point, just as a move does: 220 - 10 = 210.
  // After stopDrag moves have no effect.
  s.stage.pointerUp({220, 305});
  expectAt(s.panel, 210, 300);
  s.stage.stopDrag();
  s.stage.pointerMove({0, 0});
  expectAt(s.panel, 210, 300);
  EXPECT_FALSE(s.stage.dragging().exists());
}

TEST(Drag, LockedToTheCentre) {
  Scene s;
  s.stage.pointerDown({110, 105});
  s.stage.startDrag(s.button, true);  // button's centre jumps under the pointer
  // The button is 50 wide, so centring it on (110,105) puts its origin at (85,80) on the stage,
  // that is (-15,-20) in the panel. Without bounds a dragged part may leave its parent's area.
  Point c = s.button.centreOnStage();
  EXPECT_NEAR(c.x, 110, 1e-9);
  EXPECT_NEAR(c.y, 105, 1e-9);
  s.stage.pointerMove({300, 300});
  c = s.button.centreOnStage();
  EXPECT_NEAR(c.x, 300, 1e-9);
  EXPECT_NEAR(c.y, 300, 1e-9);
}

TEST(Drag, BoundsInTheParentsSpace) {
  struct Case {
    Point to;
    double x, y;
  };
  // Button inside the panel (stage origin 100,100), bounds 0..100 x 0..50 of
  // the panel; grabbed at its origin.
  const Case cases[] = {{{150, 130}, 50, 30}, {{500, 500}, 100, 50}, {{-100, -100}, 0, 0}, {{150, -20}, 50, 0}};
  for (const auto& c : cases) {
    Scene s;
    s.stage.pointerDown({110, 110});
    s.stage.startDrag(s.button, false, Rect{0, 0, 100, 50});
    // The pointer is turned into panel space and then held to the bounds, each axis on its own.
    // (150,-20) becomes (50,-120) and ends at (50,0). The limits apply to the button's origin, so
    // at x = 100 its box reaches 150.
    s.stage.pointerMove(c.to);
    expectAt(s.button, c.x, c.y);
  }
}

TEST(Drag, UnderAScaledAndTurnedParent) {
  Scene s;
  s.panel.setScale(2);
  s.panel.setRotation(90);
  // The button's origin on the stage: panel maps (x,y) to (100-2y, 100+2x).
  Point grab = s.button.localToGlobal({0, 0});
  s.stage.pointerDown(grab);
  s.stage.startDrag(s.button, false, Rect{0, 0, 30, 30});
  // The button's origin (10,10) lies at (80,120) on the stage, so this moves the pointer to
  // (70,134). Back in the panel that is x = 34 / 2 = 17 and y = 30 / 2 = 15.
  s.stage.pointerMove({grab.x - 2 * 5, grab.y + 2 * 7});  // 7 along x, 5 along y in the panel
  expectAt(s.button, 17, 15);
  s.stage.pointerMove({0, 0});  // panel (-50, 50), held inside the bounds
  expectAt(s.button, 0, 30);
}

TEST(Drag, DraggedPartRemovedMidDrag) {
  Scene s;
  s.stage.pointerDown(Scene::kIcon);
  s.stage.startDrag(s.icon);
  // The drag does not keep the part alive. Once it is freed, later pointer input finds nothing to
  // move and the stage reports no dragged part.
  s.icon.removeFromParent();
  s.stage.pointerMove({300, 300});
  s.stage.pointerUp({300, 300});
  EXPECT_FALSE(s.stage.dragging().exists());
  // Starting a drag with no part is ignored, so callers need not check a handle first.
  s.stage.startDrag(Part{});
  s.stage.startDrag(s.root);  // no parent: refused
  EXPECT_FALSE(s.stage.dragging().exists());
}

}  // namespace
