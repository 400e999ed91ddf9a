// The art a level's tables imply. The stage is split as the HUD expects it:
// the room (scenes, views, windows, boards) on the left above the inventory
// bar, the HUD in the strip on the right. Each label is one screen whose
// parts the layout places inside the room, clear of each other.
#include "level_runtime/level_art.h"

#include <algorithm>
#include <map>
#include <set>

namespace level_runtime {

namespace {

using J = art::SourceDoc;
using K = art::PartRequirement::Kind;

// The room, below the band of navigation buttons, and the band itself.
constexpr int kRoomW = 636, kRoomH = 330, kBand = 36;
const J kRoomArea = J::array({0, kBand, kRoomW, kRoomH - kBand});

std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }
std::string clipOf(int n) { return num("zm", n) + "_mc"; }

// What one view clip (or window clip) must hold.
struct ClipNeeds {
  int frames = 0;           // 0: the form's default
  int minFrames = 0;        // what the code needs of it (a staged clip's last rest and one more)
  bool a1 = false;          // plays from "a1" when it opens
  bool entry = false;       // a mini-game entry: waits on frame 3, plays on from 4
  int dials = 0, dialFrames = 0;
  int buttons = 0;
  std::vector<std::string> fills;  // sub-clips showing placed items
  std::vector<std::pair<std::string, int>> items;  // part, item id: on the last frame
  std::string form;         // "lock", "sequence", "tap", "use", "fill", "entry", "window", "plain"
};

void addOnce(std::vector<std::string>& v, const std::string& s) {
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

class Builder {
 public:
  Builder(const LevelData& d, const J& forms) : d_(d), forms_(forms.is_object() ? forms : J::object()) {}

  J build() {
    countFrames();
    labels_ = {"add", "start", "game"};
    for (int s = 1; s <= scenes_; ++s) labels_.push_back(num("main", s));
    for (int v = 1; v <= views_; ++v) labels_.push_back(num("zoom", v));
    labels_.push_back("zoom61");
    labels_.push_back("zoom62");
    for (int k = 1; k <= windows_; ++k) labels_.push_back(num("iner", k));
    labels_.push_back("cong");
    play_ = "game.." + labels_[labels_.size() - 2];

    collectClips();
    J game = J::object();
    game["labels"] = labels_;
    game["size"] = {800, 480};
    game["parts"] = hud();
    game["screens"] = J::object();
    screens_ = &game["screens"];
    for (int s = 1; s <= scenes_; ++s) sceneScreen(s);
    for (int v = 1; v <= views_; ++v) viewScreen(v);
    miniGameScreen(61, d_.miniGame61);
    miniGameScreen(62, d_.miniGame62);
    for (int k = 1; k <= windows_; ++k) windowScreen(k);
    screen("cong")["congUI"] = {{"shape", "none"}, {"size", {2, 2}}, {"at", {0, 0}}};
    need("cong", "congUI");

    symbols_["gamecontainer"] = {{"parts", {{"gameMc", {{"symbol", "gameMc"}, {"at", {0, 0}}}}}}};
    symbols_["gameMc"] = std::move(game);
    symbols_["slot"] = slotSymbol();
    symbols_["marker"] = {{"size", {14, 14}}, {"shape", "ellipse"}, {"label", ""},
                          {"parts", {{"mc", {{"size", {10, 10}}, {"at", {2, 2}}, {"shape", "ellipse"}, {"label", ""}}}}}};
    for (auto& [cls, c] : clips_) symbols_[cls] = clipSymbol(c);

    contract_.labels.push_back({"gameMc", labels_});
    J doc = {{"name", num("velmora", d_.number)}, {"frameRate", 24}, {"stage", {800, 480}},
             {"root", "gamecontainer"}, {"symbols", std::move(symbols_)}};
    return doc;
  }

  art::Contract contract() const { return contract_; }

 private:
  const LevelData& d_;
  J forms_;
  int scenes_ = 4, views_ = 0, windows_ = 0;
  std::vector<std::string> labels_;
  std::string play_;
  J symbols_ = J::object();
  J* screens_ = nullptr;
  std::map<std::string, ClipNeeds> clips_;
  art::Contract contract_ = art::levelContract();

  // A form's setting from "forms", or its default.
  J form(const char* kind, const char* key, J dflt) const {
    auto f = forms_.find(kind);
    if (f == forms_.end() || !f->is_object()) return dflt;
    auto v = f->find(key);
    return v == f->end() ? dflt : *v;
  }
  int formInt(const char* kind, const char* key, int dflt) const {
    J v = form(kind, key, dflt);
    return v.is_number_integer() ? v.get<int>() : dflt;
  }

  void need(const std::string& frame, const std::string& path, K kind = K::Any, int minFrames = 0) {
    for (auto& f : contract_.frames)
      if (f.clip == "gameMc" && f.frame == frame) {
        f.parts.push_back({path, kind, minFrames});
        return;
      }
    contract_.frames.push_back({"gameMc", frame, {{path, kind, minFrames}}});
  }

  J& screen(const std::string& label) {
    J& s = (*screens_)[label];
    if (!s.contains("area")) s["area"] = kRoomArea;
    return s["parts"];
  }

  void countFrames() {
    scenes_ = std::max(1, d_.frames.scenes);
    views_ = d_.frames.views;
    windows_ = d_.frames.windows;
    if (views_ && windows_) return;
    auto view = [&](const std::string& label) {
      if (label.rfind("zoom", 0) != 0) return;
      int n = std::atoi(label.c_str() + 4);
      if (n >= 1 && n <= 48) views_ = std::max(views_, n);
    };
    for (const auto& [label, scene] : d_.backScene) view(label);
    for (const auto& [n, v] : d_.views) views_ = std::max(views_, n);
    for (const auto& [n, l] : d_.locks) views_ = std::max(views_, n);
    for (const auto& [n, s] : d_.sequences) views_ = std::max(views_, n);
    for (const auto& [item, k] : d_.inspect) windows_ = std::max(windows_, k);
    for (const auto& [k, f] : d_.innerWindows) windows_ = std::max(windows_, k);
    if (d_.frames.views) views_ = d_.frames.views;
    if (d_.frames.windows) windows_ = d_.frames.windows;
    views_ = std::min(views_, 48);
    windows_ = std::min(windows_, 16);
  }

  // A view the tables say anything about; the others have no hotspot.
  bool hasContent(int n) const {
    const std::string view = num("zoom", n);
    if (d_.views.count(n) || d_.locks.count(n) || d_.sequences.count(n) || d_.entries.count(n) || isEntry(n) ||
        clips_.count(clipOf(n)))
      return true;
    return std::any_of(d_.dropRules.begin(), d_.dropRules.end(), [&](const DropRule& r) { return r.view == view; });
  }

  bool isEntry(int n) const {
    return d_.miniGame61.returnView == num("zoom", n) || d_.miniGame62.returnView == num("zoom", n);
  }

  // Which view and window clips exist, and what each must hold.
  void collectClips() {
    using Form = ViewSpec::Form;
    for (const auto& [n, v] : d_.views) {
      ClipNeeds* c = nullptr;
      auto clip = [&]() -> ClipNeeds& { return clips_[clipOf(n)]; };
      switch (v.form) {
        case Form::Lock: {
          c = &clip();
          c->form = "lock";
          c->a1 = true;
          if (auto l = d_.locks.find(n); l != d_.locks.end()) {
            c->dials = static_cast<int>(l->second.answers.size());
            int most = 1;
            for (int a : l->second.answers) most = std::max(most, a);
            c->dialFrames = most + 1;
          }
          break;
        }
        case Form::Sequence:
          c = &clip();
          c->form = "sequence";
          if (auto s = d_.sequences.find(n); s != d_.sequences.end()) c->buttons = s->second.buttons;
          break;
        case Form::Tap:
          c = &clip();
          c->form = "tap";
          c->a1 = true;
          break;
        case Form::ItemUse:
          c = &clip();
          c->form = "use";
          break;
        case Form::SlotFill:
          c = &clip();
          c->form = "fill";
          for (const auto& [part, flag] : v.fillParts) addOnce(c->fills, part);
          break;
        case Form::Staged: {
          c = &clip();
          c->form = "staged";
          int last = 1;
          for (const auto& [frame, flag] : v.stages) last = std::max(last, frame);
          c->minFrames = last + 1;
          c->frames = std::max(c->minFrames, formInt("staged", "frames", last + 4));
          break;
        }
        default:
          break;
      }
      for (const ItemInside& it : v.items) {
        auto slash = it.part.find('/');
        if (slash != std::string::npos) {
          ClipNeeds& holder = clips_[it.part.substr(0, slash)];
          if (holder.form.empty()) holder.form = "plain";
          holder.items.emplace_back(it.part.substr(slash + 1), it.item);
        } else if (c) {
          c->items.emplace_back(it.part, it.item);
        }
      }
    }
    for (const DropRule& r : d_.dropRules) {
      if (r.target.empty() || r.target.find('/') != std::string::npos) continue;
      ClipNeeds& c = clips_[r.target];
      if (c.form.empty()) c.form = r.kind == DropRule::Kind::Fill ? "fill" : "use";
      if (r.kind == DropRule::Kind::Fill) addOnce(c.fills, r.subClip);
    }
    for (const auto& [scene, views] : d_.sceneCopies)
      for (int v : views)
        if (clips_[clipOf(v)].form.empty()) clips_[clipOf(v)].form = "plain";
    for (const auto& [k, f] : d_.innerWindows)
      if (f == InnerForm::Wiring) {
        ClipNeeds& c = clips_[num("in", k) + "_mc"];
        c.form = "window";
        c.a1 = true;
      }
    for (int n = 1; n <= views_; ++n)
      if (isEntry(n)) {
        ClipNeeds& c = clips_[clipOf(n)];
        c.entry = true;
        c.frames = formInt("entry", "frames", 6);
      }
  }

  J button(const char* caption, int w = 56, int h = 24) const {
    return {{"size", {w, h}}, {"label", caption}};
  }

  J hud() {
    J p = J::object();
    const std::string title = "start";
    const std::string all = "start.." + labels_[labels_.size() - 2];
    p["title"] = {{"kind", "text"}, {"text", "Level " + std::to_string(d_.number)}, {"size", {240, 40}},
                  {"textSize", 28}, {"align", "centre"}, {"on", "add..start"}, {"at", {198, 90}}};
    p["btnPlay"] = {{"kind", "language"}, {"texts", {{"english", "Play"}}}, {"size", {120, 40}}, {"on", title},
                    {"at", {178, 180}}};
    p["btnContinue"] = {{"kind", "language"}, {"texts", {{"english", "Continue"}}}, {"size", {120, 40}},
                        {"on", title}, {"at", {338, 180}}};
    const char* shares[] = {"android", "orvenplaybtn", "mcMoreGames", "google_btn", "facebook_btn", "twitter_btn"};
    int x = 94;
    for (const char* s : shares) {
      p[s] = button(s, 64, 24);
      p[s]["on"] = title;
      p[s]["at"] = {x, 260};
      if (std::string(s) == "mcMoreGames") p[s]["kind"] = "language";
      x += 76;
    }
    p["Home_btn"] = button("Home", 60, 24);
    p["Home_btn"]["on"] = all;
    p["Home_btn"]["at"] = {660, 370};
    p["txtCoins"] = {{"kind", "text"}, {"text", "0"}, {"size", {64, 20}}, {"on", all}, {"at", {728, 372}}};
    // The app's HUD parts sit at x 322..458, y -128..224 of their container.
    p["mcGamePlayUiContainer"] = {{"shape", "none"}, {"size", {2, 2}}, {"on", play_}, {"at", {314, 136}},
                                  {"overlay", true}};
    p["zoomUI"] = {{"shape", "none"}, {"size", {2, 2}}, {"on", play_}, {"at", {0, 470}}};
    p["pauseMc"] = {{"frames", 2}, {"size", {40, 24}}, {"captions", {"pause", "paused"}}, {"on", play_},
                    {"at", {660, 400}}};
    p["Wyrle"] = button("rate", 40, 24);
    p["Wyrle"]["on"] = play_;
    p["Wyrle"]["at"] = {708, 400};
    p["helpbtn"] = {{"kind", "language"}, {"texts", {{"english", "Help"}}}, {"size", {40, 24}}, {"on", play_},
                    {"at", {660, 430}}};
    p["infrm_btn"] = {{"frames", 2}, {"shape", "rect"}, {"size", {40, 24}}, {"on", play_}, {"at", {708, 430}},
                      {"parts", {{"inform1", {{"kind", "language"}, {"size", {36, 20}}, {"on", 2}, {"at", {2, 2}}}}}}};
    p["mcContent"] = {{"on", play_},
                      {"at", {0, kRoomH}},
                      {"parts",
                       {{"mcContainer",
                         {{"size", {kRoomW, 480 - kRoomH}},
                          {"parts", {{"i{i}", {{"for", {{"i", {1, 34}}}}, {"symbol", "slot"}}}}}}}}}};
    p["_tween1"] = {{"symbol", "slot"}, {"visible", false}, {"overlay", true}, {"on", play_}, {"at", {0, 0}}};
    return p;
  }

  J slotSymbol() const {
    J captions = J::array();
    for (size_t i = 1; i < d_.strInventoryObject.size(); ++i)
      captions.push_back(d_.strInventoryObject[i].empty() ? "-" : d_.strInventoryObject[i]);
    if (captions.empty()) captions.push_back("-");
    return {{"size", {36, 36}}, {"frames", captions.size()}, {"captions", captions}};
  }

  std::string itemName(int id) const {
    return id >= 1 && id < static_cast<int>(d_.strInventoryObject.size()) ? d_.strInventoryObject[id] : "";
  }
  J item(int id) const { return {{"size", {30, 30}}, {"shape", "ellipse"}, {"label", itemName(id)}}; }

  void hint(const std::string& label) {
    screen(label)["hint_btn"] = {{"frames", 2}, {"size", {40, 24}}, {"captions", {"hint", "hint picture"}},
                                 {"at", {440, 6}}};
    need(label, "hint_btn", K::Clip, 2);
  }
  void back(const std::string& label, const char* name) {
    screen(label)[name] = {{"size", {60, 24}}, {"label", "Back"}, {"at", {568, 6}}};
    need(label, name);
  }

  void sceneScreen(int s) {
    const std::string label = num("main", s);
    std::set<std::string> copies;
    hint(label);
    J& parts = screen(label);
    int x = 8;
    for (int o = 1; o <= scenes_; ++o) {
      if (o == s) continue;
      parts[num("main", o)] = {{"size", {60, 24}}, {"label", "Room " + std::to_string(o)}, {"at", {x, 6}}};
      need(label, num("main", o));
      x += 68;
    }
    for (int v = 1; v <= views_; ++v) {
      auto it = d_.backScene.find(num("zoom", v));
      if (it == d_.backScene.end() || it->second != label || !hasContent(v)) continue;
      parts[num("zoom", v)] = {{"size", {56, 30}}, {"label", num("zoom", v)}};
      parts[num("hzoom", v)] = {{"symbol", "marker"}};
      need(label, num("zoom", v));
      need(label, num("hzoom", v) + "/mc");
    }
    // Items a scene hides once taken stand on it; a hidden part of a view
    // clip means the scene shows that clip.
    for (const HideRule& r : d_.hideRules) {
      if (r.scene != s) continue;
      for (const std::string& p : r.parts) {
        const auto slash = p.find('/');
        if (p.rfind("obj", 0) == 0 && slash == std::string::npos && !parts.contains(p)) {
          parts[p] = item(std::atoi(p.c_str() + 3));
          need(label, p);
        } else if (slash != std::string::npos && clips_.count(p.substr(0, slash))) {
          copies.insert(p.substr(0, slash));
        }
      }
    }
    if (auto bound = d_.sceneCopies.find(s); bound != d_.sceneCopies.end())
      for (int v : bound->second) copies.insert(clipOf(v));
    const double scale = form("copies", "scale", 0.5).get<double>();
    for (const std::string& c : copies) {
      parts[c] = {{"symbol", c}, {"scale", scale}};
      need(label, c, K::Clip, clips_.count(c) ? clips_.at(c).minFrames : 0);
    }
  }

  void viewScreen(int n) {
    using Form = ViewSpec::Form;
    const std::string label = num("zoom", n);
    back(label, "downbtn");
    J& parts = screen(label);
    auto v = d_.views.find(n);
    const bool hinted = v != d_.views.end() && (v->second.form == Form::Lock || v->second.form == Form::Sequence ||
                                                !v->second.hintPrerequisite.empty());
    if (hinted) hint(label);
    if (clips_.count(clipOf(n))) {
      parts[clipOf(n)] = {{"symbol", clipOf(n)}};
      need(label, clipOf(n), K::Clip, clips_.at(clipOf(n)).minFrames);
      clipContract(label, clipOf(n), clipOf(n));
    }
    if (v == d_.views.end()) return;
    switch (v->second.form) {
      case Form::Lock:
        parts["lock1"] = {{"frames", 2}, {"size", {56, 30}}, {"captions", {"check", "open"}}};
        need(label, "lock1", K::Clip, 2);
        break;
      case Form::Sequence:
        if (auto s = d_.sequences.find(n); s != d_.sequences.end()) {
          // Two frames a press: the press shows, then the count.
          const int frames = 2 * static_cast<int>(s->second.order.size());
          parts["loadMc1"] = {{"frames", frames + formInt("sequence", "progressExtra", 0)},
                              {"size", {60, 20}},
                              {"captions", "numbers"}};
          need(label, "loadMc1", K::Clip, frames);
        }
        break;
      case Form::PickUp:
        for (const ItemInside& it : v->second.items)
          if (it.part.find('/') == std::string::npos) {
            parts[it.part] = item(it.item);
            need(label, it.part);
          }
        break;
      case Form::Clue:
        parts[num("clue", n)] = {{"size", {200, 90}}, {"label", "a clue"}};
        break;
      default:
        break;
    }
  }

  // The contract for a clip's own parts, as placed on `label`.
  void clipContract(const std::string& label, const std::string& path, const std::string& cls) {
    const ClipNeeds& c = clips_.at(cls);
    for (int i = 1; i <= c.dials; ++i) need(label, path + "/" + num("q", i), K::Clip, std::max(c.dialFrames, 2));
    for (int i = 1; i <= c.buttons; ++i) need(label, path + "/" + num("q", i), K::Clip, 2);
    for (const auto& f : c.fills) need(label, path + "/" + f);
    for (const auto& [part, id] : c.items) need(label, path + "@last/" + part);
  }

  int clipFrames(const ClipNeeds& c) const {
    if (c.frames) return c.frames;
    if (c.form == "lock") return formInt("lock", "frames", 5);
    if (c.form == "sequence") return formInt("sequence", "frames", 5);
    if (c.form == "tap") return formInt("tap", "frames", 4);
    if (c.form == "use") return formInt("use", "frames", 4);
    if (c.form == "fill") return formInt("fill", "frames", 4);
    if (c.form == "window") return formInt("window", "frames", 4);
    return c.items.empty() ? 1 : formInt("plain", "frames", 1);
  }

  J clipSymbol(const ClipNeeds& c) const {
    const int frames = clipFrames(c);
    J parts = J::object();
    const int dialFrames = std::max(formInt("lock", "dialFrames", 10), c.dialFrames);
    for (int i = 1; i <= c.dials; ++i)
      parts[num("q", i)] = {{"kind", "dial"}, {"frames", dialFrames}, {"size", {32, 32}}};
    for (int i = 1; i <= c.buttons; ++i)
      parts[num("q", i)] = {{"frames", 2}, {"size", {28, 28}}, {"captions", {std::to_string(i), std::to_string(i) + "*"}}};
    const J fillsOn = c.entry ? form("entry", "partsOn", "1..3") : form("fill", "partsOn", "1..3");
    for (const auto& f : c.fills)
      parts[f] = {{"size", {28, 28}}, {"on", frames >= 3 ? fillsOn : J(1)}, {"label", "slot"}};
    for (const auto& [part, id] : c.items) {
      parts[part] = item(id);
      parts[part]["on"] = frames;
    }
    J s = {{"shape", "rect"}, {"frames", frames}, {"parts", std::move(parts)}};
    if (c.a1 && frames >= 2) s["labels"] = J::array({{{"name", "a1"}, {"frame", 2}}});
    // Rows of at most twelve 40 px places: the dials or buttons, the
    // sub-clips, the items.
    const size_t count = static_cast<size_t>(c.dials + c.buttons) + c.fills.size() + c.items.size();
    const size_t cols = std::clamp<size_t>(count, 3, 12), rows = std::max<size_t>(2, (count + cols - 1) / cols + 1);
    s["size"] = {8 + cols * 40, 8 + rows * 40};
    return s;
  }

  void miniGameScreen(int w, const MiniGameSpec& m) {
    const std::string label = num("zoom", w);
    hint(label);
    back(label, "downbtn");
    J& parts = screen(label);
    const std::string board = m.clip.empty() ? num("puzz", w) : m.clip;
    parts[board] = {{"symbol", board}, {"at", {8, 44}}};
    need(label, board, K::Clip);
    parts["skip_btn"] = {{"kind", "language"}, {"texts", {{"english", "Skip"}}}, {"size", {64, 28}}, {"at", {560, 44}}};
    parts["reset_btn"] = {{"size", {64, 28}}, {"label", "Reset"}, {"at", {560, 80}}};
    parts["mcSkip"] = {{"shape", "rect"}, {"size", {64, 40}}, {"at", {560, 116}},
                       {"parts", {{"btn1", {{"size", {24, 16}}, {"at", {4, 4}}}}}}};
    parts["txtCoins1"] = {{"kind", "text"}, {"text", "0"}, {"size", {64, 20}}, {"at", {560, 164}}};
    need(label, "skip_btn", K::Language);
    need(label, "reset_btn");
    need(label, "mcSkip");
    need(label, "txtCoins1", K::Text);
    J cells = groups(m.board);
    for (const puzzles::BoardPart& b : m.board) need(label, board + "/" + b.name, K::Clip, b.frames);
    symbols_[board] = {{"shape", "rect"}, {"size", {540, 280}}, {"label", ""}, {"parts", std::move(cells)}};
  }

  // Board parts as templates: runs of "i1".."iN" with the same frames become
  // one "i{i}" part, so a level's art can restyle them all at once. A part
  // named "cir/n13" is placed inside the part "cir".
  J groups(const puzzles::BoardParts& all) const {
    puzzles::BoardParts parts;
    std::map<std::string, puzzles::BoardParts> inner;
    for (const puzzles::BoardPart& b : all) {
      const auto slash = b.name.find('/');
      if (slash == std::string::npos)
        parts.push_back(b);
      else
        inner[b.name.substr(0, slash)].push_back({b.name.substr(slash + 1), b.frames});
    }
    J out = J::object();
    std::set<std::string> used;
    size_t i = 0;
    auto split = [](const std::string& name, std::string& prefix) {
      size_t d = name.find_last_not_of("0123456789");
      prefix = d == std::string::npos ? "" : name.substr(0, d + 1);
      return d + 1 < name.size() ? std::atoi(name.c_str() + d + 1) : 0;
    };
    while (i < parts.size()) {
      std::string prefix;
      int first = split(parts[i].name, prefix);
      size_t j = i + 1;
      std::string p2;
      while (first > 0 && j < parts.size() && split(parts[j].name, p2) == first + static_cast<int>(j - i) &&
             p2 == prefix && parts[j].frames == parts[i].frames)
        ++j;
      J look = {{"size", {44, 44}}, {"frames", parts[i].frames}, {"captions", "numbers"}};
      if (j - i > 1 && used.insert(prefix).second) {
        look["for"] = {{"n", {first, first + static_cast<int>(j - i) - 1}}};
        out[prefix + "{n}"] = look;
      } else {
        for (size_t k = i; k < j; ++k) out[parts[k].name] = look;
      }
      i = j;
    }
    for (auto& [holder, children] : inner) {
      J& h = out[holder];
      if (!h.is_object()) h = J::object();
      // Laid out around what it holds rather than in a cell's box.
      h.erase("size");
      h.erase("captions");
      h["parts"] = groups(children);
    }
    return out;
  }

  void windowScreen(int k) {
    const std::string label = num("iner", k);
    back(label, "closeBtn");
    const std::string cls = num("in", k) + "_mc";
    J& parts = screen(label);
    if (clips_.count(cls)) {
      parts[cls] = {{"symbol", cls}};
      need(label, cls, K::Clip);
      clipContract(label, cls, cls);
    } else if (auto f = d_.innerWindows.find(k); f != d_.innerWindows.end() && f->second == InnerForm::Clue) {
      parts[cls] = {{"size", {200, 90}}, {"label", "a clue"}};
    }
  }
};

}  // namespace

art::SourceDoc levelArtSource(const LevelData& d, const art::SourceDoc& forms) { return Builder(d, forms).build(); }

art::Contract levelArtContract(const LevelData& d) {
  Builder b(d, art::SourceDoc::object());
  b.build();
  return b.contract();
}

}  // namespace level_runtime
