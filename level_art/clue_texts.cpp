// Clues named for their locks, and codes drawn where their flags are set.
#include "level_art/clue_texts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "level_art/forms.h"
#include "level_art/clip_art.h"
#include "level_art/view_words.h"

namespace level_art {

using namespace level_runtime;

namespace {

using J = art::SourceDoc;
using Form = ViewSpec::Form;

int sceneOf(const LevelData& d, const std::string& screen) {
  auto it = d.backScene.find(screen);
  return it == d.backScene.end() || it->second.rfind("main", 0) != 0 ? 0 : std::atoi(it->second.c_str() + 4);
}

bool hasClip(Form f) { return f != Form::Plain && f != Form::Clue && f != Form::PickUp; }

// Parts that say something other than a clue: the hint gives every code,
// the band and the buttons name the screen, a dial's marks are its faces.
bool notAClue(const std::string& name) {
  static const std::set<std::string> skip = {"hint_btn", "screenTitle", "downbtn", "closeBtn", "backbtn", "lock1", "loadMc1"};
  if (skip.count(name) || name.rfind("mark", 0) == 0) return true;
  return name.size() > 1 && name[0] == 'q' && (std::isdigit(static_cast<unsigned char>(name[1])) || name[1] == '{');
}

// Calls f on every string a part and what it holds show, symbols included.
template <class Doc, class F>
void eachText(Doc& symbols, Doc& part, F&& f, std::set<std::string>& seen, int depth = 0) {
  if (!part.is_object() || depth > 6) return;
  for (const char* key : {"label", "text"})
    if (auto it = part.find(key); it != part.end() && it->is_string()) f(*it, part);
  if (auto it = part.find("captions"); it != part.end() && it->is_array())
    for (auto& c : *it)
      if (c.is_string()) f(c, part);
  if (auto it = part.find("texts"); it != part.end() && it->is_object())
    for (auto& [lang, t] : it->items())
      if (t.is_string()) f(t, part);
  if (auto it = part.find("parts"); it != part.end()) {
    if (it->is_object()) {
      for (auto& [name, p] : it->items())
        if (!notAClue(name)) eachText(symbols, p, f, seen, depth + 1);
    } else if (it->is_array()) {
      for (auto& p : *it) eachText(symbols, p, f, seen, depth + 1);
    }
  }
  if (auto it = part.find("symbol"); it != part.end() && it->is_string()) {
    const std::string cls = it->template get<std::string>();
    auto sym = symbols.find(cls);
    if (sym != symbols.end() && seen.insert(cls).second) eachText(symbols, *sym, f, seen, depth + 1);
  }
}

template <class Doc, class F>
void placeEach(Doc& source, const CluePlace& place, F&& f) {
  auto symbols = source.find("symbols");
  if (symbols == source.end() || !symbols->is_object()) return;
  std::set<std::string> seen;
  auto game = symbols->find("gameMc");
  if (game != symbols->end() && game->contains("screens")) {
    auto& screens = (*game)["screens"];
    if (auto s = screens.find(place.screen); s != screens.end()) eachText(*symbols, *s, f, seen);
  }
  if (!place.clip.empty())
    if (auto c = symbols->find(place.clip); c != symbols->end() && seen.insert(place.clip).second)
      eachText(*symbols, *c, f, seen);
}

int countWord(const std::string& w) {
  static const std::map<std::string, int> words = {
      {"twice", 2},    {"three", 3},   {"four", 4},      {"five", 5},      {"six", 6},      {"seven", 7},
      {"eight", 8},    {"nine", 9},    {"ten", 10},      {"eleven", 11},   {"twelve", 12},  {"thirteen", 13},
      {"fourteen", 14}, {"fifteen", 15}, {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19},
      {"twenty", 20}};
  auto it = words.find(w);
  if (it != words.end()) return it->second;
  return !w.empty() && std::all_of(w.begin(), w.end(), ::isdigit) ? std::atoi(w.c_str()) : 0;
}

// One text read as a share: where it starts (-1: anywhere) and its values.
struct Reading {
  int start = -1;
  std::vector<int> values;
};

Reading readText(const std::string& text, const std::map<std::string, int>& symbols) {
  Reading r;
  const std::string low = lower(text);
  const size_t colon = low.rfind(':');
  const std::string head = colon == std::string::npos ? "" : low.substr(0, colon);
  const std::string body = colon == std::string::npos ? text : text.substr(colon + 1);
  if (auto dial = head.rfind("dial"); dial != std::string::npos) {
    // "dials 3 and 4": the first dial follows the word; "Five dials" starts at
    // dial 1; in a lock's name ("Dial box in Room 2") the word says nowhere.
    size_t at = dial + 4;
    if (at < head.size() && head[at] == 's') ++at;
    while (at < head.size() && head[at] == ' ') ++at;
    if (at < head.size() && std::isdigit(static_cast<unsigned char>(head[at]))) r.start = std::atoi(head.c_str() + at) - 1;
    else if (at == head.size()) r.start = 0;
  }
  if (head.find("first") != std::string::npos || low.find("begins") != std::string::npos) r.start = 0;
  std::vector<std::string> tokens;
  std::string cur;
  for (char ch : body) {
    if (ch == ' ' || ch == ',' || ch == ';') {
      if (!cur.empty()) tokens.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) tokens.push_back(cur);
  int dots = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    const std::string w = lower(t);
    if (auto s = symbols.find(t); s != symbols.end()) {
      r.values.push_back(s->second);
    } else if (w == "." && r.values.empty()) {
      ++dots;
    } else if (w.size() > 1 && w[0] == 'x' && std::all_of(w.begin() + 1, w.end(), ::isdigit) && !r.values.empty()) {
      r.values.insert(r.values.end(), std::max(0, std::atoi(w.c_str() + 1) - 1), r.values.back());
    } else if ((w == "times" || w == "twice") && !r.values.empty()) {
      const int n = w == "twice" ? 2 : i > 0 ? countWord(lower(tokens[i - 1])) : 0;
      r.values.insert(r.values.end(), std::max(0, n - 1), r.values.back());
    } else if (w == "first" || w == "begins") {
      if (r.values.empty()) r.start = 0;
    } else if (std::all_of(w.begin(), w.end(), ::isdigit)) {
      // A number no dial shows breaks the run.
      r.values.push_back(-1);
    } else if (static_cast<unsigned char>(t[0]) >= 0x80) {
      // Symbols run together: "▲▲●".
      std::string rest = t;
      std::vector<int> got;
      while (!rest.empty()) {
        size_t best = 0;
        int value = 0;
        for (const auto& [mark, v] : symbols)
          if (mark.size() > best && rest.compare(0, mark.size(), mark) == 0) best = mark.size(), value = v;
        if (!best) break;
        got.push_back(value);
        rest.erase(0, best);
      }
      if (rest.empty()) r.values.insert(r.values.end(), got.begin(), got.end());
    }
  }
  if (head.find("both") != std::string::npos && r.values.size() == 1) r.values.push_back(r.values.front());
  if (dots && r.start < 0) r.start = dots;
  return r;
}

// Where a reading fits the code: its first dial, or none.
std::vector<size_t> fits(const Reading& r, const std::vector<int>& code) {
  std::vector<size_t> at;
  if (r.values.empty() || r.values.size() > code.size()) return at;
  for (size_t p = 0; p + r.values.size() <= code.size(); ++p) {
    if (r.start >= 0 && p != static_cast<size_t>(r.start)) continue;
    if (std::equal(r.values.begin(), r.values.end(), code.begin() + static_cast<long>(p))) at.push_back(p);
  }
  return at;
}

// A share of a target's code as a clue says it, before it is named.
std::string shareText(const ClueTarget& t, size_t from, size_t to, const std::map<std::string, int>& symbols) {
  std::map<int, std::string> face;
  for (const auto& [mark, v] : symbols) face.emplace(v, mark);
  auto say = [&](int v) { return face.count(v) ? face[v] : std::to_string(v); };
  if (t.presses) {
    const std::string out = pressOrder({t.code.begin() + static_cast<long>(from), t.code.begin() + static_cast<long>(to)}, say);
    return from > 0 ? "then " + out : to < t.code.size() ? "first " + out : out;
  }
  if (from > 0 || to < t.code.size()) return dialShare(t.code, from, to, say);
  std::string values;
  for (size_t i = from; i < to; ++i) values += (values.empty() ? "" : " ") + say(t.code[i]);
  return values;
}

// The positions of a code a text gives.
std::vector<bool> covers(const std::string& text, const std::vector<int>& code, const std::map<std::string, int>& symbols) {
  std::vector<bool> out(code.size(), false);
  const Reading r = readText(text, symbols);
  for (size_t p : fits(r, code))
    for (size_t i = p; i < p + r.values.size(); ++i) out[i] = true;
  return out;
}

bool says(const std::string& text, const std::string& name) {
  const std::string t = lower(text), n = lower(name);
  for (size_t at = t.find(n); at != std::string::npos; at = t.find(n, at + 1)) {
    const bool start = at == 0 || !std::isalpha(static_cast<unsigned char>(t[at - 1]));
    const size_t end = at + n.size();
    if (start && (end == t.size() || !std::isalpha(static_cast<unsigned char>(t[end])))) return true;
  }
  return false;
}

// "The safe: 7 6" -> "The safe in Room 4: 7 6": the room after the lock's name.
std::string withRoom(const std::string& text, const std::string& name, int room) {
  const std::string t = lower(text), n = lower(name);
  for (size_t at = t.find(n); at != std::string::npos; at = t.find(n, at + 1)) {
    const size_t end = at + n.size();
    if ((at == 0 || !std::isalpha(static_cast<unsigned char>(t[at - 1]))) &&
        (end == t.size() || !std::isalpha(static_cast<unsigned char>(t[end]))))
      return text.substr(0, end) + " in Room " + std::to_string(room) + text.substr(end);
  }
  return text;
}

// "Locker, dials 1 and 2: 6 4", "Safe in Room 1: 3 9 8 6 5 4".
std::string named(const std::string& name, int room, const std::string& text) {
  const std::string who = name + (room ? " in Room " + std::to_string(room) : "");
  const std::string low = lower(text);
  if (low.rfind("dial", 0) == 0 || low.rfind("both", 0) == 0) {
    std::string rest = text;
    rest[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
    return who + ", " + rest;
  }
  return who + ": " + text;
}

// "1 to 9", or each dial's top where they differ.
std::string dialRange(const J& clip, size_t dials) {
  std::vector<int> tops;
  const J parts = clip.is_object() ? clip.value("parts", J::object()) : J::object();
  for (size_t i = 1; i <= dials; ++i) {
    J q = parts.is_object() ? parts.value(num("q", static_cast<int>(i)), J()) : J();
    if (!q.is_object() || !q.contains("frames")) q = parts.is_object() ? parts.value("q{i}", J()) : J();
    if (!q.is_object() || !q["frames"].is_number_integer()) return "";
    tops.push_back(q["frames"].get<int>() - 1);
  }
  if (tops.empty()) return "";
  if (std::all_of(tops.begin(), tops.end(), [&](int t) { return t == tops.front(); }))
    return "1 to " + std::to_string(tops.front());
  std::string out;
  for (int t : tops) out += (out.empty() ? "" : ", ") + std::to_string(t);
  return "they go up to " + out;
}

// Dials that each stop at their answer give the code away, on the view's
// line of how far they turn and to any player trying them: they turn alike,
// as far as the longest of them.
void dialsAlike(J& symbols, const LevelData& d) {
  for (const auto& [n, l] : d.locks) {
    if (l.answers.size() < 2 || !symbols.contains(clipOf(n)) || !symbols[clipOf(n)].contains("parts")) continue;
    J& parts = symbols[clipOf(n)]["parts"];
    if (!parts.is_object()) continue;
    std::vector<int> tops;
    for (size_t i = 1; i <= l.answers.size(); ++i) {
      const std::string q = num("q", static_cast<int>(i));
      const J& dial = parts.contains(q) && parts[q].contains("frames") ? parts[q] : parts.value("q{i}", J());
      if (!dial.is_object() || !dial.contains("frames") || !dial["frames"].is_number_integer()) break;
      tops.push_back(dial["frames"].get<int>() - 1);
    }
    if (tops != l.answers || std::all_of(tops.begin(), tops.end(), [&](int t) { return t == tops.front(); })) continue;
    const int frames = *std::max_element(tops.begin(), tops.end()) + 1;
    for (size_t i = 1; i <= l.answers.size(); ++i) {
      const std::string q = num("q", static_cast<int>(i));
      if (parts.contains(q) && parts[q].is_object()) parts[q]["frames"] = frames;
    }
  }
}

// A lock view says whose lock it is and how far its dials turn.
void nameLockViews(J& source, const LevelData& d, const Origin& origin) {
  if (!source.contains("symbols") || !source["symbols"].contains("gameMc")) return;
  J& symbols = source["symbols"];
  J& screens = symbols["gameMc"]["screens"];
  auto each = [&](int n, size_t dials) {
    const std::string label = num("zoom", n);
    if (!screens.contains(label) || !screens[label].contains("parts")) return;
    J& parts = screens[label]["parts"];
    const std::string name = lockName(source, d, n);
    if (parts.contains("screenTitle") && !origin.gave("gameMc", Origin::screenPart(label, "screenTitle"), "text")) {
      const std::string range = dials ? dialRange(symbols.value(clipOf(n), J()), dials) : "";
      parts["screenTitle"]["text"] = dials ? name + ": set the dials" + (range.empty() ? "" : ", " + range) + ", then Check"
                                           : name + ": press the buttons in the right order";
    }
  };
  for (const auto& [n, l] : d.locks)
    if (d.views.count(n) && d.views.at(n).form == Form::Lock) each(n, l.answers.size());
  for (const auto& [n, s] : d.sequences)
    if (d.views.count(n) && d.views.at(n).form == Form::Sequence) each(n, 0);
}

// Whether a part's box holds the text at the smallest size, wrapped. A
// part sized by a template it shares with others is a small piece.
bool roomFor(const J& part, const std::string& text, const std::string& was) {
  auto size = part.find("size");
  if (size == part.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number()) return was.size() > 12;
  const double w = (*size)[0].get<double>(), h = (*size)[1].get<double>();
  const int lines = std::max(1, static_cast<int>((h - 4) / 14));
  return textWidthAt(text, 10) + 10 <= (w - 8) * lines * 0.8;
}

// Dark writing on a light clip, light on a dark one.
const char* inkFor(const J& clip) {
  const std::string fill = clip.value("fill", std::string("#6e5c42"));
  if (fill.size() < 7 || fill[0] != '#') return "#fff3c4";
  auto channel = [&](size_t at) { return std::stoi(fill.substr(at, 2), nullptr, 16); };
  const size_t off = fill.size() == 9 ? 3 : 1;
  const int light = channel(off) * 3 + channel(off + 2) * 6 + channel(off + 4);
  return light > 1300 ? "#2a1c08" : "#fff3c4";
}

// A line under what a clip holds, on its last frame: the clip grows a row for it.
void lastFrameLine(J& clip, const std::string& key, const std::string& text) {
  const int frames = clip.value("frames", 1);
  J& size = clip["size"];
  if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) size = {160, 60};
  const int w = static_cast<int>(size[0].get<double>()), h = static_cast<int>(size[1].get<double>());
  const int lineW = std::max(w - 12, 60);
  const int lines = std::max(2, (textWidthAt(text, 12) + 24) / std::max(1, lineW - 12) + 1);
  const int lineH = lines * 17 + 6;
  size[1] = h + lineH + 4;
  J& parts = clip["parts"];
  if (!parts.is_object()) parts = J::object();
  parts[key] = {{"kind", "text"}, {"text", text},        {"at", {6, h + 2}},     {"size", {lineW, lineH}},
                {"textSize", 12}, {"color", inkFor(clip)}, {"align", "centre"}, {"on", frames}};
}

// A note whose own line gives the dials its named line gives says them once:
// the named line stays under the note's title, unless the note's own line
// gives dials the named one does not, which then goes.
void sayOnce(J& source, const LevelData& d, const std::vector<ClueTarget>& targets) {
  J& screens = source["symbols"]["gameMc"]["screens"];
  for (const ClueTarget& t : targets) {
    const auto symbols = targetSymbols(source, t);
    for (const ClueTarget::Share& share : t.shares)
      for (const CluePlace& place : placesSetting(d, share.flag)) {
        if (!screens.contains(place.screen) || !screens[place.screen].contains("parts") ||
            !screens[place.screen]["parts"].is_object())
          continue;
        for (auto& [name, note] : screens[place.screen]["parts"].items()) {
          if (!note.is_object() || !note.contains("label") || !note["label"].is_string() || !note.contains("captions") ||
              !note["captions"].is_array() || note["captions"].size() != 1 || !note["captions"][0].is_string() ||
              note.value("frames", 1) != 1)
            continue;
          const std::string own = note["label"].get<std::string>(), line = note["captions"][0].get<std::string>();
          if (!textsHold({own}, t.code, share.from, share.to, symbols) ||
              !textsHold({line}, t.code, share.from, share.to, symbols))
            continue;
          const auto byOwn = covers(own, t.code, symbols), byLine = covers(line, t.code, symbols);
          bool more = false;
          for (size_t i = 0; i < byOwn.size(); ++i) more = more || (byOwn[i] && !byLine[i]);
          if (more) {
            note.erase("captions");
            continue;
          }
          // The title a window's paper has: what it looks at, each name once.
          std::vector<std::string> held;
          for (const auto& [item, window] : d.inspect)
            if (num("iner", window) == place.screen && !itemName(d, item).empty() &&
                std::find(held.begin(), held.end(), itemName(d, item)) == held.end())
              held.push_back(itemName(d, item));
          std::string title;
          for (const auto& h : held) title += (title.empty() ? "" : " and ") + h;
          note["label"] = title.empty() ? "A note" : title;
        }
      }
  }
}

bool dropsOn(const LevelData& d, const std::string& cls) {
  return std::any_of(d.dropRules.begin(), d.dropRules.end(), [&](const DropRule& r) { return r.target == cls; });
}

// A window that opens with a tap says so on its first frame, in one form
// ("Book: tap to open"), so a card with more to show never looks done.
void tapCues(J& symbols, const LevelData& d) {
  for (const auto& [k, f] : d.innerWindows) {
    const std::string cls = num("in", k) + "_mc";
    if (f != InnerForm::Wiring || dropsOn(d, cls) || d.windowStages.count(k) || !symbols.contains(cls)) continue;
    J& clip = symbols[cls];
    if (!clip.is_object() || !clip.contains("captions") || !clip["captions"].is_array() || clip["captions"].size() < 2 ||
        !clip["captions"][0].is_string())
      continue;
    std::string held;
    for (const auto& [item, window] : d.inspect)
      if (window == k && !itemName(d, item).empty()) held = itemName(d, item);
    std::string first = clip["captions"][0].get<std::string>();
    const size_t colon = first.find(':');
    if (colon != std::string::npos) first = first.substr(0, colon);
    else if (lower(first).find("tap") != std::string::npos) first = "";
    if (first.empty()) first = held;
    clip["captions"][0] = first.empty() ? "Tap to open" : first + ": tap to open";
  }
}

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

// "The Safe in Room 2 can open now" for the first lock or button row whose
// clue one of the flags is, "One step nearer to opening the Safe in Room 2"
// for one that needs it among others; "" for none.
std::string lockReady(const J& source, const LevelData& d, const std::vector<std::string>& flags) {
  auto where = [&](int n) {
    const int room = sceneOf(d, num("zoom", n));
    return lockName(source, d, n) + (room ? " in Room " + std::to_string(room) : "");
  };
  auto needs = [](const Condition& c, const std::string& f) {
    return std::any_of(c.begin(), c.end(), [&](const Need& n) { return n.field == f; });
  };
  for (const std::string& f : flags) {
    if (f.empty()) continue;
    for (const auto& [n, l] : d.locks)
      if (l.prerequisite == f) return "The " + where(n) + " can open now";
    for (const auto& [n, s] : d.sequences)
      if (s.prerequisite == f) return "The " + where(n) + " can open now";
  }
  for (const std::string& f : flags) {
    if (f.empty()) continue;
    for (const auto& [n, s] : d.sequences)
      if (needs(s.alsoNeeds, f)) return "One step nearer to opening the " + where(n);
    for (const auto& [n, j] : d.jointClues)
      if (needs(j.needs, f)) return "One step nearer to opening the " + where(n);
  }
  return "";
}

}  // namespace

std::map<std::string, std::string> outcomes(const J& source, const LevelData& d) {
  std::map<std::string, std::string> out;
  const J* symbols = source.contains("symbols") && source["symbols"].is_object() ? &source["symbols"] : nullptr;
  // The items a clip hands out: its tables', and those its art holds.
  auto given = [&](const std::string& cls, std::vector<int> items) {
    if (symbols && symbols->contains(cls) && (*symbols)[cls].is_object() && (*symbols)[cls].contains("parts") &&
        (*symbols)[cls]["parts"].is_object())
      for (const auto& [name, part] : (*symbols)[cls]["parts"].items())
        if (name.size() > 3 && name.rfind("obj", 0) == 0 &&
            std::all_of(name.begin() + 3, name.end(), [](unsigned char c) { return std::isdigit(c); }))
          items.push_back(std::atoi(name.c_str() + 3));
    std::vector<std::string> names;
    for (int item : items)
      if (const std::string n = itemName(d, item); !n.empty() && std::find(names.begin(), names.end(), n) == names.end())
        names.push_back(n);
    return names;
  };
  auto bagged = [](const std::string& how, const std::vector<std::string>& names) {
    return how + listed(names) + (names.size() == 1 ? ": it goes" : ": they go") + " in your bag";
  };
  std::set<int> windows;
  for (const auto& [item, k] : d.inspect) windows.insert(k);
  for (int k : windows) {
    std::vector<int> items;
    if (auto c = d.combineWindows.find(k); c != d.combineWindows.end()) items.push_back(c->second.item.item);
    if (auto w = d.windowItems.find(k); w != d.windowItems.end()) items.push_back(w->second.item);
    const std::string cls = num("in", k) + "_mc";
    // What a drop there leaves was made of the things joined when it bears
    // one of their names (the Sickle Head and the Stick make a Sickle);
    // else the drop only opened what held it (the Key and the Box).
    std::vector<std::string> joined;
    for (const auto& [item, w] : d.inspect)
      if (w == k) joined.push_back(lower(itemName(d, item)));
    for (const DropRule& r : d.dropRules)
      if (r.view == num("iner", k)) joined.push_back(lower(itemName(d, r.item)));
    if (auto c = d.combineWindows.find(k); c != d.combineWindows.end() && c->second.opened.rfind('i', 0) == 0)
      joined.push_back(lower(itemName(d, std::atoi(c->second.opened.c_str() + 1))));
    if (const auto names = given(cls, items); !names.empty()) {
      const bool made = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
        return std::any_of(joined.begin(), joined.end(), [&](const std::string& j) { return sharesAWord(lower(n), j); });
      });
      out[cls] = bagged(made ? "You made " : "You found ", names);
    } else if (const std::string lock = lockReady(source, d, windowSets(d, k)); !lock.empty()) {
      out[cls] = lock;
    } else {
      // Nothing to name: what is left is the rest of the room.
      std::string held;
      for (const auto& [item, w] : d.inspect)
        if (w == k && !itemName(d, item).empty()) held = itemName(d, item);
      out[cls] = held.empty() ? "Nothing more to do here" : "Nothing more to do with the " + held;
    }
  }
  for (const auto& [n, v] : d.views) {
    if (v.form != Form::ItemUse) continue;
    const std::string cls = clipOf(n);
    std::vector<int> items;
    for (const ItemInside& it : v.items) items.push_back(it.item);
    std::vector<std::string> flags{v.stateVar};
    for (const DropRule& r : d.dropRules)
      if (r.target == cls) flags.push_back(r.hitFlag);
    const std::string used = itemsDropped(d, [&](const DropRule& r) { return r.target == cls; });
    if (const auto names = given(cls, items); !names.empty()) out[cls] = bagged("You found ", names);
    else if (const std::string lock = lockReady(source, d, flags); !lock.empty()) out[cls] = lock;
    else out[cls] = used.empty() ? "The " + lockName(source, d, n) + " is open now"
                                 : "The " + used + " opened the " + lockName(source, d, n);
  }
  return out;
}

namespace {

// An item used with nothing else to show says what came of it.
void useDone(J& symbols, const LevelData& d, const std::map<std::string, std::string>& cameOf) {
  for (const auto& [n, v] : d.views) {
    const std::string cls = clipOf(n);
    if (v.form != Form::ItemUse || !v.items.empty() || !symbols.contains(cls) || !symbols[cls].is_object()) continue;
    J& clip = symbols[cls];
    if (clip.contains("captions") || !clip.value("label", std::string()).empty()) continue;
    if (clip.contains("parts") && clip["parts"].is_object()) {
      bool told = false;
      for (const auto& [name, p] : clip["parts"].items()) told = told || name.rfind("clueCode", 0) == 0;
      if (told) continue;
    }
    if (auto said = cameOf.find(cls); said != cameOf.end()) lastFrameLine(clip, "useDone", said->second);
  }
}

// A level's own writing laid over a derived note's title ("4 6 9 . . .")
// spells dials the paper's line gives already: the paper keeps its title,
// so the code is told once.
void keepNoteTitles(J& source, const LevelData& d) {
  if (!source.contains("symbols") || !source["symbols"].contains("gameMc")) return;
  J& screens = source["symbols"]["gameMc"]["screens"];
  if (!screens.is_object()) return;
  const auto targets = clueTargets(d);
  for (auto& [label, screen] : screens.items()) {
    const bool window = label.rfind("iner", 0) == 0;
    if ((!window && label.rfind("zoom", 0) != 0) || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    for (auto& [name, part] : screen["parts"].items()) {
      if (!part.is_object() || !part.contains("label") || !part["label"].is_string() || !part.contains("captions") ||
          !part["captions"].is_array())
        continue;
      const std::string own = part["label"].get<std::string>();
      bool twice = false;
      for (const ClueTarget& t : targets) {
        const auto symbols = targetSymbols(source, t);
        // Two dials or presses both tell is the same code told twice.
        auto told = [&](const std::string& text) {
          std::vector<bool> at(t.code.size());
          for (size_t i = 0; i < at.size(); ++i) at[i] = textsHold({text}, t.code, i, i + 1, symbols);
          return at;
        };
        const auto mine = told(own);
        for (const J& c : part["captions"]) {
          if (!c.is_string()) continue;
          const auto theirs = told(c.get<std::string>());
          size_t both = 0;
          for (size_t i = 0; i < mine.size(); ++i) both += mine[i] && theirs[i];
          twice = twice || both >= 2;
        }
      }
      if (!twice) continue;
      std::string held;
      if (window)
        for (const auto& [item, k] : d.inspect)
          if (num("iner", k) == label && !itemName(d, item).empty())
            held += (held.empty() ? "" : " and ") + itemName(d, item);
      part["label"] = held.empty() ? "A note" : held;
    }
  }
}

}  // namespace

std::vector<ClueTarget> clueTargets(const LevelData& d) {
  std::vector<ClueTarget> out;
  auto add = [&](int n, bool presses, const std::vector<int>& code, const std::string& prerequisite) {
    if (prerequisite.empty() || code.empty()) return;
    ClueTarget t{n, presses, code, {}};
    auto j = d.jointClues.find(n);
    if (j != d.jointClues.end() && j->second.flag == prerequisite && !j->second.needs.empty()) {
      const size_t k = j->second.needs.size(), len = code.size();
      for (size_t i = 0; i < k; ++i) t.shares.push_back({j->second.needs[i].field, i * len / k, (i + 1) * len / k});
    } else {
      t.shares.push_back({prerequisite, 0, code.size()});
    }
    out.push_back(std::move(t));
  };
  for (const auto& [n, l] : d.locks) add(n, false, l.answers, l.prerequisite);
  for (const auto& [n, s] : d.sequences) add(n, true, s.order, s.prerequisite);
  return out;
}

std::vector<CluePlace> placesSetting(const LevelData& d, const std::string& flag) {
  std::vector<CluePlace> out;
  auto add = [&](const std::string& screen, const std::string& clip) {
    CluePlace p{screen, clip, sceneOf(d, screen)};
    if (std::none_of(out.begin(), out.end(), [&](const CluePlace& o) { return o.screen == screen && o.clip == clip; }))
      out.push_back(std::move(p));
  };
  auto view = [&](int n) {
    auto v = d.views.find(n);
    add(num("zoom", n), v != d.views.end() && hasClip(v->second.form) ? clipOf(n) : "");
  };
  for (const auto& [n, v] : d.views) {
    bool sets = v.stateVar == flag;
    for (const ItemInside& it : v.items) sets = sets || it.stateVar == flag;
    for (const auto& [frame, f] : v.stages) sets = sets || f == flag;
    if (sets) view(n);
  }
  for (const DropRule& r : d.dropRules)
    if (r.hitFlag == flag || r.fillFlag == flag) add(r.view, r.target.substr(0, r.target.find('/')));
  const int windows = std::max({d.frames.windows, d.innerWindows.empty() ? 0 : d.innerWindows.rbegin()->first, 16});
  for (int k = 1; k <= windows; ++k) {
    // A window the level's own handler runs names its flag in windowFlags.
    bool sets = (d.innerWindows.count(k) || d.windowFlags.count(k)) && d.windowFlag(k) == flag;
    if (auto p = d.piecesWindows.find(k); p != d.piecesWindows.end()) sets = sets || p->second.flag == flag;
    if (auto c = d.combineWindows.find(k); c != d.combineWindows.end()) {
      sets = sets || c->second.opened == flag;
      for (const auto& [frame, f] : c->second.stages) sets = sets || f == flag;
    }
    if (auto st = d.windowStages.find(k); st != d.windowStages.end())
      for (const auto& [frame, f] : st->second) sets = sets || f == flag;
    if (sets) add(num("iner", k), num("in", k) + "_mc");
  }
  for (const auto& [n, e] : d.entries)
    if (e.followFlag == flag) view(n);
  for (const auto* m : {&d.miniGame61, &d.miniGame62}) {
    const std::string won = m == &d.miniGame61 ? "puzzle61" : "puzzle62";
    if (flag == won && m->returnView.rfind("zoom", 0) == 0) view(std::atoi(m->returnView.c_str() + 4));
  }
  // A window the level's own handler opens sets its flag too.
  if (out.empty() && flag.rfind("puzzlein", 0) == 0) {
    const int k = std::atoi(flag.c_str() + 8);
    if (k >= 1) add(num("iner", k), num("in", k) + "_mc");
  }
  return out;
}

std::vector<std::string> placeTexts(const J& source, const CluePlace& place) {
  std::vector<std::string> out;
  placeEach(source, place, [&](const J& s, const J&) { out.push_back(s.get<std::string>()); });
  return out;
}

std::map<std::string, int> targetSymbols(const J& source, const ClueTarget& t) {
  std::map<std::string, int> out;
  const J* clip = nullptr;
  if (auto s = source.find("symbols"); s != source.end())
    if (auto c = s->find(clipOf(t.view)); c != s->end() && c->contains("parts") && (*c)["parts"].is_object()) clip = &*c;
  auto markOf = [](const J& key, const std::string& mark) -> std::string {
    if (!key.is_object() || !key.contains("parts") || !key["parts"].is_object()) return "";
    auto m = key["parts"].find(mark);
    return m != key["parts"].end() && m->is_object() && m->contains("text") && (*m)["text"].is_string()
               ? (*m)["text"].get<std::string>()
               : "";
  };
  for (int v : t.code) {
    std::string face;
    if (clip) {
      const J& parts = (*clip)["parts"];
      if (t.presses) {
        if (parts.contains(num("q", v))) face = markOf(parts[num("q", v)], "mark");
      } else {
        // Every dial has the same faces.
        if (parts.contains("q1")) face = markOf(parts["q1"], num("mark", v));
      }
    }
    out.emplace(face.empty() ? std::to_string(v) : face, v);
  }
  return out;
}

bool textsHold(const std::vector<std::string>& texts, const std::vector<int>& code, size_t from, size_t to,
               const std::map<std::string, int>& symbols) {
  std::vector<bool> covered(code.size(), false);
  for (const std::string& t : texts) {
    const Reading r = readText(t, symbols);
    for (size_t p : fits(r, code))
      for (size_t i = p; i < p + r.values.size(); ++i) covered[i] = true;
  }
  for (size_t i = from; i < std::min(to, code.size()); ++i)
    if (!covered[i]) return false;
  return from < to;
}

std::string lockName(const J& source, const LevelData& d, int view) {
  auto scene = d.backScene.find(num("zoom", view));
  auto symbols = source.find("symbols");
  if (scene != d.backScene.end() && symbols != source.end() && symbols->contains("gameMc")) {
    const J& game = (*symbols)["gameMc"];
    auto screens = game.find("screens");
    if (screens != game.end() && screens->contains(scene->second)) {
      const J& screen = (*screens)[scene->second];
      auto parts = screen.find("parts");
      if (parts != screen.end() && parts->is_object()) {
        auto part = parts->find(num("zoom", view));
        if (part != parts->end() && part->is_object()) {
          auto label = part->find("label");
          if (label != part->end() && label->is_string() && !label->get<std::string>().empty())
            return label->get<std::string>();
        }
      }
    }
  }
  return spotName(d, view);
}

void nameClues(J& source, const LevelData& d, const Origin& origin) {
  keepNoteTitles(source, d);
  const auto targets = clueTargets(d);
  // First every clue already there is named, each for one lock only.
  std::set<const J*> done;
  std::map<std::string, std::string> headers;  // screen -> the lock its small pieces are for
  for (const ClueTarget& t : targets) {
    const std::string name = lockName(source, d, t.view);
    const int room = sceneOf(d, num("zoom", t.view));
    const auto symbols = targetSymbols(source, t);
    for (const ClueTarget::Share& share : t.shares)
      for (const CluePlace& place : placesSetting(d, share.flag)) {
        // A note in another room, or on a thing carried about, says where its lock is.
        const int where = place.scene == room ? 0 : room;
        bool header = false;
        placeEach(source, place, [&](J& s, const J& part) {
          if (done.count(&s)) return;
          const std::string text = s.get<std::string>();
          if (fits(readText(text, symbols), t.code).empty()) return;
          done.insert(&s);
          if (says(text, name)) {
            // One that names its lock still says the room when it lies elsewhere.
            if (!where || lower(text).find("room") != std::string::npos) return;
            const std::string roomed = withRoom(text, name, where);
            if (roomFor(part, roomed, text)) s = roomed;
            else header = true;
            return;
          }
          // A piece too small for the name leaves it to the window's band.
          if (roomFor(part, named(name, where, text), text)) s = named(name, where, text);
          else header = true;
        });
        if (header) headers[place.screen] = name + (where ? " in Room " + std::to_string(where) : "");
      }
  }
  for (const auto& [screen, who] : headers) {
    J& syms = source["symbols"];
    if (!syms.contains("gameMc") || !syms["gameMc"].contains("screens") || !syms["gameMc"]["screens"].contains(screen))
      continue;
    J& parts = syms["gameMc"]["screens"][screen]["parts"];
    if (parts.is_object() && parts.contains("screenTitle") && parts["screenTitle"].contains("text"))
      parts["screenTitle"]["text"] = parts["screenTitle"]["text"].get<std::string>() + ", for the " + who;
  }
  if (source.contains("symbols") && source["symbols"].contains("gameMc") && source["symbols"]["gameMc"].contains("screens"))
    sayOnce(source, d, targets);
  // Then the code is drawn where its flag is set and nothing shows it.
  for (const ClueTarget& t : targets) {
    const std::string name = lockName(source, d, t.view);
    const int room = sceneOf(d, num("zoom", t.view));
    const auto symbols = targetSymbols(source, t);
    // A share another of its places shows already needs no second showing.
    std::vector<std::string> shown;
    for (const ClueTarget::Share& share : t.shares)
      for (const CluePlace& place : placesSetting(d, share.flag))
        for (auto& text : placeTexts(source, place)) shown.push_back(text);
    for (const ClueTarget::Share& share : t.shares)
      for (const CluePlace& place : placesSetting(d, share.flag)) {
        if (textsHold(shown, t.code, share.from, share.to, symbols)) break;
        const std::string text = named(name, place.scene == room ? 0 : room, shareText(t, share.from, share.to, symbols));
        J& syms = source["symbols"];
        if (!place.clip.empty() && syms.contains(place.clip) && syms[place.clip].is_object()) {
          // On the clip's last frame, under what it holds, in a row of its own;
          // the close-up draws the taller clip a little smaller, so what lies
          // under it stays clear.
          J& clip = syms[place.clip];
          // A clip that says what it reveals in its last caption says it all there.
          if (clip.contains("captions") && clip["captions"].is_array() && !clip["captions"].empty() &&
              clip["captions"].size() == static_cast<size_t>(clip.value("frames", 1))) {
            clip["captions"].back() = text;
            shown.push_back(text);
            continue;
          }
          // One whose own writing fills it says the code there instead.
          if (clip.contains("label") && clip["label"].is_string() && !clip["label"].get<std::string>().empty()) {
            clip["label"] = text;
            shown.push_back(text);
            continue;
          }
          shown.push_back(text);
          const J before = clip.value("size", J());
          lastFrameLine(clip, "clueCode" + std::to_string(t.view), text);
          J* screen = nullptr;
          if (syms.contains("gameMc") && syms["gameMc"].contains("screens") && syms["gameMc"]["screens"].contains(place.screen))
            screen = &syms["gameMc"]["screens"][place.screen];
          if (!screen || !screen->contains("parts") || !(*screen)["parts"].is_object() ||
              !(*screen)["parts"].contains(place.clip))
            continue;
          J& placed = (*screen)["parts"][place.clip];
          if (before.is_array() && before.size() == 2 && placed.is_object() && placed.contains("scale") &&
              placed["scale"].is_number() && placed.contains("at") && placed["at"].is_array()) {
            const double was = placed["scale"].get<double>(), w = before[0].get<double>(), h = before[1].get<double>();
            const double now = was * h / clip["size"][1].get<double>();
            placed["scale"] = now;
            placed["at"][0] = std::round(placed["at"][0].get<double>() + w * (was - now) / 2);
          }
        } else if (syms.contains("gameMc")) {
          J& parts = syms["gameMc"]["screens"][place.screen]["parts"];
          if (!parts.is_object()) parts = J::object();
          parts["clueNote" + std::to_string(t.view)] = {{"size", {260, 60}}, {"shape", "rect"}, {"fill", "#f4ecd8"},
                                                        {"line", "#7a5a30"}, {"label", text}};
        }
      }
  }
  // A clue that hands over a board's help says whose board it is.
  for (const MiniGameSpec* m : {&d.miniGame61, &d.miniGame62}) {
    if (m->gate.empty() || m->returnView.rfind("zoom", 0) != 0) continue;
    const int view = std::atoi(m->returnView.c_str() + 4);
    const std::string name = lockName(source, d, view), generic = clueFor(d, J::object(), m->gate);
    const int room = sceneOf(d, m->returnView);
    for (const CluePlace& place : placesSetting(d, m->gate))
      placeEach(source, place, [&](J& s, const J&) {
        if (s.get<std::string>() != generic) return;
        s = named(name, place.scene == room ? 0 : room, "its puzzle's Hint, Skip and Reset are yours now");
      });
  }
  if (source.contains("symbols")) dialsAlike(source["symbols"], d);
  nameLockViews(source, d, origin);
  if (source.contains("symbols")) {
    tapCues(source["symbols"], d);
    useDone(source["symbols"], d, outcomes(source, d));
  }
}

}  // namespace level_art
