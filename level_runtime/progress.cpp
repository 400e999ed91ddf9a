/*
 * Holds a level's progress counters and flags in memory by name and keeps them in step with its
 * save record. The constructor fixes the set of names and starts each at 0; stored values come in
 * only when sharedfun is called. Changes made through set go to memory and record together, while
 * resets clears memory alone.
 */
#include "level_runtime/progress.h"

#include "level_runtime/level_save.h"
#include "platform/core/log.h"
#include "platform/storage/saved_value.h"

namespace level_runtime {

// Built on the first call and shared after that. The ranges include both ends, so the first one
// runs from puzzle1 to puzzle71.
const std::vector<std::string>& Progress::baseKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    auto range = [&](const std::string& prefix, int from, int to, const std::string& suffix = "") {
      for (int i = from; i <= to; ++i) k.push_back(prefix + std::to_string(i) + suffix);
    };
    range("puzzle", 1, 71);
    for (int n : {131, 201, 211}) k.push_back("puzzle" + std::to_string(n));
    range("puzzlein", 1, 11);
    range("i", 1, 48, "_hit");
    for (const char* s : {"i1_hit1", "i3_hit1", "i4_hit1", "i5_hit1", "i5_hit2", "i7_hit1", "i9_hit1", "i10_hit1",
                          "i12_hit1", "i13_hit1", "i15_hit2", "i15_hit3", "i15_hit4", "i16_hit1", "i18_hit1",
                          "i19_hit1", "i19_hit2", "i20_hit1", "i21_hit1", "i22_hit1", "i23_hit1", "i25_hit1",
                          "i26_hit1", "i29_hit1", "i30_hit1"})
      k.push_back(s);
    range("door", 1, 10);
    range("Hintseen", 1, 15);
    range("mHintseen", 1, 4);
    k.push_back("timeCount");
    return k;
  }();
  return keys;
}

Progress::Progress(LevelSave& save, const std::vector<std::string>& extraKeys) : save_(save), keys_(baseKeys()) {
  // A further key that repeats a base key or an earlier one is skipped, so keys_ holds each name
  // once, base keys first.
  for (const auto& k : extraKeys)
    if (!values_.count(k) && std::find(keys_.begin(), keys_.end(), k) == keys_.end()) keys_.push_back(k);
  for (const auto& k : keys_) values_[k] = 0;
}

std::int64_t Progress::get(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
}

bool Progress::set(std::string_view name, std::int64_t value) {
  auto it = values_.find(name);
  if (it == values_.end()) {
    platform::logLine("level: no progress field " + std::string(name) + "; add it to the level's extra keys");
    return false;
  }
  it->second = value;
  save_.put(it->first, value);
  return true;
}

void Progress::resets() {
  for (auto& [k, v] : values_) v = 0;
}

bool Progress::readKey(const std::string& key, std::int64_t& field) const {
  const platform::SavedRecord rec{save_.data, "level", "save", true};
  return platform::readSavedInt(rec, key, field, -kMaxProgressValue, kMaxProgressValue);
}

void Progress::sharedfun() {
  for (auto& [k, v] : values_) {
    // Zeroed before the read, so a missing or unreadable key leaves 0 and not the value from
    // earlier play.
    v = 0;
    readKey(k, v);
  }
}

std::vector<std::string> Progress::unusable() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : values_) {
    // Reads into a scratch value, so the check leaves the live fields as they are.
    std::int64_t scratch = 0;
    if (save_.data.count(k) && !readKey(k, scratch)) out.push_back(k);
  }
  return out;
}

}  // namespace level_runtime
