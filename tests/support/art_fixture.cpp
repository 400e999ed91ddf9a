/*
 * Collects symbols by class name and turns them into one linked library. Every method that
 * describes a symbol goes through get(), so repeated calls with one name refine the same symbol.
 * place() creates a missing parent but only records the child's name, so the child can be
 * described later, as long as that happens before build().
 */
#include "tests/support/art_fixture.h"

#include <gtest/gtest.h>

namespace testing_support {

using platform::Symbol;

LibraryBuilder::LibraryBuilder() = default;

// The reference lasts only until another symbol is added, because growing the vector can move its
// elements.
Symbol& LibraryBuilder::get(const std::string& className) {
  for (auto& s : symbols_)
    if (s.className == className) return s;
  symbols_.emplace_back();
  symbols_.back().className = className;
  return symbols_.back();
}

Symbol& LibraryBuilder::box(const std::string& className, double w, double h, std::uint32_t fill) {
  Symbol& s = get(className);
  s.look.shape = platform::ShapeKind::Rect;
  s.look.box = {0, 0, w, h};
  s.look.fill = fill;
  s.look.label = className;
  return s;
}

Symbol& LibraryBuilder::clip(const std::string& className, int frames, std::vector<platform::FrameLabel> labels) {
  Symbol& s = get(className);
  s.frameCount = frames;
  s.labels = std::move(labels);
  return s;
}

Symbol& LibraryBuilder::text(const std::string& className, const std::string& t, double w, double h) {
  Symbol& s = get(className);
  s.kind = Symbol::Kind::Text;
  s.text.text = t;
  s.text.box = {0, 0, w, h};
  return s;
}

platform::Placement& LibraryBuilder::place(const std::string& parent, const std::string& name,
                                           const std::string& symbol, int first, int last, double x, double y) {
  Symbol& s = get(parent);
  platform::Placement p;
  p.name = name;
  p.symbol = symbol;
  p.first = first;
  p.last = last;
  p.transform.x = x;
  p.transform.y = y;
  s.placements.push_back(p);
  return s.placements.back();
}

std::shared_ptr<platform::SymbolLibrary> LibraryBuilder::build() {
  auto lib = std::make_shared<platform::SymbolLibrary>();
  for (auto& s : symbols_) lib->add(s);
  auto problems = lib->link();
  // ADD_FAILURE does not stop the test, so each problem is reported and the library is still
  // returned.
  for (auto& p : problems) ADD_FAILURE() << p;
  return lib;
}

}  // namespace testing_support
