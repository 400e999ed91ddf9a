// Level 23's handlers that differ from the base's forms: the Witch Cap in
// the Box, the level end of view 33, and the two boards started on their
// mechanics.
#include "levels/level23/vgamecontainer23.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer23::Vgamecontainer23() : Vgamecontainer(tables()), match_(matchTables()) {}

void Vgamecontainer23::stopin(int k) {
  Vgamecontainer::stopin(k);
  if (k != 7) return;
  // The Box, open, holds the fourth Witch Cap until it is taken.
  Part cap = gameMc.find("in7_mc/obj32");
  if (field("puzzlein7") >= 2)
    cap.setVisible(false);
  else
    object_takenfun(cap, 32, "puzzlein7", field("puzzlein7"));
}

void Vgamecontainer23::viewClipDone(int n) {
  if (n == 33) levelEnd(kEndDelayMs);  // the fourth Fruit, on its view or on the scene
}

void Vgamecontainer23::strt61() {
  if (!puzz61game_)
    puzz61game_ = std::make_unique<puzzles::FreeSwap>(shell().platform().clock(), freeSwapTables(),
                                                     freeSwapHooks(61, kFreeSwapWinDelayMs));
  // Delays tied to the level: an exchange settling as the window is left
  // still runs its win test on the board it made.
  puzz61game_->setUp(puzz61, gameMc);
}

void Vgamecontainer23::strt62() {
  puzzles::BoardHooks hooks = boardHooks(62);
  // A pair's test is due 100 ms after its second pick wherever the level
  // shows by then: the eighth still wins after the player has left the
  // window. A new deal (reset, next showing) drops it.
  hooks.after = levelAfter();
  match_.deal(puzz62, std::move(hooks));
}

}  // namespace levels
