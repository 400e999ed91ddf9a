#pragma once
// Level 12: four scenes, zoom views 1..43, inner windows 1..10; a token
// slide in "zoom61" (entered from zoom view 25) and an adjacent swap in
// "zoom62" (entered from zoom view 41); the lock of zoom view 42 ends the
// level. Everything else runs from the tables (tables.cpp).
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/free_swap.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer12 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer12();
  static level_runtime::LevelData tables();
  static puzzles::TokenSlideTables tokenSlideTables();
  static puzzles::FreeSwapTables adjacentSwapTables();

  // Both boards' wins wait this long before the jump back to their view.
  static constexpr std::int64_t kWinDelayMs = 500;

  puzzles::TokenSlide& tokenSlide() { return puzz61game_; }
  // The running adjacent swap; null before its first deal.
  const puzzles::FreeSwap* adjacentSwap() const { return puzz62game_.get(); }

 protected:
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::TokenSlide puzz61game_;
  std::unique_ptr<puzzles::FreeSwap> puzz62game_;
};

}  // namespace levels
