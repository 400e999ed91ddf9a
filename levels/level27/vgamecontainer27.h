#pragma once
// Level 27: four scenes, zoom views 1..42, inner windows 1..7; a ring
// rotation of six tiles swapped in pairs in "zoom61" (entered from zoom view
// 17) and a path walk of four blocks on 36 cells in "zoom62" (entered from
// zoom view 32). The first room's only way out is the door of zoom view 4,
// which the Key opens; four Candies in zoom view 39 end the level.
#include <cstdint>
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/path_walk.h"
#include "puzzles/ring_rotation.h"

namespace levels {

class Vgamecontainer27 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer27();
  static level_runtime::LevelData tables();
  static puzzles::RingRotationTables ringTables();
  static puzzles::PathWalkTables pathTables();

  // From the Key's last frame in zoom view 3 to the first room.
  static constexpr std::int64_t kKeyReturnMs = 300;
  // From the path walk's winning walk to zoom view 32.
  static constexpr std::int64_t kWalkWinMs = 200;
  // From the last Candy's clip to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 1000;

  // The running boards, for tests and the runner; the path walk is null
  // before its first deal.
  const puzzles::RingRotation& ring() const { return puzz61game_; }
  const puzzles::PathWalk* pathWalk() const { return puzz62game_.get(); }

 protected:
  void viewHandler(int n) override;
  void bindSceneCopy(int n, platform::Part clip) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  // The door of zoom view 4, on the view and on the first room.
  void bindDoor(platform::Part clip);

  puzzles::RingRotation puzz61game_;
  std::unique_ptr<puzzles::PathWalk> puzz62game_;
};

}  // namespace levels
