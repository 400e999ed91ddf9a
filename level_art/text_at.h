#pragma once
// Where a value stands in the art document: under a clip's symbol, or under
// a screen of gameMc's; the part path from there; the key ("" for the part
// itself); and an entry of that key's value (a caption's index, a language
// or a part's name; "" for the whole value). The stages' typed results say
// by it where each of their changes goes.
#include <string>
#include <vector>

#include "art/source.h"

namespace level_art {

struct TextAt {
  std::string symbol;              // a clip's class, or "gameMc"
  std::string screen;              // the screen under gameMc, "" for a clip
  std::vector<std::string> parts;  // part names (or indexes) from there down
  std::string key;                 // "label", "text", "captions", "texts", ...
  std::string entry;               // a caption's index or a language; "" for one text
  art::SourceDoc::json_pointer pointer() const;  // from the document's root
  art::SourceDoc::json_pointer within() const;   // from the symbol
  bool operator<(const TextAt& o) const;
  bool operator==(const TextAt& o) const;
};

}  // namespace level_art
