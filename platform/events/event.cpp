#include "platform/events/event.h"

#include <algorithm>

namespace platform {

const char* eventTypeName(EventType t) {
  switch (t) {
    case EventType::Press: return "press";
    case EventType::Release: return "release";
    case EventType::Click: return "click";
    case EventType::PointerMove: return "move";
  }
  return "?";
}

bool ListenerList::add(EventType type, std::string key, Listener fn) {
  if (has(type, key) || !fn) return false;
  entries_.push_back(std::make_shared<Entry>(Entry{type, std::move(key), std::move(fn)}));
  return true;
}

bool ListenerList::remove(EventType type, const std::string& key) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return e->type == type && e->key == key; });
  if (it == entries_.end()) return false;
  (*it)->alive = false;
  entries_.erase(it);
  return true;
}

bool ListenerList::has(EventType type, const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->type == type && e->key == key; });
}

bool ListenerList::any(EventType type) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->type == type; });
}

void ListenerList::clear() {
  for (auto& e : entries_) e->alive = false;
  entries_.clear();
}

ListenerList::Snapshot ListenerList::snapshot(EventType type) const {
  Snapshot out;
  for (const auto& entry : entries_)
    if (entry->type == type) out.push_back(entry);
  return out;
}

void ListenerList::run(const Snapshot& s, Event& e) {
  for (const auto& entry : s) {
    if (!entry->alive) continue;
    // The entry (and its function) stays alive through the call even if the
    // listener removes itself or its part.
    // Stopping propagation ends the bubble after this part; the part's
    // other listeners still hear the event.
    entry->fn(e);
  }
}

}  // namespace platform
