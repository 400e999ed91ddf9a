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

double screenThingRoom(std::optional<double> below) { return kRoomH - kBand - 24 - (below ? *below + 12 : 0); }

double screenThingScale(double w, double h, std::optional<double> below) {
  return std::clamp(std::min(0.8 * kRoomW / w, screenThingRoom(below) / h), 1.0, 3.0);
}

// A close-up's or a window's one thing, drawn as large as the room lets it
// and centred in it, with its check button or progress under it; a
// close-up with nothing to show shows its spot's thing. A place the level's
// art gives is kept.
void fitScreenThing(J& symbols, const std::string& label, J& screen, const SpotNames& spotNames, const Origin& origin,
                    Places* places) {
  const std::set<std::string>& band = bandParts();
  const bool view = isCloseUpScreen(label), window = isWindowScreen(label);
  if ((!view && !window) || label == "zoom61" || label == "zoom62" || !screen.contains("parts") ||
      !screen["parts"].is_object())
    return;
  J& parts = screen["parts"];
  // A paper or clip of the level's own shows what is held: no second
  // picture of it beside that.
  if (window && parts.contains("heldItem") && showsMoreThanHeld(parts)) parts.erase("heldItem");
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
    auto name = spotNames.find(closeUpClip(label));
    if (name == spotNames.end()) return;
    parts["viewThing"] = {{"size", {240, 110}}, {"shape", "rect"}, {"fill", "#6e5c42"}, {"line", "#3a2f20"},
                          {"label", name->second}};
    loose.push_back("viewThing");
  }
  // Its own clip is its thing, whatever else lies beside it.
  const std::string own = view ? closeUpClip(label) : windowClip(label);
  if (loose.size() > 1 && std::find(loose.begin(), loose.end(), own) != loose.end()) loose = {own};
  // A view clip the level's art places keeps its place; its button goes under it.
  const std::string clip = closeUpClip(label);
  const bool clipPlaced = view && loose.size() != 1 && parts.contains(clip) && parts[clip].is_object() &&
                          origin.gave("gameMc", Origin::screenPart(label, clip), "at") && parts[clip]["at"].is_array();
  if (loose.size() != 1 && !clipPlaced) return;
  const std::string thingName = clipPlaced ? clip : loose.front();
  J& thing = parts[thingName];
  const auto size = sizeOf(symbols, thing);
  if (!size || size->first <= 0 || size->second <= 0) return;
  std::string below;
  for (const char* b : {"lock1", "loadMc1"})
    if (view && parts.contains(b) && parts[b].is_object() && !origin.gave("gameMc", Origin::screenPart(label, b), "at"))
      below = b;
  const auto belowSize = below.empty() ? std::nullopt : sizeOf(symbols, parts[below]);
  const auto [w, h] = *size;
  const std::optional<double> belowH = belowSize ? std::optional<double>(belowSize->second) : std::nullopt;
  const double room = screenThingRoom(belowH);
  double scale = screenThingScale(w, h, belowH);
  if (auto given = thing.find("scale"); given != thing.end() && given->is_number()) scale = given->get<double>();
  else if (clipPlaced) scale = std::clamp(std::min(440.0 / w, 200.0 / h), 1.0, 1.6);
  double top = std::round(kBand + 12 + std::max(0.0, (room - h * scale) / 2));
  if (clipPlaced) top = thing["at"][1].get<double>();
  auto put = [&](const std::string& name, const platform::Point& at) {
    if (places) (*places)[name] = at;
    else parts[name]["at"] = {at.x, at.y};
  };
  thing["scale"] = scale;
  if (!clipPlaced) put(thingName, {std::round(kRoomW / 2 - w * scale / 2), top});
  if (belowSize)
    put(below, {std::round(kRoomW / 2 - belowSize->first / 2),
                std::min(std::round(top + h * scale + 12), kRoomH - belowSize->second - 8)});
}

// A close-up: its thing fitted to the room, then what its clip leaves to
// the layout in the middle of the room its words leave.
void layOutCloseUp(J& symbols, const std::string& label, J& screen, const SpotNames& names, const Origin& origin) {
  fitScreenThing(symbols, label, screen, names, origin);
  centreClipParts(symbols, closeUpClip(label));
}

std::vector<std::string> unlikeCloseUps(const J& symbols, const J& laid) {
  return unlikeScreens(symbols, laid, isCloseUpScreen);
}

void layOn(const J& before, const J& after, J& on) {
  for (const J& op : J::diff(before, after)) {
    const J::json_pointer p(op["path"].get<std::string>());
    if (!on.contains(p.parent_pointer())) continue;
    if (op["op"] != "remove") {
      on[p] = op["value"];
      continue;
    }
    if (!on.contains(p)) continue;
    J& up = on[p.parent_pointer()];
    if (up.is_array()) up.erase(std::stoul(p.back()));
    else up.erase(p.back());
  }
}

}  // namespace level_art
