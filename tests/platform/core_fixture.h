#pragma once
// Helpers shared by the display, timeline, event and time tests: a stage with
// parts from a small library, and a trace that scripts and listeners append to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "tests/support/art_fixture.h"

namespace core_test {

using Trace = std::vector<std::string>;

// The object made for a class, as a part and as its owner.
inline std::shared_ptr<platform::DisplayObject> make(const std::shared_ptr<platform::SymbolLibrary>& lib,
                                                    const std::string& cls, const std::string& name = {}) {
  auto o = lib->instantiate(cls);
  EXPECT_TRUE(o) << "no symbol " << cls;
  if (o && !name.empty()) o->name = name;
  return o;
}

// Adds a new instance of cls under parent at (x, y).
inline platform::Part addAt(const platform::Part& parent, const std::shared_ptr<platform::SymbolLibrary>& lib,
                            const std::string& cls, const std::string& name, double x = 0, double y = 0) {
  auto o = make(lib, cls, name);
  o->transform.x = x;
  o->transform.y = y;
  return parent.addChild(o);
}

inline std::string join(const Trace& t) {
  std::string out;
  for (const auto& s : t) {
    if (!out.empty()) out += ' ';
    out += s;
  }
  return out;
}

}  // namespace core_test
