#pragma once
// The stage: the root of the display tree, its size, and the pointer input
// that reaches it (real touches and scripted taps alike go through post*()).
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/part.h"

namespace platform {

struct HitResult {
  Part target;        // innermost enabled part under the point; root when none
  Part graphic;       // the drawn part actually under the point, if any
  Part blockedBy;     // set when an input-locked subtree swallowed the touch
  bool blocked() const { return blockedBy.exists(); }
};

class Stage {
 public:
  Stage(double width, double height);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  double width() const { return width_; }
  double height() const { return height_; }
  Clip& rootClip() { return *root_; }
  Part root() const { return Part(std::static_pointer_cast<DisplayObject>(root_)); }
  // Replaces the root (the app's main clip becomes the root).
  void setRoot(std::shared_ptr<Clip> root);

  // Pointer input, queued and handled at the next frame step.
  enum class PointerKind { Down, Move, Up };
  void post(PointerKind kind, Point stagePoint);
  void processInput();
  // Told of every pointer event handled, scripted or real (the idle timer).
  void setInputObserver(std::function<void()> observer) { inputObserver_ = std::move(observer); }
  bool inputPending() const { return !queue_.empty(); }

  // Immediate handling, for the queue and for tests of dispatch itself.
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);

  HitResult hitTest(Point stagePoint) const;
  Point pointer() const { return pointer_; }
  Part pressed() const { return pressed_; }

  // Dragging: the part follows the pointer, keeping the grab offset or centred
  // on it, kept inside bounds (in the parent's space) when given.
  void startDrag(const Part& part, bool lockCentre = false, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();
  Part dragging() const { return drag_.part; }

  // Sends the event to the target and bubbles it up to the root.
  static void dispatch(const Part& target, EventType type, Point stagePoint);

 private:
  void followDrag();

  double width_, height_;
  std::shared_ptr<Clip> root_;
  std::deque<std::pair<PointerKind, Point>> queue_;
  std::function<void()> inputObserver_;
  Point pointer_;
  Part pressed_;
  struct Drag {
    Part part;
    Point offset;  // part origin minus pointer, in the parent's space
    std::optional<Rect> bounds;
  } drag_;
};

}  // namespace platform
