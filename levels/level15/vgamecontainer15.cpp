// Level 15's handlers that differ from the base's forms: the clue of the
// last paper, the door's level end, and the two ring boards.
#include "levels/level15/vgamecontainer15.h"

namespace levels {

Vgamecontainer15::Vgamecontainer15() : Vgamecontainer(tables()), puzz61game_(puzz61Tables()), puzz62game_(puzz62Tables()) {}

void Vgamecontainer15::innerHandler(int k) {
  // The last paper's clue is half of the joint clue of zoom view 39.
  if (k == 12) {
    setField("puzzle52", 1);
    return;
  }
  Vgamecontainer::innerHandler(k);
}

void Vgamecontainer15::viewClipDone(int n) {
  if (n == 40) levelEnd(1000);
}

void Vgamecontainer15::strt61() { puzz61game_.deal(puzz61, boardHooks(61)); }

void Vgamecontainer15::strt62() {
  // Before the clue of zoom view 41 the board shows, but no button turns.
  const auto buttons =
      field("puzzle63") >= 1 ? puzzles::RingRotation::Buttons::Live : puzzles::RingRotation::Buttons::Inert;
  puzz62game_.deal(puzz62, boardHooks(62), buttons);
}

}  // namespace levels
