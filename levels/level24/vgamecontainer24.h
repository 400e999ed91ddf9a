#pragma once
// Level 24: four scenes, zoom views 1 to 40, inner windows 1 to 10; an
// adjacent swap in "zoom61" (entered from zoom view 29) and a token slide on
// a star in "zoom62" (entered from zoom view 39); the Key on zoom view 40
// ends the level. Everything else runs from the tables (tables.cpp).
#include <cstdint>
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/free_swap.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer24 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer24();
  static level_runtime::LevelData tables();
  static puzzles::FreeSwapTables adjacentSwapTables();
  static puzzles::TokenSlideTables tokenTables();

  // Both boards' wins wait this long before the return to their view.
  static constexpr std::int64_t kWinDelayMs = 500;
  // From the escape's animation to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 1000;

  // The running boards, for tests; the swap is null before its first deal.
  const puzzles::FreeSwap* adjacentSwap() const { return puzz61game_.get(); }
  puzzles::TokenSlide& tokens() { return tokens_; }

 protected:
  void viewHandler(int n) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  std::unique_ptr<puzzles::FreeSwap> puzz61game_;
  puzzles::TokenSlide tokens_;
};

}  // namespace levels
