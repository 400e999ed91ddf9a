#include "level_art/window_words.h"
#include "level_art/window_steps.h"

#include "level_art/name_passes.h"

#include "level_art/clip_art.h"
#include "level_art/clue_texts.h"
#include "level_art/view_words.h"
#include "level_art/room.h"
#include "level_art/thing_parts.h"

#include "art/layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

namespace {

using namespace window_steps;

// Whether a window's clip is this pass's to decide.
using Ours = std::function<bool(const std::string&)>;

// A note whose title is its code would print the code twice: its title
// becomes what the window looks at, or what a close-up's spot is, the code
// stays under it.
void titleNotes(WindowWords& w, const std::map<std::string, std::string>& spots) {
  const J game = w.now("gameMc");
  if (!game.is_object() || !game.contains("screens") || !game["screens"].is_object()) return;
  auto trim = [](std::string t) {
    t.erase(0, t.find_first_not_of(" "));
    t.erase(t.find_last_not_of(" ") + 1);
    return lower(t);
  };
  for (const auto& [label, screen] : game["screens"].items()) {
    if (label.rfind("main", 0) == 0 || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    std::string subject = "A note";
    if (label.rfind("zoom", 0) == 0)
      if (auto spot = spots.find("zm" + label.substr(4) + "_mc"); spot != spots.end() && !spot->second.empty())
        subject = spot->second;
    if (auto title = screen["parts"].find("screenTitle"); title != screen["parts"].end() && title->contains("text")) {
      const std::string t = (*title)["text"].is_string() ? (*title)["text"].get<std::string>() : "";
      const std::string lead = "A closer look: ";
      if (t.rfind(lead, 0) == 0 && t.size() > lead.size()) subject = t.substr(lead.size());
    }
    for (const auto& [name, part] : screen["parts"].items()) {
      if (!part.is_object() || !part.contains("label") || !part["label"].is_string() || !part.contains("captions") ||
          !part["captions"].is_array() || part["captions"].size() != 1 || !part["captions"][0].is_string())
        continue;
      const std::string l = trim(part["label"].get<std::string>()), c = trim(part["captions"][0].get<std::string>());
      if (l.empty() || c.empty() || l == lower(subject)) continue;
      if (c.find(l) != std::string::npos || l.find(c) != std::string::npos)
        w.set({"gameMc", label, {name}, "label", ""}, subject, Why::NoteTitle);
    }
  }
}

bool saysWhatToDo(const std::string& t) {
  const std::string l = lower(t);
  for (const char* w : {"tap", "drop", "drag", "find", "use"})
    if (l.find(w) != std::string::npos) return true;
  return false;
}

// A clip with things of its own would draw its title and captions across
// them: each gets a row of its own, the title above its things, the
// captions below them.
void rowWords(Clip c) {
  const J& s = c.s();
  if (!s.contains("parts") || !s["parts"].is_object() || s["parts"].empty() || !s.contains("size") || !isSize(s["size"]))
    return;
  const std::string title = s.value("label", std::string());
  int frames = s.value("frames", 1);
  if (auto cs = s.find("captions"); cs != s.end() && cs->is_array())
    frames = std::max(frames, static_cast<int>(cs->size()));
  const auto [from, to] = nameSpan(title, s.value("captions", J::array()), frames);
  if (s.contains("captions")) {
    J once = s["captions"];
    sayNameOnce(once, title, from, to);
    if (once != s["captions"]) c.set("captions", std::move(once), Why::Rows);
  }
  std::vector<std::string> caps;
  if (auto cs = c.s().find("captions"); cs != c.s().end() && cs->is_array())
    for (const auto& t : *cs) caps.push_back(t.is_string() ? t.get<std::string>() : "");
  const bool anyCaption = std::any_of(caps.begin(), caps.end(), [](const std::string& t) { return !t.empty(); });
  if (title.empty() && !anyCaption) return;
  double w = c.s()["size"][0].get<double>(), h = c.s()["size"][1].get<double>();
  for (const std::string& t : caps) w = std::max(w, textWidthAt(t, 14) + 24.0);
  w = std::max(w, textWidthAt(title, 14) + 24.0);
  auto row = [&](const std::string& t, double y) {
    return J{{"kind", "text"}, {"text", t}, {"size", {w - 16, 24}}, {"textSize", 14}, {"color", "#2a1c08"},
             {"align", "centre"}, {"at", {8, y}}};
  };
  if (!title.empty() && from) {
    const J parts = c.parts();
    for (const auto& [name, part] : parts.items())
      if (part.is_object() && part.contains("at") && part["at"].is_array() && part["at"].size() == 2 &&
          part["at"][1].is_number())
        c.put({name}, "at", part["at"][1].get<double>() + 28, Why::Rows, "1");
    h += 28;
    J line = row(title, 4);
    if (from > 1 || to < frames) line["on"] = J::array({from, to});
    c.put({"titleLine"}, "", std::move(line), Why::Rows);
  }
  // Captions gone by the last frame share the row of the outcome line there.
  double rowY = h;
  bool shared = false;
  const J& parts = c.parts();
  if (auto done = parts.find("doneLine"); done != parts.end() && done->contains("at") && isSize((*done)["at"]) &&
                                          (caps.size() < static_cast<size_t>(frames) || caps[frames - 1].empty())) {
    const double y = (*done)["at"][1].get<double>();
    bool taken = false;
    for (const auto& [name, part] : parts.items())
      taken = taken || (name != "doneLine" && part.is_object() && part.contains("at") && isSize(part["at"]) &&
                        std::abs(part["at"][1].get<double>() - y) < 0.5);
    if (y + 32 >= h - 0.5 && !taken) rowY = y, shared = true;
  }
  if (anyCaption) {
    for (size_t f = 0; f < caps.size(); ++f) {
      if (caps[f].empty() || (f > 0 && caps[f] == caps[f - 1])) continue;
      size_t last = f;
      while (last + 1 < caps.size() && caps[last + 1] == caps[f]) ++last;
      J line = row(caps[f], rowY);
      line["on"] = J::array({static_cast<int>(f) + 1, static_cast<int>(last) + 1});
      c.put({"captionLine" + std::to_string(f + 1)}, "", std::move(line), Why::Rows);
    }
    if (!shared) h += 28;
  }
  c.set("size", {w, h}, Why::Rows);
  c.w.erase({c.cls, "", {}, "captions", ""}, Why::Rows);
  c.set("label", "", Why::Rows);
}

// A window the tables open with a tap says so on its first frame, in one
// form ("Book: tap to open"), so a card with more to show never looks done:
// by the name its caption leads with, else by the thing it looks at. The
// builder draws these words already (decideWindowCues); here they are set
// for captions of the level's own, which only the merged document holds.
void tapCues(WindowWords& w, const std::map<std::string, std::string>& tapped, const Ours& ours) {
  for (const auto& [cls, held] : tapped) {
    if (!ours(cls)) continue;
    const J& clip = w.now(cls);
    if (!clip.is_object() || !clip.contains("captions") || !clip["captions"].is_array() ||
        clip["captions"].size() < 2 || !clip["captions"][0].is_string())
      continue;
    w.set({cls, "", {}, "captions", "0"}, tapCaption(clip["captions"][0].get<std::string>(), held), Why::TapOpened);
  }
}

// A window the player opens says so on its first frame, and once open says
// what came of it, so it is never an empty box when its things are taken.
// Words a window's screen gives a clip it places are the clip's own.
void finishWindows(WindowWords& w, const std::map<std::string, std::string>& cameOf, const Origin& origin,
                   const Ours& ours) {
  std::vector<std::string> labels;
  if (const J& game = w.now("gameMc"); game.is_object() && game.contains("screens") && game["screens"].is_object())
    for (const auto& [label, screen] : game["screens"].items()) labels.push_back(label);
  for (const std::string& label : labels) {
    const J& screen = w.now("gameMc")["screens"][label];
    if (label.rfind("iner", 0) != 0 || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    const std::string cls = "in" + label.substr(4) + "_mc";
    if (!ours(cls)) continue;
    auto placed = screen["parts"].find(cls);
    if (placed == screen["parts"].end() || !placed->is_object() || !w.now(cls).is_object()) continue;
    Clip c{w, cls};
    if (placed->contains("symbol")) {
      const J copy = *placed;
      for (const char* key : {"label", "captions", "size"})
        if (auto given = copy.find(key); given != copy.end()) {
          c.set(key, *given, Why::ScreenWords);
          w.erase({"gameMc", label, {cls}, key, ""}, Why::ScreenWords);
        }
    }
    const int frames = c.s().value("frames", 1);
    {
      J caps = c.s().contains("captions") && c.s()["captions"].is_array() ? c.s()["captions"] : J::array();
      const bool had = c.s().contains("captions") && c.s()["captions"].is_array();
      const size_t was = caps.size();
      while (static_cast<int>(caps.size()) < frames) caps.push_back("");
      if (!had || caps.size() != was) c.set("captions", std::move(caps), Why::Frames);
    }
    auto caption = [&](int f) {
      const J& caps = c.s()["captions"];
      return caps[f - 1].is_string() ? caps[f - 1].get<std::string>() : std::string();
    };
    const std::string title = c.s().value("label", std::string());
    bool tapped = false;
    if (auto marks = c.s().find("labels"); marks != c.s().end() && marks->is_array())
      for (const auto& l : *marks) tapped = tapped || (l.is_object() && l.value("name", "") == "a1");
    if (!c.s().contains("parts") || c.s()["parts"].is_null()) c.set("parts", J::object(), Why::Frames);
    // The drop cue: gone where the level's own tag says what to do, else a
    // row of its own under the window's things.
    if (c.parts().contains("dropCue") && c.parts().contains("clipTag") && c.parts()["clipTag"].is_object() &&
        origin.added(cls, Origin::part("clipTag")) && !origin.gave(cls, Origin::part("clipTag"), "kind")) {
      // A tag the level's art only places and names is drawn as the cue is.
      J tag = c.parts()["dropCue"];
      tag.erase("on");
      tag.merge_patch(c.parts()["clipTag"]);
      c.put({"clipTag"}, "", std::move(tag), Why::CueTag);
    }
    if (c.parts().contains("dropCue") && c.s().contains("size") && isSize(c.s()["size"])) {
      // A first caption that says what to drop says it already.
      const J& parts = c.parts();
      if (auto tag = parts.find("clipTag"); lower(caption(1)).find("drop") != std::string::npos ||
                                            (tag != parts.end() && saysWhatToDo(tag->value("text", std::string())))) {
        w.erase({cls, "", {"dropCue"}, "", ""}, Why::CueSaid);
      } else {
        // Drawn so already (decideWindowCues), but the clue stage may grow
        // the window after the drawing: the row goes under it as it is now.
        const double wide =
            std::max(c.s()["size"][0].get<double>(), textWidthAt(parts["dropCue"].value("text", ""), 14) + 24.0);
        const double h = c.s()["size"][1].get<double>();
        c.put({"dropCue"}, "size", {wide - 16, 24}, Why::CueRow);
        c.put({"dropCue"}, "textSize", 14, Why::CueRow);
        c.put({"dropCue"}, "at", {8, h}, Why::CueRow);
        c.set("size", {wide, h + 28}, Why::CueRow);
      }
    }
    auto shows = [&](int f) {
      if (!caption(f).empty()) return true;
      for (const auto& [name, part] : c.parts().items())
        if (name.rfind("obj", 0) != 0 && part.is_object() && shownOn(part, f) &&
            (!part.value("label", std::string()).empty() || !part.value("text", std::string()).empty()))
          return true;
      return false;
    };
    // A window that moves on without a drop moves on with a tap, unless
    // its own words on its first frame say what moves it on ("Find all
    // five Skulls"): a tap there does nothing.
    tapped = tapped || (frames > 1 && !c.parts().contains("dropCue"));
    bool told = false;
    for (const auto& [name, part] : c.parts().items())
      told = told || (part.is_object() && shownOn(part, 1) && saysWhatToDo(part.value("text", std::string())));
    if (tapped && frames > 1 && !told && !saysWhatToDo(caption(1)) && !saysWhatToDo(title)) {
      const std::string reveals = caption(frames);
      const bool clue = std::any_of(reveals.begin(), reveals.end(), [](unsigned char ch) { return std::isdigit(ch); });
      const std::string cue = clue ? "Tap it to read it" : "Tap it to open it";
      c.set("captions", caption(1).empty() ? cue : caption(1) + ": " + lower(cue.substr(0, 1)) + cue.substr(1),
            Why::TapCue, "0");
    }
    // A bare "Opened" says nothing of what came of it: the line below does.
    for (int f = 2; f <= frames; ++f)
      if (caption(f) == "Opened") c.set("captions", "", Why::NotOpened, std::to_string(f - 1));
    if (frames > 1 && !shows(frames) && c.s().contains("size") && isSize(c.s()["size"])) {
      auto said = cameOf.find(cls);
      const std::string done = said != cameOf.end() ? said->second : "Nothing more to do here";
      const double wide = std::max(c.s()["size"][0].get<double>(), textWidthAt(done, 16) + 24.0);
      double h = c.s()["size"][1].get<double>(), y = h;
      // It takes the row of the drop cue, which is gone by then.
      const J& parts = c.parts();
      if (auto cue = parts.find("dropCue"); cue != parts.end() && !shownOn(*cue, frames) && cue->contains("at") &&
                                            isSize((*cue)["at"]) && (*cue)["at"][1].get<double>() + 32 >= h - 28)
        y = (*cue)["at"][1].get<double>();
      c.put({"doneLine"}, "",
            {{"kind", "text"}, {"text", done}, {"size", {wide - 16, 28}}, {"textSize", 16}, {"color", "#2a1c08"},
             {"align", "centre"}, {"at", {8, y}}, {"on", frames}},
            Why::Outcome);
      c.set("size", {wide, std::max(h, y + 32)}, Why::Outcome);
    }
    drawHeld(c, heldIn(w.now("gameMc")["screens"][label]));
    // One with no things of its own draws its title on every frame.
    if (!c.parts().empty()) {
      rowWords(c);
    } else {
      J once = c.s()["captions"];
      sayNameOnce(once, title, 1, frames);
      if (once != c.s()["captions"]) c.set("captions", std::move(once), Why::Rows);
    }
    fillRows(c);
    centreLoneOutcome(c);
  }
}

}  // namespace

namespace {

// Sets or erases at `p` in `doc`, as the writer does in the document.
void apply(J& doc, const J::json_pointer& p, const J& value, bool gone) {
  if (gone) {
    doc[p.parent_pointer()].erase(p.back());
  } else {
    doc[p] = value;
  }
}

}  // namespace

// The decided copy is made on first reading, so a reference to it stays
// good through the edits that follow.
J& WindowWords::own(const std::string& symbol) const {
  auto it = now_.find(symbol);
  if (it != now_.end()) return it->second;
  auto found = symbols_->find(symbol);
  return now_[symbol] = found != symbols_->end() ? *found : J();
}

const J& WindowWords::now(const std::string& symbol) const { return own(symbol); }

void WindowWords::set(At at, J value, Why why) {
  apply(own(at.symbol), at.within(), value, false);
  edits.push_back({std::move(at), std::move(value), false, why});
}

void WindowWords::erase(At at, Why why) {
  apply(own(at.symbol), at.within(), J(), true);
  edits.push_back({std::move(at), J(), true, why});
}

std::vector<const WindowWords::Edit*> WindowWords::made(Why why) const {
  std::vector<const Edit*> out;
  for (const Edit& e : edits)
    if (e.why == why) out.push_back(&e);
  return out;
}

WindowWords windowWords(const J& symbols, const std::map<std::string, std::string>& cameOf, const Origin& origin,
                        const std::map<std::string, std::string>& tapped,
                        const std::map<std::string, std::string>& spots, const std::set<std::string>& drawn,
                        const std::map<std::string, std::string>& given) {
  WindowWords w(symbols);
  const Ours ours = [&](const std::string& cls) { return !drawn.count(cls); };
  tapCues(w, tapped, [&](const std::string& cls) { return ours(cls) && !given.count(cls); });
  titleNotes(w, spots);
  finishWindows(w, cameOf, origin, ours);
  return w;
}

WindowWords windowWords(const J& symbols, const WindowCues& decided, const Origin& origin,
                        const std::map<std::string, std::string>& tapped,
                        const std::map<std::string, std::string>& spots) {
  std::set<std::string> drawn = decided.whole;
  for (const auto& [cls, clip] : decided.finishedClips) drawn.insert(cls);
  return windowWords(symbols, decided.outcomes, origin, tapped, spots, drawn, decided.firstCaptions);
}

namespace {

// The stage's steps on clip `cls` alone; a tapped window's first caption the
// level's art was given (firstCaptions) is left as it is.
WindowWords finishedOn(const J& symbols, const WindowCues& cues, const Origin& origin, const std::string& cls) {
  WindowWords w(symbols);
  const Ours ours = [&](const std::string& c) { return c == cls; };
  tapCues(w, cues.tapped, [&](const std::string& c) { return c == cls && !cues.firstCaptions.count(c); });
  finishWindows(w, cues.outcomes, origin, ours);
  return w;
}

}  // namespace

J wholeWindow(const J& symbols, const WindowCues& cues, const std::string& cls) {
  // Nothing but this clip's: what the stage writes elsewhere the drawing keeps as drawn.
  if (!cues.whole.count(cls)) return symbols.contains(cls) ? symbols[cls] : J();
  return finishedOn(symbols, cues, Origin(), cls).now(cls);
}

std::map<std::string, J> finishedWindows(const J& symbols, const WindowCues& decided, const Origin& origin) {
  std::map<std::string, J> out;
  eachWindow(symbols, [&](const std::string&, const J&, const std::string& cls) {
    if (decided.whole.count(cls) || origin.added(cls)) return;
    // One clip at a time: a window whose screen's copy the stage changes
    // too is left to the stage after the merge.
    const WindowWords w = finishedOn(symbols, decided, origin, cls);
    const bool within = std::all_of(w.edits.begin(), w.edits.end(),
                                    [&](const WindowWords::Edit& e) { return e.at.symbol == cls; });
    if (!w.edits.empty() && within) out[cls] = w.now(cls);
  });
  return out;
}

namespace {

// Screen `label` with only its parts placed where they are before the
// layout measures the rest: at a place of their own, not over, under or
// hung from another.
void placedOnly(const std::string& label, const J& screen, J& symbols) {
  J s = screen;
  if (!s.is_object() || !s.contains("parts") || !s["parts"].is_object()) return;
  J parts = J::object();
  for (const auto& [name, p] : s["parts"].items())
    if (p.is_object() && p.contains("at") && !p.value("overlay", false) && !p.contains("over") &&
        !p.contains("under") && !p.contains("below") && !p.contains("beside"))
      parts[name] = p;
  if (parts.empty()) return;
  s["parts"] = std::move(parts);
  symbols["gameMc"]["screens"][label] = std::move(s);
}

}  // namespace

J laidWindows(const J& drawn, const ClueWords& clues) { return laidScreens(drawn, clues, isWindowScreen, false); }

J laidScreens(const J& drawn, const ClueWords& clues, bool (*picked)(const std::string&), bool withGame,
              const std::set<std::string>& also, const WindowWords* words) {
  J laid = {{"symbols", {{"gameMc", {{"screens", J::object()}}}}}};
  J& symbols = laid["symbols"];
  auto part = [](const J& doc, const std::string& key) -> const J* {
    return doc.is_object() && doc.contains(key) ? &doc[key] : nullptr;
  };
  std::set<std::string> clips, screens;
  auto lay = [&](const std::string& cls) -> const J* {
    const J* clip = part(drawn, cls);
    if (!clip) return nullptr;
    J& c = symbols[cls] = *clip;
    clips.insert(cls);
    return &c;
  };
  // A window's or a close-up's screen is laid with its own clip, which
  // its layout finds by name.
  auto layClip = [&](const std::string& label) {
    if (isWindowScreen(label)) lay(windowClip(label));
    else if (isCloseUpScreen(label)) lay(closeUpClip(label));
  };
  // The game's own keys but its screens, where the placing of the whole
  // game is what is measured.
  if (const J* game = withGame ? part(drawn, "gameMc") : nullptr) {
    // In the game's order of keys, the screens where the game has them.
    J& g = symbols["gameMc"] = *game;
    g["screens"] = J::object();
  }
  const J* drawnGame = part(drawn, "gameMc");
  const J* drawnScreens = drawnGame ? part(*drawnGame, "screens") : nullptr;
  if (drawnScreens && drawnScreens->is_object())
    for (const auto& [label, screen] : drawnScreens->items()) {
      if (!picked(label)) {
        // Placing the game takes its corners from every part placed so far,
        // on any screen: the other screens' parts that have their place.
        if (withGame) placedOnly(label, screen, symbols);
        continue;
      }
      symbols["gameMc"]["screens"][label] = screen;
      screens.insert(label);
      layClip(label);
    }
  // And the symbols they draw, all the way down: what their layout measures.
  std::vector<std::string> named(also.rbegin(), also.rend());
  std::function<void(const J&)> walk = [&](const J& v) {
    if (v.is_array())
      for (const J& e : v) walk(e);
    if (!v.is_object()) return;
    for (const auto& [key, e] : v.items()) {
      if (key == "symbol" && e.is_string()) named.push_back(e.get<std::string>());
      walk(e);
    }
  };
  walk(symbols);
  while (!named.empty()) {
    const std::string cls = std::move(named.back());
    named.pop_back();
    if (symbols.contains(cls)) continue;
    if (const J* c = lay(cls)) walk(*c);
  }
  // What the clue stage writes on those clips and screens, as it would after the merge.
  auto ours = [&](const TextAt& at) {
    return clips.count(at.symbol) ||
           (at.symbol == "gameMc" && (screens.count(at.screen) || (withGame && at.screen.empty())));
  };
  ClueWords on;
  for (const ClueWords::Said& s : clues.said)
    if (ours(s.at)) on.said.push_back(s);
  for (const ClueWords::Dropped& d : clues.dropped)
    if (ours(d.at)) on.dropped.push_back(d);
  for (const ClueWords::Line& l : clues.lines)
    if (clips.count(l.clip)) {
      on.lines.push_back(l);
      if (!screens.count(l.shrinks)) on.lines.back().shrinks.clear();
    }
  for (const ClueWords::Note& n : clues.notes)
    if (screens.count(n.screen)) on.notes.push_back(n);
  writeClueWords(on, laid);
  // The other screens' placed parts, with what the clue words say on them
  // (a close-up's band that names the lock its fill readies).
  if (withGame)
    for (const ClueWords::Said& s : clues.said) {
      if (s.at.symbol != "gameMc" || screens.count(s.at.screen) || !symbols["gameMc"]["screens"].contains(s.at.screen))
        continue;
      const J::json_pointer p = s.at.pointer();
      if (laid.contains(p)) laid[p] = s.text;
    }
  // And what the windows' words write on them after the merge.
  if (words) {
    WindowWords mine(symbols);
    for (const WindowWords::Edit& e : words->edits)
      if (e.at.symbol == "gameMc" ? e.at.screen.empty() || screens.count(e.at.screen) : symbols.contains(e.at.symbol))
        mine.edits.push_back(e);
    writeWindowWords(mine, symbols);
  }
  return std::move(laid["symbols"]);
}

void writeWindowWords(const WindowWords& words, J& symbols) {
  for (const WindowWords::Edit& e : words.edits)
    apply(symbols, J::json_pointer() / e.at.symbol / e.at.within(), e.value, e.gone);
}

}  // namespace level_art
