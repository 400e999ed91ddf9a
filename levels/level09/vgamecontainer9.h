#pragma once
// Level 9: four scenes, zoom views 1 to 43, inner windows 1 to 8; twin rings
// in "zoom61" (entered from zoom view 25, live once the clue of zoom view 43
// was seen) and a token slide in "zoom62" (entered from zoom view 35); the
// two-dial lock of zoom view 42 ends the level. All but the level end and
// the two boards runs from the tables (tables.cpp).
#include "level_runtime/vgamecontainer.h"
#include "puzzles/token_slide.h"
#include "puzzles/twin_rings.h"

namespace levels {

class Vgamecontainer9 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer9();
  static level_runtime::LevelData tables();
  static puzzles::TwinRingsTables ringTables();
  static puzzles::TokenSlideTables tokenTables();

  // The twin rings' win waits this long before the jump to zoom view 25, the
  // token slide's before the jump to zoom view 35.
  static constexpr std::int64_t kRingsWinDelayMs = 300;
  static constexpr std::int64_t kTokenWinDelayMs = 500;

  puzzles::TwinRings& rings() { return rings_; }
  puzzles::TokenSlide& tokens() { return tokens_; }

 protected:
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::TwinRings rings_;
  puzzles::TokenSlide tokens_;
};

}  // namespace levels
