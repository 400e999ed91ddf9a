// Each lock, read from the tables once for the clue stages.
#include "level_art/lock_model.h"

#include <functional>
#include <set>

#include "level_art/clue_steps.h"
#include "level_art/view_words.h"
#include "level_runtime/part_names.h"
#include "level_runtime/view_texts.h"

namespace level_art {

using namespace level_runtime;

using Form = ViewSpec::Form;

// The pointers lead into `locks`, so they hold only while this object lives and that vector isn't
// resized or reordered.
std::vector<const LockModel*> LockModels::clued() const {
  std::vector<const LockModel*> out;
  for (const LockModel& l : locks)
    if (!l.target.shares.empty()) out.push_back(&l);
  return out;
}

std::vector<ClueTarget> LockModels::targets() const {
  std::vector<ClueTarget> out;
  for (const LockModel* l : clued()) out.push_back(l->target);
  return out;
}

std::string LockModels::spot(int view) const {
  auto it = spots.find(view);
  return it == spots.end() ? "" : it->second;
}

namespace {

// `name` is the one thing the public overloads differ in. The order matters: locks start without
// shares, clueTargets fills them in, and only then can clued() pick the locks that count for
// `alike`.
LockModels read(const LevelData& d, const Tables& tables, const std::function<std::string(int)>& name) {
  LockModels out;
  auto add = [&](int n, bool presses, const std::vector<int>& code, Form form) {
    LockModel l;
    l.target = {n, presses, code, {}};
    l.band = d.views.count(n) && d.views.at(n).form == form;
    l.name = name(n);
    l.room = sceneOf(d, num("zoom", n));
    out.locks.push_back(std::move(l));
  };
  for (const auto& [n, l] : d.locks) add(n, false, l.answers, Form::Lock);
  for (const auto& [n, s] : d.sequences) add(n, true, s.order, Form::Sequence);
  // clueTargets keeps the order above, skipping what nothing readies.
  for (ClueTarget& t : clueTargets(d))
    for (LockModel& l : out.locks)
      if (l.target.view == t.view && l.target.presses == t.presses) {
        // Replaces the target made above, shares included. `places` gets one entry per share in
        // the same order, so both go by one index.
        l.target = std::move(t);
        for (const ClueTarget::Share& share : l.target.shares) l.places.push_back(placesSetting(d, share.flag));
        break;
      }
  std::map<std::string, std::set<int>> roomsNamed;
  for (const LockModel* l : out.clued()) roomsNamed[lower(l->name)].insert(l->room);
  // Clued locks "Chest" in room 1 and "chest" in room 3 share the key "chest" with rooms {1, 3},
  // so both are alike; two in room 1 give one room and aren't. A name no clued lock has gets an
  // empty set, so false.
  for (LockModel& l : out.locks) l.alike = roomsNamed[lower(l.name)].size() > 1;
  for (const MiniGameSpec* m : {&d.miniGame61, &d.miniGame62}) {
    if (m->gate.empty() || m->returnView.rfind("zoom", 0) != 0) continue;
    // Skips the four letters of "zoom": "zoom12" gives view 12.
    const int view = std::atoi(m->returnView.c_str() + 4);
    out.boards.push_back({view, m->gate, tables.clue(m->gate), name(view),
                          sceneOf(d, m->returnView), placesSetting(d, m->gate)});
  }
  for (const auto& [n, v] : d.views) {
    out.spots[n] = name(n);
    if (v.form == Form::ItemUse && v.items.empty()) out.bareUses[n] = clipOf(n);
  }
  // An item the tables have no name for adds nothing, so a window with only such items has no
  // entry.
  for (const auto& [item, window] : d.inspect)
    if (const std::string held = tables.item(item); !held.empty()) out.held[num("iner", window)].push_back(held);
  return out;
}

}  // namespace

LockModels lockModels(const LevelData& d, const Names& names, const Tables& tables) {
  return read(d, tables, [&](int view) { return spotLabel(names, d, tables, view); });
}
// Reads the tables without any screens; a caller that already has tables should use the overload
// above.
LockModels lockModels(const LevelData& d, const Names& names) { return lockModels(d, names, readTables(d, {})); }

LockModels lockModels(const art::SourceDoc& source, const LevelData& d) {
  const Tables tables = readTables(d, {});
  return read(d, tables, [&](int view) { return lockName(source, d, tables, view); });
}

}  // namespace level_art
