#pragma once
// Pack 1's level list as the app save holds it. The screen reads it when it
// is made; the shell reads it at start, before anything is written, so a
// file holding what the list cannot use is kept aside first.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/value.h"

namespace level_select {

inline constexpr int kPackOneLevels = 31;

std::string openKey(int level);       // isSWaitingTimeRemove_level_N
std::string completedKey(int level);  // isSAllreadyEnter_level_N

struct ListFields {
  std::int64_t SnumLevelPlaying = 1;
  std::int64_t SnumLevelCompleted = 0;
  bool isSAllWaitingTimeRemoved = false;
  std::array<bool, kPackOneLevels + 1> open{};  // at [1..31]; level 1 is open on a new list
  std::array<bool, kPackOneLevels + 1> completed{};
  ListFields() { open[1] = true; }
};

// The list's keys into f, each on its own: a missing key, one of the wrong
// kind or a number no level has (out of range, or with a fraction) leaves
// its field at the default, with a line in the log. A save without
// SnumLevelPlaying holds no list yet: nothing is read. Returns the keys
// present that the list could not take.
std::vector<std::string> readListKeys(const platform::Object& save, ListFields& f);
// Each of keys that is the list's takes the value the list goes by when it
// cannot use what is stored: its default.
void putListDefaults(platform::Object& save, const std::vector<std::string>& keys);

}  // namespace level_select
