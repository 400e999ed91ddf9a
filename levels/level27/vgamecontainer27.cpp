// Level 27's handlers that differ from the base's forms: the door of zoom
// view 4, the Key's return to the first room, the level end of zoom view
// 39, and the two boards.
#include "levels/level27/vgamecontainer27.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer27::Vgamecontainer27() : Vgamecontainer(tables()), puzz61game_(ringTables()) {}

void Vgamecontainer27::viewHandler(int n) {
  if (n == 4) return bindDoor(gameMc.find("zm4_mc"));
  Vgamecontainer::viewHandler(n);
}

void Vgamecontainer27::bindSceneCopy(int n, Part clip) {
  if (n == 4) return bindDoor(clip);
  Vgamecontainer::bindSceneCopy(n, clip);
}

// Shut until the Key was used in zoom view 3; open, its part `main2` is a
// scene name, so the click is the navigation's one move to the second room.
void Vgamecontainer27::bindDoor(Part clip) {
  if (!clip) return;
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  bindClip(
      clip,
      [this, ref] {
        Part door(ref);
        door.stop();
        if (field("i1_hit") >= 1) door.gotoAndStop(door.totalFrames());
      },
      [ref] { Part(ref).find("main2").setButtonMode(true); });
}

void Vgamecontainer27::viewClipDone(int n) {
  // Only the view itself sends the level back; the first room's hidden copy
  // of the clip asks for nothing, and leaving the view drops the move.
  if (n == 3 && gameMc.currentLabel() == "zoom3")
    viewAfter(kKeyReturnMs, [this] { gameMc.gotoAndStop("main1"); });
  if (n == 39) levelEnd(kEndDelayMs);
}

void Vgamecontainer27::strt61() { puzz61game_.deal(puzz61, boardHooks(61)); }

void Vgamecontainer27::strt62() {
  if (!puzz62game_) puzz62game_ = std::make_unique<puzzles::PathWalk>(shell().platform().clock(), pathTables());
  // The win's jump is the base's, due whatever shows by then.
  puzz62game_->deal(puzz62, boardHooks(62, kWalkWinMs));
}

}  // namespace levels
