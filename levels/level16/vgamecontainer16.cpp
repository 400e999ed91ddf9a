// Level 16's handlers that differ from the base's forms: the door of zoom
// view 40 (its slots, then its code lock, then the level end) and the two
// boards.
#include "levels/level16/vgamecontainer16.h"

#include "level_runtime/host.h"
#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer16::Vgamecontainer16() : Vgamecontainer(tables()), puzz62game_(puzz62Tables()) {}

void Vgamecontainer16::viewHandler(int n) {
  if (n != 40) return Vgamecontainer::viewHandler(n);
  armPuzzleHint(field(data.views.at(40).hintPrerequisite) >= 1);
  gameMc.find("lock1").gotoAndStop(field(data.locks.at(40).stateVar) >= 1 ? 2 : 1);
  bindDoor(gameMc.find("zm40_mc"));
}

void Vgamecontainer16::bindSceneCopy(int n, Part clip) {
  if (n == 40) return bindDoor(clip);
  Vgamecontainer::bindSceneCopy(n, clip);
}

// The door waits for both Buttons on frame 1, then rests on its lock stage
// with the lock armed, and once open plays from "a1" to its last frame,
// where the level ends. Shown again, it goes at once as far as it has come.
void Vgamecontainer16::bindDoor(Part clip) {
  if (!clip) return;
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  const level_runtime::ViewSpec& door = data.views.at(40);
  const level_runtime::LockSpec& lock = data.locks.at(40);
  clip.bindFrame(1, [this, ref, &door] {
    Part c(ref);
    c.stop();
    if (field(door.stateVar) >= 1) return c.gotoAndStop(kDoorLockFrame);
    for (const auto& [part, flag] : door.fillParts) c.find(part).setVisible(field(flag) >= 1);
  });
  clip.bindFrame(kDoorLockFrame, [this, ref, &lock] {
    Part c(ref);
    c.stop();
    enabletrue();
    if (field(lock.stateVar) >= 1) return c.gotoAndStop(c.totalFrames());
    // A scene's copy has no check button: its dials turn, it never opens.
    openLock(c, static_cast<int>(lock.answers.size()), lock.stateVar, lock.answers, lock.prerequisite, "a1", "q",
             "slide", gameMc.find("lock1"), field(lock.stateVar));
  });
  clip.bindFrame(clip.totalFrames(), [this, ref] {
    Part(ref).stop();
    levelEnd(1000);
  });
}

void Vgamecontainer16::strt61() {
  if (!puzz61game_)
    puzz61game_ = std::make_unique<puzzles::FreeSwap>(shell().platform().clock(), puzz61Tables(), freeSwapHooks(61, 500));
  // The level owns the delays: a win settles after the window has gone.
  puzz61game_->setUp(puzz61, gameMc);
}

void Vgamecontainer16::strt62() { puzz62game_.deal(puzz62, boardHooks(62)); }

}  // namespace levels
