#include "shell/app_save.h"

#include <algorithm>
#include <limits>
#include <set>
#include <type_traits>

#include "level_runtime/congratulation.h"
#include "level_select/list_keys.h"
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

namespace {

// Each key of the shell's table with its field, for reading them back and
// for putting what the run uses in place of what it cannot.
template <typename Visit>
void eachShellKey(ShellFields& f, Visit&& visit) {
  visit("tcoin", f.totalCoins);
  for (int n = 1; n <= 6; ++n) visit("gCount" + std::to_string(n), f.gCount[n]);
  visit("bgsoundon", f.bgsoundon);
  visit("isRandomLevel", f.isRandomLevel);
  visit("numLastGiftOpenTime", f.numLastGiftOpenTime);
  visit("isCheckingTime", f.isCheckingTime);
  visit("isGiftOpenTime", f.isGiftOpenTime);
  visit("isGiftBoxAvaiable", f.isGiftBoxAvaiable);
  visit("isTwitterAvaiable", f.isTwitterAvaiable);
  visit("isFacebookAvaiable", f.isFacebookAvaiable);
  visit("isGoogleAvaiable", f.isGoogleAvaiable);
  visit("isVelmoraCompleted", f.isVelmoraCompleted);
  for (int n = 2; n <= 6; ++n) {
    if (n <= 5) visit(completedKey(n), f.completed[n]);
    visit(openedKey(n), f.opened[n]);
  }
}

}  // namespace

std::vector<std::string> AppSaveData::retrieve(ShellFields& f) const {
  const platform::SavedRecord rec{obj_, "shell", "app save", true};
  std::vector<std::string> unusable;
  eachShellKey(f, [&](const std::string& key, auto& field) {
    using Field = std::remove_reference_t<decltype(field)>;
    if (!platform::readSavedField(rec, key, field, std::numeric_limits<Field>::min(),
                                  std::numeric_limits<Field>::max()))
      unusable.push_back(key);
  });
  if (std::int64_t bounded = coinsAfter(f.totalCoins, 0); bounded != f.totalCoins) {
    platform::logLine("shell: the app save's balance " + std::to_string(f.totalCoins) + " is outside 0.." +
                      std::to_string(kMaxCoins) + "; read as " + std::to_string(bounded));
    f.totalCoins = bounded;
    unusable.push_back("tcoin");
  }
  // The level list's keys and the marks of level saves to clear live here
  // too; whoever reads them later, they are checked before the first write.
  level_select::ListFields list;
  for (std::string& key : level_select::readListKeys(obj_, list)) unusable.push_back(std::move(key));
  if (!level_runtime::levelSaveMarksUsable(obj_)) unusable.push_back(level_runtime::kLevelSavesToClear);
  return unusable;
}

bool AppSaveData::keepUnusable(platform::Storage& storage, const std::vector<std::string>& keys, ShellFields& f) {
  if (!platform::keepUnusableKeys(storage, kAppSaveFile, "app save", keys)) return false;
  // The copy holds what was there; the file gets what this run goes by (the
  // marks of saves to clear are dropped by the clearing that follows).
  const std::set<std::string> bad(keys.begin(), keys.end());
  eachShellKey(f, [&](const std::string& key, auto& field) {
    if (!bad.count(key)) return;
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, bool>) put(key, field);
    else put(key, std::int64_t{field});
  });
  level_select::putListDefaults(obj_, keys);
  return true;
}

}  // namespace shell
