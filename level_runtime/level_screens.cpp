// The level's screens from its tables alone: which exist, and which things
// each holds, in the order the art lays them down.
#include "level_runtime/level_screens.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "level_runtime/part_names.h"
#include "level_runtime/view_texts.h"

namespace level_runtime {

namespace {

using K = art::PartRequirement::Kind;
using T = ScreenThing::Kind;

struct ScreenCounts {
  int scenes = 1, views = 0, windows = 0;
};

// The scenes, zoom views and inner windows the tables imply, or the ones
// the level's frames say.
ScreenCounts screenCounts(const LevelData& d) {
  ScreenCounts c{std::max(1, d.frames.scenes), d.frames.views, d.frames.windows};
  // Two counts given by the frames are taken as they are, past the derivation and the caps below.
  if (c.views && c.windows) return c;
  auto view = [&](const std::string& label) {
    // Reads the number after "zoom": "zoom7" raises the count to at least 7, while "zoom61" is a
    // board's label and falls outside 1 to 48.
    if (label.rfind("zoom", 0) != 0) return;
    int n = std::atoi(label.c_str() + 4);
    if (n >= 1 && n <= 48) c.views = std::max(c.views, n);
  };
  for (const auto& [label, scene] : d.backScene) view(label);
  for (const auto& [n, v] : d.views) c.views = std::max(c.views, n);
  for (const auto& [n, l] : d.locks) c.views = std::max(c.views, n);
  for (const auto& [n, s] : d.sequences) c.views = std::max(c.views, n);
  for (const auto& [item, k] : d.inspect) c.windows = std::max(c.windows, k);
  for (const auto& [k, f] : d.innerWindows) c.windows = std::max(c.windows, k);
  // A count the frames give overrides the derived one, even when the tables name a higher number.
  if (d.frames.views) c.views = d.frames.views;
  if (d.frames.windows) c.windows = d.frames.windows;
  // The table keys above went in unchecked, so the cap is needed here: a lock keyed 50 leaves 48
  // views.
  c.views = std::min(c.views, 48);
  c.windows = std::min(c.windows, 16);
  return c;
}

// Builds the screens in one pass: `on` opens a screen and `add` appends things to the one opened
// last, so the order of calls is the order of the model. The clips must be collected first, since
// rooms, views and windows all look them up in `out_.clips`.
class Walk {
 public:
  explicit Walk(const LevelData& d) : d_(d), counts_(screenCounts(d)) {}

  LevelScreens walk() {
    out_.clips = collectClips(d_, counts_.views);
    out_.labels = {"add", "start", "game"};
    for (int s = 1; s <= counts_.scenes; ++s) scene(s);
    for (int v = 1; v <= counts_.views; ++v) view(v);
    board(61, d_.miniGame61);
    board(62, d_.miniGame62);
    for (int k = 1; k <= counts_.windows; ++k) window(k);
    on(Screen::Kind::Congratulation, "cong", 0);
    add(T::CongUI, "congUI");
    return std::move(out_);
  }

 private:
  const LevelData& d_;
  ScreenCounts counts_;
  LevelScreens out_;
  Screen* screen_ = nullptr;

  void on(Screen::Kind kind, const std::string& label, int n) {
    out_.labels.push_back(label);
    Screen& s = out_.screens.emplace_back();
    s.kind = kind;
    s.label = label;
    s.number = n;
    // `screen_` points into the `screens` vector, whose elements may move when it grows; setting
    // it anew at each screen keeps it valid.
    screen_ = &s;
  }
  // The reference returned holds only until the next `add` on the same screen, which can move the
  // things; callers fill in the other fields at once.
  ScreenThing& add(T kind, const std::string& path, K art = K::Any, int minFrames = 0) {
    ScreenThing& t = screen_->things.emplace_back();
    t.kind = kind;
    t.path = path;
    t.art = art;
    t.minFrames = minFrames;
    return t;
  }
  // What is drawn but never driven.
  ScreenThing& drawn(T kind, const std::string& path) {
    ScreenThing& t = add(kind, path);
    t.required = false;
    return t;
  }
  int minFrames(const std::string& cls) const {
    auto c = out_.clips.find(cls);
    return c == out_.clips.end() ? 0 : c->second.minFrames;
  }

  // A view the tables say anything about; the others have no spot.
  bool hasContent(int n) const {
    const std::string view = num("zoom", n);
    if (d_.views.count(n) || d_.locks.count(n) || d_.sequences.count(n) || d_.entries.count(n) || isEntry(d_, n) ||
        out_.clips.count(clipOf(n)))
      return true;
    return std::any_of(d_.dropRules.begin(), d_.dropRules.end(), [&](const DropRule& r) { return r.view == view; });
  }

  // A scene's item that view v's close-up hands out: it lies in v's spot.
  bool liesIn(const std::string& part, int v) const {
    auto view = d_.views.find(v);
    if (view == d_.views.end()) return false;
    return std::any_of(view->second.items.begin(), view->second.items.end(),
                       [&](const ItemInside& it) { return it.part == part; });
  }

  void scene(int s) {
    const std::string label = num("main", s);
    on(Screen::Kind::Room, label, s);
    add(T::HintButton, "hint_btn", K::Clip, 2);
    const auto arrows = d_.sceneArrows.find(s);
    for (int o = 1; o <= counts_.scenes; ++o) {
      if (o == s) continue;
      // Without an entry in `sceneArrows` a room gets a button to each other room; with one, only
      // to the rooms listed, and an empty list gives none. Scene 2 of 3 without an entry gets
      // main1 and main3.
      if (arrows != d_.sceneArrows.end() &&
          std::find(arrows->second.begin(), arrows->second.end(), o) == arrows->second.end())
        continue;
      add(T::NavButton, num("main", o)).scene = o;
    }
    // Items a scene hides once taken stand on it; a hidden part of a view
    // clip means the scene shows that clip.
    std::vector<std::string> items;
    // A set, since a hide rule and `sceneCopies` can name the same clip; it also puts the copies
    // in name order.
    std::set<std::string> copies;
    for (const HideRule& r : d_.hideRules) {
      if (r.scene != s) continue;
      for (const std::string& p : r.parts) {
        const auto slash = p.find('/');
        // "obj4" is an item of the room, while a path with a slash counts by its first part, and
        // only if that is a known clip.
        if (p.rfind("obj", 0) == 0 && slash == std::string::npos) addOnce(items, p);
        else if (slash != std::string::npos && out_.clips.count(p.substr(0, slash))) copies.insert(p.substr(0, slash));
      }
    }
    if (auto bound = d_.sceneCopies.find(s); bound != d_.sceneCopies.end())
      for (int v : bound->second) copies.insert(clipOf(v));

    std::set<std::string> inSpots;
    for (int v = 1; v <= counts_.views; ++v) {
      auto it = d_.backScene.find(num("zoom", v));
      if (it == d_.backScene.end() || it->second != label || !hasContent(v)) continue;
      for (const std::string& p : items)
        if (liesIn(p, v)) {
          // The item goes in ahead of its view's spot, as the model keeps the drawing order.
          ScreenThing& t = add(T::ItemInSpot, p);
          t.view = v;
          t.item = std::atoi(p.c_str() + 3);
          inSpots.insert(p);
        }
      add(T::Spot, num("zoom", v)).view = v;
      add(T::HintMarker, num("hzoom", v) + "/mc").view = v;
    }
    for (const std::string& c : copies) {
      ScreenThing& t = add(T::Copy, c, K::Clip, minFrames(c));
      t.clip = c;
      // The number starts at the third character and counts only if `clipOf` turns it back into
      // the same name; otherwise `view` stays 0.
      const int v = std::atoi(c.c_str() + 2);
      if (c == clipOf(v)) t.view = v;
    }
    for (const std::string& p : items)
      if (!inSpots.count(p)) add(T::ItemOnFloor, p).item = std::atoi(p.c_str() + 3);
  }

  void view(int n) {
    using Form = ViewSpec::Form;
    on(Screen::Kind::CloseUp, num("zoom", n), n);
    add(T::Back, "downbtn");
    auto v = d_.views.find(n);
    // Only a view whose tables give a puzzle hint offers the button.
    if (v != d_.views.end() && !v->second.hintPrerequisite.empty()) add(T::HintButton, "hint_btn", K::Clip, 2).view = n;
    if (out_.clips.count(clipOf(n))) {
      ScreenThing& t = add(T::ViewClip, clipOf(n), K::Clip, minFrames(clipOf(n)));
      // Both fields are set before `clipParts`, which adds to the same vector and can leave `t`
      // dangling.
      t.view = n;
      t.clip = clipOf(n);
      clipParts(clipOf(n));
    }
    // A view known only from locks, drop rules or the like has no form here and ends with its back
    // button and clip.
    if (v == d_.views.end()) return;
    switch (v->second.form) {
      case Form::Lock:
        add(T::CheckButton, "lock1", K::Clip, 2).view = n;
        break;
      case Form::Sequence:
        // Two frames a press: the press shows, then the count.
        if (auto s = d_.sequences.find(n); s != d_.sequences.end())
          add(T::Progress, "loadMc1", K::Clip, 2 * static_cast<int>(s->second.order.size())).view = n;
        break;
      case Form::PickUp:
        // A part path with a slash lies inside a clip, so it is no thing of the screen itself.
        for (const ItemInside& it : v->second.items)
          if (it.part.find('/') == std::string::npos) {
            ScreenThing& t = add(T::PickUp, it.part);
            t.view = n;
            t.item = it.item;
          }
        break;
      case Form::Clue:
        drawn(T::ClueNote, num("clue", n)).view = n;
        break;
      default:
        break;
    }
  }

  // A clip's own parts, under its name.
  void clipParts(const std::string& cls) {
    const ClipNeeds& c = out_.clips.at(cls);
    auto part = [&](T kind, const std::string& path, K art = K::Any, int frames = 0) -> ScreenThing& {
      ScreenThing& t = add(kind, path, art, frames);
      t.clip = cls;
      return t;
    };
    // A dial needs one frame more than its answer's number, and never fewer than two: answer 4
    // asks for 5 frames, answer 0 for 2. `answers` must hold an entry for each dial.
    for (int i = 1; i <= c.dials; ++i)
      part(T::Dial, cls + "/" + num("q", i), K::Clip, std::max(c.answers[i - 1] + 1, 2));
    for (int i = 1; i <= c.buttons; ++i) part(T::ClipButton, cls + "/" + num("q", i), K::Clip, 2);
    for (const auto& f : c.fills) part(T::Fill, cls + "/" + f);
    for (const auto& [p, id] : c.items) part(T::LastFrameItem, cls + "@last/" + p).item = id;
  }

  void board(int w, const MiniGameSpec& m) {
    on(Screen::Kind::Board, num("zoom", w), w);
    add(T::HintButton, "hint_btn", K::Clip, 2);
    add(T::Back, "downbtn");
    // `clipName` in minigame.cpp falls back to the same name; the two must agree, or the contract
    // checks a clip the game never looks up.
    const std::string board = m.clip.empty() ? num("puzz", w) : m.clip;
    ScreenThing& b = add(T::Board, board, K::Clip);
    b.clip = board;
    b.scene = w;
    // The kind is `Language` because `miniGameWindow` sends this button to the `languge` frame.
    add(T::SkipButton, "skip_btn", K::Language);
    add(T::ResetButton, "reset_btn");
    add(T::SkipPanel, "mcSkip");
    for (const puzzles::BoardPart& p : m.board) add(T::BoardPart, board + "/" + p.name, K::Clip, p.frames).clip = board;
  }

  void window(int k) {
    on(Screen::Kind::Window, num("iner", k), k);
    add(T::Close, "closeBtn").window = k;
    // Every thing the window looks at, each name once.
    std::vector<std::string> names;
    // `inspect` maps items to windows, so several items can share one; items without a name are
    // left out.
    for (const auto& [item, window] : d_.inspect)
      if (window == k && !itemName(d_, item).empty()) addOnce(names, itemName(d_, item));
    for (const auto& n : names) screen_->about += (screen_->about.empty() ? "" : " and ") + n;
    const std::string cls = num("in", k) + "_mc";
    // The first match decides what the window holds: its own clip, then clue pieces on the frame,
    // then a note or the held item.
    if (out_.clips.count(cls)) {
      ScreenThing& t = add(T::WindowClip, cls, K::Clip, minFrames(cls));
      t.window = k;
      t.clip = cls;
      clipParts(cls);
      return;
    }
    if (auto p = d_.piecesWindows.find(k); p != d_.piecesWindows.end() && p->second.onFrame) {
      for (const auto& [piece, shown] : p->second.pieces) add(T::CluePiece, piece).window = k;
      return;
    }
    // Nothing to do here but look: the note, or the item itself.
    ScreenThing* t = nullptr;
    if (auto f = d_.innerWindows.find(k); f != d_.innerWindows.end() && f->second == InnerForm::Clue)
      t = &drawn(T::ClueNote, cls);
    else if (!screen_->about.empty())
      t = &drawn(T::HeldItem, "heldItem");
    else
      return;
    t->window = k;
    t->name = screen_->about;
  }
};

}  // namespace

LevelScreens levelScreens(const LevelData& d) { return Walk(d).walk(); }

art::Contract screensContract(const LevelScreens& s) {
  art::Contract c = art::levelContract();
  for (const Screen& screen : s.screens) {
    // A label the base contract already lists gets the new parts added to its entry; a new entry
    // is made only for labels it lacks.
    auto frame = std::find_if(c.frames.begin(), c.frames.end(),
                              [&](const art::Contract::Frame& f) { return f.clip == "gameMc" && f.frame == screen.label; });
    if (frame == c.frames.end()) frame = c.frames.insert(c.frames.end(), art::Contract::Frame{"gameMc", screen.label, {}});
    for (const ScreenThing& t : screen.things)
      if (t.required) frame->parts.push_back({t.path, t.art, t.minFrames});
  }
  // This list includes "add", "start" and "game", which have labels but no screen.
  c.labels.push_back({"gameMc", s.labels});
  return c;
}

}  // namespace level_runtime
