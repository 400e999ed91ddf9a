#pragma once
// Level 5: four scenes, zoom views 1..41, inner windows 1..9; a gap slide in
// "zoom61" (entered from zoom view 16) and a ring rotation in "zoom62"
// (entered from zoom view 35). The door of zoom view 41 opens in stages: a
// tap, then one Liquid, then the other, whose animation ends the level.
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/gap_slide.h"
#include "puzzles/ring_rotation.h"

namespace levels {

class Vgamecontainer5 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer5();
  static level_runtime::LevelData tables();
  static puzzles::GapSlideTables gapSlideTables();
  static puzzles::RingRotationTables ringTables();

  // The door's resting frames: shut, waiting for item 34, waiting for item 31.
  static constexpr int kDoorOpen = 8, kDoorOneLiquid = 15;

  const puzzles::GapSlide& gapSlide() const { return puzz61game_; }
  const puzzles::RingRotation& ring() const { return puzz62game_; }

 protected:
  void viewHandler(int n) override;
  void bindSceneCopy(int n, platform::Part clip) override;
  void strt61() override;
  void strt62() override;

 private:
  // The door's frame scripts on a clip: the view's clip gets all four
  // stages, the scene's copy only the first two.
  void bindDoor(platform::Part door, bool inView);

  puzzles::GapSlide puzz61game_;
  puzzles::RingRotation puzz62game_;
};

}  // namespace levels
