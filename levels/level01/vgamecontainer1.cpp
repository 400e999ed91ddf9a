// Level 1's handlers: scenes, the views with more than one form (10, 25, 31,
// 42), the pieces windows and the two boards.
#include "levels/level01/vgamecontainer1.h"

#include "platform/links/links.h"
#include "platform/platform.h"

namespace levels {

using level_runtime::Condition;
using platform::Event;
using platform::EventType;
using platform::Part;

namespace {

std::string clipOf(int n) { return "zm" + std::to_string(n) + "_mc"; }

}  // namespace

Vgamecontainer1::Vgamecontainer1()
    : Vgamecontainer(tables()),
      puzz61game_(std::make_unique<puzzles::TokenSlide>(puzz61Tables())),
      puzz62game_(std::make_unique<puzzles::GapSlide>(puzz62Tables())) {}

void Vgamecontainer1::gameScreenExtras() {
  // The video-help panel: walkthrough on `backbtn`, hidden for good by `closebtn`.
  Part vhelp = gameMc.find("vhelp");
  vhelp.find("vtxt").gotoAndStop(languge);
  Part back = vhelp.find("backbtn"), close = vhelp.find("closebtn");
  back.gotoAndStop(languge);
  back.setButtonMode(true);
  close.setButtonMode(true);
  back.on(EventType::Press, "videotut",
          [this](Event&) { shell().platform().links().open(data.WalkThrough_url); });
  std::weak_ptr<platform::DisplayObject> ref = vhelp.ref();
  close.on(EventType::Press, "videoclose", [ref](Event&) { Part(ref).setVisible(false); });
}

void Vgamecontainer1::viewHandler(int n) {
  Vgamecontainer::viewHandler(n);
  bindLevelClip(n, gameMc.find(clipOf(n)));
}

void Vgamecontainer1::bindLevelClip(int n, Part clip) {
  if (!clip) return;
  bindViewClip(n, clip);
  std::weak_ptr<platform::DisplayObject> ref = clip.ref();
  switch (n) {
    case 10:
    case 31:
      clip.bindFrame(1, [this, n, ref] { startJointLock(n, Part(ref)); });
      return;
    case 25:
      clip.bindFrame(1, [this, ref] { startzm25_mc(Part(ref)); });
      clip.bindFrame(3, [this, ref] { startzm25_mc3(Part(ref)); });
      return;
    case 42:
      clip.bindFrame(1, [this, ref] { startzm42_mc(Part(ref)); });
      clip.bindFrame(3, [this, ref] { startzm42_mc3(Part(ref)); });
      // The level end.
      clip.bindFrame(clip.totalFrames(), [this, ref] {
        Part(ref).stop();
        levelEnd(1000);
      });
      return;
    default:
      return;
  }
}

// Views 10 and 31: the joint clue is derived before the lock is armed, on
// the scene's copy as in the view.
void Vgamecontainer1::startJointLock(int n, Part clip) {
  const auto& lock = data.locks.at(n);
  clip.stop();
  if (field(lock.stateVar) >= 1) {
    clip.gotoAndStop(clip.totalFrames());
    return;
  }
  if (n == 10 && field("puzzlein1") >= 1 && field("puzzle9") >= 1) setField("puzzle56", 1);
  if (n == 31 && field("puzzle29") >= 1 && field("puzzlein8") >= 1) setField("puzzle44", 1);
  openLock(clip, static_cast<int>(lock.answers.size()), lock.stateVar, lock.answers, lock.prerequisite, "a1", "q",
           "slide", gameMc.find("lock1"), field(lock.stateVar));
}

void Vgamecontainer1::startzm25_mc(Part clip) {
  clip.stop();
  if (field("puzzle25") >= 1) {
    clip.gotoAndStop(3);
    return;
  }
  for (const auto& [part, flag] : data.views.at(25).fillParts) clip.find(part).setVisible(field(flag) >= 1);
}

// The entry of mini-game 61 and the play-on after it.
void Vgamecontainer1::startzm25_mc3(Part clip) {
  clip.stop();
  if (field("puzzle52") >= 1) clip.gotoAndStop(clip.totalFrames());
  if (field("puzzle25") >= 1 && field("puzzle61") >= 1 && field("puzzle52") == 0) {
    setField("puzzle52", 1);
    clip.gotoAndPlay(4);
  }
  if (field("puzzle25") >= 1 && field("puzzle61") == 0 && gameMc.currentLabel() == "zoom25")
    gameMc.gotoAndStop("zoom61");
}

void Vgamecontainer1::startzm42_mc(Part clip) {
  clip.stop();
  if (field("puzzle42") >= 1) {
    clip.gotoAndStop(3);
    return;
  }
  for (const auto& [part, flag] : data.views.at(42).fillParts) clip.find(part).setVisible(field(flag) >= 1);
}

// The entry of mini-game 62 and the final animation after it.
void Vgamecontainer1::startzm42_mc3(Part clip) {
  clip.stop();
  if (field("puzzle53") >= 1) clip.gotoAndStop(clip.totalFrames());
  if (field("puzzle42") >= 1 && field("puzzle62") >= 1 && field("puzzle53") == 0) {
    setField("puzzle53", 1);
    clip.gotoAndPlay(4);
  }
  if (field("puzzle42") >= 1 && field("puzzle62") == 0 && gameMc.currentLabel() == "zoom42")
    gameMc.gotoAndStop("zoom62");
}

void Vgamecontainer1::innerHandler(int k) {
  // Pieces windows show the pieces found so far; complete, they set the flag.
  auto pieces = [this](const char* clip, std::vector<Condition> shown, const char* flag) {
    bool all = true;
    for (size_t j = 0; j < shown.size(); ++j) {
      bool has = true;
      for (const auto& need : shown[j]) has = has && field(need.field) >= need.atLeast;
      all = all && has;
      gameMc.find(std::string(clip) + "/i" + std::to_string(j + 1)).setVisible(has);
    }
    if (all) setField(flag, 1);
  };
  switch (k) {
    case 1:
      return pieces("in1_mc", {{{"puzzle7", 2}}, {{"puzzle8", 1}}}, "puzzlein1");
    case 2:
      return pieces("in2_mc", {{{"puzzle10", 2}}, {{"puzzle11", 2}}}, "puzzlein2");
    case 3:
      gameMc.find("in3_mc").bindFrame(1, [this] { startin3_mc(); });
      return;
    default:
      return Vgamecontainer::innerHandler(k);
  }
}

void Vgamecontainer1::startin3_mc() {
  Part clip = gameMc.find("in3_mc");
  clip.stop();
  const char* flags[] = {"puzzle51", "puzzle14", "puzzle16", "puzzle18"};
  bool all = true;
  for (const char* f : flags) all = all && field(f) >= 1;
  if (all) {
    setField("puzzlein3", 1);
    clip.gotoAndStop(clip.totalFrames());
  }
  for (int j = 0; j < 4; ++j) clip.find("i" + std::to_string(j + 1)).setVisible(field(flags[j]) >= 1);
}

puzzles::BoardHooks Vgamecontainer1::boardHooks(int w) {
  puzzles::BoardHooks h;
  h.tween = [this](const Part& p, platform::TweenSpec s) { return viewTween(p, std::move(s)); };
  h.inputOff = [this] { enablefalse(); };
  h.inputOn = [this] { enabletrue(); };
  h.won = [this, w] { miniGameWon(w); };
  return h;
}

void Vgamecontainer1::strt61() { puzz61game_->deal(puzz61, boardHooks(61)); }

void Vgamecontainer1::strt62() { puzz62game_->deal(puzz62, boardHooks(62)); }

}  // namespace levels
