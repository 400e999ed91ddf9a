#pragma once
// Desktop storage: one file per name in a data folder.
//
// A write never leaves a half-written file under the name: the bytes go to a
// temporary file in the same folder (".<name>.tmp-XXXXXX"), are synced, and
// the temporary file is renamed over the target; the folder is synced after
// (replaceFileAt). A run killed mid-write leaves at most a stale temporary
// file, which the next game to take the folder's lock removes
// (removeStaleTemporaries).
//
// Every file is reached through the folder's open descriptor, never by the
// folder's path again: once open, the storage stays with that folder even
// when its path is pointed elsewhere (a symlink changed, the folder moved
// away and another made in its place).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/folder_lock.h"
#include "platform/storage/storage.h"

namespace platform {

struct FileStorageOptions {
  // Sync file and folder on each write. Off only to measure what sync costs.
  bool sync = true;
};

class FileStorage final : public Storage {
 public:
  // The folder a game locked (DataFolderLock): a game's storage, which the
  // lock outlives. From here on SIGXFSZ is ignored, so a write past a
  // file-size limit fails and is logged.
  explicit FileStorage(const DataFolderLock& lock, FileStorageOptions options = FileStorageOptions());
  // A folder by its path, with no lock (tests, tools). It is opened at the
  // first use that finds it, and made at the first write, not here.
  explicit FileStorage(std::filesystem::path dir, FileStorageOptions options = FileStorageOptions());
  ~FileStorage() override;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::optional<std::string> loadBytes(const std::string& name, std::string& problem, LoadFault& fault) override;
  bool storeBytes(const std::string& name, std::string_view bytes, std::string& problem) override;
  bool eraseBytes(const std::string& name, std::string& problem) override;
  bool hasBytes(const std::string& name) override;
  bool setAsideBytes(const std::string& name, const std::string& aside, std::string& problem, bool& taken) override;

  // The folder's descriptor; -1 (with `problem`, and errno kept) when there
  // is none. `make`: a missing folder of a storage by path is made first.
  int folder(bool make, std::string& problem);
  void syncFolder(const std::string& name, const char* op);

  std::filesystem::path dir_;
  FileStorageOptions options_;
  int fd_ = -1;
  // The folder came with its lock: never looked up by path, and its
  // descriptor is taken from the lock again while none could be had.
  const DataFolderLock* lock_ = nullptr;
};

// Removes the temporary files that interrupted writes left in the locked
// folder; only the lock's holder may, as another game's live write would
// look the same. Returns how many went.
int removeStaleTemporaries(const DataFolderLock& lock);

// $XDG_DATA_HOME/brackenfold, else ~/.local/share/brackenfold (relative
// values are ignored); with neither, "brackenfold-data" in the working
// folder. Not created here.
std::filesystem::path defaultDataDir();
// The same rule over given values (either may be null), for tests.
std::filesystem::path dataDirFrom(const char* xdgDataHome, const char* home);

}  // namespace platform
