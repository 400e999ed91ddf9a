// Level 13's handlers that differ from the base's forms: the Symbols' pieces
// window, the Magnet's window, the door that ends the level, and the boards.
#include "levels/level13/vgamecontainer13.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

Vgamecontainer13::Vgamecontainer13() : Vgamecontainer(tables()) {}

void Vgamecontainer13::viewClipDone(int n) {
  if (n == 38) levelEnd(1000);  // the door is open, on its view or on the scene
}

void Vgamecontainer13::innerHandler(int k) {
  if (k != 2) return Vgamecontainer::innerHandler(k);
  // Each Symbol's piece shows once it was picked up, whatever the inventory
  // holds now; the window's flag needs all four at the opening.
  const bool pieces[] = {field("puzzle40") >= 1, field("puzzle3") >= 2, field("puzzle7") >= 2,
                         field("puzzle8") >= 1};
  if (pieces[0] && pieces[1] && pieces[2] && pieces[3]) setField("puzzlein2", 1);
  Part clip = gameMc.find("in2_mc");
  for (int j = 0; j < 4; ++j) clip.find(std::string("i").append(std::to_string(j + 1))).setVisible(pieces[j]);
}

// The Magnet's window waits on frame 1 for the Rope (a drop rule plays it on)
// and offers the new Magnet on its last frame.
void Vgamecontainer13::startin(int k) {
  if (k != 9) return Vgamecontainer::startin(k);
  Part clip = gameMc.find("in9_mc");
  clip.stop();
  if (field("i32_hit") >= 1) clip.gotoAndStop(clip.totalFrames());
}

void Vgamecontainer13::stopin(int k) {
  if (k != 9) return Vgamecontainer::stopin(k);
  Part clip = gameMc.find("in9_mc");
  clip.stop();
  enabletrue();
  Part magnet = clip.find("obj38");
  if (field("puzzlein9") >= 1)
    magnet.setVisible(false);
  else
    object_takenfun(magnet, 38, "puzzlein9", field("puzzlein9"));
}

void Vgamecontainer13::strt61() {
  if (!puzz61game_) puzz61game_ = std::make_unique<puzzles::GapSlide>(gapSlideTables());
  puzz61game_->deal(puzz61, boardHooks(61));
}

void Vgamecontainer13::strt62() {
  if (!puzz62game_) puzz62game_ = std::make_unique<puzzles::RotatingHubSort>(hubSortTables());
  puzz62game_->deal(puzz62, boardHooks(62));
}

}  // namespace levels
