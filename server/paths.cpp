#include "server/paths.h"

namespace server {

std::string packageFileName(int level) {
  return "velmora" + std::to_string(level) + std::string(kPackageExtension);
}

std::optional<int> packageLevel(std::string_view name) {
  constexpr std::string_view kStem = "velmora";
  if (!name.starts_with(kStem) || !name.ends_with(kPackageExtension)) return std::nullopt;
  const std::string_view digits =
      name.substr(kStem.size(), name.size() - kStem.size() - kPackageExtension.size());
  // At most two digits keeps the number small; a leading zero would give a
  // second name for the same file.
  if (digits.empty() || digits.size() > 2 || digits.front() == '0') return std::nullopt;
  int level = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    level = level * 10 + (c - '0');
  }
  if (level < kFirstPackage || level > kLastPackage) return std::nullopt;
  return level;
}

std::optional<int> packageLevelOfPath(std::string_view path) {
  if (!path.starts_with(kPackagesPath)) return std::nullopt;
  return packageLevel(path.substr(kPackagesPath.size()));
}

}  // namespace server
