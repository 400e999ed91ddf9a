#pragma once
// Level 30: four scenes, zoom views 1..36, inner windows 1..10; a token
// slide on four arms round a hub in "zoom61" (entered from zoom view 23)
// and an arrow move of four tokens on 32 cells in "zoom62" (entered from
// zoom view 35, whose Key opens zoom view 36, the way out). Most of it runs
// from the tables (tables.cpp); the handlers here are the press of zoom view
// 2, the Scroll's and the Lighter's windows, the level end and the boards.
#include <cstdint>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/arrow_move.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer30 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer30();
  static level_runtime::LevelData tables();
  static puzzles::TokenSlideTables tokenTables();
  static puzzles::ArrowMoveTables arrowTables();

  // From the winning move to the return view.
  static constexpr std::int64_t kTokenWinMs = 500;
  static constexpr std::int64_t kArrowWinMs = 400;
  // From the door's last frame to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 1000;
  // The frame the Scroll's and the Lighter's window clips rest on once open.
  static constexpr int kOpenRest = 5;

 protected:
  void viewHandler(int n) override;
  void bindSceneCopy(int n, platform::Part clip) override;
  void viewClipDone(int n) override;
  void innerHandler(int k) override;
  void startin(int k) override;
  void strt61() override;
  void strt62() override;

 private:
  // Zoom view 2's clip, on the view and on the first scene.
  void bindPress(platform::Part clip);

  puzzles::TokenSlide tokens_;
  puzzles::ArrowMove arrows_;
};

}  // namespace levels
