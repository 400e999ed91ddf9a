// Level 5's handlers: the staged door of zoom view 41 (and its copy on
// "main1") and the two boards on their mechanics.
#include "levels/level05/vgamecontainer5.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer5::Vgamecontainer5()
    : Vgamecontainer(tables()), puzz61game_(gapSlideTables()), puzz62game_(ringTables()) {}

void Vgamecontainer5::viewHandler(int n) {
  if (n == 41) return bindDoor(gameMc.find("zm41_mc"), true);
  Vgamecontainer::viewHandler(n);
}

void Vgamecontainer5::bindSceneCopy(int n, Part clip) {
  if (n == 41) return bindDoor(clip, false);
  Vgamecontainer::bindSceneCopy(n, clip);
}

void Vgamecontainer5::bindDoor(Part door, bool inView) {
  if (!door) return;
  // Each script acts on its own clip: the scene's copy opens itself.
  std::weak_ptr<platform::DisplayObject> ref = door.ref();
  // Every resting frame goes straight on once its stage is done, so any
  // entry shows the stage the flags have reached.
  door.bindFrame(1, [this, ref] {
    Part d(ref);
    d.stop();
    if (field("puzzle41") >= 1) {
      d.gotoAndStop(kDoorOpen);
      showViewBand(true);  // open already: the band asks for the Liquid
    } else
      Click_Movefun(d, "puzzle41", "a1", "slide", field("puzzle41"));
  });
  auto rest = [this, ref](const char* stage, bool toEnd) {
    return [this, ref, stage, toEnd] {
      Part d(ref);
      d.stop();
      enabletrue();
      if (field(stage) >= 1) d.gotoAndStop(toEnd ? d.totalFrames() : kDoorOneLiquid);
    };
  };
  door.bindFrame(kDoorOpen, rest("i34_hit", false));
  // The copy on the scene rests at the second Liquid at the latest: the last
  // stage and the level end belong to the view.
  if (!inView) return;
  door.bindFrame(kDoorOneLiquid, rest("i31_hit", true));
  door.bindFrame(door.totalFrames(), [this, ref] {
    Part(ref).stop();
    levelEnd(1000);
  });
}

void Vgamecontainer5::strt61() { puzz61game_.deal(puzz61, boardHooks(61)); }

void Vgamecontainer5::strt62() { puzz62game_.deal(puzz62, boardHooks(62)); }

}  // namespace levels
