// Level 12's handlers that differ from the base's forms: the level end of
// zoom view 42 and the two boards started on their mechanics.
#include "levels/level12/vgamecontainer12.h"

#include "platform/platform.h"

namespace levels {

Vgamecontainer12::Vgamecontainer12() : Vgamecontainer(tables()), puzz61game_(tokenSlideTables()) {}

void Vgamecontainer12::viewClipDone(int n) {
  if (n == 42) levelEnd(1000);  // the last lock is open, in its view or on main4
}

void Vgamecontainer12::strt61() { puzz61game_.deal(puzz61, boardHooks(61, kWinDelayMs)); }

void Vgamecontainer12::strt62() {
  // The level owns the swap's delays: a win settles after the window has gone.
  if (!puzz62game_)
    puzz62game_ = std::make_unique<puzzles::FreeSwap>(shell().platform().clock(), adjacentSwapTables(),
                                                      freeSwapHooks(62, kWinDelayMs));
  puzz62game_->setUp(puzz62, gameMc);
}

}  // namespace levels
