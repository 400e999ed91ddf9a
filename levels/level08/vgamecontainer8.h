#pragma once
// Level 8: four scenes, zoom views 1..39, inner windows 1..9; an adjacent
// swap in "zoom61" (entered from zoom view 21) and a gap slide in "zoom62"
// (entered from zoom view 36); three bowls poured into the door of zoom
// view 37, one stage each, end the level.
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/free_swap.h"
#include "puzzles/gap_slide.h"

namespace levels {

class Vgamecontainer8 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer8();
  static level_runtime::LevelData tables();
  static puzzles::FreeSwapTables adjacentSwapTables();
  static puzzles::GapSlideTables gapSlideTables();

  // The frames the door of zoom view 37 rests on between its bowls.
  static constexpr int kDoorStages[] = {12, 22};

  // The running boards, for tests and the runner; null before the first deal.
  const puzzles::FreeSwap* adjacentSwap() const { return puzz61game_.get(); }
  const puzzles::GapSlide* gapSlide() const { return puzz62game_.get(); }

 protected:
  void viewHandler(int n) override;
  void bindSceneCopy(int n, platform::Part clip) override;
  void innerHandler(int k) override;
  void stopin(int k) override;
  void strt61() override;
  void strt62() override;

 private:
  void bindDoor(platform::Part clip);
  void bindNetWindow();
  // An item in a window: hidden once its flag reached `taken`, else offered.
  void offer(platform::Part obj, int item, const std::string& flag, std::int64_t taken);

  std::unique_ptr<puzzles::FreeSwap> puzz61game_;
  std::unique_ptr<puzzles::GapSlide> puzz62game_;
};

}  // namespace levels
