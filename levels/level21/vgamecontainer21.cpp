// Level 21's handlers that differ from the base's forms: the level end of
// zoom view 46 and the two boards started on their mechanics.
#include "levels/level21/vgamecontainer21.h"

#include "platform/platform.h"

namespace levels {

Vgamecontainer21::Vgamecontainer21() : Vgamecontainer(tables()), wheel_(wheelTables()), match_(matchTables()) {}

void Vgamecontainer21::viewClipDone(int n) {
  if (n == 46) levelEnd(1000);  // the closing animation's end, on the view or on the scene's copy
}

void Vgamecontainer21::strt61() { wheel_.deal(puzz61, boardHooks(61)); }

void Vgamecontainer21::strt62() {
  puzzles::BoardHooks hooks = boardHooks(62);
  // A set's test is due 100 ms after its third pick wherever the level
  // shows by then: the tenth still wins after the player has left the
  // window. A new deal (reset, next showing) drops it.
  hooks.after = levelAfter();
  match_.deal(puzz62, std::move(hooks));
}

}  // namespace levels
