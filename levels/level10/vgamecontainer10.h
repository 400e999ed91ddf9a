#pragma once
// Level 10: four scenes, zoom views 1 to 42, inner windows 1 to 9; a token
// slide in "zoom61" (entered from zoom view 24) and a set match in "zoom62"
// (entered from zoom view 40); the Key used on the exit of zoom view 42 ends
// the level. Everything else runs from the tables (tables.cpp).
#include "level_runtime/vgamecontainer.h"
#include "puzzles/set_match.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer10 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer10();
  static level_runtime::LevelData tables();
  static puzzles::TokenSlideTables tokenTables();
  static puzzles::SetMatchTables matchTables();

  // The token slide's win waits this long before the jump to zoom view 24.
  static constexpr std::int64_t kTokenWinDelayMs = 500;

  puzzles::TokenSlide& tokens() { return tokens_; }
  puzzles::SetMatch& match() { return match_; }

 protected:
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::TokenSlide tokens_;
  puzzles::SetMatch match_;
};

}  // namespace levels
