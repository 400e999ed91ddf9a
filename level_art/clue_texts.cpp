// Clues named for their locks, and codes drawn where their flags are set.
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

namespace {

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

void nameClues(J& source, const LevelData& d, const Origin& origin) {
  keepNoteTitles(source, d);
  const auto targets = clueTargets(d);
  // First every clue already there is named, each for one lock only.
  std::set<const J*> done;
  std::map<std::string, std::string> headers;  // screen -> the lock its small pieces are for
  // The texts named on each screen for each lock, as they were: where the
  // band names the lock, its pieces need not say it again.
  std::map<std::pair<std::string, std::string>, std::vector<std::pair<J*, std::string>>> namedOn;
  std::set<std::pair<std::string, std::string>> banded;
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
            if (roomFor(part, roomed, text)) s = roomed, namedOn[{place.screen, name}].emplace_back(&s, text);
            else header = true;
            return;
          }
          // A piece too small for the name leaves it to the window's band.
          if (roomFor(part, named(name, where, text), text))
            s = named(name, where, text), namedOn[{place.screen, name}].emplace_back(&s, text);
          else header = true;
        });
        if (header) {
          headers[place.screen] = name + (where ? " in Room " + std::to_string(where) : "");
          banded.insert({place.screen, name});
        }
      }
  }
  for (const auto& key : banded)
    for (auto& [piece, was] : namedOn[key]) *piece = was;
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
  // A clue that hands over a board's help says whose board it is, by the
  // room and the spot the player opens it from, wherever the clue lies.
  for (const MiniGameSpec* m : {&d.miniGame61, &d.miniGame62}) {
    if (m->gate.empty() || m->returnView.rfind("zoom", 0) != 0) continue;
    const int view = std::atoi(m->returnView.c_str() + 4);
    const std::string name = lockName(source, d, view), generic = clueFor(d, J::object(), m->gate);
    const int room = sceneOf(d, m->returnView);
    const std::string board = room ? "Room " + std::to_string(room) + "'s " + name : "the " + name;
    for (const CluePlace& place : placesSetting(d, m->gate))
      placeEach(source, place, [&](J& s, const J&) {
        if (s.get<std::string>() != generic) return;
        s = "The puzzle in " + board + ": its Hint, Skip and Reset work now";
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
