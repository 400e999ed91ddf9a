// Level 23's handlers that differ from the base's forms: the Witch Cap in
// the Box, the level end of view 33, and the two boards started on their
// mechanics.
#include "levels/level23/vgamecontainer23.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer23::Vgamecontainer23() : Vgamecontainer(tables()), match_(matchTables()) {}

void Vgamecontainer23::stopin(int k) {
  Vgamecontainer::stopin(k);
  if (k != 7) return;
  // The Box, open, holds the fourth Witch Cap until it is taken.
  Part cap = gameMc.find("in7_mc/obj32");
  if (field("puzzlein7") >= 2)
    cap.setVisible(false);
  else
    object_takenfun(cap, 32, "puzzlein7", field("puzzlein7"));
}

void Vgamecontainer23::viewClipDone(int n) {
  if (n == 33) levelEnd(kEndDelayMs);  // the fourth Fruit, on its view or on the scene
}

void Vgamecontainer23::miniGameHandler(int w) {
  if (w == 62) ++matchShowing_;
}

void Vgamecontainer23::strt61() {
  if (!puzz61game_)
    puzz61game_ = std::make_unique<puzzles::FreeSwap>(shell().platform().clock(), freeSwapTables(),
                                                     freeSwapHooks(61, kFreeSwapWinDelayMs));
  // Delays tied to the level: an exchange settling as the window is left
  // still runs its win test on the board it made.
  puzz61game_->setUp(puzz61, gameMc);
}

bool Vgamecontainer23::matchWindowStands(int showing) const {
  if (showing != matchShowing_) return false;
  const std::string label = gameMc.currentLabel();
  return label == "zoom62" || (label.rfind("iner", 0) == 0 && lastFrame == "zoom62");
}

void Vgamecontainer23::strt62() {
  puzzles::BoardHooks hooks = boardHooks(62);
  // A pair's test outlives an inner window opened over the board (the win
  // then closes it on the way to zoom view 29) but not the board itself:
  // leaving the window drops it, and a deal or a reset cancels it.
  hooks.after = [this](std::int64_t ms, std::function<void()> fn) {
    return shell().platform().clock().after(
        ms,
        [this, showing = matchShowing_, fn = std::move(fn)] {
          if (matchWindowStands(showing)) fn();
        },
        gameMc);
  };
  match_.deal(puzz62, std::move(hooks));
}

}  // namespace levels
