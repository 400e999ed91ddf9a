// Level 24's handlers that differ from the base's forms: the hint of zoom
// view 25, the level end of zoom view 40, and the two boards started on
// their mechanics.
#include "levels/level24/vgamecontainer24.h"

#include "platform/platform.h"

namespace levels {

Vgamecontainer24::Vgamecontainer24() : Vgamecontainer(tables()), tokens_(tokenTables()) {}

void Vgamecontainer24::viewHandler(int n) {
  Vgamecontainer::viewHandler(n);
  // The hint of view 25 asks for its two clue views themselves, not their
  // joint flag, which its clip forms only after the hint is armed.
  if (n == 25) armPuzzleHint(field("puzzle23") >= 1 && field("puzzle24") >= 1);
}

void Vgamecontainer24::viewClipDone(int n) {
  if (n == 40) levelEnd(kEndDelayMs);  // the Key has opened the door, on its view or on main4
}

void Vgamecontainer24::strt61() {
  // Delays owned by the level: an exchange settling as the window is left
  // still runs its win test on the board it made.
  if (!puzz61game_)
    puzz61game_ = std::make_unique<puzzles::FreeSwap>(shell().platform().clock(), adjacentSwapTables(),
                                                     freeSwapHooks(61, kWinDelayMs));
  puzz61game_->setUp(puzz61, gameMc);
}

void Vgamecontainer24::strt62() {
  puzzles::BoardHooks hooks = boardHooks(62, kWinDelayMs);
  // The rest after a move belongs to the level: a winning move still counts
  // when the player leaves the window during it.
  hooks.after = levelAfter();
  tokens_.deal(puzz62, std::move(hooks));
}

}  // namespace levels
