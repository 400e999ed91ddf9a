#pragma once
// Pointer events with bubbling. Listeners are keyed: adding the same key for
// the same type twice has no effect, so a screen that wires itself at every
// showing does not fire twice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

class DisplayObject;

enum class EventType { Press, Release, Click, PointerMove };
const char* eventTypeName(EventType t);

struct Event {
  EventType type = EventType::Click;
  std::weak_ptr<DisplayObject> target;         // innermost enabled part hit
  std::weak_ptr<DisplayObject> currentTarget;  // the part whose listener runs
  Point stage;                                 // pointer in stage coordinates
  bool propagationStopped = false;
  void stopPropagation() { propagationStopped = true; }
};

using Listener = std::function<void(Event&)>;

class ListenerList {
 public:
  // False when the key is already registered for the type.
  bool add(EventType type, std::string key, Listener fn);
  bool remove(EventType type, const std::string& key);
  bool has(EventType type, const std::string& key) const;
  bool any(EventType type) const;
  void clear();

  struct Entry {
    EventType type;
    std::string key;
    Listener fn;
    bool alive = true;
  };
  using Snapshot = std::vector<std::shared_ptr<Entry>>;

  // The listeners of the type registered now, in order of adding.
  Snapshot snapshot(EventType type) const;
  // Runs a snapshot; a listener removed since it was taken is skipped.
  static void run(const Snapshot& s, Event& e);
  void invoke(Event& e) const { run(snapshot(e.type), e); }

 private:
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform
