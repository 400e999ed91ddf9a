#include "level_runtime/thing_names.h"

#include "level_runtime/view_clips.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace level_runtime {

namespace {

using J = art::SourceDoc;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// "Buttons" and "Two buttons", "Safe" and "Safe": one says the other's word.
bool repeats(const std::string& label, const std::string& caption) {
  const std::string l = lower(label), c = lower(caption);
  if (l.empty() || c.empty()) return false;
  auto word = [](const std::string& in, const std::string& w) {
    for (size_t at = in.find(w); at != std::string::npos; at = in.find(w, at + 1)) {
      const bool start = at == 0 || !std::isalpha(static_cast<unsigned char>(in[at - 1]));
      const size_t end = at + w.size();
      if (start && (end == in.size() || !std::isalpha(static_cast<unsigned char>(in[end])))) return true;
    }
    return false;
  };
  return word(l, c) || word(c, l);
}

// What a derived tag says of a clip when nothing names its thing.
const std::set<std::string>& mechanisms() {
  static const std::set<std::string> m = {"Code lock", "Buttons", "Slots", "Open it", "Use item", "Puzzle"};
  return m;
}

}  // namespace

void nameThings(J& source) {
  auto symbols = source.find("symbols");
  if (symbols == source.end() || !symbols->is_object()) return;
  std::map<std::string, std::string> names;  // "zm7_mc" -> its spot's name
  if (auto game = symbols->find("gameMc"); game != symbols->end() && game->contains("screens")) {
    for (auto& [label, screen] : (*game)["screens"].items()) {
      if (label.rfind("main", 0) != 0 || !screen.contains("parts") || !screen["parts"].is_object()) continue;
      for (auto& [name, part] : screen["parts"].items()) {
        if (name.rfind("zoom", 0) != 0 || !part.is_object()) continue;
        auto l = part.find("label");
        if (l == part.end() || !l->is_string() || l->get<std::string>().empty()) continue;
        names["zm" + name.substr(4) + "_mc"] = l->get<std::string>();
        auto caps = part.find("captions");
        if (caps != part.end() && caps->is_array() && caps->size() == 1 && (*caps)[0].is_string() &&
            repeats(l->get<std::string>(), (*caps)[0].get<std::string>()))
          *caps = J::array({""});
      }
    }
  }
  for (auto& [cls, sym] : symbols->items()) {
    // A slot drawn under a fill shows on the fill's frames, as the level's art has them.
    if (sym.is_object() && sym.contains("parts") && sym["parts"].is_object()) {
      J& parts = sym["parts"];
      for (auto& [slot, part] : parts.items()) {
        if (slot.size() <= 4 || slot.compare(slot.size() - 4, 4, "Slot") != 0 || !part.is_object()) continue;
        auto fill = parts.find(slot.substr(0, slot.size() - 4));
        if (fill != parts.end() && fill->is_object() && fill->contains("on")) part["on"] = (*fill)["on"];
      }
      // A dial keeps the marks of the frames the level's art gives it.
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
    if (text != tag->end() && text->is_string() && mechanisms().count(text->get<std::string>())) *text = name->second;
  }
  // A tag is set large so that it reads on a scene's copy: the view clip is
  // made wide enough for the name it ends up with.
  for (auto& [cls, sym] : symbols->items()) {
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

}  // namespace level_runtime
