/*
 * Drives the sound panel of a running level: the music, the two switches and the volume knob. The
 * settings live in the level object, so the handlers change them there and then bring the audio
 * and button frames into line. init binds a panel to a level and starts the music; from then on a
 * step watch turns knob movement into volume. dispose undoes the bindings, and init calls it first
 * so that a panel can be bound again.
 */
#include "shell/sound_panel.h"

#include <algorithm>
#include <cmath>

#include "level_runtime/level_object.h"
#include "platform/display/stage.h"

namespace shell {

namespace {
// Shared by every listener here, so dispose can remove them by event type and this key.
const char* const kKey = "soundMc";
}

// Null when the part holds no LevelObject, which is why callers test the result before using it.
level_runtime::LevelObject* SoundMc::owner() const {
  return dynamic_cast<level_runtime::LevelObject*>(gameMc_.raw());
}

void SoundMc::init(platform::Part panel, level_runtime::LevelObject& level) {
  dispose();
  thisAccess_ = panel;
  gameMc_ = platform::Part(&level);
  volumeslider_ = panel.find("volumeslider");
  knob_ = volumeslider_.find("mc");
  bgsoundBtn_ = panel.find("bgsoundBtn");
  effectsoundBtn_ = panel.find("effectsoundBtn");
  closeBtn_ = panel.find("_closeBtn");
  effectfun();
  dragging_ = false;
  // Must be read before the knob is moved to the volume below, as its place here marks the start
  // of the track. The zero height keeps the drag horizontal.
  bounds_ = {knob_.x(), knob_.y(), kTrackLength, 0};
  mySoundChanel_ = {};

  using platform::EventType;
  bgsoundBtn_.on(EventType::Click, kKey, [this](platform::Event&) { bgcontrol(); });
  effectsoundBtn_.on(EventType::Click, kKey, [this](platform::Event&) { effectcontrol(); });
  closeBtn_.on(EventType::Click, kKey, [this](platform::Event&) { closefun(); });
  knob_.on(EventType::Press, kKey, [this](platform::Event&) {
    shell_.platform().display().startDrag(knob_, false, bounds_);
    dragging_ = true;
  });
  panel.on(EventType::Release, kKey, [this](platform::Event&) {
    if (!dragging_) return;
    shell_.platform().display().stopDrag();
    dragging_ = false;
  });
  // Ends by itself once the panel leaves the tree (`died`). A watch: only a
  // frame step (a drag's input) moves the knob, so idle steps need no check.
  frameCheck_ = shell_.platform().clock().watchSteps([this] { checkSlider(); }, panel);

  // The knob sits where the level's volume reads back: the track's start
  // plus volume x its length.
  if (auto* lvl = owner()) knob_.setX(bounds_.x + lvl->volumse * kTrackLength);
  // Remembering the starting offset keeps checkSlider from taking it for a drag. A volume of 0.5
  // puts the knob 100 along the track, and num1_ becomes 100.
  num1_ = std::round(knob_.x() - bounds_.x);
  Soundinit();
  panel.setVisible(false);
}

void SoundMc::Soundinit() {
  auto* lvl = owner();
  auto& audio = shell_.platform().audio();
  audio.stop(mySoundChanel_);
  if (lvl && lvl->bgsoundon) {
    if (auto lib = shell_.sndAD()) mySoundChanel_ = platform::playSound(audio, *lib, "soundBg", lvl->volumse, true);
    bgsoundBtn_.gotoAndStop(1);
  } else {
    // Switching music off silences all audio, not just this channel.
    audio.stopAll();
    bgsoundBtn_.gotoAndStop(2);
  }
}

void SoundMc::bgcontrol() {
  if (auto* lvl = owner()) lvl->bgsoundon = !lvl->bgsoundon;
  Soundinit();
}

void SoundMc::effectcontrol() {
  if (auto* lvl = owner()) lvl->effctsound = !lvl->effctsound;
  effectfun();
}

void SoundMc::effectfun() {
  auto* lvl = owner();
  effectsoundBtn_.gotoAndStop(lvl && lvl->effctsound ? 1 : 2);
}

// Acts only when the knob has moved by a whole unit on a visible panel. An offset of 50 gives 50 /
// 200 = 0.25, stored in the level and applied to the playing channel.
void SoundMc::checkSlider() {
  if (!thisAccess_.exists() || !thisAccess_.raw()->visibleOnStage()) return;
  double offset = std::round(knob_.x() - bounds_.x);
  if (offset == num1_) return;
  num1_ = offset;
  auto* lvl = owner();
  if (!lvl) return;
  lvl->volumse = std::clamp(offset / kTrackLength, 0.0, 1.0);
  shell_.platform().audio().setVolume(mySoundChanel_, lvl->volumse);
}

void SoundMc::toggle() { thisAccess_.setVisible(!thisAccess_.visible()); }

void SoundMc::dispose() {
  frameCheck_.cancel();
  for (const platform::Part& p : {bgsoundBtn_, effectsoundBtn_, closeBtn_}) p.off(platform::EventType::Click, kKey);
  knob_.off(platform::EventType::Press, kKey);
  thisAccess_.off(platform::EventType::Release, kKey);
  // Ends the drag only if it is this knob's, leaving another part's drag alone.
  if (dragging_ && shell_.platform().display().dragging() == knob_) shell_.platform().display().stopDrag();
  dragging_ = false;
}

}  // namespace shell
