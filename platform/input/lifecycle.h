#pragma once
// The app's life cycle as the game sees it: the user went idle, the app went
// to the background or is closing, keys, the exit call, and what processor
// it runs on. The front end reports what happens (notifyInput, keyDown,
// deactivate, exiting); the game listens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/keys.h"
#include "platform/time/clock.h"

namespace platform {

using ListenerId = std::uint64_t;

// Listeners that may add or remove listeners while being called: a listener
// removed during a call is not called later in it, one added waits for the
// next call.
template <typename... Args>
class ListenerSet {
 public:
  ListenerId add(std::function<void(Args...)> fn, ListenerId id) {
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn)}));
    return id;
  }
  bool remove(ListenerId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if ((*it)->id == id) {
        (*it)->alive = false;
        entries_.erase(it);
        return true;
      }
    return false;
  }
  // Calls each listener until stop() says so.
  template <typename Stop>
  void fireUntil(Stop stop, Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (!e->alive) continue;
      auto fn = e->fn;  // the listener may remove itself
      fn(args...);
      if (stop()) return;
    }
  }
  void fire(Args... args) const {
    fireUntil([] { return false; }, args...);
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    ListenerId id;
    std::function<void(Args...)> fn;
    bool alive = true;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

class Lifecycle {
 public:
  static constexpr std::int64_t kDefaultIdleMs = 60'000;

  explicit Lifecycle(Clock& clock);
  ~Lifecycle();
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;

  // Listeners; every id can be given to removeListener.
  ListenerId onUserIdle(std::function<void()> fn);
  ListenerId onUserPresent(std::function<void()> fn);  // first input after idle
  ListenerId onDeactivate(std::function<void()> fn);
  ListenerId onActivate(std::function<void()> fn);
  ListenerId onExiting(std::function<void()> fn);
  ListenerId onExitRequested(std::function<void()> fn);  // for the front end
  ListenerId onKeyDown(std::function<void(KeyEvent&)> fn);
  ListenerId onReclaimMemory(std::function<void()> fn);  // for services with caches
  bool removeListener(ListenerId id);

  // User idle: fires once when no input came for the threshold of clock
  // time, and again only after new input and another full threshold.
  // A threshold of 0 or less turns it off.
  void setIdleThresholdMs(std::int64_t ms);
  std::int64_t idleThresholdMs() const { return idleMs_; }
  bool idle() const { return idle_; }

  // Front end.
  void notifyInput();  // every touch; keyDown counts as input too
  // Runs the key listeners in order; a back key whose default nobody
  // cancelled asks for the exit. Returns the event as they left it.
  KeyEvent keyDown(Key key, int rawCode = 0);
  void deactivate();
  void activate();
  void exiting();  // the app is being closed

  // The exit call. The front end ends the app when it sees it.
  void requestExit();
  bool exitRequested() const { return exitRequested_; }

  // Ask the platform to give back memory it can do without.
  void reclaimMemory();
  int reclaimRequests() const { return reclaimRequests_; }

  // "arm", "arm64", "x86_64", "x86" or "unknown"; the host's unless set.
  const std::string& processorArchitecture() const { return arch_; }
  void setArchitecture(std::string arch) { arch_ = std::move(arch); }
  bool onArm() const;
  static std::string hostArchitecture();

 private:
  void armIdle();
  void idleCheck();
  ListenerId nextId() { return ++lastId_; }

  Clock& clock_;
  std::int64_t idleMs_ = kDefaultIdleMs;
  std::int64_t lastInput_ = 0;
  bool idle_ = false;
  TimerHandle idleTimer_;
  bool exitRequested_ = false;
  int reclaimRequests_ = 0;
  std::string arch_;
  ListenerId lastId_ = 0;

  ListenerSet<> idleListeners_, presentListeners_, deactivateListeners_, activateListeners_, exitingListeners_,
      exitRequestListeners_, reclaimListeners_;
  ListenerSet<KeyEvent&> keyListeners_;
};

}  // namespace platform
