#pragma once
// Level 23: three scenes, zoom views 1 to 35, inner windows 1 to 9; a free
// swap in "zoom61" (entered from zoom view 14) and a set match in "zoom62"
// (entered from zoom view 29, its buttons only once zoom view 35 was seen);
// four Fruits in zoom view 33 end the level. Everything else runs from the
// tables (tables.cpp).
#include <cstdint>
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/free_swap.h"
#include "puzzles/set_match.h"

namespace levels {

class Vgamecontainer23 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer23();
  static level_runtime::LevelData tables();
  static puzzles::FreeSwapTables freeSwapTables();
  static puzzles::SetMatchTables matchTables();

  // From the free swap's winning exchange to the return to zoom view 14.
  static constexpr std::int64_t kFreeSwapWinDelayMs = 500;
  // From the fourth Fruit's animation to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 1000;

  // The running boards, for tests; the free swap is null before its first deal.
  const puzzles::FreeSwap* freeSwap() const { return puzz61game_.get(); }
  const puzzles::SetMatch& match() const { return match_; }

 protected:
  void stopin(int k) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  std::unique_ptr<puzzles::FreeSwap> puzz61game_;
  puzzles::SetMatch match_;
};

}  // namespace levels
