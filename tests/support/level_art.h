#pragma once
// A level's package as the build makes it (its tables and assets/levelNN),
// for the fixtures of level tests. Header-only, like level_host.h: only the
// level tests link the level classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/loader.h"
#include "level_art/clue_steps.h"
#include "level_art/package.h"
#include "tests/support/level_host.h"

namespace testing_support {

// Whether the texts of a place tell a code whole, each where it stands: a
// share that fits more than one spot ("then 2 1 2" of 2 1 2 1 2 1 2) does
// not say which dials or presses it gives.
inline bool tellWhole(const std::vector<std::string>& texts, const std::vector<int>& code,
                      const std::map<std::string, int>& symbols) {
  std::vector<bool> told(code.size(), false);
  for (const std::string& text : texts) {
    const level_art::Reading r = level_art::readText(text, symbols);
    if (const auto at = level_art::fits(r, code); at.size() == 1)
      std::fill(told.begin() + static_cast<long>(at[0]), told.begin() + static_cast<long>(at[0] + r.values.size()), true);
  }
  return !code.empty() && std::all_of(told.begin(), told.end(), [](bool b) { return b; });
}

// Level n's package as the build makes it, from its tables and assets/levelNN.
inline level_art::LevelPackage builtLevelPackage(int n) {
  char folder[16];
  std::snprintf(folder, sizeof folder, "assets/level%02d", n);
  auto package = level_art::buildLevelPackage(n, sourceRoot() / folder);
  EXPECT_TRUE(package.contents) << "level " << n << ": " << (package.errors.empty() ? "" : package.errors.front());
  return package;
}

// Level n's package as the build makes it, or with its source changed by
// `edit` first (art the build would never make: a scene copy lacking a part).
inline std::shared_ptr<platform::SymbolLibrary> buildLevelLibrary(
    int n, const std::function<void(art::SourceDoc&)>& edit = {}) {
  auto package = builtLevelPackage(n);
  if (package.contents && edit) {
    art::SourceDoc doc = package.source;
    edit(doc);
    auto out = art::compileSourceDoc(doc, {});
    EXPECT_TRUE(out.contents) << (out.errors.empty() ? "" : out.errors.front());
    package.contents = std::move(out.contents);
  }
  if (!package.contents) return nullptr;
  auto bytes = art::writePackage(*package.contents);
  auto loaded = bytes ? art::loadPackage(std::span<const std::uint8_t>(*bytes)) : art::LoadResult{};
  EXPECT_TRUE(loaded.library);
  return loaded.library;
}

// Level n's package, built once per test binary.
inline std::shared_ptr<platform::SymbolLibrary> levelLibrary(int n) {
  static std::map<int, std::shared_ptr<platform::SymbolLibrary>> built;
  if (auto it = built.find(n); it != built.end()) return it->second;
  return built[n] = buildLevelLibrary(n);
}

}  // namespace testing_support
