/*
 * Packs a package's contents into one zip in memory: the manifest entry first, then pictures/ and
 * sounds/ entries named by resource name plus extension, each with a flag saying whether it is
 * worth compressing.
 */
#include "art/package.h"

#include "art/zip_io.h"

namespace art {

std::optional<platform::Bytes> writePackage(const PackageContents& contents) {
  std::vector<ZipEntry> entries;
  std::string manifest = writeManifest(contents.manifest);
  entries.push_back({std::string(kManifestEntry), platform::Bytes(manifest.begin(), manifest.end()), true});
  // Pictures and Ogg are compressed already; WAV is not.
  for (const auto& p : contents.pictures) entries.push_back({"pictures/" + p.name + p.ext, p.data, false});
  for (const auto& s : contents.sounds) entries.push_back({"sounds/" + s.name + s.ext, s.data, s.ext == ".wav"});
  return writeZip(entries);
}

}  // namespace art
