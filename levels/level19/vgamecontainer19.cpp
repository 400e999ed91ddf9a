// Level 19's handlers that differ from the base's forms: the linked dials of
// "zoom61", the silhouettes of "zoom62", whose reset puts the pieces home
// first, and the level end on the door's last frame.
#include "levels/level19/vgamecontainer19.h"

#include "platform/platform.h"

namespace levels {

Vgamecontainer19::Vgamecontainer19()
    : Vgamecontainer(tables()), dials_(dialTables()), silhouettes_(silhouetteTables()) {}

void Vgamecontainer19::viewClipDone(int n) {
  if (n == 45) levelEnd(1000);  // the door stands open
}

void Vgamecontainer19::strt61() { dials_.deal(puzz61, boardHooks(61, kDialsWinDelayMs)); }

void Vgamecontainer19::strt62() {
  silhouettes_.deal(puzz62, shell().platform().display(), boardHooks(62, kSilhouetteWinDelayMs));
}

void Vgamecontainer19::resetfun(int w) {
  if (w == 62) return silhouettes_.reset();
  Vgamecontainer::resetfun(w);
}

}  // namespace levels
