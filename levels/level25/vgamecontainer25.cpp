// Level 25's handlers that differ from the base's forms: the two token
// slides and the level end on zoom view 39's last frame.
#include "levels/level25/vgamecontainer25.h"

#include "platform/platform.h"

namespace levels {

Vgamecontainer25::Vgamecontainer25() : Vgamecontainer(tables()), rings_(ringTables()), sides_(sideTables()) {}

void Vgamecontainer25::viewClipDone(int n) {
  if (n == 39) levelEnd(1000);  // the four symbols' closing animation has ended
}

// Every entry and every reset deals the start afresh, with nothing selected.
void Vgamecontainer25::strt61() { rings_.deal(puzz61, boardHooks(61, kWinDelayMs)); }
void Vgamecontainer25::strt62() { sides_.deal(puzz62, boardHooks(62, kWinDelayMs)); }

}  // namespace levels
