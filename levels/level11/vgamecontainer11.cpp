// Level 11's handlers that differ from the base's forms: the Stones of the
// Candle's window, the two things in the Tusk's window, the level end of
// zoom view 41 and the two boards.
#include "levels/level11/vgamecontainer11.h"

#include "level_runtime/host.h"
#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer11::Vgamecontainer11() : Vgamecontainer(tables()), ring_(ringTables()) {}

void Vgamecontainer11::startin(int k) {
  Vgamecontainer::startin(k);
  if (k != 7 || field("puzzlein7") >= 1) return;
  // The Candle waits for its Stones; those already set show.
  Part clip = gameMc.find("in7_mc");
  clip.find("i1").setVisible(field("i23_hit") >= 1);
  clip.find("i2").setVisible(field("i24_hit") >= 1);
}

void Vgamecontainer11::stopin(int k) {
  Vgamecontainer::stopin(k);
  if (k != 5) return;
  // The open Tusk holds an Eye Ball and a Puzzle Piece.
  Part clip = gameMc.find("in5_mc");
  for (const level_runtime::ItemInside& it :
       {level_runtime::take(42, "puzzlein5", 2), level_runtime::take(43, "puzzle49")}) {
    if (field(it.stateVar) >= it.doneValue)
      clip.find(it.part).setVisible(false);
    else
      object_takenfun(clip.find(it.part), it.item, it.stateVar, field(it.stateVar));
  }
}

void Vgamecontainer11::viewClipDone(int n) {
  if (n == 41) levelEnd(kEndDelayMs);
}

void Vgamecontainer11::strt61() {
  if (!puzz61game_)
    puzz61game_ = std::make_unique<puzzles::PathConnect>(shell().platform().clock(), pathConnectTables(),
                                                         freeSwapHooks(61, kPathWinDelayMs));
  // The level owns the delays: a win settles even when the window has gone.
  puzz61game_->setUp(puzz61, gameMc);
}

void Vgamecontainer11::strt62() { ring_.deal(puzz62, boardHooks(62)); }

}  // namespace levels
