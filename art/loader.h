#pragma once
// Turns a package file into a linked symbol library of its own. Every fault
// of the package is a LoadError with a number; nothing here throws.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "art/format.h"
#include "platform/display/symbol.h"

namespace art {

struct LoadResult {
  std::shared_ptr<platform::SymbolLibrary> library;  // linked; null on error
  std::string name;                                  // the package's name
  std::string root;                                  // its top symbol, if it names one
  std::optional<LoadError> error;
  bool ok() const { return library != nullptr; }
};

LoadResult loadPackage(std::span<const std::uint8_t> bytes, const Limits& limits = {});
LoadResult loadPackage(const std::filesystem::path& file, const Limits& limits = {});

}  // namespace art
