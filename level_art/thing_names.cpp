#include "level_art/thing_names.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "level_art/clip_art.h"
#include "level_art/layout.h"
#include "level_art/name_passes.h"

namespace level_art {

using J = art::SourceDoc;

namespace {

// Within each clip: a slot drawn under a fill shows on the fill's frames,
// as the level's art has them; a dial keeps the marks of the frames the
// level's art gives it.
void keepToOwnFrames(J& symbols) {
  for (auto& [cls, sym] : symbols.items()) {
    if (!sym.is_object() || !sym.contains("parts") || !sym["parts"].is_object()) continue;
    J& parts = sym["parts"];
    for (auto& [slot, part] : parts.items()) {
      if (slot.size() <= 4 || slot.compare(slot.size() - 4, 4, "Slot") != 0 || !part.is_object()) continue;
      auto fill = parts.find(slot.substr(0, slot.size() - 4));
      if (fill != parts.end() && fill->is_object() && fill->contains("on")) part["on"] = (*fill)["on"];
    }
    for (auto& [key, part] : parts.items()) {
      if (!part.is_object() || !part.contains("parts") || !part["parts"].is_object()) continue;
      auto frames = part.find("frames");
      if (frames == part.end() || !frames->is_number_integer()) continue;
      const int last = frames->get<int>();
      std::vector<std::string> past;
      for (auto& [mark, m] : part["parts"].items())
        if (mark.rfind("mark", 0) == 0 && mark.size() > 4 && std::atoi(mark.c_str() + 4) > last) past.push_back(mark);
      for (const auto& mark : past) part["parts"].erase(mark);
    }
  }
}

// A tag is set large so that it reads on a scene's copy: the view clip is
// made wide enough for its name. After the merge, since the level's art
// may size the clip or its tag.
void widenForTags(J& symbols) {
  for (auto& [cls, sym] : symbols.items()) {
    if (cls.rfind("zm", 0) != 0 || !sym.is_object() || !sym.contains("parts") || !sym["parts"].is_object()) continue;
    auto tag = sym["parts"].find("clipTag");
    auto size = sym.find("size");
    if (tag == sym["parts"].end() || !tag->is_object() || size == sym.end() || !size->is_array() || size->size() != 2 ||
        !(*tag)["text"].is_string() || !(*tag)["textSize"].is_number() || !(*tag)["size"].is_array() ||
        !(*size)[0].is_number())
      continue;
    const int wide = textWidthAt((*tag)["text"].get<std::string>(), (*tag)["textSize"].get<int>()) + 8;
    if (wide <= (*tag)["size"][0].get<double>()) continue;
    (*tag)["size"][0] = wide;
    (*size)[0] = std::max((*size)[0].get<double>(), wide + 16.0);
  }
}

}  // namespace

// The stages in their order: names first, then the words of windows and
// close-ups, then where the copies and the loose things lie.
void nameThings(J& source, const Names& names, const Origin& origin,
                const std::map<std::string, std::string>& cameOf) {
  auto found = source.find("symbols");
  if (found == source.end() || !found->is_object()) return;
  J& symbols = *found;
  nameCopies(symbols, names.spots);
  keepToOwnFrames(symbols);
  widenForTags(symbols);
  nameEmptiedCopies(symbols);
  keepOffMissingSpots(symbols);
  writeWindowWords(windowWords(symbols, cameOf, origin), symbols);
  layOut(symbols, names.spots, origin);
}

}  // namespace level_art
