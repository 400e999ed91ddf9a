#pragma once
// Level 13: four scenes, zoom views 1..41, inner windows 1..9; a gap slide in
// "zoom61" (entered from zoom view 21) and a rotating hub sort in "zoom62"
// (entered from zoom view 37); the Key used on the door of zoom view 38 ends
// the level.
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/gap_slide.h"
#include "puzzles/rotating_hub_sort.h"

namespace levels {

class Vgamecontainer13 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer13();
  static level_runtime::LevelData tables();
  static puzzles::GapSlideTables gapSlideTables();
  static puzzles::RotatingHubSortTables hubSortTables();

  // The running boards, for tests and the runner; null before the first deal.
  const puzzles::GapSlide* gapSlide() const { return puzz61game_.get(); }
  const puzzles::RotatingHubSort* hubSort() const { return puzz62game_.get(); }

 protected:
  void innerHandler(int k) override;
  void startin(int k) override;
  void stopin(int k) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  std::unique_ptr<puzzles::GapSlide> puzz61game_;
  std::unique_ptr<puzzles::RotatingHubSort> puzz62game_;
};

}  // namespace levels
