// Level 3's tables and the handlers that differ from the base's forms.
#include "levels/level03/vgamecontainer3.h"

#include "level_runtime/host.h"
#include "platform/platform.h"

namespace levels {

using level_runtime::ItemInside;
using level_runtime::LevelData;
using level_runtime::slotFill;
using level_runtime::itemUse;
using level_runtime::view;
using platform::Part;
using Form = level_runtime::ViewSpec::Form;

Vgamecontainer3::Vgamecontainer3() : Vgamecontainer(tables()) {}

void Vgamecontainer3::viewHandler(int n) {
  Vgamecontainer::viewHandler(n);
  if (n == 26) showTrunkLight();
}

// The Trunk's light says "Open" as soon as it opens, not only when it is
// seen again: a light left on "Shut" over an open lock reads wrong.
void Vgamecontainer3::showTrunkLight() {
  gameMc.find("zm26_mc/lightans_mc").gotoAndStop(field("puzzle26") >= 1 ? 2 : 1);
}

void Vgamecontainer3::viewClipDone(int n) {
  if (n == 26) showTrunkLight();
  if (n == 40) levelEnd(1000);
}

void Vgamecontainer3::innerHandler(int k) {
  // The two pieces windows: the flag needs both pieces found at the opening.
  if (k == 1 || k == 8) {
    const bool p1 = k == 1 ? field("puzzle4") >= 2 : field("puzzle38") >= 1;
    const bool p2 = k == 1 ? field("puzzle8") >= 2 : field("puzzle37") >= 2;
    if (p1 && p2) setField("puzzlein" + std::to_string(k), 1);
    Part clip = gameMc.find("in" + std::to_string(k) + "_mc");
    clip.find("i1").setVisible(p1);
    clip.find("i2").setVisible(p2);
    return;
  }
  Vgamecontainer::innerHandler(k);
}

void Vgamecontainer3::startin(int k) {
  if (k != 2) return Vgamecontainer::startin(k);
  Part clip = gameMc.find("in2_mc");
  clip.stop();
  if (field("i11_hit") >= 1) clip.gotoAndStop(clip.totalFrames());
}

void Vgamecontainer3::stopin(int k) {
  if (k != 2) return Vgamecontainer::stopin(k);
  Part clip = gameMc.find("in2_mc");
  clip.stop();
  enabletrue();
  Part paper = clip.find("obj32");
  if (field("puzzlein2") >= 1)
    paper.setVisible(false);
  else
    object_takenfun(paper, 32, "puzzlein2", field("puzzlein2"));
}

void Vgamecontainer3::strt61() {
  if (!puzz61game_)
    puzz61game_ = std::make_unique<puzzles::FreeSwap>(shell().platform().clock(), freeSwapTables(),
                                                      freeSwapHooks(61, 500));
  puzz61game_->setUp(puzz61, gameMc);
}

void Vgamecontainer3::strt62() {
  if (!puzz62game_) puzz62game_ = std::make_unique<puzzles::GapSlide>(gapSlideTables());
  puzz62game_->deal(puzz62, boardHooks(62));
}

}  // namespace levels
