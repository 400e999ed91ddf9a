// What a level's code drives, straight from its tables. A level entry checks
// its package against this, so it is walked here without drawing anything:
// the same screens in the same order as the art is built, each asking for
// the parts the art places on it.
#include "level_runtime/level_art_contract.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "level_runtime/part_names.h"
#include "level_runtime/view_texts.h"

namespace level_runtime {

ScreenCounts screenCounts(const LevelData& d) {
  ScreenCounts c{std::max(1, d.frames.scenes), d.frames.views, d.frames.windows};
  if (c.views && c.windows) return c;
  auto view = [&](const std::string& label) {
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
  if (d.frames.views) c.views = d.frames.views;
  if (d.frames.windows) c.windows = d.frames.windows;
  c.views = std::min(c.views, 48);
  c.windows = std::min(c.windows, 16);
  return c;
}

bool viewHasContent(const LevelData& d, const std::map<std::string, ClipNeeds>& clips, int n) {
  const std::string view = num("zoom", n);
  if (d.views.count(n) || d.locks.count(n) || d.sequences.count(n) || d.entries.count(n) || isEntry(d, n) ||
      clips.count(clipOf(n)))
    return true;
  return std::any_of(d.dropRules.begin(), d.dropRules.end(), [&](const DropRule& r) { return r.view == view; });
}

SceneThings sceneThings(const LevelData& d, const std::map<std::string, ClipNeeds>& clips, int s) {
  // Items a scene hides once taken stand on it; a hidden part of a view clip
  // means the scene shows that clip.
  SceneThings on;
  for (const HideRule& r : d.hideRules) {
    if (r.scene != s) continue;
    for (const std::string& p : r.parts) {
      const auto slash = p.find('/');
      if (p.rfind("obj", 0) == 0 && slash == std::string::npos) addOnce(on.items, p);
      else if (slash != std::string::npos && clips.count(p.substr(0, slash))) on.copies.insert(p.substr(0, slash));
    }
  }
  if (auto bound = d.sceneCopies.find(s); bound != d.sceneCopies.end())
    for (int v : bound->second) on.copies.insert(clipOf(v));
  return on;
}

namespace {

using K = art::PartRequirement::Kind;

class ContractWalk {
 public:
  explicit ContractWalk(const LevelData& d) : d_(d), counts_(screenCounts(d)) {}

  art::Contract walk() {
    clips_ = collectClips(d_, counts_.views);
    for (int s = 1; s <= counts_.scenes; ++s) scene(s);
    for (int v = 1; v <= counts_.views; ++v) view(v);
    miniGame(61, d_.miniGame61);
    miniGame(62, d_.miniGame62);
    for (int k = 1; k <= counts_.windows; ++k) window(k);
    on("cong");
    need("congUI");
    std::vector<std::string> labels = {"add", "start", "game"};
    for (int s = 1; s <= counts_.scenes; ++s) labels.push_back(num("main", s));
    for (int v = 1; v <= counts_.views; ++v) labels.push_back(num("zoom", v));
    labels.push_back("zoom61");
    labels.push_back("zoom62");
    for (int k = 1; k <= counts_.windows; ++k) labels.push_back(num("iner", k));
    labels.push_back("cong");
    contract_.labels.push_back({"gameMc", std::move(labels)});
    return std::move(contract_);
  }

 private:
  const LevelData& d_;
  ScreenCounts counts_;
  std::map<std::string, ClipNeeds> clips_;
  art::Contract contract_ = art::levelContract();
  // The frame being walked, and the names of the parts placed on it so far.
  art::Contract::Frame* frame_ = nullptr;
  std::set<std::string> placed_;

  void on(const std::string& label) {
    placed_.clear();
    frame_ = nullptr;
    for (auto& f : contract_.frames)
      if (f.clip == "gameMc" && f.frame == label) {
        frame_ = &f;
        break;
      }
    if (!frame_) frame_ = &contract_.frames.emplace_back(art::Contract::Frame{"gameMc", label, {}});
  }
  void need(const std::string& path, K kind = K::Any, int minFrames = 0) {
    frame_->parts.push_back({path, kind, minFrames});
    placed_.insert(path);
  }
  int minFrames(const std::string& cls) const {
    auto c = clips_.find(cls);
    return c == clips_.end() ? 0 : c->second.minFrames;
  }

  void scene(int s) {
    const std::string label = num("main", s);
    on(label);
    need("hint_btn", K::Clip, 2);
    const auto arrows = d_.sceneArrows.find(s);
    for (int o = 1; o <= counts_.scenes; ++o) {
      if (o == s) continue;
      if (arrows != d_.sceneArrows.end() &&
          std::find(arrows->second.begin(), arrows->second.end(), o) == arrows->second.end())
        continue;
      need(num("main", o));
    }
    const auto [items, copies] = sceneThings(d_, clips_, s);
    for (int v = 1; v <= counts_.views; ++v) {
      auto it = d_.backScene.find(num("zoom", v));
      if (it == d_.backScene.end() || it->second != label || !viewHasContent(d_, clips_, v)) continue;
      for (const std::string& p : items)
        if (liesIn(p, v)) need(p);
      need(num("zoom", v));
      placed_.insert(num("hzoom", v));
      need(num("hzoom", v) + "/mc");
    }
    for (const std::string& c : copies) need(c, K::Clip, minFrames(c));
    for (const std::string& p : items)
      if (!placed_.count(p)) need(p);
  }

  // A scene's item that view v's close-up hands out.
  bool liesIn(const std::string& part, int v) const {
    auto view = d_.views.find(v);
    if (view == d_.views.end()) return false;
    return std::any_of(view->second.items.begin(), view->second.items.end(),
                       [&](const ItemInside& it) { return it.part == part; });
  }

  void view(int n) {
    using Form = ViewSpec::Form;
    on(num("zoom", n));
    need("downbtn");
    auto v = d_.views.find(n);
    if (v != d_.views.end() && !v->second.hintPrerequisite.empty()) need("hint_btn", K::Clip, 2);
    if (clips_.count(clipOf(n))) {
      need(clipOf(n), K::Clip, minFrames(clipOf(n)));
      clipParts(clipOf(n));
    }
    if (v == d_.views.end()) return;
    switch (v->second.form) {
      case Form::Lock:
        need("lock1", K::Clip, 2);
        break;
      case Form::Sequence:
        // Two frames a press: the press shows, then the count.
        if (auto s = d_.sequences.find(n); s != d_.sequences.end())
          need("loadMc1", K::Clip, 2 * static_cast<int>(s->second.order.size()));
        break;
      case Form::PickUp:
        for (const ItemInside& it : v->second.items)
          if (it.part.find('/') == std::string::npos) need(it.part);
        break;
      default:
        break;
    }
  }

  // A clip's own parts, as placed on the frame under its own name.
  void clipParts(const std::string& cls) {
    const ClipNeeds& c = clips_.at(cls);
    for (int i = 1; i <= c.dials; ++i) need(cls + "/" + num("q", i), K::Clip, std::max(c.answers[i - 1] + 1, 2));
    for (int i = 1; i <= c.buttons; ++i) need(cls + "/" + num("q", i), K::Clip, 2);
    for (const auto& f : c.fills) need(cls + "/" + f);
    for (const auto& [part, id] : c.items) need(cls + "@last/" + part);
  }

  void miniGame(int w, const MiniGameSpec& m) {
    on(num("zoom", w));
    need("hint_btn", K::Clip, 2);
    need("downbtn");
    const std::string board = m.clip.empty() ? num("puzz", w) : m.clip;
    need(board, K::Clip);
    need("skip_btn", K::Language);
    need("reset_btn");
    need("mcSkip");
    for (const puzzles::BoardPart& b : m.board) need(board + "/" + b.name, K::Clip, b.frames);
  }

  void window(int k) {
    on(num("iner", k));
    need("closeBtn");
    const std::string cls = num("in", k) + "_mc";
    if (clips_.count(cls)) {
      need(cls, K::Clip, minFrames(cls));
      clipParts(cls);
    } else if (auto p = d_.piecesWindows.find(k); p != d_.piecesWindows.end() && p->second.onFrame) {
      for (const auto& [piece, shown] : p->second.pieces) need(piece);
    }
  }
};

}  // namespace

art::Contract levelArtContract(const LevelData& d) { return ContractWalk(d).walk(); }

}  // namespace level_runtime
