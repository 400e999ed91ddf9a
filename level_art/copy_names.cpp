#include "level_art/name_passes.h"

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

namespace {

// "Skull lock: 4 5 3": a code, named for the lock it opens, says no name of
// the thing it is written on.
bool clueLine(const std::string& t) {
  const size_t colon = t.rfind(':');
  return colon != std::string::npos && std::any_of(t.begin() + static_cast<long>(colon), t.end(), [](unsigned char c) {
           return std::isdigit(c) || c >= 0x80;
         });
}

}  // namespace

// The frames [first, last] a clip's name shows on beside its captions: not
// on those at either end whose caption names its thing in more words
// ("Empty branch" says "Branch"), which say it alone; {0, 0} where every
// one does.
std::pair<int, int> nameSpan(const std::string& name, const J& caps, int frames) {
  auto again = [&](int f) {
    const size_t i = static_cast<size_t>(f - 1);
    if (!caps.is_array() || i >= caps.size() || !caps[i].is_string()) return false;
    const std::string c = caps[i].get<std::string>();
    return repeats(name, c) && lower(c) != lower(name) && !clueLine(c);
  };
  int first = 1, last = frames;
  while (first <= last && again(first)) ++first;
  while (last >= first && again(last)) --last;
  return first > last ? std::pair{0, 0} : std::pair{first, last};
}

// Captions beside a name shown on frames [from, to]: there, one that only
// repeats the name goes, and one that names the thing again keeps its own
// words ("Door (open)" -> "Open", "Book: tap to open" -> "Tap to open").
void sayNameOnce(J& caps, const std::string& name, int from, int to) {
  if (!caps.is_array() || name.empty()) return;
  const std::string n = lower(name);
  for (int f = std::max(from, 1); f <= to && f <= static_cast<int>(caps.size()); ++f) {
    J& cap = caps[static_cast<size_t>(f - 1)];
    if (!cap.is_string()) continue;
    std::string c = cap.get<std::string>();
    if (lower(c) == n) {
      cap = "";
      continue;
    }
    if (!repeats(name, c) || clueLine(c) || c.size() <= name.size()) continue;
    // The first place the name stands as a word.
    const std::string l = lower(c);
    size_t at = l.find(n);
    while (at != std::string::npos && ((at > 0 && std::isalpha(static_cast<unsigned char>(l[at - 1]))) ||
                                       (at + n.size() < l.size() && std::isalpha(static_cast<unsigned char>(l[at + n.size()])))))
      at = l.find(n, at + 1);
    if (at == std::string::npos) continue;
    // Cut from inside a phrase ("A folded clue: tap it"), the name would
    // leave the words before it saying nothing ("A folded : tap it"): the
    // whole phrase goes, or where nothing follows it, the caption stays.
    const size_t before = c.find_last_not_of(' ', at == 0 ? std::string::npos : at - 1);
    if (at > 0 && before != std::string::npos && std::isalpha(static_cast<unsigned char>(c[before]))) {
      const size_t colon = c.find(':', at);
      if (colon == std::string::npos) continue;
      c.erase(0, colon + 1);
    } else {
      c.erase(at, n.size());
    }
    const char* edge = " :,;-()";
    const size_t first = c.find_first_not_of(edge), last = c.find_last_not_of(edge);
    c = first == std::string::npos ? "" : c.substr(first, last - first + 1);
    // Words cut from the middle leave two spaces.
    for (size_t two = c.find("  "); two != std::string::npos; two = c.find("  ")) c.erase(two, 1);
    if (!c.empty()) c[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c[0])));
    cap = c;
  }
}

// A copied clip with no tag would say what it is only in its label and
// captions, drawn too small to read on the copy: its name goes in a tag in
// its bottom row, and each frame's caption in a text above it, both set to
// read there. A caption that only repeats the name is left to the tag; one
// that names the thing in more words says it alone (nameSpan).
void nameCopies(J& symbols, const SpotNames& spotNames) {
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
    const J things = parts;
    parts["clipTag"] = nameTag(name, w - 16, 8, h - tagH - 2, scale);
    if (auto caps = sym.find("captions"); caps != sym.end() && caps->is_array()) {
      J list = *caps;
      const int frames = std::max(sym.value("frames", 1), static_cast<int>(list.size()));
      const auto span = nameSpan(name, list, frames);
      const int from = span.first, to = span.second;
      if (!from) parts.erase("clipTag");
      else if (from > 1 || to < frames) parts["clipTag"]["on"] = J::array({from, to});
      sayNameOnce(list, name, from, to);
      // Frame i (from 0) where the caption is all the box says and shows.
      auto alone = [&](size_t i) {
        const int f = static_cast<int>(i) + 1;
        if (from && from <= f && f <= to) return false;
        for (const auto& [n, p] : things.items())
          if (p.is_object() && shownOn(p, f)) return false;
        return true;
      };
      auto same = [&](size_t a, size_t b) { return list[a] == list[b] && alone(a) == alone(b); };
      for (size_t f = 0; f < list.size(); ++f) {
        const bool said = !list[f].is_string() || list[f].get<std::string>().empty();
        if (said || (f > 0 && same(f, f - 1))) continue;
        size_t last = f;
        while (last + 1 < list.size() && same(last + 1, f)) ++last;
        const std::string words = list[f].get<std::string>();
        J text = nameTag(words, w - 16, 8, 4, scale);
        text["size"][1] = h - tagH - 10;
        if (alone(f)) {
          // Its one name: in the middle of the box, not above the bare row
          // the tag leaves. The text sets from its top, so its box is as
          // tall as its lines.
          const double lines = std::min(static_cast<double>(linesAt(words, px, w - 20)), std::floor((h - 8) / (kLineH * px)));
          const double tall = std::max(1.0, lines) * kLineH * px + 4;
          text["size"][1] = std::ceil(tall);
          text["at"][1] = std::max(4.0, std::floor((h - tall) / 2));
        }
        text["on"] = J::array({static_cast<int>(f) + 1, static_cast<int>(last) + 1});
        parts["clipCaption" + std::to_string(f + 1)] = std::move(text);
      }
      sym.erase("captions");
    }
    if (sym.contains("label")) sym["label"] = "";
  }
}

// A marker or an item laid on a spot the level's art took away lies where
// the layout puts it, so the missing spot is reported, not the build failed.
void keepOffMissingSpots(J& symbols) {
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->contains("screens") || !(*game)["screens"].is_object()) return;
  for (auto& [label, screen] : (*game)["screens"].items()) {
    if (label.rfind("main", 0) != 0 || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    J& parts = screen["parts"];
    for (auto& [name, part] : parts.items()) {
      if (!part.is_object()) continue;
      // A copy hung below such a spot is laid out as any copy.
      auto below = part.find("below");
      if (below != part.end() && below->is_string() && !parts.contains(below->get<std::string>())) part.erase("below");
      if (!part.contains("over") || !part["over"].is_string()) continue;
      const std::string spot = part["over"].get<std::string>();
      if (spot.rfind("zoom", 0) != 0 || parts.contains(spot)) continue;
      part.erase("over");
      part.erase("pad");
      part.erase("at");
    }
  }
}

// A close-up whose last frame holds only the things it hands out would be
// a bare card on a scene's copy once they are taken. Its things go in its
// top rows, clear of its name, which then stays on every frame; where they
// do not fit there, its box is drawn on the frames before only.
void nameEmptiedCopies(J& symbols) {
  for (auto& [cls, sym] : symbols.items()) {
    if (cls.rfind("zm", 0) != 0 || !sym.is_object() || sym.value("shape", std::string()) != "rect" ||
        !sym.contains("size") || !isSize(sym["size"]) || !sym.contains("parts") || !sym["parts"].is_object() ||
        !sym.value("label", std::string()).empty() || sym.contains("captions") || sym.contains("picture"))
      continue;
    const int frames = sym.value("frames", 1);
    J& parts = sym["parts"];
    if (frames < 2 || !parts.contains("clipTag") || !parts["clipTag"].is_object() || shownOn(parts["clipTag"], frames))
      continue;
    std::vector<std::string> things;
    bool onlyThings = true;
    for (const auto& [name, part] : parts.items()) {
      if (!part.is_object() || !shownOn(part, frames)) continue;
      if (name.rfind("obj", 0) == 0) things.push_back(name);
      else onlyThings = false;
    }
    if (!onlyThings || things.empty()) continue;
    J& tag = parts["clipTag"];
    const double w = sym["size"][0].get<double>();
    const bool loose = std::all_of(things.begin(), things.end(), [&](const std::string& t) {
      return !parts[t].contains("at") && parts[t].contains("size") && isSize(parts[t]["size"]);
    });
    if (loose && tag.contains("at") && isSize(tag["at"])) {
      double x = 8, y = 8, rowH = 0;
      std::vector<std::pair<double, double>> at;
      std::vector<size_t> rowOf, rowStart{0};
      std::vector<double> rowEnd;
      for (const std::string& t : things) {
        const double tw = parts[t]["size"][0].get<double>(), th = parts[t]["size"][1].get<double>();
        if (x > 8 && x + tw > w - 8) {
          rowEnd.push_back(x - 8);
          rowStart.push_back(at.size());
          x = 8;
          y += rowH + 8;
          rowH = 0;
        }
        at.emplace_back(x, y);
        rowOf.push_back(rowStart.size() - 1);
        x += tw + 8;
        rowH = std::max(rowH, th);
      }
      rowEnd.push_back(x - 8);
      const double tagTop = tag["at"][1].get<double>();
      if (y + rowH + 4 <= tagTop) {
        // Each row centred across the card, the rows together in the room above its name.
        const double down = std::max(0.0, std::round((tagTop - (y + rowH + 8)) / 2));
        for (size_t i = 0; i < things.size(); ++i)
          parts[things[i]]["at"] = {at[i].first + std::round((w - 8 - rowEnd[rowOf[i]]) / 2), at[i].second + down};
        tag.erase("on");
        continue;
      }
    }
    J box = {{"at", {0, 0}}, {"size", sym["size"]}, {"shape", "rect"}, {"on", J::array({1, frames - 1})}};
    for (const char* key : {"fill", "line"})
      if (sym.contains(key)) box[key] = sym[key];
    J laid = J::object();
    laid["clipBox"] = std::move(box);
    for (auto& [name, part] : parts.items()) laid[name] = std::move(part);
    parts = std::move(laid);
    sym["shape"] = "none";
  }
}

}  // namespace level_art
