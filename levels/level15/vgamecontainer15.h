#pragma once
// Level 15: four scenes, zoom views 1..48 (the puzzles in 1..41), inner
// windows 1..12; two ring rotations, "zoom61" entered from zoom view 15 and
// "zoom62" from zoom view 29, whose buttons wait for the clue of zoom view
// 41; the Key dropped on the door of zoom view 40 ends the level.
#include "level_runtime/vgamecontainer.h"
#include "puzzles/ring_rotation.h"

namespace levels {

class Vgamecontainer15 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer15();
  static level_runtime::LevelData tables();
  static puzzles::RingRotationTables puzz61Tables();
  static puzzles::RingRotationTables puzz62Tables();

  const puzzles::RingRotation& puzz61game() const { return puzz61game_; }
  const puzzles::RingRotation& puzz62game() const { return puzz62game_; }

 protected:
  void innerHandler(int k) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::RingRotation puzz61game_;
  puzzles::RingRotation puzz62game_;
};

}  // namespace levels
