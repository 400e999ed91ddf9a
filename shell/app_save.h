#pragma once
// The app save object ("Morrowbeck_0_0.conf") and the shell's fields that
// mirror its keys. The object is kept whole, keys we don't know included.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/value.h"
#include "platform/storage/storage.h"

namespace shell {

inline constexpr const char* kAppSaveFile = "Morrowbeck_0_0.conf";

// The most coins a balance holds: far beyond what play earns, far below
// where the count would overflow. A balance read from a save is kept to it.
inline constexpr std::int64_t kMaxCoins = 1'000'000'000;
// The balance after a change (a gain, or a payment as a negative change),
// kept within 0..kMaxCoins. Every change of the balance goes through here.
std::int64_t coinsAfter(std::int64_t balance, std::int64_t change);

// The shell's fields that live in the save object, with their defaults.
struct ShellFields {
  std::int64_t totalCoins = 0;            // tcoin
  std::array<std::int64_t, 7> gCount{};   // gCount1..gCount6 at [1..6]
  bool bgsoundon = true;
  bool isRandomLevel = false;
  std::int32_t numLastGiftOpenTime = 0;
  bool isCheckingTime = false;
  bool isGiftOpenTime = false;
  bool isGiftBoxAvaiable = true;
  bool isTwitterAvaiable = true;
  bool isFacebookAvaiable = true;
  bool isGoogleAvaiable = true;
  bool isVelmoraCompleted = false;
  // Packs 2..5 completed and packs 2..6 opened, at [2..6].
  std::array<bool, 7> completed{};
  std::array<bool, 7> opened{};
};

// Save key of pack N's flags (N = 2..6); "" where the pack has none.
std::string completedKey(int pack);
std::string openedKey(int pack);

class AppSaveData {
 public:
  // The fresh object: one key `data`, an empty object.
  AppSaveData();

  platform::Object& obj() { return obj_; }
  const platform::Object& obj() const { return obj_; }

  // Reads the file. False (and the fresh object kept) when it is missing or
  // does not hold a keyed object.
  bool load(platform::Storage& storage);
  // Writes the whole object; a failure is logged and the object keeps every change.
  bool write(platform::Storage& storage);
  // The last write failed, so the file lacks changes the object holds.
  bool writePending() const { return writePending_; }

  bool has(const std::string& key) const { return obj_.count(key) > 0; }
  void put(const std::string& key, platform::Value v) { obj_[key] = std::move(v); }

  // The stored keys into the fields; a missing key, one of the wrong kind or
  // a number the field cannot hold (out of range, or with a fraction) leaves
  // the field as it was, with a line in the log. The balance is kept within
  // 0..kMaxCoins. Returns the keys the fields could not take as stored,
  // with those the level list and the level-save marks, read later, could
  // not use.
  std::vector<std::string> retrieve(ShellFields& f) const;
  // The next write would replace those keys' values with the fields': first
  // the file as it is is copied aside (Storage::keepCopy), then the fields'
  // values take the keys' place in the object, and the level list's keys
  // take the list's defaults. False when no copy could be made: the file is
  // then left as it is for the run.
  bool keepUnusable(platform::Storage& storage, const std::vector<std::string>& keys, ShellFields& f);

 private:
  platform::Object obj_;
  bool writePending_ = false;
};

}  // namespace shell
