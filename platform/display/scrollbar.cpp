#include "platform/display/scrollbar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/log.h"

namespace platform {

ScrollBar::ScrollBar(Stage& stage, Clock& clock)
    : stage_(stage), clock_(clock), key_("scrollbar:" + std::to_string(reinterpret_cast<std::uintptr_t>(this))) {}

ScrollBar::~ScrollBar() { unbind(); }

bool ScrollBar::bind(const Part& control, std::string_view trackName, std::string_view thumbName) {
  unbind();
  Part track = trackName.empty() ? control : control.part(trackName);
  Part thumb = control.part(thumbName);
  if (!track || !thumb) {
    logLine("scrollbar: no track or thumb under " + control.path());
    return false;
  }
  Part space = thumb.parent();
  Rect tr = track.bounds(space);
  Rect th = thumb.bounds(space);
  // Travel of the thumb's origin: its top edge runs from the track's top to
  // where its bottom edge meets the track's bottom.
  double offY = th.y - thumb.y();
  minY_ = tr.y - offY;
  range_ = tr.height - th.height;
  thumbX_ = thumb.x();
  if (!(range_ > 0)) {
    logLine("scrollbar: thumb of " + control.path() + " has no room on its track");
    return false;
  }
  track_ = track;
  thumb_ = thumb;
  lastReported_ = position();
  thumb_.on(EventType::Press, key_, [this](Event&) { beginDrag(false); });
  track_.on(EventType::Press, key_, [this](Event& e) {
    // A press on the thumb bubbles here when the thumb sits in the track.
    if (thumb_.contains(targetOf(e))) return;
    beginDrag(true);
  });
  return true;
}

void ScrollBar::unbind() {
  endDrag();
  track_.off(EventType::Press, key_);
  thumb_.off(EventType::Press, key_);
  track_ = {};
  thumb_ = {};
}

double ScrollBar::position() const {
  if (!thumb_ || range_ <= 0) return 0;
  return std::clamp((thumb_.y() - minY_) / range_, 0.0, 1.0);
}

void ScrollBar::setPosition(double p) {
  if (!thumb_ || std::isnan(p)) return;
  thumb_.setY(minY_ + std::clamp(p, 0.0, 1.0) * range_);
  lastReported_ = position();
}

void ScrollBar::beginDrag(bool centreOnPointer) {
  if (!thumb_) return;
  endDrag();
  dragging_ = true;
  stage_.startDrag(thumb_, centreOnPointer, Rect{thumbX_, minY_, 0, range_});
  report();
  // The release may land anywhere, so it is heard at the root; the frame
  // watch covers a release that never bubbles there (an input lock).
  rootListened_ = stage_.root();
  rootListened_.on(EventType::PointerMove, key_, [this](Event&) { report(); });
  rootListened_.on(EventType::Release, key_, [this](Event&) {
    report();
    endDrag();
  });
  watch_ = clock_.onEnterFrame([this] {
    if (!thumb_ || !stage_.dragging().is(thumb_) || !stage_.pressed()) {
      report();
      endDrag();
      return;
    }
    report();
  });
}

void ScrollBar::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  watch_.cancel();
  rootListened_.off(EventType::PointerMove, key_);
  rootListened_.off(EventType::Release, key_);
  rootListened_ = {};
  if (thumb_ && stage_.dragging().is(thumb_)) stage_.stopDrag();
}

void ScrollBar::report() {
  if (!thumb_) return;
  double p = position();
  if (std::abs(p - lastReported_) < 1e-9) return;
  lastReported_ = p;
  if (callback_) {
    auto fn = callback_;  // the callback may replace itself
    fn(p);
  }
}

}  // namespace platform
