// One frame step, always in this order:
//   1. results from worker threads (HTTP answers, download progress); while
//      an answer is awaited (headless), first the wait for the workers to
//      post every answer they owe
//   2. pointer input, through the hit test
//   3. playheads of playing clips on the stage, in tree order
//   4. enter-frame callbacks
//   5. timers and one-shot delays that are due, oldest due time first
//   6. tweens
// Parts removed during a step are freed when nothing on the stack holds them.
//
// A step with nothing to do in any of these (nothing queued or awaited, no
// input, no enter-frame callback or tween, no timer due, no clip playing but
// animations that place no parts and run no scripts) is idle: the clock
// passes it without running it, moving only those animations' playheads, and
// only the frame-time mirrors see it. Watches (Clock::watchSteps) run in
// every step that runs and in the one step after, to see what the last work
// changed; then they too are idle.
#include "platform/time/frame_loop.h"

#include <algorithm>
#include <cmath>

#include "platform/display/tree_version.h"

namespace platform {

FrameLoop::FrameLoop(Clock& clock, Stage& stage, MainQueue& queue, double frameRate)
    : clock_(clock), stage_(stage), queue_(queue), frameRate_(frameRate > 0 ? frameRate : 24) {
  restartSchedule();
}

std::int64_t FrameLoop::frameUs(std::int64_t steps) const {
  return anchorUs_ + static_cast<std::int64_t>(std::llround(double(steps) * 1e6 / frameRate_));
}

void FrameLoop::restartSchedule() {
  anchorUs_ = clock_.now() * 1000;
  stepsSinceAnchor_ = 0;
  nextFrameUs_ = frameUs(1);
}

void FrameLoop::setFrameRate(double fps) {
  if (fps <= 0) return;
  frameRate_ = fps;
  restartSchedule();
}

template <class Visit>
void FrameLoop::visitClips(Visit visit) const {
  const Clip* root = &stage_.rootClip();
  if (clipsRoot_ != root || clipsVersion_ != displayTreeVersion()) {
    // Nothing is freed without the tree changing shape first, so the clips
    // kept stay alive while the count stands still.
    clips_.clear();
    walk_.assign(1, &stage_.rootClip());
    while (!walk_.empty()) {
      DisplayObject* o = walk_.back();
      walk_.pop_back();
      if (Clip* c = o->asClip()) clips_.push_back(c);
      if (o->isContainer()) {
        const auto& kids = static_cast<Container*>(o)->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) walk_.push_back(it->get());
      }
    }
    walk_.clear();
    clipsRoot_ = root;
    clipsVersion_ = displayTreeVersion();
  }
  for (Clip* c : clips_)
    if (!visit(*c)) break;
}

namespace {

// Moves a playing clip's playhead on by one frame step of the loop.
void advancePlayhead(Clip& c, std::int64_t stepUs) {
  if (!c.playing() || !c.onStage()) return;
  const auto periodUs = static_cast<std::int64_t>(std::llround(1e6 / c.frameRate()));
  c.playAccumUs += stepUs;
  // Never more than a few frames in one step, however slow the step.
  for (int n = 0; n < 4 && c.playAccumUs >= periodUs - 1 && c.playing() && c.onStage(); ++n) {
    c.playAccumUs -= periodUs;
    c.advanceFrame();
  }
  if (!c.playing()) c.playAccumUs = 0;
}

// A clip whose frames place no parts and run no scripts: moving its playhead
// changes its frame number and nothing else.
bool plainAnimation(const Clip& c) {
  if (const Symbol* s = c.symbol(); s && !s->placements.empty()) return false;
  for (int f = 1; f <= c.totalFrames(); ++f)
    if (c.hasFrameScript(f)) return false;
  return true;
}

}  // namespace

std::int64_t FrameLoop::stepUs() const { return static_cast<std::int64_t>(std::llround(1e6 / frameRate_)); }

bool FrameLoop::onlyPlainAnimationsPlay(std::vector<std::shared_ptr<Clip>>& animations) const {
  animations.clear();
  bool plain = true;
  visitClips([&](Clip& c) {
    if (!c.playing()) return true;
    plain = plainAnimation(c);
    if (plain) animations.push_back(std::static_pointer_cast<Clip>(c.shared_from_this()));
    return plain;
  });
  return plain;
}

bool FrameLoop::awaitingAnswers() const {
  return std::any_of(awaited_.begin(), awaited_.end(), [](const auto& pending) { return pending(); });
}

bool FrameLoop::idle(std::int64_t nowMs, Stillness& still) const {
  if (!queue_.empty() || awaitingAnswers() || stage_.inputPending() || clock_.hasFrameWork()) return false;
  if (auto due = clock_.nextDue(); due && *due <= nowMs) return false;
  if (!still.known) still.known = onlyPlainAnimationsPlay(still.animations);
  return still.known;
}

void FrameLoop::passIdle(Stillness& still) {
  ++frames_;
  for (auto& c : still.animations) advancePlayhead(*c, stepUs());
  tellTimeMirrors();
}

void FrameLoop::tellTimeMirrors() {
  for (auto& m : timeMirrors_) m(clock_.now());
}

bool FrameLoop::watchesBehind() const { return !watchesCaughtUp_ && clock_.hasWatches(); }

void FrameLoop::advance(std::int64_t ms) {
  const std::int64_t endUs = (clock_.now() + std::max<std::int64_t>(0, ms)) * 1000;
  Stillness still;  // unknown: the game may have run since the last call
  while (nextFrameUs_ <= endUs) {
    clock_.setNow(nextFrameUs_ / 1000);
    if (!idle(clock_.now(), still)) {
      step();
      still.known = false;
    } else if (watchesBehind()) {
      step();
      watchesCaughtUp_ = true;
      still.known = false;
    } else {
      passIdle(still);
    }
    ++stepsSinceAnchor_;
    nextFrameUs_ = frameUs(stepsSinceAnchor_ + 1);
  }
  clock_.setNow(endUs / 1000);
}

std::optional<std::int64_t> FrameLoop::untilBusyFrame() const {
  // How far the clock must reach for the step at `us` to run.
  auto msFor = [](std::int64_t us) { return (us + 999) / 1000; };
  Stillness still;
  if (!idle(nextFrameUs_ / 1000, still) || watchesBehind()) return msFor(nextFrameUs_) - clock_.now();
  auto due = clock_.nextDue();
  if (!due) return std::nullopt;
  // The first step at or after the due time: estimated, then set right
  // against the rounding of the schedule.
  const std::int64_t target = *due * 1000;
  std::int64_t k = std::max<std::int64_t>(
      stepsSinceAnchor_ + 1, static_cast<std::int64_t>(std::ceil(double(target - anchorUs_) * frameRate_ / 1e6)));
  while (frameUs(k) < target) ++k;
  while (k > stepsSinceAnchor_ + 1 && frameUs(k - 1) >= target) --k;
  return msFor(frameUs(k)) - clock_.now();
}

void FrameLoop::advancePlayheads() {
  // Collected first: a clip's frame script may reshape the tree.
  std::vector<std::shared_ptr<Clip>> playing;
  visitClips([&playing](Clip& c) {
    if (c.playing()) playing.push_back(std::static_pointer_cast<Clip>(c.shared_from_this()));
    return true;
  });
  for (auto& c : playing) advancePlayhead(*c, stepUs());
}

void FrameLoop::takeWorkerResults() {
  // Every answer owed by then lands here, in one step, however the worker
  // splits it and whatever else is queued; what this step asks for waits for
  // the next one.
  if (awaitingAnswers()) queue_.waitForAnswers(answerWait);
  queue_.drain();
}

void FrameLoop::step() {
  ++frames_;
  watchesCaughtUp_ = false;
  takeWorkerResults();
  stage_.processInput();
  advancePlayheads();
  tellTimeMirrors();
  clock_.runEnterFrame();
  clock_.runTimers();
  clock_.runTweens();
}

}  // namespace platform
