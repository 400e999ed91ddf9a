#pragma once
// Level 29: four scenes, zoom views 1 to 34, inner windows 1 to 8; a token
// slide of two kinds in "zoom61" (entered from zoom view 16) and a token
// slide of ten tokens on a tree in "zoom62" (entered from zoom view 34,
// whose last frame ends the level). Most of it runs from the tables
// (tables.cpp); the handlers here are the two boards and the level end.
#include "level_runtime/vgamecontainer.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer29 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer29();
  static level_runtime::LevelData tables();
  static puzzles::TokenSlideTables kindsTables();
  static puzzles::TokenSlideTables treeTables();

  // Each board's win waits this long before the return to its view.
  static constexpr std::int64_t kWinDelayMs = 500;

  puzzles::TokenSlide& kinds() { return kinds_; }
  puzzles::TokenSlide& tree() { return tree_; }

 protected:
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::TokenSlide kinds_;
  puzzles::TokenSlide tree_;
};

}  // namespace levels
