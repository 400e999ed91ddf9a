/*
 * Keeps one level's save as a record in memory that is read and written whole. Changes to `data`
 * reach the file only through `saveData`, and the label checks look at the record, not the file.
 */
#include "level_runtime/level_save.h"

#include "platform/core/log.h"
#include "platform/storage/saved_value.h"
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

bool LevelSave::keepUnusable(const std::vector<std::string>& keys) {
  if (keys.empty()) return true;
  // The copy comes before the erase: without one the record keeps its keys and the caller gets
  // false.
  if (!platform::keepUnusableKeys(storage_, file_, "level save", keys)) return false;
  for (const std::string& key : keys) data.erase(key);
  return true;
}

bool LevelSave::resumeLabelUsable() const {
  const platform::Value* l = get("labelname");
  // A record without the key is usable: `resumeLabel` then starts at main1.
  if (!l || l->isText()) return true;
  platform::logLine("level: the save's labelname is not text (" + platform::toDebugString(*l) + "); main1");
  return false;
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
