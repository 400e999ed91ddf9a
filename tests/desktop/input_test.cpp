// Window events to stage input: the mapping, the one-pointer rule, keys,
// focus and closing, and the hand cursor.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/display/part.h"
#include "platform/sdl/sdl_input.h"

namespace platform {
namespace {

// Points are not clamped to the stage, and a window with one zero side gives the origin on both
// axes, which keeps the division by that side out of the result.
TEST(WindowToStage, EachAxisScalesOnItsOwn) {
  struct Case {
    double wx, wy;
    int ww, wh;
    double sx, sy;  // expected stage point (stage is 480 x 320)
  } cases[] = {
      {0, 0, 480, 320, 0, 0},
      {240, 160, 480, 320, 240, 160},
      {480, 320, 480, 320, 480, 320},
      {480, 160, 960, 320, 240, 160},   // twice as wide: x halves, y stays
      {100, 400, 480, 640, 100, 200},   // twice as high
      {960, 80, 1920, 160, 240, 160},   // wide and flat, no letterbox
      {-10, 330, 480, 320, -10, 330},   // outside the window stays outside the stage
      {50, 50, 0, 320, 0, 0},           // a zero-size window maps to the origin
  };
  for (const auto& c : cases) {
    // Each axis is multiplied by stage size over window size: 480,160 in a 960x320 window gives
    // 480 * 480 / 960 = 240 and 160 * 320 / 320 = 160.
    Point p = windowToStage({c.wx, c.wy}, c.ww, c.wh, 480, 320);
    EXPECT_DOUBLE_EQ(p.x, c.sx) << c.wx << "," << c.wy << " in " << c.ww << "x" << c.wh;
    EXPECT_DOUBLE_EQ(p.y, c.sy) << c.wx << "," << c.wy << " in " << c.ww << "x" << c.wh;
  }
}

// SDL_Event is a union, so it is zeroed first and then only the button member is filled. The
// default `which` of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks an event SDL made up from
// a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// x and y are fractions of the window, not pixels, which is how SDL reports touches.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Gives "-" for an event that yields no input, so a dropped event still takes a place in the
// trace. The casts cut off fractions: 0.1f of 480 is a hair over 48 and reads as 48, but a value a
// hair under would read one lower.
std::string describe(const std::optional<PointerInput>& in) {
  if (!in) return "-";
  const char* k = in->kind == Stage::PointerKind::Down ? "down" : in->kind == Stage::PointerKind::Up ? "up" : "move";
  return std::string(k) + " " + std::to_string(static_cast<int>(in->at.x)) + "," +
         std::to_string(static_cast<int>(in->at.y));
}

// Each sequence runs through one translator into a 960x320 window over a
// 480x320 stage; the trace is what reaches the stage.
TEST(PointerTranslator, OnePointerFromMouseOrFirstFinger) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    // One entry for each event, in order.
    std::vector<std::string> trace;
  } cases[] = {
      {"left click",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100), mouseMotion(300, 100), mouseButton(SDL_MOUSEBUTTONUP, 400, 100)},
       {"down 100,100", "move 150,100", "up 200,100"}},
      {"right and middle buttons are not the pointer",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT),
        mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_MIDDLE)},
       {"-", "-", "-"}},
      {"an up without a down is dropped", {mouseButton(SDL_MOUSEBUTTONUP, 10, 10)}, {"-"}},
      {"mouse events made up from touches don't count twice",
       {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), mouseButton(SDL_MOUSEBUTTONDOWN, 480, 80, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        mouseMotion(500, 80, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 7, 0.5f, 0.25f),
        mouseButton(SDL_MOUSEBUTTONUP, 480, 80, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
       {"down 240,80", "-", "-", "up 240,80", "-"}},
      {"a finger maps from the window's 0..1 to the stage",
       {finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f), finger(SDL_FINGERMOTION, 1, 1.0f, 1.0f), finger(SDL_FINGERUP, 1, 1.0f, 1.0f)},
       {"down 120,160", "move 480,320", "up 480,320"}},
      {"a second finger is ignored until the first lifts",
       {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f),
        finger(SDL_FINGERUP, 2, 0.8f, 0.8f), finger(SDL_FINGERUP, 1, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 2, 0.75f, 0.25f),
        finger(SDL_FINGERUP, 2, 0.75f, 0.25f)},
       {"down 48,32", "-", "-", "-", "up 240,160", "down 360,80", "up 360,80"}},
      {"the mouse waits while a finger is down",
       {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), mouseMotion(10, 10),
        finger(SDL_FINGERUP, 1, 0.5f, 0.5f), mouseMotion(20, 20)},
       {"down 240,160", "-", "-", "up 240,160", "move 10,20"}},
  };
  for (const auto& c : cases) {
    // The translator remembers which pointer is down, so each sequence needs a fresh one.
    PointerTranslator t;
    std::vector<std::string> trace;
    // The window is twice as wide as the stage and just as high, so x halves and y stays: a press
    // at 200,100 reads "down 100,100".
    for (const auto& e : c.events) trace.push_back(describe(t.translate(e, 960, 320, 480, 320)));
    EXPECT_EQ(trace, c.trace) << c.what;
    // Refused presses must not count as down either: the middle button's press has no release
    // after it, and the mouse press made during a touch has none.
    EXPECT_FALSE(t.down()) << c.what << ": a pointer stayed down";
  }
}

// repeat marks the presses the system makes up while a key is held.
SDL_Event keyDown(SDL_Scancode sc, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(TranslateKey, EscapeAndTheSystemBackKeyAreBack) {
  auto esc = translateKey(keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
  ASSERT_TRUE(esc);
  EXPECT_TRUE(esc->back);
  auto acBack = translateKey(keyDown(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK));
  ASSERT_TRUE(acBack);
  EXPECT_TRUE(acBack->back);
  auto a = translateKey(keyDown(SDL_SCANCODE_A, SDLK_a));
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->back);
  EXPECT_EQ(a->code, SDLK_a);
  // A held Escape must go back once, not once for each repeat.
  EXPECT_FALSE(translateKey(keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true))) << "auto-repeat";
  // The same event with only its type changed, so the release itself is what gets it refused.
  SDL_Event up = keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  up.type = SDL_KEYUP;
  EXPECT_FALSE(translateKey(up));
}

// A 480x320 stage with a button in button mode (a label clip inside it) and
// a plain panel beside it.
class RouterFixture : public ::testing::Test {
 protected:
  // In stage units the button covers x 0 to 100, its label x 30 to 70 and y 15 to 35, and the
  // panel x 200 to 300. The tests pick their points from these numbers, so moving a part here
  // means checking them again.
  void SetUp() override {
    auto lib = std::make_shared<SymbolLibrary>();
    Symbol label;
    label.className = "Label";
    label.look.shape = ShapeKind::Rect;
    label.look.box = {0, 0, 40, 20};
    Symbol button;
    button.className = "Button";
    button.look.shape = ShapeKind::Rect;
    button.look.box = {0, 0, 100, 50};
    Placement inner;
    inner.name = "label";
    inner.symbol = "Label";
    inner.transform.x = 30;
    inner.transform.y = 15;
    button.placements.push_back(inner);
    Symbol panel;
    panel.className = "Panel";
    panel.look.shape = ShapeKind::Rect;
    panel.look.box = {0, 0, 100, 50};
    Symbol scene;
    scene.className = "Scene";
    for (auto [name, cls, x] : {std::tuple{"button", "Button", 0.0}, std::tuple{"panel", "Panel", 200.0}}) {
      Placement p;
      p.name = name;
      p.symbol = cls;
      p.transform.x = x;
      scene.placements.push_back(p);
    }
    // Button and Scene name the symbols they place by string, so all four must be in the library
    // before link() can resolve them. ASSERT stops SetUp before an unlinked library is used.
    for (auto* s : {&label, &button, &panel, &scene}) ASSERT_TRUE(lib->add(*s));
    ASSERT_TRUE(lib->link().empty());
    stage.setRoot(std::dynamic_pointer_cast<Clip>(lib->instantiate("Scene")));
    stage.root().part("button").setButtonMode(true);
    // The listener sits on the button, not on its label, so a click on the label counts only if it
    // reaches the button.
    stage.root().part("button").on(EventType::Click, "test", [this](Event&) { ++clicks; });
  }

  Stage stage{480, 320};
  // gtest builds a new fixture for each test, so the count starts at 0 every time.
  int clicks = 0;
};

TEST_F(RouterFixture, WindowClicksReachTheStageThroughTheMapping) {
  EventRouter router(stage, {});
  // The window is twice as wide as the stage: x=100 in the window is stage x=50.
  EXPECT_TRUE(router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 25), 960, 320));
  EXPECT_TRUE(router.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 25), 960, 320));
  // The count is read only after the stage has processed its input. Stage point 50,25 lies on the
  // label inside the button, so this also checks that a child doesn't swallow the click.
  stage.processInput();
  EXPECT_EQ(clicks, 1);
  // Window x=300 is stage 150: between the parts, so no click.
  router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 25), 960, 320);
  router.handle(mouseButton(SDL_MOUSEBUTTONUP, 300, 25), 960, 320);
  stage.processInput();
  EXPECT_EQ(clicks, 1);
}

// With x halved the points are 10,5 on the button left of its label, 50,25 on the label, 250,25 on
// the panel and 450,300 on nothing.
TEST_F(RouterFixture, HandCursorOverButtonModeAndInsideIt) {
  EventRouter router(stage, {});
  struct Case {
    int wx, wy;  // window point, window 960x320
    bool hand;
  } cases[] = {
      {20, 5, true},     // the button itself
      {100, 25, true},   // its label child
      {500, 25, false},  // the plain panel
      {900, 300, false}, // nothing there
  };
  EXPECT_FALSE(router.handCursorWanted()) << "no mouse over the window yet";
  for (const auto& c : cases) {
    router.handle(mouseMotion(c.wx, c.wy), 960, 320);
    EXPECT_EQ(router.handCursorWanted(), c.hand) << c.wx << "," << c.wy;
  }
  // The last case left the hand off, so the mouse goes back over the button first; otherwise the
  // check after the leave event would prove nothing.
  router.handle(mouseMotion(20, 5), 960, 320);
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  router.handle(leave, 960, 320);
  EXPECT_FALSE(router.handCursorWanted()) << "the mouse left the window";
}

TEST_F(RouterFixture, FocusKeysAndClosingGoToTheCallbacks) {
  std::vector<std::string> said;
  WindowCallbacks cb;
  cb.onActivate = [&] { said.push_back("activate"); };
  cb.onDeactivate = [&] { said.push_back("deactivate"); };
  cb.onExiting = [&] { said.push_back("exiting"); };
  // Back keys and other keys come through the same callback and are told apart by the flag.
  cb.onKey = [&](const KeyPress& k) { said.push_back(k.back ? "back" : "key " + std::to_string(k.code)); };
  EventRouter router(stage, cb);
  auto window = [](SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(router.handle(window(SDL_WINDOWEVENT_FOCUS_LOST), 480, 320));
  EXPECT_TRUE(router.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED), 480, 320));
  EXPECT_TRUE(router.handle(keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 480, 320));
  EXPECT_TRUE(router.handle(keyDown(SDL_SCANCODE_B, SDLK_b), 480, 320));
  // handle returns true while the window stays open and false from the quit event on.
  EXPECT_FALSE(router.handle(quit, 480, 320));
  EXPECT_TRUE(router.closing());
  // Nothing after the window closed, not even a second exiting.
  EXPECT_FALSE(router.handle(quit, 480, 320));
  EXPECT_FALSE(router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), 480, 320));
  // A press after closing must not even wait in the stage for the next processInput.
  EXPECT_FALSE(stage.inputPending());
  // Comparing the whole list checks the order as well, and that exiting was said once although
  // quit came twice.
  EXPECT_EQ(said, (std::vector<std::string>{"deactivate", "activate", "back", "key " + std::to_string(SDLK_b), "exiting"}));
}

}  // namespace
}  // namespace platform
