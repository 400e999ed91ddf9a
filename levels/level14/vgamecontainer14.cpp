// Level 14's handlers that differ from the base's forms: the CluePaper's
// window, the Box's window, the level end and the two boards.
#include "levels/level14/vgamecontainer14.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer14::Vgamecontainer14() : Vgamecontainer(tables()), tokens_(tokenTables()) {}

void Vgamecontainer14::innerHandler(int k) {
  if (k == 2) return bindLiquidWindow();
  Vgamecontainer::innerHandler(k);
}

// The CluePaper's window: the Liquid plays it to its rest, the Feather on to
// its end. The window counts as done only when it is opened again after
// both, and runs through its rest to the end.
void Vgamecontainer14::bindLiquidWindow() {
  Part clip = gameMc.find("in2_mc");
  if (!clip) return;
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  clip.bindFrame(1, [this, ref] {
    Part c(ref);
    c.stop();
    enabletrue();
    if (field("i4_hit") >= 1) c.gotoAndStop(kLiquidRest);
  });
  clip.bindFrame(kLiquidRest, [this, ref] {
    Part c(ref);
    c.stop();
    enabletrue();
    if (field("i44_hit") < 1) return;
    c.gotoAndStop(c.totalFrames());
    setField("puzzlein2", 1);
  });
  clip.bindFrame(clip.totalFrames(), [this, ref] {
    Part(ref).stop();
    enabletrue();
  });
}

void Vgamecontainer14::stopin(int k) {
  Vgamecontainer::stopin(k);
  if (k != 3) return;
  // The open Box holds a Spider and a CluePaper, each taken by its own flag.
  Part clip = gameMc.find("in3_mc");
  const level_runtime::ItemInside spider = level_runtime::take(41, "puzzlein3", 2);
  const level_runtime::ItemInside paper = level_runtime::take(42, "puzzle53", 1);
  for (const level_runtime::ItemInside& it : {spider, paper}) {
    Part obj = clip.find(it.part);
    if (field(it.stateVar) >= it.doneValue)
      obj.setVisible(false);
    else
      object_takenfun(obj, it.item, it.stateVar, field(it.stateVar));
  }
}

void Vgamecontainer14::viewClipDone(int n) {
  if (n != 42) return;
  // The last lock is open, on its view or on the scene's copy.
  levelEnd(1000);
}

void Vgamecontainer14::strt61() {
  puzzles::BoardHooks hooks = boardHooks(61, kWinDelayMs);
  // The rest after a move belongs to the level: a winning move still counts
  // when the player leaves the window during it.
  hooks.after = levelAfter();
  tokens_.deal(puzz61, std::move(hooks));
}

void Vgamecontainer14::strt62() {
  if (!puzz62game_)
    puzz62game_ = std::make_unique<puzzles::FreeSwap>(shell().platform().clock(), pathSwapTables(),
                                                      freeSwapHooks(62, kWinDelayMs));
  puzz62game_->setUp(puzz62, gameMc);
}

}  // namespace levels
