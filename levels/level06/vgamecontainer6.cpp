// Level 6's handlers that differ from the base's forms: the dial locks of
// views 8 and 34, the Skulls' slots of view 11 with their letters, the level
// end of view 38, and the two boards started on their mechanics.
#include "levels/level06/vgamecontainer6.h"

#include "level_runtime/host.h"
#include "platform/display/stage.h"
#include "platform/platform.h"

namespace levels {

using platform::Event;
using platform::EventType;
using platform::Part;

namespace {
std::string clipOf(int n) { return "zm" + std::to_string(n) + "_mc"; }
}  // namespace

Vgamecontainer6::Vgamecontainer6()
    : Vgamecontainer(tables()), dials_(dialLocks()), totals_(totalsTables()), silhouettes_(silhouetteTables()) {}

void Vgamecontainer6::viewHandler(int n) {
  Vgamecontainer::viewHandler(n);
  bindOwnClip(n, gameMc.find(clipOf(n)));
  auto d = dials_.find(n);
  if (d == dials_.end()) return;
  // The check goes on at every entry, open or not; checkDials leaves an open
  // lock alone.
  Part lock1 = gameMc.find("lock1");
  lock1.on(EventType::Press, "Chckans", [this, n](Event&) { checkDials(n, dials_.at(n)); });
}

void Vgamecontainer6::bindSceneCopy(int n, Part clip) {
  Vgamecontainer::bindSceneCopy(n, clip);
  bindOwnClip(n, clip);
}

void Vgamecontainer6::bindOwnClip(int n, Part clip) {
  if (!clip) return;
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  if (auto d = dials_.find(n); d != dials_.end()) {
    clip.bindFrame(1, [this, n, ref] { dialsStart(dials_.at(n), Part(ref)); });
  } else if (n == 11) {
    clip.bindFrame(1, [this, ref] { skullSlotsStart(Part(ref)); });
    clip.bindFrame(clip.totalFrames(), {});  // it never plays to an end
  }
}

// Shut, the dials start at their first frames and the buttons turn them
// once the lock's clue is there; open, the clip shows its end.
void Vgamecontainer6::dialsStart(const DialLock& lock, Part clip) {
  clip.stop();
  if (field(lock.flag) >= 1) {
    clip.gotoAndStop(clip.totalFrames());
    return;
  }
  const bool live = lock.buttonsNeed.empty() || field(lock.buttonsNeed) >= 1;
  for (size_t i = 1; i <= lock.opening.size(); ++i) {
    Part dial = clip.find(std::string("a").append(std::to_string(i)));
    dial.gotoAndStop(1);
    if (!live) continue;
    Part button = clip.find(std::string("q").append(std::to_string(i)));
    button.setButtonMode(true);
    std::weak_ptr<platform::DisplayObject> dref = dial.ref();
    button.on(EventType::Press, "zm8fun", [dref](Event&) {
      Part d(dref);
      if (d.currentFrame() >= d.totalFrames())
        d.gotoAndStop(1);
      else
        d.nextFrame();
    });
  }
}

void Vgamecontainer6::checkDials(int n, const DialLock& lock) {
  // An open lock stays as it is: a press on its check button must not play
  // the clip again or offer what was taken.
  if (field(lock.flag) >= 1) return;
  Part clip = gameMc.find(clipOf(n));
  for (size_t i = 1; i <= lock.opening.size(); ++i)
    if (clip.find(std::string("a").append(std::to_string(i))).currentFrame() != lock.opening[i - 1]) return;
  if (field(lock.checkNeeds) < 1) return;
  Part lock1 = gameMc.find("lock1");
  lock1.off(EventType::Press, "Chckans");
  lock1.gotoAndStop(2);
  // The flag before the play, so that a last frame reached at once offers
  // the items on the open lock's values.
  setField(lock.flag, 1);
  clip.gotoAndPlay(2);
  enablefalse();
}

// The Skulls' slots: each placed Skull shows in its slot and lights its
// letter; all four placed make the flag that the lock of view 12 needs.
void Vgamecontainer6::skullSlotsStart(Part clip) {
  enabletrue();
  clip.stop();
  const level_runtime::ViewSpec& v = data.views.at(11);
  bool all = true;
  for (const auto& [part, flag] : v.fillParts) all = all && field(flag) >= 1;
  if (all) setField(v.stateVar, 1);
  for (const level_runtime::DropRule& r : data.dropRules) {
    if (r.view != "zoom11") continue;
    const bool placed = field(r.hitFlag) >= 1;
    clip.find(r.subClip).setVisible(placed);
    for (const auto& [letter, frame] : r.marks) clip.find(letter).gotoAndStop(placed ? frame : 1);
  }
}

void Vgamecontainer6::viewClipDone(int n) {
  if (n == 38) levelEnd(1000);
}

void Vgamecontainer6::resetfun(int w) {
  // The silhouettes' reset puts every piece home before the board starts again.
  if (w == 62) return silhouettes_.reset();
  Vgamecontainer::resetfun(w);
}

void Vgamecontainer6::strt61() { totals_.deal(puzz61, boardHooks(61, kTotalsWinDelayMs)); }

void Vgamecontainer6::strt62() {
  silhouettes_.deal(puzz62, shell().platform().display(), boardHooks(62, kSilhouetteWinDelayMs));
}

}  // namespace levels
