#pragma once
// The app's private storage: one whole object per file, under a plain name
// the game chooses ("Morrowbeck_0_0.conf", "g23velmora3.conf").
//
// Every operation checks the name first: a name that could reach outside the
// data folder (see isPlainStorageName) is refused and logged, so read gives
// nothing and write stores nothing. Faults are logged, one line each, and
// never thrown; the game carries on with what it holds in memory.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace platform {

inline constexpr std::size_t kMaxStorageNameLength = 128;

// 1..128 bytes; no '/', '\\', NUL, control character or "..", and no leading
// '.' (that prefix is kept for our own temporary files).
bool isPlainStorageName(std::string_view name);
// Where read sets aside what it cannot read under name: "<name>.unreadable".
std::string unreadableCopyName(std::string_view name);

class Storage {
 public:
  Storage() = default;
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  virtual ~Storage() = default;

  // The object stored under name; nullopt when there is none or it cannot be
  // read whole (missing, corrupt, foreign, too large). What is there but
  // cannot be read is moved to unreadableCopyName(name) first, replacing an
  // older copy, so the next write under name destroys nothing. When it
  // cannot be moved, it stays, and write and remove refuse that name until
  // a later read sets it aside.
  std::optional<Object> read(std::string_view name);
  // Replaces what name held with data, all or nothing. False when nothing was
  // stored; whatever the name held before is then still there, whole.
  bool write(std::string_view name, const Object& data);
  // True when nothing is stored under name afterwards.
  bool remove(std::string_view name);
  // Something is stored under name, readable or not.
  bool exists(std::string_view name);

 private:
  // Byte-level back end; the names reaching it are already checked. On
  // failure they set `problem` to a short reason for the log; loadBytes sets
  // `missing` when nothing at all is under the name.
  virtual std::optional<std::string> loadBytes(const std::string& name, std::string& problem, bool& missing) = 0;
  virtual bool storeBytes(const std::string& name, std::string_view bytes, std::string& problem) = 0;
  virtual bool eraseBytes(const std::string& name, std::string& problem) = 0;
  virtual bool hasBytes(const std::string& name) = 0;
  // Moves what is under name to aside, replacing what aside held.
  virtual bool setAsideBytes(const std::string& name, const std::string& aside, std::string& problem) = 0;

  // Logs the refusal of `op` on a name kept unreadable.
  bool keptUnreadable(const std::string& key, const char* op);
  std::set<std::string> kept_;
};

}  // namespace platform
