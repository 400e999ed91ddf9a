/*
 * Moves the level list between the save's named keys and ListFields. eachListKey() is the one
 * table of keys, fields and ranges, and both reading and resetting walk it, so a key added there
 * is handled by both.
 */
#include "level_select/list_keys.h"

#include <set>

#include "platform/storage/saved_value.h"

namespace level_select {

std::string openKey(int level) { return "isSWaitingTimeRemove_level_" + std::to_string(level); }
std::string completedKey(int level) { return "isSAllreadyEnter_level_" + std::to_string(level); }

namespace {

// Each key with its field; a count with the levels it may name.
template <typename Visit>
void eachListKey(ListFields& f, Visit&& visit) {
  visit("SnumLevelPlaying", f.SnumLevelPlaying, 1, kPackOneLevels);
  visit("SnumLevelCompleted", f.SnumLevelCompleted, 0, kPackOneLevels);
  visit("isSAllWaitingTimeRemoved", f.isSAllWaitingTimeRemoved, 0, 0);
  // Levels count from 1, so slot 0 of both arrays has no key.
  for (int n = 1; n <= kPackOneLevels; ++n) {
    visit(openKey(n), f.open[n], 0, 0);
    visit(completedKey(n), f.completed[n], 0, 0);
  }
}

}  // namespace

std::vector<std::string> readListKeys(const platform::Object& save, ListFields& f) {
  std::vector<std::string> unusable;
  // An empty result here means that nothing was read, not that every key was usable.
  if (!save.count("SnumLevelPlaying")) return unusable;
  const platform::SavedRecord rec{save, "level_select", "app save", true};
  eachListKey(f, [&](const std::string& key, auto& field, std::int64_t lo, std::int64_t hi) {
    if (!platform::readSavedField(rec, key, field, lo, hi)) unusable.push_back(key);
  });
  return unusable;
}

void putListDefaults(platform::Object& save, const std::vector<std::string>& keys) {
  const std::set<std::string> bad(keys.begin(), keys.end());
  // Fresh fields supply the values: a listed open key becomes true for level 1 and false for level
  // 2. Names outside the table are ignored.
  ListFields defaults;
  eachListKey(defaults, [&](const std::string& key, auto& field, std::int64_t, std::int64_t) {
    if (bad.count(key)) save[key] = platform::Value(field);
  });
}

}  // namespace level_select
