#pragma once
// Level 17: four scenes, zoom views 1..42, inner windows 1..13; a ring
// rotation in "zoom61" (entered from zoom view 24) and a path walk in
// "zoom62" (entered from zoom view 41); the two-dial lock of zoom view 42
// ends the level once both Clue Pieces have been looked at together.
#include <cstdint>
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/path_walk.h"
#include "puzzles/ring_rotation.h"

namespace levels {

class Vgamecontainer17 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer17();
  static level_runtime::LevelData tables();
  static puzzles::RingRotationTables ringTables();
  static puzzles::PathWalkTables pathTables();

  // The Stick's window rests on this frame between the Sickle Head and the Rope.
  static constexpr int kStickRest = 16;
  // From the final lock's last frame to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 1000;

  // The running boards, for tests and the runner; the path walk is null
  // before its first deal.
  const puzzles::RingRotation& ring() const { return puzz61game_; }
  const puzzles::PathWalk* pathWalk() const { return puzz62game_.get(); }

 protected:
  void innerHandler(int k) override;
  void startin(int k) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  puzzles::RingRotation puzz61game_;
  std::unique_ptr<puzzles::PathWalk> puzz62game_;
};

}  // namespace levels
