#pragma once
// Level 26: four scenes, zoom views 1 to 40, inner windows 1 to 5; a token
// slide on a 4 by 4 grid in "zoom61" (entered from zoom view 22) and one on
// three linked rows in "zoom62" (entered from zoom view 40, whose last frame
// ends the level). Most of it runs from the tables (tables.cpp); the
// handlers here are the Clue pieces' window, the level end and the boards.
#include <cstdint>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer26 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer26();
  static level_runtime::LevelData tables();
  static puzzles::TokenSlideTables gridTables();
  static puzzles::TokenSlideTables rowTables();

  // Each board's win waits this long before the return to its view.
  static constexpr std::int64_t kWinDelayMs = 500;
  // From zoom view 40's last frame to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 1000;

  puzzles::TokenSlide& grid() { return grid_; }
  puzzles::TokenSlide& rows() { return rows_; }

 protected:
  void innerHandler(int k) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::BoardHooks tokenHooks(int w);

  puzzles::TokenSlide grid_;
  puzzles::TokenSlide rows_;
};

}  // namespace levels
