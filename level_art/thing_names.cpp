#include "level_art/thing_names.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "level_art/clip_art.h"
#include "level_art/layout.h"
#include "level_art/name_passes.h"
#include "level_art/view_words.h"

namespace level_art {

using J = art::SourceDoc;

namespace {

// The name each view clip's spot gives it in the rooms; a spot whose lone
// caption only says its name again says it once.
SpotNames spotNames(J& symbols) {
  SpotNames names;
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->contains("screens")) return names;
  for (auto& [label, screen] : (*game)["screens"].items()) {
    if (label.rfind("main", 0) != 0 || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    for (auto& [name, part] : screen["parts"].items()) {
      if (name.rfind("zoom", 0) != 0 || !part.is_object()) continue;
      auto l = part.find("label");
      if (l == part.end() || !l->is_string() || l->get<std::string>().empty()) continue;
      names["zm" + name.substr(4) + "_mc"] = l->get<std::string>();
      auto caps = part.find("captions");
      if (caps != part.end() && caps->is_array() && caps->size() == 1 && (*caps)[0].is_string() &&
          repeats(l->get<std::string>(), (*caps)[0].get<std::string>()) &&
          !namesItsItems((*caps)[0].get<std::string>()))
        *caps = J::array({""});
    }
  }
  return names;
}

// Within each clip: a slot drawn under a fill shows on the fill's frames,
// as the level's art has them; a dial keeps the marks of the frames the
// level's art gives it; a view clip's tag the builder wrote, which says
// only what it is ("Code lock"), names the thing its spot names.
void keepToOwnFrames(J& symbols, const SpotNames& names, const Origin& origin) {
  for (auto& [cls, sym] : symbols.items()) {
    if (sym.is_object() && sym.contains("parts") && sym["parts"].is_object()) {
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
    auto name = names.find(cls);
    if (name == names.end() || !sym.is_object() || !sym.contains("parts") || !sym["parts"].is_object()) continue;
    auto tag = sym["parts"].find("clipTag");
    if (tag == sym["parts"].end() || !tag->is_object()) continue;
    auto text = tag->find("text");
    // A label the level gives the clip is its tag's text by now.
    const J* label = origin.given(cls, "", "label");
    const bool own = origin.gave(cls, Origin::part("clipTag"), "text") ||
                     (label && label->is_string() && !label->get<std::string>().empty());
    if (text != tag->end() && text->is_string() && !own) *text = name->second;
  }
}

// A tag is set large so that it reads on a scene's copy: the view clip is
// made wide enough for the name it ends up with.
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
void nameThings(J& source, const Origin& origin, const std::map<std::string, std::string>& cameOf) {
  auto found = source.find("symbols");
  if (found == source.end() || !found->is_object()) return;
  J& symbols = *found;
  const SpotNames names = spotNames(symbols);
  nameCopies(symbols, names);
  keepToOwnFrames(symbols, names, origin);
  widenForTags(symbols);
  nameEmptiedCopies(symbols);
  keepOffMissingSpots(symbols);
  titleNotes(symbols);
  finishWindows(symbols, cameOf);
  layOut(symbols, names, origin);
}

}  // namespace level_art
