#include "level_art/thing_parts.h"

#include "level_art/clip_art.h"
#include "level_art/view_words.h"
#include "level_art/room.h"
#include "level_art/thing_parts.h"

#include "art/layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

// Whether frame f is among the frames `on` names (a number, [first, last],
// "first..last"; a label or nothing: every frame).
bool shownOn(const J& part, int f) {
  auto on = part.find("on");
  if (on == part.end()) return true;
  if (on->is_number_integer()) return on->get<int>() == f;
  if (on->is_array() && on->size() == 2 && (*on)[0].is_number_integer() && (*on)[1].is_number_integer())
    return (*on)[0].get<int>() <= f && f <= (*on)[1].get<int>();
  if (on->is_string()) {
    const std::string s = on->get<std::string>();
    const auto dots = s.find("..");
    if (dots == std::string::npos || s.find_first_not_of("0123456789.") != std::string::npos) return true;
    const int first = dots == 0 ? 1 : std::atoi(s.c_str()), last = dots + 2 >= s.size() ? 1 << 20 : std::atoi(s.c_str() + dots + 2);
    return first <= f && f <= last;
  }
  return true;
}

// How small each view clip is drawn where a scene copies it, by clip.
std::map<std::string, double> copyScales(const J& game, const RoomCards& cards) {
  std::map<std::string, double> out;
  if (!game.contains("screens") || !game["screens"].is_object()) return out;
  for (const auto& [label, screen] : game["screens"].items()) {
    if (label.rfind("main", 0) != 0 || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    for (const auto& [name, part] : screen["parts"].items()) {
      if (name.rfind("zm", 0) != 0 || !part.is_object()) continue;
      // A card's copy is scaled by the room layout, from the cards' scale.
      const bool card = !part.contains("scale") && cards.copies.count({label, name});
      if (!part.contains("scale") && !card) continue;
      const J sc = card ? J(cards.scale) : part["scale"];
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

bool isSize(const J& v) { return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number(); }

// A part's box before its scale: its symbol's size, or its own.
std::optional<std::pair<double, double>> sizeOf(const J& symbols, const J& part) {
  auto cls = part.find("symbol");
  if (cls == part.end() || !cls->is_string()) {
    if (auto size = part.find("size"); size != part.end() && isSize(*size))
      return std::pair{(*size)[0].get<double>(), (*size)[1].get<double>()};
    return std::nullopt;
  }
  auto sym = symbols.find(cls->get<std::string>());
  if (sym == symbols.end() || !sym->is_object()) return std::nullopt;
  auto size = sym->find("size");
  if (size == sym->end() || !isSize(*size)) return std::nullopt;
  std::pair<double, double> box{(*size)[0].get<double>(), (*size)[1].get<double>()};
  // Parts placed past its size widen what is drawn.
  if (auto parts = sym->find("parts"); parts != sym->end() && parts->is_object())
    for (const auto& [name, p] : parts->items()) {
      if (!p.is_object() || !p.contains("at") || !isSize(p["at"]) || !p.contains("size") || !isSize(p["size"])) continue;
      box.first = std::max(box.first, p["at"][0].get<double>() + p["size"][0].get<double>());
      box.second = std::max(box.second, p["at"][1].get<double>() + p["size"][1].get<double>());
    }
  return box;
}

// The box the layout gives a part: its symbol's size, or its own, scaled.
// `more`: symbols not yet among `symbols`.
std::optional<platform::Rect> layoutBox(const J& symbols, const J& part, const J* more) {
  const J* sized = &part;
  if (auto cls = part.find("symbol"); cls != part.end()) {
    if (!cls->is_string()) return std::nullopt;
    const std::string name = cls->get<std::string>();
    if (more && more->contains(name)) sized = &(*more)[name];
    else if (symbols.contains(name)) sized = &symbols[name];
    else return std::nullopt;
  }
  auto size = sized->find("size");
  if (size == sized->end() || !isSize(*size)) return std::nullopt;
  double sx = 1, sy = 1;
  if (auto sc = part.find("scale"); sc != part.end() && sc->is_number()) sx = sy = sc->get<double>();
  return platform::Rect{0, 0, (*size)[0].get<double>() * sx, (*size)[1].get<double>() * sy};
}

std::optional<platform::Rect> boxOf(const J& v) {
  if (!v.is_array() || v.size() != 4 || !std::all_of(v.begin(), v.end(), [](const J& x) { return x.is_number(); }))
    return std::nullopt;
  return platform::Rect{v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>()};
}

// The part a copy hangs from, under it or beside it; "" for none.
std::string hangsFrom(const J& part, bool* beside) {
  for (const char* key : {"below", "beside"})
    if (part.is_object() && part.contains(key) && part[key].is_string()) {
      if (beside) *beside = std::string(key) == "beside";
      return part[key].get<std::string>();
    }
  return "";
}

// Whether a text part reads whole on a copy drawn at `scale`: a miniature
// leaves out writing set below the smallest size or spilling out of its box.
bool setsWhole(const J& text, double scale) {
  const int px = text.value("textSize", 16);
  if (px * scale < kSmallestPx || !text.contains("size") || !isSize(text["size"])) return false;
  const double w = text["size"][0].get<double>(), h = text["size"][1].get<double>();
  // Each word with the space after it, as wide as the font sets them.
  const int lines = wrappedLines(text.value("text", std::string()) + " ", w,
                                 [px](const std::string& word) { return textWidthAt(word + " ", px); }, 0);
  return lines * px * 1.25 <= h;
}

// The frames a part is shown on, as the layout counts them.
std::pair<int, int> spanOf(const J& part, int frames) {
  int first = 0, last = 0;
  for (int f = 1; f <= frames; ++f)
    if (shownOn(part, f)) last = f, first = first ? first : f;
  return {first, last};
}

std::optional<std::vector<art::LayoutItem>> placedAlone(const J& symbols, const J& like, const J& parts, const J* more) {
  static const std::string cls = "levelArtPlacing";
  J extra = more ? *more : J::object();
  J sym = J::object();
  for (const auto& [key, v] : like.items())
    if (key != "parts" && key != "screens" && key != "layoutOf") sym[key] = v;
  sym["parts"] = parts;
  extra[cls] = std::move(sym);
  art::Placement p = art::placeParts(symbols, cls, extra);
  if (!p.placed()) return std::nullopt;
  return std::move(p.parts);
}

// A clip's dial or button: a part of kind "dial", or one named "q1", "q2",
// ..., or for a run of them, "q{n}".
bool isControl(const std::string& name, const J& part) {
  if (part.is_object() && part.value("kind", std::string()) == "dial") return true;
  return name.size() > 1 && name[0] == 'q' && (std::isdigit(static_cast<unsigned char>(name[1])) || name[1] == '{');
}

// The largest mark a clip's dials and buttons carry, or the cue a clip to
// tap carries, in pixels; 0 if none.
double largestMark(const J& sym) {
  double px = 0;
  if (!sym.contains("parts") || !sym["parts"].is_object()) return px;
  for (const char* cue : {"clipTag", "clipDone"})
    if (sym["parts"].contains(cue) && sym["parts"][cue].is_object()) px = std::max(px, sym["parts"][cue].value("textSize", 0.0));
  for (const auto& [name, part] : sym["parts"].items()) {
    if (!isControl(name, part) || !part.is_object() || !part.contains("parts") || !part["parts"].is_object()) continue;
    for (const auto& [mark, m] : part["parts"].items())
      if (m.is_object() && m.value("kind", std::string()) == "text") px = std::max(px, m.value("textSize", 0.0));
  }
  return px;
}

// A clip that plays from "a1" with no dial or button of its own: a tap on
// the clip itself opens it, on its copy in a room too.
bool opensOnATap(const J& sym) {
  bool a1 = false;
  if (auto labels = sym.find("labels"); labels != sym.end() && labels->is_array())
    for (const auto& l : *labels) a1 = a1 || (l.is_object() && l.value("name", "") == "a1");
  if (!a1 || !sym.contains("parts") || !sym["parts"].is_object()) return a1;
  for (const auto& [name, part] : sym["parts"].items())
    if (isControl(name, part)) return false;
  return true;
}

// The size a part's own words are set at, as the renderer sets a label and
// a frame's caption on its box; 0 if it has none.
double wordsPx(const J& part, const J& size) {
  const bool label = part.contains("label") && part["label"].is_string() && !part["label"].get<std::string>().empty();
  const bool captions = part.value("kind", std::string()) == "dial" ||
                        (part.contains("captions") && (part["captions"].is_string() ||
                                                       (part["captions"].is_array() && !part["captions"].empty())));
  if ((!label && !captions) || !isSize(size)) return 0;
  const double h = size[1].get<double>();
  return label && captions ? std::min(h * 0.25, 18.0) : std::min(h * 0.4, captions ? 32.0 : 18.0);
}

// Whether a part draws anything of its own.
bool drawsAnything(const J& part) {
  if (part.contains("alpha") && part["alpha"].is_number() && part["alpha"].get<double>() <= 0) return false;
  return part.value("shape", std::string("rect")) != "none" || part.contains("parts") || part.contains("picture") ||
         wordsPx(part, part.value("size", J())) > 0;
}

}  // namespace level_art
