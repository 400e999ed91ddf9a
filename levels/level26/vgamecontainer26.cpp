// Level 26's handlers that differ from the base's forms: the Clue pieces'
// window, the level end on zoom view 40's last frame, and the two boards.
#include "levels/level26/vgamecontainer26.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer26::Vgamecontainer26() : Vgamecontainer(tables()), grid_(gridTables()), rows_(rowTables()) {}

void Vgamecontainer26::innerHandler(int k) {
  Vgamecontainer::innerHandler(k);
  if (k != 2) return;
  // All four pieces taken: the window shows the clue they make.
  Part clip = gameMc.find("in2_mc");
  clip.stop();
  if (field("puzzlein2") >= 1) clip.gotoAndStop("a1");
}

void Vgamecontainer26::viewClipDone(int n) {
  // The closing animation has ended, on the view or on the scene's copy.
  if (n == 40) levelEnd(kEndDelayMs);
}

// The rest after a move belongs to the level, not the window: a winning
// move still counts when the player leaves the window during it, on the
// board it was made on (a new deal drops the rest). The win's return is the
// base's: to zoom view 22 only from the window that was won, to zoom view 40
// whatever shows.
puzzles::BoardHooks Vgamecontainer26::tokenHooks(int w) {
  puzzles::BoardHooks hooks = boardHooks(w, kWinDelayMs);
  hooks.after = levelAfter();
  return hooks;
}

void Vgamecontainer26::strt61() { grid_.deal(puzz61, tokenHooks(61)); }

void Vgamecontainer26::strt62() { rows_.deal(puzz62, tokenHooks(62)); }

}  // namespace levels
