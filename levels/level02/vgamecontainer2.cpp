// Level 2's handlers: its scenes (copies and hiding), the two mini-game
// entries of zoom views 14 and 34, the pieces and combine windows, and the
// two mini-games on their mechanics.
#include "levels/level02/vgamecontainer2.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

namespace {

}  // namespace

Vgamecontainer2::Vgamecontainer2() : Vgamecontainer(tables()), ring_(ringTables()), blocks_(blockTables()) {}

void Vgamecontainer2::viewClipDone(int n) {
  if (n == 34) levelEnd(1000);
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

void Vgamecontainer2::strt61() { ring_.deal(puzz61, boardHooks(61)); }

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

void Vgamecontainer2::blocksWon() { miniGameWon(62, kBlocksWinDelayMs); }

}  // namespace levels
