#pragma once
// A frame for the look check's tests: a stage whose root is the symbol "top"
// of a source-form library.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/source.h"
#include "platform/sdl/look_check.h"

namespace platform {

struct Frame {
  Stage stage{800, 480};
  std::shared_ptr<SymbolLibrary> lib;
  explicit Frame(const std::string& source) {
    auto out = art::compileSource(source, {});
    EXPECT_TRUE(out.contents) << (out.errors.empty() ? "" : out.errors.front());
    if (!out.contents) return;
    lib = std::make_shared<SymbolLibrary>();
    for (auto& s : out.contents->manifest.symbols) lib->add(s);
    EXPECT_TRUE(lib->link().empty());
    stage.setRoot(std::dynamic_pointer_cast<Clip>(lib->instantiate("top")));
  }
  Part part(const std::string& path) const { return stage.root().find(path); }
  // All faults but those starting with one of `without`: a fixture of bare
  // shapes is about other rules than the one for blank cards.
  std::vector<std::string> faults(const std::vector<std::string>& without = {}) {
    FontCache fonts;
    auto all = checkLook(stage, fonts);
    std::vector<std::string> kept;
    for (auto& f : all)
      if (std::none_of(without.begin(), without.end(), [&](const std::string& w) { return f.rfind(w, 0) == 0; }))
        kept.push_back(std::move(f));
    return kept;
  }
};

inline std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += x + "\n";
  return s;
}

}  // namespace platform
