// The usual forms of zoom views and inner windows, run from the level's
// tables: pick-up, clue, tap, lock, sequence, item use and slot fill views;
// wiring, clue, pieces and empty inner windows.
#include <algorithm>

#include "level_runtime/part_names.h"
#include "level_runtime/vgamecontainer.h"
#include "level_runtime/view_texts.h"

namespace level_runtime {

using platform::Part;
using Form = ViewSpec::Form;

namespace {

// A view the level runs itself, opened with a tap before things go in: once
// open ("Tap it to open it, then use the Liquid"), its band asks only for
// what goes in next, and once all is in says it is done.
void showOpenedBand(Vgamecontainer& g, int n, Part& band, bool opened) {
  const std::string text = band.text(), tapFirst = std::string(bands::kTap.asks) + ", then ";
  const bool asksTapFirst = text.rfind(tapFirst, 0) == 0;
  const bool asksUse = text.rfind("Use ", 0) == 0 && text.find(bands::kUseTail) != std::string::npos;
  const bool asksTap = text == bands::kTap.asks;
  Part clip = g.gameMc.find(clipOf(n));
  if ((!asksTapFirst && !asksUse && !asksTap) || !clip || (!opened && clip.currentFrame() <= 1)) return;
  if (asksTap) return band.setText(bands::kTap.done);
  const std::string use = useBand(g.data, n, [&](const std::string& flag) { return g.field(flag) >= 1; });
  const std::string shown = !use.empty() ? use : asksUse ? bandFor(text, true) : text;
  if (shown != text) band.setText(shown);
}

// A view's band asks only for what is left there: shut, emptied, open,
// used or filled, it says so. Only on the view's own frame: a scene's copy
// changing leaves the scene's band alone.
void showBand(Vgamecontainer& g, int n, bool opened = false) {
  auto v = g.data.views.find(n);
  Part band = g.gameMc.find("screenTitle");
  const std::string view = "zoom" + std::to_string(n);
  if (!band || g.gameMc.currentLabel() != view) return;
  if (v == g.data.views.end()) {
    showOpenedBand(g, n, band, opened);
    return;
  }
  const ViewSpec& params = v->second;
  const std::string text = band.text();
  // A view that takes items names the one it wants next, and once it has
  // them all says it is done.
  if (params.form == Form::ItemUse || params.form == Form::Staged || params.form == Form::SlotFill) {
    auto used = [&](const std::string& flag) { return g.field(flag) >= 1; };
    const std::string ask = useBand(g.data, n, used);
    // A fill is done once every slot holds its item, or, with no state of
    // its own, once its drops set their fill flag.
    auto fillsHere = [&](auto&& pred) {
      return std::any_of(g.data.dropRules.begin(), g.data.dropRules.end(),
                         [&](const DropRule& r) { return r.view == view && pred(r); });
    };
    const bool filled =
        params.form == Form::SlotFill &&
        ((params.stateVar.empty() && fillsHere([&](const DropRule& r) { return !r.fillFlag.empty() && used(r.fillFlag); })) ||
         !fillsHere([&](const DropRule& r) { return !used(r.hitFlag); }));
    const bool done = params.form == Form::Staged
                          ? std::all_of(params.stages.begin(), params.stages.end(), [&](const auto& s) { return used(s.second); })
                          : filled || (!params.stateVar.empty() && used(params.stateVar));
    // Used, it may hand out what it held: while that lies there to take the
    // band asks for the take, not "nothing more" beside a card to tap.
    Part clip = g.gameMc.find(clipOf(n));
    const bool leftToTake = std::any_of(params.items.begin(), params.items.end(), [&](const ItemInside& it) {
      return g.field(it.stateVar) < it.doneValue && clip && clip.find(it.part).visible();
    });
    // Only the art's own ask: a band the level's art words is left alone.
    const bool ours = text == ask || text == bandFor(ask, true) || (!params.items.empty() && text == bands::kTake.asks) ||
                      (params.form == Form::SlotFill && text.rfind(bands::kFillNamed, 0) == 0) ||
                      (params.form == Form::Staged && text.rfind("Use ", 0) == 0);
    if (!ask.empty() && ours) {
      // Whose clue the view holds stays said as its ask changes.
      const size_t whose = text.find(bands::kWhoseTail);
      const std::string tail = whose == std::string::npos ? "" : text.substr(whose);
      const std::string shown =
          (!done ? ask : leftToTake ? std::string(bands::kTake.asks) : bandFor(ask, true)) + tail;
      if (shown != text) band.setText(shown);
      return;
    }
  }
  bool done = false;
  if (params.form == Form::PickUp)
    done = g.allTaken(params.items);
  else if (params.form != Form::Clue && params.form != Form::Plain && params.form != Form::Staged)
    done = !params.stateVar.empty() && g.field(params.stateVar) >= 1;
  const std::string shown = bandFor(text, done);
  if (shown != text) band.setText(shown);
}
}  // namespace

void Vgamecontainer::viewHandler(int n) {
  auto it = data.views.find(n);
  if (it == data.views.end()) return;
  runViewForm(n, it->second);
  showBand(*this, n);
}

void Vgamecontainer::showViewBand(bool opened) {
  const std::string label = gameMc.currentLabel();
  if (label.rfind("zoom", 0) == 0) showBand(*this, std::atoi(label.c_str() + 4), opened);
}

void Vgamecontainer::runViewForm(int n, const ViewSpec& params) {
  const std::int64_t v = params.stateVar.empty() ? 0 : field(params.stateVar);
  switch (params.form) {
    case Form::Plain:
      return;
    case Form::Clue:
      setField(params.stateVar, 1);
      return;
    case Form::PickUp:
      for (const ItemInside& it : params.items) offerItem(gameMc.find(it.part), it);
      return;
    case Form::Lock:
      // A view without a puzzle hint leaves the button alone (its art has none).
      if (!params.hintPrerequisite.empty()) armPuzzleHint(field(params.hintPrerequisite) >= 1);
      gameMc.find("lock1").gotoAndStop(v >= 1 && data.openLockShowsOpen ? 2 : 1);
      break;
    case Form::Sequence: {
      auto s = data.sequences.find(n);
      if (!params.hintPrerequisite.empty())
        armPuzzleHint(field(params.hintPrerequisite) >= 1 && (s == data.sequences.end() || holds(s->second.alsoNeeds)));
      Part load = gameMc.find("loadMc1");
      load.gotoAndStop(v >= 1 ? load.totalFrames() : 1);
      break;
    }
    case Form::Tap:
      [[fallthrough]];
    case Form::ItemUse:
    case Form::SlotFill:
    case Form::Staged:
      if (!params.hintPrerequisite.empty()) armPuzzleHint(field(params.hintPrerequisite) >= 1);
      break;
  }
  bindViewClip(n, gameMc.find(clipOf(n)));
}

void Vgamecontainer::bindViewClip(int n, Part clip) {
  if (!clip || !data.views.count(n)) return;
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  bindClip(
      clip, [this, n, ref] { viewClipStart(n, Part(ref)); }, [this, n, ref] { viewClipStop(n, Part(ref)); });
  if (data.entries.count(n)) clip.bindFrame(3, [this, n, ref] { entryFrame3(n, Part(ref)); });
  const auto& stages = data.views.at(n).stages;
  for (size_t i = 1; i < stages.size(); ++i)
    clip.bindFrame(stages[i].first, [this, n, i, ref] { stageRest(data.views.at(n).stages, i, Part(ref)); });
}

void Vgamecontainer::stageRest(const std::vector<std::pair<int, std::string>>& stages, size_t i, Part clip) {
  clip.stop();
  enabletrue();
  if (i >= stages.size() || field(stages[i].second) < 1) return;
  clip.gotoAndStop(i + 1 < stages.size() ? stages[i + 1].first : clip.totalFrames());
}

void Vgamecontainer::entryFrame3(int n, Part clip) {
  const MiniGameEntry& e = data.entries.at(n);
  const std::string view = "zoom" + std::to_string(n);
  const bool inView = gameMc.currentLabel() == view;
  if (e.inputOn) enabletrue();
  clip.stop();
  if (field(e.followFlag) >= 1) {
    clip.gotoAndStop(clip.totalFrames());
    return;
  }
  if (e.copyWaits && !inView) return;
  const bool filled = field(data.views.at(n).stateVar) >= 1;
  if (filled && field("puzzle" + std::to_string(e.game)) >= 1) {
    setField(e.followFlag, 1);
    clip.gotoAndPlay(4);
    return;
  }
  // Only the view itself opens the window; a scene's copy waits.
  if (filled && inView) gameMc.gotoAndStop("zoom" + std::to_string(e.game));
}

void Vgamecontainer::viewClipStart(int n, Part clip) {
  const ViewSpec& params = data.views.at(n);
  if (params.form == Form::Staged) return stageRest(params.stages, 0, clip);
  clip.stop();
  if (field(params.stateVar) >= 1) {
    clip.gotoAndStop(data.entries.count(n) ? 3 : clip.totalFrames());
    return;
  }
  switch (params.form) {
    case Form::Lock: {
      auto it = data.locks.find(n);
      if (it == data.locks.end()) return;
      const LockSpec& l = it->second;
      if (auto j = data.jointClues.find(n); j != data.jointClues.end()) {
        bool all = true;
        for (const Need& need : j->second.needs) all = all && field(need.field) >= need.atLeast;
        if (all) setField(j->second.flag, 1);
      }
      openLock(clip, static_cast<int>(l.answers.size()), l.stateVar, l.answers, l.prerequisite, "a1", "q", "slide",
               gameMc.find("lock1"), field(l.stateVar));
      return;
    }
    case Form::Sequence: {
      auto it = data.sequences.find(n);
      if (it != data.sequences.end()) armSequence(clip, it->second);
      return;
    }
    case Form::Tap:
      Click_Movefun(clip, params.stateVar, "a1", "slide", field(params.stateVar));
      return;
    case Form::SlotFill:
      for (const auto& [part, flag] : params.fillParts) clip.find(part).setVisible(field(flag) >= 1);
      return;
    default:
      return;
  }
}

void Vgamecontainer::viewClipStop(int n, Part clip) {
  const ViewSpec& params = data.views.at(n);
  clip.stop();
  for (int id : params.clueItems) visiblefalse(id);
  enabletrue();
  for (const ItemInside& it : params.items) {
    Part obj = clip.find(it.part);
    offerItem(obj ? obj : gameMc.find(it.part), it);
  }
  showBand(*this, n);
  viewClipDone(n);
}

void Vgamecontainer::innerHandler(int k) {
  const std::string clipName = "in" + std::to_string(k) + "_mc";
  if (auto p = data.piecesWindows.find(k); p != data.piecesWindows.end()) {
    bool all = true;
    for (const auto& [part, need] : p->second.pieces) all = all && field(need.field) >= need.atLeast;
    if (all) setField(p->second.flag, 1);
    Part holder = p->second.onFrame ? gameMc : gameMc.find(clipName);
    for (const auto& [part, need] : p->second.pieces) holder.find(part).setVisible(field(need.field) >= need.atLeast);
    return;
  }
  if (auto c = data.combineWindows.find(k); c != data.combineWindows.end()) {
    Part clip = gameMc.find(clipName);
    bindClip(clip, [this, k] { startin(k); }, [this, k] { stopin(k); });
    // The opening is the first stage; later ones rest as a staged view's.
    std::vector<std::pair<int, std::string>> stages{{1, c->second.opened}};
    stages.insert(stages.end(), c->second.stages.begin(), c->second.stages.end());
    std::weak_ptr<platform::DisplayObject> ref = clip.ref();
    for (size_t i = 1; i < stages.size(); ++i)
      clip.bindFrame(stages[i].first, [this, stages, i, ref] { stageRest(stages, i, Part(ref)); });
    return;
  }
  auto it = data.innerWindows.find(k);
  if (it == data.innerWindows.end()) return;
  switch (it->second) {
    case InnerForm::Empty:
      return;
    case InnerForm::Clue:
      setField(data.windowFlag(k), 1);
      return;
    case InnerForm::Wiring: {
      Part clip = gameMc.find("in" + std::to_string(k) + "_mc");
      bindClip(clip, [this, k] { startin(k); }, [this, k] { stopin(k); });
      auto st = data.windowStages.find(k);
      if (st == data.windowStages.end()) return;
      std::weak_ptr<platform::DisplayObject> ref = clip.ref();
      for (size_t i = 0; i < st->second.size(); ++i)
        clip.bindFrame(st->second[i].first, [this, k, i, ref] { stageRest(data.windowStages.at(k), i, Part(ref)); });
      return;
    }
  }
}

void Vgamecontainer::startin(int k) {
  Part clip = gameMc.find("in" + std::to_string(k) + "_mc");
  const std::string flag = data.windowFlag(k);
  clip.stop();
  if (auto c = data.combineWindows.find(k); c != data.combineWindows.end()) {
    // Shut until its item is dropped on it (a drop rule plays it open).
    const auto& later = c->second.stages;
    if (field(c->second.opened) >= 1) clip.gotoAndStop(later.empty() ? clip.totalFrames() : later.front().first);
    return;
  }
  if (field(flag) >= 1) {
    // Opened before: on from its first rest, if it has any.
    auto st = data.windowStages.find(k);
    clip.gotoAndStop(st == data.windowStages.end() || st->second.empty() ? clip.totalFrames()
                                                                           : st->second.front().first);
  } else
    Click_Movefun(clip, flag, "a1", "slide", field(flag));
}

void Vgamecontainer::stopin(int k) {
  Part clip = gameMc.find("in" + std::to_string(k) + "_mc");
  clip.stop();
  enabletrue();
  if (auto w = data.windowItems.find(k); w != data.windowItems.end()) offerItem(clip.find(w->second.part), w->second);
  auto c = data.combineWindows.find(k);
  if (c == data.combineWindows.end()) return;
  const ItemInside& it = c->second.item;
  if (it.item) offerItem(clip.find(it.part), it);
}

void Vgamecontainer::offerItem(Part obj, const ItemInside& it) {
  if (field(it.stateVar) >= it.doneValue)
    obj.setVisible(false);
  else
    object_takenfun(obj, it.item, it.stateVar, field(it.stateVar));
}

}  // namespace level_runtime
