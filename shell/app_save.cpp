#include "shell/app_save.h"

#include <algorithm>
#include <type_traits>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/saved_value.h"

namespace shell {

namespace {

const char* const kPackNames[7] = {"", "Velmora", "Ostrel", "Dunvik", "Halsek", "Pimbro", "Caddrel"};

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
  writePending_ = !storage.write(kAppSaveFile, obj_);
  if (!writePending_) return true;
  platform::logLine("shell: the app save file was not written; the next write carries the changes");
  return false;
}

void AppSaveData::retrieve(ShellFields& f) const {
  const platform::SavedRecord rec{obj_, "shell", "app save"};
  auto readBool = [&](const std::string& key, bool& field) { platform::readSavedBool(rec, key, field); };
  auto readInt = [&](const std::string& key, auto& field) {
    using Int = std::remove_reference_t<decltype(field)>;
    platform::readSavedInt(rec, key, field, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
  };
  readInt("tcoin", f.totalCoins);
  if (std::int64_t bounded = coinsAfter(f.totalCoins, 0); bounded != f.totalCoins) {
    platform::logLine("shell: the app save's balance " + std::to_string(f.totalCoins) + " is outside 0.." +
                      std::to_string(kMaxCoins) + "; read as " + std::to_string(bounded));
    f.totalCoins = bounded;
  }
  for (int n = 1; n <= 6; ++n) readInt("gCount" + std::to_string(n), f.gCount[n]);
  readBool("bgsoundon", f.bgsoundon);
  readBool("isRandomLevel", f.isRandomLevel);
  readInt("numLastGiftOpenTime", f.numLastGiftOpenTime);
  readBool("isCheckingTime", f.isCheckingTime);
  readBool("isGiftOpenTime", f.isGiftOpenTime);
  readBool("isGiftBoxAvaiable", f.isGiftBoxAvaiable);
  readBool("isTwitterAvaiable", f.isTwitterAvaiable);
  readBool("isFacebookAvaiable", f.isFacebookAvaiable);
  readBool("isGoogleAvaiable", f.isGoogleAvaiable);
  readBool("isVelmoraCompleted", f.isVelmoraCompleted);
  for (int n = 2; n <= 6; ++n) {
    if (n <= 5) readBool(completedKey(n), f.completed[n]);
    readBool(openedKey(n), f.opened[n]);
  }
}

}  // namespace shell
