#pragma once
// Reading one key of a saved record into a field. Each key is read on its
// own: a missing key leaves its field as it was; a value of another kind, or
// a number the field cannot hold (1e300, NaN, one past the field's range),
// leaves it too, with one log line naming the key, and costs no other key.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace platform {

// `who` opens the log line ("shell", "level"), `record` names the save in it.
struct SavedRecord {
  const Object& data;
  std::string_view who;
  std::string_view record = "save";
  // A number with a fraction is refused, not cut to its whole part: where a
  // value cut would be written back over what was stored.
  bool wholeNumbers = false;
};

// True when the field took the stored value.
bool readSavedBool(const SavedRecord& rec, const std::string& key, bool& field);
bool readSavedInt(const SavedRecord& rec, const std::string& key, std::int64_t& field, std::int64_t lo,
                  std::int64_t hi);

template <typename Int>
bool readSavedInt(const SavedRecord& rec, const std::string& key, Int& field, std::int64_t lo, std::int64_t hi) {
  std::int64_t v = field;
  if (!readSavedInt(rec, key, v, lo, hi)) return false;
  field = static_cast<Int>(v);
  return true;
}

}  // namespace platform
