#pragma once
// A level's package, made from its tables and its own art source
// (assets/levelNN/level.json with pictures/ and sounds/ beside it): the
// art the tables imply, with the level's source laid over it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "art/package.h"
#include "art/source.h"
#include "art/validator.h"
#include "level_runtime/level_data.h"

namespace level_art {

inline constexpr std::string_view kLevelSourceFile = "level.json";

struct LevelPackage {
  std::optional<art::PackageContents> contents;  // null when there are errors
  art::Contract contract;                        // what the built package must hold
  art::SourceDoc source;                         // the whole source it was compiled from
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// The source a level's package is compiled from: the art `d`'s tables
// imply, with `own` (the level's level.json, its "forms" and "contract"
// too) checked against it and laid over it, then named, worded and laid
// out stage by stage. Not compiled: `contents` stays empty.
LevelPackage layLevelSource(const level_runtime::LevelData& d, art::SourceDoc own);

// Level n's package from the folder of its art source.
LevelPackage buildLevelPackage(int n, const std::filesystem::path& dir);

}  // namespace level_art
