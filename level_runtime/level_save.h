#pragma once
// The level save object (`sharedobj`): one record written whole to
// "g23velmora<N>.conf".
#include <string>

#include "platform/core/value.h"

namespace platform {
class Storage;
}

namespace level_runtime {

class LevelSave {
 public:
  LevelSave(platform::Storage& storage, std::string fileName);

  static std::string fileNameFor(int level) { return "g23velmora" + std::to_string(level) + ".conf"; }
  const std::string& fileName() const { return file_; }

  // `initsharedobj`: a missing or unreadable file leaves an empty record.
  void read();
  // `saveData`: the record replaces what the file held. False (logged by
  // the storage) when the file still holds what it held.
  bool saveData();
  // `clean` (`clear`): an empty record, written at once.
  bool clean();

  platform::Object data;
  bool saved() const { return data.count("saved") > 0; }
  void put(const std::string& key, platform::Value v) { data[key] = std::move(v); }
  const platform::Value* get(const std::string& key) const;
  // Where a continued game resumes: `labelname`, or the first scene when the
  // record holds no label text.
  std::string resumeLabel() const;

 private:
  platform::Storage& storage_;
  std::string file_;
};

}  // namespace level_runtime
