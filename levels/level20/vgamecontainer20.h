#pragma once
// Level 20: four scenes, zoom views 1 to 39, inner windows 1 to 8; sliding
// blocks in "zoom61" (entered from zoom view 21) and a token slide on a
// tree in "zoom62" (entered from zoom view 38, whose last frame ends the
// level). Most of it runs from the tables (tables.cpp); the handlers here
// are the two boards and the level end.
#include "level_runtime/vgamecontainer.h"
#include "puzzles/sliding_blocks.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer20 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer20();
  static level_runtime::LevelData tables();
  static puzzles::SlidingBlocksTables blockTables();
  static puzzles::TokenSlideTables tokenTables();

  // Each board's win waits this long before the return to its view.
  static constexpr std::int64_t kWinDelayMs = 500;

  puzzles::SlidingBlocks& blocks() { return blocks_; }
  puzzles::TokenSlide& tokens() { return tokens_; }

 protected:
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;
  void resetfun(int w) override;

 private:
  puzzles::SlidingBlocks blocks_;
  puzzles::TokenSlide tokens_;
};

}  // namespace levels
