#pragma once
// Zip archives in memory, through libzip. Reading is bounded: the sizes the
// archive declares are never trusted, every entry is read with a limit.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "art/format.h"
#include "platform/display/symbol.h"

namespace art {

struct ZipEntry {
  std::string name;
  platform::Bytes data;
  bool compress = true;
};

// Null when libzip refuses (it does not check names: tests use that to make
// bad archives).
std::optional<platform::Bytes> writeZip(const std::vector<ZipEntry>& entries);

// Every file entry of the archive, directories skipped, names as stored.
// Checks the archive, entry count and byte limits; names are the caller's.
std::optional<LoadError> readZip(std::span<const std::uint8_t> archive, const Limits& limits,
                                 std::vector<ZipEntry>& out);

}  // namespace art
