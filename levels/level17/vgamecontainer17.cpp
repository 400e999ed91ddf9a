// Level 17's handlers that differ from the base's forms: the two stages of
// the Stick's window, the level end of zoom view 42, and the two boards.
#include "levels/level17/vgamecontainer17.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer17::Vgamecontainer17() : Vgamecontainer(tables()), puzz61game_(ringTables()) {}

void Vgamecontainer17::innerHandler(int k) {
  Vgamecontainer::innerHandler(k);
  if (k != 7) return;
  // The Sickle Head is on the Stick: the clip waits here for the Rope.
  Part stick = gameMc.find("in7_mc");
  std::weak_ptr<platform::DisplayObject> ref = stick.ref();
  stick.bindFrame(kStickRest, [this, ref] {
    Part s(ref);
    s.stop();
    enabletrue();
    if (field("i25_hit") >= 1) s.gotoAndStop(s.totalFrames());
  });
}

void Vgamecontainer17::startin(int k) {
  Vgamecontainer::startin(k);
  // The base's combine window knows only its last stage (the Rope).
  if (k == 7 && field("i25_hit") < 1 && field("i26_hit") >= 1) gameMc.find("in7_mc").gotoAndStop(kStickRest);
}

void Vgamecontainer17::viewClipDone(int n) {
  if (n == 42) levelEnd(kEndDelayMs);
}

void Vgamecontainer17::strt61() { puzz61game_.deal(puzz61, boardHooks(61)); }

void Vgamecontainer17::strt62() {
  if (!puzz62game_) puzz62game_ = std::make_unique<puzzles::PathWalk>(shell().platform().clock(), pathTables());
  puzz62game_->deal(puzz62, boardHooks(62));
}

}  // namespace levels
