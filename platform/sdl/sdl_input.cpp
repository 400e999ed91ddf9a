/*
 * Turns SDL events into stage pointer input, key presses and window callbacks. The router deals
 * with quit and window events first, then keys, and offers the rest to the pointer translator,
 * whose result is posted to the stage. It also remembers the last mouse position, which decides
 * the cursor.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL_touch.h>

#include "platform/display/tap.h"

namespace platform {

// For an 800x480 stage in a 1600x960 window, (400, 240) becomes (200, 120).
Point windowToStage(Point windowPoint, int windowWidth, int windowHeight, double stageWidth, double stageHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {};
  return {windowPoint.x * stageWidth / windowWidth, windowPoint.y * stageHeight / windowHeight};
}

// Mouse and finger shut each other out: whichever goes down first holds the pointer until it is
// released, so the stage gets one Down and one Up in turn.
std::optional<PointerInput> PointerTranslator::translate(const SDL_Event& e, int windowWidth, int windowHeight,
                                                         double stageWidth, double stageHeight) {
  auto fromWindow = [&](int x, int y) {
    return windowToStage({static_cast<double>(x), static_cast<double>(y)}, windowWidth, windowHeight, stageWidth,
                         stageHeight);
  };
  // Finger positions come normalised to the window: 0..1 on each axis.
  auto fromFinger = [&](float x, float y) { return Point{x * stageWidth, y * stageHeight}; };
  using K = Stage::PointerKind;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) return std::nullopt;
      mouseDown_ = true;
      return PointerInput{K::Down, fromWindow(e.button.x, e.button.y)};
    case SDL_MOUSEBUTTONUP:
      // A release whose press was dropped is dropped too.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return std::nullopt;
      mouseDown_ = false;
      return PointerInput{K::Up, fromWindow(e.button.x, e.button.y)};
    case SDL_MOUSEMOTION:
      // Moves pass with no button held, which is what keeps hover up to date.
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) return std::nullopt;
      return PointerInput{K::Move, fromWindow(e.motion.x, e.motion.y)};
    case SDL_FINGERDOWN:
      if (finger_ || mouseDown_) return std::nullopt;
      finger_ = e.tfinger.fingerId;
      return PointerInput{K::Down, fromFinger(e.tfinger.x, e.tfinger.y)};
    case SDL_FINGERMOTION:
      if (!finger_ || *finger_ != e.tfinger.fingerId) return std::nullopt;
      return PointerInput{K::Move, fromFinger(e.tfinger.x, e.tfinger.y)};
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != e.tfinger.fingerId) return std::nullopt;
      // Another finger still on the screen does not take over; its events are dropped until a new
      // finger goes down.
      finger_.reset();
      return PointerInput{K::Up, fromFinger(e.tfinger.x, e.tfinger.y)};
    default:
      return std::nullopt;
  }
}

std::optional<KeyPress> translateKey(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return std::nullopt;
  KeyPress k;
  k.code = e.key.keysym.sym;
  k.back = e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
           e.key.keysym.sym == SDLK_AC_BACK;
  return k;
}

bool wantsHandCursor(const DisplayObject* target) { return tapOwner(target) != nullptr; }

bool EventRouter::handle(const SDL_Event& e, int windowWidth, int windowHeight) {
  if (closing_) return false;
  switch (e.type) {
    case SDL_QUIT:
      // Set before the callback, so an event handled from inside it is already refused.
      closing_ = true;
      if (callbacks_.onExiting) callbacks_.onExiting();
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && callbacks_.onDeactivate) callbacks_.onDeactivate();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && callbacks_.onActivate) callbacks_.onActivate();
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) hover_.reset();
      return true;
    default:
      break;
  }
  if (auto key = translateKey(e)) {
    if (callbacks_.onKey) callbacks_.onKey(*key);
    return true;
  }
  if (auto in = pointer_.translate(e, windowWidth, windowHeight, stage_.width(), stage_.height())) {
    stage_.post(in->kind, in->at);
    // Touches leave hover alone, and so do mouse events the translator dropped.
    if (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) hover_ = in->at;
  }
  return true;
}

bool EventRouter::handCursorWanted() const {
  if (!hover_) return false;
  // Tested afresh on each call, so the answer follows changes in the display tree even while the
  // mouse rests.
  HitResult hit = stage_.hitTest(*hover_);
  return !hit.blocked() && wantsHandCursor(hit.target.raw());
}

}  // namespace platform
