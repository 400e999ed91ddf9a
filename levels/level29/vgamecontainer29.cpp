// Level 29's handlers that differ from the base's forms: the two token
// slides and the level end on zoom view 34's last frame.
#include "levels/level29/vgamecontainer29.h"

#include "platform/platform.h"

namespace levels {

Vgamecontainer29::Vgamecontainer29() : Vgamecontainer(tables()), kinds_(kindsTables()), tree_(treeTables()) {}

void Vgamecontainer29::viewClipDone(int n) {
  if (n != 34) return;
  // The final animation has ended, in the view or on scene 3's copy; the
  // base ends the level once, whichever reaches it first. A later end (the
  // win's jump to the door while the copy's end is due) has just turned
  // input on in the clip's stop script: off again until "cong".
  levelEnd(1000);
  enablefalse();
}

// A deal lays the start frames unlit, so a reset never leaves a glow on a
// token that is no longer selected.
void Vgamecontainer29::strt61() { kinds_.deal(puzz61, boardHooks(61, kWinDelayMs)); }

void Vgamecontainer29::strt62() { tree_.deal(puzz62, boardHooks(62, kWinDelayMs)); }

}  // namespace levels
