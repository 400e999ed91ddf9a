#include "level_art/tables.h"

#include <algorithm>

#include "level_art/view_words.h"
#include "level_runtime/view_texts.h"

namespace level_art {

using namespace level_runtime;

namespace {
// Views beyond the last screen the tables imply still have a name: the
// stages ask by number.
constexpr int kLastView = 64;
constexpr int kLastWindow = 16;
}  // namespace

const SpotWords& Tables::spot(int view) const { return spots.at(view); }

const std::string& Tables::item(int id) const {
  static const std::string none;
  return id < 0 || id >= static_cast<int>(items.size()) ? none : items[static_cast<size_t>(id)];
}

const std::string& Tables::clue(const std::string& flag) const {
  static const std::string none;
  return flag.empty() ? none : clues.at(flag);
}

const Tables::Drops& Tables::dropsOn(const std::string& cls) const {
  static const Drops none;
  auto it = drops.find(cls);
  return it == drops.end() ? none : it->second;
}

const std::string& Tables::fill(const std::string& cls, const std::string& sub) const {
  static const std::string none;
  auto it = fills.find({cls, sub});
  return it == fills.end() ? none : it->second;
}

// What the bag's side says (level_runtime/view_texts.h) is read first, and
// the spots' words from it after, so neither goes back to the other.
Tables readTables(const LevelData& d, const LevelScreens& screens, const art::SourceDoc& forms) {
  Tables t;
  t.items.resize(std::max<size_t>(d.strInventoryObject.size(), 1));
  for (size_t id = 0; id < t.items.size(); ++id) t.items[id] = itemName(d, static_cast<int>(id));
  for (const DropRule& r : d.dropRules) {
    // The first rule that fills a place says what it shows.
    if (r.kind == DropRule::Kind::Fill) t.fills.emplace(std::make_pair(r.target, r.subClip), itemName(d, r.item));
    if (t.drops.count(r.target)) continue;
    auto on = [&](const DropRule& o) { return o.target == r.target; };
    t.drops[r.target] = {itemsDropped(d, on),
                         itemsDropped(d, [&](const DropRule& o) { return on(o) && !itemName(d, o.item).empty(); })};
  }
  int last = kLastView;
  for (const Screen& s : screens.screens) last = std::max(last, s.number);
  for (int n = 0; n <= last; ++n) {
    const ViewTakes takes = viewTakes(d, n);
    t.spots[n] = {spotName(d, n, takes), spotCues(d, n, takes), spotForm(d, n, takes, takes.ask),
                  opensFirst(d, n, takes), lineGoesWhenDone(d, n, takes), viewTitle(d, n, takes),
                  hintFor(d, forms, n, takes), ""};
  }
  for (const auto& [k, w] : d.piecesWindows) t.shares[k] = clueShares(d, w.flag, w.pieces.size());
  static const std::string none;
  auto clue = [&](const std::string& flag) -> const std::string& {
    return flag.empty() ? none : t.clues.emplace(flag, clueFor(d, forms, flag)).first->second;
  };
  for (const auto& [n, v] : d.views) {
    // A stale line gives way to what its close-up then shows.
    const std::string& shown = clue(v.stateVar);
    if (n <= last && t.spots[n].lineGoesWhenDone) t.spots[n].lineWhenDone = lineWhenDone(shown);
  }
  for (int k = 1; k <= kLastWindow; ++k) clue(d.windowFlag(k));
  clue(d.miniGame61.gate);
  clue(d.miniGame62.gate);
  return t;
}

}  // namespace level_art
