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
  // The folder's own descriptor: no file in it can be planted, replaced,
  // made unreadable or deleted to get round the lock. Not inherited by
  // children (a browser opened for a link would keep the folder locked).
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    a.problem = "cannot open the data folder " + dir.string() + ": " + std::generic_category().message(errno);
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
    a.problem = "cannot lock the data folder " + dir.string() + ": " + std::generic_category().message(err);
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
