#pragma once
// Headless storage for tests and the script runner: the same checks and the
// same encoding as the file back end, held in memory.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/storage/storage.h"

namespace platform {

class MemoryStorage final : public Storage {
 public:
  // Puts bytes under name as they are, bypassing encoding and name checks,
  // so tests can plant corrupt or foreign content.
  void putRaw(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }
  // The stored bytes, as a file would hold them.
  std::optional<std::string> raw(const std::string& name) const;
  // While on, every write fails as a full disk would; stored content stays.
  void setFailWrites(bool fail) { failWrites_ = fail; }
  // While on, writes under that one name fail, as a file that cannot be
  // replaced would; other names are stored.
  void setFailWritesOf(const std::string& name, bool fail) {
    if (fail) failNames_.insert(name);
    else failNames_.erase(name);
  }
  // While on, what cannot be read cannot be set aside either, as when the
  // folder refuses the rename.
  void setFailSetAside(bool fail) { failSetAside_ = fail; }
  // While set, reading that name fails with `problem` as the system's error
  // would (EIO, EMFILE, EACCES); empty clears it.
  void setReadError(const std::string& name, std::string problem) {
    if (problem.empty()) readErrors_.erase(name);
    else readErrors_[name] = std::move(problem);
  }
  // The next n writes are stored and every one after fails, as if the run
  // had stopped there: tests stop a run at each write in turn.
  void failWritesAfter(std::size_t n) { writesLeft_ = n; }
  // Writes stored so far.
  std::size_t writeCount() const { return writes_; }
  std::size_t size() const { return files_.size(); }
  // Every name with its bytes, to carry a run's files into the next.
  const std::map<std::string, std::string>& files() const { return files_; }

 private:
  std::optional<std::string> loadBytes(const std::string& name, std::string& problem, LoadFault& fault) override;
  bool storeBytes(const std::string& name, std::string_view bytes, std::string& problem) override;
  bool eraseBytes(const std::string& name, std::string& problem) override;
  bool hasBytes(const std::string& name) override;
  bool setAsideBytes(const std::string& name, const std::string& aside, std::string& problem, bool& taken) override;

  std::map<std::string, std::string> files_;
  bool failWrites_ = false;
  bool failSetAside_ = false;
  std::set<std::string> failNames_;
  std::map<std::string, std::string> readErrors_;
  std::optional<std::size_t> writesLeft_;
  std::size_t writes_ = 0;
};

}  // namespace platform
