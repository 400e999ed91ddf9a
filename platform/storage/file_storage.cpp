#include "platform/storage/file_storage.h"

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

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view kTempMark = ".tmp-";

std::string osError(const char* what, int err) { return std::string(what) + ": " + std::generic_category().message(err); }

// Closes on every path out, so a failed write leaks no descriptor.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Close now and report it: a delayed write error may only show here.
  int closeNow() {
    int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes, std::string& problem) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      problem = osError("cannot write the temporary file", errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool syncDir(const fs::path& dir, std::string& problem) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    problem = osError("cannot open the folder to sync it", errno);
    return false;
  }
  Fd guard(fd);
  if (::fsync(fd) != 0) {
    problem = osError("cannot sync the folder", errno);
    return false;
  }
  return true;
}

}  // namespace

FileStorage::FileStorage(fs::path dir, FileStorageOptions options) : dir_(std::move(dir)), options_(options) {
  // A file-size limit (ulimit -f) would kill the game at the write that
  // crosses it, with no line anywhere; ignored, the write fails with EFBIG
  // and is logged and survived like any other failed write.
  ::signal(SIGXFSZ, SIG_IGN);
}

int removeStaleTemporaries(const DataFolderLock& lock) {
  std::error_code ec;
  fs::directory_iterator it(lock.dir(), ec);
  if (ec) return 0;
  int removed = 0;
  for (const fs::directory_entry& entry : it) {
    std::string file = entry.path().filename().string();
    // Game names never start with '.', so this prefix is only ever ours.
    if (file.size() > 1 && file.front() == '.' && file.find(kTempMark) != std::string::npos &&
        entry.is_regular_file(ec)) {
      if (fs::remove(entry.path(), ec)) ++removed;
    }
  }
  if (removed > 0)
    logLine("storage: removed " + std::to_string(removed) + " temporary file(s) left by an interrupted write");
  return removed;
}

std::optional<std::string> FileStorage::loadBytes(const std::string& name, std::string& problem, LoadFault& fault) {
  fs::path path = dir_ / name;
  // Non-blocking, so a FIFO planted under the name cannot hang the game.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    fault = errno == ENOENT ? LoadFault::Missing : LoadFault::Io;
    problem = errno == ENOENT ? std::string("no such file") : osError("cannot open", errno);
    return std::nullopt;
  }
  Fd guard(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    fault = LoadFault::Io;
    problem = osError("cannot stat", errno);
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
      problem = osError("cannot read", errno);
      return std::nullopt;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  bytes.resize(have);
  return bytes;
}

bool FileStorage::storeBytes(const std::string& name, std::string_view bytes, std::string& problem) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    problem = "cannot create the data folder " + dir_.string() + ": " + ec.message();
    return false;
  }
  std::string temp = (dir_ / ("." + name + std::string(kTempMark) + "XXXXXX")).string();
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    problem = osError("cannot create a temporary file", errno);
    return false;
  }
  Fd guard(fd);
  bool ok = writeAll(fd, bytes, problem);
  if (ok && options_.sync && ::fsync(fd) != 0) {
    problem = osError("cannot sync the temporary file", errno);
    ok = false;
  }
  if (guard.closeNow() != 0 && ok) {
    problem = osError("cannot close the temporary file", errno);
    ok = false;
  }
  fs::path target = dir_ / name;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    problem = osError("cannot replace the file", errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The new content is in place; a failed folder sync only risks it on a
  // power cut, so log it but report the write as done.
  std::string syncProblem;
  if (options_.sync && !syncDir(dir_, syncProblem)) logLine("storage: write " + name + ": " + syncProblem);
  return true;
}

bool FileStorage::eraseBytes(const std::string& name, std::string& problem) {
  fs::path path = dir_ / name;
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return true;
    problem = osError("cannot remove", errno);
    return false;
  }
  std::string ignored;
  if (options_.sync) syncDir(dir_, ignored);
  return true;
}

bool FileStorage::setAsideBytes(const std::string& name, const std::string& aside, std::string& problem,
                                bool& taken) {
  // A rename: atomic, and cheap whatever the size of what is there; never
  // over an older copy.
  const fs::path from = dir_ / name, to = dir_ / aside;
  int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
    // A file system without it: the caller found the name free, and the
    // folder's lock keeps other games out.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) errno = EEXIST;
    else rc = ::rename(from.c_str(), to.c_str());
  }
  if (rc != 0) {
    taken = errno == EEXIST;
    problem = osError("cannot rename", errno);
    return false;
  }
  std::string ignored;
  if (options_.sync) syncDir(dir_, ignored);
  return true;
}

bool FileStorage::hasBytes(const std::string& name) {
  struct stat st {};
  return ::lstat((dir_ / name).c_str(), &st) == 0;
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
