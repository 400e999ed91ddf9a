#pragma once
// Replacing one file of a folder all at once, the folder reached by its open
// descriptor: the bytes go to a fresh temporary file beside the name
// ("." + name + ".tmp-XXXXXX"), are written and checked, synced and closed,
// and the temporary file is renamed over the name; the folder is synced
// after. What the name held stays whole until the rename, and a failure at
// any step leaves no temporary file behind.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace platform {

// The mark in the names of our temporary files; game names never start with
// '.', so a name that does and holds the mark is only ever ours.
inline constexpr std::string_view kTempFileMark = ".tmp-";
bool isTemporaryFileName(std::string_view file);

struct ReplaceOptions {
  bool sync = true;   // sync the file before the rename and the folder after
  mode_t mode = 0600;  // of a new file, before the umask
};

// False with `problem` set when nothing was replaced. True when the new
// content is in place; `problem` then says why the folder could not be
// synced after, if it could not (the write counts as done all the same).
bool replaceFileAt(int folderFd, const std::string& name, std::string_view bytes, const ReplaceOptions& options,
                   std::string& problem);

// Closes on every path out, so a failed write leaks no descriptor.
class FdGuard {
 public:
  explicit FdGuard(int fd) : fd_(fd) {}
  ~FdGuard();
  FdGuard(const FdGuard&) = delete;
  FdGuard& operator=(const FdGuard&) = delete;
  int get() const { return fd_; }
  // Close now and report it: a delayed write error may only show here.
  int closeNow();

 private:
  int fd_;
};

// "what: the system's message".
std::string systemError(const char* what, int err);

}  // namespace platform
