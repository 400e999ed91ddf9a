#include "level_runtime/level_save.h"

#include "platform/storage/storage.h"

namespace level_runtime {

LevelSave::LevelSave(platform::Storage& storage, std::string fileName) : storage_(storage), file_(std::move(fileName)) {}

void LevelSave::read() {
  data.clear();
  if (auto obj = storage_.read(file_)) data = std::move(*obj);
}

// A failed write is logged by the storage; play goes on with the record here.
bool LevelSave::saveData() { return storage_.write(file_, data); }

bool LevelSave::clean() {
  data = platform::Object{};
  return saveData();
}

const platform::Value* LevelSave::get(const std::string& key) const {
  auto it = data.find(key);
  return it == data.end() ? nullptr : &it->second;
}

std::string LevelSave::resumeLabel() const {
  const platform::Value* l = get("labelname");
  return l && l->isText() && !l->asText().empty() ? l->asText() : "main1";
}

}  // namespace level_runtime
