#pragma once
// The last steps both package builders take: write the archive, load it back
// with the game's loader, check the contract, put the file in place.
#include <filesystem>
#include <optional>
#include <string>

#include "art/package.h"
#include "art/validator.h"

namespace tools {

// 0 when the package was written; otherwise 1, with the reasons on stderr
// under `tool`'s name.
int writeCheckedPackage(const char* tool, const std::string& sourceName, const art::PackageContents& contents,
                        const std::optional<art::Contract>& contract, const std::filesystem::path& outFile);

}  // namespace tools
