#include "level_art/layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/layout.h"
#include "level_art/thing_parts.h"

namespace level_art {

using J = art::SourceDoc;

std::set<std::pair<std::string, std::string>> lyingIn(const level_runtime::LevelScreens& screens) {
  std::set<std::pair<std::string, std::string>> lying;
  for (const level_runtime::Screen& s : screens.screens)
    for (const level_runtime::ScreenThing& t : s.things)
      if (t.kind == level_runtime::ScreenThing::Kind::ItemInSpot) lying.insert({s.label, "zoom" + std::to_string(t.view)});
  return lying;
}

std::vector<std::string> unlikeRooms(const J& symbols, const J& laid) {
  return unlikeScreens(symbols, laid, isRoomScreen);
}

std::vector<std::string> unlikeScreens(const J& symbols, const J& laid, bool (*picked)(const std::string& label)) {
  std::vector<std::string> unlike;
  auto compare = [&](const std::string& at, const J* now, const J& was) {
    if (!now) {
      unlike.push_back(at);
      return;
    }
    // Within the value: its changes, or the keys put in another order.
    if (now->dump() == was.dump()) return;
    J a = {{"v", *now}}, b = {{"v", was}};
    const std::vector<std::string> paths = changedPaths(b, a);
    for (const std::string& p : paths) unlike.push_back(at + p.substr(1));
    if (paths.empty()) unlike.push_back(at);  // a number written another way (150 for 150.0)
  };
  auto in = [](const J& doc, const std::string& key) -> const J* {
    return doc.is_object() && doc.contains(key) ? &doc[key] : nullptr;
  };
  for (const auto& [cls, sym] : laid.items()) {
    const J* now = in(symbols, cls);
    if (cls != "gameMc") {
      compare(cls, now, sym);
      continue;
    }
    for (const auto& [key, v] : sym.items()) {
      if (key != "screens") {
        compare("gameMc/" + key, now ? in(*now, key) : nullptr, v);
        continue;
      }
      const J* screens = now ? in(*now, "screens") : nullptr;
      for (const auto& [label, screen] : v.items()) {
        const J* shown = screens ? in(*screens, label) : nullptr;
        if (picked(label) || !screen.contains("parts")) {
          compare("gameMc/screens/" + label, shown, screen);
          continue;
        }
        // Another screen, laid with only what placing the game reads of it.
        const J* parts = shown ? in(*shown, "parts") : nullptr;
        for (const auto& [name, part] : screen["parts"].items())
          compare("gameMc/screens/" + label + "/parts/" + name, parts ? in(*parts, name) : nullptr, part);
      }
    }
  }
  return unlike;
}

// The rooms' layout adds classes: the game is found after it.
void layOutCloseUps(J& symbols, const SpotNames& names, const Origin& origin) {
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->contains("screens") || !(*game)["screens"].is_object()) return;
  for (auto& [label, screen] : (*game)["screens"].items())
    if (isCloseUpScreen(label)) layOutCloseUp(symbols, label, screen, names, origin);
}

// The parts a close-up or a window leaves to the layout lie, as a person
// would lay them out, in the middle of the room its words leave them, not
// packed into its top left corner: what each frame shows centred, where
// the runs of frames' things keep clear of each other, else all as one block.
void centreClipParts(J& symbols, const std::string& cls) {
  constexpr double kMargin = 8, kGap = 8;
  auto found = symbols.find(cls);
  if (found == symbols.end()) return;
  J& sym = *found;
  if (!sym.is_object() || !sym.contains("parts") || !sym["parts"].is_object() || !sym.contains("size") ||
      !isSize(sym["size"]) || sym.contains("layoutOf"))
    return;
  J& parts = sym["parts"];
  const int frames = std::max(1, sym.value("frames", 1));
  const double w = sym["size"][0].get<double>(), h = sym["size"][1].get<double>();
  J kept = J::object();
  bool ruled = false;
  for (const auto& [name, part] : parts.items()) {
    if (!part.is_object() || part.contains("over")) continue;
    if (part.value("overlay", false) || part.contains("under") || part.contains("below") || part.contains("beside") ||
        part.contains("for")) {
      ruled = true;  // placed by rules of its own, or many parts in one: left as the level has it
      break;
    }
    const auto [first, last] = spanOf(part, frames);
    if (!first) continue;
    if (auto at = part.find("at"); at != part.end() && !isSize(*at)) {
      ruled = true;
      break;
    }
    kept[name] = part;
  }
  const bool anyLoose = std::any_of(kept.begin(), kept.end(), [](const J& part) { return !part.contains("at"); });
  if (ruled || !anyLoose) return;
  auto laidOut = placedAlone(symbols, sym, kept);
  if (!laidOut) return;
  std::vector<art::LayoutItem> items = std::move(*laidOut);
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
      J alone = J::object();
      for (size_t k : run) alone[items[k].name] = parts[items[k].name];
      for (const auto& f : items)
        if (f.fixed && shared(f, items[run.front()])) alone[f.name] = parts[f.name];
      if (const auto apart = placedAlone(symbols, sym, alone))
        for (size_t i = 0; i < run.size(); ++i) at[run[i]] = items[run[i]].at = (*apart)[i].at;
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
  // A window's short last row of things (clue pieces) lies centred under
  // the rows above it, not against the box's left edge; a close-up's
  // keys keep their columns.
  for (const auto& g : byRun) {
    if (cls.rfind("in", 0) != 0) break;
    std::map<double, std::vector<size_t>> rows;
    for (size_t k : g) rows[at[k].y].push_back(k);
    if (rows.size() < 2) continue;
    for (const auto& [y, row] : rows) {
      double left = at[row.front()].x, right = left;
      for (size_t k : row) {
        art::LayoutItem it = items[k];
        it.at = at[k];
        const platform::Rect r = art::placedBox(it);
        left = std::min(left, r.x), right = std::max(right, r.x + r.width);
      }
      const double dx = std::round(w / 2 - (left + right) / 2);
      std::vector<platform::Point> tried = at;
      for (size_t k : row) tried[k].x += dx;
      if (dx != 0 && clear(tried)) at = tried;
    }
  }
  for (size_t k : all) parts[items[k].name]["at"] = {at[k].x, at[k].y};
}

}  // namespace level_art
