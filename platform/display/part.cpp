/*
 * Carries out calls made on a weak handle against the display object behind it, and falls back to
 * doing nothing or to a neutral value when that object is gone or of the wrong kind. Plain
 * properties go through two helpers that lock the handle for one call. Child, timeline and text
 * calls first resolve the object to a Container, Clip or TextField. Paths are walked from the
 * handle's own object. Setters are const because they change the object, not the handle.
 */
#include "platform/display/part.h"

#include "platform/core/log.h"
#include "platform/display/stage.h"

namespace platform {

namespace {
// The locked pointer lives until `f` returns, so the reference passed in stays valid even if `f`
// takes the object out of the tree.
template <typename F>
void with(const std::weak_ptr<DisplayObject>& ref, F&& f) {
  if (auto o = ref.lock()) f(*o);
}

// R is deduced from the fallback, so the fallback's type fixes the result type; hence size_t{0}
// and std::string{} at the calls.
template <typename R, typename F>
R read(const std::weak_ptr<DisplayObject>& ref, R fallback, F&& f) {
  if (auto o = ref.lock()) return f(*o);
  return fallback;
}

// An empty path gives the start itself and \"..\" climbs to the parent. Empty steps are skipped,
// so \"a//b/\" means \"a/b\" and a leading slash does not jump to the root.
Part lookup(const std::weak_ptr<DisplayObject>& start, std::string_view path, bool logMissing) {
  // Held for the walk; nothing runs during it, so the parts on the way stay
  // as they are and need no holding of their own.
  auto held = start.lock();
  if (!held) return {};
  DisplayObject* node = held.get();
  std::string_view rest = path;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    // With no slash left, npos makes this the whole rest. \"menu/ok\" gives \"menu\" and then
    // \"ok\".
    std::string_view step = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (step.empty()) continue;
    DisplayObject* next = nullptr;
    if (step == "..") {
      next = node->parent();
    } else if (node->isContainer()) {
      // The cast relies on isContainer() being true only for classes derived from Container; a new
      // override must keep to that.
      next = static_cast<Container*>(node)->childByName(step);
    }
    // Reached by an unknown name, by a name asked of a part that holds no children, and by \"..\"
    // at the root. The log gives the full path and the part where the walk stopped.
    if (!next) {
      if (logMissing) logLine("display: no part " + std::string(path) + " under " + node->debugPath());
      return {};
    }
    node = next;
  }
  return Part(node);
}
}  // namespace

// Logs a miss, while find stays quiet and suits parts that may be absent.
Part Part::part(std::string_view path) const { return lookup(ref_, path, true); }
Part Part::find(std::string_view path) const { return lookup(ref_, path, false); }
Part Part::parent() const { return read(ref_, Part{}, [](DisplayObject& o) { return Part(o.parent()); }); }
bool Part::onStage() const { return read(ref_, false, [](DisplayObject& o) { return o.onStage(); }); }
std::string Part::name() const { return read(ref_, std::string{}, [](DisplayObject& o) { return o.name; }); }
std::string Part::path() const {
  return read(ref_, std::string("<null part>"), [](DisplayObject& o) { return o.debugPath(); });
}

// The fallbacks describe an untouched transform: 0 for place and rotation, 1 for scale and alpha.
// A caller can't tell them from a live part's values without asking exists().
double Part::x() const { return read(ref_, 0.0, [](DisplayObject& o) { return o.transform.x; }); }
double Part::y() const { return read(ref_, 0.0, [](DisplayObject& o) { return o.transform.y; }); }
double Part::scaleX() const { return read(ref_, 1.0, [](DisplayObject& o) { return o.transform.scaleX; }); }
double Part::scaleY() const { return read(ref_, 1.0, [](DisplayObject& o) { return o.transform.scaleY; }); }
double Part::rotation() const { return read(ref_, 0.0, [](DisplayObject& o) { return o.transform.rotation; }); }
double Part::alpha() const { return read(ref_, 1.0, [](DisplayObject& o) { return o.transform.alpha; }); }
bool Part::visible() const { return read(ref_, false, [](DisplayObject& o) { return o.visible; }); }
void Part::setX(double v) const { with(ref_, [&](DisplayObject& o) { o.transform.x = v; }); }
void Part::setY(double v) const { with(ref_, [&](DisplayObject& o) { o.transform.y = v; }); }
void Part::setPosition(double px, double py) const {
  with(ref_, [&](DisplayObject& o) {
    o.transform.x = px;
    o.transform.y = py;
  });
}
void Part::setScaleX(double v) const { with(ref_, [&](DisplayObject& o) { o.transform.scaleX = v; }); }
void Part::setScaleY(double v) const { with(ref_, [&](DisplayObject& o) { o.transform.scaleY = v; }); }
void Part::setScale(double v) const {
  with(ref_, [&](DisplayObject& o) { o.transform.scaleX = o.transform.scaleY = v; });
}
void Part::setRotation(double v) const { with(ref_, [&](DisplayObject& o) { o.transform.rotation = v; }); }
void Part::setAlpha(double v) const { with(ref_, [&](DisplayObject& o) { o.transform.alpha = v; }); }
void Part::setVisible(bool v) const { with(ref_, [&](DisplayObject& o) { o.visible = v; }); }
Transform Part::transform() const { return read(ref_, Transform{}, [](DisplayObject& o) { return o.transform; }); }
void Part::setTransform(const Transform& t) const { with(ref_, [&](DisplayObject& o) { o.transform = t; }); }

Rect Part::bounds(const Part& space) const {
  // Held so that the space outlives the calculation. If it names no object, boundsIn gets null and
  // answers in stage space.
  auto s = space.get();
  return read(ref_, Rect{}, [&](DisplayObject& o) { return o.boundsIn(s.get()); });
}
// A dead handle gives the point back unconverted.
Point Part::localToGlobal(Point p) const { return read(ref_, p, [&](DisplayObject& o) { return o.localToGlobal(p); }); }
Point Part::globalToLocal(Point p) const { return read(ref_, p, [&](DisplayObject& o) { return o.globalToLocal(p); }); }
// A dead handle has an empty box at 0,0, so its centre is 0,0.
Point Part::centreOnStage() const { return bounds().centre(); }

size_t Part::numChildren() const {
  return read(ref_, size_t{0}, [](DisplayObject& o) -> size_t {
    return o.isContainer() ? static_cast<Container&>(o).numChildren() : 0;
  });
}

Part Part::childAt(size_t index) const {
  Container* c = container();
  if (!c || index >= c->numChildren()) return {};
  return Part(c->children()[index]);
}

Part Part::addChild(std::shared_ptr<DisplayObject> obj) const {
  Container* c = container();
  if (!c || !obj) return {};
  // The handle is made before the move below empties `obj`. It is returned only if the add
  // succeeds, so a refused cycle gives an empty Part.
  Part p(obj);
  return c->addChild(std::move(obj)) ? p : Part{};
}

Part Part::addChild(const Part& existing) const {
  auto obj = existing.get();
  // `obj` shares ownership here, so the part survives the moment between leaving its old parent
  // and joining the new one.
  return addChild(obj);
}

Part Part::addChildAt(std::shared_ptr<DisplayObject> obj, size_t index) const {
  Container* c = container();
  if (!c || !obj) return {};
  Part p(obj);
  return c->addChildAt(std::move(obj), index) ? p : Part{};
}

void Part::removeChild(const Part& child) const {
  Container* c = container();
  // Only a direct child is removed; for a part held elsewhere, the container finds no match and
  // changes nothing.
  if (auto o = child.get(); c && o) c->removeChild(o.get());
}

void Part::removeFromParent() const {
  // The parent's list may be the last owner, so `o` keeps the object alive until the removal is
  // done.
  if (auto o = get(); o && o->parent()) o->parent()->removeChild(o.get());
}

void Part::setChildIndex(const Part& child, size_t index) const {
  Container* c = container();
  if (auto o = child.get(); c && o) c->setChildIndex(o.get(), index);
}

void Part::bringToFront() const {
  // Last in the list is on top. The count can't be zero, as the part is itself in that list. With
  // three children the index is 2, the end of the list once the part has been taken out.
  if (auto o = get(); o && o->parent()) o->parent()->setChildIndex(o.get(), o->parent()->numChildren() - 1);
}

int Part::childIndex(const Part& child) const {
  Container* c = container();
  auto o = child.get();
  // -1 stands for a dead handle, a part that is no container, and a part that is not a direct
  // child.
  return c && o ? c->childIndex(o.get()) : -1;
}

bool Part::contains(const Part& descendant) const {
  auto me = get();
  auto d = descendant.get();
  if (!me || !d) return false;
  // The climb starts at the descendant itself, so a part contains itself, and then reaches any
  // depth.
  for (const DisplayObject* o = d.get(); o; o = o->parent())
    if (o == me.get()) return true;
  return false;
}

int Part::currentFrame() const {
  Clip* c = clip();
  // Frames count from 1, so 0 can only mean that there is no clip.
  return c ? c->currentFrame() : 0;
}
int Part::totalFrames() const {
  Clip* c = clip();
  return c ? c->totalFrames() : 0;
}
std::string Part::currentLabel() const {
  Clip* c = clip();
  return c ? c->currentLabel() : std::string{};
}
bool Part::hasLabel(std::string_view label) const {
  Clip* c = clip();
  return c && c->hasLabel(label);
}

// Timeline calls keep the clip alive through the call: its own scripts may
// remove it.
#define WITH_CLIP(body)                                    \
  if (auto o = get()) {                                    \
    if (auto* c = dynamic_cast<Clip*>(o.get())) { body; } \
  }

void Part::gotoAndStop(int frame) const { WITH_CLIP(c->gotoAndStop(frame)) }
void Part::gotoAndPlay(int frame) const { WITH_CLIP(c->gotoAndPlay(frame)) }
// The clip's yes or no is dropped here; an unknown label shows only in the log, and the clip keeps
// its frame and play state.
void Part::gotoAndStop(std::string_view label) const { WITH_CLIP(c->gotoAndStop(label)) }
void Part::gotoAndPlay(std::string_view label) const { WITH_CLIP(c->gotoAndPlay(label)) }
// Only sets the flag; the frame moves when advanceFrame is called.
void Part::play() const { WITH_CLIP(c->play()) }
void Part::stop() const { WITH_CLIP(c->stop()) }
void Part::nextFrame() const { WITH_CLIP(c->nextFrame()) }
void Part::prevFrame() const { WITH_CLIP(c->prevFrame()) }
bool Part::playing() const {
  Clip* c = clip();
  return c && c->playing();
}
void Part::bindFrame(int frame, std::function<void()> script) const { WITH_CLIP(c->bindFrame(frame, std::move(script))) }
void Part::bindFrame(std::string_view label, std::function<void()> script) const {
  WITH_CLIP(c->bindFrame(label, std::move(script)))
}
#undef WITH_CLIP

Value Part::prop(std::string_view key) const {
  // Returns a copy, so changing it does not touch the stored value. A missing key and a dead
  // handle both give a default Value; hasProp tells a missing key from a stored default.
  return read(ref_, Value{}, [&](DisplayObject& o) {
    auto it = o.props.find(key);
    return it == o.props.end() ? Value{} : it->second;
  });
}
bool Part::hasProp(std::string_view key) const {
  return read(ref_, false, [&](DisplayObject& o) { return o.props.find(key) != o.props.end(); });
}
void Part::setProp(std::string_view key, Value v) const {
  // Replaces any value already under the key. Indexing the map needs a real string, whereas find
  // takes the view directly through the map's std::less<> comparator.
  with(ref_, [&](DisplayObject& o) { o.props[std::string(key)] = std::move(v); });
}
void Part::clearProp(std::string_view key) const {
  with(ref_, [&](DisplayObject& o) {
    auto it = o.props.find(key);
    if (it != o.props.end()) o.props.erase(it);
  });
}

std::string Part::text() const {
  TextField* t = textField();
  return t ? t->text : std::string{};
}
void Part::setText(std::string t) const {
  // Only the shown text changes. The field's params keep the text it was created with, and its
  // bounds stay at params.box however long the new text is.
  if (TextField* f = textField()) f->text = std::move(t);
}
bool Part::isText() const { return textField() != nullptr; }

void Part::setMouseEnabled(bool v) const { with(ref_, [&](DisplayObject& o) { o.mouseEnabled = v; }); }
void Part::setMouseChildren(bool v) const {
  // The flag exists on containers only, so for other parts this does nothing and the getter says
  // false.
  if (Container* c = container()) c->mouseChildren = v;
}
bool Part::mouseEnabled() const { return read(ref_, false, [](DisplayObject& o) { return o.mouseEnabled; }); }
bool Part::mouseChildren() const {
  Container* c = container();
  return c && c->mouseChildren;
}
void Part::setButtonMode(bool v) const { with(ref_, [&](DisplayObject& o) { o.buttonMode = v; }); }
void Part::setInputEnabled(bool v) const { with(ref_, [&](DisplayObject& o) { o.inputEnabled = v; }); }
bool Part::inputEnabled() const { return read(ref_, false, [](DisplayObject& o) { return o.inputEnabled; }); }
// Replaces the whole filter list with this one glow; addFilter appends, so repeated calls to that
// one stack up.
void Part::setGlow(const GlowFilter& f) const { with(ref_, [&](DisplayObject& o) { o.filters = {f}; }); }
void Part::addFilter(const GlowFilter& f) const { with(ref_, [&](DisplayObject& o) { o.filters.push_back(f); }); }
void Part::clearFilters() const { with(ref_, [](DisplayObject& o) { o.filters.clear(); }); }
size_t Part::filterCount() const { return read(ref_, size_t{0}, [](DisplayObject& o) { return o.filters.size(); }); }

bool Part::on(EventType type, std::string key, Listener fn) const {
  // False also covers a dead handle; otherwise the answer is the listener list's own.
  return read(ref_, false, [&](DisplayObject& o) { return o.listeners.add(type, std::move(key), std::move(fn)); });
}
bool Part::off(EventType type, const std::string& key) const {
  return read(ref_, false, [&](DisplayObject& o) { return o.listeners.remove(type, key); });
}
bool Part::hasListener(EventType type, const std::string& key) const {
  return read(ref_, false, [&](DisplayObject& o) { return o.listeners.has(type, key); });
}
void Part::clearListeners() const { with(ref_, [](DisplayObject& o) { o.listeners.clear(); }); }

bool Part::hitTest(const Part& other) const {
  if (!exists() || !other.exists()) return false;
  // Compares upright boxes, not shapes, so two rotated parts can hit while their drawings are
  // apart. Boxes that only touch do not hit.
  return bounds().intersects(other.bounds());
}

bool Part::hitTestPoint(Point p) const {
  // Needed because a dead handle's box is empty at 0,0 and contains() counts edges: without this
  // test the point 0,0 would hit a part that is gone.
  if (!exists()) return false;
  return bounds().contains(p);
}

// A dead handle and an object of another type both give null. The lock ends on return, so the raw
// pointer owns nothing: use it at once, and hold get() across a call that may run scripts, as the
// timeline calls do.
Clip* Part::clip() const { return dynamic_cast<Clip*>(ref_.lock().get()); }
TextField* Part::textField() const { return dynamic_cast<TextField*>(ref_.lock().get()); }
Container* Part::container() const { return dynamic_cast<Container*>(ref_.lock().get()); }

}  // namespace platform
