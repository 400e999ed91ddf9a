#pragma once
// SDL events to the stage's pointer input and to key presses. The window maps
// onto the stage with each axis scaled on its own, as the renderer draws it.
#include <SDL_events.h>

#include <functional>
#include <optional>

#include "platform/display/stage.h"

namespace platform {

// Window pixels to stage coordinates; the origin when a size is zero.
Point windowToStage(Point windowPoint, int windowWidth, int windowHeight, double stageWidth, double stageHeight);

struct PointerInput {
  Stage::PointerKind kind;
  Point at;  // stage coordinates
};

// The stage has one pointer: the left mouse button or the first finger down.
// Other fingers, other buttons and the mouse events SDL makes up from touches
// are dropped, so a touch never counts twice.
class PointerTranslator {
 public:
  std::optional<PointerInput> translate(const SDL_Event& e, int windowWidth, int windowHeight, double stageWidth,
                                        double stageHeight);
  bool down() const { return mouseDown_ || finger_.has_value(); }

 private:
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
};

struct KeyPress {
  bool back = false;  // Escape or the system's back key
  SDL_Keycode code = SDLK_UNKNOWN;
};
// Key downs only; auto-repeat is dropped.
std::optional<KeyPress> translateKey(const SDL_Event& e);

// The hand cursor shows over what takes a tap, or inside it
// (platform/display/tap.h).
bool wantsHandCursor(const DisplayObject* target);

// What the window tells the game besides pointer input. Any may be empty.
struct WindowCallbacks {
  std::function<void()> onActivate;    // focus came back
  std::function<void()> onDeactivate;  // focus lost
  std::function<void()> onExiting;     // the window is closing
  std::function<void(const KeyPress&)> onKey;
};

// One window's events to the stage's input queue and the callbacks.
class EventRouter {
 public:
  EventRouter(Stage& stage, WindowCallbacks callbacks) : stage_(stage), callbacks_(std::move(callbacks)) {}

  // False once the window was asked to close (after onExiting ran).
  bool handle(const SDL_Event& e, int windowWidth, int windowHeight);
  bool closing() const { return closing_; }
  // Where the mouse is over the window, in stage space; empty once it left.
  std::optional<Point> hover() const { return hover_; }
  // The cursor the part under the mouse asks for.
  bool handCursorWanted() const;

 private:
  Stage& stage_;
  WindowCallbacks callbacks_;
  PointerTranslator pointer_;
  std::optional<Point> hover_;
  bool closing_ = false;
};

}  // namespace platform
