#pragma once
// Reading one key of a saved record into a field. Each key is read on its
// own: a missing key leaves its field as it was; a value of another kind, or
// a number the field cannot hold (1e300, NaN, one past the field's range),
// leaves it too, with one log line naming the key, and costs no other key.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/value.h"

namespace platform {

class Storage;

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

// One key into a Boolean or an integer field (within lo..hi). False when
// the key is there and the field could not take what it holds.
template <typename Field>
bool readSavedField(const SavedRecord& rec, const std::string& key, Field& field, std::int64_t lo, std::int64_t hi) {
  bool took = false;
  if constexpr (std::is_same_v<Field, bool>)
    took = readSavedBool(rec, key, field);
  else
    took = readSavedInt(rec, key, field, lo, hi);
  return took || !rec.data.count(key);
}

// Before anything is written over keys of the save `name` that the game
// could not use: the file as it is now is copied aside (Storage::keepCopy),
// with the keys named in the log. False when no copy could be made: the
// storage then keeps the file as it is for the run.
bool keepUnusableKeys(Storage& storage, std::string_view name, std::string_view record,
                      const std::vector<std::string>& keys);

}  // namespace platform
