// The go-to. Rules it keeps:
// - A placed part whose span covers both the old and the new frame keeps its
//   instance and its state (position, frame, properties, listeners).
// - A part whose span does not cover the new frame is removed.
// - A part whose span covers the new frame but not the old one is created as
//   the art places it, at its depth among the placed parts; parts added by
//   code stay where they are.
// - Then the frame's script runs, then the frame-1 scripts of the parts
//   created in this showing (parents before children), including scripts the
//   frame script bound to them; a part removed meanwhile is skipped.
// - A go-to asked for on a clip while its own script runs is held and runs
//   when that script returns.
// - A go-to onto the frame already shown does nothing.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/display/display_object.h"
#include "platform/display/tree_version.h"

namespace platform {

std::shared_ptr<Clip> Clip::create() {
  struct Made : Clip {};
  return std::make_shared<Made>();
}

int Clip::totalFrames() const { return symbol_ ? std::max(1, symbol_->frameCount) : 1; }
double Clip::frameRate() const { return symbol_ && symbol_->frameRate > 0 ? symbol_->frameRate : 24; }
int Clip::frameOfLabel(std::string_view label) const { return symbol_ ? symbol_->frameOfLabel(label) : 0; }
std::string Clip::currentLabel() const { return symbol_ ? symbol_->labelAt(frame_) : std::string{}; }

std::string Clip::currentFrameLabel() const {
  if (!symbol_) return {};
  for (const auto& l : symbol_->labels)
    if (l.frame == frame_) return l.name;
  return {};
}

static bool covers(const Placement& p, int frame) { return p.first <= frame && frame <= p.last; }

std::shared_ptr<DisplayObject> Clip::makePlaced(size_t i, std::vector<std::shared_ptr<Clip>>& created) {
  if (i >= symbol_->resolved.size() || !symbol_->resolved[i]) return nullptr;
  auto child = library_->instantiate(*symbol_->resolved[i], created);
  if (!child) return nullptr;
  const Placement& p = symbol_->placements[i];
  child->name = p.name;
  child->transform = p.transform;
  child->visible = p.visible;
  child->placementIndex_ = static_cast<int>(i);
  child->spanFirst_ = p.first;
  child->spanLast_ = p.last;
  child->parent_ = this;
  return child;
}

void Clip::buildInitial(std::vector<std::shared_ptr<Clip>>& created) {
  frame_ = 1;
  if (!symbol_ || !library_) return;
  playing_ = symbol_->autoPlay;
  const auto& ps = symbol_->placements;
  for (size_t i = 0; i < ps.size(); ++i) {
    if (!covers(ps[i], 1)) continue;
    if (auto child = makePlaced(i, created)) {
      children_.push_back(std::move(child));
      detail::displayTreeChanged();
    }
  }
}

void Clip::reconcile(int frame, std::vector<std::shared_ptr<Clip>>& created) {
  if (!symbol_ || !library_) return;
  const auto& ps = symbol_->placements;
  const int old = frame_;

  // Parts made for the new frame, in depth order.
  std::vector<std::shared_ptr<DisplayObject>> fresh;
  for (size_t i = 0; i < ps.size(); ++i) {
    if (!covers(ps[i], frame) || covers(ps[i], old)) continue;
    if (auto child = makePlaced(i, created)) fresh.push_back(std::move(child));
  }

  // Merge: keep what stays, drop what left its span, slot the new ones in by
  // depth among the placed parts.
  std::vector<std::shared_ptr<DisplayObject>> out;
  out.reserve(children_.size() + fresh.size());
  size_t k = 0;
  size_t afterLastPlaced = 0;
  bool changed = !fresh.empty();
  for (auto& c : children_) {
    if (c->placementIndex_ >= 0) {
      const Placement& p = ps[static_cast<size_t>(c->placementIndex_)];
      if (!covers(p, frame)) {
        c->parent_ = nullptr;
        changed = true;
        continue;
      }
      while (k < fresh.size() && fresh[k]->placementIndex_ < c->placementIndex_) out.push_back(std::move(fresh[k++]));
      out.push_back(std::move(c));
      afterLastPlaced = out.size();
    } else {
      out.push_back(std::move(c));
    }
  }
  if (k < fresh.size()) {
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(afterLastPlaced),
               std::make_move_iterator(fresh.begin() + static_cast<std::ptrdiff_t>(k)),
               std::make_move_iterator(fresh.end()));
  }
  // The dropped ones may still be referenced by a script on the stack; they
  // are released with `removed` at the end of this function at the earliest.
  std::vector<std::shared_ptr<DisplayObject>> removed;
  for (auto& c : children_)
    if (c) removed.push_back(std::move(c));
  children_ = std::move(out);
  if (changed) detail::displayTreeChanged();
}

static bool isBelow(const DisplayObject* node, const DisplayObject* ancestor) {
  for (const DisplayObject* o = node; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

void Clip::showFrame(int target) {
  target = std::clamp(target, 1, totalFrames());
  if (scriptDepth_ > 0) {
    pendingGoto_ = std::make_pair(target, playing_);
    return;
  }
  if (target == frame_) return;
  auto keep = shared_from_this();
  std::vector<std::shared_ptr<Clip>> created;
  reconcile(target, created);
  frame_ = target;
  runScript(frame_);
  for (auto& c : created) {
    if (!isBelow(c.get(), this) || c->frame_ != 1) continue;
    c->runScript(1);
  }
}

void Clip::runScript(int frame) {
  auto it = scripts_.find(frame);
  if (it != scripts_.end()) {
    auto fn = it->second;  // survives a rebinding inside the script
    auto keep = shared_from_this();
    ++scriptDepth_;
    (*fn)();
    --scriptDepth_;
  }
  if (scriptDepth_ == 0 && pendingGoto_) {
    auto [f, play] = *pendingGoto_;
    pendingGoto_.reset();
    playing_ = play;
    showFrame(f);
  }
}

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  showFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  showFrame(frame);
}

bool Clip::gotoAndStop(std::string_view label) {
  int f = frameOfLabel(label);
  if (f == 0) {
    logLine("display: " + debugPath() + " has no label " + std::string(label));
    return false;
  }
  gotoAndStop(f);
  return true;
}

bool Clip::gotoAndPlay(std::string_view label) {
  int f = frameOfLabel(label);
  if (f == 0) {
    logLine("display: " + debugPath() + " has no label " + std::string(label));
    return false;
  }
  gotoAndPlay(f);
  return true;
}

void Clip::nextFrame() {
  playing_ = false;
  if (frame_ < totalFrames()) showFrame(frame_ + 1);
}

void Clip::prevFrame() {
  playing_ = false;
  if (frame_ > 1) showFrame(frame_ - 1);
}

void Clip::advanceFrame() {
  int total = totalFrames();
  if (frame_ < total) {
    showFrame(frame_ + 1);
    if (frame_ == total && !(symbol_ && symbol_->loops)) playing_ = false;
  } else if (symbol_ && symbol_->loops && total > 1) {
    showFrame(1);
  } else {
    playing_ = false;
  }
}

void Clip::bindFrame(int frame, Script script) {
  if (frame < 1 || frame > totalFrames()) {
    logLine("display: " + debugPath() + " has no frame " + std::to_string(frame));
    return;
  }
  if (!script) {
    scripts_.erase(frame);
    return;
  }
  scripts_[frame] = std::make_shared<Script>(std::move(script));
}

bool Clip::bindFrame(std::string_view label, Script script) {
  int f = frameOfLabel(label);
  if (f == 0) {
    logLine("display: " + debugPath() + " has no label " + std::string(label));
    return false;
  }
  bindFrame(f, std::move(script));
  return true;
}

}  // namespace platform
