#pragma once
// The app's private storage: one whole object per file, under a plain name
// the game chooses ("Morrowbeck_0_0.conf", "g23velmora3.conf").
//
// Every operation checks the name first: a name that could reach outside the
// data folder (see isPlainStorageName) is refused and logged, so read gives
// nothing and write stores nothing. Faults are logged, one line each, and
// never thrown; the game carries on with what it holds in memory.
#include <functional>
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
// Where read sets aside what it cannot read under name: "<name>.unreadable"
// for the first copy, then "<name>.unreadable-2", "-3" and so on; a copy is
// never replaced.
std::string unreadableCopyName(std::string_view name, int copy = 1);
inline constexpr int kMaxUnreadableCopies = 100;

// Why a name of the player's progress could not be kept on file.
enum class StorageTrouble {
  ReadRefused,  // it could not be read and is kept as it is: writes are refused for the run
  WriteFailed,  // a write or remove under it stored nothing
  Saved,        // after a WriteFailed, a write or remove under it went through
};

class Storage {
 public:
  Storage() = default;
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  virtual ~Storage() = default;

  // The object stored under name; nullopt when there is none or it cannot be
  // read (missing, corrupt, foreign, too large, or an error of the system).
  // What was read whole and is no object of ours (or is too large, or no
  // file) is moved to the next free unreadableCopyName(name, n) first, so
  // the next write under name destroys nothing. An error while reading
  // (EIO, EMFILE, EACCES...) says nothing of the content: it stays as it is.
  // Either way, what stays is never written over: write and remove refuse
  // that name until a later read gets it or sets it aside.
  std::optional<Object> read(std::string_view name);
  // Replaces what name held with data, all or nothing. False when nothing was
  // stored; whatever the name held before is then still there, whole.
  bool write(std::string_view name, const Object& data);
  // True when nothing is stored under name afterwards.
  bool remove(std::string_view name);
  // Copies what is under name, byte for byte, to the next free
  // unreadableCopyName(name, n) and leaves name as it is: for a save that
  // was read but holds values the game cannot use, before the next write
  // replaces them. `why` goes into the log line. When no copy can be made,
  // what is there is kept as an unreadable file is (writes and removes under
  // name refused for the run) and the answer is false.
  bool keepCopy(std::string_view name, const std::string& why);
  // Something is stored under name, readable or not.
  bool exists(std::string_view name);
  // Names kept as they are for the run (see read).
  bool refuses(std::string_view name) const { return kept_.count(std::string(name)) > 0; }
  // Called on the game thread with the name at each trouble; one listener.
  void onTrouble(std::function<void(const std::string& name, StorageTrouble)> listener) {
    onTrouble_ = std::move(listener);
  }

 protected:
  enum class LoadFault {
    None,
    Missing,  // nothing at all is under the name
    Io,       // the system failed to read it; its content is unknown
    Content,  // it is there and is not a save: no file, or too large
  };

 private:
  // Byte-level back end; the names reaching it are already checked. On
  // failure they set `problem` to a short reason for the log; loadBytes
  // sets `fault` to why it has no bytes.
  virtual std::optional<std::string> loadBytes(const std::string& name, std::string& problem, LoadFault& fault) = 0;
  virtual bool storeBytes(const std::string& name, std::string_view bytes, std::string& problem) = 0;
  virtual bool eraseBytes(const std::string& name, std::string& problem) = 0;
  virtual bool hasBytes(const std::string& name) = 0;
  // Moves what is under name to aside; fails, and sets `taken`, when
  // something is under aside already: it is never replaced.
  virtual bool setAsideBytes(const std::string& name, const std::string& aside, std::string& problem,
                             bool& taken) = 0;

  // Logs the refusal of `op` on a name kept unreadable.
  bool keptUnreadable(const std::string& key, const char* op);
  void keep(const std::string& key, const std::string& why);
  void refuseWrites(const std::string& key);
  void trouble(const std::string& key, StorageTrouble what);
  std::set<std::string> kept_;
  std::set<std::string> failing_;  // names whose last write or remove failed
  std::function<void(const std::string&, StorageTrouble)> onTrouble_;
};

}  // namespace platform
