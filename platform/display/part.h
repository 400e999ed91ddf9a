#pragma once
// Part: the handle game code keeps to a display object. It never keeps the
// object alive; once the object is gone (or was never there) the handle is a
// null part: reads give neutral values and writes do nothing.
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/display_object.h"

namespace platform {

class Part {
 public:
  Part() = default;
  Part(std::nullptr_t) {}
  Part(const std::shared_ptr<DisplayObject>& obj) : ref_(obj) {}
  Part(const std::weak_ptr<DisplayObject>& ref) : ref_(ref) {}
  Part(DisplayObject* obj) : ref_(obj ? obj->weak_from_this() : std::weak_ptr<DisplayObject>{}) {}

  bool exists() const { return !ref_.expired(); }
  explicit operator bool() const { return exists(); }
  std::shared_ptr<DisplayObject> get() const { return ref_.lock(); }
  const std::weak_ptr<DisplayObject>& ref() const { return ref_; }
  bool is(const Part& o) const { return !ref_.owner_before(o.ref_) && !o.ref_.owner_before(ref_) && exists(); }
  bool operator==(const Part& o) const { return is(o); }

  // Lookup by "a/b/c" below this part. part() logs one line when something
  // on the path is missing; find() is for code that asks on purpose.
  Part part(std::string_view path) const;
  Part find(std::string_view path) const;
  Part child(std::string_view childName) const { return part(childName); }
  Part parent() const;
  bool onStage() const;

  std::string name() const;
  std::string path() const;

  // Transform and look.
  double x() const;
  double y() const;
  double scaleX() const;
  double scaleY() const;
  double rotation() const;
  double alpha() const;
  bool visible() const;
  void setX(double v) const;
  void setY(double v) const;
  void setPosition(double x, double y) const;
  void setScaleX(double v) const;
  void setScaleY(double v) const;
  void setScale(double v) const;
  void setRotation(double v) const;
  void setAlpha(double v) const;
  void setVisible(bool v) const;
  Transform transform() const;
  void setTransform(const Transform& t) const;
  Rect bounds(const Part& space = {}) const;  // empty space: stage
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  Point centreOnStage() const;

  // Children.
  size_t numChildren() const;
  Part childAt(size_t index) const;
  Part addChild(std::shared_ptr<DisplayObject> obj) const;
  Part addChild(const Part& existing) const;  // moves a part already owned elsewhere
  Part addChildAt(std::shared_ptr<DisplayObject> obj, size_t index) const;
  void removeChild(const Part& c) const;
  void removeFromParent() const;
  void setChildIndex(const Part& c, size_t index) const;
  void bringToFront() const;  // top of its parent
  int childIndex(const Part& c) const;
  bool contains(const Part& descendant) const;  // itself or below

  // Timeline.
  int currentFrame() const;
  int totalFrames() const;
  std::string currentLabel() const;
  bool hasLabel(std::string_view label) const;
  void gotoAndStop(int frame) const;
  void gotoAndPlay(int frame) const;
  void gotoAndStop(std::string_view label) const;
  void gotoAndPlay(std::string_view label) const;
  void gotoAndStop(const char* label) const { gotoAndStop(std::string_view(label)); }
  void gotoAndPlay(const char* label) const { gotoAndPlay(std::string_view(label)); }
  void play() const;
  void stop() const;
  void nextFrame() const;
  void prevFrame() const;
  bool playing() const;
  void bindFrame(int frame, std::function<void()> script) const;
  void bindFrame(std::string_view label, std::function<void()> script) const;

  // Dynamic properties.
  Value prop(std::string_view key) const;
  bool hasProp(std::string_view key) const;
  void setProp(std::string_view key, Value v) const;
  void clearProp(std::string_view key) const;

  // Text fields.
  std::string text() const;
  void setText(std::string t) const;
  bool isText() const;

  // Input flags and filters.
  void setMouseEnabled(bool v) const;
  void setMouseChildren(bool v) const;
  bool mouseEnabled() const;
  bool mouseChildren() const;
  void setButtonMode(bool v) const;
  void setInputEnabled(bool v) const;
  bool inputEnabled() const;
  void setGlow(const GlowFilter& f) const;  // replaces the filters
  void addFilter(const GlowFilter& f) const;
  void clearFilters() const;
  size_t filterCount() const;

  // Listeners (see ListenerList for the keying rule).
  bool on(EventType type, std::string key, Listener fn) const;
  bool off(EventType type, const std::string& key) const;
  bool hasListener(EventType type, const std::string& key) const;
  void clearListeners() const;

  // Bounding-box hit test in stage space.
  bool hitTest(const Part& other) const;
  bool hitTestPoint(Point stagePoint) const;

  DisplayObject* raw() const { return ref_.lock().get(); }
  Clip* clip() const;
  TextField* textField() const;
  Container* container() const;

 private:
  std::weak_ptr<DisplayObject> ref_;
};

// The object behind an event's target or current target.
inline Part targetOf(const Event& e) { return Part(e.target); }
inline Part currentTargetOf(const Event& e) { return Part(e.currentTarget); }

}  // namespace platform
