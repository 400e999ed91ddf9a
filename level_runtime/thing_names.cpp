#include "level_runtime/thing_names.h"

#include "level_runtime/view_clips.h"

#include <algorithm>
#include <cctype>
#include <cmath>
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

// How small each view clip is drawn where a scene copies it, by clip.
std::map<std::string, double> copyScales(const J& game) {
  std::map<std::string, double> out;
  if (!game.contains("screens") || !game["screens"].is_object()) return out;
  for (const auto& [label, screen] : game["screens"].items()) {
    if (label.rfind("main", 0) != 0 || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    for (const auto& [name, part] : screen["parts"].items()) {
      if (name.rfind("zm", 0) != 0 || !part.is_object() || !part.contains("scale")) continue;
      const J& sc = part["scale"];
      double s = 1;
      if (sc.is_number()) s = sc.get<double>();
      else if (sc.is_array() && sc.size() == 2 && sc[0].is_number() && sc[1].is_number())
        s = std::min(sc[0].get<double>(), sc[1].get<double>());
      if (s <= 0 || s >= 1) continue;
      auto [at, fresh] = out.emplace(name, s);
      if (!fresh) at->second = std::min(at->second, s);
    }
  }
  return out;
}

// A copied clip with no tag would say what it is only in its label and
// captions, drawn too small to read on the copy: its name goes in a tag in
// its bottom row, and each frame's caption in a text above it, both set to
// read there. A caption that only repeats the name is left to the tag.
void nameCopies(J& symbols, const std::map<std::string, std::string>& spotNames) {
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->is_object()) return;
  for (const auto& [cls, scale] : copyScales(*game)) {
    auto found = symbols.find(cls);
    if (found == symbols.end() || !found->is_object()) continue;
    J& sym = *found;
    if (sym.contains("parts") && !sym["parts"].is_object()) continue;
    if (sym.contains("parts") && sym["parts"].contains("clipTag")) continue;
    auto size = sym.find("size");
    if (size == sym.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
        !(*size)[1].is_number())
      continue;
    std::string name = sym.value("label", std::string());
    if (auto spot = spotNames.find(cls); name.empty() && spot != spotNames.end()) name = spot->second;
    if (name.empty()) continue;
    const int tagH = nameTagHeight(scale);
    const int px = nameTagPx(scale);
    const int w = std::max(static_cast<int>(std::ceil((*size)[0].get<double>())), textWidthAt(name, px) + 24);
    const int h = std::max(static_cast<int>(std::ceil((*size)[1].get<double>())), 2 * tagH + 16);
    *size = {w, h};
    J& parts = sym["parts"];
    if (parts.is_null()) parts = J::object();
    parts["clipTag"] = nameTag(name, w - 16, 8, h - tagH - 2, scale);
    if (auto caps = sym.find("captions"); caps != sym.end() && caps->is_array()) {
      const J list = *caps;
      for (size_t f = 0; f < list.size(); ++f) {
        const bool said = !list[f].is_string() || list[f].get<std::string>().empty() ||
                          lower(list[f].get<std::string>()) == lower(name);
        if (said || (f > 0 && list[f] == list[f - 1])) continue;
        size_t last = f;
        while (last + 1 < list.size() && list[last + 1] == list[f]) ++last;
        J text = nameTag(list[f].get<std::string>(), w - 16, 8, 4, scale);
        text["size"][1] = h - tagH - 10;
        text["on"] = J::array({static_cast<int>(f) + 1, static_cast<int>(last) + 1});
        parts["clipCaption" + std::to_string(f + 1)] = std::move(text);
      }
      sym.erase("captions");
    }
    if (sym.contains("label")) sym["label"] = "";
  }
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
  nameCopies(*symbols, names);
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
