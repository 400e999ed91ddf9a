// Where clues lie and what code a text gives.
#include "level_art/clue_steps.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "level_art/forms.h"
#include "level_art/clip_art.h"
#include "level_art/view_words.h"

namespace level_art {

using namespace level_runtime;

using J = art::SourceDoc;
using Form = ViewSpec::Form;

// A back scene called "main3" gives 3, read from just past the four letters of "main". A screen
// with no back scene, or one whose back scene starts otherwise, gives 0, which the callers here
// treat as no room.
int sceneOf(const LevelData& d, const std::string& screen) {
  auto it = d.backScene.find(screen);
  return it == d.backScene.end() || it->second.rfind("main", 0) != 0 ? 0 : std::atoi(it->second.c_str() + 4);
}

// For the three forms listed, placesSetting leaves the clip name empty, so placeShown walks the
// screen alone.
bool hasClip(Form f) { return f != Form::Plain && f != Form::Clue && f != Form::PickUp; }

// Parts that say something other than a clue: the hint gives every code,
// the band and the buttons name the screen, a dial's marks are its faces.
bool notAClue(const std::string& name) {
  static const std::set<std::string> skip = {"hint_btn", "screenTitle", "downbtn", "closeBtn", "backbtn", "lock1", "loadMc1"};
  if (skip.count(name) || name.rfind("mark", 0) == 0) return true;
  // The length is tested first so that name[1] exists. Both "q1" and a "q{" pattern count as lock
  // keys, while a bare "q" is still read.
  return name.size() > 1 && name[0] == 'q' && (std::isdigit(static_cast<unsigned char>(name[1])) || name[1] == '{');
}

namespace {
// Where the first time a text says a name as a word of its own ends, both
// lower-cased; npos where it never does.
size_t endOfWord(const std::string& t, const std::string& n) {
  // A hit inside a longer word is passed over and the search resumes one character on: "safe" in
  // "unsafe safe" fails at 2 and matches at 7, giving 11. Digits and punctuation count as word
  // edges, so "safe:" matches as well.
  for (size_t at = t.find(n); at != std::string::npos; at = t.find(n, at + 1)) {
    const bool start = at == 0 || !std::isalpha(static_cast<unsigned char>(t[at - 1]));
    const size_t end = at + n.size();
    if (start && (end == t.size() || !std::isalpha(static_cast<unsigned char>(t[end])))) return end;
  }
  return std::string::npos;
}

// An npos end leaves the text untouched, so a name that was not found adds no room.
std::string roomAt(const std::string& text, size_t end, int room) {
  return end == std::string::npos ? text : text.substr(0, end) + " in Room " + std::to_string(room) + text.substr(end);
}

// "Locker, dials 1 and 2: 6 4", "Safe in Room 1: 3 9 8 6 5 4"; `low` is the text lower-cased.
std::string namedAs(const std::string& name, int room, const std::string& text, const std::string& low) {
  const std::string who = name + (room ? " in Room " + std::to_string(room) : "");
  const bool presses = low.rfind("press", 0) == 0 && low.find(':') != std::string::npos;  // "presses 1 to 7 of 10: ..."
  if (low.rfind("dial", 0) == 0 || low.rfind("both", 0) == 0 || presses) {
    std::string rest = text;
    // The share's own opening word now stands mid-sentence, so its capital goes: "Dials 1 and 2: 6
    // 4" becomes "Locker, dials 1 and 2: 6 4".
    rest[0] = low[0];
    return who + ", " + rest;
  }
  return who + ": " + text;
}
}  // namespace

bool says(const std::string& text, const std::string& name) {
  return endOfWord(lower(text), lower(name)) != std::string::npos;
}

// The offset is found in the lower-cased text but cut in the original, so the two must match byte
// for byte in length.
std::string withRoom(const std::string& text, const std::string& name, int room) {
  return roomAt(text, endOfWord(lower(text), lower(name)), room);
}

bool roomIn(double w, double h, const std::string& text) {
  // Height less a margin of 4 is cut into lines of 14, and a box too low for one still counts as
  // one. With w 108 and h 32 there are 2 lines, so 100 * 2 * 0.8 = 160, and a text up to 150 wide
  // fits. The 0.8 leaves slack for lines that wrap early.
  const int lines = std::max(1, static_cast<int>((h - 4) / 14));
  return textWidthAt(text, 10) + 10 <= (w - 8) * lines * 0.8;
}

Box textBox(const J& part) {
  auto size = part.find("size");
  // A size that is missing, is not a pair or does not start with a number gives an unsized box,
  // which holds() then judges by text length instead.
  if (size == part.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number()) return {};
  return {true, (*size)[0].get<double>(), (*size)[1].get<double>()};
}

namespace {
// Whether a box holds a text; one a template sizes holds all but a small piece (`was`).
bool holds(const Box& box, const std::string& text, const std::string& was) {
  // Without a size, the length of the old text stands in for the room there is: 13 bytes or more
  // is taken as roomy, 12 or fewer as a small piece. The new text's own length plays no part in
  // that case.
  return box.sized ? roomIn(box.w, box.h, text) : was.size() > 12;
}
}  // namespace

std::string boardHelp(const std::string& board) { return "Lets you use Hint, Skip and Reset on the puzzle in " + board; }

namespace {

// An unknown word gives 0. The caller turns the count into n - 1 extra copies with a floor of
// zero, so an unknown count repeats nothing.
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

// A text read for its code; `low` is the text lower-cased, token for token.
Reading readLowered(const std::string& text, const std::string& low, const std::map<std::string, int>& symbols) {
  Reading r;
  // The last colon parts the heading from the values. In "Safe in Room 1: 3 9 8" the 1 stays in
  // the heading and is not taken for a dial. With no colon the heading is empty and the whole text
  // is read for values.
  const size_t colon = low.rfind(':');
  const std::string head = colon == std::string::npos ? "" : low.substr(0, colon);
  const size_t from = colon == std::string::npos ? 0 : colon + 1;
  // The last "dial" in the heading counts, so a lock name holding the word does not hide a later
  // "dials 3 and 4". Texts count from 1 and the code from 0, so that heading gives start 2.
  if (auto dial = head.rfind("dial"); dial != std::string::npos) {
    // "dials 3 and 4": the first dial follows the word; "Five dials" starts at
    // dial 1; in a lock's name ("Dial box in Room 2") the word says nowhere.
    size_t at = dial + 4;
    if (at < head.size() && head[at] == 's') ++at;
    while (at < head.size() && head[at] == ' ') ++at;
    if (at < head.size() && std::isdigit(static_cast<unsigned char>(head[at]))) r.start = std::atoi(head.c_str() + at) - 1;
    else if (at == head.size()) r.start = 0;
  } else if (auto press = head.rfind("press"); press != std::string::npos) {
    // "presses 8 to 10 of 10", "press 4 of 4": the first press follows the word.
    size_t at = press + 5;
    // Here at is at most the heading's length, a position compare accepts, so a heading ending in
    // "press" does not throw.
    if (head.compare(at, 2, "es") == 0) at += 2;
    while (at < head.size() && head[at] == ' ') ++at;
    if (at < head.size() && std::isdigit(static_cast<unsigned char>(head[at]))) r.start = std::atoi(head.c_str() + at) - 1;
  }
  // This runs after the dial and press cases and overrides the start they found. "first" is sought
  // in the heading, "begins" in the whole text.
  if (head.find("first") != std::string::npos || low.find("begins") != std::string::npos) r.start = 0;
  // Each token as written (for the marks) and lower-cased (for the words).
  std::vector<std::string> tokens, words;
  size_t start = from;
  // The loop goes one step past the end so that the last token is stored too. Both lists are cut
  // at the same offsets, which again needs text and low to be equally long.
  for (size_t at = from; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != ' ' && text[at] != ',' && text[at] != ';') continue;
    if (at > start) tokens.push_back(text.substr(start, at - start)), words.push_back(low.substr(start, at - start));
    start = at + 1;
  }
  int dots = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    const std::string& w = words[i];
    // Marks are looked up before plain numbers because targetSymbols enters a face without a mark
    // as its digits. A "7" that is in the code is therefore read here as 7, while a number missing
    // from the map falls through to -1.
    if (auto s = symbols.find(t); s != symbols.end()) {
      r.values.push_back(s->second);
    } else if (w == "." && r.values.empty()) {
      // Dots before the first value count the positions skipped: ". . 4 6" starts at 2. Dots after
      // a value fall through every branch, so "4 6 . ." stays free to fit anywhere.
      ++dots;
    } else if (w.size() > 1 && w[0] == 'x' && std::all_of(w.begin() + 1, w.end(), ::isdigit) && !r.values.empty()) {
      r.values.insert(r.values.end(), std::max(0, std::atoi(w.c_str() + 1) - 1), r.values.back());
    } else if ((w == "times" || w == "twice") && !r.values.empty()) {
      // The count is the word before "times". In "4 three times" the word "three" adds no value
      // itself, and the 4 already stored is followed by two more, giving 4 4 4.
      const int n = w == "twice" ? 2 : i > 0 ? countWord(words[i - 1]) : 0;
      r.values.insert(r.values.end(), std::max(0, n - 1), r.values.back());
    } else if (w == "first" || w == "begins") {
      // Once a value has been read, the word no longer says where the run starts, so it is
      // ignored.
      if (r.values.empty()) r.start = 0;
    } else if (std::all_of(w.begin(), w.end(), ::isdigit)) {
      // A number no dial shows breaks the run.
      r.values.push_back(-1);
    } else if (static_cast<unsigned char>(t[0]) >= 0x80) {
      // Symbols run together: "▲▲●".
      std::string rest = t;
      std::vector<int> got;
      while (!rest.empty()) {
        // The longest mark that matches is taken, so a mark that begins another, longer one does
        // not cut it short.
        size_t best = 0;
        int value = 0;
        for (const auto& [mark, v] : symbols)
          if (mark.size() > best && rest.compare(0, mark.size(), mark) == 0) best = mark.size(), value = v;
        if (!best) break;
        got.push_back(value);
        rest.erase(0, best);
      }
      // Values count only if the token was used up to its end. One unknown symbol drops the whole
      // token rather than leaving a run with a gap closed up.
      if (rest.empty()) r.values.insert(r.values.end(), got.begin(), got.end());
    }
  }
  // "Both dials: 5" stands for 5 5, so a single value is doubled. Two values already written out
  // are left alone.
  if (head.find("both") != std::string::npos && r.values.size() == 1) r.values.push_back(r.values.front());
  // Leading dots set the start only where neither the heading nor a word such as "begins" has done
  // so.
  if (dots && r.start < 0) r.start = dots;
  return r;
}

}  // namespace

Reading readText(const std::string& text, const std::map<std::string, int>& symbols) {
  return readLowered(text, lower(text), symbols);
}

// Where a reading fits the code: its first dial, or none.
std::vector<size_t> fits(const Reading& r, const std::vector<int>& code) {
  std::vector<size_t> at;
  // An empty reading would otherwise match at every position, and every text without a code would
  // pass for a clue.
  if (r.values.empty() || r.values.size() > code.size()) return at;
  for (size_t p = 0; p + r.values.size() <= code.size(); ++p) {
    // A reading with no start is tried everywhere: 4 6 fits the code 4 6 4 6 at 0 and at 2. With
    // start 2 it fits at 2 alone.
    if (r.start >= 0 && p != static_cast<size_t>(r.start)) continue;
    if (std::equal(r.values.begin(), r.values.end(), code.begin() + static_cast<long>(p))) at.push_back(p);
  }
  return at;
}

// A share of a target's code as a clue says it, before it is named.
std::string shareText(const ClueTarget& t, size_t from, size_t to, const std::map<std::string, int>& symbols) {
  std::map<int, std::string> face;
  // The map is turned round to go from value to mark. Where two marks share a value, emplace keeps
  // the first in key order, and a value without a mark is written in digits.
  for (const auto& [mark, v] : symbols) face.emplace(v, mark);
  auto say = [&](int v) { return face.count(v) ? face[v] : std::to_string(v); };
  if (t.presses) {
    if (from > 0 || to < t.code.size()) return pressShare(t.code, from, to, say);
    return pressOrder(t.code, say);
  }
  // A part of the code has to say which dials it covers, while the whole code is just its values
  // with spaces between, such as "6 4 2".
  if (from > 0 || to < t.code.size()) return dialShare(t.code, from, to, say);
  std::string values;
  for (size_t i = from; i < to; ++i) values += (values.empty() ? "" : " ") + say(t.code[i]);
  return values;
}

std::vector<ClueTarget> clueTargets(const LevelData& d) {
  std::vector<ClueTarget> out;
  auto add = [&](int n, bool presses, const std::vector<int>& code, const std::string& prerequisite) {
    // A lock without a prerequisite flag has no place to look for its clue, and one without a code
    // has nothing to tell.
    if (prerequisite.empty() || code.empty()) return;
    ClueTarget t{n, presses, code, {}};
    auto j = d.jointClues.find(n);
    if (j != d.jointClues.end() && j->second.flag == prerequisite && !j->second.needs.empty()) {
      const size_t k = j->second.needs.size(), len = code.size();
      // Multiplying before dividing makes the shares meet without gap or overlap: 5 values over 2
      // flags give 0 to 2 and 2 to 5, the end not included. With more flags than values some
      // shares are empty, and those count as held by no text.
      for (size_t i = 0; i < k; ++i) t.shares.push_back({j->second.needs[i].field, i * len / k, (i + 1) * len / k});
    } else {
      t.shares.push_back({prerequisite, 0, code.size()});
    }
    out.push_back(std::move(t));
  };
  for (const auto& [n, l] : d.locks) add(n, false, l.answers, l.prerequisite);
  for (const auto& [n, s] : d.sequences) {
    // add may have pushed nothing, so the last target is checked to be this very sequence before
    // its shares are replaced. A deal of one share keeps what add decided.
    add(n, true, s.order, s.prerequisite);
    // An order that needs more flags is dealt out over them all.
    if (const std::vector<OrderShare> dealt = dealtOrder(d, s); dealt.size() > 1 && !out.empty() && out.back().presses && out.back().view == n) {
      out.back().shares.clear();
      for (const OrderShare& share : dealt) out.back().shares.push_back({share.flag, share.from, share.to});
    }
  }
  return out;
}

std::vector<CluePlace> placesSetting(const LevelData& d, const std::string& flag) {
  std::vector<CluePlace> out;
  auto add = [&](const std::string& screen, const std::string& clip) {
    CluePlace p{screen, clip, sceneOf(d, screen)};
    // Several rules can lead to the same screen and clip. The first keeps its place in the order
    // and later ones are dropped.
    if (std::none_of(out.begin(), out.end(), [&](const CluePlace& o) { return o.screen == screen && o.clip == clip; }))
      out.push_back(std::move(p));
  };
  auto view = [&](int n) {
    auto v = d.views.find(n);
    // A view missing from the table, or of a form without a clip, is added with an empty clip
    // name, so its screen is still read.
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
  // Windows up to 16 are tried even if the level lists fewer, and beyond that up to its window
  // count or highest inner window. The emptiness test guards rbegin.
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
    // This guess from the flag's name is made only when no rule above found a place: "puzzlein7"
    // gives window 7. A flag with no number after it reads as 0 and adds nothing.
    const int k = std::atoi(flag.c_str() + 8);
    if (k >= 1) add(num("iner", k), num("in", k) + "_mc");
  }
  return out;
}

namespace {

// Walks a place's parts as the document has them; what the steps say of
// them is laid on after (shownNow).
struct Walk {
  const J& symbols;
  PlaceShown& out;
  // Clips already walked, so that one used by several parts is read once and clips that hold each
  // other do not loop.
  std::set<std::string> seen;

  void text(const TextAt& at, const J& s, const J& part) {
    if (s.is_string()) out.texts.push_back({at, s.get<std::string>(), textBox(part)});
  }
  // The path is taken by value, so the key and entry set here do not leak into the caller's next
  // part. Nesting deeper than 6 is cut off.
  void part(const J& p, TextAt at, int depth) {
    if (!p.is_object() || depth > 6) return;
    for (const char* key : {"label", "text"})
      if (auto it = p.find(key); it != p.end()) at.key = key, text(at, *it, p);
    at.key = "captions";
    if (auto it = p.find("captions"); it != p.end() && it->is_array())
      for (size_t i = 0; i < it->size(); ++i) at.entry = std::to_string(i), text(at, (*it)[i], p);
    at.key = "texts";
    if (auto it = p.find("texts"); it != p.end() && it->is_object())
      for (const auto& [lang, t] : it->items()) at.entry = lang, text(at, t, p);
    // The key and entry of the last text must go before the parts are walked, or the children
    // would inherit them in their own paths.
    at.key.clear(), at.entry.clear();
    if (auto it = p.find("parts"); it != p.end()) {
      auto inner = [&](const std::string& name, const J& q) {
        TextAt down = at;
        down.parts.push_back(name);
        part(q, down, depth + 1);
      };
      if (it->is_object()) {
        for (const auto& [name, q] : it->items())
          if (!notAClue(name)) inner(name, q);
      } else if (it->is_array()) {
        // Parts in an array are named by their index, so there is no name to ask notAClue about.
        for (size_t i = 0; i < it->size(); ++i) inner(std::to_string(i), (*it)[i]);
      }
    }
    if (auto it = p.find("symbol"); it != p.end() && it->is_string()) {
      const std::string cls = it->get<std::string>();
      // The class is entered in seen only after it is found among the symbols. Its texts get a
      // path starting at the clip itself, since they belong to the clip and not to the part that
      // uses it.
      if (auto sym = symbols.find(cls); sym != symbols.end() && seen.insert(cls).second) clip(cls, *sym, depth + 1);
    }
  }
  void clip(const std::string& cls, const J& c, int depth) {
    if (depth > 6) return;
    part(c, TextAt{cls, "", {}, "", ""}, depth);
    // Added after its parts, so a nested clip comes before the one that holds it.
    out.clips.push_back(cls);
  }
};

}  // namespace

PlaceShown placeShown(const J& source, const CluePlace& place) {
  PlaceShown out;
  auto symbols = source.find("symbols");
  if (symbols == source.end() || !symbols->is_object()) return out;
  Walk walk{*symbols, out, {}};
  auto game = symbols->find("gameMc");
  if (game != symbols->end() && game->contains("screens")) {
    const J& screens = (*game)["screens"];
    if (auto s = screens.find(place.screen); s != screens.end()) {
      walk.part(*s, TextAt{"gameMc", place.screen, {}, "", ""}, 0);
      out.screen = place.screen;
    }
  }
  // A clip the screen already drew through a symbol is in seen by now, and its texts are not
  // listed twice.
  if (!place.clip.empty())
    if (auto c = symbols->find(place.clip); c != symbols->end() && walk.seen.insert(place.clip).second)
      walk.clip(place.clip, *c, 0);
  return out;
}

std::vector<Shown> shownNow(const PlaceShown& place, const ClueWords& words) {
  std::vector<Shown> out;
  // Only captions can be dropped; other texts stay, in their latest wording. Their place keeps the
  // document's path, which is how a later step finds the same text again.
  for (const Shown& s : place.texts)
    if (s.at.key != "captions" || !words.captionsDropped(s.at)) out.push_back({s.at, words.now(s.at, s.text), s.box});
  for (const std::string& cls : place.clips)
    for (const ClueWords::Line& l : words.lines)
      if (l.clip == cls) out.push_back({TextAt{cls, "", {l.key}, "text", ""}, l.text, {}});
  // Notes need a screen found in the document, so a place with none shows no notes either.
  if (!place.screen.empty())
    for (const ClueWords::Note& n : words.notes)
      if (n.screen == place.screen) out.push_back({TextAt{"gameMc", place.screen, {n.key}, "label", ""}, n.text, {}});
  return out;
}

std::vector<Shown> textsShown(const J& source, const ClueWords& words, const CluePlace& place) {
  return shownNow(placeShown(source, place), words);
}

std::vector<ClueRead> readClues(const std::vector<Shown>& texts, const ClueLock& lock) {
  const std::vector<int>& code = lock.target.code;
  const std::string name = lower(lock.name);
  // The result has one entry for each text, in the same order, clue or not. Callers rely on this
  // to pair entries with what they passed in.
  std::vector<ClueRead> out;
  for (const Shown& s : texts) {
    ClueRead r{s.at, s.text, lower(s.text), {}, false, std::vector<bool>(code.size(), false), {}, "", false, false};
    r.reading = readLowered(r.text, r.low, lock.faces);
    const std::vector<size_t> at = fits(r.reading, code);
    // Every fit counts: for the code 4 6 4 6 the text "4 6" marks all four positions as given.
    for (size_t p : at) {
      r.clue = true;
      for (size_t i = p; i < p + r.reading.values.size(); ++i) r.gives[i] = true;
    }
    for (const ClueTarget::Share& share : lock.target.shares) {
      // Starting from this test keeps an empty share from counting as held.
      bool whole = share.from < share.to;
      for (size_t i = share.from; i < std::min(share.to, code.size()); ++i) whole = whole && r.gives[i];
      r.holds.push_back(whole);
    }
    if (r.clue && !name.empty()) {
      // One that names its lock still says the room when it lies elsewhere.
      const size_t end = endOfWord(r.low, name);
      if (end == std::string::npos) {
        // Bare numbers that set only some of the dials, and do not show where
        // (no dots for the others), say which.
        std::string said = r.text;
        // For the code 6 4 2 the text "6 4" fits at 0 alone, so the dials from 0 up to 2 are named
        // before it. With two possible fits the text stays as it is, since naming either would be
        // a guess.
        if (!lock.target.presses && r.reading.start < 0 && at.size() == 1 && r.reading.values.size() < code.size() &&
            std::all_of(r.text.begin(), r.text.end(), [](unsigned char c) { return std::isdigit(c) || c == ' ' || c == ','; }))
          said = dialsOf(at.front(), at.front() + r.reading.values.size()) + ": " + r.text;
        // The text may have just gained a dial heading, so it is lower-cased afresh; namedAs looks
        // at its first word to choose between a comma and a colon.
        r.named = namedAs(lock.name, lock.where, said, lower(said));
      }
      else if (lock.where && r.low.find("room") == std::string::npos)
        r.named = roomAt(r.text, end, lock.where), r.roomed = true;
      // False also when there is nothing to name, so check named before reading this as a lack of
      // space.
      r.room = !r.named.empty() && holds(s.box, r.named, r.text);
    }
    out.push_back(std::move(r));
  }
  return out;
}

std::string shareNamed(const ClueLock& lock, size_t from, size_t to) {
  const std::string text = shareText(lock.target, from, to, lock.faces);
  return namedAs(lock.name, lock.where, text, lower(text));
}

std::vector<ClueRead> readPlace(const PlaceShown& place, const ClueWords& words, const ClueLock& lock) {
  return readClues(shownNow(place, words), lock);
}

std::vector<std::string> placeTexts(const J& source, const CluePlace& place) {
  std::vector<std::string> out;
  // Empty ClueWords change nothing, so these are the document's own texts.
  for (const Shown& s : textsShown(source, ClueWords(), place)) out.push_back(s.text);
  return out;
}

std::map<std::string, int> targetSymbols(const J& source, const ClueTarget& t) {
  std::map<std::string, int> out;
  const J* clip = nullptr;
  if (auto s = source.find("symbols"); s != source.end())
    if (auto c = s->find(clipOf(t.view)); c != s->end() && c->contains("parts") && (*c)["parts"].is_object()) clip = &*c;
  // Any missing step on the way to the mark's text gives "", which the loop below replaces with
  // the number itself.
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
        // Each press key carries its own mark, so the value picks the key. For dials the value
        // picks the mark on q1.
        if (parts.contains(num("q", v))) face = markOf(parts[num("q", v)], "mark");
      } else {
        // Every dial has the same faces.
        if (parts.contains("q1")) face = markOf(parts["q1"], num("mark", v));
      }
    }
    // The map holds just the values in this code, once each. If two values show the same mark, the
    // one earlier in the code keeps it.
    out.emplace(face.empty() ? std::to_string(v) : face, v);
  }
  return out;
}

bool textsHold(const std::vector<std::string>& texts, const std::vector<int>& code, size_t from, size_t to,
               const std::map<std::string, int>& symbols) {
  // Coverage is pooled over all the texts: "dials 1 and 2: 1 2" and "dials 3 and 4: 3 4" together
  // hold the code 1 2 3 4, though neither does alone. ClueRead::holds, by contrast, asks it of a
  // single text.
  std::vector<bool> covered(code.size(), false);
  for (const std::string& t : texts) {
    const Reading r = readText(t, symbols);
    for (size_t p : fits(r, code))
      for (size_t i = p; i < p + r.values.size(); ++i) covered[i] = true;
  }
  for (size_t i = from; i < std::min(to, code.size()); ++i)
    if (!covered[i]) return false;
  // An empty range is not held, matching readClues.
  return from < to;
}

std::string lockName(const J& source, const LevelData& d, const Tables& tables, int view) {
  // The name comes from the screen the view is opened from: the label of the part called after the
  // view there. Each lookup is checked, and any miss or an empty label falls through to the table.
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
  return tables.spot(view).name;
}

}  // namespace level_art
