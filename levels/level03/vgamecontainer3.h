#pragma once
// Level 3: four scenes, zoom views 1..40, inner windows 1..8; a free swap in
// "zoom61" (entered from zoom view 20) and a gap slide in "zoom62" (entered
// from zoom view 37); the Key used in zoom view 40 ends the level.
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/free_swap.h"
#include "puzzles/gap_slide.h"

namespace levels {

class Vgamecontainer3 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer3();
  static level_runtime::LevelData tables();
  static puzzles::FreeSwapTables freeSwapTables();
  static puzzles::GapSlideTables gapSlideTables();

  // The running boards, for tests and the runner; null before the first deal.
  const puzzles::FreeSwap* freeSwap() const { return puzz61game_.get(); }
  const puzzles::GapSlide* gapSlide() const { return puzz62game_.get(); }

 protected:
  void viewHandler(int n) override;
  void innerHandler(int k) override;
  void startin(int k) override;
  void stopin(int k) override;
  void viewClipDone(int n) override;
  void showTrunkLight();
  void strt61() override;
  void strt62() override;

 private:
  std::unique_ptr<puzzles::FreeSwap> puzz61game_;
  std::unique_ptr<puzzles::GapSlide> puzz62game_;
};

}  // namespace levels
