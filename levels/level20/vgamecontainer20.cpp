// Level 20's handlers that differ from the base's forms: the sliding blocks
// of "zoom61", whose reset puts the blocks home first, the token slide of
// "zoom62", and the level end on zoom view 38's last frame.
#include "levels/level20/vgamecontainer20.h"

#include "platform/platform.h"

namespace levels {

Vgamecontainer20::Vgamecontainer20() : Vgamecontainer(tables()), blocks_(blockTables()), tokens_(tokenTables()) {}

void Vgamecontainer20::viewClipDone(int n) {
  if (n == 38) levelEnd(1000);  // the final animation has ended
}

void Vgamecontainer20::strt61() {
  // Every entry deals afresh, with no block selected: a direction pressed
  // before a block moves nothing.
  puzzles::BoardHooks board = boardHooks(61, kWinDelayMs);
  puzzles::SlidingHooks hooks;
  // Tied to the window: leaving it ends a slide in progress.
  hooks.enterFrame = [this](std::function<void()> fn) { return viewEnterFrame(std::move(fn)); };
  hooks.inputOff = [this] { enablefalse(); };
  hooks.inputOn = [this] { enabletrue(); };
  hooks.won = std::move(board.won);
  blocks_.deal(puzz61, std::move(hooks));
}

void Vgamecontainer20::strt62() { tokens_.deal(puzz62, boardHooks(62, kWinDelayMs)); }

void Vgamecontainer20::resetfun(int w) {
  if (w == 61) return blocks_.reset();
  Vgamecontainer::resetfun(w);
}

}  // namespace levels
