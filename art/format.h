#pragma once
// The package format's shared vocabulary: error numbers, limits, entry names.
// The layout itself is described in docs/art-format.md.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display/png_header.h"

namespace art {

inline constexpr int kFormatVersion = 1;
inline constexpr std::string_view kManifestEntry = "manifest.json";
inline constexpr std::string_view kPackageExtension = ".bfart";

// The number the download panel shows after "Error On Loading".
enum ErrorNumber : int {
  kNotAPackage = 1,
  kTooBig = 2,
  kBadManifest = 3,
  kBadSymbol = 4,
  kUnknownSymbol = 5,
  kBadEntryName = 6,
  kCyclicPlacement = 7,
  kBadResource = 8,
  kFileNotReadable = 9,
  // Not the loader's: a package that lacks what its level's code drives.
  kMissesContract = 10,
};

struct LoadError {
  int number = 0;
  std::string message;
};

// Everything a package may ask of the loader is bounded by these.
struct Limits {
  std::uint64_t archiveBytes = 64ull << 20;
  std::uint64_t entries = 4096;
  std::uint64_t entryBytes = 16ull << 20;
  std::uint64_t totalBytes = 128ull << 20;
  std::uint64_t manifestBytes = 4ull << 20;
  int jsonDepth = 32;
  std::size_t symbols = 10000;
  std::size_t placementsPerSymbol = 4096;
  std::size_t placements = 100000;
  std::size_t labelsPerSymbol = 1024;
  int frames = 10000;
  std::size_t nameLength = 256;
  double magnitude = 1e6;  // coordinates, sizes, scales
  int nestingDepth = 64;   // parts inside parts
  std::uint64_t instanceParts = 200000;  // parts one instance may build, all frames counted
  platform::PictureLimits pictures;      // as declared in each PNG's header
};

// "velmora<N>.bfart" for level N.
inline std::string levelPackageName(int level) {
  return "velmora" + std::to_string(level) + std::string(kPackageExtension);
}
inline std::string appPackageName() { return "appshell" + std::string(kPackageExtension); }

// Names of classes, instances, labels and resources: printable ASCII without
// path separators, so a resource name maps onto one safe entry name.
bool isPlainName(std::string_view name, std::size_t maxLength);

}  // namespace art
