#pragma once
// Level 7: four scenes, zoom views 1..41, inner windows 1..8; a free swap in
// "zoom61" (entered from zoom view 17; its help only once zoom view 41 has
// been seen) and a ring rotation in "zoom62" (entered from zoom view 33); the
// Key used in zoom view 40 ends the level.
#include <cstdint>
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/free_swap.h"
#include "puzzles/ring_rotation.h"

namespace levels {

class Vgamecontainer7 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer7();
  static level_runtime::LevelData tables();
  static puzzles::FreeSwapTables freeSwapTables();
  static puzzles::RingRotationTables ringTables();

  // From the Key's animation in zoom view 40 to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 800;
  // From the free swap's winning exchange to the return to zoom view 17.
  static constexpr std::int64_t kFreeSwapWinDelayMs = 500;

  // The running boards, for tests and the runner; the free swap is null
  // before its first deal.
  const puzzles::FreeSwap* freeSwap() const { return puzz61game_.get(); }
  const puzzles::RingRotation& ring() const { return ring_; }

 protected:
  void innerHandler(int k) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  std::unique_ptr<puzzles::FreeSwap> puzz61game_;
  puzzles::RingRotation ring_;
};

}  // namespace levels
