// The texts a view shows, from the level's tables.
#include "level_runtime/view_texts.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "level_runtime/level_art_parts.h"

namespace level_runtime {

namespace {

using J = art::SourceDoc;

// Runs of one button pressed three times or more read as "2 seven times":
// "1, 1, then 2 seven times, then 3 six times".
std::string timesWord(size_t n) {
  static const char* words[] = {"", "once", "twice", "three times", "four times", "five times", "six times",
                                "seven times", "eight times", "nine times", "ten times", "eleven times",
                                "twelve times"};
  return n < std::size(words) ? words[n] : std::to_string(n) + " times";
}

}  // namespace

std::string pressOrder(const std::vector<int>& order, const std::function<std::string(int)>& face) {
  auto say = [&](int v) { return face ? face(v) : std::to_string(v); };
  std::string out;
  bool afterRun = false;
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    while (j < order.size() && order[j] == order[i]) ++j;
    const bool run = j - i >= 3;
    for (size_t k = i; k < (run ? i + 1 : j); ++k) {
      out += out.empty() ? "" : run || afterRun ? ", then " : ", ";
      out += run ? say(order[i]) + " " + timesWord(j - i) : say(order[k]);
      afterRun = false;
    }
    afterRun = run;
    i = j;
  }
  return out;
}

namespace {

std::string numbers(const std::vector<int>& v, size_t from = 0, size_t to = std::string::npos) {
  std::string out;
  for (size_t i = from; i < std::min(to, v.size()); ++i) out += std::string(out.empty() ? "" : " ").append(std::to_string(v[i]));
  return out;
}
// Names of the items a view takes, "Pumpkin x3" for repeats, in the
// order its rules list them.
std::string itemsFor(const LevelData& d, const std::string& view) {
  return itemsDropped(d, [&](const DropRule& r) { return r.view == view; });
}

bool usedIn(const LevelData& d, int n) {
  const std::string view = num("zoom", n);
  return std::any_of(d.dropRules.begin(), d.dropRules.end(), [&](const DropRule& r) { return r.view == view; });
}

// A view of the level's own whose items all go in only once its clip has
// moved on from its first frame: a door that a tap opens first.
bool opensFirst(const LevelData& d, int n) {
  const std::string view = num("zoom", n);
  return !d.views.count(n) && usedIn(d, n) &&
         std::none_of(d.dropRules.begin(), d.dropRules.end(),
                      [&](const DropRule& r) { return r.view == view && r.requiredFrame <= 1; });
}

// The hit flags of a staged view's stages, in turn.
const ViewSpec* stagedIn(const LevelData& d, int n) {
  auto v = d.views.find(n);
  return v != d.views.end() && v->second.form == ViewSpec::Form::Staged && !v->second.stages.empty() ? &v->second
                                                                                                      : nullptr;
}

}  // namespace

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

// What a view's hint picture shows: the code, the order, or the items
// that go there, from its tables; the level's art may say it instead.
std::string hintFor(const LevelData& d, const J& forms, int n) {
  const std::string view = num("zoom", n);
  if (J h = form(forms, "hints", view.c_str(), J()); h.is_string()) return h.get<std::string>();
  if (auto l = d.locks.find(n); l != d.locks.end()) return "The code: " + numbers(l->second.answers);
  if (auto s = d.sequences.find(n); s != d.sequences.end()) return "Press in turn: " + pressOrder(s->second.order);
  const std::string items = itemsFor(d, view);
  if (!items.empty()) return "Goes here: " + items;
  auto v = d.views.find(n);
  if (v != d.views.end() && v->second.form == ViewSpec::Form::Tap) return "Tap it to open it";
  return "Look around the room for what it needs";
}

std::string dialShare(const std::vector<int>& answers, size_t from, size_t to,
                      const std::function<std::string(int)>& face) {
  to = std::min(to, answers.size());
  if (to <= from) return "";
  const std::string which = to - from == 1 ? "dial " + std::to_string(from + 1)
                            : to - from == 2 ? "dials " + std::to_string(from + 1) + " and " + std::to_string(to)
                                             : "dials " + std::to_string(from + 1) + " to " + std::to_string(to);
  std::string values;
  for (size_t i = from; i < to; ++i) values += std::string(values.empty() ? "" : " ").append(face ? face(answers[i]) : std::to_string(answers[i]));
  return which + ": " + values;
}

// The runs of a press order ("4 x5", "1 x9"), dealt out in n shares.
std::vector<std::string> orderShares(const std::vector<int>& order, size_t n) {
  std::vector<std::vector<int>> runs;
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    while (j < order.size() && order[j] == order[i]) ++j;
    runs.emplace_back(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
    i = j;
  }
  std::vector<std::string> out;
  for (size_t k = 0; k < n; ++k) {
    std::vector<int> part;
    for (size_t r = k * runs.size() / n; r < (k + 1) * runs.size() / n; ++r) part.insert(part.end(), runs[r].begin(), runs[r].end());
    out.push_back(part.empty() ? "" : (k == 0 ? "first " : "then ") + pressOrder(part));
  }
  return out;
}

// What a clue shows: the code or order of the lock or sequence whose
// prerequisite is its flag; one clue of several that a lock needs shows
// its share of the dials.
std::string clueFor(const LevelData& d, const J& forms, const std::string& flag) {
  if (flag.empty()) return "";
  if (J c = form(forms, "clues", flag.c_str(), J()); c.is_string()) return c.get<std::string>();
  for (const auto& [n, l] : d.locks) {
    if (l.prerequisite == flag) return numbers(l.answers);
    auto j = d.jointClues.find(n);
    if (j == d.jointClues.end() || l.prerequisite != j->second.flag) continue;
    const auto& needs = j->second.needs;
    for (size_t i = 0; i < needs.size(); ++i) {
      if (needs[i].field != flag) continue;
      const size_t dials = l.answers.size();
      return dialShare(l.answers, i * dials / needs.size(), (i + 1) * dials / needs.size());
    }
  }
  for (const auto& [n, s] : d.sequences)
    if (s.prerequisite == flag) return pressOrder(s.order);
  // A clue that a board's help waits for.
  if (d.miniGame61.gate == flag || d.miniGame62.gate == flag) return "The puzzle's Hint, Skip and Reset are yours now";
  return "";
}

std::vector<std::string> clueShares(const LevelData& d, const std::string& flag, size_t pieces) {
  std::vector<std::string> out(pieces);
  if (flag.empty() || pieces == 0) return out;
  // The dials this clue gives: all of its lock's, or its share of a joint clue's.
  auto deal = [&](const std::vector<int>& answers, size_t from, size_t to) {
    for (size_t k = 0; k < pieces; ++k)
      out[k] = dialShare(answers, from + k * (to - from) / pieces, from + (k + 1) * (to - from) / pieces);
  };
  for (const auto& [n, l] : d.locks) {
    if (l.prerequisite == flag) {
      deal(l.answers, 0, l.answers.size());
      return out;
    }
    auto j = d.jointClues.find(n);
    if (j == d.jointClues.end() || l.prerequisite != j->second.flag) continue;
    const auto& needs = j->second.needs;
    for (size_t i = 0; i < needs.size(); ++i)
      if (needs[i].field == flag) {
        deal(l.answers, i * l.answers.size() / needs.size(), (i + 1) * l.answers.size() / needs.size());
        return out;
      }
  }
  for (const auto& [n, s] : d.sequences)
    if (s.prerequisite == flag) return orderShares(s.order, pieces);
  return out;
}
namespace {
// A slot spot's line before the items that fill it: "Fill it: Skull".
constexpr const char* kFillIt = "Fill it: ";
// "Use the Cloth", "Use the Key or the Knife": what a view that takes items
// wants next; "" where it names none.
std::string useAsk(const LevelData& d, int n, const std::function<bool(const std::string&)>& done = {}) {
  const auto names = itemsTaken(d, n, done);
  return names.empty() ? "" : "Use " + theItems(names);
}
// What follows a first step: "Use the Liquid" -> ", then use the Liquid".
std::string thenUse(const std::string& use) { return use.empty() ? "" : ", then u" + use.substr(1); }
}  // namespace

// A hotspot's second line: what the player does there.
std::string spotForm(const LevelData& d, int n, const std::function<bool(const std::string&)>& done) {
  using Form = ViewSpec::Form;
  auto v = d.views.find(n);
  const std::string use = usedIn(d, n) ? useAsk(d, n, done) : "";
  if (opensFirst(d, n)) return "Open it" + thenUse(use);
  if (v == d.views.end())
    return d.entries.count(n) || isEntry(d, n) ? "Puzzle" : usedIn(d, n) ? (use.empty() ? "Use an item" : use) : "Look";
  switch (v->second.form) {
    case Form::Lock: return "Code lock";
    case Form::Sequence: return "Buttons";
    case Form::SlotFill: {
      // What fills it: every item goes in, each named once.
      std::string names;
      for (const std::string& name : itemsTaken(d, n)) names += (names.empty() ? "" : ", ") + name;
      return names.empty() ? "Slots" : kFillIt + names;
    }
    case Form::Clue: return "Read it";
    case Form::ItemUse: return use.empty() ? "Use an item" : use;
    case Form::Tap: return "Open it";
    case Form::PickUp: return "Take it";
    case Form::Staged: return use.empty() ? "Use items" : use;
    default: return "Look";
  }
}
bool namesItsItems(const std::string& cue) {
  return (cue.rfind("Use the ", 0) == 0 || cue.rfind(kFillIt, 0) == 0) && cue.size() > std::string_view(kFillIt).size();
}

// A hotspot's name until the level's art names the thing it shows: the
// item lying there, or what its form is.
std::string spotName(const LevelData& d, int n) {
  using Form = ViewSpec::Form;
  auto v = d.views.find(n);
  if (v == d.views.end()) return d.entries.count(n) || isEntry(d, n) ? "Puzzle box" : "Corner";
  if (v->second.form == Form::PickUp && !v->second.items.empty() && !itemName(d, v->second.items.front().item).empty())
    return itemName(d, v->second.items.front().item);
  switch (v->second.form) {
    case Form::Lock: return "Lockbox";
    case Form::Sequence: return "Panel";
    case Form::Clue: return "Note";
    case Form::Tap: return "Cupboard";
    default: return "Box";
  }
}
// What a close-up asks of the player, in the band above it.
namespace {
// What a band asks, and what it says once that is done.
struct BandAsk {
  const char* asks;
  const char* done;
};
constexpr BandAsk kTap{"Tap it to open it", "It is open"};
constexpr BandAsk kTake{"Tap a thing to take it", "Nothing more to take here"};
constexpr BandAsk kUse{"Use an item here: drag it from your bag", "Done here: nothing more to use"};
// A use band that names its item: "Use the Cloth" and this.
constexpr const char* kUseTail = " here: drag it from your bag";
// A fill band that names its items: this and "Pumpkin x3, Key".
constexpr const char* kFillNamed = "Drag into the slots: ";
constexpr BandAsk kFill{"Drag the missing pieces into the slots", "Every piece is in place"};
constexpr BandAsk kPress{"Press the buttons in the right order", "Solved: the buttons are pressed"};
constexpr BandAsk kWholeBands[] = {kTap, kTake, kUse, kFill, kPress};
// A named lock's band, "<name>: set the dials, ...": from the ask on.
constexpr BandAsk kNamedBands[] = {{": set the dials", ": open"}, {": press the buttons in the right order", ": solved"}};
}  // namespace

std::string useBand(const LevelData& d, int n, const std::function<bool(const std::string&)>& done) {
  if (!usedIn(d, n)) return "";
  if (auto v = d.views.find(n); v != d.views.end() && v->second.form == ViewSpec::Form::SlotFill)
    return itemsTaken(d, n).empty() ? "" : kFillNamed + itemsFor(d, num("zoom", n));
  const std::string use = useAsk(d, n, done);
  return use.empty() ? "" : use + kUseTail;
}

std::string viewTitle(const LevelData& d, int n) {
  using Form = ViewSpec::Form;
  auto v = d.views.find(n);
  const std::string use = useBand(d, n);
  // The tap first, then what goes in: "Tap it to open it, then use the Liquid".
  if (opensFirst(d, n)) return kTap.asks + thenUse(useAsk(d, n));
  if (v == d.views.end()) return usedIn(d, n) ? (use.empty() ? kUse.asks : use) : "A closer look";
  if (!use.empty() && (v->second.form == Form::ItemUse || v->second.form == Form::Staged || v->second.form == Form::SlotFill))
    return use;
  switch (v->second.form) {
    case Form::Lock: return "A code lock: set the dials, then Check";
    case Form::Sequence: return kPress.asks;
    case Form::SlotFill: return kFill.asks;
    case Form::Clue: return "A note: remember what it says";
    case Form::ItemUse: return kUse.asks;
    case Form::Tap: return kTap.asks;
    case Form::PickUp: return kTake.asks;
    case Form::Staged: return "Use items here: drag them from your bag";
    default: return "A closer look";
  }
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
