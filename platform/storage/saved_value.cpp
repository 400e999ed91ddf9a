#include "platform/storage/saved_value.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace platform {

namespace {
void refuse(const SavedRecord& rec, const std::string& key, const Value& v, const char* why) {
  logLine(std::string(rec.who) + ": the " + std::string(rec.record) + "'s " + key + " " + why + " (" +
          toDebugString(v) + "); ignored");
}
}  // namespace

bool readSavedBool(const SavedRecord& rec, const std::string& key, bool& field) {
  auto it = rec.data.find(key);
  if (it == rec.data.end()) return false;
  if (!it->second.isBool()) {
    refuse(rec, key, it->second, "is not a Boolean");
    return false;
  }
  field = it->second.asBool();
  return true;
}

bool readSavedInt(const SavedRecord& rec, const std::string& key, std::int64_t& field, std::int64_t lo,
                  std::int64_t hi) {
  auto it = rec.data.find(key);
  if (it == rec.data.end()) return false;
  const Value& v = it->second;
  if (!v.isInt() && !v.isNumber()) {
    refuse(rec, key, v, "is not a number");
    return false;
  }
  if (rec.wholeNumbers && v.isNumber() && std::trunc(v.asNumber()) != v.asNumber() &&
      std::isfinite(v.asNumber())) {
    refuse(rec, key, v, "is not a whole number");
    return false;
  }
  std::optional<std::int64_t> n = v.toInt();
  if (!n || *n < lo || *n > hi) {
    refuse(rec, key, v, "is out of range");
    return false;
  }
  field = *n;
  return true;
}

bool keepUnusableKeys(Storage& storage, std::string_view name, std::string_view record,
                      const std::vector<std::string>& keys) {
  std::string names;
  for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + key;
  return storage.keepCopy(name, "the " + std::string(record) + "'s " + names + " cannot be used");
}

}  // namespace platform
