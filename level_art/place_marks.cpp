#include "level_art/place_marks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

#include "level_art/clip_art.h"
#include "level_art/room.h"
#include "level_art/thing_parts.h"
#include "level_runtime/part_names.h"
#include "level_runtime/view_texts.h"

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

namespace {

// Bright enough to show on a dark slot, edged dark to show on a light card;
// no two alike enough to be taken for each other (a brown, not a second green).
constexpr const char* kColours[] = {"#ff5252", "#448aff", "#69f0ae", "#ffd740", "#e040fb",
                                    "#ff9100", "#84ffff", "#ff80ab", "#a1887f", "#ffffff"};
constexpr const char* kEdge = "#1a1a1a";
constexpr const char* kRing = "#37474f";

std::string clipOf(const DropRule& r) { return r.target.substr(0, r.target.find('.')); }

// The frames a clip that takes its items in turn rests on for each, in
// order; empty for a clip that takes them on any frame.
std::vector<int> turnsOf(const LevelData& d, const std::string& clip) {
  std::set<int> frames;
  for (const DropRule& r : d.dropRules)
    if (r.kind == DropRule::Kind::Use && clipOf(r) == clip) frames.insert(r.requiredFrame);
  return frames.size() < 2 ? std::vector<int>{} : std::vector<int>(frames.begin(), frames.end());
}

// Where one item goes: the clips its drops hit (with the turn, where a clip
// takes its items in turn), else "tap" where a tap opens its window; ""
// where it goes nowhere.
std::string placeKey(const LevelData& d, int id) {
  std::set<std::string> clips;
  for (const DropRule& r : d.dropRules)
    if (r.item == id)
      clips.insert(clipOf(r) + (turnsOf(d, clipOf(r)).empty() || r.kind != DropRule::Kind::Use
                                    ? ""
                                    : "@" + std::to_string(r.requiredFrame)));
  std::string key;
  for (const auto& c : clips) key += (key.empty() ? "" : "+") + c;
  if (!key.empty()) return key;
  return d.inspect.count(id) ? "tap" : "";
}

bool dropped(const LevelData& d, int id) {
  return std::any_of(d.dropRules.begin(), d.dropRules.end(), [id](const DropRule& r) { return r.item == id; });
}

}  // namespace

PlaceMarks placeMarks(const LevelData& d) { return placeMarks(d, readTables(d, {})); }

PlaceMarks placeMarks(const LevelData& d, const Tables& tables) {
  // Names that differ only in case and spaces ("Fire Stick", "FireStick")
  // read as one on a card.
  auto alike = [](const std::string& name) {
    std::string out;
    for (char c : name)
      if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  std::map<std::string, std::vector<int>> byName;
  for (int id = 1; id < static_cast<int>(d.strInventoryObject.size()); ++id)
    if (!tables.item(id).empty()) byName[alike(tables.item(id))].push_back(id);
  std::vector<std::vector<int>> groups;
  for (const auto& [name, ids] : byName) {
    if (ids.size() < 2) continue;
    std::set<std::string> keys;
    bool anyDropped = false;
    for (int id : ids) {
      keys.insert(placeKey(d, id));
      anyDropped = anyDropped || dropped(d, id);
    }
    if (!anyDropped || keys.size() < 2 || keys.count("")) continue;
    groups.push_back(ids);
  }
  PlaceMarks out;
  for (const auto& [id, window] : d.inspect) out.looked.insert(id);
  std::map<std::string, int> index;
  std::vector<int> ids;
  for (const auto& g : groups) ids.insert(ids.end(), g.begin(), g.end());
  std::sort(ids.begin(), ids.end());
  // Places in the order of the first item that goes there.
  for (int id : ids) {
    const std::string key = placeKey(d, id);
    auto [at, fresh] = index.emplace(key, static_cast<int>(out.places.size()));
    if (fresh) {
      MarkedPlace p;
      if (key != "tap")
        for (const DropRule& r : d.dropRules)
          if (r.item == id && p.clip.empty()) {
            p.clip = clipOf(r);
            const std::vector<int> turns = turnsOf(d, p.clip);
            auto turn = std::find(turns.begin(), turns.end(), r.requiredFrame);
            // It waits on its frame and plays on to the next turn's.
            if (r.kind == DropRule::Kind::Use && turn != turns.end()) {
              p.firstFrame = *turn;
              p.lastFrame = turn + 1 == turns.end() ? *turn : *(turn + 1) - 1;
            }
          }
      out.places.push_back(std::move(p));
    }
    MarkedPlace& p = out.places[static_cast<size_t>(at->second)];
    p.items.push_back(id);
    for (const DropRule& r : d.dropRules)
      if (r.item == id && r.kind == DropRule::Kind::Fill && r.target == p.clip &&
          std::find(p.slots.begin(), p.slots.end(), r.subClip) == p.slots.end())
        p.slots.push_back(r.subClip);
    out.items[id] = at->second;
  }
  // Places that take items of one name never share a shape; every place
  // has a colour of its own.
  std::vector<std::set<int>> rivals(out.places.size());
  for (const auto& g : groups)
    for (int a : g)
      for (int b : g)
        if (out.items[a] != out.items[b]) rivals[static_cast<size_t>(out.items[a])].insert(out.items[b]);
  int colours = 0;
  for (size_t k = 0; k < out.places.size(); ++k) {
    MarkedPlace& p = out.places[k];
    if (p.clip.empty()) {
      p.shape = kTapMark;
      p.colour = kRing;
      continue;
    }
    std::set<std::string> taken;
    for (int r : rivals[k]) taken.insert(out.places[static_cast<size_t>(r)].shape);
    p.shape = kPlaceShapes[0];
    for (const char* s : kPlaceShapes)
      if (!taken.count(s)) {
        p.shape = s;
        break;
      }
    p.colour = kColours[colours++ % std::size(kColours)];
  }
  return out;
}

namespace {

J shapePart(const char* shape, double x, double y, double w, double h, const std::string& fill, const std::string& line) {
  return {{"shape", shape}, {"size", {w, h}}, {"fill", fill}, {"line", line}, {"at", {x, y}}, {"overlaps", true}};
}

// A plus on a 10 px box: a dark one under a coloured one, for its edge.
J plusParts(const std::string& colour) {
  return {{"a", shapePart("rect", 0, 2.5, 10, 5, kEdge, kEdge)},
          {"b", shapePart("rect", 2.5, 0, 5, 10, kEdge, kEdge)},
          {"c", shapePart("rect", 1, 3.5, 8, 3, colour, colour)},
          {"d", shapePart("rect", 3.5, 1, 3, 8, colour, colour)}};
}

// A mark's own symbol, 10 px across; a place scales it to its side.
J markSymbol(const MarkedPlace& p) {
  const std::string shape = p.shape;
  J parts = J::object();
  if (shape == "circle") {
    parts["a"] = shapePart("ellipse", 0, 0, 10, 10, p.colour, kEdge);
  } else if (shape == "square") {
    parts["a"] = shapePart("rect", 0.5, 0.5, 9, 9, p.colour, kEdge);
  } else if (shape == "diamond") {
    // Turned about its corner, which stands at the top middle; a little
    // past the box, as a diamond looks smaller than a square of its size.
    parts["a"] = shapePart("rect", 5, -0.5, 7.8, 7.8, p.colour, kEdge);
    parts["a"]["rotation"] = 45;
  } else if (shape == "plus") {
    parts = plusParts(p.colour);
  } else if (shape == "cross") {
    // The plus turned about its corner: its middle comes to (0, 7.07).
    parts["x"] = {{"size", {10, 10}}, {"shape", "none"}, {"parts", plusParts(p.colour)}, {"rotation", 45},
                  {"at", {5, 5 - 7.07}}, {"overlaps", true}};
  } else {
    parts["a"] = shapePart("ellipse", 0, 0, 10, 10, p.colour, kEdge);
    parts["b"] = shapePart("ellipse", 2.5, 2.5, 5, 5, "#ffffff", "#ffffff");
  }
  return {{"size", {10, 10}}, {"shape", "none"}, {"parts", parts}};
}

std::string markClass(size_t k) { return "placeMark" + std::to_string(k); }

// How the renderer sets a look's words on a box w x h starting at px: the
// block of lines they take, wrapped at spaces, smaller until they fit.
// `widen` scales the measured words, as the font may differ from them.
struct Block {
  double w = 0, h = 0, px = 0;
};
Block blockOf(const std::string& text, double w, double h, double px, double gutter, double widen) {
  const double roomW = w - 2 * gutter, roomH = h - 2 * gutter;
  Block b;
  for (;;) {
    std::vector<double> lines{0};
    const double space = widen * textWidthAt(" ", static_cast<int>(std::lround(px)));
    for (size_t at = 0; at < text.size();) {
      const size_t end = std::min(text.find(' ', at), text.size());
      const double word = widen * textWidthAt(text.substr(at, end - at), static_cast<int>(std::lround(px)));
      if (lines.back() > 0 && lines.back() + space + word > roomW) lines.push_back(word);
      else lines.back() += (lines.back() > 0 ? space : 0) + word;
      at = end + 1;
    }
    b.w = std::min(roomW, *std::max_element(lines.begin(), lines.end()));
    b.h = std::min(roomH, lines.size() * px * 1.17);
    b.px = px;
    const bool fits = *std::max_element(lines.begin(), lines.end()) <= roomW && lines.size() * px * 1.17 <= roomH;
    if (fits || px <= kSmallestPx) return b;
    px = std::max(kSmallestPx, std::min(px - 1, std::floor(px * 0.88)));
  }
}

// Whether a mark `side` across at (inset, inset) keeps off the letters of
// `text` set on the box, however the font measures them: left of them or
// above them (the look check's ink box starts a pixel in, a fifth of the
// size down).
bool clearOf(const std::string& text, double w, double h, double px, double gutter, double inset, double side) {
  if (text.empty()) return true;
  for (double widen : {0.8, 0.9, 1.0}) {
    const Block b = blockOf(text, w, h, px, gutter, widen);
    const double left = (w - b.w) / 2 + 1, top = (h - b.h) / 2 + 0.2 * b.px;
    if (inset + side + 1 > left && inset + side + 1 > top) return false;
  }
  return true;
}

// The largest side, from `most` down to `least`, at which a mark keeps off
// the words; 0 if none does.
double sideFor(const std::string& text, double w, double h, double px, double gutter, double inset, double most,
               double least) {
  for (double side = most; side >= least - 1e-9; side -= 0.5)
    if (clearOf(text, w, h, px, gutter, inset, side)) return side;
  return 0;
}

// A mark's place in a card's top left corner, where the words set on its
// box w x h (at px) leave one; else on the card's corner, half in the gap
// beside it, so no marked thing goes unmarked.
struct Corner {
  double side, at;
};
Corner cornerFor(const std::string& words, double w, double h, double px, double gutter, double most = 10,
                 double least = 7) {
  const double side = sideFor(words, w, h, px, gutter, 3, most, least);
  if (side <= 0 || 3 + side > h) return {std::min(8.0, most), -2};
  return {side, 3};
}

J placed(size_t k, double x, double y, double side) {
  return {{"symbol", markClass(k)}, {"at", {x, y}}, {"scale", side / 10}, {"overlaps", true}};
}

std::string text(const J& part, const char* key) {
  auto v = part.find(key);
  return v != part.end() && v->is_string() ? v->get<std::string>() : "";
}

// The screen part that shows `clip` on its own screen, and that screen.
J* ownScreenPart(J& symbols, const std::string& clip, std::string* label) {
  if (clip.rfind("zm", 0) == 0) *label = "zoom" + clip.substr(2, clip.find('_') - 2);
  else if (clip.rfind("in", 0) == 0) *label = windowScreen(clip);
  else return nullptr;
  J& screens = symbols["gameMc"]["screens"];
  if (!screens.contains(*label) || !screens[*label].contains("parts")) return nullptr;
  J& parts = screens[*label]["parts"];
  auto p = parts.find(clip);
  return p != parts.end() && p->is_object() ? &*p : nullptr;
}

double scaleOf(const J& part) {
  auto s = part.find("scale");
  if (s == part.end()) return 1;
  if (s->is_number()) return s->get<double>();
  if (s->is_array() && s->size() == 2 && (*s)[0].is_number() && (*s)[1].is_number())
    return std::min((*s)[0].get<double>(), (*s)[1].get<double>());
  return 1;
}

// A lens with its handle, 10 px across, in the place marks' ink: a thing
// to look at.
J lensSymbol() {
  J handle = shapePart("rect", 6.3, 4.7, 5.5, 2.2, kEdge, kEdge);
  handle["rotation"] = 45;
  return {{"size", {10, 10}},
          {"shape", "none"},
          {"parts",
           {{"a", shapePart("ellipse", 0, 0, 7, 7, kEdge, kEdge)},
            {"b", shapePart("ellipse", 1.5, 1.5, 4, 4, "#84ffff", "#84ffff")},
            {"c", std::move(handle)}}}};
}

// The bag card: the mark in its top left corner, clear of the name; the
// lens of an item a tap opens in the top right one, which the words leave
// as they leave the left (they are set in the middle).
void markCard(J& symbols, const Tables& tables, const PlaceMarks& marks) {
  auto card = symbols.find("slot");
  if (card == symbols.end() || !card->is_object() || !isSize(card->value("size", J()))) return;
  const double w = (*card)["size"][0].get<double>(), h = (*card)["size"][1].get<double>();
  J& parts = (*card)["parts"];
  if (!parts.is_object()) parts = J::object();
  auto corner = [&](int id) { return cornerFor(tables.item(id), w, h, std::min(h * 0.4, 32.0), std::min(w, h) * 0.06); };
  for (const auto& [id, k] : marks.items) {
    const Corner c = corner(id);
    J m = placed(static_cast<size_t>(k), c.at, c.at, c.side);
    m["on"] = id;
    parts["placeMark" + std::to_string(id)] = m;
  }
  for (int id : marks.looked) {
    const Corner c = corner(id);
    parts[std::string(kLensClass) + std::to_string(id)] = {
        {"symbol", kLensClass}, {"at", {w - c.at - c.side, c.at}}, {"scale", c.side / 10}, {"overlaps", true}, {"on", id}};
  }
  if (!marks.looked.empty()) symbols[kLensClass] = lensSymbol();
}

// A card to take a marked item, in a close-up or a window: the mark in its
// top left corner, clear of "Take", so what is taken shows where it goes.
void markTakeCards(J& symbols, const PlaceMarks& marks) {
  // `scale`: what the card's clip is drawn at on its screen; the mark is
  // about as large on the screen as a slot's.
  auto mark = [&](J& parts, double scale) {
    if (!parts.is_object()) return;
    for (auto& [name, part] : parts.items()) {
      if (name.rfind("obj", 0) != 0 || !part.is_object() || text(part, "label") != "Take" ||
          !isSize(part.value("size", J())))
        continue;
      const auto id = marks.items.find(std::atoi(name.c_str() + 3));
      if (id == marks.items.end() || name != "obj" + std::to_string(id->first)) continue;
      const double w = part["size"][0].get<double>(), h = part["size"][1].get<double>();
      const double on = std::max(0.5, scale * scaleOf(part)), most = std::min(10.0, 12 / on);
      // "Take" takes the top half, the item's name the bottom one.
      const Corner c = cornerFor("Take", w, h / 2, std::min(h * 0.25, 18.0), std::min(w, h) * 0.06, most, 6 / on);
      if (!part.contains("parts") || !part["parts"].is_object()) part["parts"] = J::object();
      part["parts"]["placeMark"] = placed(static_cast<size_t>(id->second), c.at, c.at, c.side);
    }
  };
  std::vector<std::string> clips;
  for (const auto& [cls, sym] : symbols.items())
    if ((cls.rfind("zm", 0) == 0 || cls.rfind("in", 0) == 0) && sym.is_object() && sym.contains("parts")) clips.push_back(cls);
  for (const std::string& cls : clips) {
    std::string label;
    const J* own = ownScreenPart(symbols, cls, &label);
    mark(symbols[cls]["parts"], own ? scaleOf(*own) : 1);
  }
  if (symbols.contains("gameMc") && symbols["gameMc"].contains("screens"))
    for (auto& [label, screen] : symbols["gameMc"]["screens"].items())
      if (screen.is_object() && screen.contains("parts")) mark(screen["parts"], 1);
}

// A slot board's slots that take the place's items: the mark in each one's
// top left corner, as large on the close-up as on a card.
void markSlots(J& symbols, size_t k, const MarkedPlace& p) {
  J& sym = symbols[p.clip];
  if (!sym.is_object() || !sym.contains("parts") || !sym["parts"].is_object()) return;
  std::string label;
  const J* own = ownScreenPart(symbols, p.clip, &label);
  const double scale = own ? std::max(0.5, scaleOf(*own)) : 1;
  J& parts = sym["parts"];
  struct Slot {
    std::string fill;
    double w, h;
  };
  // One size on every slot of the board: the least any slot's words leave.
  std::vector<Slot> slots;
  double side = 12 / scale;
  const double inset = 2 / scale;
  for (const std::string& fill : p.slots) {
    if (!parts.contains(fill) || !parts[fill].is_object()) continue;
    auto size = sizeOf(symbols, parts[fill]);
    if (!size) continue;
    const auto [w, h] = *size;
    std::string words = text(parts[fill], "label");
    if (parts.contains(fill + "Slot") && text(parts[fill + "Slot"], "label").size() > words.size())
      words = text(parts[fill + "Slot"], "label");
    const double fits = sideFor(words, w, h, std::min(h * 0.4, 18.0), std::min(w, h) * 0.06, inset, 12 / scale, 6 / scale);
    if (fits <= 0) continue;
    side = std::min(side, fits);
    slots.push_back({fill, w, h});
  }
  for (const Slot& s : slots) {
    J m = {{"symbol", markClass(k)}, {"over", s.fill}, {"scale", side / 10},
           {"at", {-s.w / 2 + inset + side / 2, -s.h / 2 + inset + side / 2}}};
    if (parts[s.fill].contains("on")) m["on"] = parts[s.fill]["on"];
    parts[s.fill + "PlaceMark"] = m;
  }
}

// A clip dropped on as a whole: the mark on its top left corner, on the
// screen that shows it, clear of what the clip holds.
void markClipEdge(J& symbols, size_t k, const MarkedPlace& p) {
  std::string label;
  J* own = ownScreenPart(symbols, p.clip, &label);
  if (!own || !own->contains("at") || !isSize((*own)["at"])) return;
  const double x = (*own)["at"][0].get<double>(), y = (*own)["at"][1].get<double>(), scale = scaleOf(*own);
  constexpr double side = 12, out = 5;
  // What the clip holds, on the screen.
  const platform::Rect mark{x - out, y - out, side, side};
  if (symbols[p.clip].contains("parts") && symbols[p.clip]["parts"].is_object())
    for (const auto& [name, part] : symbols[p.clip]["parts"].items()) {
      if (!part.is_object() || !part.contains("at") || !isSize(part["at"]) ||
          part.value("symbol", "").rfind("placeMark", 0) == 0)
        continue;  // another turn's mark shares the corner, on frames of its own
      auto size = sizeOf(symbols, part);
      if (!size) continue;
      const platform::Rect box{x + part["at"][0].get<double>() * scale, y + part["at"][1].get<double>() * scale,
                               size->first * scale, size->second * scale};
      if (box.intersects(mark)) return;
    }
  if (!p.firstFrame) {
    symbols["gameMc"]["screens"][label]["parts"]["placeMark"] = placed(k, x - out, y - out, side);
    return;
  }
  // A turn's mark lies in the clip, on the frames that wait for it.
  J m = placed(k, -out / scale, -out / scale, side / scale);
  m["on"] = p.firstFrame == p.lastFrame ? J(p.firstFrame)
                                        : J(std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame));
  symbols[p.clip]["parts"][markClass(k)] = m;
}

// The room's spots that open the close-up: the mark in a corner where the
// spot's name leaves room; `turn`: how many of the clip's marked turns come
// first, of `turns`.
void markSpots(J& symbols, size_t k, const MarkedPlace& p, int turn, int turns) {
  if (p.clip.rfind("zm", 0) != 0) return;
  const std::string spot = "zoom" + p.clip.substr(2, p.clip.find('_') - 2);
  for (auto& [label, screen] : symbols["gameMc"]["screens"].items()) {
    if (label.rfind("main", 0) != 0 || !screen.contains("parts") || !screen["parts"].contains(spot)) continue;
    J& s = screen["parts"][spot];
    if (!s.is_object() || s.contains("symbol") || !isSize(s.value("size", J())) || s.value("shape", "") != "rect")
      continue;
    const double w = s["size"][0].get<double>(), h = s["size"][1].get<double>();
    const std::string name = text(s, "label");
    const bool captioned = s.contains("captions") && s["captions"].is_array() && !s["captions"].empty();
    // The name takes the top half where a caption takes the bottom one.
    const double px = captioned ? std::min(h * 0.25, 18.0) : std::min(h * 0.4, 18.0);
    const Corner c = cornerFor(name, w, captioned ? h / 2 : h, px, std::min(w, h) * 0.06);
    if (!s.contains("parts") || !s["parts"].is_object()) s["parts"] = J::object();
    if (turns < 2) {
      s["parts"]["placeMark"] = placed(k, c.at, c.at, c.side);
      continue;
    }
    // A clip's turns, in their order along the spot's top edge.
    s["parts"]["placeMark" + std::to_string(turn + 1)] = placed(k, -2 + turn * 10, -2, 8);
  }
}

}  // namespace

void drawPlaceMarks(J& source, const LevelData& d) { drawPlaceMarks(source, d, readTables(d, {})); }

void drawPlaceMarks(J& source, const LevelData& d, const Tables& tables) {
  const PlaceMarks marks = placeMarks(d, tables);
  if ((marks.items.empty() && marks.looked.empty()) || !source.contains("symbols") || !source["symbols"].is_object())
    return;
  J& symbols = source["symbols"];
  for (size_t k = 0; k < marks.places.size(); ++k) symbols[markClass(k)] = markSymbol(marks.places[k]);
  markCard(symbols, tables, marks);
  markTakeCards(symbols, marks);
  if (!symbols.contains("gameMc") || !symbols["gameMc"].contains("screens")) return;
  for (size_t k = 0; k < marks.places.size(); ++k) {
    const MarkedPlace& p = marks.places[k];
    if (p.clip.empty() || !symbols.contains(p.clip)) continue;
    if (!p.slots.empty()) markSlots(symbols, k, p);
    else markClipEdge(symbols, k, p);
    auto count = [&](auto&& which) {
      return static_cast<int>(std::count_if(marks.places.begin(), marks.places.end(), [&](const MarkedPlace& o) {
        return o.clip == p.clip && o.firstFrame && which(o);
      }));
    };
    markSpots(symbols, k, p, count([&](const MarkedPlace& o) { return o.firstFrame < p.firstFrame; }),
              count([](const MarkedPlace&) { return true; }));
  }
}

}  // namespace level_art
