// The texts a view shows that the level's code reads back: the items'
// names and the bands of the views that take them.
#include "level_runtime/view_texts.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "level_runtime/part_names.h"

namespace level_runtime {

using namespace bands;

namespace {

// The hit flags of a staged view's stages, in turn.
const ViewSpec* stagedIn(const LevelData& d, int n) {
  auto v = d.views.find(n);
  return v != d.views.end() && v->second.form == ViewSpec::Form::Staged && !v->second.stages.empty() ? &v->second
                                                                                                      : nullptr;
}

}  // namespace

// Names of the items a view takes, "Pumpkin x3" for repeats, in the
// order its rules list them.
std::string itemsFor(const LevelData& d, const std::string& view) {
  return itemsDropped(d, [&](const DropRule& r) { return r.view == view; });
}

bool usedIn(const LevelData& d, int n) {
  const std::string view = num("zoom", n);
  return std::any_of(d.dropRules.begin(), d.dropRules.end(), [&](const DropRule& r) { return r.view == view; });
}

std::string itemName(const LevelData& d, int id) {
  if (id < 1 || id >= static_cast<int>(d.strInventoryObject.size())) return "";
  // Shown trimmed: a table's stray space (" Key") is no part of the name
  // a player reads; the tables keep theirs, as drops compare it.
  const std::string& name = d.strInventoryObject[id];
  const size_t from = name.find_first_not_of(" \t"), to = name.find_last_not_of(" \t");
  return from == std::string::npos ? "" : name.substr(from, to - from + 1);
}

std::string itemsDropped(const LevelData& d, const std::function<bool(const DropRule&)>& take) {
  std::vector<std::pair<std::string, int>> names;
  for (const DropRule& r : d.dropRules) {
    if (!take(r)) continue;
    const std::string name = itemName(d, r.item).empty() ? "an item" : itemName(d, r.item);
    auto it = std::find_if(names.begin(), names.end(), [&](const auto& p) { return p.first == name; });
    if (it == names.end()) names.emplace_back(name, 1);
    else ++it->second;
  }
  std::string out;
  for (const auto& [name, count] : names)
    out += (out.empty() ? "" : ", ") + name + (count > 1 ? " x" + std::to_string(count) : "");
  return out;
}

std::vector<std::string> itemsTaken(const LevelData& d, int n, const std::function<bool(const std::string&)>& done) {
  const std::string view = num("zoom", n);
  std::vector<std::string> names;
  auto add = [&](const DropRule& r) {
    const std::string name = itemName(d, r.item);
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  if (const ViewSpec* staged = stagedIn(d, n)) {
    // The first stage not done yet; all done, the last.
    auto stage = std::find_if(staged->stages.begin(), staged->stages.end(),
                              [&](const auto& s) { return !done || !done(s.second); });
    const std::string& flag = (stage == staged->stages.end() ? staged->stages.back() : *stage).second;
    for (const DropRule& r : d.dropRules)
      if (r.view == view && r.hitFlag == flag) add(r);
    return names;
  }
  for (const DropRule& r : d.dropRules)
    if (r.view == view) add(r);
  return names;
}

std::string theItems(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i)
    out += (i == 0 ? "the " : i + 1 == names.size() ? " or the " : ", the ") + names[i];
  return out;
}

bool isEntry(const LevelData& d, int n) {
  return d.miniGame61.returnView == num("zoom", n) || d.miniGame62.returnView == num("zoom", n);
}

// "Use the Cloth", "Use the Key or the Knife": what a view that takes items
// wants next; "" where it names none.
std::string useAsk(const LevelData& d, int n, const std::function<bool(const std::string&)>& done) {
  const auto names = itemsTaken(d, n, done);
  return names.empty() ? "" : "Use " + theItems(names);
}

std::string useBand(const LevelData& d, int n, const std::function<bool(const std::string&)>& done) {
  if (!usedIn(d, n)) return "";
  if (auto v = d.views.find(n); v != d.views.end() && v->second.form == ViewSpec::Form::SlotFill) {
    // The slots still empty: "Coin x4", then "Coin x3" once one is in.
    const std::string view = num("zoom", n);
    const std::string left =
        itemsDropped(d, [&](const DropRule& r) { return r.view == view && !(done && done(r.hitFlag)); });
    return itemsTaken(d, n).empty() ? "" : kFillNamed + left;
  }
  const std::string use = useAsk(d, n, done);
  return use.empty() ? "" : use + kUseTail;
}

ViewTakes viewTakes(const LevelData& d, int n) {
  ViewTakes t;
  t.used = usedIn(d, n);
  t.entry = isEntry(d, n);
  if (t.used) t.ask = useAsk(d, n);
  auto v = d.views.find(n);
  if (v != d.views.end() && v->second.form == ViewSpec::Form::Staged && v->second.stages.size() >= 2) {
    const auto& stages = v->second.stages;
    for (size_t i = 0; i < stages.size(); ++i)
      t.stageAsks.push_back(!t.used ? "" : useAsk(d, n, [&](const std::string& flag) {
        return std::any_of(stages.begin(), stages.begin() + static_cast<long>(i), [&](const auto& s) { return s.second == flag; });
      }));
  }
  t.taken = itemsTaken(d, n);
  t.band = useBand(d, n);
  t.items = itemsFor(d, num("zoom", n));
  if (v != d.views.end() && !v->second.items.empty()) t.lying = itemName(d, v->second.items.front().item);
  return t;
}

std::string bandFor(const std::string& band, bool done) {
  // A use band's ask names what it takes: "Use the Cloth here: ...".
  if (const size_t tail = band.find(kUseTail); done && band.rfind("Use ", 0) == 0 && tail != std::string::npos)
    return kUse.done + band.substr(tail + std::string_view(kUseTail).size());
  if (done && band.rfind(kFillNamed, 0) == 0) return kFill.done;
  for (const BandAsk& b : kWholeBands) {
    const std::string from = done ? b.asks : b.done, to = done ? b.done : b.asks;
    if (band.rfind(from, 0) == 0) return to + band.substr(from.size());
  }
  // A named lock's ask is gone once it opens: it does not come back.
  if (done)
    for (const BandAsk& b : kNamedBands)
      if (auto at = band.find(b.asks); at != std::string::npos && at > 0) return band.substr(0, at) + b.done;
  return band;
}

}  // namespace level_runtime
