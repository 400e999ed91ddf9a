#pragma once
// Level 16: four scenes, zoom views 1..48 (the puzzles in 1..40), inner
// windows 1..12; an adjacent swap in "zoom61" entered from zoom view 22 and
// a ring rotation in "zoom62" entered from zoom view 39; two Buttons placed
// in the door of zoom view 40 arm its code lock, which ends the level.
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/free_swap.h"
#include "puzzles/ring_rotation.h"

namespace levels {

class Vgamecontainer16 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer16();
  static level_runtime::LevelData tables();
  static puzzles::FreeSwapTables puzz61Tables();
  static puzzles::RingRotationTables puzz62Tables();

  // The frame of the door's code lock, between its slots and its opening.
  static constexpr int kDoorLockFrame = 2;

  // The running boards, for tests and the runner; game 61 is null before
  // its first deal.
  const puzzles::FreeSwap* puzz61game() const { return puzz61game_.get(); }
  const puzzles::RingRotation& puzz62game() const { return puzz62game_; }

 protected:
  void viewHandler(int n) override;
  void bindSceneCopy(int n, platform::Part clip) override;
  void strt61() override;
  void strt62() override;

 private:
  void bindDoor(platform::Part clip);

  std::unique_ptr<puzzles::FreeSwap> puzz61game_;
  puzzles::RingRotation puzz62game_;
};

}  // namespace levels
