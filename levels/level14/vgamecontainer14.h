#pragma once
// Level 14: four scenes, zoom views 1 to 44, inner windows 1 to 12; a token
// slide on one loop of fifteen nodes in "zoom61" (entered from zoom view 21)
// and a path swap in "zoom62" (entered from zoom view 41); the last lock, in
// zoom view 42, ends the level. Most of it runs from the tables (tables.cpp);
// the handlers here are the CluePaper's window that takes the Liquid and
// then the Feather, the Box's two items, the level end and the two boards.
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/free_swap.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer14 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer14();
  static level_runtime::LevelData tables();
  static puzzles::TokenSlideTables tokenTables();
  static puzzles::FreeSwapTables pathSwapTables();

  // Both boards' wins wait this long before the return to their views.
  static constexpr std::int64_t kWinDelayMs = 500;
  // The CluePaper's window rests here between the Liquid and the Feather.
  static constexpr int kLiquidRest = 22;

  puzzles::TokenSlide& tokens() { return tokens_; }
  // The path swap, null before its first deal.
  const puzzles::FreeSwap* pathSwap() const { return puzz62game_.get(); }

 protected:
  void innerHandler(int k) override;
  void stopin(int k) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  void bindLiquidWindow();

  puzzles::TokenSlide tokens_;
  std::unique_ptr<puzzles::FreeSwap> puzz62game_;
};

}  // namespace levels
