// Symbol locks, tap-to-open, button sequences and the effect sound. Each
// armed clip keeps its own values in its own listeners, so the copies of a
// view clip on a scene never act with each other's flag or clip.
#include <charconv>

#include "level_runtime/vgamecontainer.h"
#include "platform/audio/audio.h"
#include "platform/platform.h"

namespace level_runtime {

using platform::Event;
using platform::EventType;
using platform::Part;

namespace {

// What one armed lock needs when its check button is tapped. The display parts are held weakly, so
// the listener does not keep a removed clip alive.
struct LockRecord {
  std::weak_ptr<platform::DisplayObject> mc;
  int num = 0;
  std::string vstr;
  std::int64_t vstr1 = 0;
  std::vector<int> answers;
  std::string cluestr, curLabel, curname, soundname;
  std::weak_ptr<platform::DisplayObject> check;
};

// One armed button sequence. count is the place, from 1, in params.order of the press expected
// next; load is the progress frame, up by 2 with each right press and back to 0 on a wrong one.
struct SequenceRecord {
  std::weak_ptr<platform::DisplayObject> clip;
  std::weak_ptr<platform::DisplayObject> loadMc;
  SequenceSpec params;
  size_t count = 1;
  int load = 0;
};

}  // namespace

// Arms num dials, named curname with 1 to num after it, and a check button that compares them with
// answers. Opening stores value + 1 in the field vstr, then plays mc from curLabel.
void Vgamecontainer::openLock(Part mc, int num, const std::string& vstr, const std::vector<int>& answers,
                              const std::string& cluestr, const std::string& curLabel, const std::string& curname,
                              const std::string& soundname, Part checkButton, std::int64_t value) {
  if (!mc) return;
  mc.stop();
  auto rec = std::make_shared<LockRecord>();
  rec->mc = mc.ref();
  rec->num = num;
  rec->vstr = vstr;
  rec->vstr1 = value + 1;
  rec->answers = answers;
  rec->cluestr = cluestr;
  rec->curLabel = curLabel;
  rec->curname = curname;
  rec->soundname = soundname;
  rec->check = checkButton.ref();
  for (int i = 1; i <= num; ++i) {
    Part dial = mc.find(curname + std::to_string(i));
    dial.stop();
    dial.setButtonMode(true);
    dial.off(EventType::Click, "clk_fun");
    dial.on(EventType::Click, "clk_fun", [this](Event& e) {
      Part d = platform::currentTargetOf(e);
      d.nextFrame();
      playsound("click");
      // A tap never leaves a dial on its last frame: with 11 frames it cycles through 1 to 10, so
      // an answer of 11 could not be set.
      if (d.currentFrame() >= d.totalFrames()) d.gotoAndStop(1);
    });
  }
  // A frame without a check button (a scene copy of the view) gets a lock
  // whose dials turn and that never opens.
  if (!checkButton) return;
  checkButton.stop();
  checkButton.setButtonMode(true);
  checkButton.off(EventType::Click, "checkfun_open");
  checkButton.on(EventType::Click, "checkfun_open", [this, rec](Event&) {
    Part check(rec->check), clip(rec->mc);
    // The button's frame doubles as the opened mark: opening sends it to 2, so later taps end
    // here.
    if (!clip || check.currentFrame() != 1) return;
    for (int i = 1; i <= rec->num; ++i) {
      // A dial with no answer is compared with 0; frames start at 1, so such a lock stays shut.
      const int want = static_cast<size_t>(i) <= rec->answers.size() ? rec->answers[i - 1] : 0;
      if (clip.find(rec->curname + std::to_string(i)).currentFrame() != want) return;
    }
    // The right code is not enough while a named clue field is still 0: the tap does nothing and
    // the dials stay as set.
    if (!rec->cluestr.empty() && field(rec->cluestr) == 0) return;
    for (int i = 1; i <= rec->num; ++i) {
      Part dial = clip.find(rec->curname + std::to_string(i));
      dial.setButtonMode(false);
      dial.off(EventType::Click, "clk_fun");
    }
    if (!rec->soundname.empty()) playsound(rec->soundname);
    enablefalse();
    setField(rec->vstr, rec->vstr1);
    check.gotoAndStop(2);
    clip.gotoAndPlay(rec->curLabel);
  });
}

// Makes the whole clip a button that opens on one tap. The listener takes itself off before the
// clip plays, so taps during the animation do not start it again.
void Vgamecontainer::Click_Movefun(Part clip, const std::string& vstr, const std::string& curLabel,
                                   const std::string& sound, std::int64_t value) {
  if (!clip) return;
  clip.setButtonMode(true);
  clip.off(EventType::Click, "Tapclip_clk_fun");
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  clip.on(EventType::Click, "Tapclip_clk_fun", [this, ref, vstr, curLabel, sound, value](Event& e) {
    // Taken here: a room's copy so opened is not a tap on its spot too.
    e.stopPropagation();
    Part c(ref);
    enablefalse();
    if (!sound.empty()) playsound(sound);
    setField(vstr, value + 1);
    c.setButtonMode(false);
    c.off(EventType::Click, "Tapclip_clk_fun");
    c.gotoAndPlay(curLabel);
    showViewBand(true);  // opened, it asks for what goes in
  });
}

void Vgamecontainer::armSequence(Part clip, const SequenceSpec& params) {
  if (!clip) return;
  auto rec = std::make_shared<SequenceRecord>();
  rec->clip = clip.ref();
  rec->params = params;
  // Progress shows on the frame's `loadMc1`; a frame without one (a scene
  // copy) lets the buttons move but never opens.
  Part loadMc = gameMc.find("loadMc1");
  rec->loadMc = loadMc.ref();
  // Judged once, at arming: if a needed field changes later, the sequence must be armed again
  // before its buttons respond.
  const bool live = (params.prerequisite.empty() || field(params.prerequisite) >= 1) && holds(params.alsoNeeds);
  for (int i = 1; i <= params.buttons; ++i) {
    Part b = clip.find(std::string("q").append(std::to_string(i)));
    b.gotoAndStop(1);
    b.setButtonMode(true);
    b.off(EventType::Press, "sequence");
    if (!live) continue;
    b.on(EventType::Press, "sequence", [this, rec](Event& e) {
      Part btn = platform::currentTargetOf(e);
      const std::string btnName = btn.name();
      int num = 0;
      if (btnName.size() > 1) std::from_chars(btnName.data() + 1, btnName.data() + btnName.size(), num);
      btn.gotoAndStop(2);
      std::weak_ptr<platform::DisplayObject> bref = btn.ref();
      viewAfter(rec->params.pressedMs, [bref] { Part(bref).gotoAndStop(1); });
      Part load(rec->loadMc), c(rec->clip);
      if (!load || !c) return;
      const auto& order = rec->params.order;
      // With order 3, 1, 2 the presses q3, q1, q2 take count to 2, 3, 4 and the progress clip to
      // frames 2, 4, 6; count 4 is past the end, so the clip opens.
      if (rec->count <= order.size() && num == order[rec->count - 1]) {
        rec->count += 1;
        rec->load += 2;
        load.gotoAndStop(rec->load);
      } else {
        // A wrong press clears the progress and does not count as the first press of a new try,
        // even if it is the right first button.
        rec->count = 1;
        rec->load = 0;
        load.gotoAndStop(1);
        return;
      }
      if (rec->count <= order.size()) return;
      // The listeners go before the opening delay, so no press made during it can restart the
      // sequence.
      for (int j = 1; j <= rec->params.buttons; ++j) c.find(std::string("q").append(std::to_string(j))).off(EventType::Press, "sequence");
      setField(rec->params.stateVar, 1);
      enablefalse();
      std::weak_ptr<platform::DisplayObject> cref = c.ref();
      viewAfter(rec->params.openDelayMs, [cref, from = rec->params.playFrom] { Part(cref).gotoAndPlay(from); });
    });
  }
}

// Plays nothing, and reports nothing, when effects are off, there is no shell or sound library, or
// the library lacks that name.
void Vgamecontainer::playsound(const std::string& sound) {
  if (!effctsound || !shell_) return;
  auto lib = shell_->sndAD();
  if (!lib || !lib->sound(sound)) return;
  platform::playSound(shell_->platform().audio(), *lib, sound, volumse, false);
}

}  // namespace level_runtime
