#pragma once
// A frame for the look check's tests: a stage whose root is the symbol "top"
// of a source-form library.
#include <gtest/gtest.h>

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
  std::vector<std::string> faults() {
    FontCache fonts;
    return checkLook(stage, fonts);
  }
};

inline std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += x + "\n";
  return s;
}

}  // namespace platform
