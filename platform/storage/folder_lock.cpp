#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/storage/file_storage.h"

namespace fs = std::filesystem;

namespace platform {

DataFolderLock::Attempt DataFolderLock::take(const fs::path& dir) {
  Attempt a;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    a.problem = "cannot create the data folder " + dir.string() + ": " + ec.message();
    return a;
  }
  // Opening an existing lock file changes nothing in it, so a second game
  // that finds the lock held has touched nothing. Not inherited by children
  // (a browser opened for a link would keep the folder locked).
  const fs::path file = dir / kDataFolderLockName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    a.problem = "cannot open " + file.string() + ": " + std::generic_category().message(errno);
    return a;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      a.outcome = Outcome::HeldElsewhere;
      return a;
    }
    a.problem = "cannot lock " + file.string() + ": " + std::generic_category().message(err);
    return a;
  }
  a.outcome = Outcome::Taken;
  a.lock = std::make_unique<DataFolderLock>(Made{}, dir, fd);
  removeStaleTemporaries(*a.lock);
  return a;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
