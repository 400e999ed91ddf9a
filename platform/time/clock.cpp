#include "platform/time/clock.h"

#include <algorithm>

namespace platform {

struct TimerHandle::State {
  enum class Kind { Repeat, Once, Frame, Watch, Tween } kind = Kind::Once;
  bool cancelled = false;
  std::uint64_t seq = 0;
  std::int64_t due = 0;
  std::int64_t interval = 0;
  std::function<void()> fn;
  Part owner;
  bool hasOwner = false;
  // Tween only.
  Part target;
  TweenSpec params;
  std::int64_t start = 0;
  Transform from;
};

void TimerHandle::cancel() {
  if (auto s = state_.lock()) s->cancelled = true;
}

bool TimerHandle::active() const {
  auto s = state_.lock();
  return s && !s->cancelled;
}

Clock::Clock() = default;
Clock::~Clock() = default;

namespace {
using StatePtr = std::shared_ptr<TimerHandle::State>;

bool ownerGone(const TimerHandle::State& s) { return s.hasOwner && !s.owner.onStage(); }

void prune(std::vector<StatePtr>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const StatePtr& s) { return s->cancelled; }), list.end());
}
}  // namespace

namespace {
StatePtr makeState(TimerHandle::State::Kind kind, std::function<void()> fn, const Part& owner, std::uint64_t seq) {
  auto s = std::make_shared<TimerHandle::State>();
  s->kind = kind;
  s->fn = std::move(fn);
  s->hasOwner = owner.exists();
  s->owner = owner;
  s->seq = seq;
  return s;
}
}  // namespace

TimerHandle Clock::every(std::int64_t intervalMs, std::function<void()> fn, Part owner) {
  auto s = makeState(TimerHandle::State::Kind::Repeat, std::move(fn), owner, ++seq_);
  s->interval = std::max<std::int64_t>(1, intervalMs);
  s->due = now_ + s->interval;
  timers_.push_back(s);
  return TimerHandle(s);
}

TimerHandle Clock::after(std::int64_t delayMs, std::function<void()> fn, Part owner) {
  auto s = makeState(TimerHandle::State::Kind::Once, std::move(fn), owner, ++seq_);
  s->due = now_ + std::max<std::int64_t>(0, delayMs);
  timers_.push_back(s);
  return TimerHandle(s);
}

TimerHandle Clock::onEnterFrame(std::function<void()> fn, Part owner) {
  auto s = makeState(TimerHandle::State::Kind::Frame, std::move(fn), owner, ++seq_);
  frames_.push_back(s);
  return TimerHandle(s);
}

TimerHandle Clock::watchSteps(std::function<void()> fn, Part owner) {
  auto s = makeState(TimerHandle::State::Kind::Watch, std::move(fn), owner, ++seq_);
  frames_.push_back(s);
  return TimerHandle(s);
}

TimerHandle Clock::tween(const Part& target, TweenSpec params, Part owner) {
  auto s = makeState(TimerHandle::State::Kind::Tween, nullptr, owner, ++seq_);
  s->target = target;
  s->from = target.transform();
  s->start = now_;
  s->params = std::move(params);
  s->params.durationMs = std::max<std::int64_t>(0, s->params.durationMs);
  if (!target.exists()) s->cancelled = true;
  tweens_.push_back(s);
  return TimerHandle(s);
}

bool Clock::busy() const {
  for (const auto& t : timers_)
    if (!t->cancelled && t->kind == TimerHandle::State::Kind::Once) return true;
  for (const auto& t : tweens_)
    if (!t->cancelled) return true;
  return false;
}

size_t Clock::pendingCount() const {
  size_t n = 0;
  for (const auto& t : timers_) n += !t->cancelled;
  for (const auto& t : tweens_) n += !t->cancelled;
  for (const auto& t : frames_) n += !t->cancelled;
  return n;
}

std::optional<std::int64_t> Clock::nextDue() const {
  std::optional<std::int64_t> best;
  for (const auto& t : timers_)
    if (!t->cancelled && (!best || t->due < *best)) best = t->due;
  return best;
}

bool Clock::hasFrameWork() const {
  auto live = [](const StatePtr& t) { return !t->cancelled && t->kind != TimerHandle::State::Kind::Watch; };
  return std::any_of(frames_.begin(), frames_.end(), live) || std::any_of(tweens_.begin(), tweens_.end(), live);
}

bool Clock::hasWatches() const {
  return std::any_of(frames_.begin(), frames_.end(),
                     [](const StatePtr& t) { return !t->cancelled && t->kind == TimerHandle::State::Kind::Watch; });
}

void Clock::runEnterFrame() {
  auto snapshot = frames_;
  for (auto& s : snapshot) {
    if (s->cancelled) continue;
    if (ownerGone(*s)) {
      s->cancelled = true;
      continue;
    }
    auto fn = s->fn;
    fn();
  }
  prune(frames_);
}

void Clock::runTimers() {
  // Only timers that exist now take part; one created by a callback waits for
  // the next pass even if it is already due.
  auto snapshot = timers_;
  std::vector<std::pair<std::int64_t, StatePtr>> due;
  for (auto& s : snapshot)
    if (!s->cancelled && s->due <= now_) due.emplace_back(s->due, s);
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->seq < b.second->seq;
  });
  for (auto& [when, s] : due) {
    if (s->cancelled) continue;
    if (ownerGone(*s)) {
      s->cancelled = true;
      continue;
    }
    auto fn = s->fn;
    if (s->kind == TimerHandle::State::Kind::Once) {
      s->cancelled = true;
      fn();
    } else {
      // A repeating timer behind by several intervals catches up one tick per
      // pass, so the count of ticks matches the time that passed.
      s->due += s->interval;
      fn();
    }
  }
  prune(timers_);
}

void Clock::runTweens() {
  auto snapshot = tweens_;
  for (auto& s : snapshot) {
    if (s->cancelled) continue;
    auto target = s->target.get();
    if (!target || ownerGone(*s)) {
      s->cancelled = true;
      continue;
    }
    double t = s->params.durationMs == 0 ? 1.0 : double(now_ - s->start) / double(s->params.durationMs);
    t = std::clamp(t, 0.0, 1.0);
    double k = applyEase(s->params.ease, t);
    auto lerp = [&](double from, const std::optional<double>& to, double& out) {
      if (to) out = t >= 1 ? *to : from + (*to - from) * k;
    };
    Transform& tr = target->transform;
    lerp(s->from.x, s->params.x, tr.x);
    lerp(s->from.y, s->params.y, tr.y);
    lerp(s->from.scaleX, s->params.scaleX, tr.scaleX);
    lerp(s->from.scaleY, s->params.scaleY, tr.scaleY);
    lerp(s->from.rotation, s->params.rotation, tr.rotation);
    lerp(s->from.alpha, s->params.alpha, tr.alpha);
    if (t >= 1) {
      s->cancelled = true;
      target.reset();
      if (s->params.onComplete) {
        auto done = std::move(s->params.onComplete);
        done();
      }
    }
  }
  prune(tweens_);
}

}  // namespace platform
