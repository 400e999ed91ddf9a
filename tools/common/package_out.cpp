/*
 * Turns package contents into archive bytes, proves them in memory and only then touches the disk.
 * The bytes go through the loader and, if a contract is given, the validator; a failure in either
 * returns before any file is created. The result is written under a temporary name and renamed
 * over the target.
 */
#include "tools/common/package_out.h"

#include <fstream>
#include <iostream>

#include "art/loader.h"

namespace tools {

int writeCheckedPackage(const char* tool, const std::string& sourceName, const art::PackageContents& contents,
                        const std::optional<art::Contract>& contract, const std::filesystem::path& outFile) {
  auto bytes = art::writePackage(contents);
  if (!bytes) {
    std::cerr << tool << ": could not write the archive\n";
    return 1;
  }
  // The package is checked exactly as the game will read it.
  art::LoadResult loaded = art::loadPackage(std::span<const std::uint8_t>(*bytes));
  if (!loaded.ok()) {
    std::cerr << tool << ": the built package does not load: error " << loaded.error->number << ": "
              << loaded.error->message << "\n";
    return 1;
  }
  if (contract) {
    auto missing = art::validate(*loaded.library, *contract);
    if (!missing.empty()) {
      std::cerr << tool << ": " << sourceName << " does not meet its contract:\n";
      for (const auto& m : missing) std::cerr << "  " << m << "\n";
      return 1;
    }
  }

  std::error_code ec;
  if (outFile.has_parent_path()) std::filesystem::create_directories(outFile.parent_path(), ec);
  // Appending keeps the file in the target's own directory, so the rename stays on one file system
  // and an older package remains in place until it is replaced.
  auto tmp = outFile;
  tmp += ".tmp";
  {
    // The inner scope closes the stream before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!out) {
      std::cerr << tool << ": cannot write " << tmp.string() << "\n";
      return 1;
    }
  }
  std::filesystem::rename(tmp, outFile, ec);
  if (ec) {
    std::cerr << tool << ": cannot write " << outFile.string() << ": " << ec.message() << "\n";
    return 1;
  }
  std::cout << tool << ": " << outFile.string() << ": " << loaded.library->symbols().size() << " symbols, "
            << loaded.library->sounds().size() << " sounds, " << loaded.library->pictures().size() << " pictures, "
            << bytes->size() << " bytes\n";
  return 0;
}

}  // namespace tools
