// Level 7's handlers that differ from the base's forms: the mark on the
// paper of window 7, the level end of view 40, and the two boards.
#include "levels/level07/vgamecontainer7.h"

#include "level_runtime/host.h"
#include "platform/platform.h"

namespace levels {

Vgamecontainer7::Vgamecontainer7() : Vgamecontainer(tables()), ring_(ringTables()) {}

void Vgamecontainer7::innerHandler(int k) {
  Vgamecontainer::innerHandler(k);
  // The Symbol set in zoom view 29 shows on the paper, folded or not.
  if (k == 7) gameMc.find("i1").setVisible(field("i27_hit") >= 1);
}

void Vgamecontainer7::viewClipDone(int n) {
  if (n == 40) levelEnd(kEndDelayMs);
}

void Vgamecontainer7::strt61() {
  if (!puzz61game_) {
    const puzzles::BoardHooks h = boardHooks(61, kFreeSwapWinDelayMs);
    puzz61game_ = std::make_unique<puzzles::FreeSwap>(shell().platform().clock(), freeSwapTables(),
                                                     puzzles::FreeSwapHooks{h.inputOff, h.inputOn, h.won, {}});
  }
  // Delays tied to the level: a win settles even when the window has gone.
  puzz61game_->setUp(puzz61, gameMc);
}

void Vgamecontainer7::strt62() { ring_.deal(puzz62, boardHooks(62)); }

}  // namespace levels
