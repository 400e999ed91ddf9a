// Level 15's handlers that differ from the base's forms: the pieces windows
// of the clue pieces and the symbols, the clue of the last paper, the
// Hammer made in the handle's window, the door's level end, and the two
// ring boards.
#include "levels/level15/vgamecontainer15.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer15::Vgamecontainer15() : Vgamecontainer(tables()), puzz61game_(puzz61Tables()), puzz62game_(puzz62Tables()) {}

void Vgamecontainer15::innerHandler(int k) {
  if (k == 9) {
    // The two clue pieces: the flag needs both found when the window opens.
    const bool first = field("puzzle15") >= 2, second = field("puzzle22") >= 2;
    if (first && second) setField("puzzlein9", 1);
    gameMc.find("in9_mc/i1").setVisible(first);
    gameMc.find("in9_mc/i2").setVisible(second);
    return;
  }
  if (k == 11) {
    bool all = true;
    for (int n = 32; n <= 35; ++n) {
      const bool found = field("puzzle" + std::to_string(n)) >= 1;
      all = all && found;
      gameMc.find("in11_mc/i" + std::to_string(n - 31)).setVisible(found);
    }
    if (all) setField("puzzle51", 1);
    return;
  }
  // The last paper's clue is half of the joint clue of zoom view 39.
  if (k == 12) {
    setField("puzzle52", 1);
    return;
  }
  Vgamecontainer::innerHandler(k);
}

// The Hammer handle's window waits shut for the Hammer head, then offers the
// Hammer on its last frame.
void Vgamecontainer15::startin(int k) {
  if (k != 8) return Vgamecontainer::startin(k);
  Part clip = gameMc.find("in8_mc");
  clip.stop();
  if (field("i21_hit") >= 1) clip.gotoAndStop(clip.totalFrames());
}

void Vgamecontainer15::stopin(int k) {
  if (k != 8) return Vgamecontainer::stopin(k);
  Part clip = gameMc.find("in8_mc");
  clip.stop();
  enabletrue();
  Part hammer = clip.find("obj44");
  if (field("puzzlein8") >= 1)
    hammer.setVisible(false);
  else
    object_takenfun(hammer, 44, "puzzlein8", field("puzzlein8"));
}

void Vgamecontainer15::viewClipDone(int n) {
  if (n == 40) levelEnd(1000);
}

puzzles::BoardHooks Vgamecontainer15::boardHooks(int w) {
  puzzles::BoardHooks hooks;
  hooks.tween = [this](const Part& p, platform::TweenSpec s) { return viewTween(p, std::move(s)); };
  hooks.inputOff = [this] { enablefalse(); };
  hooks.inputOn = [this] { enabletrue(); };
  hooks.won = [this, w] { miniGameWon(w); };
  return hooks;
}

void Vgamecontainer15::strt61() { puzz61game_.deal(puzz61, boardHooks(61)); }

void Vgamecontainer15::strt62() {
  // Before the clue of zoom view 41 the board shows, but no button turns.
  const auto buttons =
      field("puzzle63") >= 1 ? puzzles::RingRotation::Buttons::Live : puzzles::RingRotation::Buttons::Inert;
  puzz62game_.deal(puzz62, boardHooks(62), buttons);
}

}  // namespace levels
