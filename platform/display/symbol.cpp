#include "platform/display/symbol.h"

#include <functional>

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
  for (const auto& l : labels)
    if (l.frame <= frame && (!best || l.frame >= best->frame)) best = &l;
  return best ? best->name : std::string{};
}

bool SymbolLibrary::add(Symbol symbol) {
  if (symbols_.count(symbol.className)) {
    logLine("art: duplicate symbol " + symbol.className);
    return false;
  }
  std::string key = symbol.className;
  symbols_.emplace(std::move(key), std::move(symbol));
  linked_ = false;
  return true;
}

std::vector<std::string> SymbolLibrary::link() {
  std::vector<std::string> problems;
  for (auto& [name, sym] : symbols_) {
    sym.resolved.assign(sym.placements.size(), nullptr);
    for (size_t i = 0; i < sym.placements.size(); ++i) {
      const auto& p = sym.placements[i];
      auto it = symbols_.find(p.symbol);
      if (it == symbols_.end()) {
        problems.push_back("symbol " + name + " places unknown symbol " + p.symbol);
        continue;
      }
      sym.resolved[i] = &it->second;
    }
  }
  // A symbol that places itself, directly or through others, would build for ever.
  enum class Mark { None, Active, Done };
  std::map<const Symbol*, Mark> marks;
  std::function<bool(const Symbol*)> visit = [&](const Symbol* s) {
    auto& m = marks[s];
    if (m == Mark::Active) return false;
    if (m == Mark::Done) return true;
    m = Mark::Active;
    for (const Symbol* r : s->resolved)
      if (r && !visit(r)) {
        marks[s] = Mark::Done;
        return false;
      }
    marks[s] = Mark::Done;
    return true;
  };
  for (auto& [name, sym] : symbols_) {
    marks.clear();
    if (!visit(&sym)) problems.push_back("symbol " + name + " places itself");
  }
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
  auto self = shared_from_this();
  std::shared_ptr<DisplayObject> obj;
  if (symbol.kind == Symbol::Kind::Text) {
    auto tf = TextField::create(symbol.text);
    tf->text = symbol.text.text;
    obj = tf;
  } else {
    auto clip = Clip::create();
    clip->symbol_ = std::shared_ptr<const Symbol>(self, &symbol);
    clip->library_ = self;
    created.push_back(clip);
    clip->buildInitial(created);
    obj = clip;
  }
  obj->symbol_ = std::shared_ptr<const Symbol>(self, &symbol);
  obj->library_ = self;
  return obj;
}

std::shared_ptr<const Bytes> SymbolLibrary::sound(std::string_view className) const {
  auto it = sounds_.find(className);
  return it == sounds_.end() ? nullptr : it->second;
}

std::shared_ptr<const Bytes> SymbolLibrary::picture(std::string_view name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second;
}

}  // namespace platform
