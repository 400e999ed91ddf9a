// Level 9's handlers that differ from the base's forms: the level end behind
// the final lock, and the two boards started on their mechanics.
#include "levels/level09/vgamecontainer9.h"

namespace levels {

Vgamecontainer9::Vgamecontainer9() : Vgamecontainer(tables()), rings_(ringTables()), tokens_(tokenTables()) {}

void Vgamecontainer9::viewClipDone(int n) {
  // The final door is open, on the view or on the copy of its clip on main1.
  if (n == 42) levelEnd(1000);
}

// Dealt at every showing and on reset; the buttons stay still until the
// clue of zoom view 43 was seen, but the pictures are laid out either way.
void Vgamecontainer9::strt61() { rings_.deal(puzz61, boardHooks(61, kRingsWinDelayMs), field("puzzle50") >= 1); }

void Vgamecontainer9::strt62() { tokens_.deal(puzz62, boardHooks(62, kTokenWinDelayMs)); }

}  // namespace levels
