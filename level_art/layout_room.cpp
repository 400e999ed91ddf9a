#include "level_art/layout.h"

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
#include <sstream>
#include <string>
#include <vector>

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

namespace {

// The size a copy's round keys' two-digit numbers are drawn at: the
// renderer fits a number inside its key's face, so at the least size one
// comes out smaller still and spills; from this one it reads at 13 px.
constexpr double kCopyMarkPx = 16;

// The rooms whose parts do not all find room where the build places the
// game's frames, each copy hung below its spot taking room with it.
std::set<std::string> roomsWithoutSpace(const J& symbols, const J& more, const J& game) {
  std::set<std::string> full;
  for (const std::string& name : art::placeParts(symbols, "gameMc", more).noRoom)
    for (const auto& [label, screen] : game["screens"].items())
      if (label.rfind("main", 0) == 0 && screen.is_object() && screen.contains("parts") && screen["parts"].is_object() &&
          screen["parts"].contains(name))
        full.insert(label);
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

// Done, a close-up's spot hides and its copy is all the room shows of it.
// Where its last frame holds only the things it hands out, its keys or
// slots gone, its name goes in the room they left, on that frame, under
// those things (a copy leaves their cards undrawn): once they are taken
// it still says what it was. Not where the copy would grow for it.
void emptiedNamed(J& parts, const J& tag, int frames, double w, double h) {
  if (frames < 2 || !tag.is_object() || !shownOn(tag, frames) || tag.value("kind", std::string()) != "text" ||
      !tag.contains("size") || !isSize(tag["size"]) || parts.contains("clipName"))
    return;
  bool things = false;
  for (const auto& [name, part] : parts.items()) {
    if (!part.is_object() || !shownOn(part, frames)) continue;
    if (name.rfind("obj", 0) != 0) return;
    things = true;
  }
  const double tall = tag["size"][1].get<double>();
  if (!things || tall + 8 > h || w < 32) return;
  J named = tag;
  named["size"] = {w - 16, tall};
  named["at"] = {8.0, std::max(4.0, std::floor((h - tall) / 2))};
  named["on"] = frames;
  named["overlay"] = true;
  // Drawn before them, so a tap there still finds the thing to take.
  J laid = J::object();
  for (auto& [name, part] : parts.items()) {
    if (name.rfind("obj", 0) == 0 && !laid.contains("clipName")) laid["clipName"] = named;
    laid[name] = std::move(part);
  }
  parts = std::move(laid);
}

// That name, set large enough to read at the scale the room drew its copy
// at, on one line or two, where the copy's box holds it so; left out where
// it does not, as the copy would draw it cut.
J nameToRead(J sym, double scale) {
  if (!sym.contains("parts") || !sym["parts"].is_object() || !sym.contains("size") || !isSize(sym["size"])) return sym;
  J& parts = sym["parts"];
  auto name = parts.find("clipName");
  if (name == parts.end() || !name->is_object() || !name->value("overlay", false) || scale <= 0) return sym;
  const int px = std::max(name->value("textSize", 0), static_cast<int>(std::ceil(10.2 / scale)));
  const double w = sym["size"][0].get<double>(), h = sym["size"][1].get<double>();
  // A word wider than its line spills whatever the lines.
  double widest = 0;
  std::istringstream words(name->value("text", std::string()));
  for (std::string word; words >> word;) widest = std::max(widest, static_cast<double>(textWidthAt(word, px)));
  for (const double margin : {8.0, 4.0})
    for (int lines = 1; lines <= 2 && widest + 8 <= w - 2 * margin; ++lines) {
      J set = *name;
      const double tall = std::ceil(lines * px * 1.25) + 4;
      if (tall + 8 > h) break;
      set["textSize"] = px;
      set["size"] = {w - 2 * margin, tall};
      set["at"] = {margin, std::max(4.0, std::floor((h - tall) / 2))};
      if (!setsWhole(set, scale)) continue;
      *name = std::move(set);
      return sym;
    }
  parts.erase(name);
  return sym;
}

// A copy in its spot's card: the clip without its name tag, which the spot
// says, and without the rows that tag took: as high as its things need.
J unnamed(J sym, const J& symbols) {
  if (sym.contains("label")) sym["label"] = "";
  if (!sym.contains("parts") || !sym["parts"].is_object() || sym.contains("picture") || sym.contains("captions") ||
      !sym.contains("size") || !isSize(sym["size"]) || sym.contains("layoutOf"))
    return sym;
  J& parts = sym["parts"];
  // The copy itself is the thing to tap: its tag says what a tap does
  // there, then what came of it, where its name was.
  if (opensOnATap(sym) && tapCopyWords(sym)) return sym;
  const J tag = parts.contains("clipTag") ? parts["clipTag"] : J();
  // A name set in the tag's row or under it goes with the tag.
  if (auto name = parts.find("clipName"); name != parts.end() && tag.contains("at") && isSize(tag["at"]) &&
                                          name->contains("at") && isSize((*name)["at"]) &&
                                          (*name)["at"][1].get<double>() >= tag["at"][1].get<double>())
    parts.erase(name);
  parts.erase("clipTag");
  // No tag row to keep clear of and no box to be in the middle of: a
  // caption set in the middle of the clip goes back to its top.
  for (auto& [name, part] : parts.items())
    if (name.rfind("clipCaption", 0) == 0 && part.is_object() && part.contains("at") && isSize(part["at"]))
      part["at"][1] = 4;
  // Its things placed as the build will, to find how low they reach.
  const int frames = std::max(1, sym.value("frames", 1));
  const double h = sym["size"][1].get<double>();
  J kept = J::object();
  for (const auto& [name, part] : parts.items()) {
    if (!part.is_object() || name == "clipBox" || part.contains("over")) continue;
    if (part.value("overlay", false) || part.contains("under") || part.contains("below"))
      return sym;  // placed by rules of its own: left as the level has it
    if (spanOf(part, frames).first) kept[name] = part;
  }
  const auto items = kept.empty() ? std::nullopt : placedAlone(symbols, sym, kept);
  if (!items) return sym;
  double low = 0;
  for (const auto& it : *items) low = std::max(low, art::placedBox(it).y + art::placedBox(it).height);
  const double trimmed = std::min(h, std::ceil(low + 8));
  sym["size"][1] = trimmed;
  emptiedNamed(parts, tag, frames, sym["size"][0].get<double>(), trimmed);
  if (parts.contains("clipBox") && parts["clipBox"].is_object() && parts["clipBox"].contains("size") &&
      isSize(parts["clipBox"]["size"]))
    parts["clipBox"]["size"][1] = std::min(parts["clipBox"]["size"][1].get<double>(), trimmed);
  return sym;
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

// `key` set to `value`, first among the part's keys where it is new to it,
// as a drawn part has it.
void keyFirst(J& part, const char* key, J value) {
  if (part.contains(key)) {
    part[key] = std::move(value);
    return;
  }
  J laid = {{key, std::move(value)}};
  for (auto& [k, v] : part.items()) laid[k] = std::move(v);
  part = std::move(laid);
}

// Where a copy's things lie as the build places them; null where one finds
// no room.
std::optional<std::vector<art::LayoutItem>> thingsPlaced(const J& symbols, const J& sym) {
  J kept = J::object();
  for (const auto& [name, part] : sym["parts"].items())
    if (part.is_object() && name != "clipBox" && !part.contains("over")) kept[name] = part;
  if (kept.empty()) return std::nullopt;
  return placedAlone(symbols, sym, kept);
}

// The largest mark of two letters or more ("12") on a copy's round keys,
// in pixels; 0 if none. One letter reads in its key at the least size.
double largestKeyMark(const J& sym) {
  double px = 0;
  if (!sym.contains("parts") || !sym["parts"].is_object()) return px;
  for (const auto& [name, part] : sym["parts"].items()) {
    if (!isControl(name, part) || !part.is_object() || !part.contains("parts") || !part["parts"].is_object()) continue;
    for (const auto& [mark, m] : part["parts"].items())
      if (part.value("shape", std::string()) == "ellipse" && m.is_object() &&
          m.value("kind", std::string()) == "text" && m.value("text", std::string()).size() > 1)
        px = std::max(px, m.value("textSize", 0.0));
  }
  return px;
}

}  // namespace

// A copy hung below its spot shows the thing the spot names, not its name
// again: in the room it is drawn from a class of its own without its name
// tag. The spot is as wide as its copy, so the two read as one card; where
// the room has no space for every card, the copies are drawn smaller.
void layOutRooms(J& symbols, const std::set<std::pair<std::string, std::string>>& lying, const RoomCards& left) {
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
    // The cards' own sizes the drawing left here, and their markers' places
    // on their top right corners.
    for (const auto& [at, size] : left.spots) {
      if (at.first != label || !parts.contains(at.second) || !parts[at.second].is_object()) continue;
      if (!parts[at.second].contains("size")) keyFirst(parts[at.second], "size", {size.first, size.second});
      const std::string marker = "h" + at.second;
      if (parts.contains(marker) && parts[marker].is_object() && !parts[marker].contains("at"))
        parts[marker]["at"] = {size.first / 2 - 6, 6 - size.second / 2};
    }
    // A spot a thing to take lies in starts on the wall, like any spot.
    for (const auto& at : left.holding)
      if (at.first == label && parts.contains(at.second) && parts[at.second].is_object() &&
          !parts[at.second].contains("within"))
        parts[at.second]["within"] = wallBox();
    for (auto& [name, part] : parts.items()) {
      if (!part.is_object()) continue;
      const auto drawn = left.copies.find({label, name});
      const std::string cls = part.contains("symbol") && part["symbol"].is_string() ? part["symbol"].get<std::string>()
                              : drawn != left.copies.end()                          ? drawn->second
                                                                                    : "";
      // A card's copy hangs below its spot, unless the level's art hangs it.
      const auto hung = part.contains("below") || part.contains("beside") ? left.hung.end() : left.hung.find({label, name});
      const std::string spot = hung != left.hung.end()                           ? hung->second
                               : part.contains("below") && part["below"].is_string() ? part["below"].get<std::string>()
                                                                                     : "";
      auto sym = symbols.find(cls);
      // A card's copy is drawn at the cards' scale, which the room may
      // make smaller below.
      if (drawn != left.copies.end() && !part.contains("scale")) keyFirst(part, "scale", left.scale);
      if (cls.empty() || spot.empty() || !parts.contains(spot) || !parts[spot].is_object() ||
          !parts[spot].contains("size") || !isSize(parts[spot]["size"]) || sym == symbols.end() || !sym->is_object()) {
        // Not a card after all (the level's art took its spot away): the clip itself.
        if (!cls.empty() && !part.contains("symbol")) keyFirst(part, "symbol", cls);
        if (hung != left.hung.end() && parts.contains(spot)) part["below"] = spot;
        continue;
      }
      // Added once the rooms are done: a new symbol moves the others.
      const std::string own = cls + "InSpot";
      if (!symbols.contains(own) && !inSpot.contains(own)) inSpot[own] = unnamed(*sym, symbols);
      keyFirst(part, "symbol", own);
      if (hung != left.hung.end()) part["below"] = spot;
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
  // The scale at which a copy's round keys, which take presses, hold their
  // numbers readably: a larger key, not a smaller font.
  auto keysRead = [&](const Card& c) {
    const J& part = screens[c.room]["parts"][c.copy];
    const double mark = largestKeyMark(inSpot[part["symbol"].get<std::string>()]);
    return mark > 0 ? kCopyMarkPx / mark : 0.0;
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
  // Then each copy whose round keys' numbers would spill at its size is
  // drawn where they read inside them, where its room has the space: larger,
  // else with its keys in two rows, half as wide, or in three; failing
  // those, in more rows still, or beside its spot.
  auto fold = [&](const J& sym, int rows) -> std::optional<J> {
    int keys = 0;
    // Its other things may each want a row of their own once it is narrower.
    double kw = 0, kh = 0, other = 0, below = 0;
    for (const auto& [name, part] : sym["parts"].items()) {
      if (!part.is_object() || part.contains("at") || !part.contains("size") || !isSize(part["size"])) continue;
      if (!isControl(name, part)) {
        if (name == "clipBox" || part.contains("over")) continue;
        other = std::max(other, part["size"][0].get<double>());
        below += part["size"][1].get<double>() + 8;
        continue;
      }
      ++keys;
      kw = std::max(kw, part["size"][0].get<double>());
      kh = std::max(kh, part["size"][1].get<double>());
    }
    if (keys < 6 || !sym.contains("size") || !isSize(sym["size"])) return std::nullopt;
    const double w = 8 + (keys + rows - 1) / rows * (kw + 8);
    if (w >= sym["size"][0].get<double>() || w < other + 16) return std::nullopt;
    J f = sym;
    f["size"] = {w, f["size"][1].get<double>() + (rows - 1) * (kh + 8) + below};
    if (auto box = f["parts"].find("clipBox"); box != f["parts"].end() && box->contains("size")) (*box)["size"] = f["size"];
    f = unnamed(std::move(f), symbols);
    if (!thingsPlaced(symbols, f)) return std::nullopt;
    return f;
  };
  // A copy no wider than its things reach: a keypad set out by hand in a
  // wide close-up leaves the rest of the width bare.
  auto narrowed = [&](const J& sym) -> std::optional<J> {
    if (!sym.contains("size") || !isSize(sym["size"]) || !sym.contains("parts") || !sym["parts"].is_object())
      return std::nullopt;
    const auto items = thingsPlaced(symbols, sym);
    if (!items) return std::nullopt;
    double right = 0;
    for (const auto& it : *items) right = std::max(right, art::placedBox(it).x + art::placedBox(it).width);
    const double w = std::ceil(right + 8);
    if (w >= sym["size"][0].get<double>()) return std::nullopt;
    J n = sym;
    n["size"][0] = w;
    if (auto box = n["parts"].find("clipBox"); box != n["parts"].end() && box->contains("size")) (*box)["size"][0] = w;
    return n;
  };
  // One way to draw a copy: its shape, its scale, hung below or beside its
  // spot, the room's cards in their order or laid tallest first.
  struct Way {
    J shape;
    double scale;
    bool beside, relay;
  };
  // Whether the copy finds room drawn one of those ways, the first that
  // leaves no room, this one or another, shorter of space than before; if
  // none, it is put back as it was. `afresh`: each way from the room as it was.
  auto tryWays = [&](const Card& c, const std::vector<Way>& ways, bool afresh) {
    J& roomParts = screens[c.room]["parts"];
    const std::string cls = roomParts[c.copy]["symbol"].get<std::string>();
    const auto before = roomsWithoutSpace(symbols, inSpot, *game);
    const J laidAsWas = roomParts, whole = inSpot[cls];
    for (const Way& way : ways) {
      if (afresh) roomParts = laidAsWas;
      J& part = roomParts[c.copy];
      part["scale"] = way.scale;
      if (way.beside != part.contains("beside")) {
        part.erase(way.beside ? "below" : "beside");
        part[way.beside ? "beside" : "below"] = c.spot;
      }
      inSpot[cls] = way.shape;
      widen(c);
      if (way.relay) layTallestFirst(roomParts, symbols, inSpot);
      const auto now = roomsWithoutSpace(symbols, inSpot, *game);
      if (std::includes(before.begin(), before.end(), now.begin(), now.end()) && !now.count(c.room)) return true;
    }
    roomParts = laidAsWas;
    inSpot[cls] = whole;
    widen(c);
    return false;
  };
  // Each with the count of copies mended when it was last tried.
  std::vector<std::pair<const Card*, int>> unreadCards;
  for (const Card& c : cards) {
    J& part = screens[c.room]["parts"][c.copy];
    const double want = keysRead(c);
    if (!part.contains("scale") || !part["scale"].is_number() || want <= part["scale"].get<double>()) continue;
    const J whole = inSpot[part["symbol"].get<std::string>()];
    // Three rows only where one or two do not find the space.
    std::vector<std::vector<J>> tries{{whole}, {}};
    if (auto f = fold(whole, 2)) tries[0].push_back(std::move(*f));
    if (auto f = fold(whole, 3)) tries[1].push_back(std::move(*f));
    // A larger card may want another order of the room's cards: tried last.
    std::vector<Way> ways;
    for (const bool relay : {false, true})
      for (const auto& shapes : tries)
        for (const double scale : {want, want * 0.92})
          for (const J& shape : shapes) ways.push_back({shape, scale, part.contains("beside"), relay});
    if (!tryWays(c, ways, false)) unreadCards.emplace_back(&c, -1);
  }
  // A copy that found no room so is tried again in more rows, as narrow as
  // its things or beside its spot; and again once another has found its own.
  auto mendUnread = [&] {
    for (int mended = 0, was = -1; mended != was;) {
      was = mended;
      for (auto& [c, tried] : unreadCards) {
        if (!c || tried == mended) continue;
        tried = mended;
        const J& roomParts = screens[c->room]["parts"];
        const J& spot = roomParts[c->spot];
        const double want = keysRead(*c), spotH = spot["size"][1].get<double>();
        const auto wall = spot.contains("within") ? boxOf(spot["within"]) : std::nullopt;
        const J whole = inSpot[roomParts[c->copy]["symbol"].get<std::string>()];
        std::vector<J> shapes{whole};
        if (auto n = narrowed(whole)) shapes.push_back(std::move(*n));
        double across = whole["size"][0].get<double>();
        for (int rows = 2; rows <= 12; ++rows)
          if (auto f = fold(whole, rows); f && (*f)["size"][0].get<double>() < across) {
            across = (*f)["size"][0].get<double>();
            shapes.push_back(std::move(*f));
          }
        std::vector<Way> ways;
        for (const bool beside : {false, true})
          for (const bool relay : {false, true})
            for (const J& shape : shapes)
              for (const double scale : {want, want * 0.92}) {
                // Not a card taller than the wall.
                const double h = shape["size"][1].get<double>() * scale;
                if (wall && (beside ? std::max(h, spotH) : h + spotH) > wall->height) continue;
                ways.push_back({shape, scale, beside, relay});
              }
        if (tryWays(*c, ways, true)) {
          c = nullptr;
          ++mended;
        }
      }
    }
  };
  mendUnread();
  // A room that still has no wall for a copy's keys to read lays the
  // things to take in its spots on its floor, where things lie, and tries
  // again; where that is no help they go back to the wall.
  std::set<std::string> crowded;
  for (auto& [c, tried] : unreadCards)
    if (c) crowded.insert(c->room);
  for (const std::string& room : crowded) {
    J& parts = screens[room]["parts"];
    const J wall = parts;
    for (const auto& [at, spot] : lying)
      if (at == room && parts.contains(spot) && parts[spot].is_object() && parts[spot].contains("within"))
        parts[spot]["within"] = floorBox();
    for (auto& [c, tried] : unreadCards)
      if (c && c->room == room) tried = -2;
    mendUnread();
    const bool still = std::any_of(unreadCards.begin(), unreadCards.end(),
                                   [&](const auto& u) { return u.first && u.first->room == room; });
    if (still) parts = wall;
  }
  for (const Card& c : cards) {
    const J& part = screens[c.room]["parts"][c.copy];
    J& own = inSpot[part["symbol"].get<std::string>()];
    const double scale = part.value("scale", 1.0);
    own = boxedUnderThings(wordsThatRead(nameToRead(std::move(own), scale), scale), scale);
  }
  for (auto& [cls, sym] : inSpot.items()) symbols[cls] = std::move(sym);
}

}  // namespace level_art
