#pragma once
// The one clock of the game, in integral virtual milliseconds. The front end
// moves it on (real time in the window, as fast as possible headless); timers,
// delays, enter-frame callbacks and tweens all hang off it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/part.h"
#include "platform/time/ease.h"

namespace platform {

class Clock;

// Cancellable handle to a timer, delay, enter-frame callback or tween.
// Dropping the handle does not cancel.
class TimerHandle {
 public:
  TimerHandle() = default;
  void cancel();
  bool active() const;

  struct State;

 private:
  friend class Clock;
  explicit TimerHandle(std::weak_ptr<State> s) : state_(std::move(s)) {}
  std::weak_ptr<State> state_;
};

struct TweenSpec {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::int64_t durationMs = 300;
  Ease ease = kDefaultEase;
  std::function<void()> onComplete;
};

class Clock {
 public:
  Clock();
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  std::int64_t now() const { return now_; }

  // owner: the callback ends, without running, once the owner part is gone or
  // off the stage.
  TimerHandle every(std::int64_t intervalMs, std::function<void()> fn, Part owner = {});
  TimerHandle after(std::int64_t delayMs, std::function<void()> fn, Part owner = {});
  TimerHandle onEnterFrame(std::function<void()> fn, Part owner = {});
  // An enter-frame callback that only reacts to what frame steps change (a
  // knob a drag moved): it runs, in its place among the enter-frame
  // callbacks, in every frame step that runs, and once more after, but does
  // not by itself keep idle steps from being passed (see FrameLoop). It must
  // not change what such callbacks look at.
  TimerHandle watchSteps(std::function<void()> fn, Part owner = {});
  // A tween on a part that is gone ends without touching it or completing.
  TimerHandle tween(const Part& target, TweenSpec params, Part owner = {});

  // One-shot delays or tweens still pending (what the runner waits out).
  bool busy() const;
  size_t pendingCount() const;
  // Time of the next one-shot delay or repeating timer, if any.
  std::optional<std::int64_t> nextDue() const;
  // Enter-frame callbacks (watches aside) or tweens are live: they need
  // every frame step.
  bool hasFrameWork() const;
  bool hasWatches() const;

  // Driven by the frame loop, in this order within a step.
  void setNow(std::int64_t ms) { now_ = ms; }
  void runEnterFrame();
  void runTimers();
  void runTweens();

 private:
  std::int64_t now_ = 0;
  std::uint64_t seq_ = 0;
  std::vector<std::shared_ptr<TimerHandle::State>> timers_;
  std::vector<std::shared_ptr<TimerHandle::State>> frames_;
  std::vector<std::shared_ptr<TimerHandle::State>> tweens_;
};

}  // namespace platform
