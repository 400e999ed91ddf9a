#pragma once
// Level 22: four scenes, zoom views 1 to 37, inner windows 1 to 11; a token
// slide on a ring of ten with two pockets and ring turns in "zoom61"
// (entered from zoom view 22) and a gap slide on a wheel of nineteen in
// "zoom62" (entered from zoom view 36); the two Symbols placed in zoom view
// 37 end the level. Most of it runs from the tables (tables.cpp); the
// handlers here are the Box's Clue, the level end and the two boards.
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/gap_slide.h"
#include "puzzles/token_ring.h"

namespace levels {

class Vgamecontainer22 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer22();
  static level_runtime::LevelData tables();
  static puzzles::TokenRingTables tokenRingTables();
  static puzzles::GapSlideTables gapSlideTables();

  // The token ring's win waits this long before the return to its view.
  static constexpr std::int64_t kWinDelayMs = 500;

  puzzles::TokenRing& tokenRing() { return tokens_; }
  // The gap slide, null before its first deal.
  const puzzles::GapSlide* gapSlide() const { return puzz62game_.get(); }

 protected:
  void stopin(int k) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::TokenRing tokens_;
  std::unique_ptr<puzzles::GapSlide> puzz62game_;
};

}  // namespace levels
