#include "shell/app_save.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"

namespace shell {

namespace {

const char* const kPackNames[7] = {"", "Velmora", "Ostrel", "Dunvik", "Halsek", "Pimbro", "Caddrel"};

void readBool(const platform::Object& o, const std::string& key, bool& field) {
  auto it = o.find(key);
  if (it != o.end() && it->second.isBool()) field = it->second.asBool();
}

template <typename Int>
void readInt(const platform::Object& o, const std::string& key, Int& field) {
  auto it = o.find(key);
  if (it == o.end() || !(it->second.isInt() || it->second.isNumber())) return;
  std::optional<std::int64_t> v = it->second.toInt();
  if (!v || *v < std::numeric_limits<Int>::min() || *v > std::numeric_limits<Int>::max()) {
    platform::logLine("shell: the app save's " + key + " is out of range (" + platform::toDebugString(it->second) +
                      "); ignored");
    return;
  }
  field = static_cast<Int>(*v);
}

}  // namespace

std::int64_t coinsAfter(std::int64_t balance, std::int64_t change) {
  balance = std::clamp<std::int64_t>(balance, 0, kMaxCoins);
  // Both sides are compared before adding, so the sum never overflows.
  if (change >= kMaxCoins - balance) return kMaxCoins;
  if (change <= -balance) return 0;
  return balance + change;
}

std::string completedKey(int pack) {
  if (pack < 2 || pack > 5) return {};
  return std::string("is") + kPackNames[pack] + "Completed";
}

std::string openedKey(int pack) {
  if (pack < 2 || pack > 6) return {};
  return std::string("is") + kPackNames[pack] + "Opened";
}

AppSaveData::AppSaveData() { obj_["data"] = platform::Object{}; }

bool AppSaveData::load(platform::Storage& storage) {
  auto read = storage.read(kAppSaveFile);
  if (!read) return false;
  obj_ = std::move(*read);
  return true;
}

bool AppSaveData::write(platform::Storage& storage) {
  if (storage.write(kAppSaveFile, obj_)) return true;
  platform::logLine("shell: the app save file was not written; the next write carries the changes");
  return false;
}

void AppSaveData::retrieve(ShellFields& f) const {
  readInt(obj_, "tcoin", f.totalCoins);
  if (std::int64_t bounded = coinsAfter(f.totalCoins, 0); bounded != f.totalCoins) {
    platform::logLine("shell: the app save's balance " + std::to_string(f.totalCoins) + " is outside 0.." +
                      std::to_string(kMaxCoins) + "; read as " + std::to_string(bounded));
    f.totalCoins = bounded;
  }
  for (int n = 1; n <= 6; ++n) readInt(obj_, "gCount" + std::to_string(n), f.gCount[n]);
  readBool(obj_, "bgsoundon", f.bgsoundon);
  readBool(obj_, "isRandomLevel", f.isRandomLevel);
  readInt(obj_, "numLastGiftOpenTime", f.numLastGiftOpenTime);
  readBool(obj_, "isCheckingTime", f.isCheckingTime);
  readBool(obj_, "isGiftOpenTime", f.isGiftOpenTime);
  readBool(obj_, "isGiftBoxAvaiable", f.isGiftBoxAvaiable);
  readBool(obj_, "isTwitterAvaiable", f.isTwitterAvaiable);
  readBool(obj_, "isFacebookAvaiable", f.isFacebookAvaiable);
  readBool(obj_, "isGoogleAvaiable", f.isGoogleAvaiable);
  readBool(obj_, "isVelmoraCompleted", f.isVelmoraCompleted);
  for (int n = 2; n <= 6; ++n) {
    if (n <= 5) readBool(obj_, completedKey(n), f.completed[n]);
    readBool(obj_, openedKey(n), f.opened[n]);
  }
}

}  // namespace shell
