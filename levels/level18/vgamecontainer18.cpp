// Level 18's handlers that differ from the base's forms: the level end of
// zoom view 42 and the two boards.
#include "levels/level18/vgamecontainer18.h"

#include "level_runtime/host.h"
#include "platform/platform.h"

namespace levels {

Vgamecontainer18::Vgamecontainer18() : Vgamecontainer(tables()), ring_(ringTables()) {}

void Vgamecontainer18::viewClipDone(int n) {
  if (n == 42) levelEnd(kEndDelayMs);
}

void Vgamecontainer18::strt61() {
  if (!puzz61game_) {
    const puzzles::BoardHooks h = boardHooks(61, kFreeSwapWinDelayMs);
    puzzles::FreeSwapHooks hooks{h.inputOff, h.inputOn, h.won, {}};
    // The last exchange of a board left before its win test: the win is
    // kept, and nothing moves.
    hooks.solvedEarlier = [this] { setField("puzzle61", 1); };
    puzz61game_ = std::make_unique<puzzles::FreeSwap>(shell().platform().clock(), freeSwapTables(), hooks);
  }
  // Delays tied to the level: a win found after the window has gone counts.
  puzz61game_->setUp(puzz61, gameMc);
}

void Vgamecontainer18::strt62() { ring_.deal(puzz62, boardHooks(62)); }

}  // namespace levels
