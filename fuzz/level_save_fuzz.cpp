// Any bytes as a level's save, through the level's own readers: the record,
// what the game cannot use kept in a copy, every progress field
// (`sharedfun`), the resume label and the inventory's slots. Faults are
// logged, never crashes; the copy is the file as it was; every field is the
// whole number under its key when it fits, else 0; slots show a frame that
// exists.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/log_check.h"
#include "level_runtime/inventory.h"
#include "level_runtime/level_save.h"
#include "level_runtime/progress.h"
#include "platform/storage/memory_storage.h"
#include "platform/storage/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::checkEveryLogLine();
  const std::string name = level_runtime::LevelSave::fileNameFor(1);
  platform::MemoryStorage storage;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  storage.putRaw(name, bytes);
  level_runtime::LevelSave save(storage, name);
  save.read();

  level_runtime::Progress progress(save, {"puzzle72", "puzzlein12"});
  if (const std::vector<std::string> unusable = progress.unusable(); !unusable.empty()) {
    if (!save.keepUnusable(unusable)) std::abort();  // the memory storage has room
    if (storage.raw(platform::unreadableCopyName(name)) != bytes) std::abort();
    if (!progress.unusable().empty()) std::abort();  // nothing left to keep
  }
  progress.sharedfun();
  for (const std::string& key : progress.keys()) {
    std::int64_t expected = 0;
    const platform::Value* v = save.get(key);
    if (v && (v->isInt() || (v->isNumber() && std::trunc(v->asNumber()) == v->asNumber()))) {
      std::optional<std::int64_t> n = v->toInt();
      if (n && *n >= -level_runtime::kMaxProgressValue && *n <= level_runtime::kMaxProgressValue) expected = *n;
    }
    if (progress.get(key) != expected) std::abort();
  }
  if (save.resumeLabel().empty()) std::abort();
  for (int k = 1; k <= 34; ++k) {
    const std::string key = "inven" + std::to_string(k);
    if (level_runtime::savedSlot(key, save.get(key)).frame < 1) std::abort();
  }

  // A continued game writes its record back; it must read back.
  if (save.saveData()) {
    level_runtime::LevelSave again(storage, name);
    again.read();
    if (again.data.size() != save.data.size()) std::abort();
  }
  return 0;
}
