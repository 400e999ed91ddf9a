#include "platform/storage/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace platform {
namespace {

bool writeAll(int fd, std::string_view bytes, std::string& problem) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      problem = systemError("cannot write the temporary file", errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A new file under a name no one has, in the folder: mkostemp's rule, by
// the folder's descriptor.
int createTemporary(int folderFd, const std::string& name, mode_t mode, std::string& temp) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 pick{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = "." + name + std::string(kTempFileMark);
    for (int i = 0; i < 6; ++i) temp += kLetters[letter(pick)];
    int fd = ::openat(folderFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

FdGuard::~FdGuard() {
  if (fd_ >= 0) ::close(fd_);
}

int FdGuard::closeNow() {
  const int rc = ::close(fd_);
  fd_ = -1;
  return rc;
}

std::string systemError(const char* what, int err) {
  return std::string(what) + ": " + std::generic_category().message(err);
}

bool isTemporaryFileName(std::string_view file) {
  return file.size() > 1 && file.front() == '.' && file.find(kTempFileMark) != std::string_view::npos;
}

bool replaceFileAt(int folderFd, const std::string& name, std::string_view bytes, const ReplaceOptions& options,
                   std::string& problem) {
  std::string temp;
  FdGuard file(createTemporary(folderFd, name, options.mode, temp));
  if (file.get() < 0) {
    problem = systemError("cannot create a temporary file", errno);
    return false;
  }
  bool ok = writeAll(file.get(), bytes, problem);
  if (ok && options.sync && ::fsync(file.get()) != 0) {
    problem = systemError("cannot sync the temporary file", errno);
    ok = false;
  }
  if (file.closeNow() != 0 && ok) {
    problem = systemError("cannot close the temporary file", errno);
    ok = false;
  }
  if (ok && ::renameat(folderFd, temp.c_str(), folderFd, name.c_str()) != 0) {
    problem = systemError("cannot replace the file", errno);
    ok = false;
  }
  if (!ok) {
    ::unlinkat(folderFd, temp.c_str(), 0);
    return false;
  }
  // The new content is in place; a failed folder sync only risks it on a
  // power cut.
  problem.clear();
  if (options.sync && ::fsync(folderFd) != 0) problem = systemError("cannot sync the folder", errno);
  return true;
}

}  // namespace platform
