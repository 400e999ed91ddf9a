// Level 10's handlers that differ from the base's forms: the exit's level
// end and the two boards started on their mechanics.
#include "levels/level10/vgamecontainer10.h"

#include "platform/platform.h"

namespace levels {

Vgamecontainer10::Vgamecontainer10() : Vgamecontainer(tables()), tokens_(tokenTables()), match_(matchTables()) {}

void Vgamecontainer10::viewClipDone(int n) {
  if (n == 42) levelEnd(1000);  // the exit is open, on its view or on the scene
}

void Vgamecontainer10::strt61() { tokens_.deal(puzz61, boardHooks(61, kTokenWinDelayMs)); }

void Vgamecontainer10::strt62() {
  puzzles::BoardHooks hooks = boardHooks(62);
  // A pair's test is due a second after its pick wherever the level shows
  // by then: the tenth still wins after the player has left the window.
  hooks.after = levelAfter();
  match_.deal(puzz62, std::move(hooks));
}

}  // namespace levels
