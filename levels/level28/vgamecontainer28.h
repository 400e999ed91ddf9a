#pragma once
// Level 28: four scenes, zoom views 1 to 40, inner windows 1 to 7; a ring
// rotation of twenty tiles on five rings in "zoom61" (entered from zoom view
// 15) and a token slide on fifteen nodes in "zoom62" (entered from zoom view
// 40). Zoom view 40's clip plays on after the token slide and ends the level.
// Most of it runs from the tables (tables.cpp); the handlers here are the
// level end and the two boards.
#include <cstdint>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/ring_rotation.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer28 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer28();
  static level_runtime::LevelData tables();
  static puzzles::RingRotationTables ringTables();
  static puzzles::TokenSlideTables tokenTables();

  // The token slide's win waits this long before the jump to zoom view 40.
  static constexpr std::int64_t kTokenWinDelayMs = 500;
  // From zoom view 40's last frame to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 1000;

  puzzles::RingRotation& ring() { return ring_; }
  puzzles::TokenSlide& tokens() { return tokens_; }

 protected:
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::RingRotation ring_;
  puzzles::TokenSlide tokens_;
};

}  // namespace levels
