#pragma once
// Headless storage for tests and the script runner: the same checks and the
// same encoding as the file back end, held in memory.
#include <map>
#include <optional>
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
  std::size_t size() const { return files_.size(); }

 private:
  std::optional<std::string> loadBytes(const std::string& name, std::string& problem) override;
  bool storeBytes(const std::string& name, std::string_view bytes, std::string& problem) override;
  bool eraseBytes(const std::string& name, std::string& problem) override;
  bool hasBytes(const std::string& name) override;

  std::map<std::string, std::string> files_;
  bool failWrites_ = false;
};

}  // namespace platform
