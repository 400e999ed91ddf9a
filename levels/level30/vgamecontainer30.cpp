// Level 30's handlers that differ from the base's forms: the press of zoom
// view 2, the windows that rest on their frame 5 once open (the Scroll of
// "iner8", the Lighter of "iner9", which waits there for the Fire Stick),
// the level end of zoom view 36 and the two boards.
#include "levels/level30/vgamecontainer30.h"

#include "platform/platform.h"

namespace levels {

using platform::Event;
using platform::EventType;
using platform::Part;

Vgamecontainer30::Vgamecontainer30() : Vgamecontainer(tables()), tokens_(tokenTables()), arrows_(arrowTables()) {}

void Vgamecontainer30::viewHandler(int n) {
  if (n == 2) return bindPress(gameMc.find("zm2_mc"));
  Vgamecontainer::viewHandler(n);
}

void Vgamecontainer30::bindSceneCopy(int n, Part clip) {
  if (n == 2) return bindPress(clip);
  Vgamecontainer::bindSceneCopy(n, clip);
}

// A press on `hit` plays the clip open and sets the flag the lock of zoom
// view 3 waits for; it locks no input and plays no sound.
void Vgamecontainer30::bindPress(Part clip) {
  if (!clip) return;
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  bindClip(
      clip,
      [this, ref] {
        Part c(ref);
        c.stop();
        if (field("puzzle41") >= 1) {
          c.gotoAndStop(c.totalFrames());
          return showViewBand(true);
        }
        Part hit = c.find("hit");
        hit.setButtonMode(true);
        hit.off(EventType::Press, "openclickfun1");
        hit.on(EventType::Press, "openclickfun1", [this, ref](Event&) {
          setField("puzzle41", 1);
          Part(ref).gotoAndPlay(2);
        });
      },
      [this, ref] {
        Part(ref).stop();
        enabletrue();
        showViewBand(true);  // pulled out, it no longer asks for a tap
      });
}

void Vgamecontainer30::viewClipDone(int n) {
  if (n == 36) levelEnd(kEndDelayMs);
}

void Vgamecontainer30::innerHandler(int k) {
  Vgamecontainer::innerHandler(k);
  if (k != 9) return;
  // Open, the Lighter waits on frame 5 until the Fire Stick is dropped on it.
  Part clip = gameMc.find("in9_mc");
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  clip.bindFrame(kOpenRest, [this, ref] {
    Part c(ref);
    c.stop();
    enabletrue();
    if (field("i24_hit") >= 1) c.gotoAndStop(c.totalFrames());
  });
}

void Vgamecontainer30::startin(int k) {
  if (k != 8 && k != 9) return Vgamecontainer::startin(k);
  Part clip = gameMc.find("in" + std::to_string(k) + "_mc");
  const std::string flag = data.windowFlag(k);
  clip.stop();
  enabletrue();
  // Shown again once open: its resting frame, stopped there.
  if (field(flag) >= 1)
    clip.gotoAndStop(kOpenRest);
  else
    Click_Movefun(clip, flag, "a1", "slide", field(flag));
}

void Vgamecontainer30::strt61() { tokens_.deal(puzz61, boardHooks(61, kTokenWinMs)); }

void Vgamecontainer30::strt62() {
  // A reset deals afresh too: no token selected, the arrows inert.
  arrows_.deal(puzz62, boardHooks(62, kArrowWinMs));
}

}  // namespace levels
