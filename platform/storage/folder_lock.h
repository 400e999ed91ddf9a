#pragma once
// One game per data folder. Two games on one folder each write the whole app
// save back over what the other wrote, and one would take the other's live
// temporary file for a stale one. So a game takes this lock before it reads
// anything in the folder and holds it for its whole run. It is an advisory
// lock (flock) on the folder itself, so there is no lock file to get in the
// way or to lose: the kernel drops it when the process ends, however it
// ends, so a crash leaves nothing stale behind. A game that cannot take it
// does not run.
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class DataFolderLock {
 public:
  enum class Outcome {
    Taken,          // this run owns the folder
    HeldElsewhere,  // another run holds it; nothing was touched
    Failed,         // the lock could not be tried (folder or file system)
  };
  struct Attempt {
    Outcome outcome = Outcome::Failed;
    std::unique_ptr<DataFolderLock> lock;  // set when taken
    std::string problem;                   // why, when failed
  };

  // Creates the folder when it is missing. Once the lock is taken, what
  // interrupted writes left there is cleared (removeStaleTemporaries).
  static Attempt take(const std::filesystem::path& dir);

  // Only take() makes one.
  class Made {
    friend class DataFolderLock;
    Made() = default;
  };
  DataFolderLock(Made, std::filesystem::path dir, int fd) : dir_(std::move(dir)), fd_(fd) {}
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  const std::filesystem::path& dir() const { return dir_; }
  // The locked folder's own descriptor, valid while the lock lives. The
  // folder's files are reached through it (FileStorage): the path may be
  // pointed elsewhere while the game runs, and then leads to a folder this
  // game never locked.
  int folderFd() const { return fd_; }

 private:
  std::filesystem::path dir_;
  int fd_;
};

}  // namespace platform
