// Level 2's handlers: its scenes (copies and hiding), the two mini-game
// entries of zoom views 14 and 34, the pieces and combine windows, and the
// two mini-games on their mechanics.
#include "levels/level02/vgamecontainer2.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

namespace {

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

void Vgamecontainer2::bindSceneCopy(int n, Part clip) {
  if (n == 14 || n == 34) return bindEntryClip(n, clip);
  bindViewClip(n, clip);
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
