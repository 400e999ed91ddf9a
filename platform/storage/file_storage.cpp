#include "platform/storage/file_storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/object_codec.h"
#include "platform/storage/replace_file.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// A SIGXFSZ left to its default would kill the game at the write that
// crosses a file-size limit (ulimit -f), with no line anywhere; ignored, the
// write fails with EFBIG and is logged and survived like any other.
void surviveFileSizeLimits() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace

FileStorage::FileStorage(const DataFolderLock& lock, FileStorageOptions options)
    : dir_(lock.dir()), options_(options), lock_(&lock) {
  surviveFileSizeLimits();
  // Its own descriptor of the same open folder, the lock's included: no
  // look-up by path, and the folder stays locked while this storage lives.
  // With none free (EMFILE) each use tries again, so the game's saves start
  // as soon as one is.
  fd_ = ::fcntl(lock.folderFd(), F_DUPFD_CLOEXEC, 0);
  if (fd_ < 0) logLine("storage: " + systemError("cannot keep the data folder open", errno));
}

FileStorage::FileStorage(fs::path dir, FileStorageOptions options) : dir_(std::move(dir)), options_(options) {
  surviveFileSizeLimits();
}

FileStorage::~FileStorage() {
  if (fd_ >= 0) ::close(fd_);
}

int FileStorage::folder(bool make, std::string& problem) {
  if (fd_ >= 0) return fd_;
  if (lock_) {
    fd_ = ::fcntl(lock_->folderFd(), F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) {
      const int err = errno;
      problem = systemError("cannot keep the data folder open", err);
      errno = err;
      return -1;
    }
    logLine("storage: the data folder is kept open now");
    return fd_;
  }
  if (make) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
      problem = "cannot create the data folder " + dir_.string() + ": " + ec.message();
      errno = ec.value();
      return -1;
    }
  }
  fd_ = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    const int err = errno;
    problem = systemError("cannot open the data folder", err);
    errno = err;
  }
  return fd_;
}

void FileStorage::syncFolder(const std::string& name, const char* op) {
  if (options_.sync && fd_ >= 0 && ::fsync(fd_) != 0)
    logLine(std::string("storage: ") + op + " " + name + ": " + systemError("cannot sync the folder", errno));
}

int removeStaleTemporaries(const DataFolderLock& lock) {
  // A description of its own for the listing: the lock's offset is left alone.
  int fd = ::openat(lock.folderFd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  DIR* listing = ::fdopendir(fd);
  if (!listing) {
    ::close(fd);
    return 0;
  }
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(listing)) {
    struct stat st {};
    if (isTemporaryFileName(entry->d_name) &&
        ::fstatat(lock.folderFd(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      stale.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  int removed = 0;
  for (const std::string& file : stale)
    if (::unlinkat(lock.folderFd(), file.c_str(), 0) == 0) ++removed;
  if (removed > 0)
    logLine("storage: removed " + std::to_string(removed) + " temporary file(s) left by an interrupted write");
  return removed;
}

std::optional<std::string> FileStorage::loadBytes(const std::string& name, std::string& problem, LoadFault& fault) {
  const int dir = folder(false, problem);
  // Non-blocking, so a FIFO planted under the name cannot hang the game.
  const int fd = dir < 0 ? -1 : ::openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    fault = errno == ENOENT ? LoadFault::Missing : LoadFault::Io;
    if (errno == ENOENT) problem = "no such file";
    else if (dir >= 0) problem = systemError("cannot open", errno);
    return std::nullopt;
  }
  FdGuard guard(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    fault = LoadFault::Io;
    problem = systemError("cannot stat", errno);
    return std::nullopt;
  }
  // What the entry is, is no error of the system: it is no save of ours.
  if (!S_ISREG(st.st_mode)) {
    fault = LoadFault::Content;
    problem = "not a regular file";
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxSaveBytes) {
    fault = LoadFault::Content;
    problem = "too large (" + std::to_string(st.st_size) + " bytes)";
    return std::nullopt;
  }
  // Read to the cap plus one byte, in case the file grew since fstat.
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() > kMaxSaveBytes) {
        fault = LoadFault::Content;
        problem = "too large (over " + std::to_string(kMaxSaveBytes) + " bytes)";
        return std::nullopt;
      }
      bytes.resize(std::min(bytes.size() * 2, kMaxSaveBytes + 1));
    }
    ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      fault = LoadFault::Io;
      problem = systemError("cannot read", errno);
      return std::nullopt;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  bytes.resize(have);
  return bytes;
}

bool FileStorage::storeBytes(const std::string& name, std::string_view bytes, std::string& problem) {
  const int dir = folder(true, problem);
  if (dir < 0) return false;
  ReplaceOptions replace;
  replace.sync = options_.sync;
  if (!replaceFileAt(dir, name, bytes, replace, problem)) return false;
  if (!problem.empty()) logLine("storage: write " + name + ": " + problem);
  return true;
}

bool FileStorage::eraseBytes(const std::string& name, std::string& problem) {
  const int dir = folder(false, problem);
  if (dir < 0) {
    if (errno == ENOENT) return true;  // no folder, so nothing under the name
    return false;
  }
  if (::unlinkat(dir, name.c_str(), 0) != 0) {
    if (errno == ENOENT) return true;
    problem = systemError("cannot remove", errno);
    return false;
  }
  syncFolder(name, "remove");
  return true;
}

bool FileStorage::setAsideBytes(const std::string& name, const std::string& aside, std::string& problem,
                                bool& taken) {
  const int dir = folder(false, problem);
  if (dir < 0) return false;
  // A rename: atomic, and cheap whatever the size of what is there; never
  // over an older copy.
  int rc = ::renameat2(dir, name.c_str(), dir, aside.c_str(), RENAME_NOREPLACE);
  if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
    // A file system without it: the caller found the name free, and the
    // folder's lock keeps other games out.
    struct stat st {};
    if (::fstatat(dir, aside.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) errno = EEXIST;
    else rc = ::renameat(dir, name.c_str(), dir, aside.c_str());
  }
  if (rc != 0) {
    taken = errno == EEXIST;
    problem = systemError("cannot rename", errno);
    return false;
  }
  syncFolder(name, "set aside");
  return true;
}

bool FileStorage::hasBytes(const std::string& name) {
  std::string ignored;
  const int dir = folder(false, ignored);
  struct stat st {};
  return dir >= 0 && ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

fs::path dataDirFrom(const char* xdgDataHome, const char* home) {
  // Relative values are ignored, as the XDG rules ask.
  if (xdgDataHome && xdgDataHome[0] == '/') return fs::path(xdgDataHome) / "brackenfold";
  if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / "brackenfold";
  return fs::path("brackenfold-data");
}

fs::path defaultDataDir() {
  const char* home = std::getenv("HOME");
  std::string fromPasswd;
  if (!home || home[0] != '/') {
    std::vector<char> buf(16384);
    struct passwd pw {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) {
      fromPasswd = found->pw_dir;
      home = fromPasswd.c_str();
    }
  }
  return dataDirFrom(std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace platform
