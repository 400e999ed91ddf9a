#pragma once
// Level 18: four scenes, zoom views 1..43, inner windows 1..5, 7 and 8; a
// free swap of two rings in "zoom61" (entered from zoom view 23) and a ring
// rotation of two wheels in "zoom62" (entered from zoom view 41); the
// three-dial lock of zoom view 42 ends the level.
#include <cstdint>
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/free_swap.h"
#include "puzzles/ring_rotation.h"

namespace levels {

class Vgamecontainer18 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer18();
  static level_runtime::LevelData tables();
  static puzzles::FreeSwapTables freeSwapTables();
  static puzzles::RingRotationTables ringTables();

  // From the final lock's animation to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 1000;
  // From the free swap's win test to the return to zoom view 23.
  static constexpr std::int64_t kFreeSwapWinDelayMs = 500;
  // The frame the Stick's window rests on between the Sickle and the Rope.
  static constexpr int kStickRest = 16;

  // The running boards, for tests and the runner; the free swap is null
  // before its first deal.
  const puzzles::FreeSwap* freeSwap() const { return puzz61game_.get(); }
  const puzzles::RingRotation& ring() const { return ring_; }

 protected:
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  std::unique_ptr<puzzles::FreeSwap> puzz61game_;
  puzzles::RingRotation ring_;
};

}  // namespace levels
