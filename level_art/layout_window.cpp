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
#include <string>
#include <vector>

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

namespace {

// A window of two pieces shows each once it is found: side by side, one
// found alone sits off to one side. One under the other, each centred
// across, either lies in the middle across its box.
void stackTwoPieces(J& sym) {
  if (!sym.is_object() || !sym.contains("parts") || !sym["parts"].is_object() || sym["parts"].size() != 2 ||
      !sym.contains("size") || !isSize(sym["size"]))
    return;
  std::vector<platform::Rect> at;
  for (const auto& [name, part] : sym["parts"].items()) {
    if (name.size() < 2 || name[0] != 'i' ||
        !std::all_of(name.begin() + 1, name.end(), [](unsigned char ch) { return std::isdigit(ch); }) ||
        !part.is_object() || !part.contains("at") || !isSize(part["at"]) || !part.contains("size") ||
        !isSize(part["size"]))
      return;
    at.push_back({part["at"][0].get<double>(), part["at"][1].get<double>(), part["size"][0].get<double>(),
                  part["size"][1].get<double>()});
  }
  constexpr double kMargin = 8, kGap = 8;
  const double w = sym["size"][0].get<double>();
  if (at[0].y != at[1].y || at[0].intersects(at[1]) || std::max(at[0].width, at[1].width) > w - 2 * kMargin) return;
  const double tall = at[0].height + kGap + at[1].height;
  const double h = std::max(sym["size"][1].get<double>(), tall + 2 * kMargin);
  double y = std::round((h - tall) / 2);
  size_t k = 0;
  for (auto& [name, part] : sym["parts"].items()) {
    part["at"] = {std::round((w - at[k].width) / 2), y};
    y += at[k++].height + kGap;
  }
  sym["size"][1] = h;
}

// A window's thing, its clip or the paper its pieces lie on, lies in the
// middle of the room, where the tables or the level's art set it near the
// top; the pieces lie in the middle of their paper. What the room holds
// moves as one, so nothing in it comes to lie on anything else. Where each
// part ends goes to `places`; the pieces placed in a box leave it (`unboxed`).
void centreWindowThings(const J& symbols, const std::string& label, J& screen, Places& places, std::set<std::string>& unboxed,
                        const WindowPlaces::Paper* paper) {
  if (!screen.is_object() || !screen.contains("parts") || !screen["parts"].is_object()) return;
  J& parts = screen["parts"];
  // The paper the drawing left here starts where it was decided.
  if (paper && parts.contains("piecesPaper") && parts["piecesPaper"].is_object() && !parts["piecesPaper"].contains("at"))
    places["piecesPaper"] = {static_cast<double>(paper->box[0]), static_cast<double>(paper->box[1])};
  auto placed = [&](const std::string& name, const J& part) { return places.count(name) || part.contains("at"); };
  // The box a piece lies in till it is placed: its own, or its paper's.
  auto boxIn = [&](const std::string& name, const J& part) {
    if (unboxed.count(name)) return J();
    if (part.contains("within")) return part["within"];
    return paper && paper->pieces.count(name) ? piecesBox(paper->box) : J();
  };
  // A part as the compiler will see it, at its place so far.
  auto asPlaced = [&](const std::string& name, J part) {
    if (auto p = places.find(name); p != places.end()) part["at"] = {p->second.x, p->second.y};
    if (J box = boxIn(name, part); box.is_null()) part.erase("within");
    else part["within"] = std::move(box);
    part.erase("on");
    return part;
  };
  // Pieces placed in a box of their own, as the build places them, then centred in it.
  const J roomSize = {{"size", {kRoomW, kRoomH}}};
  std::map<std::string, J> inBox;
  for (const auto& [name, part] : parts.items()) {
    if (!part.is_object() || placed(name, part)) continue;
    const J box = boxIn(name, part);
    if (box.is_null()) continue;
    if (!boxOf(box)) return;
    inBox.try_emplace(box.dump(), J::object()).first->second[name] = asPlaced(name, part);
  }
  for (auto& [key, group] : inBox) {
    const platform::Rect within = *boxOf(group.begin()->at("within"));
    const auto laid = placedAlone(symbols, roomSize, group);
    if (!laid) continue;
    platform::Rect block = art::placedBox(laid->front());
    for (const auto& it : *laid) block = block.united(art::placedBox(it));
    const double dx = std::round(within.x + within.width / 2 - (block.x + block.width / 2));
    const double dy = std::round(within.y + within.height / 2 - (block.y + block.height / 2));
    for (const auto& it : *laid) {
      places[it.name] = {it.at.x + dx, it.at.y + dy};
      unboxed.insert(it.name);
    }
  }
  // What the layout would place, placed in the room clear of the rest.
  const J area = J::array({0, kBand, kRoomW, kRoomH - kBand});
  J kept = J::object();
  for (const auto& [name, part] : parts.items()) {
    if (!part.is_object() || part.contains("over") || part.contains("under") || part.value("overlay", false)) continue;
    J& k = kept[name] = asPlaced(name, part);
    if (!k.contains("at")) k["within"] = area;
  }
  const auto laid = placedAlone(symbols, roomSize, kept);
  if (!laid) return;
  for (const auto& it : *laid)
    if (!it.fixed) places[it.name] = it.at;
  // The room's things: every part placed below the band, at the size the build gives it.
  J shown = J::object();
  for (const auto& [name, part] : parts.items()) {
    if (!part.is_object() || part.contains("over") || part.contains("under")) continue;
    shown[name] = asPlaced(name, part);
    if (!isSize(shown[name].value("at", J()))) {
      if (!part.value("overlay", false)) return;  // left to the layout: nowhere yet to move it from
      shown.erase(name);
    }
  }
  const auto boxes = placedAlone(symbols, roomSize, shown);
  if (!boxes) return;
  std::optional<platform::Rect> block;
  std::vector<std::string> room;
  std::map<std::string, platform::Rect> box;
  std::map<std::string, platform::Point> at;
  for (const auto& it : *boxes) {
    const platform::Rect r = art::placedBox(it);
    if (r.y < kBand - 0.5) continue;
    block = block ? block->united(r) : r;
    room.push_back(it.name);
    box[it.name] = r;
    at[it.name] = it.at;
  }
  if (!block || block->width > kRoomW || block->height > kRoomH - kBand) return;
  double dx = std::round(kRoomW / 2 - (block->x + block->width / 2));
  double dy = std::round((kBand + kRoomH) / 2 - (block->y + block->height / 2));
  // The window's clip itself in the middle where what lies beside it
  // still fits the room: the level's code shows those parts only now and
  // then (a piece once found), and the clip is what every visit shows.
  const std::string clip = windowClip(label);
  if (room.size() > 1 && box.count(clip)) {
    const platform::Rect& r = box[clip];
    const double cx = std::round(kRoomW / 2 - (r.x + r.width / 2));
    const double cy = std::round((kBand + kRoomH) / 2 - (r.y + r.height / 2));
    if (block->x + cx >= 0 && block->x + block->width + cx <= kRoomW && block->y + cy >= kBand &&
        block->y + block->height + cy <= kRoomH)
      dx = cx, dy = cy;
  }
  for (const std::string& name : room) places[name] = {at[name].x + dx, at[name].y + dy};
}

}  // namespace

// Only the level's art lays two pieces side by side, with their places and
// sizes: where it does, they are stacked in the game. A clip something
// else adds a row to keeps its pieces.
void stackGivenPieces(const J& own, J& doc, const std::set<std::string>& grown) {
  auto symbols = own.find("symbols");
  if (symbols == own.end() || !symbols->is_object()) return;
  for (const auto& [name, sym] : symbols->items()) {
    if (name.size() < 5 || name.rfind("in", 0) != 0 || name.compare(name.size() - 3, 3, "_mc") != 0 ||
        !std::all_of(name.begin() + 2, name.end() - 3, [](unsigned char ch) { return std::isdigit(ch); }) ||
        grown.count(name))
      continue;
    J stacked = sym;
    stackTwoPieces(stacked);
    if (stacked == sym) continue;
    J& clip = doc["symbols"][name];
    clip["size"] = stacked["size"];
    for (const auto& [piece, part] : stacked["parts"].items()) clip["parts"][piece]["at"] = part["at"];
  }
}

// A window whose room holds only a clip of the level's own, placed by it
// near the top (the held item taken away, no paper of pieces), has the
// clip moved to the middle in the game: the band above the room does not
// move it, so nothing else needs to be drawn to know where it ends.
// Those windows go to `windows.centred`.
void centreLoneClips(const J& own, J& doc, WindowPlaces& windows, const std::set<std::string>& grown) {
  const J::json_pointer at("/symbols/gameMc/screens");
  if (!own.contains(at) || !own[at].is_object()) return;
  const J& symbols = own["symbols"];
  for (const auto& [label, screen] : own[at].items()) {
    if (!isWindowScreen(label) || windows.papers.count(label) || !screen.is_object() ||
        !screen.contains("parts") || !screen["parts"].is_object())
      continue;
    const J& parts = screen["parts"];
    const std::string clip = windowClip(label);
    if (parts.size() != 2 || !parts.contains("heldItem") || !parts["heldItem"].is_null() || !parts.contains(clip) ||
        !parts[clip].is_object() || !isSize(parts[clip].value("at", J())) || grown.count(clip) ||
        grown.count(parts[clip].value("symbol", clip)))
      continue;
    J alone = {{"parts", {{clip, parts[clip]}}}};
    Places places;
    std::set<std::string> unboxed;
    centreWindowThings(symbols, label, alone, places, unboxed, nullptr);
    if (auto p = places.find(clip); p != places.end()) {
      doc[at][label]["parts"][clip]["at"] = {p->second.x, p->second.y};
      windows.centred.insert(label);
    }
  }
}

void layOutWindows(J& symbols, const SpotNames& names, const Origin& origin, const WindowPlaces& windows) {
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->contains("screens") || !(*game)["screens"].is_object()) return;
  for (auto& [label, screen] : (*game)["screens"].items())
    if (isWindowScreen(label)) layOutWindow(symbols, label, screen, names, origin, windows);
}

namespace {

// The object or array `doc` holds at `p`, or null.
const J* holding(const J& doc, const J::json_pointer& p) {
  if (!doc.contains(p)) return nullptr;
  const J& v = doc[p];
  return v.is_object() || v.is_array() ? &v : nullptr;
}

// Takes out what `doc` holds at `p`, a key or an entry.
void takeOut(J& doc, const J::json_pointer& p) {
  J& up = doc[p.parent_pointer()];
  if (up.is_array()) up.erase(std::stoul(p.back()));
  else up.erase(p.back());
}

// `drawn`'s keys put in the order of `laid` where they are the same keys
// in another order, all the way down: the order is the drawing order.
void keepOrder(const J& laid, J& drawn, bool root = false) {
  // A number the layout writes as it computes it (150.0 for 150) is the
  // same to a diff, not to the package: it is kept as laid.
  for (const auto& [k, v] : laid.items())
    if (!v.is_object() && drawn.contains(k) && drawn[k] == v && drawn[k].dump() != v.dump()) drawn[k] = v;
  // The laid symbols are a few of the game's, in the order they were found.
  if (!root) {
    std::vector<std::string> have, wanted;
    for (const auto& [k, v] : drawn.items()) have.push_back(k);
    for (const auto& [k, v] : laid.items()) wanted.push_back(k);
    if (have != wanted && std::is_permutation(have.begin(), have.end(), wanted.begin(), wanted.end())) {
      J d = J::object();
      for (const std::string& k : wanted) d[k] = std::move(drawn[k]);
      drawn = std::move(d);
    }
  }
  for (const auto& [k, v] : laid.items())
    if (v.is_object() && drawn.contains(k) && drawn[k].is_object()) keepOrder(v, drawn[k]);
}

}  // namespace

void giveLaid(const J& before, const J& laid, J& drawn) {
  for (const J& op : J::diff(before, laid)) {
    const J::json_pointer p(op["path"].get<std::string>());
    if (op["op"] == "remove") {
      if (drawn.contains(p)) takeOut(drawn, p);
      continue;
    }
    // A part only a stage after this one writes: the check there names it.
    if (!holding(drawn, p.parent_pointer())) continue;
    drawn[p] = op["value"];
  }
  if (drawn.is_object()) keepOrder(laid, drawn, true);
}

std::vector<std::string> unlikeLaid(const J& symbols, const SpotNames& names, const Origin& origin,
                                    const WindowPlaces& windows) {
  J laid = symbols;
  layOutWindows(laid, names, origin, windows);
  return changedPaths(symbols, laid);
}

std::vector<std::string> changedPaths(const J& before, const J& after) {
  std::vector<std::string> unlike;
  for (const J& op : J::diff(before, after)) unlike.push_back(op["path"].get<std::string>().substr(1));
  // Keys only put in another order are no change to a diff, but are to the package.
  if (unlike.empty() && after != before)
    for (const auto& [name, sym] : after.items())
      if (!before.contains(name) || before[name] != sym) unlike.push_back(name);
  return unlike;
}

// A window: its thing fitted to the room, what the room holds moved as
// one into its middle, then what its clip leaves to the layout centred.
void layOutWindow(J& symbols, const std::string& label, J& screen, const SpotNames& names, const Origin& origin,
                  const WindowPlaces& windows) {
  Places places;
  std::set<std::string> unboxed;
  const auto paper = windows.papers.find(label);
  fitScreenThing(symbols, label, screen, names, origin, &places);
  if (!windows.centred.count(label))
    centreWindowThings(symbols, label, screen, places, unboxed, paper == windows.papers.end() ? nullptr : &paper->second);
  if (screen.contains("parts") && screen["parts"].is_object()) {
    J& parts = screen["parts"];
    for (const auto& [name, at] : places) {
      parts[name]["at"] = {at.x, at.y};
      if (unboxed.count(name)) parts[name].erase("within");
    }
    // Pieces it did not place keep to their paper.
    if (paper != windows.papers.end())
      for (const std::string& name : paper->second.pieces)
        if (!unboxed.count(name) && parts.contains(name) && parts[name].is_object() && !parts[name].contains("at") &&
            !parts[name].contains("within"))
          parts[name]["within"] = piecesBox(paper->second.box);
  }
  centreClipParts(symbols, windowClip(label));
}

}  // namespace level_art
