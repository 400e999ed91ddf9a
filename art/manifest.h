#pragma once
// manifest.json of a package: the symbols, fully expanded (no templates).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/format.h"
#include "platform/display/symbol.h"

namespace art {

struct Manifest {
  int format = kFormatVersion;
  std::string name;
  double frameRate = 24;
  std::string root;  // top symbol; may be empty
  std::vector<platform::Symbol> symbols;
};

// Parses and checks the manifest text on its own (kinds, ranges, names, caps);
// cross-symbol checks are the loader's. Never throws.
std::optional<LoadError> parseManifest(std::string_view text, const Limits& limits, Manifest& out);

// Deepest bracket nesting of JSON text, strings skipped; stops counting past cap.
int jsonNesting(std::string_view text, int cap);

std::string writeManifest(const Manifest& manifest);

}  // namespace art
