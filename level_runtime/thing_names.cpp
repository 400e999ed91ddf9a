#include "level_runtime/thing_names.h"

#include "level_runtime/view_clips.h"
#include "level_runtime/view_texts.h"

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

// "Skull lock: 4 5 3": a code, named for the lock it opens, says no name of
// the thing it is written on.
bool clueLine(const std::string& t) {
  const size_t colon = t.rfind(':');
  return colon != std::string::npos && std::any_of(t.begin() + static_cast<long>(colon), t.end(), [](unsigned char c) {
           return std::isdigit(c) || c >= 0x80;
         });
}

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
    c.erase(at, n.size());
    const char* edge = " :,;-()";
    const size_t first = c.find_first_not_of(edge), last = c.find_last_not_of(edge);
    c = first == std::string::npos ? "" : c.substr(first, last - first + 1);
    // Words cut from the middle leave two spaces.
    for (size_t two = c.find("  "); two != std::string::npos; two = c.find("  ")) c.erase(two, 1);
    if (!c.empty()) c[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c[0])));
    cap = c;
  }
}

// What a derived tag says of a clip when nothing names its thing.
const std::set<std::string>& mechanisms() {
  static const std::set<std::string> m = {"Code lock", "Buttons", "Slots", "Open it", "Use item", "Puzzle"};
  return m;
}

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

// The height of a line of text per pixel of its size.
constexpr double kLineH = 1.22;

// The lines `text` takes in a box `wide` across, a word at a time, each
// word `measured` and `space` between two on a line.
int wrappedLines(const std::string& text, double wide, const std::function<double(const std::string&)>& measured,
                 double space) {
  int lines = 1;
  double used = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const double word = measured(text.substr(at, end - at));
    if (used > 0 && used + space + word > wide) {
      ++lines;
      used = word;
    } else {
      used += (used > 0 ? space : 0) + word;
    }
    at = end + 1;
  }
  return lines;
}

// The lines s takes set at px in a box `wide` across. The widths are cut
// to the font's: a line too many would leave it high, one too few only
// sets it a little smaller.
int linesAt(const std::string& s, int px, int wide) {
  return wrappedLines(s, wide, [px](const std::string& w) { return 0.85 * textWidthAt(w, px); }, 0.85 * textWidthAt(" ", px));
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
// read there. A caption that only repeats the name is left to the tag; one
// that names the thing in more words says it alone (nameSpan).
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

// The room a close-up or a window draws in: below the band of buttons,
// left of the HUD strip, above the inventory bar.
constexpr double kRoomW = 636, kRoomTop = 36, kRoomBottom = 330;
// The smallest text the renderer sets; a miniature leaves smaller out.
constexpr double kSmallestPx = 10;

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

bool drawsAnything(const J& part);

// A close-up's or a window's one thing, drawn as large as the room lets it
// and centred in it, with its check button or progress under it; a
// close-up with nothing to show shows its spot's thing. A place the level's
// art gives is kept.
void fitCloseUps(J& symbols, const std::map<std::string, std::string>& spotNames) {
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->contains("screens") || !(*game)["screens"].is_object()) return;
  static const std::set<std::string> band = {"screenTitle", "hint_btn", "downbtn", "closeBtn", "lock1", "loadMc1"};
  for (auto& [label, screen] : (*game)["screens"].items()) {
    const bool view = label.rfind("zoom", 0) == 0, window = label.rfind("iner", 0) == 0;
    if ((!view && !window) || label == "zoom61" || label == "zoom62" || !screen.contains("parts") ||
        !screen["parts"].is_object())
      continue;
    J& parts = screen["parts"];
    // A paper or clip of the level's own shows what is held: no second
    // picture of it beside that.
    if (window && parts.contains("heldItem") &&
        std::any_of(parts.items().begin(), parts.items().end(), [&](const auto& p) {
          return p.key() != "heldItem" && !band.count(p.key()) && p.value().is_object() && drawsAnything(p.value());
        }))
      parts.erase("heldItem");
    std::vector<std::string> loose;
    bool placed = false;
    for (auto& [name, part] : parts.items()) {
      if (band.count(name) || !part.is_object() || part.is_null()) continue;
      if (part.contains("at") || part.value("overlay", false) || part.contains("over") || part.contains("under")) {
        placed = placed || !part.value("overlay", false);
        continue;
      }
      loose.push_back(name);
    }
    if (loose.empty() && !placed && view) {
      // Nothing in it: the thing its spot names, large.
      auto name = spotNames.find("zm" + label.substr(4) + "_mc");
      if (name == spotNames.end()) continue;
      parts["viewThing"] = {{"size", {240, 110}}, {"shape", "rect"}, {"fill", "#6e5c42"}, {"line", "#3a2f20"},
                            {"label", name->second}};
      loose.push_back("viewThing");
    }
    // Its own clip is its thing, whatever else lies beside it.
    const std::string own = (view ? "zm" : "in") + label.substr(4) + "_mc";
    if (loose.size() > 1 && std::find(loose.begin(), loose.end(), own) != loose.end()) loose = {own};
    // A view clip the level's art places keeps its place; its button goes under it.
    const std::string clip = "zm" + label.substr(4) + "_mc";
    const bool clipPlaced = view && loose.size() != 1 && parts.contains(clip) && parts[clip].is_object() &&
                            parts[clip].contains("at") && parts[clip]["at"].is_array();
    if (loose.size() != 1 && !clipPlaced) continue;
    J& thing = parts[clipPlaced ? clip : loose.front()];
    const auto size = sizeOf(symbols, thing);
    if (!size || size->first <= 0 || size->second <= 0) continue;
    J* below = nullptr;
    for (const char* b : {"lock1", "loadMc1"})
      if (view && parts.contains(b) && parts[b].is_object() && !parts[b].contains("at")) below = &parts[b];
    const auto belowSize = below ? sizeOf(symbols, *below) : std::nullopt;
    const auto [w, h] = *size;
    const double room = kRoomBottom - kRoomTop - 24 - (belowSize ? belowSize->second + 12 : 0);
    double scale = std::clamp(std::min(0.8 * kRoomW / w, room / h), 1.0, 3.0);
    if (auto given = thing.find("scale"); given != thing.end() && given->is_number()) scale = given->get<double>();
    else if (clipPlaced) scale = std::clamp(std::min(440.0 / w, 200.0 / h), 1.0, 1.6);
    double top = std::round(kRoomTop + 12 + std::max(0.0, (room - h * scale) / 2));
    if (clipPlaced) top = thing["at"][1].get<double>();
    thing["scale"] = scale;
    if (!clipPlaced) thing["at"] = {std::round(kRoomW / 2 - w * scale / 2), top};
    if (belowSize)
      (*below)["at"] = {std::round(kRoomW / 2 - belowSize->first / 2),
                        std::min(std::round(top + h * scale + 12), kRoomBottom - belowSize->second - 8)};
  }
}

// A note whose title is its code would print the code twice: its title
// becomes what the window looks at, the code stays under it.
void titleNotes(J& symbols) {
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->contains("screens") || !(*game)["screens"].is_object()) return;
  auto trim = [](std::string t) {
    t.erase(0, t.find_first_not_of(" "));
    t.erase(t.find_last_not_of(" ") + 1);
    return lower(t);
  };
  for (auto& [label, screen] : (*game)["screens"].items()) {
    if (label.rfind("main", 0) == 0 || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    std::string subject = "A note";
    if (auto title = screen["parts"].find("screenTitle"); title != screen["parts"].end() && title->contains("text")) {
      const std::string t = (*title)["text"].is_string() ? (*title)["text"].get<std::string>() : "";
      const std::string lead = "A closer look: ";
      if (t.rfind(lead, 0) == 0 && t.size() > lead.size()) subject = t.substr(lead.size());
    }
    for (auto& [name, part] : screen["parts"].items()) {
      if (!part.is_object() || !part.contains("label") || !part["label"].is_string() || !part.contains("captions") ||
          !part["captions"].is_array() || part["captions"].size() != 1 || !part["captions"][0].is_string())
        continue;
      const std::string l = trim(part["label"].get<std::string>()), c = trim(part["captions"][0].get<std::string>());
      if (l.empty() || c.empty() || l == lower(subject)) continue;
      if (c.find(l) != std::string::npos || l.find(c) != std::string::npos) part["label"] = subject;
    }
  }
}

bool saysWhatToDo(const std::string& t) {
  const std::string l = lower(t);
  for (const char* w : {"tap", "drop", "drag", "find", "use"})
    if (l.find(w) != std::string::npos) return true;
  return false;
}

// A clip with things of its own would draw its title and captions across
// them: each gets a row of its own, the title above its things, the
// captions below them.
void rowWords(J& s) {
  if (!s.contains("parts") || !s["parts"].is_object() || s["parts"].empty() || !s.contains("size") || !isSize(s["size"]))
    return;
  const std::string title = s.value("label", std::string());
  int frames = s.value("frames", 1);
  if (auto c = s.find("captions"); c != s.end() && c->is_array()) frames = std::max(frames, static_cast<int>(c->size()));
  const auto [from, to] = nameSpan(title, s.value("captions", J::array()), frames);
  if (s.contains("captions")) sayNameOnce(s["captions"], title, from, to);
  std::vector<std::string> caps;
  if (auto c = s.find("captions"); c != s.end() && c->is_array())
    for (const auto& t : *c) caps.push_back(t.is_string() ? t.get<std::string>() : "");
  const bool anyCaption = std::any_of(caps.begin(), caps.end(), [](const std::string& t) { return !t.empty(); });
  if (title.empty() && !anyCaption) return;
  double w = s["size"][0].get<double>(), h = s["size"][1].get<double>();
  for (const std::string& t : caps) w = std::max(w, textWidthAt(t, 14) + 24.0);
  w = std::max(w, textWidthAt(title, 14) + 24.0);
  J& parts = s["parts"];
  auto row = [&](const std::string& t, double y) {
    return J{{"kind", "text"}, {"text", t}, {"size", {w - 16, 24}}, {"textSize", 14}, {"color", "#2a1c08"},
             {"align", "centre"}, {"at", {8, y}}};
  };
  if (!title.empty() && from) {
    for (auto& [name, part] : parts.items())
      if (part.is_object() && part.contains("at") && part["at"].is_array() && part["at"].size() == 2 &&
          part["at"][1].is_number())
        part["at"][1] = part["at"][1].get<double>() + 28;
    h += 28;
    parts["titleLine"] = row(title, 4);
    if (from > 1 || to < frames) parts["titleLine"]["on"] = J::array({from, to});
  }
  if (anyCaption) {
    for (size_t f = 0; f < caps.size(); ++f) {
      if (caps[f].empty() || (f > 0 && caps[f] == caps[f - 1])) continue;
      size_t last = f;
      while (last + 1 < caps.size() && caps[last + 1] == caps[f]) ++last;
      J line = row(caps[f], h);
      line["on"] = J::array({static_cast<int>(f) + 1, static_cast<int>(last) + 1});
      parts["captionLine" + std::to_string(f + 1)] = std::move(line);
    }
    h += 28;
  }
  s["size"] = {w, h};
  s.erase("captions");
  s["label"] = "";
}

// A window the player opens says so on its first frame, and once open says
// what came of it, so it is never an empty box when its things are taken.
// Words a window's screen gives a clip it places are the clip's own.
void finishWindows(J& symbols, const std::map<std::string, std::string>& cameOf) {
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->contains("screens") || !(*game)["screens"].is_object()) return;
  for (auto& [label, screen] : (*game)["screens"].items()) {
    if (label.rfind("iner", 0) != 0 || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    const std::string cls = "in" + label.substr(4) + "_mc";
    auto placed = screen["parts"].find(cls);
    auto sym = symbols.find(cls);
    if (placed == screen["parts"].end() || !placed->is_object() || sym == symbols.end() || !sym->is_object()) continue;
    if (placed->contains("symbol"))
      for (const char* key : {"label", "captions", "size"})
        if (auto given = placed->find(key); given != placed->end()) {
          (*sym)[key] = *given;
          placed->erase(key);
        }
    J& s = *sym;
    const int frames = s.value("frames", 1);
    if (!s.contains("captions") || !s["captions"].is_array()) s["captions"] = J::array();
    J& caps = s["captions"];
    while (static_cast<int>(caps.size()) < frames) caps.push_back("");
    auto caption = [&](int f) { return caps[f - 1].is_string() ? caps[f - 1].get<std::string>() : std::string(); };
    const std::string title = s.value("label", std::string());
    bool tapped = false;
    if (auto labels = s.find("labels"); labels != s.end() && labels->is_array())
      for (const auto& l : *labels) tapped = tapped || (l.is_object() && l.value("name", "") == "a1");
    J& parts = s["parts"];
    if (parts.is_null()) parts = J::object();
    // The drop cue: gone where the level's own tag says what to do, else a
    // row of its own under the window's things.
    if (parts.contains("dropCue") && parts.contains("clipTag") && parts["clipTag"].is_object() &&
        !parts["clipTag"].contains("kind")) {
      // A tag the level's art only places and names is drawn as the cue is.
      J tag = parts["dropCue"];
      tag.erase("on");
      tag.merge_patch(parts["clipTag"]);
      parts["clipTag"] = std::move(tag);
    }
    if (parts.contains("dropCue") && s.contains("size") && isSize(s["size"])) {
      // A first caption that says what to drop says it already.
      if (auto tag = parts.find("clipTag"); lower(caption(1)).find("drop") != std::string::npos ||
                                            (tag != parts.end() && saysWhatToDo(tag->value("text", std::string())))) {
        parts.erase("dropCue");
      } else {
        const double w = std::max(s["size"][0].get<double>(), textWidthAt(parts["dropCue"].value("text", ""), 14) + 24.0);
        const double h = s["size"][1].get<double>();
        parts["dropCue"]["size"] = {w - 16, 24};
        parts["dropCue"]["textSize"] = 14;
        parts["dropCue"]["at"] = {8, h};
        s["size"] = {w, h + 28};
      }
    }
    auto shows = [&](int f) {
      if (!caption(f).empty()) return true;
      for (auto& [name, part] : parts.items())
        if (name.rfind("obj", 0) != 0 && part.is_object() && shownOn(part, f) &&
            (!part.value("label", std::string()).empty() || !part.value("text", std::string()).empty()))
          return true;
      return false;
    };
    // A window that moves on without a drop moves on with a tap, unless
    // its own words on its first frame say what moves it on ("Find all
    // five Skulls"): a tap there does nothing.
    tapped = tapped || (frames > 1 && !parts.contains("dropCue"));
    bool told = false;
    for (auto& [name, part] : parts.items())
      told = told || (part.is_object() && shownOn(part, 1) && saysWhatToDo(part.value("text", std::string())));
    if (tapped && frames > 1 && !told && !saysWhatToDo(caption(1)) && !saysWhatToDo(title)) {
      const std::string reveals = caption(frames);
      const bool clue = std::any_of(reveals.begin(), reveals.end(), [](unsigned char ch) { return std::isdigit(ch); });
      const std::string cue = clue ? "Tap it to read it" : "Tap it to open it";
      caps[0] = caption(1).empty() ? cue : caption(1) + ": " + lower(cue.substr(0, 1)) + cue.substr(1);
    }
    // A bare "Opened" says nothing of what came of it: the line below does.
    for (int f = 2; f <= frames; ++f)
      if (caption(f) == "Opened") caps[f - 1] = "";
    if (frames > 1 && !shows(frames) && s.contains("size") && isSize(s["size"])) {
      auto said = cameOf.find(cls);
      const std::string done = said != cameOf.end() ? said->second : "Nothing more to do here";
      const double w = std::max(s["size"][0].get<double>(), textWidthAt(done, 16) + 24.0), h = s["size"][1].get<double>();
      parts["doneLine"] = {{"kind", "text"}, {"text", done}, {"size", {w - 16, 28}}, {"textSize", 16},
                           {"color", "#2a1c08"}, {"align", "centre"}, {"at", {8, h}}, {"on", frames}};
      s["size"] = {w, h + 32};
    }
    // One with no things of its own draws its title on every frame.
    if (!parts.empty()) rowWords(s);
    else sayNameOnce(caps, title, 1, frames);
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

// The box the layout gives a part: its symbol's size, or its own, scaled.
// `more`: symbols not yet among `symbols`.
std::optional<platform::Rect> layoutBox(const J& symbols, const J& part, const J* more = nullptr) {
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
std::string hangsFrom(const J& part, bool* beside = nullptr) {
  for (const char* key : {"below", "beside"})
    if (part.is_object() && part.contains(key) && part[key].is_string()) {
      if (beside) *beside = std::string(key) == "beside";
      return part[key].get<std::string>();
    }
  return "";
}

// The box of a part and the one it hangs from, as one.
platform::Rect withHung(const platform::Rect& e, const platform::Rect& hung, bool beside) {
  return e.united(beside ? platform::Rect{e.x + e.width, e.y + e.height / 2 - hung.height / 2, hung.width, hung.height}
                         : platform::Rect{e.x + e.width / 2 - hung.width / 2, e.y + e.height, hung.width, hung.height});
}

// The rooms whose parts do not all find room, laid out as the build lays
// out the game's frames: its own fixed parts first, then each room in turn,
// each copy hung below its spot taking room with it. The layout tries the
// edges of everything placed before, on any frame, so every room counts.
std::set<std::string> roomsWithoutSpace(const J& symbols, const J& more, const J& game) {
  std::vector<art::LayoutItem> items;
  std::vector<std::string> roomOf;  // the room of each item; "" for the game's own
  auto add = [&](const std::string& name, const J& part, int frame, const std::string& room) {
    if (!part.is_object() || part.value("overlay", false) || part.contains("over") || part.contains("under") ||
        !hangsFrom(part).empty())
      return;
    const auto box = layoutBox(symbols, part, &more);
    if (!box) return;
    art::LayoutItem it;
    it.name = name;
    it.extent = *box;
    it.first = it.last = frame;
    if (auto at = part.find("at"); at != part.end() && isSize(*at)) {
      it.fixed = true;
      it.at = {(*at)[0].get<double>(), (*at)[1].get<double>()};
    } else if (room.empty()) {
      return;
    }
    it.box = boxOf(part.value("within", J()));
    items.push_back(std::move(it));
    roomOf.push_back(room);
  };
  // The game's own parts lie outside the rooms or on other frames: they
  // only give the layout edges to try, on a frame of their own.
  if (auto own = game.find("parts"); own != game.end() && own->is_object())
    for (const auto& [name, part] : own->items()) add(name, part, 0, "");
  // So do the fixed parts of the other screens: the layout takes them
  // before anything it places.
  for (const auto& [label, screen] : game["screens"].items())
    if (label.rfind("main", 0) != 0 && screen.is_object() && screen.contains("parts") && screen["parts"].is_object())
      for (const auto& [name, part] : screen["parts"].items()) add(name, part, 0, "");
  int frame = 0;
  for (const auto& [label, screen] : game["screens"].items()) {
    if (label.rfind("main", 0) != 0 || !screen.is_object() || !screen.contains("parts") || !screen["parts"].is_object())
      continue;
    const auto area = boxOf(screen.value("area", J()));
    const J& parts = screen["parts"];
    const size_t from = items.size();
    ++frame;
    for (const auto& [name, part] : parts.items()) add(name, part, frame, label);
    for (size_t k = from; k < items.size(); ++k)
      if (!items[k].box && !items[k].fixed) items[k].box = area;
    for (const auto& [name, part] : parts.items()) {
      bool beside = false;
      const std::string spot = hangsFrom(part, &beside);
      const auto box = spot.empty() ? std::nullopt : layoutBox(symbols, part, &more);
      for (size_t k = from; box && k < items.size(); ++k)
        if (items[k].name == spot) items[k].extent = withHung(items[k].extent, *box, beside);
    }
  }
  std::set<std::string> full;
  for (const std::string& name : art::layoutParts(items, {0, 0, 800, 480}))
    for (size_t k = 0; k < items.size(); ++k)
      if (items[k].name == name && !roomOf[k].empty()) full.insert(roomOf[k]);
  return full;
}

// The room's spots in the order the layout takes them: the tallest cards
// first, so the plain spots fill in round them. What lies under a spot
// stays listed just before it, so it is still drawn under it.
void layTallestFirst(J& parts, const J& symbols, const J& more) {
  std::map<std::string, double> tall;  // a spot laid out by the layout -> its card's height
  for (const auto& [name, part] : parts.items())
    if (name.rfind("zoom", 0) == 0 && part.is_object() && !part.contains("at") && part.contains("size") &&
        isSize(part["size"]))
      tall[name] = part["size"][1].get<double>();
  for (const auto& [name, part] : parts.items()) {
    bool beside = false;
    const std::string spot = hangsFrom(part, &beside);
    if (!tall.count(spot)) continue;
    if (const auto box = layoutBox(symbols, part, &more))
      tall[spot] = beside ? std::max(tall[spot], box->height) : tall[spot] + box->height;
  }
  std::vector<std::string> order;
  std::map<std::string, std::vector<std::string>> under;  // a spot -> the parts listed before it over it
  std::set<std::string> moved;
  for (const auto& [name, part] : parts.items()) {
    if (tall.count(name)) order.push_back(name);
    if (part.is_object() && part.contains("over") && part["over"].is_string() && tall.count(part["over"].get<std::string>()) &&
        std::find(order.begin(), order.end(), part["over"].get<std::string>()) == order.end()) {
      under[part["over"].get<std::string>()].push_back(name);
      moved.insert(name);
    }
  }
  if (order.size() < 2) return;
  std::stable_sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) { return tall[a] > tall[b]; });
  J laid = J::object();
  bool spotsDone = false;
  for (auto& [name, part] : parts.items()) {
    if (moved.count(name)) continue;
    if (!tall.count(name)) {
      laid[name] = part;
      continue;
    }
    if (spotsDone) continue;
    spotsDone = true;
    for (const std::string& spot : order) {
      for (const std::string& u : under[spot]) laid[u] = parts[u];
      laid[spot] = parts[spot];
    }
  }
  parts = std::move(laid);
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

// A part as the layout sees it over frames first..last: fixed where its
// `at` places it, else free for the layout to place.
art::LayoutItem layoutItem(const std::string& name, const J& part, const platform::Rect& box, int first, int last) {
  art::LayoutItem it;
  it.name = name;
  it.extent = box;
  it.first = first;
  it.last = last;
  if (auto at = part.find("at"); at != part.end() && isSize(*at)) {
    it.fixed = true;
    it.at = {(*at)[0].get<double>(), (*at)[1].get<double>()};
  }
  return it;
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

// A copy in its spot's card: the clip without its name tag, which the spot
// says, and without the rows that tag took: as high as its things need.
J unnamed(J sym, const J& symbols) {
  if (sym.contains("label")) sym["label"] = "";
  if (!sym.contains("parts") || !sym["parts"].is_object() || sym.contains("picture") || sym.contains("captions") ||
      !sym.contains("size") || !isSize(sym["size"]) || sym.contains("layoutOf"))
    return sym;
  J& parts = sym["parts"];
  if (opensOnATap(sym) && parts.contains("clipTag") && parts["clipTag"].is_object()) {
    // The copy itself is the thing to tap: its tag says what a tap does
    // there, then that it is done, where its name was.
    J& tag = parts["clipTag"];
    const auto [first, last] = spanOf(tag, std::max(1, sym.value("frames", 1)));
    tag["text"] = "Tap to open";
    // As wide as the cue at its size, as the tag was for the name.
    if (tag.contains("size") && isSize(tag["size"]) && tag.contains("textSize") && tag["textSize"].is_number()) {
      const double wide = textWidthAt("Tap to open", tag["textSize"].get<int>()) + 8;
      tag["size"][0] = std::max(tag["size"][0].get<double>(), wide);
      sym["size"][0] = std::max(sym["size"][0].get<double>(), wide + 16);
    }
    if (first == 1 && last > 1) {
      J done = tag;
      done["text"] = "Opened";
      done["on"] = J::array({2, last});
      tag["on"] = 1;
      parts["clipDone"] = std::move(done);
    }
    return sym;
  }
  parts.erase("clipTag");
  // No tag row to keep clear of and no box to be in the middle of: a
  // caption set in the middle of the clip goes back to its top.
  for (auto& [name, part] : parts.items())
    if (name.rfind("clipCaption", 0) == 0 && part.is_object() && part.contains("at") && isSize(part["at"]))
      part["at"][1] = 4;
  // Its things laid out as the build will, to find how low they reach.
  const int frames = std::max(1, sym.value("frames", 1));
  const double w = sym["size"][0].get<double>(), h = sym["size"][1].get<double>();
  std::vector<art::LayoutItem> items;
  for (const auto& [name, part] : parts.items()) {
    if (!part.is_object() || name == "clipBox" || part.contains("over")) continue;
    if (part.value("overlay", false) || part.contains("under") || part.contains("below"))
      return sym;  // placed by rules of its own: left as the level has it
    const auto box = layoutBox(symbols, part);
    const auto [first, last] = spanOf(part, frames);
    if (!box) return sym;
    if (!first) continue;
    items.push_back(layoutItem(name, part, *box, first, last));
  }
  if (items.empty() || !art::layoutParts(items, {0, 0, w, h}).empty()) return sym;
  double low = 0;
  for (const auto& it : items) low = std::max(low, art::placedBox(it).y + art::placedBox(it).height);
  const double trimmed = std::min(h, std::ceil(low + 8));
  sym["size"][1] = trimmed;
  if (parts.contains("clipBox") && parts["clipBox"].is_object() && parts["clipBox"].contains("size") &&
      isSize(parts["clipBox"]["size"]))
    parts["clipBox"]["size"][1] = std::min(parts["clipBox"]["size"][1].get<double>(), trimmed);
  return sym;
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

// A copy drawn at `scale` leaves out the words on its things that would not
// read there, and a thing that is no more than a box for them, an item's card
// or a lamp, is not drawn with them: its spot names it already. A slot and
// what fills it keep their outline, a button or a dial its face.
J wordsThatRead(J sym, double scale) {
  if (!sym.contains("parts") || !sym["parts"].is_object()) return sym;
  std::set<std::string> filled;  // the parts a slot lies over
  for (const auto& [name, part] : sym["parts"].items())
    if (part.is_object() && part.contains("over") && part["over"].is_string()) filled.insert(part["over"].get<std::string>());
  for (auto& [name, part] : sym["parts"].items()) {
    if (!part.is_object() || part.value("kind", std::string()) == "text" || part.contains("picture")) continue;
    // What a part holds is drawn at the copy's scale too.
    if (part.contains("parts") && part["parts"].is_object() && !part.contains("scale")) part = wordsThatRead(std::move(part), scale);
    // A slot is set on the box of what it lies over.
    const std::string over = part.contains("over") && part["over"].is_string() ? part["over"].get<std::string>() : "";
    const J& parts = sym["parts"];
    const J size = part.contains("size") ? part["size"]
                   : !over.empty() && parts.contains(over) && parts[over].is_object() ? parts[over].value("size", J())
                                                                                      : J();
    const double px = wordsPx(part, size);
    if (px <= 0 || px * scale >= kSmallestPx) continue;
    part.erase("label");
    // It keeps the frames its captions gave it; a dial sets its numbers unless told none.
    if (!part.contains("frames") && part.contains("captions") && part["captions"].is_array())
      part["frames"] = std::max<size_t>(1, part["captions"].size());
    part["captions"] = J::array();
    const bool face = isControl(name, part) || part.value("button", false) || part.contains("over") ||
                      filled.count(name) || part.contains("parts");
    // Not drawn, but still there to tap, as the thing it copies is.
    if (!face) part["alpha"] = 0;
  }
  return sym;
}

// Whether a part draws anything of its own.
bool drawsAnything(const J& part) {
  if (part.contains("alpha") && part["alpha"].is_number() && part["alpha"].get<double>() <= 0) return false;
  return part.value("shape", std::string("rect")) != "none" || part.contains("parts") || part.contains("picture") ||
         wordsPx(part, part.value("size", J())) > 0;
}

// Its box is drawn only on the frames where something else lies on it at
// the copy's scale, so no frame shows a bare box under the spot.
J boxedUnderThings(J sym, double scale) {
  if (!sym.contains("parts") || !sym["parts"].is_object() || sym.contains("picture") || sym.contains("captions") ||
      !sym.contains("size") || !isSize(sym["size"]) || sym["parts"].contains("clipTag"))
    return sym;
  J& parts = sym["parts"];
  const int frames = std::max(1, sym.value("frames", 1));
  J box = parts.contains("clipBox") && parts["clipBox"].is_object() ? parts["clipBox"] : J();
  const bool boxed = sym.value("shape", std::string("none")) == "rect";
  if (box.is_null() && !boxed) return sym;
  if (box.is_null()) {
    box = {{"at", {0, 0}}, {"size", sym["size"]}, {"shape", "rect"}, {"overlay", true}};
    for (const char* key : {"fill", "line"})
      if (sym.contains(key)) box[key] = sym[key];
  }
  std::vector<bool> drawn(frames + 1, false);
  for (int f = 1; f <= frames; ++f) {
    const bool under = boxed || shownOn(box, f);
    bool holds = false;
    for (const auto& [name, part] : parts.items()) {
      if (name == "clipBox" || name.rfind("obj", 0) == 0 || !part.is_object() || !shownOn(part, f) ||
          !drawsAnything(part))
        continue;
      holds = holds || part.value("kind", std::string()) != "text" || setsWhole(part, scale);
    }
    drawn[f] = under && holds;
  }
  if (boxed && std::all_of(drawn.begin() + 1, drawn.end(), [](bool d) { return d; })) return sym;
  // The box as parts of its own, one for each run of frames it is drawn on.
  J laid = J::object();
  for (int f = 1, run = 0; f <= frames; ++f) {
    if (!drawn[f] || (f > 1 && drawn[f - 1])) continue;
    int last = f;
    while (last < frames && drawn[last + 1]) ++last;
    J b = box;
    b["on"] = J::array({f, last});
    laid[++run == 1 ? std::string("clipBox") : "clipBox" + std::to_string(run)] = std::move(b);
  }
  for (auto& [name, part] : parts.items())
    if (name != "clipBox") laid[name] = std::move(part);
  parts = std::move(laid);
  sym["shape"] = "none";
  return sym;
}

// A copy hung below its spot shows the thing the spot names, not its name
// again: in the room it is drawn from a class of its own without its name
// tag. The spot is as wide as its copy, so the two read as one card; where
// the room has no space for every card, the copies are drawn smaller.
void hangCopiesUnderSpots(J& symbols) {
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->contains("screens") || !(*game)["screens"].is_object()) return;
  J inSpot = J::object();
  struct Card {
    std::string room, copy, spot;
    double width;  // the spot's own, before its copy widens it
    J scale;       // the copy's, before the room makes it smaller
  };
  std::vector<Card> cards;
  for (auto& [label, screen] : (*game)["screens"].items()) {
    if (label.rfind("main", 0) != 0 || !screen.is_object() || !screen.contains("parts") || !screen["parts"].is_object())
      continue;
    J& parts = screen["parts"];
    for (auto& [name, part] : parts.items()) {
      if (!part.is_object() || !part.contains("below") || !part["below"].is_string() || !part.contains("symbol") ||
          !part["symbol"].is_string())
        continue;
      const std::string spot = part["below"].get<std::string>(), cls = part["symbol"].get<std::string>();
      auto sym = symbols.find(cls);
      if (!parts.contains(spot) || !parts[spot].is_object() || !parts[spot].contains("size") ||
          !isSize(parts[spot]["size"]) || sym == symbols.end() || !sym->is_object())
        continue;
      // Added once the rooms are done: a new symbol moves the others.
      const std::string own = cls + "InSpot";
      if (!symbols.contains(own) && !inSpot.contains(own)) inSpot[own] = unnamed(*sym, symbols);
      part["symbol"] = own;
      cards.push_back({label, name, spot, parts[spot]["size"][0].get<double>(), part.value("scale", J(1.0))});
    }
  }
  if (cards.empty()) return;
  J& screens = (*game)["screens"];
  auto widen = [&](const Card& c) {
    J& parts = screens[c.room]["parts"];
    const auto box = layoutBox(symbols, parts[c.copy], &inSpot);
    const double w = parts[c.copy].contains("beside") ? c.width : std::max(c.width, std::ceil(box ? box->width : 0));
    parts[c.spot]["size"][0] = w;
    // The spot's hint marker keeps to its top right corner.
    const std::string marker = "h" + c.spot;
    if (parts.contains(marker) && parts[marker].is_object() && parts[marker].contains("at") && isSize(parts[marker]["at"]))
      parts[marker]["at"][0] = w / 2 - 6;
  };
  for (const Card& c : cards) widen(c);
  std::set<std::string> rooms;
  for (const Card& c : cards) rooms.insert(c.room);
  for (const std::string& room : rooms) layTallestFirst(screens[room]["parts"], symbols, inSpot);
  // A room short of space draws its copies smaller, then, where that is
  // not enough, beside their spots, which leaves the room's height to them;
  // a room short even so draws them smaller than their marks can be read.
  bool sideways = false, unread = false;
  for (int tries = 0; tries < 60; ++tries) {
    const auto full = roomsWithoutSpace(symbols, inSpot, *game);
    if (full.empty()) break;
    bool shrunk = false;
    for (const Card& c : cards) {
      J& part = screens[c.room]["parts"][c.copy];
      if (!full.count(c.room) || !part.contains("scale") || !part["scale"].is_number()) continue;
      // Never so small that a dial's or a button's mark goes unread.
      const double was = part["scale"].get<double>();
      const double mark = unread ? 0 : largestMark(inSpot[part["symbol"].get<std::string>()]);
      const double least = std::min(was, mark > 0 ? kSmallestPx / mark : 0.1);
      const double now = std::max(least, was * 0.92);
      if (now >= was) continue;
      part["scale"] = now;
      shrunk = true;
      widen(c);
    }
    if (shrunk) continue;
    if (sideways) {
      if (unread) break;
      unread = true;
      continue;
    }
    sideways = true;
    for (const Card& c : cards) {
      J& part = screens[c.room]["parts"][c.copy];
      if (!full.count(c.room)) continue;
      part.erase("below");
      part["beside"] = c.spot;
      part["scale"] = c.scale;
      widen(c);
    }
    for (const std::string& room : full) layTallestFirst(screens[room]["parts"], symbols, inSpot);
  }
  for (const Card& c : cards) {
    const J& part = screens[c.room]["parts"][c.copy];
    J& own = inSpot[part["symbol"].get<std::string>()];
    own = boxedUnderThings(wordsThatRead(std::move(own), part.value("scale", 1.0)), part.value("scale", 1.0));
  }
  for (auto& [cls, sym] : inSpot.items()) symbols[cls] = std::move(sym);
}

// A window's thing, its clip or the paper its pieces lie on, lies in the
// middle of the room, where the tables or the level's art set it near the
// top; the pieces lie in the middle of their paper. What the room holds
// moves as one, so nothing in it comes to lie on anything else.
void centreWindowThings(J& symbols) {
  constexpr double kMargin = 8, kGap = 8;
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->contains("screens") || !(*game)["screens"].is_object()) return;
  for (auto& [label, screen] : (*game)["screens"].items()) {
    if (label.rfind("iner", 0) != 0 || !screen.is_object() || !screen.contains("parts") || !screen["parts"].is_object())
      continue;
    J& parts = screen["parts"];
    // Pieces laid out in a box of their own, as the build would, then centred in it.
    std::map<std::string, std::vector<art::LayoutItem>> inBox;
    bool unknown = false;
    for (const auto& [name, part] : parts.items()) {
      if (!part.is_object() || part.contains("at") || !part.contains("within")) continue;
      const auto box = layoutBox(symbols, part);
      const auto within = boxOf(part["within"]);
      if (!box || !within) {
        unknown = true;
        continue;
      }
      art::LayoutItem it;
      it.name = name;
      it.extent = *box;
      it.box = within;
      inBox[part["within"].dump()].push_back(std::move(it));
    }
    if (unknown) continue;
    for (auto& [key, items] : inBox) {
      const platform::Rect within = *items.front().box;
      if (!art::layoutParts(items, within, kMargin, kGap).empty()) continue;
      platform::Rect block = art::placedBox(items.front());
      for (const auto& it : items) block = block.united(art::placedBox(it));
      const double dx = std::round(within.x + within.width / 2 - (block.x + block.width / 2));
      const double dy = std::round(within.y + within.height / 2 - (block.y + block.height / 2));
      for (const auto& it : items) {
        J& part = parts[it.name];
        part["at"] = {it.at.x + dx, it.at.y + dy};
        part.erase("within");
      }
    }
    // What the layout would place, laid out in the room clear of the rest.
    std::vector<art::LayoutItem> items;
    bool unsized = false;
    for (const auto& [name, part] : parts.items()) {
      if (!part.is_object() || part.contains("over") || part.contains("under") || part.value("overlay", false)) continue;
      const auto box = layoutBox(symbols, part);
      if (!box) {
        unsized = unsized || !part.contains("at");
        continue;
      }
      items.push_back(layoutItem(name, part, *box, 1, 1));
    }
    const platform::Rect area{0, kRoomTop, kRoomW, kRoomBottom - kRoomTop};
    if (unsized || !art::layoutParts(items, area, kMargin, kGap).empty()) continue;
    for (const auto& it : items)
      if (!it.fixed) parts[it.name]["at"] = {it.at.x, it.at.y};
    // The room's things: every part placed below the band.
    std::optional<platform::Rect> block;
    std::vector<std::string> room;
    bool loose = false;
    for (const auto& [name, part] : parts.items()) {
      if (!part.is_object() || part.contains("over") || part.contains("under")) continue;
      const auto box = layoutBox(symbols, part);
      auto at = part.find("at");
      if (at == part.end() || !isSize(*at)) {
        loose = loose || !part.value("overlay", false);
        continue;
      }
      if (!box) continue;
      const platform::Rect r{(*at)[0].get<double>(), (*at)[1].get<double>(), box->width, box->height};
      if (r.y < kRoomTop - 0.5) continue;
      block = block ? block->united(r) : r;
      room.push_back(name);
    }
    if (loose || !block || block->width > kRoomW || block->height > kRoomBottom - kRoomTop) continue;
    const double dx = std::round(kRoomW / 2 - (block->x + block->width / 2));
    const double dy = std::round((kRoomTop + kRoomBottom) / 2 - (block->y + block->height / 2));
    for (const std::string& name : room) {
      J& at = parts[name]["at"];
      at = {at[0].get<double>() + dx, at[1].get<double>() + dy};
    }
  }
}

// The parts a close-up or a window leaves to the layout lie, as a person
// would lay them out, in the middle of the room its words leave them, not
// packed into its top left corner: what each frame shows centred, where
// the runs of frames' things keep clear of each other, else all as one block.
void centreLooseParts(J& symbols) {
  constexpr double kMargin = 8, kGap = 8;
  auto own = [](const std::string& cls) {
    const bool view = cls.rfind("zm", 0) == 0, window = cls.rfind("in", 0) == 0;
    if ((!view && !window) || cls.size() <= 5 || cls.compare(cls.size() - 3, 3, "_mc") != 0) return false;
    return std::all_of(cls.begin() + 2, cls.end() - 3, [](unsigned char ch) { return std::isdigit(ch); });
  };
  for (auto& [cls, sym] : symbols.items()) {
    if (!own(cls) || !sym.is_object() || !sym.contains("parts") || !sym["parts"].is_object() || !sym.contains("size") ||
        !isSize(sym["size"]) || sym.contains("layoutOf"))
      continue;
    J& parts = sym["parts"];
    const int frames = std::max(1, sym.value("frames", 1));
    const double w = sym["size"][0].get<double>(), h = sym["size"][1].get<double>();
    std::vector<art::LayoutItem> items;
    std::vector<std::string> names;
    bool ruled = false;
    for (const auto& [name, part] : parts.items()) {
      if (!part.is_object() || part.contains("over")) continue;
      if (part.value("overlay", false) || part.contains("under") || part.contains("below") || part.contains("beside") ||
          part.contains("for")) {
        ruled = true;  // placed by rules of its own, or many parts in one: left as the level has it
        break;
      }
      const auto box = layoutBox(symbols, part);
      const auto [first, last] = spanOf(part, frames);
      if (!box) {
        ruled = true;
        break;
      }
      if (!first) continue;
      if (auto at = part.find("at"); at != part.end() && !isSize(*at)) {
        ruled = true;
        break;
      }
      items.push_back(layoutItem(name, part, *box, first, last));
    }
    const bool anyLoose = std::any_of(items.begin(), items.end(), [](const art::LayoutItem& it) { return !it.fixed; });
    if (ruled || !anyLoose || !art::layoutParts(items, {0, 0, w, h}, kMargin, kGap).empty()) continue;
    auto shared = [](const art::LayoutItem& a, const art::LayoutItem& b) { return a.first <= b.last && b.first <= a.last; };
    // The shift that centres `group` across the box and, down it, between
    // the words above and below it on its frames.
    auto centring = [&](const std::vector<size_t>& group) {
      platform::Rect block = art::placedBox(items[group.front()]);
      for (size_t k : group) block = block.united(art::placedBox(items[k]));
      double top = kMargin, bottom = h - kMargin;
      for (const auto& f : items) {
        if (!f.fixed || std::none_of(group.begin(), group.end(), [&](size_t k) { return shared(f, items[k]); })) continue;
        const platform::Rect r = art::placedBox(f);
        if (r.y + r.height <= block.y + 0.5) top = std::max(top, r.y + r.height + kGap);
        else if (r.y >= block.y + block.height - 0.5) bottom = std::min(bottom, r.y - kGap);
      }
      const double dx = std::round(w / 2 - (block.x + block.width / 2));
      const double dy = bottom - top >= block.height ? std::round((top + bottom) / 2 - (block.y + block.height / 2)) : 0;
      return platform::Point{dx, std::max(dy, 0.0)};
    };
    // Every part inside the box, apart from the others it is shown with.
    auto clear = [&](const std::vector<platform::Point>& at) {
      for (size_t i = 0; i < items.size(); ++i) {
        art::LayoutItem a = items[i];
        a.at = at[i];
        const platform::Rect r = art::placedBox(a);
        if (!a.fixed && (r.x < -0.5 || r.y < -0.5 || r.x + r.width > w + 0.5 || r.y + r.height > h + 0.5)) return false;
        for (size_t j = i + 1; j < items.size(); ++j) {
          if ((a.fixed && items[j].fixed) || !shared(a, items[j])) continue;
          art::LayoutItem b = items[j];
          b.at = at[j];
          const platform::Rect o = art::placedBox(b);
          const platform::Rect probe{r.x - kGap / 2 + 0.5, r.y - kGap / 2 + 0.5, r.width + kGap - 1, r.height + kGap - 1};
          if (probe.intersects(o)) return false;
        }
      }
      return true;
    };
    std::vector<platform::Point> laid;
    for (const auto& it : items) laid.push_back(it.at);
    auto moved = [&](const std::vector<std::vector<size_t>>& groups, bool across) {
      std::vector<platform::Point> at = laid;
      for (const auto& g : groups) {
        platform::Point d = centring(g);
        if (across) d.y = 0;
        for (size_t k : g) at[k] = {at[k].x + d.x, at[k].y + d.y};
      }
      return at;
    };
    std::map<std::pair<int, int>, std::vector<size_t>> runs;
    std::vector<size_t> all;
    for (size_t k = 0; k < items.size(); ++k)
      if (!items[k].fixed) runs[{items[k].first, items[k].last}].push_back(k), all.push_back(k);
    std::vector<std::vector<size_t>> byRun;
    for (auto& [span, g] : runs) byRun.push_back(g);
    // Else each run's things centred across the box, one run under the
    // other, the stack centred down it: a close-up's dials above the
    // things it hands out once open.
    auto stacked = [&]() {
      std::vector<platform::Point> at = laid;
      const platform::Point whole = centring(all);
      double height = -kGap;
      std::vector<platform::Rect> blocks;
      for (const auto& g : byRun) {
        platform::Rect b = art::placedBox(items[g.front()]);
        for (size_t k : g) b = b.united(art::placedBox(items[k]));
        blocks.push_back(b);
        height += b.height + kGap;
      }
      platform::Rect span = art::placedBox(items[all.front()]);
      for (size_t k : all) span = span.united(art::placedBox(items[k]));
      double y = span.y + whole.y + span.height / 2 - height / 2;
      for (size_t g = 0; g < byRun.size(); ++g) {
        const double dx = std::round(w / 2 - (blocks[g].x + blocks[g].width / 2)), dy = std::round(y - blocks[g].y);
        for (size_t k : byRun[g]) at[k] = {at[k].x + dx, at[k].y + dy};
        y += blocks[g].height + kGap;
      }
      return at;
    };
    // First each run's things centred across the box, the run shown longest
    // centred down on its own, and each run after it set over, above or
    // below what it is shown with, whichever leaves each frame's things most
    // nearly in the middle: a close-up's dials stay centred on the frames
    // before it opens, and with the things it hands out once open.
    auto framed = [&]() {
      // Each run laid out without the other runs first, so its things keep together.
      std::vector<platform::Point> at = laid;
      for (const auto& run : byRun) {
        std::vector<art::LayoutItem> alone;
        for (size_t k : run) alone.push_back(items[k]);
        for (const auto& f : items)
          if (f.fixed && shared(f, items[run.front()])) alone.push_back(f);
        if (art::layoutParts(alone, {0, 0, w, h}, kMargin, kGap).empty())
          for (size_t i = 0; i < run.size(); ++i) at[run[i]] = items[run[i]].at = alone[i].at;
      }
      std::vector<size_t> order(byRun.size());
      for (size_t g = 0; g < order.size(); ++g) order[g] = g;
      auto span = [&](size_t g) { return items[byRun[g].front()].last - items[byRun[g].front()].first; };
      std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return span(a) > span(b); });
      std::vector<bool> placed(items.size(), false);
      auto boxAt = [&](size_t k) {
        art::LayoutItem it = items[k];
        it.at = at[k];
        return art::placedBox(it);
      };
      for (size_t g : order) {
        const auto& run = byRun[g];
        const art::LayoutItem& one = items[run.front()];
        const platform::Point self = centring(run);
        platform::Rect block = art::placedBox(items[run.front()]);
        for (size_t k : run) block = block.united(art::placedBox(items[k]));
        block.x += self.x;
        // What is already placed on its frames, and the words that bound it there.
        std::optional<platform::Rect> with;
        double top = kMargin, bottom = h - kMargin;
        for (size_t k = 0; k < items.size(); ++k) {
          if (!shared(items[k], one) || (!items[k].fixed && !placed[k])) continue;
          const platform::Rect r = boxAt(k);
          if (!items[k].fixed) {
            with = with ? with->united(r) : r;
          } else if (r.y + r.height <= block.y + self.y + 0.5) {
            top = std::max(top, r.y + r.height + kGap);
          } else if (r.y >= block.y + self.y + block.height - 0.5) {
            bottom = std::min(bottom, r.y - kGap);
          }
        }
        std::vector<double> ys{block.y + self.y};
        if (with) ys.insert(ys.end(), {with->y + with->height + kGap, with->y - kGap - block.height});
        double best = ys.front(), off = -1;
        for (double y : ys) {
          y = std::round(y);
          const platform::Rect b{block.x, y, block.width, block.height};
          if (y < -0.5 || y + block.height > h + 0.5) continue;
          bool meets = false;
          for (size_t k = 0; k < items.size() && !meets; ++k)
            meets = shared(items[k], one) && (items[k].fixed || placed[k]) &&
                    platform::Rect{b.x - kGap / 2 + 0.5, b.y - kGap / 2 + 0.5, b.width + kGap - 1, b.height + kGap - 1}
                        .intersects(boxAt(k));
          if (meets) continue;
          const platform::Rect shows = with ? with->united(b) : b;
          const double by = std::abs(shows.y + shows.height / 2 - (top + bottom) / 2);
          if (off < 0 || by < off - 0.5) best = y, off = by;
        }
        const platform::Point d{self.x, best - (block.y)};
        for (size_t k : run) {
          at[k] = {at[k].x + d.x, at[k].y + d.y};
          placed[k] = true;
        }
      }
      for (size_t k = 0; k < items.size(); ++k) items[k].at = laid[k];
      return at;
    };
    std::vector<platform::Point> at = laid;
    for (const auto& tried : {framed(), moved(byRun, false), stacked(), moved({all}, false), moved({all}, true)})
      if (clear(tried)) {
        at = tried;
        break;
      }
    for (size_t k : all) parts[items[k].name]["at"] = {at[k].x, at[k].y};
  }
}

}  // namespace

void nameThings(J& source, const std::map<std::string, std::string>& cameOf) {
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
            repeats(l->get<std::string>(), (*caps)[0].get<std::string>()) &&
            !namesItsItems((*caps)[0].get<std::string>()))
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
  nameEmptiedCopies(*symbols);
  keepOffMissingSpots(*symbols);
  titleNotes(*symbols);
  finishWindows(*symbols, cameOf);
  fitCloseUps(*symbols, names);
  hangCopiesUnderSpots(*symbols);
  centreWindowThings(*symbols);
  centreLooseParts(*symbols);
}

}  // namespace level_runtime
