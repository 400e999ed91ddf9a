// The words a level's views show, from its tables: a hotspot's name and
// what the player does there, a close-up's band, its hint and the clues
// that give its code away.
#include "level_art/view_words.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "level_art/forms.h"

namespace level_art {

using namespace level_runtime;
using namespace level_runtime::bands;

using J = art::SourceDoc;

namespace {

// Runs of one button pressed three times or more read as "2 seven times":
// "1, 1, then 2 seven times, then 3 six times".
std::string timesWord(size_t n) {
  static const char* words[] = {"", "once", "twice", "three times", "four times", "five times", "six times",
                                "seven times", "eight times", "nine times", "ten times", "eleven times",
                                "twelve times"};
  return n < std::size(words) ? words[n] : std::to_string(n) + " times";
}

}  // namespace

bool opensFirst(const LevelData& d, int n, const ViewTakes& t) {
  const std::string view = num("zoom", n);
  return !d.views.count(n) && t.used &&
         std::none_of(d.dropRules.begin(), d.dropRules.end(),
                      [&](const DropRule& r) { return r.view == view && r.requiredFrame <= 1; });
}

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
// A slot spot's line before the items that fill it: "Fill it: Skull".
constexpr const char* kFillIt = "Fill it: ";
// What follows a first step: "Use the Liquid" -> ", then use the Liquid".
std::string thenUse(const std::string& use) { return use.empty() ? "" : ", then u" + use.substr(1); }
}  // namespace

// What a view's hint picture shows: the code, the order, or the items
// that go there, from its tables; the level's art may say it instead.
std::string hintFor(const LevelData& d, const J& forms, int n, const ViewTakes& t) {
  const std::string view = num("zoom", n);
  if (J h = form(forms, "hints", view.c_str(), J()); h.is_string()) return h.get<std::string>();
  if (auto l = d.locks.find(n); l != d.locks.end()) return "The code: " + numbers(l->second.answers);
  if (auto s = d.sequences.find(n); s != d.sequences.end()) return "Press in turn: " + pressOrder(s->second.order);
  if (!t.items.empty()) return "Goes here: " + t.items;
  auto v = d.views.find(n);
  if (v != d.views.end() && v->second.form == ViewSpec::Form::Tap) return "Tap it to open it";
  return "Look around the room for what it needs";
}

std::string dialsOf(size_t from, size_t to) {
  return to - from == 1   ? "dial " + std::to_string(from + 1)
         : to - from == 2 ? "dials " + std::to_string(from + 1) + " and " + std::to_string(to)
                          : "dials " + std::to_string(from + 1) + " to " + std::to_string(to);
}

std::string dialShare(const std::vector<int>& answers, size_t from, size_t to,
                      const std::function<std::string(int)>& face) {
  to = std::min(to, answers.size());
  if (to <= from) return "";
  const std::string which = dialsOf(from, to);
  std::string values;
  for (size_t i = from; i < to; ++i) values += std::string(values.empty() ? "" : " ").append(face ? face(answers[i]) : std::to_string(answers[i]));
  return which + ": " + values;
}

namespace {
// Where a press order is cut to deal it out in n shares: between its runs
// ("4 x5", "1 x9"), so that no run is split; n + 1 bounds, 0 first.
std::vector<size_t> runCuts(const std::vector<int>& order, size_t n) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < order.size(); ++i)
    if (i == 0 || order[i] != order[i - 1]) starts.push_back(i);
  std::vector<size_t> cuts;
  for (size_t k = 0; k <= n; ++k) {
    const size_t r = k * starts.size() / n;
    cuts.push_back(r < starts.size() ? starts[r] : order.size());
  }
  return cuts;
}
}  // namespace

std::vector<std::string> orderShares(const std::vector<int>& order, size_t n) {
  const std::vector<size_t> cuts = runCuts(order, n);
  std::vector<std::string> out;
  for (size_t k = 0; k < n; ++k) {
    const std::vector<int> part(order.begin() + static_cast<long>(cuts[k]), order.begin() + static_cast<long>(cuts[k + 1]));
    out.push_back(part.empty() ? "" : (k == 0 ? "first " : "then ") + pressOrder(part));
  }
  return out;
}

std::string pressShare(const std::vector<int>& order, size_t from, size_t to,
                       const std::function<std::string(int)>& face) {
  to = std::min(to, order.size());
  if (to <= from) return "";
  const std::string which = to - from == 1   ? "press " + std::to_string(from + 1)
                            : to - from == 2 ? "presses " + std::to_string(from + 1) + " and " + std::to_string(to)
                                             : "presses " + std::to_string(from + 1) + " to " + std::to_string(to);
  return which + " of " + std::to_string(order.size()) + ": " +
         pressOrder({order.begin() + static_cast<long>(from), order.begin() + static_cast<long>(to)}, face);
}

std::vector<OrderShare> dealtOrder(const LevelData& d, const SequenceSpec& s) {
  std::vector<std::string> flags = {s.prerequisite};
  const bool pieces = std::any_of(d.piecesWindows.begin(), d.piecesWindows.end(),
                                  [&](const auto& w) { return w.second.flag == s.prerequisite; });
  if (!pieces)
    for (const Need& need : s.alsoNeeds)
      if (std::find(flags.begin(), flags.end(), need.field) == flags.end()) flags.push_back(need.field);
  std::vector<size_t> cuts = runCuts(s.order, flags.size());
  // Too few runs to go round: each flag still gets presses of its own.
  if (std::adjacent_find(cuts.begin(), cuts.end()) != cuts.end() && s.order.size() >= flags.size())
    for (size_t k = 0; k <= flags.size(); ++k) cuts[k] = k * s.order.size() / flags.size();
  std::vector<OrderShare> out;
  for (size_t k = 0; k < flags.size(); ++k) out.push_back({flags[k], cuts[k], cuts[k + 1]});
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
  for (const auto& [n, s] : d.sequences) {
    const std::vector<OrderShare> shares = dealtOrder(d, s);
    for (const OrderShare& share : shares)
      if (share.flag == flag)
        return shares.size() == 1 ? pressOrder(s.order) : pressShare(s.order, share.from, share.to);
  }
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
  // An order a pieces window gives is not dealt further (dealtOrder).
  for (const auto& [n, s] : d.sequences)
    if (s.prerequisite == flag) return orderShares(s.order, pieces);
  return out;
}
std::map<std::string, std::map<std::string, std::string>> stillFillShares(const LevelData& d) {
  std::map<std::string, std::vector<std::string>> fills;
  std::map<std::string, std::string> flags;
  for (const DropRule& r : d.dropRules)
    if (r.kind == DropRule::Kind::Fill && r.outcome == DropRule::Outcome::FlagOnly && r.marks.empty()) {
      fills[r.target].push_back(r.subClip);
      flags[r.target] = r.fillFlag;
    }
  std::map<std::string, std::map<std::string, std::string>> out;
  for (const auto& [clip, parts] : fills) {
    const std::vector<std::string> shares = clueShares(d, flags[clip], parts.size());
    if (std::any_of(shares.begin(), shares.end(), [](const std::string& s) { return s.empty(); })) continue;
    for (size_t i = 0; i < parts.size(); ++i) out[clip][parts[i]] = shares[i];
  }
  return out;
}

// A hotspot's second line: what the player does there.
std::string spotForm(const LevelData& d, int n, const ViewTakes& t, const std::string& use) {
  using Form = ViewSpec::Form;
  auto v = d.views.find(n);
  if (opensFirst(d, n, t)) return "Open it" + thenUse(use);
  if (v == d.views.end())
    return d.entries.count(n) || t.entry ? "Puzzle" : t.used ? (use.empty() ? "Use an item" : use) : "Look";
  switch (v->second.form) {
    case Form::Lock: return "Code lock";
    case Form::Sequence: return "Buttons";
    case Form::SlotFill: {
      // What fills it: every item goes in, each named once.
      std::string names;
      for (const std::string& name : t.taken) names += (names.empty() ? "" : ", ") + name;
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
// A spot's second line says what to do there, not what mechanism it holds.
// A frame for each stage of a view that takes items in turn. A close-up with
// nothing to do promises nothing: what it shows is the level's own art, and
// only that art can say a thing there is to be read (its spot's "captions").
std::vector<std::string> spotCues(const LevelData& d, int v, const ViewTakes& t) {
  static const std::map<std::string, std::string> cues = {
      {"Buttons", "Press them"}, {"Slots", "Fill it"}, {"Look", "Only scenery"}};
  auto cueOf = [&](const std::string& form) {
    auto cue = cues.find(form);
    return cue == cues.end() ? form : cue->second;
  };
  auto view = d.views.find(v);
  if (view == d.views.end() || view->second.form != ViewSpec::Form::Staged || view->second.stages.size() < 2)
    return {cueOf(spotForm(d, v, t, t.ask))};
  std::vector<std::string> out;
  for (const std::string& use : t.stageAsks) out.push_back(cueOf(spotForm(d, v, t, use)));
  return out;
}

bool lineGoesWhenDone(const LevelData& d, int v, const ViewTakes& t) {
  using Form = ViewSpec::Form;
  auto view = d.views.find(v);
  // A board's return view is done once the board is solved and the view has
  // played on (its entry's follow flag), not when its slots are full.
  auto entry = d.entries.find(v);
  const bool follows = entry != d.entries.end() && !entry->second.followFlag.empty();
  if (view == d.views.end() || (!follows && (t.entry || d.entries.count(v))) || opensFirst(d, v, t)) return false;
  // Items taken in turn: the last one asked for is in once all are.
  if (view->second.form == Form::Staged) return view->second.stages.size() >= 2;
  const Form f = view->second.form;
  // A spot to take from is hidden once taken, but where no rule hides it,
  // its "Take it" would go on asking for what is gone.
  if (f == Form::PickUp) {
    const std::string spot = "zoom" + std::to_string(v);
    return !view->second.items.empty() && std::none_of(d.hideRules.begin(), d.hideRules.end(), [&](const HideRule& r) {
      return std::find(r.parts.begin(), r.parts.end(), spot) != r.parts.end();
    });
  }
  if (view->second.stateVar.empty()) return false;
  // A lock's "Code lock" and a clue's "Read it" say what the thing is, done or not.
  return f == Form::ItemUse || f == Form::SlotFill || f == Form::Tap || f == Form::Sequence;
}

std::string lineWhenDone(const std::string& clue) { return clue.empty() ? "" : "Read it"; }

std::string spotName(const LevelData& d, int n, const ViewTakes& t) {
  using Form = ViewSpec::Form;
  auto v = d.views.find(n);
  if (v == d.views.end()) return d.entries.count(n) || t.entry ? "Puzzle box" : "Corner";
  if (v->second.form == Form::PickUp && !v->second.items.empty() && !t.lying.empty()) return t.lying;
  switch (v->second.form) {
    case Form::Lock: return "Lockbox";
    case Form::Sequence: return "Panel";
    case Form::Clue: return "Note";
    case Form::Tap: return "Cupboard";
    default: return "Box";
  }
}
std::string viewTitle(const LevelData& d, int n, const ViewTakes& t) {
  using Form = ViewSpec::Form;
  auto v = d.views.find(n);
  const std::string& use = t.band;
  // The tap first, then what goes in: "Tap it to open it, then use the Liquid".
  if (opensFirst(d, n, t)) return kTap.asks + thenUse(t.ask);
  if (v == d.views.end()) return t.used ? (use.empty() ? kUse.asks : use) : "A closer look";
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

}  // namespace level_art
