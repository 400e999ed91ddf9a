#pragma once
// Level 1: four rooms of a haunted house, forty-two close views, eight clue
// windows, a token slide behind view 25 and a gap slide behind view 42.
// Most views are the base's data forms (tables.cpp); the handlers here are
// the scenes, the views that do more than one form, the clue windows and
// the two boards.
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/gap_slide.h"
#include "puzzles/token_slide.h"

namespace levels {

class Vgamecontainer1 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer1();
  static level_runtime::LevelData tables();
  static puzzles::TokenSlideTables puzz61Tables();
  static puzzles::GapSlideTables puzz62Tables();

  puzzles::TokenSlide& tokenSlide() { return *puzz61game_; }
  puzzles::GapSlide& gapSlide() { return *puzz62game_; }

 protected:
  void viewClipDone(int n) override;
  void innerHandler(int k) override;
  void strt61() override;
  void strt62() override;
  void inerwindowfun() override {}
  void gameScreenExtras() override;

 private:
  void startin3_mc();

  std::unique_ptr<puzzles::TokenSlide> puzz61game_;
  std::unique_ptr<puzzles::GapSlide> puzz62game_;
};

}  // namespace levels
