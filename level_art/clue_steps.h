#pragma once
// What the steps of naming clues share: reading a text for the code it
// gives, walking what a place shows, and the lines each step adds.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_art/clue_texts.h"

namespace level_art {

int sceneOf(const LevelData& d, const std::string& screen);
bool notAClue(const std::string& name);

// Calls f on every string a part and what it holds show, symbols included.
template <class Doc, class F>
void eachText(Doc& symbols, Doc& part, F&& f, std::set<std::string>& seen, int depth = 0) {
  if (!part.is_object() || depth > 6) return;
  for (const char* key : {"label", "text"})
    if (auto it = part.find(key); it != part.end() && it->is_string()) f(*it, part);
  if (auto it = part.find("captions"); it != part.end() && it->is_array())
    for (auto& c : *it)
      if (c.is_string()) f(c, part);
  if (auto it = part.find("texts"); it != part.end() && it->is_object())
    for (auto& [lang, t] : it->items())
      if (t.is_string()) f(t, part);
  if (auto it = part.find("parts"); it != part.end()) {
    if (it->is_object()) {
      for (auto& [name, p] : it->items())
        if (!notAClue(name)) eachText(symbols, p, f, seen, depth + 1);
    } else if (it->is_array()) {
      for (auto& p : *it) eachText(symbols, p, f, seen, depth + 1);
    }
  }
  if (auto it = part.find("symbol"); it != part.end() && it->is_string()) {
    const std::string cls = it->template get<std::string>();
    auto sym = symbols.find(cls);
    if (sym != symbols.end() && seen.insert(cls).second) eachText(symbols, *sym, f, seen, depth + 1);
  }
}

template <class Doc, class F>
void placeEach(Doc& source, const CluePlace& place, F&& f) {
  auto symbols = source.find("symbols");
  if (symbols == source.end() || !symbols->is_object()) return;
  std::set<std::string> seen;
  auto game = symbols->find("gameMc");
  if (game != symbols->end() && game->contains("screens")) {
    auto& screens = (*game)["screens"];
    if (auto s = screens.find(place.screen); s != screens.end()) eachText(*symbols, *s, f, seen);
  }
  if (!place.clip.empty())
    if (auto c = symbols->find(place.clip); c != symbols->end() && seen.insert(place.clip).second)
      eachText(*symbols, *c, f, seen);
}

// One text read as a share: where it starts (-1: anywhere) and its values.
struct Reading {
  int start = -1;
  std::vector<int> values;
};
Reading readText(const std::string& text, const std::map<std::string, int>& symbols);
std::vector<size_t> fits(const Reading& r, const std::vector<int>& code);
std::string shareText(const ClueTarget& t, size_t from, size_t to, const std::map<std::string, int>& symbols);
std::vector<bool> covers(const std::string& text, const std::vector<int>& code, const std::map<std::string, int>& symbols);

void lastFrameLine(art::SourceDoc& clip, const std::string& key, const std::string& text);
void dialsAlike(art::SourceDoc& symbols, const LevelData& d);
void nameLockViews(art::SourceDoc& source, const LevelData& d, const Origin& origin);
void tapCues(art::SourceDoc& symbols, const LevelData& d);
void useDone(art::SourceDoc& symbols, const LevelData& d, const std::map<std::string, std::string>& cameOf);

}  // namespace level_art
