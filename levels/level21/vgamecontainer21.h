#pragma once
// Level 21: four scenes, zoom views 1 to 46, inner windows 1 to 8; a gap
// slide with ring rotation in "zoom61" (entered from zoom view 30) and a set
// match in "zoom62" (entered from zoom view 46), whose closing animation
// ends the level. Everything else runs from the tables (tables.cpp).
#include "level_runtime/vgamecontainer.h"
#include "puzzles/gap_ring.h"
#include "puzzles/set_match.h"

namespace levels {

class Vgamecontainer21 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer21();
  static level_runtime::LevelData tables();
  static puzzles::GapRingTables wheelTables();
  static puzzles::SetMatchTables matchTables();

  puzzles::GapRing& wheel() { return wheel_; }
  puzzles::SetMatch& match() { return match_; }

 protected:
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::GapRing wheel_;
  puzzles::SetMatch match_;
};

}  // namespace levels
