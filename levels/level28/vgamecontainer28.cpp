// Level 28's handlers that differ from the base's forms: the level end on
// zoom view 40's last frame, and the two boards started on their mechanics.
#include "levels/level28/vgamecontainer28.h"

namespace levels {

Vgamecontainer28::Vgamecontainer28() : Vgamecontainer(tables()), ring_(ringTables()), tokens_(tokenTables()) {}

void Vgamecontainer28::viewClipDone(int n) {
  // In the view or on the fourth room's copy, whichever gets there first:
  // the level ends once.
  if (n == 40) levelEnd(kEndDelayMs);
}

// The ring rotation's win leaves at once, and only from the window.
void Vgamecontainer28::strt61() { ring_.deal(puzz61, boardHooks(61)); }

// The token slide's win goes to zoom view 40 later, whatever shows then.
void Vgamecontainer28::strt62() { tokens_.deal(puzz62, boardHooks(62, kTokenWinDelayMs)); }

}  // namespace levels
