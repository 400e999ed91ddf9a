#pragma once
// Level 31: four scenes, zoom views 1 to 39, inner windows 1 to 6; a token
// slide of four kinds on twenty nodes in "zoom61" (entered from zoom view
// 13) and a token slide of eight tokens on a tree of twelve in "zoom62"
// (entered from zoom view 37, playable once zoom view 39 was seen). The
// Scissor cuts twice, in zoom views 26 and 27, and stays held between its
// cuts; the lock of zoom view 38 ends the level. Most of it runs from the
// tables (tables.cpp); the handlers here are the Scissor, the level end and
// the two boards.
#include <cstdint>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer31 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer31();
  static level_runtime::LevelData tables();
  static puzzles::TokenSlideTables kindsTables();  // "zoom61"
  static puzzles::TokenSlideTables treeTables();   // "zoom62"

  // The Scissor, used in zoom views 26 and 27.
  static constexpr int kScissor = 24;
  // Each board's win waits this long before the return to its view.
  static constexpr std::int64_t kWinDelayMs = 500;
  // From the last lock's opened clip to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 1000;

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
