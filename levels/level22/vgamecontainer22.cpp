// Level 22's handlers that differ from the base's forms: the Box's Clue,
// the level end and the two boards.
#include "levels/level22/vgamecontainer22.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer22::Vgamecontainer22() : Vgamecontainer(tables()), tokens_(tokenRingTables()) {}

void Vgamecontainer22::stopin(int k) {
  Vgamecontainer::stopin(k);
  if (k != 1) return;
  // The Box, tapped open, holds the Clue; taking it is the window's second stage.
  const level_runtime::ItemInside clue = level_runtime::take(39, "puzzlein1", 2);
  Part obj = gameMc.find("in1_mc").find(clue.part);
  if (field(clue.stateVar) >= clue.doneValue)
    obj.setVisible(false);
  else
    object_takenfun(obj, clue.item, clue.stateVar, field(clue.stateVar));
}

void Vgamecontainer22::viewClipDone(int n) {
  // Both Symbols placed, on the view or on the scene's copy: once per play.
  if (n == 37 && field("puzzle37") >= 1) levelEnd(1000);
}

void Vgamecontainer22::strt61() {
  puzzles::BoardHooks hooks = boardHooks(61, kWinDelayMs);
  // The rest after a move belongs to the level: a winning move still counts
  // when the player leaves the window during it.
  hooks.after = levelAfter();
  tokens_.deal(puzz61, std::move(hooks));
}

void Vgamecontainer22::strt62() {
  if (!puzz62game_) puzz62game_ = std::make_unique<puzzles::GapSlide>(gapSlideTables());
  puzz62game_->deal(puzz62, boardHooks(62));
}

}  // namespace levels
