// One frame step, always in this order:
//   1. results from worker threads (HTTP answers, download progress)
//   2. pointer input, through the hit test
//   3. playheads of playing clips on the stage, in tree order
//   4. enter-frame callbacks
//   5. timers and one-shot delays that are due, oldest due time first
//   6. tweens
// Parts removed during a step are freed when nothing on the stack holds them.
#include "platform/time/frame_loop.h"

#include <cmath>

namespace platform {

FrameLoop::FrameLoop(Clock& clock, Stage& stage, MainQueue& queue, double frameRate)
    : clock_(clock), stage_(stage), queue_(queue), frameRate_(frameRate > 0 ? frameRate : 24) {
  restartSchedule();
}

void FrameLoop::restartSchedule() {
  anchorUs_ = clock_.now() * 1000;
  stepsSinceAnchor_ = 0;
  nextFrameUs_ = anchorUs_ + static_cast<std::int64_t>(std::llround(1e6 / frameRate_));
}

void FrameLoop::setFrameRate(double fps) {
  if (fps <= 0) return;
  frameRate_ = fps;
  restartSchedule();
}

void FrameLoop::advance(std::int64_t ms) {
  const std::int64_t endUs = (clock_.now() + std::max<std::int64_t>(0, ms)) * 1000;
  while (nextFrameUs_ <= endUs) {
    clock_.setNow(nextFrameUs_ / 1000);
    step();
    ++stepsSinceAnchor_;
    nextFrameUs_ = anchorUs_ + static_cast<std::int64_t>(std::llround(double(stepsSinceAnchor_ + 1) * 1e6 / frameRate_));
  }
  clock_.setNow(endUs / 1000);
}

void FrameLoop::advancePlayheads() {
  // Collected first: a clip's frame script may reshape the tree.
  std::vector<std::shared_ptr<Clip>> playing;
  std::vector<DisplayObject*> stack{&stage_.rootClip()};
  while (!stack.empty()) {
    DisplayObject* o = stack.back();
    stack.pop_back();
    if (auto* c = dynamic_cast<Clip*>(o); c && c->playing())
      playing.push_back(std::static_pointer_cast<Clip>(c->shared_from_this()));
    if (o->isContainer()) {
      const auto& kids = static_cast<Container*>(o)->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
  }
  const std::int64_t stepUs = static_cast<std::int64_t>(std::llround(1e6 / frameRate_));
  for (auto& c : playing) {
    if (!c->playing() || !c->onStage()) continue;
    const auto periodUs = static_cast<std::int64_t>(std::llround(1e6 / c->frameRate()));
    c->playAccumUs += stepUs;
    // Never more than a few frames in one step, however slow the step.
    for (int n = 0; n < 4 && c->playAccumUs >= periodUs - 1 && c->playing() && c->onStage(); ++n) {
      c->playAccumUs -= periodUs;
      c->advanceFrame();
    }
    if (!c->playing()) c->playAccumUs = 0;
  }
}

void FrameLoop::step() {
  ++frames_;
  queue_.drain();
  stage_.processInput();
  advancePlayheads();
  clock_.runEnterFrame();
  clock_.runTimers();
  clock_.runTweens();
}

}  // namespace platform
