#pragma once
// Level 2: four scenes, zoom views 1 to 34, inner windows 1 to 8; a ring
// rotation (mini-game 61, from zoom view 14) and sliding blocks (mini-game
// 62, from zoom view 34, whose last animation ends the level). Most views
// run from the tables in tables.cpp; the handlers here are the parts that
// differ from the shared forms.
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/ring_rotation.h"
#include "puzzles/sliding_blocks.h"

namespace levels {

class Vgamecontainer2 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer2();
  static level_runtime::LevelData tables();
  static puzzles::RingRotationTables ringTables();
  static puzzles::SlidingBlocksTables blockTables();

  // Delay between the sliding blocks' win and the jump to zoom view 34.
  static constexpr std::int64_t kBlocksWinDelayMs = 300;

  puzzles::RingRotation& ring() { return ring_; }
  puzzles::SlidingBlocks& blocks() { return blocks_; }

 protected:
  void viewClipDone(int n) override;
  void innerHandler(int k) override;
  void startin(int k) override;
  void stopin(int k) override;
  void strt61() override;
  void strt62() override;
  void resetfun(int w) override;

 private:
  void blocksWon();

  puzzles::RingRotation ring_;
  puzzles::SlidingBlocks blocks_;
};

}  // namespace levels
