/*
 * Answers questions about the display tree by climbing parent pointers, and edits it by changing
 * child lists. An edit keeps two things in step: the container's list, which owns the child, and
 * the child's raw parent pointer. It also raises one shared version counter, so a reader can
 * compare two readings to learn that the tree changed. Adds all pass through addChildAt, which
 * first detaches the child with removeChild.
 */
#include "platform/display/display_object.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "platform/display/tree_version.h"

namespace platform {

namespace {
// One count for all trees in the process. Relaxed order keeps the count exact but orders no other
// memory, so it does not publish an edit to another thread.
std::atomic<std::uint64_t> treeVersion{0};
}  // namespace

std::uint64_t displayTreeVersion() { return treeVersion.load(std::memory_order_relaxed); }
void detail::displayTreeChanged() { treeVersion.fetch_add(1, std::memory_order_relaxed); }

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Stage* DisplayObject::stage() const {
  // Only a stage's root carries stageOwner_, so a detached part gets null here.
  return root()->stageOwner_;
}

bool DisplayObject::onStage() const { return stage() != nullptr; }

Rect DisplayObject::ownBounds() const {
  if (!symbol_ || symbol_->look.shape == ShapeKind::None) {
    // A picture without a shape still has its box.
    if (symbol_ && !symbol_->look.picture.empty()) return symbol_->look.box;
    return {};
  }
  return symbol_->look.box;
}

Rect DisplayObject::localBounds() const { return ownBounds(); }

Matrix DisplayObject::globalMatrix() const {
  Matrix m = localMatrix();
  // The parent goes on the left, so the part's own matrix applies first. A part at x 5 in an
  // unrotated parent at x 10 with scale 2 lands at 10 + 2 * 5 = 20.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  Matrix toStage = globalMatrix();
  // Up to the root, then down into `space`; this has meaning only when both share a root. A space
  // scaled to zero has an all-zero inverse, which collapses the box to nothing at 0,0.
  Matrix m = space ? space->globalMatrix().inverted() * toStage : toStage;
  return m.applyBounds(localBounds());
}

bool DisplayObject::visibleOnStage() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible) return false;
  return true;
}

double DisplayObject::worldAlpha() const {
  double a = 1;
  for (const DisplayObject* o = this; o; o = o->parent_) a *= o->transform.alpha;
  return a;
}

std::string DisplayObject::debugPath() const {
  std::vector<const DisplayObject*> chain;
  // Runner paths start below the stage root, so the root itself is left out.
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->stageOwner_ || o == this) chain.push_back(o);
  std::string out;
  // The chain was gathered from the part upwards, so it is read backwards.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name.empty() ? std::string("?") : (*it)->name;
  }
  return out;
}

std::shared_ptr<Container> Container::create() {
  // make_shared needs a public constructor; the local struct can reach the protected one and
  // offers that.
  struct Made : Container {};
  return std::make_shared<Made>();
}

Container::~Container() {
  detail::displayTreeChanged();
  for (auto& c : children_)
    if (c) c->parent_ = nullptr;
}

bool Container::addChild(std::shared_ptr<DisplayObject> child) {
  // The size counts a child that is already here; addChildAt corrects for it, so the child still
  // ends on top.
  return addChildAt(std::move(child), children_.size());
}

bool Container::addChildAt(std::shared_ptr<DisplayObject> child, size_t index) {
  if (!child) return false;
  // Refuse to put a container inside itself.
  for (DisplayObject* o = this; o; o = o->parent_)
    if (o == child.get()) {
      logLine("display: refused to add " + child->debugPath() + " inside itself");
      return false;
    }
  // Read before removeChild clears parent_. A child that stays in its parent keeps its placement,
  // so go-tos still manage it.
  const bool sameParent = child->parent_ == this;
  if (sameParent) {
    // `index` counts places before the child is taken out, so a later place shifts down by one. In
    // A B C, adding A at 2 becomes 1 and gives B A C.
    int cur = childIndex(child.get());
    if (cur >= 0 && index > static_cast<size_t>(cur)) --index;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  if (!sameParent) {
    // Moved in by code: the old parent's placement means nothing here, and
    // this clip's go-tos must leave it where it is.
    child->placementIndex_ = -1;
    child->spanFirst_ = child->spanLast_ = 0;
  }
  // Clamped only now, since the removal may have shortened this list.
  index = std::min(index, children_.size());
  child->parent_ = this;
  detail::displayTreeChanged();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  return true;
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  // The list may hold the last reference, so one is taken before the erase; parent_ is written
  // after it.
  auto keep = *it;
  children_.erase(it);
  keep->parent_ = nullptr;
  detail::displayTreeChanged();
  return keep;
}

void Container::removeAllChildren() {
  auto old = std::move(children_);
  children_.clear();
  detail::displayTreeChanged();
  for (auto& c : old) c->parent_ = nullptr;
}

bool Container::setChildIndex(DisplayObject* child, size_t index) {
  int cur = childIndex(child);
  if (cur < 0) return false;
  auto keep = children_[static_cast<size_t>(cur)];
  detail::displayTreeChanged();
  children_.erase(children_.begin() + cur);
  // Here the index is the final place, with no shift as in addChildAt: in A B C, moving A to 2
  // gives B C A.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
  return true;
}

int Container::childIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

DisplayObject* Container::childByName(std::string_view childName) const {
  // Sibling names mostly differ only at their end ("zoom1", "zoom2"), so
  // the last character is tried before the whole name.
  const std::size_t n = childName.size();
  for (const auto& c : children_) {
    const std::string& own = c->name;
    if (own.size() != n) continue;
    // The n == 0 test keeps n - 1 from wrapping round; an empty name matches the first unnamed
    // child.
    if (n == 0 || (own[n - 1] == childName[n - 1] && std::memcmp(own.data(), childName.data(), n) == 0)) return c.get();
  }
  return nullptr;
}

Rect Container::localBounds() const {
  Rect r = ownBounds();
  for (const auto& c : children_) {
    if (!c->visible) continue;
    r = r.united(c->localMatrix().applyBounds(c->localBounds()));
  }
  return r;
}

std::shared_ptr<TextField> TextField::create(const TextSpec& params) {
  struct Made : TextField {};
  auto t = std::make_shared<Made>();
  t->params = params;
  t->text = params.text;
  return t;
}

}  // namespace platform
