// Which view and window clips a level's tables imply.
#include "level_runtime/clip_needs.h"

#include <algorithm>

#include "level_runtime/part_names.h"
#include "level_runtime/view_texts.h"

namespace level_runtime {

namespace {

// A clip that rests on each stage's frame: it needs the last and one more.
void staged(ClipNeeds& c, const std::vector<std::pair<int, std::string>>& stages) {
  // A staged clip is at least two frames long: stages at frames 2 and 4 give lastStage 4 and
  // minFrames 5, while an empty list leaves 1 and 2.
  int last = 1;
  for (const auto& [frame, flag] : stages) last = std::max(last, frame);
  c.lastStage = last;
  c.minFrames = last + 1;
}

}  // namespace

// Builds the map in passes whose order matters. Views go first, so the forms they set stand: the
// drop rule, scene copy, pieces and combine passes fill in a form only where it is still empty.
// Looking a clip up with [] also creates it.
std::map<std::string, ClipNeeds> collectClips(const LevelData& d, int viewCount) {
  std::map<std::string, ClipNeeds> clips;
  using Form = ViewSpec::Form;
  for (const auto& [view, v] : d.views) {
    const int n = view;  // lambdas may not capture a structured binding (clang 14)
    ClipNeeds* c = nullptr;
    // Creates the entry only when called, so a form without a case below adds no clip here. The
    // reference stays good while the items loop inserts other clips, because std::map does not
    // move its elements.
    auto clip = [&]() -> ClipNeeds& { return clips[clipOf(n)]; };
    switch (v.form) {
      case Form::Lock: {
        c = &clip();
        c->form = "lock";
        c->a1 = true;
        if (auto l = d.locks.find(n); l != d.locks.end()) {
          c->dials = static_cast<int>(l->second.answers.size());
          // Answers 3, 7 and 2 give three dials of 8 frames each, one past the highest answer.
          int most = 1;
          for (int a : l->second.answers) most = std::max(most, a);
          c->dialFrames = most + 1;
          c->answers = l->second.answers;
        }
        break;
      }
      case Form::Sequence:
        c = &clip();
        c->form = "sequence";
        if (auto s = d.sequences.find(n); s != d.sequences.end()) c->buttons = s->second.buttons;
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
      case Form::Staged:
        c = &clip();
        c->form = "staged";
        staged(*c, v.stages);
        break;
      default:
        break;
    }
    for (const ItemInside& it : v.items) {
      // The text before the first slash names the holding clip and the rest names the part in it,
      // so "a/b/c" puts part "b/c" in clip "a". Without a slash the part belongs to this view's
      // own clip, and is skipped if the view made none.
      auto slash = it.part.find('/');
      if (slash != std::string::npos) {
        ClipNeeds& holder = clips[it.part.substr(0, slash)];
        if (holder.form.empty()) holder.form = "plain";
        holder.items.emplace_back(it.part.substr(slash + 1), it.item);
      } else if (c) {
        c->items.emplace_back(it.part, it.item);
      }
    }
  }
  for (const DropRule& r : d.dropRules) {
    if (r.target.empty() || r.target.find('/') != std::string::npos) continue;
    ClipNeeds& c = clips[r.target];
    if (c.form.empty()) c.form = r.kind == DropRule::Kind::Fill ? "fill" : "use";
    if (r.kind == DropRule::Kind::Fill) addOnce(c.fills, r.subClip);
  }
  for (const auto& [scene, views] : d.sceneCopies)
    for (int v : views)
      if (clips[clipOf(v)].form.empty()) clips[clipOf(v)].form = "plain";
  for (const auto& [k, f] : d.innerWindows)
    if (f == InnerForm::Wiring) {
      ClipNeeds& c = clips[num("in", k) + "_mc"];
      // Set without a check, so it replaces a form given by an earlier pass.
      c.form = "window";
      c.a1 = true;
      if (auto w = d.windowItems.find(k); w != d.windowItems.end()) c.items.emplace_back(w->second.part, w->second.item);
      // An empty list must not reach staged(), which would set lastStage to 1 where 0 means no
      // stages.
      if (auto st = d.windowStages.find(k); st != d.windowStages.end() && !st->second.empty()) staged(c, st->second);
    }
  for (const auto& [k, w] : d.piecesWindows) {
    if (w.onFrame) continue;  // its pieces are the window's own parts
    ClipNeeds& c = clips[num("in", k) + "_mc"];
    if (c.form.empty()) c.form = "plain";
    for (const auto& piece : w.pieces) addOnce(c.fills, piece.first);
  }
  for (const auto& [k, w] : d.combineWindows) {
    ClipNeeds& c = clips[num("in", k) + "_mc"];
    if (c.form.empty()) c.form = "use";
    if (w.item.item) c.items.emplace_back(w.item.part, w.item.item);
    if (!w.stages.empty()) staged(c, w.stages);
  }
  // A clip first met here keeps an empty form, since the passes that set one have already run.
  for (int n = 1; n <= viewCount; ++n)
    if (isEntry(d, n)) clips[clipOf(n)].entry = true;
  return clips;
}

}  // namespace level_runtime
