// Any bytes into the package loader: errors are fine, crashes and hangs are not.
#include <cstddef>
#include <cstdint>
#include <span>

#include "art/loader.h"
#include "art/manifest.h"
#include "art/validator.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    platform::setLogSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  art::Limits limits;
  limits.entryBytes = 1 << 20;  // keeps each run quick; the checks are the same
  limits.totalBytes = 4 << 20;
  auto r = art::loadPackage(std::span<const std::uint8_t>(data, size), limits);
  if (r.ok()) {
    // A level's package is checked against its contract as soon as it loads.
    art::validate(*r.library, art::levelContract());
    if (!r.root.empty()) r.library->instantiate(r.root);
  }
  // Mutations of a zip mostly break its checksums, so the manifest and
  // picture header readers are also fed the bytes directly.
  art::Manifest m;
  art::parseManifest(std::string_view(reinterpret_cast<const char*>(data), size), limits, m);
  if (auto header = platform::readPngHeader(std::span<const std::uint8_t>(data, size)))
    platform::pictureSizeProblem(*header, limits.pictures);
  return 0;
}
