#pragma once
// What a level's own art (level.json) gave, recorded once where it is laid
// over the derived art, so the stages after it ask instead of guessing from
// a value whether the level or the builder wrote it.
//
// A place in the art is a symbol, a path to a part under it ("" for the
// symbol itself, "parts/clipTag", "screens/zoom4/parts/lok1"; see part() and
// screenPart()) and a key of that part ("at", "text").
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/source.h"

namespace level_art {

class Origin {
 public:
  // Nothing given: every value is the builder's.
  Origin() = default;

  // What the level's art, less "forms" and "contract", gives: known from
  // that art alone, before the derived art is drawn. A part it declares
  // `"new": true` is added(); the declaration is left in `own` for check().
  static Origin read(const art::SourceDoc& own);
  // Where the derived art exists: each symbol, part or screen `own` names
  // must be in `derived`, or say `"new": true` (taken out of `own` here, so
  // it never reaches the build); each that does neither is an error in
  // `errors`, by its path. A null that takes away what `derived` lacks is
  // one too. A part that a new template of the level makes is added() from here on.
  void check(art::SourceDoc& own, const art::SourceDoc& derived, std::vector<std::string>& errors);
  // Both at once, where the derived art is drawn first.
  static Origin of(art::SourceDoc& own, const art::SourceDoc& derived, std::vector<std::string>& errors);

  // The level's art sets `key` of that part (to anything but null).
  bool gave(std::string_view symbol, std::string_view part, std::string_view key) const;
  // What it sets there; null where it sets nothing.
  const art::SourceDoc* given(std::string_view symbol, std::string_view part, std::string_view key) const;
  // It takes the part away, or with a key that key of it, by null.
  bool took(std::string_view symbol, std::string_view part, std::string_view key = {}) const;
  // The part (or the symbol, for "") is the level's own, declared new.
  bool added(std::string_view symbol, std::string_view part = {}) const;

  // The level's symbols as it gave them, by name.
  const art::SourceDoc& symbols() const { return own_; }

  static std::string part(std::string_view name);
  static std::string screenPart(std::string_view label, std::string_view name);

 private:
  static std::string at(std::string_view symbol, std::string_view part, std::string_view key);
  // The level's value at a path of at(); null where it has none.
  const art::SourceDoc* find(const std::string& path) const;

  art::SourceDoc own_ = art::SourceDoc::object();  // the level's "symbols", as laid over
  std::set<std::string> added_;
};

}  // namespace level_art
