// What the view and window clips hold, and how each is drawn.
#include "level_art/clip_art.h"
#include "level_art/clip_names.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "level_art/forms.h"
#include "level_art/layout.h"
#include "level_art/lock_words.h"
#include "level_art/thing_parts.h"
#include "level_art/view_words.h"

namespace level_art {

using namespace level_runtime;

namespace {

using J = art::SourceDoc;

// A named fill's place: wide enough for the item placed there.
constexpr int kFillW = 96;

using art::textWidth;

// A thing to take: a tag with its name under "Take", as wide as the name
// at the smallest text size.
std::string takeName(const Tables& tables, int id) { return tables.item(id).empty() ? "it" : tables.item(id); }
constexpr double kCardH = 34;
double takeWidth(const std::string& name) {
  constexpr double gutter = kCardH * 0.06;
  return std::max(48.0, std::ceil(std::max(textWidth(name), textWidth("Take")) + 2 * gutter + 2));
}
// Grown, its words grow with it: their size is a share of its height.
double grown(double side, double grow) { return std::ceil(side * grow); }
J card(const std::string& name, double grow = 1) {
  return {{"size", {grown(takeWidth(name), grow), grown(kCardH, grow)}}, {"shape", "rect"}, {"fill", "#f7d9a0"},
          {"line", "#7a4b12"}, {"label", "Take"}, {"captions", J::array({name})}};
}

// What each thing a clip hands out is called on its card: two of one thing
// side by side are told apart by number, so no two cards to tap say the same.
std::vector<DrawnClip::Take> takesOf(const Tables& tables, const DrawnClip& c) {
  std::map<std::string, int> alike, counted;
  for (const auto& [part, id] : c.items) ++alike[takeName(tables, id)];
  std::vector<DrawnClip::Take> out;
  for (const auto& [part, id] : c.items) {
    const std::string name = takeName(tables, id);
    const std::string caption = alike[name] < 2 ? name : name + " " + std::to_string(++counted[name]);
    out.push_back({name, caption, takeWidth(caption)});
  }
  return out;
}



// What to drop on a clip: "Drop the Key on it", "Drop on it: Stone x2"; "" for nothing.
std::string dropPhrase(const LevelData& d, const Tables& tables, const std::string& cls) {
  const std::string& drops = tables.dropsOn(cls).named;
  if (drops.empty()) return "";
  const bool one = drops.find(',') == std::string::npos && drops.find(" x") == std::string::npos;
  // A window looking at one Cutter piece takes the other one.
  bool same = false;
  if (cls.rfind("in", 0) == 0)
    for (const auto& [id, k] : d.inspect) same = same || (cls == num("in", k) + "_mc" && tables.item(id) == drops);
  return one ? (same ? "Drop the other " : "Drop the ") + drops + " on it" : "Drop on it: " + drops;
}

}  // namespace

double copyScale(const J& forms) { return std::max(0.1, form(forms, "copies", "scale", 0.4).get<double>()); }

int clipFrames(const J& forms, const DrawnClip& c) {
  if (c.frames) return c.frames;
  if (c.form == "lock") return formInt(forms, "lock", "frames", 5);
  if (c.form == "sequence") return formInt(forms, "sequence", "frames", 5);
  if (c.form == "tap") return formInt(forms, "tap", "frames", 4);
  if (c.form == "use") return formInt(forms, "use", "frames", 4);
  if (c.form == "fill") return formInt(forms, "fill", "frames", 4);
  if (c.form == "window") return formInt(forms, "window", "frames", 4);
  return c.items.empty() ? 1 : formInt(forms, "plain", "frames", 1);
}

std::map<std::string, DrawnClip> drawnClips(const LevelData& d, const J& forms, const Tables& tables,
                                            const std::map<std::string, level_runtime::ClipNeeds>& clips) {
  std::map<std::string, DrawnClip> drawn;
  for (const auto& [cls, needs] : clips) {
    DrawnClip& c = drawn[cls];
    static_cast<level_runtime::ClipNeeds&>(c) = needs;
    if (c.lastStage) c.frames = std::max(c.minFrames, formInt(forms, "staged", "frames", c.lastStage + 4));
    if (c.entry) c.frames = formInt(forms, "entry", "frames", 6);
  }
  // A pieces window's pieces each show their share of the clue (pieceLabels).
  for (const auto& [k, w] : d.piecesWindows) {
    if (w.onFrame) continue;
    DrawnClip& c = drawn[num("in", k) + "_mc"];
    const std::vector<std::string> said = pieceLabels(tables.shares.at(k));
    for (size_t i = 0; i < w.pieces.size(); ++i) c.shares[w.pieces[i].first] = said[i];
  }
  for (const auto& [cls, shares] : stillFillShares(d))
    if (drawn.count(cls))
      for (const auto& [part, share] : shares) drawn[cls].shares[part] = share;
  // A scene's copy shrinks a key's mark by the copy's scale, and nothing
  // under 10 px is drawn: the mark is set large, its key just big enough.
  const double copy = copyScale(forms);
  for (auto& [cls, c] : drawn)
    if (c.dials || c.buttons) {
      c.markPx = std::max(14, static_cast<int>(std::ceil(10.2 / copy)));
      c.keySide = std::max(32, static_cast<int>(std::ceil(c.markPx * 1.3)) + 4);
    }
  // A view clip whose things lie on its only frame would show no name on a
  // scene's copy: it gets a row for one above them.
  for (auto& [cls, c] : drawn) {
    c.nameRow = cls.rfind("zm", 0) == 0 && !c.items.empty() && clipFrames(forms, c) == 1;
    if (c.nameRow) c.spot = tables.spot(std::atoi(cls.c_str() + 2)).name;
  }
  // The words its things, fills and drops are drawn with, read here once.
  for (auto& [cls, c] : drawn) {
    c.takes = takesOf(tables, c);
    for (const std::string& f : c.fills)
      if (const std::string& placed = tables.fill(cls, f); !placed.empty()) c.fillItems[f] = placed;
    c.dropCue = dropPhrase(d, tables, cls);
  }
  return drawn;
}

J item(const Tables& tables, int id) { return card(takeName(tables, id)); }

// Set so that it reads at 10 px on a scene's copy, where the copy's name is
// all it says: 26 px at the usual 0.4.
int nameTagPx(double copyScale) { return std::max(26, static_cast<int>(std::ceil(10.2 / copyScale))); }

int nameTagHeight(double copyScale) { return std::max(34, nameTagPx(copyScale) + 12); }

J nameTag(const std::string& text, int w, int x, int y, double copyScale) {
  return {{"kind", "text"}, {"text", text}, {"size", {w, nameTagHeight(copyScale)}}, {"textSize", nameTagPx(copyScale)},
          {"color", "#f4f4f4"}, {"align", "centre"}, {"at", {x, y}}};
}

int widerTag(const J& tag) {
  const int wide = textWidthAt(tag["text"].get<std::string>(), tag["textSize"].get<int>()) + 8;
  return wide > tag["size"][0].get<double>() ? wide : 0;
}

bool tapCopyWords(J& sym) {
  if (!sym.contains("parts") || !sym["parts"].is_object() || !sym.contains("size") || !isSize(sym["size"])) return false;
  J& parts = sym["parts"];
  auto found = parts.find("clipTag");
  if (found == parts.end() || !found->is_object()) return false;
  const int frames = std::max(1, sym.value("frames", 1));
  const auto [first, last] = spanOf(*found, frames);
  // Its own captions say each state, shut first: its tag says nothing, but
  // keeps the copy's box on every frame; the frames after say "Opened"
  // where no caption of their own says so (one too long to read on the
  // copy would leave a bare box).
  if (first != 1) {
    J& blank = *found;
    blank["text"] = "";
    auto captioned = [&](int f) {
      for (const auto& [name, part] : parts.items())
        if (name != "clipTag" && part.is_object() && part.value("kind", std::string()) == "text" && shownOn(part, f) &&
            (part.value("text", std::string()) == "Opened" || part.value("text", std::string()) == "Open"))
          return true;
      return false;
    };
    J done = J::object();
    for (int f = first, run = 0; f <= last; ++f) {
      if (captioned(f) || (f > first && !captioned(f - 1))) continue;
      int to = f;
      while (to < last && !captioned(to + 1)) ++to;
      J opened = blank;
      opened["text"] = "Opened";
      opened["on"] = J::array({f, to});
      done[++run == 1 ? std::string("clipDone") : "clipDone" + std::to_string(run)] = std::move(opened);
    }
    for (auto& [name, part] : done.items()) parts[name] = std::move(part);
    // Empty, it may lie under those lines.
    if (!done.empty()) parts["clipTag"]["overlaps"] = true;
    return true;
  }
  // As wide as its words at its size, as the tag was for the name.
  auto say = [&](J& tag, const std::string& text) {
    tag["text"] = text;
    if (!tag.contains("size") || !isSize(tag["size"]) || !tag.contains("textSize") || !tag["textSize"].is_number()) return;
    const double wide = textWidthAt(text, tag["textSize"].get<int>()) + 8;
    tag["size"][0] = std::max(tag["size"][0].get<double>(), wide);
    sym["size"][0] = std::max(sym["size"][0].get<double>(), wide + 16);
  };
  say(*found, "Tap to open");
  if (last <= 1) return true;
  J tag = *found;
  (*found)["on"] = 1;
  // The one card to take on its last frame, if the tag runs to it.
  std::string card;
  if (last == frames)
    for (const auto& [name, part] : parts.items()) {
      if (!part.is_object() || part.value("label", std::string()) != "Take" || !part.contains("captions") ||
          !part["captions"].is_array() || part["captions"].size() != 1 || !part["captions"][0].is_string() ||
          spanOf(part, frames) != std::pair{frames, frames})
        continue;
      if (!card.empty()) {
        card.clear();
        break;
      }
      card = name;
    }
  // "Candle inside" where the copy has the room, else the name alone: a
  // copy grown for it would lay its whole room out again. Too long for
  // that, it says only "Opened", as a box with nothing inside does.
  const double room = std::max(isSize(tag.value("size", J())) ? tag["size"][0].get<double>() : 0,
                               sym["size"][0].get<double>() - 16);
  auto fits = [&](const std::string& text) {
    return tag.contains("textSize") && tag["textSize"].is_number() &&
           textWidthAt(text, tag["textSize"].get<int>()) + 8 <= room;
  };
  if (!card.empty() && !fits(parts[card]["captions"][0].get<std::string>())) card.clear();
  if (card.empty()) {
    J done = tag;
    done["text"] = "Opened";
    done["on"] = J::array({2, last});
    parts["clipDone"] = std::move(done);
    return true;
  }
  J empty = tag;
  say(empty, "Empty");
  empty["on"] = last;
  J inside = tag;
  const std::string held = parts[card]["captions"][0].get<std::string>();
  say(inside, fits(held + " inside") ? held + " inside" : held);
  inside.erase("on");
  inside["at"] = {0, 0};
  // All of one width, so each is in the middle of the clip grown for the longest.
  if (isSize(inside["size"])) {
    const J wide = inside["size"][0];
    for (J* t : {&*parts.find("clipTag"), &empty}) (*t)["size"][0] = wide;
  }
  // The card itself carries the words, so they go when it is taken; opaque
  // and drawn after it, it hides "Empty" until then.
  J& thing = parts[card];
  for (const char* key : {"label", "captions"}) thing.erase(key);
  thing["size"] = inside["size"];
  thing["at"] = tag.value("at", J::array({0, 0}));
  thing["fill"] = thing["line"] = sym.value("fill", std::string("#6e5c42"));
  thing["overlaps"] = "clipEmpty";
  thing["parts"] = {{"inside", std::move(inside)}};
  if (last > 2) {
    J done = parts["clipTag"];
    done["text"] = "Opened";
    done["on"] = J::array({2, last - 1});
    parts["clipDone"] = std::move(done);
  }
  J laid = J::object();
  for (auto& [name, part] : parts.items()) {
    if (name == card) laid["clipEmpty"] = empty;
    laid[name] = std::move(part);
  }
  parts = std::move(laid);
  return true;
}

int textBoxWidth(const std::string& s) { return static_cast<int>(std::ceil(textWidth(s) * 1.4)) + 12; }

std::vector<std::string> pieceLabels(const std::vector<std::string>& shares) {
  const bool noneCarries = std::all_of(shares.begin(), shares.end(), [](const std::string& s) { return s.empty(); });
  // In words: a number on a piece reads as a share of a code.
  static const char* const kNth[] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};
  std::vector<std::string> out;
  for (size_t i = 0; i < shares.size(); ++i) {
    const std::string piece = i < std::size(kNth) ? std::string(kNth[i]) + " piece" : "Piece";
    out.push_back(!shares[i].empty() ? shares[i] : noneCarries ? piece : "Blank");
  }
  return out;
}

J piecePlace(const std::string& piece, const J& on) {
  J place = {{"over", piece}, {"pad", 0}};
  if (!on.is_null()) place["on"] = on;
  place.update(J{{"shape", "rect"}, {"fill", "#e6d8b8"}, {"line", "#b0905c"}, {"label", ""}});
  return place;
}

J thing(const Tables& tables, int id) {
  return {{"size", {std::max(48, textBoxWidth(takeName(tables, id))), 34}}, {"shape", "rect"}, {"fill", "#f7d9a0"},
          {"line", "#7a4b12"}, {"label", takeName(tables, id)}};
}

J clipSymbol(const LevelData& d, const J& forms, const std::string& cls, const DrawnClip& c,
             const WindowLooks& looks, const Names& names, const WindowCues& cues, const CopyPlan& copies) {
  const int frames = clipFrames(forms, c);
  J parts = J::object();
  const int dialFrames = drawnDialFrames(forms, c);
  // Each frame's mark is a text of its own, not the key's caption, which
  // is set at a fixed share of the key and would need a far larger key.
  auto mark = [&](const std::string& t, J on) {
    J m = {{"kind", "text"}, {"text", t}, {"size", {c.keySide, c.keySide - 4}}, {"textSize", c.markPx},
           {"color", "#101010"}, {"align", "centre"}, {"at", {0, 2}}};
    if (!on.is_null()) m["on"] = std::move(on);
    return m;
  };
  for (int i = 1; i <= c.dials; ++i) {
    J marks = J::object();
    for (int f = 1; f <= dialFrames; ++f) marks[num("mark", f)] = mark(std::to_string(f), f);
    parts[num("q", i)] = {{"frames", dialFrames}, {"size", {c.keySide, c.keySide}}, {"shape", "rect"},
                          {"fill", "#e9eef7"}, {"line", "#1a1a1a"}, {"parts", std::move(marks)}};
  }
  for (int i = 1; i <= c.buttons; ++i)
    parts[num("q", i)] = {{"frames", 2}, {"size", {c.keySide, c.keySide}}, {"shape", "ellipse"}, {"fill", "#d0685e"},
                          {"line", "#5a1f1a"}, {"parts", {{"mark", mark(std::to_string(i), J())}}}};
  const J fillsOn = c.entry ? form(forms, "entry", "partsOn", "1..3") : form(forms, "fill", "partsOn", "1..3");
  for (const auto& f : c.fills) {
    const J on = frames >= 3 ? fillsOn : J(1);
    // A slot shows where its item goes, and which, before it is placed.
    // Under a fill the level's art shows on frames of its own, on those.
    const auto own = copies.slotsOn.find({cls, f + "Slot"});
    auto given = c.fillItems.find(f);
    const std::string placed = given == c.fillItems.end() ? "" : given->second;
    if (c.form == "fill" || !placed.empty())
      parts[f + "Slot"] = {{"over", f}, {"pad", 0}, {"on", own != copies.slotsOn.end() ? own->second : on},
                           {"shape", "rect"}, {"fill", "#4a3c2a"},
                           {"line", "#f2c94c"}, {"label", placed}};
    const auto share = c.shares.find(f);
    if (share != c.shares.end()) {
      // A fill's slot still says what goes there.
      if (c.form != "fill") parts[f + "Slot"] = piecePlace(f, own != copies.slotsOn.end() ? own->second : on);
      // A piece of a clue: its share written on it.
      const auto said = c.said.find(f);
      parts[f] = {{"size", {std::max(textBoxWidth(share->second), 40), 34}}, {"on", on}, {"shape", "rect"},
                  {"fill", "#f7d9a0"}, {"line", "#7a4b12"}, {"label", said != c.said.end() ? said->second : share->second}};
      continue;
    }
    parts[f] = {{"size", placed.empty() ? J{28, 28} : J{kFillW, 32}}, {"on", on},
                {"shape", "rect"}, {"fill", "#f7d9a0"}, {"line", "#7a4b12"}, {"label", placed}};
  }
  for (size_t i = 0; i < c.items.size(); ++i) {
    const std::string& part = c.items[i].first;
    const DrawnClip::Take& take = c.takes[i];
    parts[part] = card(take.name, c.cardGrow);
    parts[part]["on"] = frames;
    // Spelt as its close-up's tag spells it, in the box its own name sizes.
    if (auto as = copies.takeAs.find({cls, part}); as != copies.takeAs.end() && take.caption == take.name) {
      for (const auto& [at, said] : as->second)
        if (at < parts[part]["captions"].size()) parts[part]["captions"][at] = said;
      continue;
    }
    if (take.caption == take.name) continue;
    parts[part]["captions"] = J::array({take.caption});
    parts[part]["size"][0] = grown(take.width, c.cardGrow);
  }
  const auto [w, h] = clipSize(c);
  // What the thing is, in its spare bottom row, so its copy on a scene
  // reads too.
  static const std::map<std::string, std::string> tags = {
      {"lock", "Code lock"}, {"sequence", "Buttons"}, {"fill", "Slots"}, {"tap", "Open it"}, {"use", "Use item"}};
  std::string tag = c.entry ? "Puzzle" : tags.count(c.form) ? tags.at(c.form) : "";
  if (c.nameRow && tag.empty()) tag = c.spot;
  // A window that takes an item says which, and where.
  if ((c.form == "use" || c.form == "fill") && cls.rfind("in", 0) == 0) {
    if (!c.dropCue.empty()) tag = c.dropCue;
  }
  // Not on the last frame, where the things it hands out take that row.
  if (!tag.empty() && (c.items.empty() || frames > 1 || c.nameRow)) {
    const int tagH = nameTagHeight(copyScale(forms));
    // A window's drop cue is no name tag: a name the level's art gives goes beside it.
    const std::string part = cls.rfind("in", 0) == 0 && tag == c.dropCue ? "dropCue" : "clipTag";
    parts[part] = nameTag(part == "clipTag" ? tagText(names, cls, tag) : tag, w - 16, 8, c.nameRow ? 2 : h - tagH - 2,
                          copyScale(forms));
    // Not where its things go above it on the last frame, so a copy still says what it was.
    if ((!c.items.empty() || part == "dropCue") && !c.nameRow && frames > 1 &&
        !(part == "clipTag" && copies.namedThrough.count(cls)))
      parts[part]["on"] = J::array({1, frames - 1});
  }
  // A view clip's tag is set large so that it reads on a scene's copy: the
  // clip is as wide as its name needs.
  int clipW = w;
  if (auto named = parts.find("clipTag"); named != parts.end() && cls.rfind("zm", 0) == 0) {
    if (const int wide = widerTag(*named)) {
      (*named)["size"][0] = wide;
      clipW = std::max(w, wide + kTagMargins);
    }
  }
  const int clipH = copies.laidByLevel.count(cls) ? h : nameBesideThings(cls, c, frames, parts, clipW, h);
  openedFrame(d, forms, cls, c, parts, clipW);
  // A dial the level's art turns through fewer frames has no marks past them
  // (its opened face was taken from the marks before).
  for (const auto& [at, marks] : copies.pastLast)
    if (at.first == cls && parts.contains(at.second) && parts[at.second].contains("parts"))
      for (const std::string& m : marks) parts[at.second]["parts"].erase(m);
  // An emptied copy's things in its top rows, where its name stays below them.
  for (const auto& [at, xy] : copies.thingsAt)
    if (at.first == cls && parts.contains(at.second)) parts[at.second]["at"] = {xy.first, xy.second};
  J s = {{"shape", "rect"}, {"fill", "#6e5c42"}, {"line", "#3a2f20"}, {"frames", frames}};
  if (c.a1 && frames >= 2) s["labels"] = J::array({{{"name", "a1"}, {"frame", 2}}});
  s["size"] = {clipW, clipH};
  if (auto look = looks.find(cls); look != looks.end()) {
    // The held item drawn large: its name, and once opened what it reveals.
    const auto& [held, reveals] = look->second;
    const int bw = std::max(w, 280), bh = std::max(h, 120);
    s["size"] = {bw, bh};
    s["fill"] = "#f4ecd8";
    for (const char* t : {"clipTag", "dropCue"})
      if (parts.contains(t)) parts[t]["color"] = "#2a1c08";
    s["line"] = "#7a5a30";
    // One an item is dropped on opens with it, not with a tap.
    std::string first = c.dropCue.empty() ? "Tap it" : c.dropCue;
    // Its title names what it looks at only where it has no things of its own.
    if (auto opens = cues.opens.find(cls); opens != cues.opens.end() && c.dropCue.empty() && parts.empty())
      first = opens->second;
    // The drop cue is a row of its own under the window's things.
    if (auto row = cues.rows.find(cls); row != cues.rows.end() && parts.contains("dropCue")) {
      J& cue = parts["dropCue"];
      const CueBox box = cueBox(row->second, cue.value("text", ""), bw, bh);
      cue["size"] = {box.width, box.height};
      cue["textSize"] = row->second.textSize;
      cue["at"] = {box.x, box.y};
    }
    // Captions the level's art gives replace these whole: what to drop on
    // it then goes in a row of its own, which they leave. Not where a tap
    // opens it first and the drop comes after.
    const bool staged = d.windowStages.count(std::atoi(cls.c_str() + 2)) > 0;
    if (auto own = names.captioned.find(cls); own != names.captioned.end() && own->second && parts.empty() &&
        !c.dropCue.empty() && frames > 1 && !staged) {
      parts["dropCue"] = nameTag(c.dropCue, bw - 16, 8, bh - nameTagHeight(copyScale(forms)) - 2,
                                 copyScale(forms));
      parts["dropCue"]["on"] = J::array({1, frames - 1});
      parts["dropCue"]["color"] = "#2a1c08";
    }
    if (parts.empty()) {
      s["label"] = held.empty() ? "What you hold" : held;
      // Captions a level's art gives replace these whole.
      if (c.form == "window" && frames > 1) {
        J captions = J::array();
        for (int f = 1; f <= frames; ++f)
          captions.push_back(f == 1 ? first : f == frames ? (reveals.empty() ? "Opened" : reveals) : "");
        s["captions"] = captions;
      }
    } else if (c.form == "window" && frames > 1) {
      // Shut, it says how it opens; its things take its room once open.
      if (first == "Tap it") first = held.empty() ? "Tap it to open it" : "Tap the " + held + " to open it";
      J captions = J::array();
      for (int f = 1; f <= frames; ++f) captions.push_back(f == 1 ? first : "");
      s["captions"] = captions;
    }
  }
  // A clip with captions says its name there, not in a tag too.
  auto captioned = names.captioned.find(cls);
  if (captioned != names.captioned.end() ? captioned->second : s.contains("captions")) parts.erase("clipTag");
  s["parts"] = std::move(parts);
  return s;
}

// Rows of dials or buttons, then of 40 px places for the sub-clips; the
// things it hands out lie in its bottom row, four to a row, on its last
// frame, where the tag is not.
std::pair<int, int> clipSize(const DrawnClip& c) {
  // Named fills (the item placed there) take a wide place; a plain piece a small one.
  int named = 0, fillW = kFillW;
  for (const auto& f : c.fills) {
    auto share = c.shares.find(f);
    if (share != c.shares.end()) fillW = std::max(fillW, textBoxWidth(share->second));
    named += !c.fillItems.count(f) && share == c.shares.end() ? 0 : 1;
  }
  // Dials and buttons, twelve to a row so a close-up stays in the room; the
  // plain pieces twelve to a row of 40 px places.
  const int keys = c.dials + c.buttons, keyPlace = c.keySide + 8;
  const int pieces = static_cast<int>(c.fills.size()) - named;
  const int keyCols = std::min(keys, 12), keyRows = (keys + 11) / 12;
  const int cols = std::clamp(pieces, 4, 12), rows = keys && !pieces ? 0 : std::max(1, (pieces + cols - 1) / cols);
  const int fills = named, items = static_cast<int>(c.items.size());
  const int fillCols = std::min(fills, std::max(1, 540 / (fillW + 8))), fillRows = fills ? (fills + fillCols - 1) / fillCols : 0;
  const int itemCols = std::min(items, 4), itemRows = std::max(1, (items + 3) / 4);
  int itemW = 0;
  for (const DrawnClip::Take& t : c.takes) itemW = std::max(itemW, static_cast<int>(grown(t.width, c.cardGrow)));
  const int itemH = static_cast<int>(grown(kCardH, c.cardGrow)) + 14;
  return {8 + std::max({keyCols * keyPlace, cols * 40, fillCols * (fillW + 8), itemCols * (itemW + 8)}),
          24 + (c.nameRow ? 40 : 0) + keyRows * keyPlace + rows * 40 + fillRows * 40 + itemRows * itemH};
}

namespace {

// The growth c's cards need, drawn as `sym`; never less than they have.
// Their row may widen the clip only as far as keeps its scale: a wider
// clip drawn smaller would shrink them again.
double cardGrowth(const DrawnClip& c, const J& sym, double leastW, std::optional<double> below) {
  if (c.takes.empty() || !sym.contains("size") || !isSize(sym["size"])) return c.cardGrow;
  const double w = sym["size"][0].get<double>(), h = sym["size"][1].get<double>();
  const double scale = screenThingScale(w, h, below);
  const double wanted = kCardOnScreen / (kCardH * scale);
  // Its cards four to a row (clipSize).
  double widest = 0;
  for (const DrawnClip::Take& t : c.takes) widest = std::max(widest, t.width);
  const double cols = static_cast<double>(std::min<size_t>(c.takes.size(), 4));
  const double room = std::max(leastW, 0.8 * kRoomW / scale);
  const double most = ((room - 8) / cols - 8) / widest;
  return std::max(c.cardGrow, std::min(wanted, most));
}

// Whether `bigger` still has every part `least` has: grown cards may leave no
// room beside them for the clip's name, or for an opened lock's code.
bool keepsParts(const J& least, const J& bigger) {
  if (!least.contains("parts") || !least["parts"].is_object()) return true;
  if (!bigger.contains("parts") || !bigger["parts"].is_object()) return false;
  for (const auto& [name, part] : least["parts"].items())
    if (!bigger["parts"].contains(name)) return false;
  return true;
}

}  // namespace

J withCardsSized(DrawnClip& c, const std::function<J(const DrawnClip&)>& draw, std::optional<double> below) {
  const J least = draw(c);
  if (c.takes.empty() || !least.contains("size") || !isSize(least["size"])) return least;
  const double leastW = least["size"][0].get<double>();
  // Buttons, still shown beside its cards on its last frame, lie in the
  // middle of the room its tag leaves on the frames before: cards taller
  // than the tag whose row they take leave them off the middle there, and
  // their copy, drawn larger than most, crowds its room.
  if (c.buttons) return least;
  // Only cards drawn small: each that grows grows its room's copy, and the
  // room lays its copies out again, smaller where they no longer fit.
  if (kCardH * c.cardGrow * screenThingScale(leastW, least["size"][1].get<double>(), below) >= kCardLeast) return least;
  J sym = least;
  for (int again = 0; again < 8; ++again) {
    const double grow = cardGrowth(c, sym, leastW, below);
    if (grow <= c.cardGrow) break;
    DrawnClip sized = c;
    sized.cardGrow = grow;
    J bigger = draw(sized);
    if (keepsParts(least, bigger)) {
      c.cardGrow = grow;
      sym = std::move(bigger);
      continue;
    }
    // The most between the two that keeps them.
    double lo = c.cardGrow, hi = grow;
    for (int step = 0; step < 8; ++step) {
      sized.cardGrow = (lo + hi) / 2;
      bigger = draw(sized);
      if (keepsParts(least, bigger)) {
        lo = sized.cardGrow;
        sym = std::move(bigger);
      } else {
        hi = sized.cardGrow;
      }
    }
    c.cardGrow = lo;
    break;
  }
  return sym;
}

}  // namespace level_art
