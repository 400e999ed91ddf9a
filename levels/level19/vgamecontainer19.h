#pragma once
// Level 19: four scenes, zoom views 1 to 45, inner windows 1 to 11; linked
// dials in "zoom61" (entered from zoom view 15) and a silhouette drag of
// nine pieces in "zoom62" (entered from zoom view 38); the three Eyes in the
// door of zoom view 45 end the level. Most of it runs from the tables
// (tables.cpp); the handlers here are the two boards and the level end.
#include "level_runtime/vgamecontainer.h"
#include "puzzles/linked_dials.h"
#include "puzzles/silhouette_drag.h"

namespace levels {

class Vgamecontainer19 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer19();
  static level_runtime::LevelData tables();
  static puzzles::LinkedDialsTables dialTables();
  static puzzles::SilhouetteDragTables silhouetteTables();

  // The dials' win returns to zoom view 15 this much later, the silhouettes'
  // to zoom view 38.
  static constexpr std::int64_t kDialsWinDelayMs = 300;
  static constexpr std::int64_t kSilhouetteWinDelayMs = 100;
  // The Clue's window waits on this frame of its clip for the Nest.
  static constexpr int kNestFrame = 10;

  puzzles::LinkedDials& dials() { return dials_; }
  puzzles::SilhouetteDrag& silhouettes() { return silhouettes_; }

 protected:
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;
  void resetfun(int w) override;

 private:
  puzzles::LinkedDials dials_;
  puzzles::SilhouetteDrag silhouettes_;
};

}  // namespace levels
