// Level 1's handlers: scenes, the views with more than one form (10, 25, 31,
// 42), the pieces windows and the two boards.
#include "levels/level01/vgamecontainer1.h"

#include "platform/platform.h"

namespace levels {

using level_runtime::Condition;
using platform::Event;
using platform::EventType;
using platform::Part;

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
  back.on(EventType::Press, "videotut", [this](Event&) { openLink(data.WalkThrough_url); });
  std::weak_ptr<platform::DisplayObject> ref = vhelp.ref();
  close.on(EventType::Press, "videoclose", [ref](Event&) { Part(ref).setVisible(false); });
}

void Vgamecontainer1::viewClipDone(int n) {
  if (n == 42) levelEnd(1000);  // the final animation after the gap slide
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
  for (int j = 0; j < 4; ++j) clip.find(std::string("i").append(std::to_string(j + 1))).setVisible(field(flags[j]) >= 1);
}

void Vgamecontainer1::strt61() { puzz61game_->deal(puzz61, boardHooks(61)); }

void Vgamecontainer1::strt62() { puzz62game_->deal(puzz62, boardHooks(62)); }

}  // namespace levels
