// Pointer input on the stage: hit testing, press/release/click with
// bubbling, and dragging.
//
// Hit testing walks the tree top-down. A part with mouseEnabled off is
// transparent for its own shape (a touch goes through to what lies below) but
// its children still count; a container with mouseChildren off takes hits on
// its children as its own. A subtree with input switched off swallows any
// touch that lands on something it draws.
#include <algorithm>

#include "platform/display/stage.h"

namespace platform {

// The stage shares ownership of its root, and the root points back through stageOwner_. The
// constructor, setRoot and the destructor keep that pointer in step, because the clip may outlive
// the stage.
Stage::Stage(double width, double height) : width_(width), height_(height), root_(Clip::create()) {
  root_->stageOwner_ = this;
}

Stage::~Stage() {
  if (root_) root_->stageOwner_ = nullptr;
}

void Stage::setRoot(std::shared_ptr<Clip> root) {
  if (!root) return;
  if (root_) root_->stageOwner_ = nullptr;
  // The bubble path climbs until a part has no parent, so a root must have none. The root argument
  // keeps the clip alive while its old parent lets go of it.
  if (root->parent()) root->parent()->removeChild(root.get());
  root_ = std::move(root);
  root_->stageOwner_ = this;
}

namespace {

// Tells whether the node or a visible part below it covers the point, whatever their input
// switches say. The inverse matrix brings the point into the node's own space; a node scaled to
// zero has no inverse, so its own shape is never hit.
bool drawnAt(const DisplayObject& node, const Matrix& parentM, Point p) {
  if (!node.visible) return false;
  Matrix m = parentM * node.localMatrix();
  Rect own = node.ownBounds();
  if (!own.empty() && m.invertible() && own.contains(m.inverted().apply(p))) return true;
  if (node.isContainer())
    for (const auto& c : static_cast<const Container&>(node).children())
      if (drawnAt(*c, m, p)) return true;
  return false;
}

struct Probe {
  DisplayObject* target = nullptr;
  DisplayObject* graphic = nullptr;
  DisplayObject* blockedBy = nullptr;
  // A blocked touch counts as a hit too, which stops the search from reaching the siblings
  // underneath.
  bool hit() const { return target || blockedBy; }
};

Probe probe(DisplayObject& node, const Matrix& parentM, Point p) {
  Probe r;
  if (!node.visible) return r;
  Matrix m = parentM * node.localMatrix();
  if (!node.inputEnabled) {
    if (drawnAt(node, parentM, p)) r.blockedBy = r.graphic = &node;
    return r;
  }
  if (node.isContainer()) {
    auto& box = static_cast<Container&>(node);
    if (!box.mouseChildren) {
      // With mouseEnabled off as well, the container yields no hit and the touch goes on to what
      // lies below it.
      if (node.mouseEnabled && drawnAt(node, parentM, p)) r.target = r.graphic = &node;
      return r;
    }
    const auto& kids = box.children();
    // Last child first, so the later of two overlapping siblings wins; the container's own shape
    // is tried only after all its children.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Probe c = probe(**it, m, p);
      if (c.hit()) return c;
    }
  }
  if (node.mouseEnabled) {
    Rect own = node.ownBounds();
    if (!own.empty() && m.invertible() && own.contains(m.inverted().apply(p))) r.target = r.graphic = &node;
  }
  return r;
}

}  // namespace

HitResult Stage::hitTest(Point p) const {
  HitResult out;
  Probe r = probe(*root_, Matrix{}, p);
  if (r.blockedBy) {
    out.blockedBy = Part(r.blockedBy);
    out.graphic = Part(r.graphic);
    return out;
  }
  // A touch that hits nothing goes to the root, so its listeners still hear it; r.graphic is null
  // in that case.
  out.target = r.target ? Part(r.target) : root();
  out.graphic = Part(r.graphic);
  return out;
}

void Stage::dispatch(const Part& target, EventType type, Point stagePoint) {
  auto t = target.get();
  if (!t) return;
  // The path and every listener list are fixed when the dispatch begins.
  std::vector<std::pair<std::shared_ptr<DisplayObject>, ListenerList::Snapshot>> path;
  for (DisplayObject* o = t.get(); o; o = o->parent()) {
    auto snap = o->listeners.snapshot(type);
    // The shared pointers keep every part on the path alive to the end, even if a listener takes
    // one out of the tree.
    path.emplace_back(o->shared_from_this(), std::move(snap));
  }
  Event e;
  e.type = type;
  e.target = t;
  e.stage = stagePoint;
  for (auto& [node, snap] : path) {
    if (snap.empty()) continue;
    e.currentTarget = node;
    ListenerList::run(snap, e);
    if (e.propagationStopped) break;
  }
}

void Stage::post(PointerKind kind, Point p) { queue_.emplace_back(kind, p); }

void Stage::processInput() {
  while (!queue_.empty()) {
    auto [kind, p] = queue_.front();
    // Taken off before it is handled, so a listener may post more input; that is handled in this
    // same loop.
    queue_.pop_front();
    if (inputObserver_) inputObserver_();
    switch (kind) {
      case PointerKind::Down: pointerDown(p); break;
      case PointerKind::Move: pointerMove(p); break;
      case PointerKind::Up: pointerUp(p); break;
    }
  }
}

void Stage::pointerDown(Point p) {
  pointer_ = p;
  // The dragged part moves first, so the hit test finds it at its new place.
  followDrag();
  HitResult h = hitTest(p);
  // Stored before the blocked check, so a blocked press also replaces the part remembered from an
  // earlier one.
  pressed_ = h.target;
  if (h.blocked()) return;
  dispatch(h.target, EventType::Press, p);
}

void Stage::pointerMove(Point p) {
  pointer_ = p;
  followDrag();
  HitResult h = hitTest(p);
  if (h.blocked()) return;
  dispatch(h.target, EventType::PointerMove, p);
}

void Stage::pointerUp(Point p) {
  pointer_ = p;
  followDrag();
  HitResult h = hitTest(p);
  Part pressed = pressed_;
  pressed_ = {};
  if (h.blocked()) return;
  dispatch(h.target, EventType::Release, p);
  // Pressing one part and letting go over another gives the second a release but no click. The
  // pressed part is checked only now because the Release listeners may have removed it.
  if (pressed.exists() && pressed.is(h.target)) dispatch(h.target, EventType::Click, p);
}

void Stage::startDrag(const Part& part, bool lockCentre, std::optional<Rect> bounds) {
  auto o = part.get();
  if (!o || !o->parent()) return;
  Point local = o->parent()->globalToLocal(pointer_);
  // What to add to the pointer to get the part's position: a part at x 100 grabbed at 90 has
  // offset 10, so a pointer at 150 puts it at 160.
  Point offset{o->transform.x - local.x, o->transform.y - local.y};
  if (lockCentre) {
    Rect b = o->boundsIn(o->parent());
    Point c = b.centre();
    // Origin minus centre: an origin at 100 with the centre at 120 gives -20, and the followDrag
    // below moves the centre under the pointer at once.
    offset = {o->transform.x - c.x, o->transform.y - c.y};
  }
  drag_ = {part, offset, bounds};
  followDrag();
}

void Stage::stopDrag() { drag_ = {}; }

void Stage::followDrag() {
  auto o = drag_.part.get();
  // The drag is skipped, not ended: a part put back under a parent follows the pointer again.
  if (!o || !o->parent()) return;
  Point local = o->parent()->globalToLocal(pointer_);
  double nx = local.x + drag_.offset.x, ny = local.y + drag_.offset.y;
  if (drag_.bounds) {
    const Rect& b = *drag_.bounds;
    // The bounds are in the parent's coordinates and limit the part's origin, not its edges. A
    // negative width counts as 0, since std::clamp needs its low end no higher than its high end.
    nx = std::clamp(nx, b.x, b.x + std::max(0.0, b.width));
    ny = std::clamp(ny, b.y, b.y + std::max(0.0, b.height));
  }
  o->transform.x = nx;
  o->transform.y = ny;
}

}  // namespace platform
