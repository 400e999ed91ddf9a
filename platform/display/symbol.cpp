/*
 * Holds symbols by class name and turns them into display objects. Symbols are added first, then
 * link() resolves each placement to a pointer and looks for loops, and only a link without
 * problems lets instantiate() build. Adding another symbol closes that gate until the next link.
 * Instances point into the library's own map and share ownership of it.
 */
#include "platform/display/symbol.h"

#include <unordered_map>

#include "platform/core/log.h"
#include "platform/display/display_object.h"

namespace platform {

int Symbol::frameOfLabel(std::string_view label) const {
  for (const auto& l : labels)
    if (l.name == label) return l.frame;
  return 0;
}

std::string Symbol::labelAt(int frame) const {
  const FrameLabel* best = nullptr;
  // On equal frames the later entry wins. With labels at 1 and 10, frame 7 gives the label at 1; a
  // frame before the first label gives an empty string.
  for (const auto& l : labels)
    if (l.frame <= frame && (!best || l.frame >= best->frame)) best = &l;
  return best ? best->name : std::string{};
}

bool SymbolLibrary::add(Symbol symbol) {
  auto at = symbols_.lower_bound(symbol.className);
  if (at != symbols_.end() && at->first == symbol.className) {
    logLine("art: duplicate symbol " + symbol.className);
    return false;
  }
  std::string key = symbol.className;
  symbols_.emplace_hint(at, std::move(key), std::move(symbol));
  // The new symbol's placements are unresolved, so instantiate() refuses until link() has run
  // again.
  linked_ = false;
  return true;
}

std::vector<std::string> SymbolLibrary::link() {
  std::vector<std::string> problems;
  for (auto& [name, sym] : symbols_) {
    // Starting from nulls at full length keeps resolved index for index with placements, even for
    // unknown symbols, and lets link() run repeatedly.
    sym.resolved.assign(sym.placements.size(), nullptr);
    for (size_t i = 0; i < sym.placements.size(); ++i) {
      const auto& p = sym.placements[i];
      auto it = symbols_.find(p.symbol);
      if (it == symbols_.end()) {
        problems.push_back("symbol " + name + " places unknown symbol " + p.symbol);
        continue;
      }
      // Map nodes stay put when others are inserted, so this pointer survives later add() calls.
      sym.resolved[i] = &it->second;
    }
  }
  // A symbol that places itself, directly or through others, would build for
  // ever; so would one that places such a symbol. One walk marks them all:
  // what is known to reach no loop is not walked again.
  enum class Mark { None, Active, Sound, Loops };
  std::unordered_map<const Symbol*, Mark> marks;
  marks.reserve(symbols_.size());
  struct Walk {
    std::unordered_map<const Symbol*, Mark>& marks;
    bool sound(const Symbol* s) {
      Mark& m = marks[s];
      // Meeting an Active symbol means the path has come back to itself. If A places B and B
      // places A, the walk from A marks both as Loops, and each gets its own problem line.
      if (m == Mark::Active || m == Mark::Loops) return false;
      if (m == Mark::Sound) return true;
      m = Mark::Active;
      // Null entries are unknown symbols, already reported above.
      for (const Symbol* r : s->resolved)
        if (r && !sound(r)) {
          marks[s] = Mark::Loops;
          return false;
        }
      marks[s] = Mark::Sound;
      return true;
    }
  } walk{marks};
  for (auto& [name, sym] : symbols_)
    if (!walk.sound(&sym)) problems.push_back("symbol " + name + " places itself");
  linked_ = problems.empty();
  return problems;
}

const Symbol* SymbolLibrary::find(std::string_view className) const {
  auto it = symbols_.find(className);
  return it == symbols_.end() ? nullptr : &it->second;
}

std::shared_ptr<DisplayObject> SymbolLibrary::instantiate(std::string_view className) const {
  const Symbol* s = find(className);
  if (!s) {
    logLine("art: no symbol named " + std::string(className));
    return nullptr;
  }
  return instantiate(*s);
}

std::shared_ptr<DisplayObject> SymbolLibrary::instantiate(const Symbol& symbol) const {
  std::vector<std::shared_ptr<Clip>> created;
  return instantiate(symbol, created);
}

std::shared_ptr<DisplayObject> SymbolLibrary::instantiate(const Symbol& symbol,
                                                          std::vector<std::shared_ptr<Clip>>& created) const {
  if (!linked_) {
    logLine("art: library used before it was linked");
    return nullptr;
  }
  // Throws std::bad_weak_ptr unless a shared_ptr owns the library.
  auto self = shared_from_this();
  if (symbol.kind == Symbol::Kind::Text) {
    auto tf = TextField::create(symbol.text);  // laid out from the symbol's TextSpec
    // Points at the symbol but shares ownership of the whole library, so symbol must be one of
    // this library's own.
    tf->symbol_ = std::shared_ptr<const Symbol>(self, &symbol);
    tf->library_ = std::move(self);
    return tf;
  }
  auto clip = Clip::create();
  clip->symbol_ = std::shared_ptr<const Symbol>(self, &symbol);
  clip->library_ = std::move(self);
  // Listed before its parts are built, which puts a parent ahead of its children. Text fields are
  // not listed.
  created.push_back(clip);
  clip->buildInitial(created);
  return clip;
}

// Null without a log line when the name is unknown. The caller's pointer keeps the bytes alive
// even if addSound() replaces the entry.
std::shared_ptr<const Bytes> SymbolLibrary::sound(std::string_view className) const {
  auto it = sounds_.find(className);
  return it == sounds_.end() ? nullptr : it->second;
}

std::shared_ptr<const Bytes> SymbolLibrary::picture(std::string_view name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second;
}

}  // namespace platform
