// Level 2's handlers: its scenes (copies and hiding), the two mini-game
// entries of zoom views 14 and 34, the pieces and combine windows, and the
// two mini-games on their mechanics.
#include "levels/level02/vgamecontainer2.h"

#include "platform/platform.h"

namespace levels {

using level_runtime::Condition;
using platform::Part;

namespace {

// Scene copies armed by each scene (zoom views 14 and 34 have an entry clip).
const std::map<int, std::vector<int>> kSceneCopies{
    {1, {3, 5, 14, 17, 28, 33}},
    {2, {2, 8, 15, 19, 23, 26, 30}},
    {3, {11, 16, 21, 25, 32}},
    {4, {4, 6, 10, 12, 24, 27, 31, 34}},
};

struct HideRule {
  int scene;
  Condition when;
  std::vector<std::string> parts;
};
const std::vector<HideRule> kHideRules{
    {1, {{"puzzle4", 1}}, {"zoom3"}},
    {1, {{"puzzle5", 1}}, {"zoom5"}},
    {1, {{"puzzle7", 1}}, {"obj6", "zoom7"}},
    {1, {{"puzzle14", 2}, {"puzzle52", 1}}, {"zoom14"}},
    {1, {{"puzzle17", 2}, {"puzzle53", 1}}, {"zoom17"}},
    {1, {{"puzzle20", 1}}, {"zm20_mc/obj21", "zoom20"}},
    {1, {{"puzzle28", 2}}, {"zoom28"}},
    {1, {{"puzzle33", 2}}, {"zoom33"}},
    {2, {{"puzzle2", 1}}, {"zoom1"}},
    {2, {{"puzzle2", 2}}, {"zoom2"}},
    {2, {{"puzzle8", 1}}, {"zoom8"}},
    {2, {{"puzzle15", 1}}, {"zoom15"}},
    {2, {{"puzzle19", 1}}, {"zoom18"}},
    {2, {{"puzzle19", 2}}, {"zoom19"}},
    {2, {{"puzzle23", 2}}, {"zoom23"}},
    {2, {{"puzzle26", 1}}, {"zoom26"}},
    {2, {{"puzzle30", 1}}, {"zoom30"}},
    {3, {{"puzzle9", 1}}, {"obj8", "zoom9"}},
    {3, {{"puzzle11", 2}}, {"zoom11"}},
    {3, {{"puzzle16", 2}}, {"zoom16"}},
    {3, {{"puzzle21", 2}}, {"zoom21"}},
    {3, {{"puzzle23", 1}}, {"zoom22"}},
    {3, {{"puzzle25", 2}}, {"zoom25"}},
    {3, {{"puzzle29", 1}}, {"zm29_mc/obj26"}},
    {3, {{"puzzle54", 1}}, {"zm29_mc/obj27"}},
    {3, {{"puzzle29", 1}, {"puzzle54", 1}}, {"zoom29"}},
    {3, {{"puzzle32", 2}}, {"zoom32"}},
    {4, {{"puzzle4", 2}}, {"zoom4"}},
    {4, {{"puzzle6", 2}}, {"zoom6"}},
    {4, {{"puzzle10", 1}, {"puzzle50", 1}}, {"zoom10"}},
    {4, {{"puzzle12", 1}}, {"zoom12"}},
    {4, {{"puzzle13", 1}}, {"obj13", "zoom13"}},
    {4, {{"puzzle25", 1}}, {"zoom24"}},
    {4, {{"puzzle28", 1}}, {"zoom27"}},
    {4, {{"puzzle31", 1}}, {"zoom31"}},
};

// The entry clips: the view's slot-fill flag, its follow-up flag, the
// mini-game's solved flag and window, sub-clips by hit flag, pick-ups.
struct EntrySpec {
  std::string fillFlag, followFlag, solvedFlag, window;
  std::vector<std::pair<std::string, std::string>> parts;
  std::vector<level_runtime::ItemInside> items;
};
const EntrySpec& entrySpec(int n) {
  static const EntrySpec z14{"puzzle14",
                             "puzzle51",
                             "puzzle61",
                             "zoom61",
                             {{"i1", "i2_hit"}, {"i2", "i5_hit"}, {"i3", "i7_hit"}, {"i4", "i9_hit"},
                              {"i5", "i12_hit"}, {"i6", "i13_hit"}},
                             {{"obj14", 14, "puzzle14", 2}, {"obj15", 15, "puzzle52", 1}}};
  static const EntrySpec z34{"puzzle34", "puzzle64", "puzzle62", "zoom62", {{"i1", "i32_hit"}}, {}};
  return n == 14 ? z14 : z34;
}

}  // namespace

Vgamecontainer2::Vgamecontainer2() : Vgamecontainer(tables()), ring_(ringTables()), blocks_(blockTables()) {}

void Vgamecontainer2::sceneHandler(int n) {
  auto copies = kSceneCopies.find(n);
  if (copies == kSceneCopies.end()) return;  // "main5": the label record only
  for (int v : copies->second) {
    Part clip = gameMc.find("zm" + std::to_string(v) + "_mc");
    if (v == 14 || v == 34)
      bindEntryClip(v, clip);
    else
      bindViewClip(v, clip);
  }
  for (const HideRule& r : kHideRules) {
    if (r.scene != n) continue;
    bool holds = true;
    for (const auto& need : r.when) holds = holds && field(need.field) >= need.atLeast;
    if (!holds) continue;
    for (const std::string& p : r.parts) gameMc.find(p).setVisible(false);
  }
}

void Vgamecontainer2::viewHandler(int n) {
  if (n == 14 || n == 34) return bindEntryClip(n, gameMc.find("zm" + std::to_string(n) + "_mc"));
  Vgamecontainer::viewHandler(n);
}

void Vgamecontainer2::bindEntryClip(int n, Part clip) {
  if (!clip) return;
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  bindClip(
      clip, [this, n, ref] { entryStart(n, Part(ref)); }, [this, n, ref] { entryStop(n, Part(ref)); });
  clip.bindFrame(3, [this, n, ref] { entryFrame3(n, Part(ref)); });
}

void Vgamecontainer2::entryStart(int n, Part clip) {
  const EntrySpec& e = entrySpec(n);
  clip.stop();
  if (field(e.fillFlag) >= 1) {
    clip.gotoAndStop(3);
    return;
  }
  for (const auto& [part, flag] : e.parts) clip.find(part).setVisible(field(flag) >= 1);
}

void Vgamecontainer2::entryFrame3(int n, Part clip) {
  const EntrySpec& e = entrySpec(n);
  clip.stop();
  if (field(e.followFlag) >= 1) {
    clip.gotoAndStop(clip.totalFrames());
    return;
  }
  if (field(e.fillFlag) >= 1 && field(e.solvedFlag) >= 1) {
    setField(e.followFlag, 1);
    clip.gotoAndPlay(4);
    return;
  }
  // Only the view itself opens the window; its copy on the scene waits.
  if (field(e.fillFlag) >= 1 && gameMc.currentLabel() == "zoom" + std::to_string(n)) gameMc.gotoAndStop(e.window);
}

void Vgamecontainer2::entryStop(int n, Part clip) {
  clip.stop();
  if (n == 34) return levelEnd(1000);
  enabletrue();
  for (const auto& it : entrySpec(n).items) {
    Part obj = clip.find(it.part);
    if (field(it.stateVar) >= it.doneValue)
      obj.setVisible(false);
    else
      object_takenfun(obj, it.item, it.stateVar, field(it.stateVar));
  }
}

void Vgamecontainer2::innerHandler(int k) {
  if (k == 3) {
    // The pieces window: both pieces seen together are the clue of zoom view 16.
    if (field("puzzle14") >= 2 && field("puzzle15") >= 1) setField("puzzle55", 1);
    gameMc.find("in3_mc/i1").setVisible(field("puzzle14") >= 2);
    gameMc.find("in3_mc/i2").setVisible(field("puzzle15") >= 1);
    return;
  }
  Vgamecontainer::innerHandler(k);
}

void Vgamecontainer2::startin(int k) {
  if (k != 5 && k != 6) return Vgamecontainer::startin(k);
  Part clip = gameMc.find("in" + std::to_string(k) + "_mc");
  clip.stop();
  if (k == 5) {
    if (field("i23_hit") >= 1) clip.gotoAndStop(clip.totalFrames());
    return;
  }
  if (field("puzzle56") >= 1) {
    clip.gotoAndStop(clip.totalFrames());
    return;
  }
  clip.find("i1").setVisible(field("i26_hit") >= 1);
  clip.find("i2").setVisible(field("i27_hit") >= 1);
}

void Vgamecontainer2::stopin(int k) {
  if (k != 5 && k != 6) return Vgamecontainer::stopin(k);
  Part clip = gameMc.find("in" + std::to_string(k) + "_mc");
  clip.stop();
  enabletrue();
  const std::string flag = k == 5 ? "puzzlein5" : "puzzle56";
  const std::int64_t taken = k == 5 ? 1 : 2;
  Part obj = clip.find(k == 5 ? "obj33" : "obj28");
  if (field(flag) >= taken)
    obj.setVisible(false);
  else
    object_takenfun(obj, k == 5 ? 33 : 28, flag, field(flag));
}

void Vgamecontainer2::strt61() {
  puzzles::BoardHooks hooks;
  hooks.tween = [this](const Part& p, platform::TweenSpec s) { return viewTween(p, std::move(s)); };
  hooks.inputOff = [this] { enablefalse(); };
  hooks.inputOn = [this] { enabletrue(); };
  hooks.won = [this] { miniGameWon(61); };
  ring_.deal(puzz61, std::move(hooks));
}

void Vgamecontainer2::strt62() {
  puzzles::SlidingHooks hooks;
  // Tied to the window: leaving it ends a slide in progress.
  hooks.enterFrame = [this](std::function<void()> fn) { return viewEnterFrame(std::move(fn)); };
  hooks.inputOff = [this] { enablefalse(); };
  hooks.inputOn = [this] { enabletrue(); };
  hooks.won = [this] { blocksWon(); };
  blocks_.deal(puzz62, std::move(hooks));
}

void Vgamecontainer2::resetfun(int w) {
  if (w == 62) return blocks_.reset();
  Vgamecontainer::resetfun(w);
}

void Vgamecontainer2::blocksWon() {
  // Saved at the win itself, so a player who leaves within the delay keeps
  // it; the jump is the level's, whatever shows by then.
  setField("puzzle62", 1);
  shell().platform().clock().after(
      kBlocksWinDelayMs,
      [this] {
        enablefalse();
        goToViewSafely(data.miniGame62.returnView);
      },
      gameMc);
}

}  // namespace levels
