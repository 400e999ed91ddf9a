#pragma once
// Level 25: four scenes, zoom views 1 to 43, inner windows 1 to 9; two token
// slides, "zoom61" (four rings of four, entered from zoom view 14) and
// "zoom62" (two sides of seven, entered from zoom view 35). The last slot
// fill, four symbols in zoom view 39, ends the level. Most of it runs from
// the tables (tables.cpp); the handlers here are the two boards and the end.
#include "level_runtime/vgamecontainer.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer25 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer25();
  static level_runtime::LevelData tables();
  static puzzles::TokenSlideTables ringTables();  // mini-game 61
  static puzzles::TokenSlideTables sideTables();  // mini-game 62

  // Each board's win waits this long before the return to its view.
  static constexpr std::int64_t kWinDelayMs = 500;

  puzzles::TokenSlide& rings() { return rings_; }
  puzzles::TokenSlide& sides() { return sides_; }

 protected:
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::TokenSlide rings_;
  puzzles::TokenSlide sides_;
};

}  // namespace levels
