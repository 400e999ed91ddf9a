/*
 * Turns the front end's reports into calls on listener sets and keeps the idle watch on a clock
 * timer. Input mostly just stamps the time; when the timer ticks, the check either arms it again
 * for the rest of the threshold or declares the user idle, and the next input reverses that. The
 * sets draw their ids from one counter, so an id alone is enough to remove a listener.
 */
#include "platform/input/lifecycle.h"

#include <algorithm>

namespace platform {

Lifecycle::Lifecycle(Clock& clock) : clock_(clock), lastInput_(clock.now()), arch_(hostArchitecture()) { armIdle(); }

// The timer's callback captures this, so it must not run after the object is gone.
Lifecycle::~Lifecycle() { idleTimer_.cancel(); }

std::string Lifecycle::hostArchitecture() {
#if defined(__aarch64__)
  return "arm64";
#elif defined(__arm__)
  return "arm";
#elif defined(__x86_64__)
  return "x86_64";
#elif defined(__i386__)
  return "x86";
#else
  return "unknown";
#endif
}

bool Lifecycle::onArm() const { return arch_.rfind("arm", 0) == 0 || arch_ == "aarch64"; }

ListenerId Lifecycle::onUserIdle(std::function<void()> fn) { return idleListeners_.add(std::move(fn), nextId()); }
ListenerId Lifecycle::onUserPresent(std::function<void()> fn) { return presentListeners_.add(std::move(fn), nextId()); }
ListenerId Lifecycle::onDeactivate(std::function<void()> fn) {
  return deactivateListeners_.add(std::move(fn), nextId());
}
ListenerId Lifecycle::onActivate(std::function<void()> fn) { return activateListeners_.add(std::move(fn), nextId()); }
ListenerId Lifecycle::onExiting(std::function<void()> fn) { return exitingListeners_.add(std::move(fn), nextId()); }
ListenerId Lifecycle::onExitRequested(std::function<void()> fn) {
  return exitRequestListeners_.add(std::move(fn), nextId());
}
ListenerId Lifecycle::onKeyDown(std::function<void(KeyEvent&)> fn) {
  return keyListeners_.add(std::move(fn), nextId());
}
ListenerId Lifecycle::onReclaimMemory(std::function<void()> fn) {
  return reclaimListeners_.add(std::move(fn), nextId());
}

bool Lifecycle::removeListener(ListenerId id) {
  // An id is in one set at most, so the chain ends at the first remove that succeeds.
  return idleListeners_.remove(id) || presentListeners_.remove(id) || deactivateListeners_.remove(id) ||
         activateListeners_.remove(id) || exitingListeners_.remove(id) || exitRequestListeners_.remove(id) ||
         keyListeners_.remove(id) || reclaimListeners_.remove(id);
}

void Lifecycle::setIdleThresholdMs(std::int64_t ms) {
  idleMs_ = ms;
  idleTimer_.cancel();
  // While the user is idle no timer is needed; the next input arms one with the new threshold.
  if (!idle_) armIdle();
}

void Lifecycle::armIdle() {
  idleTimer_.cancel();
  if (idleMs_ <= 0) return;
  // With a threshold of 60000 and the last input 45000 ms ago the delay is 15000. A deadline
  // already past gives 1, so idleness is still declared from a tick and not inside this call.
  std::int64_t delay = std::max<std::int64_t>(1, lastInput_ + idleMs_ - clock_.now());
  // A repeating timer cancelled on its first tick: the headless runner waits
  // out pending one-shot delays, and it must not wait for the idle timer.
  idleTimer_ = clock_.every(delay, [this] { idleCheck(); });
}

void Lifecycle::idleCheck() {
  idleTimer_.cancel();
  if (idle_ || idleMs_ <= 0) return;
  // Input since the timer was set only moves the deadline on.
  if (clock_.now() - lastInput_ < idleMs_) {
    armIdle();
    return;
  }
  idle_ = true;
  idleListeners_.fire();
}

void Lifecycle::notifyInput() {
  lastInput_ = clock_.now();
  if (idle_) {
    // Cleared before the listeners run, so one that asks idle() gets false.
    idle_ = false;
    presentListeners_.fire();
  }
  // A running timer is left as it is: idleCheck reads the new lastInput_ when it ticks.
  if (!idleTimer_.active()) armIdle();
}

KeyEvent Lifecycle::keyDown(Key key, int rawCode) {
  notifyInput();
  KeyEvent e(key, rawCode);
  // The listeners share one event by reference. Stopping propagation does not prevent the exit
  // below; only cancelDefault does.
  keyListeners_.fireUntil([&e] { return e.propagationStopped(); }, e);
  if (e.isBack() && !e.defaultCancelled()) requestExit();
  return e;
}

void Lifecycle::deactivate() { deactivateListeners_.fire(); }
void Lifecycle::activate() { activateListeners_.fire(); }
void Lifecycle::exiting() { exitingListeners_.fire(); }

void Lifecycle::requestExit() {
  // Asked for twice (a key and a button in one frame) it still ends once.
  if (exitRequested_) return;
  // Set before firing, so a listener that calls requestExit again returns at once.
  exitRequested_ = true;
  exitRequestListeners_.fire();
}

void Lifecycle::reclaimMemory() {
  ++reclaimRequests_;
  reclaimListeners_.fire();
}

}  // namespace platform
