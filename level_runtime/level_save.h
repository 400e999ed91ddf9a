#pragma once
// The level save object (`sharedobj`): one record written whole to
// "g23velmora<N>.conf".
#include <string>
#include <vector>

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
  // Keys of the record just read that the game cannot use as stored (their
  // readers log each): the file as it was is copied aside first, then the
  // keys leave the record, so this run and every write after it go by their
  // defaults. False when no copy could be made; the storage then keeps the
  // file as it is for the run.
  bool keepUnusable(const std::vector<std::string>& keys);
  // False, with a line in the log, when `labelname` is there and is no text.
  bool resumeLabelUsable() const;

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
