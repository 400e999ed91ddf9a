// Level 19's handlers that differ from the base's forms: the Clue's window
// that opens by a tap and then waits for the Nest, the linked dials of
// "zoom61", the silhouettes of "zoom62", whose reset puts the pieces home
// first, and the level end on the door's last frame.
#include "levels/level19/vgamecontainer19.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer19::Vgamecontainer19()
    : Vgamecontainer(tables()), dials_(dialTables()), silhouettes_(silhouetteTables()) {}

void Vgamecontainer19::innerHandler(int k) {
  Vgamecontainer::innerHandler(k);
  if (k != 3) return;
  // Opened, the clip rests on the Nest's frame until the Nest is in.
  Part clip = gameMc.find("in3_mc");
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  clip.bindFrame(kNestFrame, [this, ref] {
    Part c(ref);
    c.stop();
    enabletrue();
    if (field("i13_hit") >= 1) c.gotoAndStop(c.totalFrames());
  });
}

void Vgamecontainer19::startin(int k) {
  if (k != 3 || field("puzzlein3") < 1) return Vgamecontainer::startin(k);
  Part clip = gameMc.find("in3_mc");
  clip.stop();
  clip.gotoAndStop(kNestFrame);
}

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
