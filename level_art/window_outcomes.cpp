// What a window or an item use leaves the player with, and how a window opens.
#include "level_art/window_outcomes.h"

#include "level_art/clue_steps.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>

#include "level_art/forms.h"
#include "level_art/clip_art.h"
#include "level_art/view_words.h"

namespace level_art {

using namespace level_runtime;

using J = art::SourceDoc;
using Form = ViewSpec::Form;

namespace {

// Whether two names share a word ("fire stick" and "stick"; "firestick" and
// "fire stick" as one written together).
bool sharesAWord(const std::string& a, const std::string& b) {
  auto words = [](const std::string& s) {
    std::vector<std::string> out;
    std::string w;
    for (char ch : s + " ")
      if (std::isalpha(static_cast<unsigned char>(ch))) w += ch;
      else if (!w.empty()) out.push_back(w), w.clear();
    return out;
  };
  auto squeezed = [](std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
  };
  if (squeezed(a) == squeezed(b)) return true;
  for (const std::string& x : words(a))
    for (const std::string& y : words(b))
      if (x == y && x.size() > 2) return true;
  return false;
}

// "a Cutter", "an Apple".
std::string withArticle(const std::string& name) {
  const bool vowel = !name.empty() && std::string("aeiou").find(static_cast<char>(
                                          std::tolower(static_cast<unsigned char>(name[0])))) != std::string::npos;
  return (vowel ? "an " : "a ") + name;
}

// "a Key", "a Key and a Rope", "a Key, a Rope and an Apple".
std::string listed(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i)
    out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + withArticle(names[i]);
  return out;
}

// The flags a window sets, as its tables and its level's handler name them.
std::vector<std::string> windowSets(const LevelData& d, int k) {
  std::vector<std::string> out;
  if (d.innerWindows.count(k) || d.windowFlags.count(k)) out.push_back(d.windowFlag(k));
  if (auto p = d.piecesWindows.find(k); p != d.piecesWindows.end()) out.push_back(p->second.flag);
  if (auto c = d.combineWindows.find(k); c != d.combineWindows.end()) {
    out.push_back(c->second.opened);
    for (const auto& [frame, f] : c->second.stages) out.push_back(f);
  }
  if (auto st = d.windowStages.find(k); st != d.windowStages.end())
    for (const auto& [frame, f] : st->second) out.push_back(f);
  for (const DropRule& r : d.dropRules)
    if (r.view == num("iner", k)) out.insert(out.end(), {r.hitFlag, r.fillFlag});
  return out;
}

// Which lock each flag moves on, read from the tables once for every clip:
// the first lock or button row whose clue it is (`opens`), and the first
// that needs it among others (`nearer`).
struct ReadiedBy {
  std::map<std::string, WindowFacts::Readies> opens, nearer;

  explicit ReadiedBy(const LevelData& d) {
    auto add = [&](std::map<std::string, WindowFacts::Readies>& to, const std::string& f, int n, bool open) {
      if (!f.empty()) to.try_emplace(f, WindowFacts::Readies{n, sceneOf(d, num("zoom", n)), open});
    };
    for (const auto& [n, l] : d.locks) add(opens, l.prerequisite, n, true);
    for (const auto& [n, s] : d.sequences) add(opens, s.prerequisite, n, true);
    for (const auto& [n, s] : d.sequences)
      for (const Need& need : s.alsoNeeds) add(nearer, need.field, n, false);
    for (const auto& [n, j] : d.jointClues)
      for (const Need& need : j.needs) add(nearer, need.field, n, false);
  }
  // The lock the first of the flags that opens one opens, else the first
  // one brings nearer; none for neither.
  std::optional<WindowFacts::Readies> of(const std::vector<std::string>& flags) const {
    for (const auto* by : {&opens, &nearer})
      for (const std::string& f : flags)
        if (auto it = by->find(f); it != by->end()) return it->second;
    return std::nullopt;
  }
};

// The last named thing window `k` looks at; "" for none.
std::string lookedAt(const LevelData& d, const Tables& tables, int k) {
  std::string held;
  for (const auto& [item, window] : d.inspect)
    if (window == k && !tables.item(item).empty()) held = tables.item(item);
  return held;
}

// The name a lock's spot shows, by its view.
using LockNamed = std::function<std::string(int)>;
// The items a clip's art hands out, by the numbers of its "objN" parts.
using HeldParts = std::function<std::vector<int>(const std::string&)>;

// "The Safe in Room 2 can open now" where the lock can open, "One step
// nearer to opening the Safe in Room 2" where it needs more.
std::string lockLine(const LockNamed& lockName, const WindowFacts::Readies& r) {
  const std::string where = lockName(r.view) + (r.room ? " in Room " + std::to_string(r.room) : "");
  return r.opens ? "The " + where + " can open now" : "One step nearer to opening the " + where;
}

}  // namespace

std::map<std::string, std::string> tapOpened(const LevelData& d) { return tapOpened(d, readTables(d, {})); }

std::map<std::string, std::string> tapOpened(const LevelData& d, const Tables& tables) {
  return windowFacts(d, tables).tapped;
}

WindowFacts windowFacts(const LevelData& d, const Tables& tables) {
  WindowFacts facts;
  const ReadiedBy readies(d);
  auto named = [&](int item) { return lower(tables.item(item)); };
  std::set<int> windows;
  for (const auto& [item, k] : d.inspect) windows.insert(k);
  for (int k : windows) {
    WindowFacts::Clip& c = facts.clips[num("in", k) + "_mc"];
    auto combine = d.combineWindows.find(k);
    if (combine != d.combineWindows.end()) c.items.push_back(combine->second.item.item);
    if (auto w = d.windowItems.find(k); w != d.windowItems.end()) c.items.push_back(w->second.item);
    // What a drop there leaves was made of the things joined when it bears
    // one of their names (the Sickle Head and the Stick make a Sickle);
    // else the drop only opened what held it (the Key and the Box).
    for (const auto& [item, w] : d.inspect)
      if (w == k) c.joined.push_back(named(item));
    for (const DropRule& r : d.dropRules)
      if (r.view == num("iner", k)) c.joined.push_back(named(r.item));
    if (combine != d.combineWindows.end() && combine->second.opened.rfind('i', 0) == 0)
      c.joined.push_back(named(std::atoi(combine->second.opened.c_str() + 1)));
    c.held = lookedAt(d, tables, k);
    c.lock = readies.of(windowSets(d, k));
  }
  for (const auto& [n, v] : d.views) {
    if (v.form != Form::ItemUse) continue;
    const std::string cls = clipOf(n);
    WindowFacts::Clip& c = facts.clips[cls];
    c.use = true;
    c.view = n;
    for (const ItemInside& it : v.items) c.items.push_back(it.item);
    std::vector<std::string> flags{v.stateVar};
    for (const DropRule& r : d.dropRules)
      if (r.target == cls) flags.push_back(r.hitFlag);
    c.used = tables.dropsOn(cls).any;
    c.lock = readies.of(flags);
  }
  for (const DropRule& r : d.dropRules) {
    const std::string& cls = r.target;
    if (cls.rfind("in", 0) == 0 && cls.size() >= 6 && cls.compare(cls.size() - 3, 3, "_mc") == 0)
      facts.droppedOn.insert(cls);
  }
  // A tap opens a wired window no drop or stage moves on; what it looks at
  // is the window's own, read above.
  for (const auto& [k, f] : d.innerWindows) {
    const std::string cls = num("in", k) + "_mc";
    if (f != InnerForm::Wiring || facts.droppedOn.count(cls) || d.windowStages.count(k)) continue;
    auto c = facts.clips.find(cls);
    facts.tapped[cls] = c == facts.clips.end() ? "" : c->second.held;
  }
  return facts;
}

namespace {

// What each clip leaves the player with, read through `held` and `lockName`
// so the same words come before drawing and from a document.
std::map<std::string, std::string> outcomesOf(const WindowFacts& facts, const Tables& tables, const HeldParts& held,
                                              const LockNamed& lockName) {
  std::map<std::string, std::string> out;
  // The items a clip hands out: its tables', and those its art holds.
  auto given = [&](const std::string& cls, std::vector<int> items) {
    for (int item : held(cls)) items.push_back(item);
    std::vector<std::string> found;
    for (int item : items)
      if (const std::string& n = tables.item(item); !n.empty() && std::find(found.begin(), found.end(), n) == found.end())
        found.push_back(n);
    return found;
  };
  // Handed out, a thing waits on its card to be taken, and the line stays
  // once it is: it says what came of it, not where the thing goes.
  auto bagged = [](const std::string& how, const std::vector<std::string>& names) { return how + listed(names); };
  for (const auto& [cls, c] : facts.clips) {
    const auto names = given(cls, c.items);
    if (c.use) {
      if (!names.empty()) out[cls] = bagged("You found ", names);
      else if (c.lock) out[cls] = lockLine(lockName, *c.lock);
      else out[cls] = c.used.empty() ? "The " + lockName(c.view) + " is open now"
                                     : "The " + c.used + " opened the " + lockName(c.view);
    } else if (!names.empty()) {
      const std::vector<std::string>& joined = c.joined;
      const bool made = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
        return std::any_of(joined.begin(), joined.end(), [&](const std::string& j) { return sharesAWord(lower(n), j); });
      });
      out[cls] = bagged(made ? "You made " : "You found ", names);
    } else if (c.lock) {
      out[cls] = lockLine(lockName, *c.lock);
    } else {
      // Nothing to name: what is left is the rest of the room.
      out[cls] = c.held.empty() ? "Nothing more to do here" : "Nothing more to do with the " + c.held;
    }
  }
  return out;
}

// A part name "objN" and its N; 0 for any other.
int heldItem(const std::string& name) {
  if (name.size() <= 3 || name.rfind("obj", 0) != 0 ||
      !std::all_of(name.begin() + 3, name.end(), [](unsigned char c) { return std::isdigit(c); }))
    return 0;
  return std::atoi(name.c_str() + 3);
}

}  // namespace

std::map<std::string, std::string> outcomes(const J& source, const LevelData& d) {
  const J* symbols = source.contains("symbols") && source["symbols"].is_object() ? &source["symbols"] : nullptr;
  auto held = [&](const std::string& cls) {
    std::vector<int> items;
    if (symbols && symbols->contains(cls) && (*symbols)[cls].is_object() && (*symbols)[cls].contains("parts") &&
        (*symbols)[cls]["parts"].is_object())
      for (const auto& [name, part] : (*symbols)[cls]["parts"].items())
        if (const int item = heldItem(name)) items.push_back(item);
    return items;
  };
  const Tables tables = readTables(d, {});
  return outcomesOf(windowFacts(d, tables), tables, held, [&](int view) { return lockName(source, d, tables, view); });
}

std::map<std::string, std::string> decideOutcomes(const LevelData& d, const LevelScreens& screens,
                                                  const LockModels& locks, const Origin& origin) {
  const Tables tables = readTables(d, screens);
  return decideOutcomes(windowFacts(d, tables), screens, tables, locks, origin);
}

std::map<std::string, std::string> decideOutcomes(const WindowFacts& facts, const LevelScreens& screens,
                                                  const Tables& tables, const LockModels& locks, const Origin& origin) {
  // A clip holds the things its tables hand out as the builder draws them,
  // and those the level's art adds to it, less those it takes away.
  auto held = [&](const std::string& cls) {
    std::vector<int> items;
    std::vector<std::string> parts;
    if (auto c = screens.clips.find(cls); c != screens.clips.end())
      for (const auto& [part, id] : c->second.items) parts.push_back(part);
    const J& own = origin.symbols();
    if (auto s = own.find(cls); s != own.end() && s->is_object() && s->contains("parts") && (*s)["parts"].is_object())
      for (const auto& [name, part] : (*s)["parts"].items())
        if (!part.is_null() && std::find(parts.begin(), parts.end(), name) == parts.end()) parts.push_back(name);
    for (const std::string& name : parts)
      if (const int item = heldItem(name); item && !origin.took(cls, Origin::part(name))) items.push_back(item);
    return items;
  };
  auto lock = [&](int view) {
    for (const LockModel& l : locks.locks)
      if (l.target.view == view && !l.name.empty()) return l.name;
    const std::string l = locks.spot(view);
    return l.empty() ? tables.spot(view).name : l;
  };
  return outcomesOf(facts, tables, held, lock);
}

// An item used with nothing else to show says what came of it: which
// uses hand nothing out the tables said before the stage; what the clip
// shows is read here.
void useDone(const J& source, const LockModels& locks, ClueWords& words) {
  if (!source.contains("symbols")) return;
  const J& symbols = source["symbols"];
  for (const auto& use : locks.bareUses) {
    const std::string& cls = use.second;
    if (!symbols.contains(cls) || !symbols[cls].is_object()) continue;
    const J& clip = symbols[cls];
    // Drawn with its line already (drawUseLine).
    if (clip.contains("parts") && clip["parts"].is_object() && clip["parts"].contains("useDone")) continue;
    if ((clip.contains("captions") && !words.captionsDropped(TextAt{cls, "", {}, "captions", ""})) ||
        !words.now(TextAt{cls, "", {}, "label", ""}, clip.value("label", std::string())).empty())
      continue;
    // A code drawn on it already tells what came of it.
    bool told = std::any_of(words.lines.begin(), words.lines.end(),
                            [&](const ClueWords::Line& l) { return l.clip == cls && l.key.rfind("clueCode", 0) == 0; });
    if (told || codeDrawn(clip)) continue;
    if (auto said = words.outcomes.find(cls); said != words.outcomes.end())
      words.lines.push_back({cls, "useDone", said->second, "", ClueWords::Why::UseDone, use.first, ""});
  }
}

}  // namespace level_art
