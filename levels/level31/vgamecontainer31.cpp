// Level 31's handlers that differ from the base's forms: the Scissor's two
// cuts, the level end on zoom view 38's last frame, and the two boards.
#include "levels/level31/vgamecontainer31.h"

namespace levels {

Vgamecontainer31::Vgamecontainer31() : Vgamecontainer(tables()), kinds_(kindsTables()), tree_(treeTables()) {}

void Vgamecontainer31::viewClipDone(int n) {
  if (n == 26 || n == 27) {
    // The Scissor's slot stayed held, hidden, while it cut: after one cut it
    // shows again, after both it is used up. Every end of either clip, on
    // its view or on its scene's copy, settles it the same way.
    if (field("i24_hit") >= 1 && field("i24_hit1") >= 1)
      visiblefalse(kScissor);
    else
      visibletrue(kScissor);
  }
  if (n == 38) levelEnd(kEndDelayMs);
}

void Vgamecontainer31::strt61() { kinds_.deal(puzz61, boardHooks(61, kWinDelayMs)); }

void Vgamecontainer31::strt62() {
  tree_.deal(puzz62, boardHooks(62, kWinDelayMs));
  // Until zoom view 39 was seen the board shows its start and takes no click.
  if (field("puzzle48") < 1) tree_.stop();
}

}  // namespace levels
