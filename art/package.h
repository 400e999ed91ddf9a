#pragma once
// A package's contents before they are zipped: what the builder makes and
// what tests and benchmarks write out.
#include <optional>
#include <string>
#include <vector>

#include "art/manifest.h"
#include "platform/display/symbol.h"

namespace art {

struct Resource {
  std::string name;  // picture name or sound class
  std::string ext;   // ".png", ".wav", ".ogg"
  platform::Bytes data;
};

struct PackageContents {
  Manifest manifest;
  std::vector<Resource> pictures;
  std::vector<Resource> sounds;
};

// Null only when libzip fails.
std::optional<platform::Bytes> writePackage(const PackageContents& contents);

}  // namespace art
