#pragma once
// The compact source form of a package (assets/<package>/package.json, see
// docs/art-format.md): templates, ranges, optional positions. Compiling it
// expands everything into a manifest, lays out parts without positions and
// fills in placeholder looks and sounds.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/layout.h"
#include "art/package.h"

namespace art {

inline constexpr std::string_view kSourceFile = "package.json";
inline constexpr std::string_view kContractFile = "contract.json";

struct BuildOutput {
  std::optional<PackageContents> contents;  // null when there are errors
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// files: everything next to the source, by relative path with "/"
// ("sounds/click.wav", "pictures/door.png").
using SourceDoc = nlohmann::ordered_json;
using SourceFiles = std::map<std::string, platform::Bytes>;

BuildOutput compileSource(std::string_view packageJson, const SourceFiles& files);
BuildOutput compileSourceDoc(const SourceDoc& doc, const SourceFiles& files);
BuildOutput compileSourceDir(const std::filesystem::path& dir);

// A symbol's parts after their templates are expanded. `parts` is a list in
// depth order or an object of name -> part (in that order); `screens` adds
// parts by label: {"zoom3": {"area": [x, y, w, h], "parts": {...}}}, each
// shown on that label's frames and laid out inside the screen's area.
// Throws std::runtime_error, with `where` in its message, on a malformed one.
std::vector<SourceDoc> expandParts(const SourceDoc& src, const std::string& where);

// Where compiling places a symbol's parts, by the compiler's own steps
// (`at`, over, below and beside, under, within, layoutOf, then the layout),
// for a builder that writes the source and wants to know before it does.
struct Placement {
  std::vector<LayoutItem> parts;    // in the symbol's order, each at its origin
  // The parts the layout found no room for; the parts laid over others are
  // then not placed yet.
  std::vector<std::string> noRoom;
  std::string error;                // why the symbol does not compile, "" when it does
  bool placed() const { return error.empty() && noRoom.empty(); }
};
// `more`: symbols not among `symbols`, looked up first. Pictures are not read.
Placement placeParts(const SourceDoc& symbols, const std::string& cls, const SourceDoc& more = SourceDoc::object(),
                     const platform::Rect& stage = {0, 0, 800, 480});

// Every file of a source folder but the named ones, by relative path; false
// with the reasons in `errors` when one cannot be read.
bool readSourceFiles(const std::filesystem::path& dir, const std::vector<std::string>& skip, SourceFiles& files,
                     std::vector<std::string>& errors);
// A JSON source file; null with the reason in `errors` when it is not one.
std::optional<SourceDoc> readSourceDoc(const std::filesystem::path& file, std::vector<std::string>& errors);

// The sounds every level plays; placeholders are made for those not given.
inline const std::vector<std::string>& levelSounds() {
  static const std::vector<std::string> names{"arrowsnd", "itemcollect", "click", "slide", "soundBg"};
  return names;
}

}  // namespace art
