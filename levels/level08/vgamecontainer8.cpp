// Level 8's handlers that differ from the base's forms: the staged door of
// zoom view 37, the Net window, the Match Box window, the pieces window and
// the two boards.
#include "levels/level08/vgamecontainer8.h"

#include "level_runtime/host.h"
#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer8::Vgamecontainer8() : Vgamecontainer(tables()) {}

void Vgamecontainer8::offer(Part obj, int item, const std::string& flag, std::int64_t taken) {
  if (field(flag) >= taken)
    obj.setVisible(false);
  else
    object_takenfun(obj, item, flag, field(flag));
}

void Vgamecontainer8::viewHandler(int n) {
  if (n == 37) return bindDoor(gameMc.find("zm37_mc"));
  Vgamecontainer::viewHandler(n);
}

void Vgamecontainer8::bindSceneCopy(int n, Part clip) {
  if (n == 37) return bindDoor(clip);
  Vgamecontainer::bindSceneCopy(n, clip);
}

// Each bowl plays the door on to its next resting frame; shown again, the
// door goes at once as far as the bowls already poured take it.
void Vgamecontainer8::bindDoor(Part clip) {
  if (!clip) return;
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  constexpr int first = kDoorStages[0], second = kDoorStages[1];
  clip.bindFrame(1, [this, ref] {
    Part door(ref);
    door.stop();
    if (field("i35_hit") >= 1) door.gotoAndStop(first);
  });
  clip.bindFrame(first, [this, ref] {
    Part door(ref);
    door.stop();
    enabletrue();
    if (field("i29_hit") >= 1) door.gotoAndStop(second);
  });
  clip.bindFrame(second, [this, ref] {
    Part door(ref);
    door.stop();
    enabletrue();
    if (field("i9_hit") < 1) return;
    setField("puzzle37", 1);
    door.gotoAndStop(door.totalFrames());
  });
  clip.bindFrame(clip.totalFrames(), [this, ref] {
    Part(ref).stop();
    levelEnd(1000);
  });
}

void Vgamecontainer8::innerHandler(int k) {
  if (k == 1) return bindNetWindow();
  Vgamecontainer::innerHandler(k);
}

// The Net Piece's window: the Stick plays it to frame 7, the Rope on to its
// last frame, which offers the Net.
void Vgamecontainer8::bindNetWindow() {
  Part clip = gameMc.find("in1_mc");
  if (!clip) return;
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  clip.bindFrame(1, [this, ref] {
    Part c(ref);
    c.stop();
    if (field("i3_hit") >= 1) c.gotoAndStop(7);
  });
  clip.bindFrame(7, [this, ref] {
    Part c(ref);
    c.stop();
    enabletrue();
    if (field("i4_hit") >= 1) c.gotoAndStop(c.totalFrames());
  });
  clip.bindFrame(clip.totalFrames(), [this, ref] {
    Part c(ref);
    c.stop();
    enabletrue();
    offer(c.find("obj40"), 40, "puzzlein1", 1);
  });
}

void Vgamecontainer8::stopin(int k) {
  Vgamecontainer::stopin(k);
  if (k != 4) return;
  // The open Match Box offers its Match Stick.
  offer(gameMc.find("in4_mc/obj36"), 36, "puzzlein4", 2);
}

void Vgamecontainer8::strt61() {
  if (!puzz61game_)
    puzz61game_ = std::make_unique<puzzles::FreeSwap>(shell().platform().clock(), adjacentSwapTables(),
                                                      freeSwapHooks(61, 500));
  // The level owns the delays: a win settles after the window has gone.
  puzz61game_->setUp(puzz61, gameMc);
}

void Vgamecontainer8::strt62() {
  if (!puzz62game_) puzz62game_ = std::make_unique<puzzles::GapSlide>(gapSlideTables());
  puzz62game_->deal(puzz62, boardHooks(62));
}

}  // namespace levels
