#pragma once
// What drawing a board and placing it share: the board's cell and ink
// colours, and how a part's size and a cell's token are read.
#include <string>

#include "art/source.h"
#include "puzzles/board.h"

namespace level_art::board_parts {

using J = art::SourceDoc;

inline bool isPair(const J& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }

// A part's size: its own, or its class's; null where the layout makes it.
inline const J* ownSize(const J& p, const J& symbols) {
  if (isPair(p.value("size", J()))) return &p.at("size");
  const std::string cls = p.value("symbol", "");
  if (!cls.empty() && symbols.contains(cls) && isPair(symbols.at(cls).value("size", J()))) return &symbols.at(cls).at("size");
  return nullptr;
}

inline constexpr const char* kInk = "#1a1a1a";
inline constexpr const char* kWell = "#dfe6ee";  // an empty cell

inline const puzzles::BoardToken* tokenOf(const puzzles::BoardLook& look, int frame) {
  if (frame < 1 || static_cast<size_t>(frame) > look.tokens.size()) return nullptr;
  const auto& t = look.tokens[static_cast<size_t>(frame - 1)];
  return t.colour.empty() ? nullptr : &t;
}

}  // namespace level_art::board_parts
