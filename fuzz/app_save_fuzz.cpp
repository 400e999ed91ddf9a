// Any bytes as the app save, through the game's own reader: the load, then
// every shell field from its key. Faults are logged, never crashes; the
// balance stays in its bounds; and each key is read on its own, so the
// fields read from the whole file are the fields each key gives alone.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/log_check.h"
#include "platform/storage/memory_storage.h"
#include "shell/app_save.h"

namespace {

bool same(const shell::ShellFields& a, const shell::ShellFields& b) {
  return a.totalCoins == b.totalCoins && a.gCount == b.gCount && a.bgsoundon == b.bgsoundon &&
         a.isRandomLevel == b.isRandomLevel && a.numLastGiftOpenTime == b.numLastGiftOpenTime &&
         a.isCheckingTime == b.isCheckingTime && a.isGiftOpenTime == b.isGiftOpenTime &&
         a.isGiftBoxAvaiable == b.isGiftBoxAvaiable && a.isTwitterAvaiable == b.isTwitterAvaiable &&
         a.isFacebookAvaiable == b.isFacebookAvaiable && a.isGoogleAvaiable == b.isGoogleAvaiable &&
         a.isVelmoraCompleted == b.isVelmoraCompleted && a.completed == b.completed && a.opened == b.opened;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::checkEveryLogLine();
  platform::MemoryStorage storage;
  storage.putRaw(shell::kAppSaveFile, std::string(reinterpret_cast<const char*>(data), size));
  shell::AppSaveData save;
  if (!save.load(storage)) {
    if (!save.obj().count("data")) std::abort();  // the fresh object stays
    return 0;
  }
  shell::ShellFields whole;
  save.retrieve(whole);
  if (whole.totalCoins < 0 || whole.totalCoins > shell::kMaxCoins) std::abort();

  shell::ShellFields byKey;
  for (const auto& [key, value] : save.obj()) {
    shell::AppSaveData one;
    one.obj() = {{key, value}};
    one.retrieve(byKey);
  }
  if (!same(whole, byKey)) std::abort();

  // What was read is written back whole, and reads back.
  if (!save.write(storage)) return 0;
  shell::AppSaveData again;
  if (!again.load(storage)) std::abort();
  return 0;
}
