#pragma once
// Level 4: four scenes, zoom views 1 to 45, inner windows 1 to 9; a ring
// rotation in "zoom61" (entered from zoom view 28) and a token slide in
// "zoom62" (entered from zoom view 44); the Key from the Keys' window opens
// the door of zoom view 45 and ends the level. Most of it runs from the
// tables (tables.cpp); the handlers here are the Skulls' pieces window, the
// Key window, the level end and the two boards.
#include "level_runtime/vgamecontainer.h"
#include "puzzles/ring_rotation.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer4 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer4();
  static level_runtime::LevelData tables();
  static puzzles::RingRotationTables ringTables();
  static puzzles::TokenSlideTables tokenTables();

  // The token slide's win waits this long before the jump to zoom view 44.
  static constexpr std::int64_t kTokenWinDelayMs = 500;

  puzzles::RingRotation& ring() { return ring_; }
  puzzles::TokenSlide& tokens() { return tokens_; }

 protected:
  void innerHandler(int k) override;
  void startin(int k) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::RingRotation ring_;
  puzzles::TokenSlide tokens_;
};

}  // namespace levels
